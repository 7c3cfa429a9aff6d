#!/usr/bin/python3
"""Independent reader and writer of the project container layout.

Layout: int32 entry count, then per entry int32 name length, UTF-8 name, int32 data length, data.
All int32 are signed big-endian. No magic, no padding, no checksum.

  pty_oracle.py read FILE         -> JSON {"entries": [{"name", "size", "sha256"}]}; exit 2 if malformed
  pty_oracle.py write FILE SPEC   -> writes a container from a JSON spec:
      {"count": n?, "truncate": bytes?, "entries": [{"name": str | "name_hex": hex,
        "data": str | "data_hex": hex, "name_len": n?, "data_len": n?}]}
      the optional fields override the honest values so that broken files can be made.
"""
import hashlib
import json
import struct
import sys


def read(path):
    with open(path, "rb") as f:
        blob = f.read()
    pos = 0

    def take(n):
        nonlocal pos
        if n < 0 or pos + n > len(blob):
            raise ValueError("short read at %d" % pos)
        chunk = blob[pos:pos + n]
        pos += n
        return chunk

    (count,) = struct.unpack(">i", take(4))
    entries = []
    for _ in range(count):
        (name_len,) = struct.unpack(">i", take(4))
        name = take(name_len).decode("utf-8")
        (data_len,) = struct.unpack(">i", take(4))
        data = take(data_len)
        entries.append({"name": name, "size": len(data),
                        "sha256": hashlib.sha256(data).hexdigest()})
    if pos != len(blob):
        raise ValueError("%d trailing bytes" % (len(blob) - pos))
    return {"entries": entries}


def write(path, spec):
    out = bytearray()
    entries = spec["entries"]
    out += struct.pack(">i", spec.get("count", len(entries)))
    for e in entries:
        name = bytes.fromhex(e["name_hex"]) if "name_hex" in e else e["name"].encode("utf-8")
        data = bytes.fromhex(e["data_hex"]) if "data_hex" in e else e.get("data", "").encode("utf-8")
        out += struct.pack(">i", e.get("name_len", len(name))) + name
        out += struct.pack(">i", e.get("data_len", len(data))) + data
    if spec.get("truncate"):
        out = out[:len(out) - spec["truncate"]]
    with open(path, "wb") as f:
        f.write(out)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "read":
        try:
            print(json.dumps(read(sys.argv[2])))
        except (ValueError, struct.error, UnicodeDecodeError) as err:
            print(str(err), file=sys.stderr)
            return 2
        return 0
    if len(sys.argv) == 4 and sys.argv[1] == "write":
        with open(sys.argv[3], encoding="utf-8") as f:
            write(sys.argv[2], json.load(f))
        return 0
    print(__doc__, file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
