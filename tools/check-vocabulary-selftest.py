#!/usr/bin/env python3
"""Proves that check-vocabulary.py can fail: the topics as they stand pass,
and a copy with one more bare mode, bare chance or bare-flag run fails."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
CHECK = os.path.join(HERE, "check-vocabulary.py")
PLANTED = {
    "mode": "void planted(MExpression& e) { e.simplify(600); }\n",
    "chance": "bool planted() { return randomChance(50); }\n",
    "flags": "void planted() { build(x, true, false, 1); }\n",
}


def run(root):
    return subprocess.run([sys.executable, CHECK, root], stdout=subprocess.DEVNULL).returncode


def main():
    if run(ROOT) != 0:
        print("the topics as they stand fail the check")
        return 1
    for name, line in PLANTED.items():
        with tempfile.TemporaryDirectory() as temp:
            shutil.copytree(os.path.join(ROOT, "AppSpecific", "topics"), os.path.join(temp, "AppSpecific", "topics"))
            with open(os.path.join(temp, "AppSpecific", "topics", "planted.cpp"), "w") as f:
                f.write(line)
            if run(temp) == 0:
                print("a planted bare %s passed the check" % name)
                return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
