#!/usr/bin/env python3
"""Checks the equation solver's results on the seeded equation corpus.

For each equation of the corpus:
- the solve must succeed, unless SymPy's real solutions are a set that a
  solution set cannot hold (a half line, a union of intervals): then the
  engine must say that it cannot solve the equation, never give a set;
- every solution found must satisfy the equation when it is substituted
  back (both sides defined and real there, and equal);
- SymPy's solveset over the reals must agree: the same finite set of real
  numbers, or all real numbers when the engine says so. (Where solveset
  leaves an equation unsolved, as a sum of logarithms, SymPy's solve gives
  the reference, kept to the roots that satisfy the equation.)
Every disagreement is printed in full; the exit status is 1 when there is one.

Usage: check_equations_against_sympy.py <equation_corpus program> [seed] [count] [absolute]
(the arguments after the program are handed to it: "absolute" checks the
corpus of equations with two absolute values)
"""
import pathlib
import sys

import sympy
from sympy import Abs, E, Float, I, Rational, S, log, nan, pi, sqrt

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "support"))
from sympychecks import close, read_text, real_value, run_line_checks  # noqa: E402

X = sympy.Symbol("x", real=True)
NAMESPACE = dict(x=X, Abs=Abs, E=E, Float=Float, I=I, Rational=Rational, log=log, nan=nan, pi=pi, sqrt=sqrt)


def parse(text):
    # SymPy's reader rather than eval: integer literals must stay exact (1/2 is a half, not 0.5).
    return read_text(text, NAMESPACE)


def satisfies(left, right, value):
    """An empty text when x = value satisfies left = right, else why not."""
    a = real_value(left.subs(X, value))
    b = real_value(right.subs(X, value))
    if a is None or b is None:
        return "a side has no real value there (%s vs %s)" % (a, b)
    if not close(a, b):
        return "the sides differ there: %r vs %r" % (a, b)
    return ""


def reference_solutions(left, right):
    """SymPy's real solutions. Where solveset leaves the equation unsolved (a
    ConditionSet, as for a sum of logarithms), SymPy's solve takes over.
    Only the roots where both original sides are real and equal are kept:
    solveset over the reals takes a real x at which both sides are the same
    non-real number (sqrt(2x + 6) = sqrt(x - 6) at -12) for a solution."""
    reference = sympy.solveset(sympy.Eq(left, right), X, domain=S.Reals)
    if isinstance(reference, sympy.ConditionSet):
        roots = sympy.solve(sympy.Eq(left, right), X)
    elif isinstance(reference, sympy.FiniteSet):
        roots = list(reference)
    else:
        return reference
    return sympy.FiniteSet(*[v for v in roots if not satisfies(left, right, v)])


def same_numbers(a, b):
    a = sorted(a)
    b = sorted(b)
    return len(a) == len(b) and all(close(p, q) for p, q in zip(a, b))


def check(line):
    fields = line.split("\t")
    family, text, left_text, right_text, solved, kind = fields[:6]
    found_texts = fields[6:]
    head = "%s [%s]" % (text, family)
    try:
        left = parse(left_text)
        right = parse(right_text)
    except Exception as error:
        return ["%s\n  the reference sides do not read: %s" % (head, error)]
    try:
        reference = reference_solutions(left, right)
    except Exception as error:
        return ["%s\n  SymPy cannot solve it: %s" % (head, error)]
    failures = []
    listable = (reference in (S.EmptySet, S.Reals) or isinstance(reference, sympy.FiniteSet)
                or (isinstance(reference, sympy.Complement) and reference.args[0] == S.Reals
                    and isinstance(reference.args[1], sympy.FiniteSet)))
    if solved != "1":
        if listable:
            return ["%s\n  the engine did not solve it; SymPy: %s" % (head, reference)]
        return []
    if not listable:
        return ["%s\n  engine: solved, set of kind %s {%s}\n  SymPy:  %s (no solution set holds it)"
                % (head, kind, ", ".join(found_texts), reference)]
    if kind == "-1":
        if reference != S.Reals:
            failures.append("%s\n  engine: all real numbers\n  SymPy:  %s" % (head, reference))
        return failures
    if kind != "-3":
        return ["%s\n  engine: solution set of kind %s\n  SymPy:  %s" % (head, kind, reference)]
    found = []
    for value_text in found_texts:
        try:
            value = parse(value_text)
        except Exception as error:
            failures.append("%s\n  the solution %s does not read: %s" % (head, value_text, error))
            continue
        why = satisfies(left, right, value)
        if why:
            failures.append("%s\n  the solution %s does not satisfy it: %s" % (head, value_text, why))
        number = real_value(value)
        if number is not None:
            found.append(number)
    # FiniteSet() is the EmptySet, which is not a FiniteSet.
    if reference != S.EmptySet and not isinstance(reference, sympy.FiniteSet):
        failures.append("%s\n  engine: {%s}\n  SymPy:  %s" % (head, ", ".join(found_texts), reference))
        return failures
    expected = [] if reference == S.EmptySet else [real_value(v) for v in reference]
    if None in expected or not same_numbers(found, expected):
        failures.append("%s\n  engine: {%s}\n  SymPy:  %s" % (head, ", ".join(found_texts), reference))
    return failures


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    run_line_checks(sys.argv[1:], check, "equations")


if __name__ == "__main__":
    main()
