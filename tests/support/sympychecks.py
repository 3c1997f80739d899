"""What the SymPy checks of the engine and of the topics share: reading a
text, the real value of an expression, and running a program whose output
lines are checked one by one."""
import builtins
import re
import subprocess
import sys
import types

import sympy
from sympy.parsing.sympy_parser import convert_xor, parse_expr, rationalize, standard_transformations

# The values checked are exact or decimals of a few places; the tolerance
# absorbs the binary form of the decimals and the evaluation of radicals.
TOLERANCE = 1e-9


# The names a text may use beyond the caller's, made once: sympify has
# parse_expr make them afresh for every text ("from sympy import *" and the
# built-in functions), which is a third of reading a short text.
_PARSER_NAMES = {}
exec("from sympy import *", _PARSER_NAMES)
_PARSER_NAMES.update((name, f) for name, f in vars(builtins).items() if isinstance(f, types.BuiltinFunctionType))
_PARSER_NAMES.update(max=sympy.Max, min=sympy.Min)
_TRANSFORMATIONS = standard_transformations + (convert_xor,)
_RATIONAL_TRANSFORMATIONS = standard_transformations + (rationalize, convert_xor)


# The texts the programs write are mostly numbers, letters, the four
# operations, powers and brackets. Those are read here as the parser would
# read them, with the same operations on the same objects in the same
# order, which costs a fraction of the parser's tokenizing, rewriting and
# compiling; any other text goes to the parser.
_PLAIN_TOKEN = re.compile(r"\s*(?:(\d+\.\d*|\.\d+|\d+)|([A-Za-z_][A-Za-z_0-9]*)|(\*\*|[-+*/^()]))")


class _NotPlain(Exception):
    pass


def _plain_tokens(text, names, rational):
    tokens = []
    position = 0
    while True:
        match = _PLAIN_TOKEN.match(text, position)
        if not match:
            if text[position:].strip():
                raise _NotPlain
            return tokens
        number, name, operator = match.groups()
        position = match.end()
        following = text[position:position + 1]
        if number is not None:
            # 1e5, 2x, 0x1f, 1j and 007 are the parser's to read or refuse.
            if following.isalnum() or (following and following in "._") or (len(number) > 1 and number[0] == "0" and number[1] != "."):
                raise _NotPlain
            if "." in number:
                tokens.append(("value", sympy.Rational(number) if rational else sympy.Float(number)))
            else:
                tokens.append(("value", sympy.Integer(number)))
        elif name is not None:
            value = names.get(name)
            if not isinstance(value, sympy.Basic) or text[position:].lstrip().startswith("("):
                raise _NotPlain
            tokens.append(("value", value))
        else:
            tokens.append(("op", "**" if operator == "^" else operator))


def _read_plain(text, names, rational):
    """The text's value as parse_expr gives it, or None for a text that is
    not plain arithmetic."""
    try:
        tokens = _plain_tokens(text, names, rational)
    except _NotPlain:
        return None
    if not tokens:
        return None
    at = [0]

    def peek():
        return tokens[at[0]] if at[0] < len(tokens) else (None, None)

    def take(operator):
        if peek() == ("op", operator):
            at[0] += 1
            return True
        return False

    # Python's grammar: sums of products of signed powers, powers to the right.
    def expression():
        value = term()
        while True:
            if take("+"):
                value = value + term()
            elif take("-"):
                value = value - term()
            else:
                return value

    def term():
        value = factor()
        while True:
            if take("*"):
                value = value * factor()
            elif take("/"):
                value = value / factor()
            else:
                return value

    def factor():
        if take("-"):
            return -factor()
        if take("+"):
            return +factor()
        value = atom()
        if take("**"):
            value = value ** factor()
        return value

    def atom():
        kind, value = peek()
        if kind == "value":
            at[0] += 1
            return value
        if take("("):
            value = expression()
            if not take(")"):
                raise _NotPlain
            return value
        raise _NotPlain

    try:
        value = expression()
    except _NotPlain:
        return None
    return value if at[0] == len(tokens) else None


def read_text(text, names, rational=False, evaluate=True):
    """sympify(text, locals=names, rational=rational, evaluate=evaluate) for a
    text, with the same transformations and names, and its errors."""
    if evaluate:
        plain = _read_plain(text.replace("\n", ""), names or {}, rational)
        if plain is not None:
            return plain
    try:
        return parse_expr(text.replace("\n", ""), local_dict=names, global_dict=_PARSER_NAMES, evaluate=evaluate,
                          transformations=_RATIONAL_TRANSFORMATIONS if rational else _TRANSFORMATIONS)
    except (sympy.parsing.sympy_parser.TokenError, SyntaxError) as error:
        raise sympy.SympifyError("could not parse %r" % text, error)


def real_value(expression):
    """The real number an expression stands for, or None."""
    try:
        v = complex(sympy.N(expression, 30))
    except (TypeError, ValueError, ZeroDivisionError):
        return None
    if v != v or abs(v) == float("inf") or abs(v.imag) > TOLERANCE * max(1.0, abs(v)):
        return None
    return v.real


def close(a, b):
    return abs(a - b) <= TOLERANCE * max(1.0, abs(a), abs(b))


def run_line_checks(command, check, noun, minimum=1, shown=None):
    """Runs the program, checks each non-empty line of its output, prints the
    disagreements (every one, or the first `shown`) and a count, and exits with
    1 when there is a disagreement or fewer than `minimum` lines."""
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    lines = [l for l in output.splitlines() if l]
    # Serial on purpose: SymPy's caches make worker processes slower here.
    failures = [f for line in lines for f in check(line)]
    for f in failures if shown is None else failures[:shown]:
        print(f)
    print("%d %s, %d disagreements" % (len(lines), noun, len(failures)))
    sys.exit(1 if failures or len(lines) < minimum else 0)
