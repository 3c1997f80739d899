#!/usr/bin/env python3
"""Checks the engine's readings, standard forms and factored forms of the
seeded corpus against SymPy.

Each result must equal the reference form of its expression: symbolically
when SymPy can show the difference is zero cheaply, otherwise at several
random points. Logarithms, radicals and fractional powers are sampled at
positive points only: their rules (log of a power, the product of square
roots, x^(3/2) as |x| sqrt(x)) are the school rules for non-negative
variables, which is what the topics assume. The absolute-value family keeps
both signs, so the |x| of even roots is still checked. Every disagreement is printed in full; the exit status is 1 when
there is one.

Usage: check_against_sympy.py <differential_corpus program> [seed] [count]
"""
import pathlib
import random
import sys

import sympy
from sympy import Abs, E, Float, I, Rational, log, nan, pi, sign, sqrt

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "support"))
from sympychecks import read_text, run_line_checks  # noqa: E402

SYMBOLS = {name: sympy.Symbol(name, real=True) for name in "abcdfghjklmnopqrstuvwxyz"}
NAMESPACE = dict(SYMBOLS, Abs=Abs, E=E, Float=Float, I=I, Rational=Rational, log=log, nan=nan, pi=pi,
                 sign=sign, sqrt=sqrt)


def parse(text):
    # SymPy's reader rather than eval: integer literals must stay exact (1/2 is a half, not 0.5).
    return read_text(text, NAMESPACE)


# Families whose inputs assume positive variables: logarithms, and products of
# square roots, which SymPy merges (sqrt(9y)sqrt(7y) = 3 sqrt(7) y) so that the
# reference loses the domain of its radicands.
POSITIVE_FAMILIES = ("logarithm", "radical")


def value_at(expression, point):
    try:
        v = complex(expression.subs(point).evalf(30))
    except (TypeError, ValueError, ZeroDivisionError):
        return None
    if v != v or abs(v) == float("inf"):
        return None
    return v


def compare_at(a, b, point, tolerance):
    """None when neither side has a value at the point (it is skipped), an
    empty text when the two values agree, else why they do not."""
    if a is None and b is None:
        return None
    if a is None or b is None:
        return "defined at %s on one side only (%s vs %s)" % (point, a, b)
    if abs(a - b) > tolerance * max(1.0, abs(a)):
        return "differs at %s: %r vs %r" % (point, a, b)
    return ""


def equal(reference, result, family, rng):
    if result.has(nan):
        return False, "the engine gave an invalid result"
    difference = reference - result
    try:
        if sympy.cancel(sympy.expand(difference)) == 0:
            return True, ""
    except Exception:  # SymPy cannot decide this form; fall back to points
        pass
    free = sorted(difference.free_symbols, key=str)
    agreed = 0
    # Points outside the domain are skipped, so more are drawn than needed.
    for _ in range(24):
        point = {}
        for s in free:
            magnitude = rng.uniform(0.3, 4.0)
            point[s] = Rational(round(magnitude * 1000), 1000) * (1 if family in POSITIVE_FAMILIES or rng.random() < 0.5
                                                                  else -1)
        a = value_at(reference, point)
        # The expressions are real: where the reference is not real (a square root
        # or a fractional power of a negative number) the point lies outside their
        # domain, and SymPy's principal complex branch says nothing about the engine;
        # so is a point where any even root or fractional power has a negative base.
        if a is not None and abs(a.imag) > 1e-12 * max(1.0, abs(a)):
            continue
        if any(p.exp.is_Rational and not p.exp.is_Integer and (value_at(p.base, point) or 0).real < 0
               for p in reference.atoms(sympy.Pow)):
            continue
        verdict = compare_at(a, value_at(result, point), point, 1e-9)
        if verdict is None:
            continue
        if verdict:
            return False, verdict
        agreed += 1
        if agreed >= 6:
            break
    return agreed >= 3, "" if agreed >= 3 else "too few points where both sides are defined"


def check(line):
    family, text, reference_text, parsed, standard, factored = line.split("\t")
    rng = random.Random(text)
    failures = []
    try:
        reference = parse(reference_text)
    except Exception as error:
        return ["%s: the reference form does not read: %s" % (text, error)]
    for name, form in (("reading", parsed), ("standard form", standard), ("factored form", factored)):
        try:
            result = parse(form)
        except Exception as error:
            failures.append("%s [%s]\n  %s does not read: %s\n  %s" % (text, family, name, error, form))
            continue
        ok, why = equal(reference, result, family, rng)
        if not ok:
            failures.append("%s [%s]\n  %s: %s\n  reference: %s\n  engine:    %s" % (text, family, name, why,
                                                                              reference_text, form))
    return failures


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    run_line_checks(sys.argv[1:], check, "expressions", minimum=0)


if __name__ == "__main__":
    main()
