#!/usr/bin/python3
"""Test-side writer of layer parameter files, independent of Qt's INI code.

  layer_ini.py FILE JSON   -> writes FILE with group [Parameter] and the JSON object's keys, each value
                              written as its text exactly as given (strings stay strings: "abc", "1e400").
"""
import configparser
import json
import sys


def main():
    path, spec = sys.argv[1], json.loads(sys.argv[2])
    ini = configparser.ConfigParser(interpolation=None)
    ini.optionxform = str  # keep the keys' case
    ini["Parameter"] = {k: (v if isinstance(v, str) else json.dumps(v)) for k, v in spec.items()}
    with open(path, "w", encoding="utf-8") as f:
        ini.write(f, space_around_delimiters=False)


if __name__ == "__main__":
    main()
