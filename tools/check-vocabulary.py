#!/usr/bin/env python3
"""Counts what the topics should say by name and fails when a count grows.

- bare simplifier modes: a mode number (600 ... 610) written where the
  simplifier takes its mode, or a local constant that names one, instead of
  the names in Unified/Common/math/msimplifymode.h;
- bare chances: randomChance or randomMiss with a number literal instead of
  a name (util/mrandom.h's chance:: levels, or a topic's own named odds);
- bare-flag runs: a call with three or more bare true/false/0/1 arguments
  in a row, where a named option struct or enum says what each one means.

Usage: check-vocabulary.py [ROOT]   (prints the counts; exit 1 on growth)
The ceilings below are today's counts: lower them as the code improves.
"""
import os
import re
import sys

CEILINGS = {
    "bare simplifier modes": 66,
    "bare chances": 123,
    "bare-flag runs": 203,
}

MODE_NUMBERS = r"(?:60[0-7]|610|64[0-7]|67[0-2]|700|710)"
MODE_PATTERNS = [
    # simplify(600, ...), simplifyWithOptions(603, ...), simplified(e, 601)
    re.compile(r"\b(?:simplify|simplifyWithOptions|simplified|resimplify|standardCopy)\s*\((?:[^(),]*,\s*)?" + MODE_NUMBERS + r"\b"),
    # constexpr int kStandardMode = 600;
    re.compile(r"constexpr\s+(?:int|qint32)\s+k\w*(?:Mode|Simplify)\w*\s*=\s*" + MODE_NUMBERS + r"\s*;"),
]
CHANCE_PATTERN = re.compile(r"\brandom(?:Chance|Miss)\s*\(\s*\d+\s*\)")
FLAG = r"(?:true|false|0|1)"
FLAG_RUN_PATTERN = re.compile(r"[(,]\s*" + FLAG + r"\s*,\s*" + FLAG + r"\s*,\s*" + FLAG + r"\s*[,)]")


def source_lines(root):
    topics = os.path.join(root, "AppSpecific", "topics")
    for folder, _, files in os.walk(topics):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    code = line.split("//", 1)[0]
                    if code.strip():
                        yield os.path.relpath(path, root), number, code


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    counts = {key: [] for key in CEILINGS}
    for path, number, code in source_lines(root):
        where = "%s:%d" % (path, number)
        if any(p.search(code) for p in MODE_PATTERNS):
            counts["bare simplifier modes"].append(where)
        if CHANCE_PATTERN.search(code):
            counts["bare chances"].append(where)
        if FLAG_RUN_PATTERN.search(code):
            counts["bare-flag runs"].append(where)
    grown = False
    for key, ceiling in CEILINGS.items():
        found = counts[key]
        print("%s: %d (ceiling %d)" % (key, len(found), ceiling))
        if len(found) > ceiling:
            grown = True
            for where in found[:20]:
                print("  " + where)
    return 1 if grown else 0


if __name__ == "__main__":
    sys.exit(main())
