#!/usr/bin/env python3
"""Checks the stated answers of an equation topic with SymPy.

The program given on the command line writes one tab-separated line per
question: the option case, the equation's source text, the letter solved
for, the left and the right side as SymPy input, the kind of the stated
solution set and its solutions as SymPy input (see equationanswers.h).

For each question:
- every stated solution must satisfy the equation when substituted back
  (both sides real there, and equal);
- SymPy's solveset over the reals must agree: the same finite set of real
  numbers (kind -3), or all real numbers (kind -1).
Every disagreement is printed in full; the exit status is 1 when there is one
or when the program wrote nothing.

Usage: check_answers_against_sympy.py <answer program> [its arguments]
"""
import pathlib
import sys

import sympy
from sympy import Abs, E, Float, I, Rational, S, nan, pi, sqrt

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from sympychecks import close, real_value, run_line_checks  # noqa: E402


def namespace(letter):
    symbol = sympy.Symbol(letter, real=True)
    names = dict(Abs=Abs, E=E, Float=Float, I=I, Rational=Rational, nan=nan, pi=pi, sqrt=sqrt)
    names[letter] = symbol
    return symbol, names


def parse(text, names):
    # sympify rather than eval: integer literals stay exact (1/2 is a half).
    return sympy.sympify(text, locals=names)


def check(line):
    fields = line.split("\t")
    if len(fields) < 6 or "?" in fields[:6]:
        return ["%s\n  the question wrote no equation or no solution set" % line]
    case, source, letter, left_text, right_text, kind = fields[:6]
    stated_texts = fields[6:]
    head = "%s [%s]" % (source, case)
    symbol, names = namespace(letter)
    try:
        left = parse(left_text, names)
        right = parse(right_text, names)
        stated = [parse(t, names) for t in stated_texts]
    except Exception as error:  # noqa: BLE001 - any reading failure is a disagreement
        return ["%s\n  the SymPy input does not read: %s" % (head, error)]
    failures = []
    for text, value in zip(stated_texts, stated):
        a = real_value(left.subs(symbol, value))
        b = real_value(right.subs(symbol, value))
        if a is None or b is None or not close(a, b):
            failures.append("%s\n  the answer %s does not satisfy it (%s vs %s)" % (head, text, a, b))
    try:
        reference = sympy.solveset(sympy.Eq(left, right), symbol, domain=S.Reals)
    except Exception as error:  # noqa: BLE001
        return failures + ["%s\n  SymPy cannot solve it: %s" % (head, error)]
    if kind == "-1":
        if reference != S.Reals:
            failures.append("%s\n  stated: all real numbers\n  SymPy:  %s" % (head, reference))
        return failures
    if kind != "-3":
        return failures + ["%s\n  stated: a solution set of kind %s\n  SymPy:  %s" % (head, kind, reference)]
    if reference != S.EmptySet and not isinstance(reference, sympy.FiniteSet):
        return failures + ["%s\n  stated: {%s}\n  SymPy:  %s" % (head, ", ".join(stated_texts), reference)]
    expected = sorted(real_value(v) for v in reference) if reference != S.EmptySet else []
    found = sorted(real_value(v) for v in stated)
    if None in expected or None in found or len(expected) != len(found) or not all(
            close(p, q) for p, q in zip(expected, found)):
        failures.append("%s\n  stated: {%s}\n  SymPy:  %s" % (head, ", ".join(stated_texts), reference))
    return failures


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    run_line_checks(sys.argv[1:], check, "questions")


if __name__ == "__main__":
    main()
