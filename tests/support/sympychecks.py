"""What the SymPy checks of the engine and of the topics share: reading a
text, the real value of an expression, and running a program whose output
lines are checked one by one."""
import builtins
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


def read_text(text, names, rational=False, evaluate=True):
    """sympify(text, locals=names, rational=rational, evaluate=evaluate) for a
    text, with the same transformations and names, and its errors."""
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
