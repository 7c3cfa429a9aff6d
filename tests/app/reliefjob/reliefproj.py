#!/usr/bin/env python3
"""Independent reader of relief project files, written from the file's key tables.

Usage: reliefproj.py FILE  -> prints "ok" or the first fault, exit status 0 / 1.
"""
import json
import sys

TOP = [("version", int), ("reliefType", int), ("reliefFilePath", str), ("parameters", dict)]
PARAMS = [
    ("laserSource", int), ("frequency", float), ("power", float), ("speed", float), ("pulse", float),
    ("dpi", float), ("modelScale", float), ("objWidth", float), ("objHeight", float),
    ("topBottomMargin", float), ("leftRightMargin", float), ("imgMode", int), ("laminationSize", int),
    ("stepDeep", float), ("laminationTimes", int), ("stepAngle", int), ("fillMode", int),
]
MODEL_ONLY = [("viewDirection", int), ("modelOffsetX", int), ("modelOffsetY", int), ("modelOffsetZ", int)]


def kind_ok(value, kind):
    if isinstance(value, bool):
        return False
    if kind is float:
        return isinstance(value, (int, float))
    return isinstance(value, kind)


def check(path):
    with open(path, "rb") as f:
        raw = f.read()
    top = json.loads(raw.decode("utf-8"), object_pairs_hook=lambda pairs: pairs)
    # Readers look keys up by name: the set matters, not the order.
    top_keys = sorted(k for k, _ in top)
    if top_keys != sorted(k for k, _ in TOP):
        return "top-level keys %s" % top_keys
    values = dict(top)
    if len(top) != len(values):
        return "a key written twice"
    for key, kind in TOP[:3]:
        if not kind_ok(values[key], kind):
            return "%s has the wrong type" % key
    if values["version"] != 1:
        return "version is not 1"
    params = dict(values["parameters"])
    expected = dict(PARAMS + (MODEL_ONLY if values["reliefType"] == 1 else []))
    if sorted(params) != sorted(expected):
        return "parameter keys %s" % sorted(params)
    for key, value in params.items():
        if not kind_ok(value, expected[key]):
            return "%s has the wrong type" % key
    if b"\n    " not in raw:
        return "not indented"
    return None


if __name__ == "__main__":
    fault = check(sys.argv[1])
    print(fault or "ok")
    sys.exit(1 if fault else 0)
