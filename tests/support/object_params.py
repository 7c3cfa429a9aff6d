#!/usr/bin/python3
"""Independent reader of the object records section of a template file: prints the records of the
last "[ObjectParams]" section as JSON, one object per record, keyed by field name."""
import json
import re
import sys


def main():
    records = {}
    section = None
    for raw in open(sys.argv[1], encoding="utf-8"):
        line = raw.strip()
        if line.startswith("["):
            section = line[1:-1]
            if section == "ObjectParams":
                records = {}
            continue
        if section != "ObjectParams" or "=" not in line:
            continue
        key, value = line.split("=", 1)
        m = re.fullmatch(r"Object_(\d+)_(\w+)", key)
        if m:
            records.setdefault(int(m.group(1)), {})[m.group(2)] = float(value)
    print(json.dumps([records[i] for i in sorted(records)]))


if __name__ == "__main__":
    main()
