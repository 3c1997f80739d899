#!/usr/bin/env python3
"""Proves that check-vocabulary.py can fail: the topics as they stand pass,
and a copy with bare modes, bare chances, bare-flag runs or helpers written
twice past the ceiling fails; and that the helper count takes exactly the
definitions it means."""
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
    "helpers written twice": "int planted%d(int a)\n{\n    return a;\n}\n",
}
HELPERS = "helpers written twice"

# Each form written in two topic files, and how many names it adds to the
# helper count.
HELPER_FORMS = [
    ("a function at column 0", "double half(double v)\n{\n    return v / 2;\n}\n", 1),
    ("a static one", "static int twice(int v) { return 2 * v; }\n", 1),
    ("one in an anonymous namespace after a macro line",
     "M_IMPLEMENT_SERIAL(X, CObject, 1)\nnamespace {\nMExpression at(const MExpression& e,\n    char letter)\n{\n    return e;\n}\n}\n", 1),
    ("an inline member of a file's own struct",
     "namespace {\nstruct Maker\n{\n    Maker(int n) : n(n) {}\n    int largest() const { return n; }\n    int n;\n};\n}\n", 1),
    ("a template in a named namespace", "namespace kit {\ntemplate <class T>\nT same(const T& t)\n{\n    return t;\n}\n}\n", 1),
    ("a member defined as Class::name", "int MTopic::largest() const\n{\n    return 1;\n}\n", 0),
    ("an override", "struct Dialog : Base\n{\n    void followOptions() override { update(); }\n};\n", 0),
    ("main", "int main(int argc, char** argv)\n{\n    return 0;\n}\n", 0),
    ("calls, lambdas and tables",
     "void f%s()\n{\n    if (ok(1)) { g(); }\n    auto h = [](int v) { return v; };\n}\nconst Row kRows[] = { { 1, 2 } };\n", 0),
]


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


def helper_count_of(snippet):
    """The helper count of a topics folder with snippet in two files."""
    with tempfile.TemporaryDirectory() as temp:
        topics = os.path.join(temp, "AppSpecific", "topics")
        for index, name in enumerate(("first/one.cpp", "second/two.cpp")):
            os.makedirs(os.path.dirname(os.path.join(topics, name)), exist_ok=True)
            with open(os.path.join(topics, name), "w") as f:
                f.write(snippet.replace("%s", str(index)))
        return counts(temp)[HELPERS][0]


def main():
    if run(ROOT) != 0:
        print("the topics as they stand fail the check")
        return 1
    now = counts(ROOT)
    for name, line in PLANTED.items():
        count, ceiling = now[name]
        with tempfile.TemporaryDirectory() as temp:
            shutil.copytree(os.path.join(ROOT, "AppSpecific", "topics"), os.path.join(temp, "AppSpecific", "topics"))
            planted = [line] * (ceiling - count + 1)
            files = ["planted.cpp"]
            if name == HELPERS:
                # Fresh names, each defined in two files.
                planted = [line % n for n in range(ceiling - count + 1)]
                files = ["planted.cpp", "planted_again.cpp"]
            for file in files:
                with open(os.path.join(temp, "AppSpecific", "topics", file), "w") as f:
                    f.write("".join(planted))
            if run(temp) == 0:
                print("planted %s passed the check" % name)
                return 1
    for form, snippet, added in HELPER_FORMS:
        found = helper_count_of(snippet)
        if found != added:
            print("%s written in two files counts %d helpers, not %d" % (form, found, added))
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
