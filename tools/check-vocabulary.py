#!/usr/bin/env python3
"""Counts what the code should say by name and fails when a count grows.

It reads every .cpp and .h of Unified/ and AppSpecific/ (comments and
string literals left out) and counts:

- local simplifier-mode names: a constant or variable outside
  math/msimplifymode.h that holds a simplifier code (600 ... 710, or the
  re-simplification codes 800 and 801), or aliases one of that header's
  names, and is named as a mode or used where a mode goes;
- bare simplifier modes: a simplifier code written as a number where a mode
  goes (see "where a mode goes" below);
- bare chances: a number literal (other than 0 and 100, the odds of what
  never or always happens) handed to a chance parameter, alone or as an arm
  of a conditional (c ? 70 : 20 hands on two chances): util/mrandom.h's
  randomChance, randomMiss and randomOfThree ... randomOfSeven, any int
  parameter named for a chance or odds, and any parameter that a function
  hands on unchanged to a chance parameter (so oneOfTwo(int p, ...), whose
  body calls randomChance(p), takes a chance, and so does
  linearFactor(int onePercent, ...)); a percent that is a zoom or a share
  of a budget is no chance;
- bare option-index comparisons: in the topics, a field that an options
  dialog binds to a radio group of more than two buttons (of the form that
  dialog fills) or to a combo box, itself or through an exchange that
  several dialogs share (handed their controls and fields, binding them by
  member and by index), tested for equality with a number
  literal or a file's own constant of a number, or switched over with such
  cases, where a name of the option's values beside its fields would say
  what the number means (range checks against the first and last index are
  not counted); so is a local set from such a field, and an int parameter
  of any function of the sources that is handed one;
- bare-flag runs: a call with three or more bare flags in a row (true or
  false, or 0 or 1 handed to a parameter declared bool or an int named as a
  yes or no), where a named option struct or enum says what each one means
  (not setSignature, whose trailing zeros are unused slots of a record);
- helpers written twice: a function name defined at file scope (in a
  namespace, static, or inline in a file's own struct) in more than one
  file of the topics, where one shared definition in topicsupport/ or a
  name that says what each one does belongs (not Class::name members,
  overrides, constructors or main; in a header, free functions only);
- helper names with two meanings: a free function name defined in more than
  one file of Unified/ and AppSpecific/ (listed, so that each can get one
  meaning or one definition; qHash, Qt's hook for each key type, aside);
- calls of the old layout path: a call of measureAndPaint or layoutAndPaint
  (their own declarations and definitions aside), which measure or place
  apart from what the page is laid out and painted from (a question's
  measure and paint, the document's layout record).

Functions are known from their declarations and definitions in these
sources; a name declared several times (overloads, members of several
classes) takes the vocabulary at a position when any of them does there.

Where a mode goes: an argument of a mode parameter (simplify's and
simplifyWithOptions's first, an int parameter named mode, code or selector
of a function that also takes the simplifier's MSimplifyOptions record, an
int parameter named for a simplifier mode, and any parameter a function
hands on unchanged to one of these), a default value of such a parameter, a
comparison with such a parameter or with a variable named ...Mode, a case
label of a switch over one, an assignment to one, and a range-for over a
braced list into one.

Usage: check-vocabulary.py [ROOT]   (prints the counts; exit 1 on growth)
The ceilings below are today's counts: lower them as the code improves.
"""
import bisect
import os
import re
import sys
import xml.etree.ElementTree as ET

CEILINGS = {
    "local simplifier-mode names": 0,
    "bare simplifier modes": 0,
    "bare chances": 0,
    "bare option-index comparisons": 0,
    "bare-flag runs": 9,
    "helpers written twice": 0,
    "helper names with two meanings": 0,
    "draws below a computed bound": 9,
    "calls of the old layout path": 0,
}
# Counts whose places are printed even when they are within their ceiling.
LISTED = {"helpers written twice", "helper names with two meanings"}

SOURCE_TREES = ("Unified", "AppSpecific")
TOPICS = os.path.join("AppSpecific", "topics")
MODE_HEADER = os.path.join("Unified", "Common", "math", "msimplifymode.h")

# Every code the simplifier driver or a rule's re-simplification reads.
MODE_CODES = {600, 601, 602, 603, 604, 605, 606, 607, 610, 630, 631, 632, 640, 641, 642, 643, 644, 645,
              646, 647, 660, 670, 671, 672, 700, 710, 800, 801}
MODE_LITERAL = re.compile(r"(?<![\w.])(\d+)(?![\w.])")
MODE_ROOTS = {("simplify", 0), ("simplifyWithOptions", 0)}
MODE_PARAMETER_NAMES = {"mode", "code", "selector"}
MODE_NAMED = re.compile(r"(?:^|_|[a-z])(?:[mM]ode|[sS]implif\w*)$")
CHANCE_ROOTS = {("randomChance", 0), ("randomMiss", 0)} | {
    (name, k) for name, n in (("randomOfThree", 2), ("randomOfFour", 3), ("randomOfFive", 4),
                              ("randomOfSix", 5), ("randomOfSeven", 6)) for k in range(n)}
CHANCE_NAMED = re.compile(r"chance|odds", re.I)
BUILTIN_TYPES = {"int", "qint32", "unsigned", "long", "short", "signed", "bool", "double", "float", "char", "auto",
                 "size_t", "qreal", "quint8", "quint16", "quint32", "quint64", "qint8", "qint16", "qint64",
                 "uint", "uchar", "ushort", "ulong", "int64_t", "uint64_t", "int32_t", "uint32_t", "uint8_t"}
INT_TYPES = {"int", "qint32", "unsigned", "long", "short", "qint64", "quint32", "int32_t", "std::int32_t"}

YES_OR_NO = re.compile(r"^(?:is|has|show|draw|use|with|omit|allow|include|equal|whole|reset|keep|label|square|want|"
                       r"need|can|force|skip|no|only|measure|bypass|paint|in|as|strip)(?=[A-Z]|$)|Flag|Closed|Only$")
CALL = re.compile(r"\b([A-Za-z_]\w*)\s*\(")
FLAG_RUN = 3
# setSignature's trailing zeros are unused slots of a record.
NOT_FLAGS = {"setSignature"}
INTEGER = re.compile(r"^\(*\s*-?\s*\d+\s*\)*$")


# --- reading ----------------------------------------------------------------------------------------


LEXEMES = re.compile(r'R"(\w*)\((?:.|\n)*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])+\'|//[^\n]*|/\*(?:.|\n)*?\*/')


def strip_literals(text):
    """Empties strings and characters and drops comments (in one pass, so
    that "//" in a string is no comment), and blanks preprocessor lines and
    lone macro lines (M_IMPLEMENT_SERIAL(...), Q_OBJECT), which end without
    a semicolon and would run into the next declaration. Line breaks stay."""
    def blank(m):
        lexeme = m.group(0)
        breaks = "\n" * lexeme.count("\n")
        if lexeme.startswith(("//", "/*")):
            return breaks
        return ("' '" if lexeme.startswith("'") else '""') + breaks
    text = LEXEMES.sub(blank, text)
    text = re.sub(r"^[ \t]*#[^\n]*(?:\\\n[^\n]*)*", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.M)
    return re.sub(r"^[ \t]*[A-Z][A-Z0-9_]+(?:\s*\([^\n]*\))?[ \t]*;?[ \t]*$", "", text, flags=re.M)


class Source:
    """One file: its path from the root, its code without comments and
    literals, and the offsets where its lines start."""

    def __init__(self, path, text):
        self.path = path
        # The forms whose generated headers (ui_name.h) the file includes.
        self.forms = re.findall(r'^[ \t]*#[ \t]*include[ \t]*["<](?:[^">]*/)?ui_(\w+)\.h[">]', text, re.M)
        self.text = strip_literals(text)
        self.starts = [0] + [m.end() for m in re.finditer(r"\n", self.text)]

    def line(self, offset):
        return bisect.bisect_right(self.starts, offset)

    def where(self, offset):
        return "%s:%d" % (self.path, self.line(offset))

    def calls(self):
        """(name, offset, arguments) of each call, in order."""
        if not hasattr(self, "_calls"):
            self._calls = list(calls(self.text))
        return self._calls

    def calls_within(self, begin, end):
        return [c for c in self.calls() if begin <= c[1] < end]


def sources(root):
    for tree in SOURCE_TREES:
        for folder, dirs, files in os.walk(os.path.join(root, tree)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(folder, name)
                    with open(path, encoding="utf-8", errors="replace") as f:
                        yield Source(os.path.relpath(path, root), f.read())


# --- calls and arguments ----------------------------------------------------------------------------

BRACKET = re.compile(r"[()\[\]{},]")


def top_level_arguments(text, start):
    """(argument, offset) of the call whose '(' is at start, and where it ends."""
    depth, args, begin = 0, [], start + 1
    for m in BRACKET.finditer(text, start):
        c = m.group(0)
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                arg = text[begin:m.start()]
                if arg.strip() or args:
                    args.append((arg.strip(), begin + len(arg) - len(arg.lstrip())))
                return args, m.start()
        elif depth == 1:
            arg = text[begin:m.start()]
            args.append((arg.strip(), begin + len(arg) - len(arg.lstrip())))
            begin = m.end()
    return args, len(text)


def calls(text, begin=0, end=None):
    """(name, offset, arguments) of each call in text[begin:end]."""
    end = len(text) if end is None else end
    for m in CALL.finditer(text, begin, end):
        args, _ = top_level_arguments(text, m.end() - 1)
        yield m.group(1), m.start(), args


# --- functions --------------------------------------------------------------------------------------

SPECIFIERS = re.compile(r"\b(?:static|inline|constexpr|explicit|virtual|friend|extern)\s+|\[\[\w+\]\]\s*")
FUNCTION_HEAD = re.compile(
    r"^(?:template\s*<.*?>\s*)?(?P<type>[\w:<>,*&\s]*?[\w>*&])\s*(?<![\w])(?P<qualified>(?:\w+::)*)"
    r"(?P<name>[A-Za-z_]\w*)\s*\((?P<rest>.*)$", re.S)
CONSTRUCTOR_HEAD = re.compile(r"^(?P<qualified>(?:\w+::)*)(?P<name>[A-Za-z_]\w*)\s*\((?P<rest>.*)$", re.S)
NAMESPACE_HEAD = re.compile(r"(?:^|\s)namespace(?:\s+[\w:]+)?$")
TYPE_HEAD = re.compile(r"^(?:template\s*<.*>\s*)?(?:struct|class|union)\s+(\w+)[^()=]*$")
NOT_TYPES = {"return", "else", "new", "delete", "case", "throw", "do", "using", "typedef", "sizeof", "operator"}
PARAMETER = re.compile(r"^(?P<type>(?:(?:const|volatile|unsigned|signed|long|short|struct|class|enum)\s+)*[\w:]+"
                       r"(?:\s*<.*>)?(?:\s*[*&]+\s*|\s+)(?:const\s*[*&]*\s*)?)(?P<name>[A-Za-z_]\w*)"
                       r"(?:\s*\[\s*\d*\s*\])?\s*(?:=\s*(?P<default>.+))?$", re.S)
SCOPE_CHARS = re.compile(r"[{};]")


class Function:
    def __init__(self, name, qualified, parameters, source, head, body=None, scopes=()):
        self.name = name
        self.qualified = qualified
        self.parameters = parameters  # [(type, name, default, default offset)]
        self.source = source
        self.head = head  # offset of the name
        self.body = body  # (begin, end) offsets, or None for a declaration
        self.overrides = False
        self.constructor = False
        self.free = all(s == "namespace" for s in scopes) and not qualified

    def int_parameter(self, k):
        kind = self.parameters[k][0]
        return kind is not None and kind.replace("const", "").strip() in INT_TYPES


def parameters_of(head_text, open_paren, head_offset):
    """The parameters of a declaration's list, or None when the list holds
    something other than declarations (the head of a call or a macro)."""
    args, _ = top_level_arguments(head_text, open_paren)
    found = []
    for text, at in args:
        if text in ("", "void", "..."):
            continue
        m = PARAMETER.match(text)
        if not m:
            # A parameter without a name: a type alone.
            if re.match(r"^(?:(?:const|unsigned|signed|long|short)\s+)*[\w:<>]+\s*[*&]*$", text):
                found.append((text.replace("const", "").strip(), None, None, None))
                continue
            return None
        kind = " ".join(m.group("type").replace("*", " * ").replace("&", " & ").split())
        base = kind.replace("const", "").replace("*", "").replace("&", "").strip()
        last = base.split("::")[-1]
        if not (base.split()[-1] in BUILTIN_TYPES or last[:1].isupper() or "::" in base or "<" in base):
            return None
        default = m.group("default")
        found.append((kind.replace(" *", "*").replace(" &", "&"), m.group("name"),
                      default.strip() if default else None,
                      head_offset + at + m.start("default") if default else None))
    return found


def functions(source):
    """Each function declared or defined outside any other function body."""
    text = source.text
    scopes, head_start, found = [], 0, []
    for m in SCOPE_CHARS.finditer(text):
        c, i = m.group(0), m.start()
        if c == "}":
            if scopes:
                kind, function = scopes.pop()
                if kind == "function" and function:
                    function.body = (function.body[0], i)
            head_start = i + 1
            continue
        if any(s[0] in ("function", "block") for s in scopes):
            if c == "{":
                scopes.append(("block", None))
            head_start = i + 1
            continue
        raw = text[head_start:i]
        h = re.sub(r"^\s*(?:(?:public|private|protected|signals|Q_SIGNALS)\s*(?:slots\s*)?:\s*)+", "", raw)
        offset = head_start + len(raw) - len(h)
        flat = " ".join(h.split())
        kind, function = "block", None
        if c == "{" and NAMESPACE_HEAD.search(flat):
            kind = "namespace"
        elif c == "{" and TYPE_HEAD.match(flat):
            kind = "type"
            function = TYPE_HEAD.match(flat).group(1)
        elif "(" in h:
            function = function_head(source, h, offset, [s[0] for s in scopes],
                                     scopes[-1][1] if scopes and scopes[-1][0] == "type" else None)
            if function:
                found.append(function)
                if c == "{":
                    kind = "function"
                    function.body = (i, len(text))
        scopes.append((kind, function)) if c == "{" else None
        head_start = i + 1
    return found


def function_head(source, h, offset, scopes, type_name):
    """The function that the head h (at offset) declares, or None. A
    constructor (of the type around, or defined as Type::Type) counts too,
    marked as one."""
    bare_head = SPECIFIERS.sub(lambda s: " " * len(s.group(0)), h)
    lead = len(bare_head) - len(bare_head.lstrip())
    fm = FUNCTION_HEAD.match(bare_head[lead:])
    constructor = CONSTRUCTOR_HEAD.match(bare_head[lead:])
    if constructor and (constructor.group("name") == type_name
                        or constructor.group("qualified").endswith("%s::" % constructor.group("name"))):
        fm = constructor
    elif not fm or "=" in h[:h.index("(")] or fm.group("type").split()[-1] in NOT_TYPES:
        return None
    name_end = lead + fm.end("name")
    parameters = parameters_of(h, name_end + h[name_end:].index("("), offset)
    if parameters is None:
        return None
    function = Function(fm.group("name"), fm.group("qualified"), parameters, source, offset + lead + fm.start("name"),
                        scopes=scopes)
    function.constructor = fm is constructor
    function.overrides = bool(re.search(r"\)\s*(?:const\s*)?(?:noexcept\s*)?override\b", " ".join(h.split())))
    return function


# --- what takes a mode, what takes a chance -----------------------------------------------------------


def positions(all_functions, roots, named, read=None):
    """(name, k) of every parameter that takes the vocabulary: the roots,
    parameters that the rule named picks or that the body reads as the
    vocabulary (read), and parameters handed on unchanged to one of those
    (to a fixed point)."""
    taking = set(roots)
    for f in all_functions:
        for k, parameter in enumerate(f.parameters):
            if parameter[1] and f.int_parameter(k) and (named(f, parameter[1]) or (read and read(f, parameter[1]))):
                taking.add((f.name, k))
    handing = []
    for f in all_functions:
        if not f.body:
            continue
        names = {p[1]: k for k, p in enumerate(f.parameters) if p[1] and f.int_parameter(k)}
        if not names:
            continue
        for callee, _, args in f.source.calls_within(*f.body):
            for j, (arg, _) in enumerate(args):
                bare = arg.strip("() ")
                if bare in names:
                    handing.append(((f.name, names[bare]), (callee, j)))
    grown = True
    while grown:
        grown = False
        for mine, theirs in handing:
            if theirs in taking and mine not in taking:
                taking.add(mine)
                grown = True
    return taking


def mode_named(f, name):
    """A parameter named for a simplifier mode, or named mode, code or
    selector beside the simplifier's record (a bare "mode" is also the
    markup's)."""
    if MODE_NAMED.search(name) and name != "mode":
        return True
    takes_record = any(p[0] and "MSimplifyOptions" in p[0] for p in f.parameters)
    return takes_record and name in MODE_PARAMETER_NAMES


def read_as_mode(f, name):
    """Whether the body compares the parameter with a simplifier code or
    switches over it with simplifier codes as its cases."""
    if not f.body:
        return False
    body = f.source.text[f.body[0]:f.body[1]]
    for m in re.finditer(r"\b%s\s*(?:==|!=)\s*(\d+)\b|\b(\d+)\s*(?:==|!=)\s*%s\b" % (name, name), body):
        if int(m.group(1) or m.group(2)) in MODE_CODES:
            return True
    for m in re.finditer(r"\bswitch\s*\(\s*%s\s*\)\s*\{" % name, body):
        case = re.search(r"\bcase\s+(\d+)\s*:", body[m.end():])
        if case and int(case.group(1)) in MODE_CODES:
            return True
    return False


def chance_named(f, name):
    return bool(CHANCE_NAMED.search(name))


# --- modes ----------------------------------------------------------------------------------------------

DECLARED_CONSTANT = re.compile(
    r"(?:\b(?:static\s+|inline\s+)*(?:constexpr|const)\s+(?:int|qint32|auto)|\bint)\s+(?P<name>[A-Za-z_]\w*)\s*=\s*"
    r"(?P<value>\d+|k(?:Re)?[sS]implify\w*)\s*;")
COMPARISON = re.compile(r"(?P<left>[\w.>\-:]+)\s*(?:==|!=)\s*(?P<lit>\d+)\b|\b(?P<lit2>\d+)\s*(?:==|!=)\s*(?P<right>[\w.>\-:]+)")
ASSIGNMENT = re.compile(r"(?P<target>[\w.>\-]+)\s*=(?!=)\s*(?P<value>[^;]*);")
SWITCH = re.compile(r"\bswitch\s*\(\s*(?P<on>[\w.>\-]+)\s*\)\s*\{")
RANGE_FOR = re.compile(r"\bfor\s*\([^;:()]*?\b(?P<name>\w+)\s*:\s*\{(?P<list>[^}]*)\}")


CASE = re.compile(r"\bcase\s+(\d+)\s*:")


def switch_cases(text, open_brace, constants=""):
    """The number cases of the switch whose body opens at open_brace (and
    those labelled with one of the constants, a pattern of names)."""
    depth, end = 0, len(text)
    for b in re.finditer(r"[{}]", text[open_brace:]):
        depth += 1 if b.group(0) == "{" else -1
        if depth == 0:
            end = open_brace + b.start()
            break
    case = re.compile(r"\bcase\s+(\d+|%s)\s*:" % constants) if constants else CASE
    return list(case.finditer(text, open_brace, end))


def last_name(expression):
    return re.split(r"\.|->|::", expression)[-1]


def statement_around(text, offset):
    begin = max(text.rfind(c, 0, offset) for c in ";{}") + 1
    ends = [e for e in (text.find(c, offset) for c in ";{") if e >= 0]
    return begin, min(ends) if ends else len(text)


def mode_literals(text, begin, end):
    for m in MODE_LITERAL.finditer(text, begin, end):
        if int(m.group(1)) in MODE_CODES:
            yield m.start()


def count_modes(all_sources, all_functions, taking):
    """(bare modes, local mode names), each a list of places."""
    bare = {}

    def note(source, begin, end):
        for at in mode_literals(source.text, begin, end):
            bare[(source.path, at)] = source.where(at)

    by_source = {}
    for f in all_functions:
        by_source.setdefault(f.source.path, []).append(f)
        # Default values of mode parameters.
        for k, parameter in enumerate(f.parameters):
            if parameter[2] and (f.name, k) in taking:
                note(f.source, parameter[3], parameter[3] + len(parameter[2]))
    used_as_mode = set()
    for source in all_sources:
        if source.path == MODE_HEADER:
            continue
        text = source.text
        for callee, _, args in source.calls():
            for j, (arg, at) in enumerate(args):
                if (callee, j) in taking:
                    note(source, at, at + len(arg))
                    used_as_mode.add(last_name(arg.strip("() ")))
        # Mode variables: the mode parameters of the function around, and
        # anything named as a mode.
        bodies = [(f.body, {p[1] for k, p in enumerate(f.parameters) if p[1] and (f.name, k) in taking})
                  for f in by_source.get(source.path, []) if f.body]

        def is_mode_variable(expression, at):
            name = last_name(expression)
            if MODE_NAMED.search(name):
                return True
            return any(b[0] <= at < b[1] and name in names for b, names in bodies)

        for m in COMPARISON.finditer(text):
            variable = m.group("left") or m.group("right")
            literal = int(m.group("lit") or m.group("lit2"))
            if literal in MODE_CODES and is_mode_variable(variable, m.start()):
                note(source, *statement_around(text, m.start()))
                used_as_mode.add(last_name(variable))
        for m in ASSIGNMENT.finditer(text):
            if is_mode_variable(m.group("target"), m.start()):
                note(source, m.start("value"), m.end("value"))
        for m in SWITCH.finditer(text):
            if not is_mode_variable(m.group("on"), m.start()):
                continue
            for case in switch_cases(text, m.end() - 1):
                note(source, case.start(1), case.end(1))
        for m in RANGE_FOR.finditer(text):
            if is_mode_variable(m.group("name"), m.start()):
                note(source, m.start("list"), m.end("list"))
    local = []
    for source in all_sources:
        if source.path == MODE_HEADER:
            continue
        for m in DECLARED_CONSTANT.finditer(source.text):
            value = m.group("value")
            if value.isdigit() and int(value) not in MODE_CODES:
                continue
            name = m.group("name")
            if MODE_NAMED.search(name) or name in used_as_mode:
                local.append(source.where(m.start("name")))
                bare.pop((source.path, m.start("value")), None)
    return sorted(bare.values(), key=place_order), local


def place_order(where):
    path, _, line = where.rpartition(":")
    return path, int(line)


# --- chances --------------------------------------------------------------------------------------------


def conditional_arms(expression, at):
    """(arm, offset) of each value a conditional expression can take (each
    arm of c ? a : b, to any depth, the conditions left out); the expression
    itself when it is no conditional."""
    e = expression.strip()
    at += len(expression) - len(expression.lstrip())
    inner = e
    while inner.startswith("(") and top_level_arguments(inner, 0)[1] == len(inner) - 1:
        at += len(inner) - len(inner[1:-1].lstrip())
        inner = inner[1:-1].strip()
    depth, question, nested = 0, None, 0
    for i, c in enumerate(inner):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0 and c == "?":
            if question is None:
                question = i
            else:
                nested += 1
        elif depth == 0 and c == ":" and question is not None and ":" not in (inner[i - 1:i], inner[i + 1:i + 2]):
            if nested:
                nested -= 1
                continue
            then, otherwise = inner[question + 1:i], inner[i + 1:]
            return (conditional_arms(then, at + question + 1) + conditional_arms(otherwise, at + i + 1))
    return [(inner, at)]


def bare_chance(value):
    return bool(INTEGER.match(value)) and int(re.sub(r"[()\s]", "", value)) not in (0, 100)


def count_chances(all_sources, all_functions, taking):
    found = []
    for source in all_sources:
        for callee, _, args in source.calls():
            for j, (arg, at) in enumerate(args):
                if (callee, j) in taking:
                    found += [source.where(a) for value, a in conditional_arms(arg, at) if bare_chance(value)]
    for f in all_functions:
        for k, parameter in enumerate(f.parameters):
            if parameter[2] and (f.name, k) in taking:
                found += [f.source.where(a) for value, a in conditional_arms(parameter[2], parameter[3])
                          if bare_chance(value)]
    return found


# --- draws below a bound ---------------------------------------------------------------------------

# One draw has 15 bits: threadRand() mod a bound above 32768 reaches only the
# lowest 32768 values, so a bound that is computed goes through randomBelow.
# A literal, a named constant or a table's size is known to be small.
RAW_DRAW = re.compile(r"threadRand\(\)\s*\)?\s*%\s*")
SMALL_BOUND = re.compile(r"\d+\b|k[A-Z]\w*\b(?!\s*[-+*/(])|N\b|countOf\(")


def count_raw_draws(all_sources):
    found = []
    for source in all_sources:
        for m in RAW_DRAW.finditer(source.text):
            if not SMALL_BOUND.match(source.text, m.end()):
                found.append(source.where(m.start()))
    return found


# --- the one layout path ---------------------------------------------------------------------------

OLD_LAYOUT_CALLS = {"measureAndPaint", "layoutAndPaint"}


def count_old_layout_calls(all_sources, all_functions):
    heads = {(f.source.path, f.head) for f in all_functions if f.name in OLD_LAYOUT_CALLS}
    return [source.where(offset) for source in all_sources for name, offset, _ in source.calls()
            if name in OLD_LAYOUT_CALLS and (source.path, offset) not in heads]


# --- option indices of the topics ---------------------------------------------------------------------


def radio_group_sizes(ui_path):
    """Each radio button's group size in a Qt Designer form: its button
    group's, or that of the run of radio buttons among its parent's
    children (in creation order) that holds it, as the dialogs find them."""
    try:
        tree = ET.parse(ui_path)
    except ET.ParseError:
        return {}
    sizes, groups = {}, {}

    def child_widgets(element):
        found = []
        for child in element:
            if child.tag == "widget":
                found.append(child)
            elif child.tag in ("layout", "item"):
                found += child_widgets(child)
        return found

    for widget in tree.iter("widget"):
        run = []
        for child in child_widgets(widget) + [None]:
            if child is not None and child.get("class") == "QRadioButton":
                run.append(child.get("name"))
                for attribute in child.findall("attribute"):
                    if attribute.get("name") == "buttonGroup" and attribute.find("string") is not None:
                        groups.setdefault(attribute.find("string").text, []).append(child.get("name"))
                continue
            for name in run:
                sizes[name] = len(run)
            run = []
    for names in groups.values():
        for name in names:
            sizes[name] = len(names)
    return sizes


EXCHANGE = re.compile(r"\bexchange(?P<kind>RadioGroup|ComboIndex)\s*\(\s*\w+\s*,\s*(?P<control>[^,]*),\s*(?P<field>[^;]*)\)\s*;")
FIELD = re.compile(r"^&?\s*(?:\w+(?:\.|->))*(\w+)$")
INDEX_COMPARISON = re.compile(
    r"(?<![\w.>])(?:\w+(?:\.|->))*(?P<left>\w+)\s*(?:==|!=)\s*-?\d+\b"
    r"|\b-?\d+\s*(?:==|!=)\s*(?:\w+(?:\.|->))*(?P<right>\w+)\b")
INDEX_SWITCH = re.compile(r"\bswitch\s*\(\s*(?:\w+(?:\.|->))*(?P<on>\w+)\s*\)\s*\{")


def topic_forms(root):
    """{form name: [paths of its .ui files]} of the topics."""
    found = {}
    for folder, dirs, files in os.walk(os.path.join(root, TOPICS)):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(".ui"):
                found.setdefault(name[:-3], []).append(os.path.relpath(os.path.join(folder, name), root))
    return found


def form_of(source, forms):
    """The .ui file of the form that a dialog's source fills: the one whose
    generated header it includes, or the form of its own name; one beside
    the source before one elsewhere. None when it has neither."""
    folder, name = os.path.split(source.path)
    for form in source.forms + [os.path.splitext(name)[0]]:
        paths = forms.get(form, [])
        beside = [p for p in paths if os.path.dirname(p) == folder]
        if beside or paths:
            return (beside or paths)[0]
    return None


SHARED_FIELD = re.compile(r"^(\w+)\s*\[\s*(\d+)\s*\]$")
MEMBER = re.compile(r"^(\w+)\s*(?:\.|->)\s*(\w+)$")
DEFINITION_HEAD = re.compile(r"\b(\w+)\s*\(")


def struct_members(topic_sources):
    """{struct name: its data members' names in declaration order}."""
    found = {}
    for source in topic_sources:
        for m in re.finditer(r"\bstruct\s+(\w+)\s*\{([^{}]*)\}", source.text):
            found[m.group(1)] = [re.sub(r"\s*\[[^\]]*\]\s*$", "", d.strip()).split()[-1].lstrip("*&")
                                 for d in m.group(2).split(";") if d.strip()]
    return found


def shared_exchanges(topic_sources):
    """{function: [(kind, controls parameter, member, fields parameter, index)]}
    of the functions that bind a member of a controls struct they are handed
    to a field of an array of fields they are handed (an exchange shared by
    several dialogs, each with its own controls and fields)."""
    members = struct_members(topic_sources)
    found = {}
    for source in topic_sources:
        text = source.text
        for m in EXCHANGE.finditer(text):
            field = SHARED_FIELD.match(m.group("field").strip())
            control = MEMBER.match(m.group("control").strip())
            if not field or not control:
                continue
            begin = text.rfind("{", 0, m.start())
            head = None
            for h in DEFINITION_HEAD.finditer(text, max(text.rfind(";", 0, begin), text.rfind("}", 0, begin)) + 1, begin):
                head = h
                break
            if not head:
                continue
            parameters, _ = top_level_arguments(text, head.end() - 1)
            index = {name: k for k, (p, _) in enumerate(parameters)
                     for name in re.findall(r"\w+", p)}
            owner = [t for t in re.findall(r"\w+", parameters[index[control.group(1)]][0])
                     if t in members] if control.group(1) in index else []
            if not owner or field.group(1) not in index or control.group(2) not in members[owner[0]]:
                continue
            found.setdefault(head.group(1), []).append(
                (m.group("kind"), index[control.group(1)], members[owner[0]].index(control.group(2)),
                 index[field.group(1)], int(field.group(2))))
    return found


def braced_elements(text, name, before):
    """The top-level elements of the last braced list that sets the local
    name before the offset."""
    found = None
    for m in re.compile(r"\b%s\s*(?:\[\s*\d*\s*\])?\s*=?\s*\{" % re.escape(name)).finditer(text, 0, before):
        found = m
    if not found:
        return []
    return [arg for arg, _ in top_level_arguments(text, found.end() - 1)[0]]


def shared_bindings(source, shared):
    """(kind, control, field) of each binding that the source makes through
    a shared exchange."""
    found = []
    for callee, at, args in source.calls():
        for kind, controls, member, fields, k in shared.get(callee, []):
            if max(controls, fields) >= len(args):
                continue
            elements = braced_elements(source.text, args[controls][0].strip(), at)
            values = braced_elements(source.text, args[fields][0].strip(), at)
            if member < len(elements) and k < len(values):
                found.append((kind, elements[member], values[k]))
    return found


def option_indices(root, topic_sources):
    """For each topic folder, {topic stem: field names} of the fields its
    dialogs bind to a radio group of more than two buttons or to a combo box.
    A button's group is looked up in the form its dialog fills, since two
    forms of a folder may each have a button of one name; a source that
    fills no form of its own (an exchange shared by several dialogs) takes
    the largest group of that name among its folder's forms."""
    forms = topic_forms(root)
    sizes = {path: radio_group_sizes(os.path.join(root, path)) for paths in forms.values() for path in paths}
    in_folder = {}
    for path, form_sizes in sizes.items():
        for button, size in form_sizes.items():
            key = (os.path.dirname(path), button)
            in_folder[key] = max(in_folder.get(key, 0), size)
    shared = shared_exchanges(topic_sources)
    fields = {}
    for source in topic_sources:
        folder, name = os.path.split(source.path)
        stem = re.sub(r"(?:options|dialog)?(?:base)?\.(?:cpp|h)$", "", name)
        form = form_of(source, forms)
        bindings = [(m.group("kind"), m.group("control"), m.group("field")) for m in EXCHANGE.finditer(source.text)]
        for kind, control, bound in bindings + shared_bindings(source, shared):
            field = FIELD.match(bound.strip())
            if not field:
                continue
            # A topic whose dialog binds only two-way groups has no indices.
            fields.setdefault(folder, {}).setdefault(stem, set())
            if kind == "RadioGroup":
                button = last_name(control.strip())
                size = sizes[form].get(button, 0) if form else in_folder.get((folder, button), 0)
                if size <= 2:
                    continue
            fields.setdefault(folder, {}).setdefault(stem, set()).add(field.group(1))
    return fields


# Calls whose result is their first argument (or a fallback when it is out
# of range), so that a local set from one holds the option's value.
VALUE_KEEPING = {"indexOrDefault"}
LOCAL_COPY = re.compile(r"\b(?:const\s+)?(?:int|qint32|auto)\s+(?P<local>[A-Za-z_]\w*)\s*=\s*(?P<value>[^;{}]*);")
REFERENCE = re.compile(r"^(?:\w+(?:\.|->))*(\w+)$")
FILE_CONSTANT = re.compile(r"^[ \t]*(?:static\s+)?(?:constexpr|const)\s+(?:int|qint32)\s+(k\w+)\s*=\s*-?\d+\s*;", re.M)


def holds_option(expression, names):
    """Whether the expression is an option of names (a field, or a local or
    parameter that holds one), alone or through a call that keeps it."""
    e = expression.strip()
    call = re.match(r"^(\w+)\s*\(", e)
    if call and call.group(1) in VALUE_KEEPING:
        args, close = top_level_arguments(e, call.end() - 1)
        return bool(args) and close == len(e) - 1 and holds_option(args[0][0], names)
    m = REFERENCE.match(e)
    return bool(m) and m.group(1) in names


def local_copies(text, begin, end, names):
    """(name, offset) of each local in text[begin:end] set from an option of
    names or from an earlier such local."""
    found, known = [], set(names)
    for m in LOCAL_COPY.finditer(text, begin, end):
        if holds_option(m.group("value"), known):
            found.append((m.group("local"), m.start()))
            known.add(m.group("local"))
    return found


def count_option_indices(root, topic_sources, all_sources, all_functions):
    """Places where an option index is compared with a number: a field of
    the topic's options, a local that holds one, or an int parameter of any
    function of the sources that is handed one (to a fixed point: handed on
    from such a parameter or local, so that a helper below the topics that
    reads the index it is given counts too)."""
    fields = option_indices(root, topic_sources)
    by_source = {}
    for f in all_functions:
        if f.body:
            by_source.setdefault(f.source.path, []).append(f)
    topic_paths = {s.path for s in topic_sources}

    def field_names(source):
        if source.path not in topic_paths:
            return set()
        folder, name = os.path.split(source.path)
        stems = fields.get(folder, {})
        mine = [s for s in stems if name.startswith(s)]
        return stems[max(mine, key=len)] if mine else set().union(*stems.values()) if stems else set()

    handed = set()

    def held_in(f, names):
        """(name, begin, end) of the parameters and locals of f that hold an option."""
        parameters = {p[1] for k, p in enumerate(f.parameters)
                      if p[1] and (f.name, k) in handed and f.int_parameter(k)}
        held = [(p, f.body[0], f.body[1]) for p in parameters]
        return held + [(local, at, f.body[1])
                       for local, at in local_copies(f.source.text, f.body[0], f.body[1], names | parameters)]

    def options_at(names, held, at):
        return names | {local for local, begin, end in held if begin <= at < end}

    grown = True
    while grown:
        grown = False
        for source in all_sources:
            names = field_names(source)
            offsets = [c[1] for c in source.calls()]
            for f in by_source.get(source.path, []):
                held = held_in(f, names)
                if not names and not held:
                    continue
                first = bisect.bisect_left(offsets, f.body[0])
                last = bisect.bisect_left(offsets, f.body[1])
                for callee, at, args in source.calls()[first:last]:
                    for j, (arg, _) in enumerate(args):
                        if (callee, j) not in handed and holds_option(arg, options_at(names, held, at)):
                            handed.add((callee, j))
                            grown = True
    found = []
    for source in all_sources:
        names = field_names(source)
        held = [h for f in by_source.get(source.path, []) for h in held_in(f, names)]
        if not names and not held:
            continue

        def is_option(expression, at):
            return expression in options_at(names, held, at)

        text = source.text
        comparisons = [INDEX_COMPARISON]
        # A file's own constant of a number stands for the number: the name
        # of an option's value belongs beside the option's fields.
        constants = "|".join(sorted({m.group(1) for m in FILE_CONSTANT.finditer(text)}))
        if constants:
            comparisons.append(re.compile(
                r"(?<![\w.>])(?:\w+(?:\.|->))*(?P<left>\w+)\s*(?:==|!=)\s*(?:%s)\b"
                r"|\b(?:%s)\s*(?:==|!=)\s*(?:\w+(?:\.|->))*(?P<right>\w+)\b" % (constants, constants)))
        for comparison in comparisons:
            for m in comparison.finditer(text):
                if is_option(m.group("left") or m.group("right"), m.start()):
                    found.append(source.where(m.start()))
        for m in INDEX_SWITCH.finditer(text):
            if not is_option(m.group("on"), m.start()):
                continue
            found += [source.where(case.start()) for case in switch_cases(text, m.end() - 1, constants)]
    return found


# --- flag runs and helpers --------------------------------------------------------------------------------


def flag_parameters(all_functions):
    """(name, k) of each parameter declared bool, or int with a yes-or-no
    name (showGrid, lowIsClosed, inFraction)."""
    found = set()
    for f in all_functions:
        for k, (kind, name, _, _) in enumerate(f.parameters):
            if kind and (kind.replace("const", "").strip() == "bool"
                         or (f.int_parameter(k) and name and YES_OR_NO.search(name))):
                found.add((f.name, k))
    return found


def flag_runs(source, flags):
    """Places of calls with a run of bare flags: true or false, or 0 or 1
    where the parameter is a yes or no (a 0 or 1 handed to a number, or to
    a function the sources do not declare, such as Qt's, is a number)."""
    lines = set()
    for callee, at, args in source.calls():
        if callee in NOT_FLAGS:
            continue
        run = 0
        for j, (arg, _) in enumerate(args):
            flag = arg in ("true", "false") or (arg in ("0", "1") and (callee, j) in flags)
            run = run + 1 if flag else 0
            if run >= FLAG_RUN:
                lines.add(source.line(at))
                break
    return ["%s:%d" % (source.path, n) for n in sorted(lines)]


def topic_helpers(f):
    """Whether f is a helper the topics could share: defined with a body at
    file scope or in a file's own struct, not a member defined as
    Class::name, an override, or main."""
    return (f.body and not f.qualified and not f.overrides and not f.constructor and f.name not in NOT_HELPERS
            and f.name[:1] != "~")


def written_in_several_files(all_functions, keep):
    where = {}
    for f in all_functions:
        if keep(f):
            where.setdefault(f.name, {}).setdefault(f.source.path, f.source.line(f.head))
    return ["%s: %s" % (name, " ".join("%s:%d" % p for p in sorted(paths.items())))
            for name, paths in sorted(where.items()) if len(paths) > 1]


# qHash is Qt's hook for each key type, one meaning for every type.
NOT_HELPERS = {"main", "qHash"}


# --- the check --------------------------------------------------------------------------------------------


def measure(root):
    all_sources = list(sources(root))
    all_functions = [f for s in all_sources for f in functions(s)]
    mode_taking = positions(all_functions, MODE_ROOTS, mode_named, read_as_mode)
    chance_taking = positions(all_functions, CHANCE_ROOTS, chance_named)
    counts = {}
    counts["bare simplifier modes"], counts["local simplifier-mode names"] = count_modes(
        all_sources, all_functions, mode_taking)
    counts["bare chances"] = count_chances(all_sources, all_functions, chance_taking)
    topic_sources = [s for s in all_sources if s.path.startswith(TOPICS + os.sep)]
    counts["bare option-index comparisons"] = count_option_indices(root, topic_sources, all_sources, all_functions)
    flags = flag_parameters(all_functions)
    counts["bare-flag runs"] = [where for s in all_sources for where in flag_runs(s, flags)]
    topic_functions = [f for f in all_functions if f.source.path.startswith(TOPICS + os.sep)]
    counts["helpers written twice"] = written_in_several_files(
        topic_functions, lambda f: topic_helpers(f) and (f.free or f.source.path.endswith(".cpp")))
    counts["helper names with two meanings"] = written_in_several_files(
        all_functions, lambda f: topic_helpers(f) and f.free)
    counts["draws below a computed bound"] = count_raw_draws(all_sources)
    counts["calls of the old layout path"] = count_old_layout_calls(all_sources, all_functions)
    return counts


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    counts = measure(root)
    grown = False
    for key, ceiling in CEILINGS.items():
        found = counts[key]
        print("%s: %d (ceiling %d)" % (key, len(found), ceiling))
        if len(found) > ceiling:
            grown = True
            for where in found[:40]:
                print("  " + where)
        elif key in LISTED:
            for where in found:
                print("  " + where)
    return 1 if grown else 0


if __name__ == "__main__":
    sys.exit(main())
