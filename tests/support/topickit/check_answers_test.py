#!/usr/bin/env python3
"""The rules of check_answers_against_sympy.py on tables of known-good and
known-bad lines, and the checker run on the deliberately wrong fixture topic.

Usage: check_answers_test.py [<wrong fixture program>]  (unittest arguments after it)
"""
import pathlib
import re
import subprocess
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_answers_against_sympy as checker  # noqa: E402

WRONG_FIXTURE = None


def line(rule, question, **fields):
    """A line as the writer makes it; a list value repeats its key."""
    parts = [rule, question]
    for key, value in fields.items():
        key = key.rstrip("_").replace("_", "-")
        for v in value if isinstance(value, list) else [value]:
            parts.append("%s=%s" % (key, v))
    return "\t".join(parts)


# (rule, fields) that hold, and (rule, fields, words the failure must hold) that do not.
GOOD = [
    ("equal", dict(body="3*x + 2*x", answer="5*x", letter="x")),
    ("equal", dict(body="x*y + 1", answer="7", given=["x=2", "y=3"])),
    ("equal", dict(body="Rational(1, 3) + Rational(1, 6)", answer="Float('0.5')")),
    ("equal", dict(body="(1/3) + (1/6)", answer="1/2", wrong=["2/9", "0.49", "1/3"])),
    ("equal-positive", dict(body="sqrt(72*x**3*y**2)", answer="6*x*y*sqrt(2*x)", wrong=["6*x*sqrt(2*x*y)"])),
    ("equal-positive", dict(body="-3*sqrt(8*x**2)", answer="-6*x*sqrt(2)")),
    # Equal where they have values, with none at some sample points or none at all
    # for negative letters: only the exact forms can tell.
    ("equal", dict(body="(x**2 - 1)/(x - 1)", answer="x + 1", wrong=["x - 1"])),
    ("equal", dict(body="log(x) + log(y)", answer="log(x) + log(y)", wrong=["log(x*y) + 1"])),
    ("equal-positive", dict(body="sqrt(x**2*y**4)", answer="x*y**2", wrong=["x*y"])),
    ("equal", dict(body="sqrt(2)*sqrt(3)", answer="sqrt(6)", wrong=["sqrt(5)", "6"])),
    ("distance", dict(first="(-3, 4)", second="(2, -8)", answer="13", wrong=["sqrt(17)", "5"])),
    ("distance", dict(first="(3*sqrt(2), 5)", second="(sqrt(2), 2)", answer="sqrt(17)")),
    ("distance", dict(first="(1.5, -2.4)", second="(-3.2, 4.7)", places="1", answer="8.5", wrong=["8.0", "8.6"])),
    ("midpoint", dict(first="(3, -5)", second="(1, 2)", find="endpoint", answer="(-1, 9)", wrong=["(2, -3/2)"])),
    ("midpoint", dict(first="(1, 2)", second="(4, 7)", answer="(5/2, 9/2)", wrong=["(2.5, 4)"])),
    ("midpoint", dict(first="(1.1, 2)", second="(4, 7.35)", answer="(2.55, 4.675)")),
    ("slope", dict(first="(1, 2)", second="(4, 8)", answer="2", wrong=["-2", "1/2", "Undefined"])),
    ("slope", dict(first="(3, 2)", second="(3, -8)", answer="Undefined", wrong=["0"])),
    ("slope", dict(equation="2*x + 4*y = 8", relation="perpendicular", answer="2", wrong=["-1/2"])),
    ("slope", dict(equation="y = 3", relation="perpendicular", answer="undefined", wrong=["0"])),
    ("line", dict(form="standard", through=["(0, 1)", "(2, 5)"], answer="2*x - y = -1", wrong=["-2*x + y = 1"])),
    ("line", dict(form="slope-intercept", through="(1, 1)", slope="undefined", answer="x = 1", wrong=["y = 1"])),
    ("line", dict(form="point-slope", through="(2, 3)", point="(2, 3)", perpendicular="y = 2*x + 1",
                  answer="y - 3 = -1/2*(x - 2)", wrong=["y - 3 = -1/2*(x - 3)", "y - 2 = -1/2*(x - 3)"])),
    ("line", dict(form="slope-intercept", through="(0, 2)", parallel="x - 2*y = 4", answer="y = 1/2*x + 2")),
    ("line", dict(form="standard", equation="y = -2/3*x + 1", answer="2*x + 3*y = 3", wrong=["3*x + 2*y = 3"])),
    ("expanded", dict(body="(x + 1)*(x - 2)", answer="x**2 - x - 2", wrong=["(x + 1)*(x - 2)", "x**2 + x - 2"])),
    ("expanded", dict(body="(2*x - 3)**2", answer="4*x**2 - 12*x + 9")),
    ("factored", dict(body="x**3 + 3*x**2 - 4*x - 12", answer="(x - 2)*(x + 2)*(x + 3)",
                      wrong=["(x**2 - 4)*(x + 3)", "(x - 2)*(x + 2)*(x - 3)", "not factorable"])),
    ("factored", dict(body="2*x**2 + 4*x", answer="2*x*(x + 2)", wrong=["x*(2*x + 4)"])),
    ("factored", dict(body="x**2 + 1", answer="not factorable", wrong=["(x + 1)**2"])),
    ("factored", dict(body="x**4 + 4", answer="(x**2 - 2*x + 2)*(x**2 + 2*x + 2)")),
    ("factored", dict(body="x**2 - 6*x + 9", answer="(x - 3)**2")),
    ("polynomial", dict(body="4*x**3 - 2*x", answer="cubic binomial", letter="x",
                        wrong=["quadratic binomial", "cubic trinomial"])),
    ("polynomial", dict(body="x**5 + x + 1 + x**2", answer="degree 5 polynomial of 4 terms")),
    ("polynomial", dict(body="x + 3*x**4 - 2", answer="3*x**4 + x - 2", wrong=["x + 3*x**4 - 2"])),
    ("polynomial", dict(body="7", answer="constant monomial")),
    ("divide", dict(body="x**3 - 2*x + 5", divisor="x - 1", letter="x", answer="(x**2 + x - 1, 4)",
                    wrong=["(x**2 + x - 1, 5)", "(x**2 - x - 1, 4)"])),
    ("divide", dict(body="x**2 + 3*x + 2", divisor="x + 1", letter="x", answer="x + 2")),
    ("divide", dict(body="x**2 + 1", divisor="x - 1", letter="x", answer="x + 1 + 2/(x - 1)")),
    ("collected", dict(body="(1*(2*x**2 - x)) + (1*(3*x + x**2))", answer="3*x**2 + 2*x",
                       wrong=["3*x**2 + 2*x + 1", "2*x**2 + x**2 + 2*x", "x*(3*x + 2)"])),
    ("collected", dict(body="(x + 1)*(x - 1)", answer="x**2 - 1")),
    ("collected", dict(body="(Float('2.7000000000000002'))*x + (Float('3.7000000000000002'))*x",
                       answer="(Float('6.4000000000000004'))*x")),
    ("quotient", dict(body="6*x**4 + 9*x**3", divisor="3*x", letter="x", answer="2*x**3 + 3*x**2",
                      wrong=["2*x**3 + 3*x", "(6*x**4 + 9*x**3)/(3*x)"])),
    ("quotient", dict(body="x**2 + 1", divisor="x - 1", letter="x", answer="x + 1 + 2/(x - 1)",
                      wrong=["x + 2/(x - 1)", "x + 1 + 1/(x - 1)", "(x**2 + 1)/(x - 1)"])),
    ("quotient", dict(body="x**2 + 3*x + 2", divisor="x + 1", letter="x", answer="x + 2", exact="1")),
    ("cancel", dict(body="(x**2 - 1)/(x**2 + 3*x + 2)", letter="x", answer="(x - 1)/(x + 2)",
                    excluded=["-1", "-2"], wrong=["(x + 1)/(x + 2)", "(x**2 - 1)/(x**2 + 3*x + 2)"])),
    ("cancel", dict(body="(2*x)/(4*x**2)", letter="x", answer="1/(2*x)", excluded="0")),
    ("cancel", dict(body="(x + 1)/(x**2 + 1)", letter="x", answer="(x + 1)/(x**2 + 1)", excluded="none")),
    ("lowest", dict(body="(x**2 - 9)/(4*x) * (8*x**2)/(x + 3)", letter="x", answer="2*x*(x - 3)")),
    ("solve-for", dict(equation="a*x + b = c", letter="x", answer="(c - b)/a",
                       wrong=["(c + b)/a", "c - b - a*x + x"])),
    ("solve-for", dict(equation="A = l*w", letter="w", answer="A/l")),
    ("inequality", dict(inequality="2*x < 7", letter="x", answer="x < 7/2", wrong=["x <= 7/2", "x > 7/2"])),
    ("inequality", dict(inequality="2*x < 7", letter="x", answer="x < 3.5")),
    ("inequality", dict(inequality="2*x < 7", letter="x", answer="Interval.open(-oo, 7/2)")),
    ("inequality", dict(inequality=["x + 3 > 1", "x - 1 <= 2"], letter="x", answer="(-2 < x) & (x <= 3)",
                        wrong=["(-2 <= x) & (x <= 3)", "(-2 < x) & (x < 3)"])),
    ("inequality", dict(inequality=["x < -1", "x >= 4"], join="or", letter="x", answer="(x < -1) | (x >= 4)")),
    ("inequality", dict(inequality=["x < -1", "x > 4"], letter="x", answer="EmptySet", wrong=["Reals"])),
    ("inequality", dict(inequality="x**2 >= 0", letter="x", answer="Reals")),
    # An inequality with its line: a wrong choice may pair the right inequality with a wrong line.
    ("inequality-parts", dict(inequality="2*x < 7", letter="x", answer="x < 3.5 ; Interval.open(-oo, 7/2)",
                              wrong=["x < 7/2 ; Interval(-oo, 7/2)", "x > 7/2 ; Interval.open(-oo, 7/2)"])),
    ("system", dict(equation=["x + y = 5", "x - y = 1"], letter=["x", "y"], answer="(3, 2)",
                    wrong=["(2, 3)", "none", "infinite"])),
    ("system", dict(equation=["x + y = 5", "2*x + 2*y = 7"], letter=["x", "y"], answer="none", wrong=["infinite"])),
    ("system", dict(equation=["x + y = 5", "2*x + 2*y = 10"], letter=["x", "y"], answer="infinite",
                    wrong=["none", "(5, 0)"])),
    ("rounded", dict(body="1.15*1.15", answer="1.323", wrong=["1.322", "1.33"])),
    ("rounded", dict(body="sqrt(2)", answer="1.41", wrong=["1.42", "1.415"])),
    ("rounded", dict(body="-2/3", answer="-0.667")),
    ("rounded", dict(body="Rational(7, 2)", answer="4")),
    ("equation", dict(equation="x + 3 = 5", letter="x", answer="FiniteSet(2)", wrong=["FiniteSet(-2)", "EmptySet"])),
    ("equation", dict(equation="x**2 = 4", letter="x", answer="FiniteSet(-2, 2)", wrong=["FiniteSet(2)"])),
    ("equation", dict(equation="x + 1 = x + 1", letter="x", answer="Reals", wrong=["EmptySet"])),
    ("equation", dict(equation="x + 1 = x + 2", letter="x", answer="EmptySet")),
    ("equation", dict(equation="x = Float('0.1') + Float('0.2')", letter="x", answer="FiniteSet(Float('0.3'))")),
    ("equation-rounded", dict(equation="x**2 = 2", letter="x", answer="FiniteSet(Float('1.414'), Float('-1.414'))",
                              wrong=["FiniteSet(Float('1.414'))", "FiniteSet(Float('1.415'), Float('-1.415'))"])),
    ("equation-rounded", dict(equation="x**2 + 1 = 0", letter="x", answer="EmptySet", wrong=["FiniteSet(1)"])),
    # 0.4 x = 2279.97: a half of a hundredth, rounded away from zero.
    ("equation-hundredths", dict(equation="Float('42.700000000000003') / Float('42.299999999999997') = (x + "
                                          "Float('53.899999999999999')) / x", letter="x",
                                 answer="FiniteSet(Float('5699.9300000000003'))",
                                 wrong=["FiniteSet(Float('5699.92'))", "FiniteSet(5699)"])),
    ("equation-hundredths", dict(equation="3 / x = 7 / 2", letter="x", answer="FiniteSet(6/7)",
                                 wrong=["FiniteSet(Float('0.85'))", "FiniteSet(7/6)"])),
    ("discriminant", dict(equation="x**2 + 2*x = 3", letter="x", answer="16 ; two rational solutions",
                          wrong=["16 ; two irrational solutions", "-8 ; two imaginary solutions"])),
    ("discriminant", dict(equation="2*x**2 - 3 = 1 - x", letter="x", answer="33 ; two real solutions")),
    ("discriminant", dict(equation="x**2 + 4 = 4*x", letter="x", answer="One", wrong=["None", "Two"])),
    ("discriminant", dict(equation="3*x**2 + x + 1 = 0", letter="x", answer="-11", wrong=["11"])),
    ("square-constant", dict(body="x**2 - 5*x + c", letter="x", answer="25/4", wrong=["-5/2", "25", "-25/4"])),
    ("regression", dict(points="((1, 2), (2, 4), (3, 5))", answer="Positive correlation ; Linear ; y = 1.5*x + 0.66667 ; r**2 = 0.964",
                        wrong=["Negative correlation ; Linear"])),
    ("model", dict(model="2*x**2 - 3", ask=["y:1.5:0.1", "x:5:0.01"], domain="(0, 10)", answer="1.5 ; 2",
                   wrong=["1.5 ; -2, 2", "1.6 ; 2", "1.5 ; 2.01"])),
    ("model", dict(model="100*(1.1)**x", offset="1900", domain="(-100, 125)", ask=["x:200:1"], answer="1907",
                   wrong=["1908", "none"])),
    ("scientific", dict(body="32000", answer="3.2*10**4", wrong=["32*10**3", "3.2*10**3", "0.32*10**5"])),
    ("scientific", dict(body="4.5*10**(-4)", form="standard", answer="0.00045", wrong=["0.0045", "4.5*10**(-4)"])),
    ("scientific", dict(body="(2.5*10**7)*(3.1*10**(-2))", places="3", answer="7.75*10**5",
                        wrong=["7.75*10**4", "77.5*10**4"])),
    ("scientific", dict(body="(3.3*10**2)/(7*10**5)", places="3", answer="4.714*10**(-4)",
                        wrong=["4.715*10**(-4)", "4.714*10**(-3)"])),
    # A mantissa that rounds up to 10 moves on to the next power.
    ("scientific", dict(body="(9.9999*10**2)*(1*10**0)", places="3", answer="1*10**3",
                        wrong=["10*10**2", "9.999*10**2"])),
    ("scientific", dict(body="(2*10**3)**3", places="3", answer="8*10**9", wrong=["8*10**6", "6*10**9"])),
    ("measures", dict(values="(7, 2, 9, 1, 2, 4, 3)", find="median", answer="3", wrong=["4", "2"])),
    ("measures", dict(values="(7, 2, 9, 1, 2, 4, 3)", find=["mean", "median"], answer="Median = 3 and Mean = 4",
                      wrong=["Median = 4 and Mean = 3"])),
    ("measures", dict(values="(7, 2, 9, 1, 2, 4, 3)", find=["mode", "q1", "q3", "iqr"],
                      answer="Mode = 2, Q 1 = 2, Q 3 = 7 and IQR = 5")),
    ("measures", dict(values="(3, 7, 1, 3, 9, 7)", find=["mode", "mean"], answer="Mode = 3 and 7 and Mean = 5")),
    ("measures", dict(values="(2, 4, 4, 4, 5, 5, 7, 9)", find=["s", "sigma"], answer="s = 2.14 and SIGMA = 2",
                      wrong=["s = 2 and SIGMA = 2.14"])),
    # 1.505 exactly, which a double holds as a little less.
    ("measures", dict(values="(1.005, 1.005, 2.005, 2.005)", find="mean", answer="1.51", wrong=["1.5"])),
]

BAD = [
    ("equal", dict(body="3*x + 2*x", answer="6*x", letter="x"), "differs from the body by x"),
    ("equal", dict(body="x*y + 1", answer="6", given=["x=2", "y=3"]), "differs from the body by -1"),
    ("equal", dict(body="1/3", answer="0.33"), "differs"),
    # Too close to tell by value: the exact forms still find the difference.
    ("equal", dict(body="x + Rational(1, 10**15)", answer="x", letter="x"),
     "differs from the body by -1/1000000000000000"),
    ("equal", dict(body="5", answer="5", wrong=["5.0"]), "the wrong choice 5.0 satisfies it too"),
    ("equal-positive", dict(body="sqrt(8*x**2)", answer="2*sqrt(2)*x", wrong=["2*sqrt(2)*Abs(x)"]), "satisfies it too"),
    ("equal-positive", dict(body="sqrt(12)", answer="3*sqrt(2)"), "for positive letters it differs"),
    ("distance", dict(first="(-3, 4)", second="(2, -8)", answer="sqrt(17)"), "the distance is 13"),
    ("distance", dict(first="(1.5, -2.4)", second="(-3.2, 4.7)", places="1", answer="8"), "rounds to 17/2"),
    ("midpoint", dict(first="(3, -5)", second="(1, 2)", find="endpoint", answer="(2, -3/2)"), "the endpoint"),
    ("midpoint", dict(first="(1, 2)", second="(4, 7)", answer="(2.5, 4.6)"), "the midpoint"),
    ("slope", dict(first="(1, 2)", second="(1, 8)", answer="0"), "undefined"),
    ("slope", dict(equation="2*x + 4*y = 8", answer="2"), "the slope is -1/2"),
    ("line", dict(form="standard", through=["(0, 1)", "(2, 5)"], answer="4*x - 2*y = -2"), "standard form"),
    ("line", dict(form="standard", through=["(0, 1)", "(2, 5)"], answer="y = 2*x + 1"), "standard form"),
    ("line", dict(form="slope-intercept", through="(0, 1)", slope="2", answer="y = 2*x - 1"), "not the line"),
    ("line", dict(form="point-slope", through="(2, 3)", slope="2", point="(2, 3)", answer="y - 5 = 2*(x - 3)"),
     "point-slope"),
    ("expanded", dict(body="(x + 1)*(x - 2)", answer="(x + 1)*(x - 2)"), "product of sums"),
    ("expanded", dict(body="(x + 1)**2", answer="x**2 + 1"), "not the body's value"),
    ("expanded", dict(body="(x + 1)**2", answer="(x + 1)**2"), "product of sums"),
    ("factored", dict(body="x**3 + 3*x**2 - 4*x - 12", answer="(x**2 - 4)*(x + 3)"), "not completely factored"),
    ("factored", dict(body="x**4 + 4", answer="not factorable"), "SymPy factors it"),
    ("factored", dict(body="2*x**2 + 4*x", answer="x*(2*x + 4)"), "not completely factored"),
    ("factored", dict(body="x**2 - 9", answer="(x - 3)**2"), "does not expand to the body"),
    ("factored", dict(body="x**2 - 9", answer="(x - 3)*(x + 3)", wrong=["(x + 3)*(x - 3)"]), "satisfies it too"),
    ("polynomial", dict(body="4*x**3 - 2*x", answer="quadratic binomial"), "the degree is 3, not 2"),
    ("polynomial", dict(body="4*x**3 - 2*x", answer="cubic trinomial"), "it has 2 terms, not 3"),
    ("polynomial", dict(body="x + 3*x**4 - 2", answer="x + 3*x**4 - 2", letter="x"), "not in descending order"),
    ("polynomial", dict(body="x + 3*x**4 - 2", answer="3*x**4 + x + 2", letter="x"), "it is not the body"),
    ("collected", dict(body="(x + 1)**2", answer="x**2 + x + x + 1"), "two like terms"),
    ("collected", dict(body="(x + 1)**2", answer="x**2 + 2*x"), "not the body's value"),
    ("quotient", dict(body="x**2 + 2", divisor="x + 1", letter="x", answer="x - 1 + 3/(x + 1)", exact="1"),
     "remainder 3"),
    ("quotient", dict(body="6*x**2 + 3*x", divisor="3*x", letter="x", answer="(2*x**2 + x)/x"), "1 terms"),
    ("divide", dict(body="x**3 - 2*x + 5", divisor="x - 1", letter="x", answer="(x**2 + x - 1, 5)"),
     "remainder 4"),
    ("divide", dict(body="x**2 + 1", divisor="x - 1", letter="x", answer="x + 1"), "quotient x + 1, remainder 2"),
    ("cancel", dict(body="(x**2 - 1)/(x**2 + 3*x + 2)", letter="x", answer="(x - 1)/(x + 2)", excluded="-2"),
     "excluded values {-2}"),
    ("lowest", dict(body="(x**2 - 1)/(x**2 + 3*x + 2)", letter="x", answer="(x**2 - 1)/(x**2 + 3*x + 2)"),
     "not in lowest terms"),
    ("cancel", dict(body="(x**2 - 1)/(x**2 + 3*x + 2)", letter="x", answer="(x**2 - 1)/(x**2 + 3*x + 2)",
                    excluded=["-1", "-2"]), "not in lowest terms"),
    ("cancel", dict(body="(x**2 - 1)/(x**2 + 3*x + 2)", letter="x", answer="(x + 1)/(x + 2)",
                    excluded=["-1", "-2"]), "SymPy cancels it to (x - 1)/(x + 2)"),
    ("cancel", dict(body="(x + 1)/(x**2 + 1)", letter="x", answer="(x + 1)/(x**2 + 1)", excluded="1"),
     "excluded values {1}"),
    ("solve-for", dict(equation="a*x + b = c", letter="x", answer="(c + b)/a"), "the sides differ"),
    ("solve-for", dict(equation="a*x + b = c", letter="x", answer="c - b - a*x + x"), "still holds x"),
    ("inequality", dict(inequality="x - 1 <= 2", letter="x", answer="x < 3"), "SymPy's solution set"),
    ("inequality-parts", dict(inequality="x - 1 <= 2", letter="x", answer="x <= 3 ; Interval.open(-oo, 3)"),
     "the part Interval.open(-oo, 3)"),
    ("inequality-parts", dict(inequality="x - 1 <= 2", letter="x", answer="x <= 3 ; Interval(-oo, 3)",
                              wrong=["x <= 3 ; Interval(-oo, 3)"]), "satisfies it too"),
    ("inequality", dict(inequality="x - 1 < 2", letter="x", answer="x <= 3"), "SymPy's solution set"),
    ("inequality", dict(inequality="-2*x < 6", letter="x", answer="x < -3"), "SymPy's solution set"),
    ("inequality", dict(inequality=["x + 3 > 1", "x - 1 <= 2"], letter="x", answer="(-2 <= x) & (x <= 3)"),
     "SymPy's solution set"),
    ("inequality", dict(inequality=["x < -1", "x >= 4"], join="or", letter="x", answer="(x < -1) & (x >= 4)"),
     "SymPy's solution set"),
    ("inequality", dict(inequality="2*x < 7", letter="x", answer="x < 7/2", wrong=["x < 3.5"]), "satisfies it too"),
    ("system", dict(equation=["x + y = 5", "x - y = 1"], letter=["x", "y"], answer="(2, 3)"), "SymPy finds (3, 2)"),
    ("system", dict(equation=["x + y = 5", "2*x + 2*y = 7"], letter=["x", "y"], answer="infinite"),
     "SymPy finds no solution"),
    ("system", dict(equation=["x + y = 5", "2*x + 2*y = 10"], letter=["x", "y"], answer="(5, 0)"),
     "SymPy finds infinite"),
    ("rounded", dict(body="1.15*1.15", answer="1.322"), "rounds to 1.323"),
    ("rounded", dict(body="sqrt(2)", answer="1.42"), "rounds to 1.41"),
    ("rounded", dict(body="-2/3", answer="-0.666"), "rounds to -0.667"),
    ("equation", dict(equation="x + 3 = 5", letter="x", answer="FiniteSet(3)"), "does not satisfy it"),
    ("equation", dict(equation="x**2 = 4", letter="x", answer="FiniteSet(2)"), "SymPy's solution set is {-2, 2}"),
    ("equation", dict(equation="x + 1 = x + 2", letter="x", answer="Reals"), "SymPy's solution set is EmptySet"),
    ("equation-rounded", dict(equation="x**2 = 2", letter="x", answer="FiniteSet(Float('1.42'), Float('-1.42'))"),
     "SymPy's solution set is"),
    ("equation-hundredths", dict(equation="3 / x = 7 / 2", letter="x", answer="FiniteSet(Float('0.857'))"),
     "SymPy's solution set is {6/7}"),
    ("discriminant", dict(equation="x**2 + 2*x = 3", letter="x", answer="16 ; two real solutions",
                          wrong=["16 ; two rational solutions"]), "satisfies it too"),
    ("discriminant", dict(equation="x**2 + x + 1 = 0", letter="x", answer="Two"), "D = -3: None"),
    ("square-constant", dict(body="x**2 + 3*x + c", letter="x", answer="9/2"), "the discriminant is"),
    ("regression", dict(points="((1, 2), (2, 4), (3, 5))", answer="y = 1.5*x + 0.6667"), "least squares gives"),
    ("regression", dict(points="((1, 2), (2, 4), (3, 5))", answer="y = 1.5*x + 0.66667 ; r**2 = 0.965"), "R squared"),
    ("model", dict(model="2*x**2 - 3", ask=["x:5:0.01"], domain="(-10, 10)", answer="2"), "reaches 5 at -2, 2"),
    ("model", dict(model="2*x**2 - 3", ask=["y:1:0.1", "y:2:0.1"], domain="(0, 1)", answer="-1"), "1 answers for 2"),
    ("scientific", dict(body="32000", answer="32*10**3"), "not from 1 to below 10"),
    ("scientific", dict(body="32000", answer="3.2*10**3"), "it is 3.2"),
    ("scientific", dict(body="32000", answer="32000"), "not in scientific notation"),
    ("scientific", dict(body="(3.3*10**2)/(7*10**5)", places="3", answer="4.715*10**(-4)"), "it is 4.714"),
    ("scientific", dict(body="(9.9999*10**2)*(1*10**0)", places="3", answer="1*10**2"), "it is 1.0"),
    ("scientific", dict(body="4.5*10**(-4)", form="standard", answer="0.0045"), "the value is 9/20000"),
    ("measures", dict(values="(7, 2, 9, 1, 2, 4, 3)", find=["median", "mean"], answer="Median = 4 and Mean = 4"),
     "the measures are Median = 3 and Mean = 4"),
    ("measures", dict(values="(7, 2, 9, 1, 2, 4, 3)", find=["median", "mean"], answer="Median = 3, Mean = 4"),
     "the measures are Median = 3 and Mean = 4"),
    ("measures", dict(values="(7, 2, 9, 1, 2, 4, 3)", find="q1", answer="1.5"), "the measures are 2"),
    ("measures", dict(values="(2, 4, 4, 4, 5, 5, 7, 9)", find="s", answer="2"), "the measures are 2.14"),
    ("measures", dict(values="(1.005, 1.005, 2.005, 2.005)", find="mean", answer="1.5"), "the measures are 1.51"),
    ("measures", dict(values="(1, 2, 3, 4)", find=["mode", "median"], answer="Mode = 1, 2, 3 and 4 and Median = 2.5"),
     "more than two modes"),
]

MALFORMED = [
    ("equal\tFind 2 + 2\tanswer=4", "needs body="),
    ("equal\tFind 2 + 2\tbody=2 + 2\tanswer=4\tanswer=5", "states 2 answers"),
    ("nosuch\tq\tanswer=1", "no such rule"),
    ("equal\tq\tbody=2 +\tanswer=2", "does not read"),
    ("equal\tq\tbody", "has no value"),
    ("inequality\tq\tinequality=x < 1\tletter=x\tanswer=banana + 1", "no set of numbers"),
    ("rounded\tq\tbody=2\tanswer=2.0.0", "is not a decimal"),
    ("measures\tq\tvalues=(1, 2, 3)\tfind=average\tanswer=2", "names no measure"),
    ("scientific\tq\tbody=x\tanswer=2*10**1", "is not a positive number"),
]


class RuleTables(unittest.TestCase):
    def test_known_good_lines_hold(self):
        for rule, fields in GOOD:
            text = line(rule, "Q", **fields)
            with self.subTest(text=text):
                self.assertEqual(checker.check(text), [])

    def test_known_bad_lines_fail_with_their_reason(self):
        for rule, fields, reason in BAD:
            text = line(rule, "Simplify this [3]", case="Hard", **fields)
            with self.subTest(text=text):
                failures = checker.check(text)
                self.assertEqual(len(failures), 1, failures)
                self.assertIn("Simplify this [3] [Hard]\n  %s: " % rule, failures[0])
                self.assertIn(reason, failures[0])

    def test_malformed_lines_are_reported(self):
        for text, reason in MALFORMED:
            with self.subTest(text=text):
                failures = checker.check(text)
                self.assertEqual(len(failures), 1, failures)
                self.assertIn(reason, failures[0])

    def test_every_rule_has_good_and_bad_lines(self):
        self.assertEqual({r for r, _ in GOOD}, set(checker.RULES))
        self.assertEqual({r for r, _, _ in BAD}, set(checker.RULES))


class SeventeenDigitDecimals(unittest.TestCase):
    """The writer gives a double's seventeen digits; every rule reads the decimal shown."""

    def test_parse_reads_the_decimal_a_double_shows(self):
        cases = [
            ("Float('1.6000000000000001')", "8/5"),
            ("Float('-0.011000000000000001')*x**2", "-11*x**2/1000"),
            ("FiniteSet(Float('5699.9300000000003'), Float('0.30000000000000004'))", "FiniteSet(569993/100, 3/10)"),
            ("Float('0.5')", "1/2"),
            # A value worked out in doubles, with the error of its steps.
            ("Float('-0.80000000000000071')", "-4/5"),
            ("Float('1e400')", "10**400"),
        ]
        for text, value in cases:
            with self.subTest(text=text):
                self.assertEqual(checker.parse(text), checker.parse(value))

    def test_rules_compare_the_decimals_shown(self):
        good = [
            ("equal", dict(body="Float('0.10000000000000001') + Float('0.20000000000000001')",
                           answer="Float('0.30000000000000004')")),
            ("inequality", dict(inequality="(Float('1.6000000000000001'))*x < 4", letter="x",
                                answer="x < Float('2.5')")),
        ]
        for rule, fields in good:
            text = line(rule, "Q", **fields)
            with self.subTest(text=text):
                self.assertEqual(checker.check(text), [])
        bad = line("equal", "Q", body="Float('0.10000000000000001') + Float('0.20000000000000001')",
                   answer="Float('0.30100000000000002')")
        self.assertEqual(len(checker.check(bad)), 1)


class WrongFixture(unittest.TestCase):
    def test_every_fifth_question_is_named(self):
        if WRONG_FIXTURE is None:
            self.skipTest("no fixture program given")
        run = subprocess.run([sys.executable, checker.__file__, WRONG_FIXTURE, "1", "100"], capture_output=True,
                             text=True)
        self.assertEqual(run.returncode, 1, run.stdout)
        named = [l for l in run.stdout.splitlines() if l.startswith("Find the sum:")]
        self.assertEqual(len(named), 10, run.stdout)  # the first few only
        self.assertIn("equal: the answer", run.stdout)
        # One made question in five; made questions that repeat are dropped.
        wrong = int(re.search(r"\n100 questions, (\d+) disagreements\n$", run.stdout).group(1))
        self.assertTrue(15 <= wrong <= 20, run.stdout)


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        WRONG_FIXTURE = sys.argv.pop(1)
    unittest.main()
