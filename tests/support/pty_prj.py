#!/usr/bin/python3
"""Independent reader of a saved project's shape order.

  pty_prj.py FILE  -> JSON list, one entry per element under <canvas> of the ".prj" document packed in
                      the container: {"tag", "width", "keep", "name", "children": [same, ...]}; a shape's width is read from its
                      "param" record when the element itself has none.
Container layout: int32 entry count, then per entry int32 name length, UTF-8 name, int32 data length,
data (signed big-endian int32).
"""
import json
import struct
import sys
import xml.etree.ElementTree as ET


def entries(path):
    blob = open(path, "rb").read()
    pos = 0

    def take(n):
        nonlocal pos
        if n < 0 or pos + n > len(blob):
            raise ValueError("short read")
        chunk = blob[pos:pos + n]
        pos += n
        return chunk

    (count,) = struct.unpack(">i", take(4))
    for _ in range(count):
        (n,) = struct.unpack(">i", take(4))
        name = take(n).decode("utf-8")
        (n,) = struct.unpack(">i", take(4))
        yield name, take(n)


def is_object(el):
    # A shape carries its marking record in a "param" child; a group is "group".
    return el.tag == "group" or el.find("param") is not None


def describe(el):
    param = el.find("param")
    width = el.get("width") or (param.get("width") if param is not None else None)
    return {"tag": el.tag, "width": width, "keep": el.get("keep"), "name": el.get("name"),
            "children": [describe(c) for c in el if is_object(c)]}


def main():
    for name, data in entries(sys.argv[1]):
        if name.endswith(".prj"):
            text = data.decode("utf-8")
            root = ET.fromstring(text[text.index("<canvas"):])
            print(json.dumps([describe(c) for c in root if is_object(c)]))
            return
    sys.exit(2)


if __name__ == "__main__":
    main()
