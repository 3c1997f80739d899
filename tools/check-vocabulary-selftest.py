#!/usr/bin/env python3
"""Proves that check-vocabulary.py can fail: the topics as they stand pass,
and a copy with bare modes, bare chances or bare-flag runs past the
ceiling fails."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
CHECK = os.path.join(HERE, "check-vocabulary.py")
PLANTED = {
    "bare simplifier modes": "void planted(MExpression& e) { e.simplify(600); }\n",
    "bare chances": "bool planted() { return randomChance(50); }\n",
    "bare-flag runs": "void planted() { build(x, true, false, 1); }\n",
}


def counts(root):
    """What the check reports for each kind, from its own output."""
    out = subprocess.run([sys.executable, CHECK, root], stdout=subprocess.PIPE, text=True).stdout
    found = {}
    for line in out.splitlines():
        name, _, rest = line.partition(": ")
        if name in PLANTED:
            count, _, ceiling = rest.partition(" (ceiling ")
            found[name] = (int(count), int(ceiling.rstrip(")")))
    return found


def run(root):
    return subprocess.run([sys.executable, CHECK, root], stdout=subprocess.DEVNULL).returncode


def main():
    if run(ROOT) != 0:
        print("the topics as they stand fail the check")
        return 1
    now = counts(ROOT)
    for name, line in PLANTED.items():
        count, ceiling = now[name]
        with tempfile.TemporaryDirectory() as temp:
            shutil.copytree(os.path.join(ROOT, "AppSpecific", "topics"), os.path.join(temp, "AppSpecific", "topics"))
            with open(os.path.join(temp, "AppSpecific", "topics", "planted.cpp"), "w") as f:
                f.write(line * (ceiling - count + 1))
            if run(temp) == 0:
                print("a planted bare %s passed the check" % name)
                return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
