#!/usr/bin/env python3
"""Counts what the topics should say by name and fails when a count grows.

- bare simplifier modes: a mode number (600 ... 610) written where the
  simplifier takes its mode, or a local constant that names one, instead of
  the names in Unified/Common/math/msimplifymode.h;
- bare chances: randomChance or randomMiss with a number literal instead of
  a name (util/mrandom.h's chance:: levels, or a topic's own named odds);
- bare-flag runs: a call with three or more bare true/false/0/1 arguments
  in a row, where a named option struct or enum says what each one means
  (not setSignature, whose trailing zeros are unused slots of a record, nor
  brace-initialised tables);
- helpers written twice: a function name defined at file scope (in a
  namespace, static, or inline in a file's own struct) in more than one
  .cpp of the topics, where one shared definition in topicsupport/ or a
  name that says what each one does belongs (not Class::name members,
  overrides, constructors or main).

Usage: check-vocabulary.py [ROOT]   (prints the counts; exit 1 on growth)
The ceilings below are today's counts: lower them as the code improves.
"""
import os
import re
import sys

CEILINGS = {
    "bare simplifier modes": 0,
    "bare chances": 0,
    "bare-flag runs": 1,
    "helpers written twice": 0,
}

MODE_NUMBERS = r"(?:60[0-7]|610|64[0-7]|67[0-2]|700|710)"
MODE_PATTERNS = [
    # simplify(600, ...), simplifyWithOptions(603, ...), simplified(e, 601)
    re.compile(r"\b(?:simplify|simplifyWithOptions|simplified|resimplify|standardCopy)\s*\((?:[^(),]*,\s*)?" + MODE_NUMBERS + r"\b"),
    # constexpr int kStandardMode = 600;
    re.compile(r"constexpr\s+(?:int|qint32)\s+k\w*(?:Mode|Simplify)\w*\s*=\s*" + MODE_NUMBERS + r"\s*;"),
]
CHANCE_PATTERN = re.compile(r"\brandom(?:Chance|Miss)\s*\(\s*\d+\s*\)")
FLAG = re.compile(r"^(?:true|false|0|1)$")
CALL = re.compile(r"\b([A-Za-z_]\w*)\s*\(")
FLAG_RUN = 3
NOT_FLAGS = {"setSignature"}


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def top_level_arguments(text, start):
    """The arguments of the call whose '(' is at start, and where it ends."""
    depth, args, current = 0, [], []
    for i in range(start, len(text)):
        c = text[i]
        if c in "([{":
            depth += 1
            if depth == 1:
                continue
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append("".join(current).strip())
                return args, i
        elif c == "," and depth == 1:
            args.append("".join(current).strip())
            current = []
            continue
        current.append(c)
    return args, len(text)


def strip_literals(text):
    """Empties strings and characters, and drops preprocessor lines and lone
    macro lines (M_IMPLEMENT_SERIAL(...), Q_OBJECT), which end without a
    semicolon and would run into the next declaration."""
    text = re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)
    text = re.sub(r"'(?:\\.|[^'\\\n])+'", "' '", text)
    text = re.sub(r"^[ \t]*#[^\n]*(?:\\\n[^\n]*)*", "", text, flags=re.M)
    return re.sub(r"^[ \t]*[A-Z][A-Z0-9_]+(?:\s*\([^\n]*\))?[ \t]*;?[ \t]*$", "", text, flags=re.M)


SPECIFIERS = re.compile(r"\b(?:static|inline|constexpr|explicit|virtual|friend|extern)\s+|\[\[\w+\]\]\s*")
FUNCTION_HEAD = re.compile(
    r"^(?:template\s*<.*?>\s*)?(?P<type>[\w:<>,*&\s]*?[\w>*&])\s*(?<![:\w])(?P<name>[A-Za-z_]\w*)\s*\((?P<rest>.*)$", re.S)
NAMESPACE_HEAD = re.compile(r"(?:^|\s)namespace(?:\s+[\w:]+)?$")
TYPE_HEAD = re.compile(r"^(?:template\s*<.*>\s*)?(?:struct|class|union)\s+(\w+)[^()=]*$")
NOT_TYPES = {"return", "else", "new", "delete", "case", "throw", "do", "using", "typedef", "sizeof", "operator"}


def file_scope_functions(text):
    """(name, line) of each function defined with a body outside any other
    function: at namespace scope or inside a struct of the file's own."""
    text = strip_literals(text)
    scopes, head, found = [], [], []
    for i, c in enumerate(text):
        if c == "{":
            h = re.sub(r"^(?:public|private|protected)\s*:\s*", "", " ".join("".join(head).split()))
            kind = "block"
            if NAMESPACE_HEAD.search(h):
                kind = "namespace"
            elif TYPE_HEAD.match(h):
                kind = "type " + TYPE_HEAD.match(h).group(1)
            elif "(" in h and all(s == "namespace" or s.startswith("type ") for s in scopes):
                kind = "function"
                m = FUNCTION_HEAD.match(SPECIFIERS.sub("", h))
                if (m and "=" not in h[:h.index("(")] and m.group("type").split()[-1] not in NOT_TYPES
                        and not re.search(r"\boverride\b", m.group("rest")) and m.group("name") != "main"):
                    start = i - len(head)
                    at = re.search(r"\b%s\s*\(" % m.group("name"), text[start:i])
                    found.append((m.group("name"), text.count("\n", 0, start + (at.start() if at else 0)) + 1))
            scopes.append(kind)
            head = []
        elif c == "}":
            if scopes:
                scopes.pop()
            head = []
        elif c == ";":
            head = []
        else:
            head.append(c)
    return found


def helpers_written_twice(files):
    """Each name defined at file scope in more than one .cpp, with where."""
    where = {}
    for path, text in files:
        if path.endswith(".cpp"):
            for name, line in file_scope_functions(text):
                where.setdefault(name, {}).setdefault(path, line)
    return {name: sorted(paths.items()) for name, paths in sorted(where.items()) if len(paths) > 1}


def topic_files(root):
    topics = os.path.join(root, "AppSpecific", "topics")
    for folder, _, files in os.walk(topics):
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    yield os.path.relpath(path, root), strip_comments(f.read())


def flag_runs(text):
    """Line numbers of calls with a run of bare flags."""
    lines = set()
    for call in CALL.finditer(text):
        if call.group(1) in NOT_FLAGS:
            continue
        args, _ = top_level_arguments(text, call.end() - 1)
        run = 0
        for arg in args:
            run = run + 1 if FLAG.match(arg) else 0
            if run >= FLAG_RUN:
                lines.add(text.count("\n", 0, call.start()) + 1)
                break
    return lines


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    counts = {key: [] for key in CEILINGS}
    files = list(topic_files(root))
    for path, text in files:
        for number, code in enumerate(text.split("\n"), 1):
            where = "%s:%d" % (path, number)
            if any(p.search(code) for p in MODE_PATTERNS):
                counts["bare simplifier modes"].append(where)
            if CHANCE_PATTERN.search(code):
                counts["bare chances"].append(where)
        counts["bare-flag runs"] += ["%s:%d" % (path, n) for n in sorted(flag_runs(text))]
    twice = helpers_written_twice(files)
    counts["helpers written twice"] = [
        "%s: %s" % (name, " ".join("%s:%d" % where for where in places)) for name, places in twice.items()]
    grown = False
    for key, ceiling in CEILINGS.items():
        found = counts[key]
        print("%s: %d (ceiling %d)" % (key, len(found), ceiling))
        if len(found) > ceiling:
            grown = True
            for where in found[:20]:
                print("  " + where)
        elif key == "helpers written twice":
            for where in found:
                print("  " + where)
    return 1 if grown else 0


if __name__ == "__main__":
    sys.exit(main())
