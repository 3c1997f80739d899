"""What the SymPy checks of the engine and of the topics share: the real
value of an expression, and running a program whose output lines are
checked one by one."""
import subprocess
import sys

import sympy

# The values checked are exact or decimals of a few places; the tolerance
# absorbs the binary form of the decimals and the evaluation of radicals.
TOLERANCE = 1e-9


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
