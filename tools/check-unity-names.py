#!/usr/bin/env python3
"""Fails where a unity batch would change what a source file means.

A unity build compiles the files of a batch as one, so a file-local name
(in an anonymous namespace, or static at namespace scope), a macro a file
defines and its file-scope using-directives hold for the files after it.
The compiler stops at most
clashes, but not at all: two file-local functions of one name and other
parameters become one overload set, and a macro changes the files after it
without a word. This check lists every file-local name that stands in two
files of one batch, and every macro or using-directive that reaches a file
after its own.

Usage: tools/check-unity-names.py <build folder>
       tools/check-unity-names.py --files <a.cpp> <b.cpp> ...   (one batch)
"""
import os
import re
import sys

TOKEN = re.compile(r"[A-Za-z_]\w*|\d[\w.']*|::|->|[{}()\[\];=<>,:~*&]|\S")
KEYWORDS_BEFORE_NAME = {"class", "struct", "union", "enum"}
SKIP_STATEMENTS = {"static_assert", "using", "typedef", "extern", "friend", "template"}


def strip_code(text):
    """Removes comments, string and character literals; keeps line breaks."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            out.append("\n" * text.count("\n", i, n if j < 0 else j))
            i = n if j < 0 else j + 2
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            out.append('""')
            i = n if end < 0 else end + len(m.group(1)) + 2
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():
                i += 1  # a digit separator
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def macros(code):
    defined, undefined = set(), set()
    for m in re.finditer(r"^\s*#\s*(define|undef)\s+(\w+)", code, re.M):
        (defined if m.group(1) == "define" else undefined).add(m.group(2))
    return defined - undefined


def statement_name(tokens):
    """The name a namespace-scope declaration introduces, or None."""
    if not tokens:
        return None
    first = tokens[0]
    if first == "template":
        depth, i = 0, 1
        while i < len(tokens):
            depth += {"<": 1, ">": -1}.get(tokens[i], 0)
            i += 1
            if depth == 0:
                break
        return statement_name(tokens[i:])
    if first in ("using",) and len(tokens) > 2 and tokens[2] == "=":
        return tokens[1]
    if first == "typedef":
        names = [t for t in tokens if re.match(r"[A-Za-z_]\w*$", t)]
        return names[-1] if names else None
    if first in SKIP_STATEMENTS:
        return None
    if re.match(r"[A-Z][A-Z0-9_]+$", first) and len(tokens) > 1 and tokens[1] == "(":
        # A macro that declares something, such as Q_GLOBAL_STATIC(Type, name).
        args = [t for t in tokens[2:] if re.match(r"[A-Za-z_]\w*$", t)]
        return args[-1] if first == "Q_GLOBAL_STATIC" and args else None
    for i, t in enumerate(tokens):
        if t in KEYWORDS_BEFORE_NAME:
            rest = [x for x in tokens[i + 1:] if x not in ("class", "struct", "final", "alignas")]
            if rest and re.match(r"[A-Za-z_]\w*$", rest[0]) and (len(rest) == 1 or rest[1] in "{:;"):
                return rest[0]
            break
        if t in ("(", "=", "{", "[", ";"):
            j = i - 1
            if j >= 0 and tokens[j] == ">" and t == "(":
                return None
            if j >= 1 and tokens[j - 1] == "operator":
                return "operator" + tokens[j]
            if j >= 0 and re.match(r"[A-Za-z_]\w*$", tokens[j]):
                if j >= 1 and tokens[j - 1] == "::":
                    return None  # a definition of a member declared elsewhere
                return tokens[j]
            return None
    return None


def file_local_names(code, usings=None):
    """The qualified names of the code's file-local declarations; the
    namespaces of its file-scope using-directives go into `usings`."""
    code = re.sub(r"^\s*#.*(?:\\\n.*)*$", "", code, flags=re.M)
    tokens = TOKEN.findall(code)
    names = set()
    # Each scope: (kind, name) with kind ns, anon, class, body.
    scopes = [("ns", "")]
    statement = []
    i = 0
    while i < len(tokens):
        t = tokens[i]
        kind = scopes[-1][0]
        if kind == "body":
            if t == "{":
                scopes.append(("body", ""))
            elif t == "}":
                scopes.pop()
                if scopes[-1][0] != "body":
                    statement = finish(statement, scopes, names)
            i += 1
            continue
        if t == "{":
            head = statement
            if head[:1] == ["namespace"] or head[:2] == ["inline", "namespace"]:
                name = "::".join(x for x in head if x not in ("namespace", "inline", "::"))
                scopes.append(("ns", name) if name else ("anon", ""))
                statement = []
            elif head and head[0] == "extern":
                scopes.append(("ns", ""))
                statement = []
            elif any(x in KEYWORDS_BEFORE_NAME for x in head) and "(" not in head and "=" not in head:
                scopes.append(("class", ""))
                statement.append("{")
            elif head and (head[-1] in (")", "const", "noexcept", "override", "mutable") or "->" in head) and "=" not in head:
                scopes.append(("body", ""))
                statement.append("{")
            else:
                # A braced initializer: skip to its end.
                depth = 0
                while i < len(tokens):
                    depth += {"{": 1, "}": -1}.get(tokens[i], 0)
                    i += 1
                    if depth == 0:
                        break
                statement.append("{")
                continue
        elif t == "}":
            popped = scopes.pop()
            if popped[0] == "class":
                pass  # the statement goes on to its ';'
            else:
                statement = []
        elif t == ";":
            if kind in ("ns", "anon"):
                if usings is not None and len(scopes) == 1 and statement[:2] == ["using", "namespace"]:
                    usings.add("".join(statement[2:]))
                statement = finish(statement, scopes, names)
        elif kind in ("ns", "anon"):
            statement.append(t)
            if t == ")" and ends_macro_call(statement, tokens[i + 1:i + 2]):
                statement = []
        i += 1
    return names


def ends_macro_call(statement, following):
    """Whether the statement is a macro call written without its ';', such
    as a class-record macro before the file's namespace."""
    if len(statement) < 3 or not re.match(r"[A-Z][A-Z0-9_]+$", statement[0]) or statement[1] != "(":
        return False
    depth = 0
    for t in statement[1:]:
        depth += {"(": 1, ")": -1}.get(t, 0)
    return depth == 0 and bool(following) and following[0] not in (";", "{", "(", ":", "=")


def finish(statement, scopes, names):
    in_anon = any(kind == "anon" for kind, _ in scopes)
    is_static = statement[:1] == ["static"] or statement[:2] in (["inline", "static"], ["static", "inline"])
    if in_anon or is_static:
        body = [t for t in statement if t not in ("static", "inline", "constexpr", "const")]
        name = statement_name(body)
        if name:
            prefix = "::".join(n for kind, n in scopes if kind == "ns" and n)
            names.add(prefix + "::" + name if prefix else name)
    return []


def batches(build_dir):
    # Only the batches the build uses: a configure leaves older ones behind.
    with open(os.path.join(build_dir, "build.ninja"), encoding="utf-8") as f:
        used = sorted(set(re.findall(r"(\S+/Unity/unity_\w+_cxx\.cxx)(?=[\s|])", f.read())))
    build = os.path.abspath(build_dir) + os.sep
    for path in used:
        path = path.replace("$:", ":")
        if not os.path.isabs(path):
            path = os.path.join(build_dir, path)
        with open(path, encoding="utf-8") as f:
            sources = re.findall(r'^#include "(.+\.cpp)"', f.read(), re.M)
        # Generated files (resources, forms) are the compiler's to check.
        yield path, [s for s in sources if not os.path.abspath(s).startswith(build)]


def check_batch(sources):
    problems = []
    seen = {}
    defines = {}
    codes = {}
    usings = {}
    for source in sources:
        with open(source, encoding="utf-8") as f:
            code = strip_code(f.read())
        codes[source] = code
        usings[source] = set()
        for name in file_local_names(code, usings[source]):
            seen.setdefault(name, []).append(source)
        defines[source] = macros(code)
    for name, where in sorted(seen.items()):
        if len(where) > 1:
            problems.append("file-local name %s in %s" % (name, ", ".join(where)))
    for i, source in enumerate(sources):
        for name in sorted(defines[source]):
            later = [s for s in sources[i + 1:] if re.search(r"\b%s\b" % re.escape(name), codes[s])]
            if later:
                problems.append("macro %s of %s reaches %s" % (name, source, ", ".join(later)))
        # A using-directive at file scope holds for the rest of the batch,
        # where it can make a call ambiguous or pick another overload.
        for name in sorted(usings[source]):
            later = [s for s in sources[i + 1:] if name not in usings[s]]
            if later:
                problems.append("using namespace %s of %s reaches %s" % (name, source, ", ".join(later)))
    return problems


def main(argv):
    if len(argv) > 2 and argv[1] == "--files":
        problems = check_batch(argv[2:])
        for p in problems:
            print(p)
        return 1 if problems else 0
    if len(argv) != 2:
        print(__doc__)
        return 2
    count, failed = 0, False
    for batch, sources in batches(argv[1]):
        count += 1
        for p in check_batch(sources):
            print("%s: %s" % (os.path.relpath(batch, argv[1]), p))
            failed = True
    if count == 0:
        print("no unity batches under %s" % argv[1])
        return 1
    print("%d unity batches checked" % count)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
