#!/usr/bin/env python3
"""Shows that tools/check-unity-names.py finds each clash it is for, and
passes files whose file-local names are kept apart."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-unity-names.py")

CASES = [
    # (what, first file, second file, must fail)
    ("overloads of a file-local function",
     "namespace {\nint clampTo(int v) { return v; }\n}\n",
     "namespace {\ndouble clampTo(double v) { return v; }\n}\n", True),
    ("a static constant in both",
     "static const int kHard = 3;\n", "static const char* kHard = \"x\";\n", True),
    ("a class in both anonymous namespaces",
     "namespace {\nstruct Row { int a; };\n}\n", "namespace {\nstruct Row { int b; };\n}\n", True),
    ("a macro used by a later file",
     "#define LIMIT 3\n", "int limit() { return LIMIT; }\n", True),
    ("a template in one, a variable in the other",
     "namespace {\ntemplate <typename T> T twice(T t) { return t + t; }\n}\n",
     "namespace {\nconst int twice = 2;\n}\n", True),
    ("a class-record macro without its ';' before the namespace",
     "M_IMPLEMENT_SERIAL(MPair, CObject, 1)\n\nnamespace {\nconst char* const kSeparator = \", \";\n}\n",
     "M_IMPLEMENT_SERIAL(MTuple, CObject, 1)\nnamespace {\nconst char* const kSeparator = \";\";\n}\n", True),
    ("a using-directive that reaches the next file",
     "namespace rules { int pick(int); }\nusing namespace rules;\n", "int other() { return 1; }\n", True),
    ("the same using-directive in both files",
     "using namespace rules;\n", "using namespace rules;\n", False),
    ("a using-directive inside the file's own namespace",
     "namespace a_test {\nusing namespace rules;\n}\n", "int other() { return 1; }\n", False),
    ("names kept apart by each file's namespace",
     "namespace a_test {\nnamespace {\nint helper() { return 1; }\n}\n}\n",
     "namespace b_test {\nnamespace {\nint helper() { return 2; }\n}\n}\n", False),
    ("an undefined macro and member definitions",
     "#define STEP 1\nint Foo::run() { return STEP; }\n#undef STEP\n",
     "int Bar::run() { int STEP = 2; return STEP; }\n", False),
    ("names inside function bodies and classes",
     "int f() { static int count = 0; return ++count; }\nclass A { static int count; };\n",
     "int g() { static int count = 1; return count; }\n", False),
]

failures = 0
with tempfile.TemporaryDirectory() as folder:
    for what, first, second, must_fail in CASES:
        paths = []
        for i, text in enumerate((first, second)):
            path = os.path.join(folder, "file%d.cpp" % i)
            with open(path, "w") as f:
                f.write(text)
            paths.append(path)
        result = subprocess.run([sys.executable, CHECK, "--files"] + paths, capture_output=True, text=True)
        failed = result.returncode != 0
        if failed != must_fail:
            failures += 1
            print("wrong verdict for %s: %s" % (what, result.stdout.strip() or "passed"))
print("%d of %d cases wrong" % (failures, len(CASES)))
sys.exit(1 if failures else 0)
