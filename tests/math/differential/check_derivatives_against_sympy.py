#!/usr/bin/env python3
"""Checks the engine's true derivatives with respect to x of the seeded
corpus, as the rules build them and in their standard form, against
SymPy's diff.

Each derivative must equal diff(reference, x) at several random positive
points: the engine takes roots as powers of their radicands, which holds
for positive variables. The engine has no rule for absolute values, so an
expression holding one must be refused (dispatcher result 0) instead. The
trigonometric functions of the derivative corpus take radians on both
sides. Every disagreement is printed in full; the exit status is 1 when
there is one, or when the corpus is smaller than 500. Odd roots of negative
radicands are left out: the engine writes the derivative as a power of the
negative radicand, which it evaluates as a real root but SymPy reads as the
principal complex root.

Usage: check_derivatives_against_sympy.py <differential_corpus program> [seed] [count]
"""
import random
import sys

import sympy
from check_against_sympy import NAMESPACE, compare_at, read_text, run_line_checks, value_at

X = sympy.Symbol("x", real=True)
FUNCTIONS = {name: getattr(sympy, name)
             for name in ("sin", "cos", "tan", "sec", "csc", "cot", "asin", "acos", "atan", "asec", "acsc", "acot")}
READER = dict(NAMESPACE, **FUNCTIONS)


def parse(text):
    return read_text(text, READER)


def agree(expected, result, rng):
    free = sorted((expected.free_symbols | result.free_symbols), key=str)
    agreed = 0
    for _ in range(10):
        point = {s: sympy.Rational(round(rng.uniform(0.3, 4.0) * 1000), 1000) for s in free}
        verdict = compare_at(value_at(expected, point), value_at(result, point), point, 1e-8)
        if verdict is None:
            continue
        if verdict:
            return False, verdict
        agreed += 1
        if agreed >= 4:
            break
    return agreed >= 3, "" if agreed >= 3 else "too few points where both sides are defined"


def check(line):
    family, text, reference_text, result_code, derivative, standard = line.split("\t")
    if "abs(" in text:
        if result_code != "0":
            return ["%s [%s]\n  an absolute value was differentiated: %s" % (text, family, derivative)]
        return []
    if "root(3, -" in text:
        return []
    if result_code != "1":
        return ["%s [%s]\n  the dispatcher refused: %s" % (text, family, derivative)]
    try:
        expected = sympy.diff(parse(reference_text), X)
    except Exception as error:
        return ["%s [%s]\n  the reference does not read: %s" % (text, family, error)]
    failures = []
    for form, engine_text in (("derivative", derivative), ("standard form", standard)):
        try:
            result = parse(engine_text)
        except Exception as error:
            failures.append("%s [%s]\n  the %s does not read: %s\n  %s" % (text, family, form, error, engine_text))
            continue
        if result.has(sympy.nan):
            failures.append("%s [%s]\n  the engine gave an invalid %s" % (text, family, form))
            continue
        ok, why = agree(expected, result, random.Random(text))
        if not ok:
            failures.append("%s [%s]\n  %s: %s\n  expected: %s\n  engine:   %s"
                            % (text, family, form, why, expected, engine_text))
    return failures


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    command = [sys.argv[1], "--derivatives"] + sys.argv[2:]
    run_line_checks(command, check, "derivatives", minimum=500)


if __name__ == "__main__":
    main()
