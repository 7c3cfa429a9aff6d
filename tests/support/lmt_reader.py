#!/usr/bin/python3
"""Test-side strict reader of template files (".lmt"), independent of the library's reader.

  lmt_reader.py FILE -> prints JSON: {"keys": [...], "values": {...}, "images": {name: {...}}, "errors": [...]}
Each image block reports its "Size=" value, the decoded Base64 length and the PNG's width, height,
bit depth and colour type read from its IHDR chunk (CRC checked).
"""
import base64
import json
import struct
import sys
import zlib


def png_header(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("no PNG signature")
    length, kind = struct.unpack(">I4s", data[8:16])
    if kind != b"IHDR" or length != 13:
        raise ValueError("no IHDR")
    body = data[16:29]
    crc = struct.unpack(">I", data[29:33])[0]
    if zlib.crc32(data[12:29]) & 0xFFFFFFFF != crc:
        raise ValueError("IHDR CRC")
    width, height, depth, colour = struct.unpack(">IIBB", body[:10])
    return {"width": width, "height": height, "depth": depth, "colour": colour}


def main():
    raw = open(sys.argv[1], "rb").read()
    errors = []
    if raw.startswith(b"\xef\xbb\xbf"):
        errors.append("BOM")
    if b"\r" in raw:
        errors.append("CR")
    text = raw.decode("utf-8")
    lines = text.split("\n")
    keys, values, images = [], {}, {}
    section = None
    for line in lines:
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1]
            keys.append(line)
            continue
        if line == "":
            continue
        key, sep, value = line.partition("=")
        if not sep:
            errors.append("line without '=': " + line[:40])
            continue
        keys.append(key)
        if section in ("SourceImage", "TemplateImage"):
            block = images.setdefault(section, {})
            if key == "Data":
                data = base64.b64decode(value, validate=True)
                block["decoded"] = len(data)
                block.update(png_header(data))
            else:
                block[key] = value
        else:
            values[section + "/" + key] = value
    if not text.endswith("\n"):
        errors.append("no final line feed")
    print(json.dumps({"keys": keys, "values": values, "images": images, "errors": errors}))


if __name__ == "__main__":
    main()
