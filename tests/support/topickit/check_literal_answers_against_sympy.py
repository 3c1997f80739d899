#!/usr/bin/env python3
"""Checks the stated answers of a literal-equation topic with SymPy.

The program given on the command line writes one tab-separated line per
question: the option case, the equation's source text, the letter solved
for, the left and the right side and the right side of the stated answer
(letter = W), each as SymPy input.

For each question W must be free of the letter, and putting W for the
letter must make L - R simplify to 0 (where SymPy's simplify stops short,
L - R must vanish at random rational points at which it is defined).
Every disagreement is printed in full; the exit status is 1 when there is
one or when the program wrote nothing.

Usage: check_literal_answers_against_sympy.py <answer program> [its arguments]
"""
import pathlib
import random
import string
import sys

import sympy

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from sympychecks import run_line_checks  # noqa: E402

# Every lower-case letter is a symbol, so that no letter reads as a SymPy name.
NAMES = {c: sympy.Symbol(c) for c in string.ascii_lowercase}
NAMES["Rational"] = sympy.Rational
NAMES["Float"] = sympy.Float


def vanishes_at_points(expression, rng):
    symbols = sorted(expression.free_symbols, key=str)
    seen = 0
    for _ in range(20):
        point = {s: sympy.Rational(rng.randint(-97, 97), rng.randint(1, 13)) for s in symbols}
        try:
            value = sympy.nsimplify(expression.subs(point))
        except (ZeroDivisionError, ValueError):
            continue
        if value.has(sympy.zoo, sympy.nan, sympy.oo):
            continue
        seen += 1
        if value != 0:
            return False
    return seen >= 5


def check(line):
    fields = line.split("\t")
    if len(fields) != 6 or "?" in fields:
        return ["%s\n  the question wrote no equation or no answer" % line]
    case, source, letter, left_text, right_text, answer_text = fields
    head = "%s , for %s [%s]" % (source, letter, case)
    try:
        left = sympy.sympify(left_text, locals=NAMES)
        right = sympy.sympify(right_text, locals=NAMES)
        answer = sympy.sympify(answer_text, locals=NAMES)
    except Exception as error:  # noqa: BLE001 - any reading failure is a disagreement
        return ["%s\n  the SymPy input does not read: %s" % (head, error)]
    symbol = NAMES[letter]
    if symbol in answer.free_symbols:
        return ["%s\n  the answer %s still holds %s" % (head, answer, letter)]
    rest = sympy.together((left - right).subs(symbol, answer))
    if sympy.simplify(rest) == 0 or vanishes_at_points(rest, random.Random(line)):
        return []
    return ["%s\n  putting %s for %s leaves %s" % (head, answer, letter, sympy.simplify(rest))]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    run_line_checks(sys.argv[1:], check, "questions")


if __name__ == "__main__":
    main()
