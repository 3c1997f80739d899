#!/usr/bin/env python3
"""Times SymPy's simplify and factor on SymPy forms read one per line from
standard input; prints the two rates (expressions per second) on one line."""
import sys
import time

import sympy

SYMBOLS = {name: sympy.Symbol(name, real=True) for name in "abcdfghjklmnopqrstuvwxyz"}


def main():
    forms = [sympy.sympify(line, locals=SYMBOLS) for line in sys.stdin.read().splitlines() if line]
    start = time.perf_counter()
    for f in forms:
        sympy.simplify(f)
    simplify_seconds = time.perf_counter() - start
    start = time.perf_counter()
    for f in forms:
        sympy.factor(f)
    factor_seconds = time.perf_counter() - start
    print("%f %f" % (len(forms) / simplify_seconds, len(forms) / factor_seconds))


if __name__ == "__main__":
    main()
