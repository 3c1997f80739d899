#!/usr/bin/env python3
"""Checks the stated answers of a topic with SymPy, one rule per line.

The program given on the command line writes one line per visited question
(the C++ side is sympyline.h beside this file):

    <rule> TAB <question text> TAB key=value TAB key=value ...

A key may repeat (wrong=, letter=, given=, equation=, inequality=); values
are SymPy input. The keys every rule reads:

    case=      the option case the question was made under (shown in failures)
    letter=    a letter of the question (all lower-case letters are real symbols;
               the first letter given is the one solved for)
    given=x=3  a letter's value, put in before comparing
    answer=    the stated answer
    wrong=     each wrong choice of a multiple-choice question

The rules and what else they read:

    equal       body=             the answer and the body are one value
    equal-positive body=          the same with every letter a positive number (radicals:
                                  the square root of x**2 is x there)
    expanded    body=             the answer equals the body and has no product of sums
    factored    body=             expand(answer) = expand(body), every non-constant factor
                                  irreducible over the integers; "not factorable" holds only
                                  when SymPy finds no factorisation
    polynomial  body=             the answer names the body's degree and number of terms
                                  ("cubic binomial", "degree 5", "4 terms"), or writes the
                                  body in standard order (descending degree)
    divide      body= divisor=    the answer is (quotient, remainder), as div gives them, or
                                  quotient + remainder/divisor
    collected   body=             as expanded, and the answer is its own expansion with no two
                                  like terms; decimals are read as the digits they show
    quotient    body= divisor=    over a one-term divisor, the answer is body/divisor with one
                exact=1           term per term of the body; otherwise its polynomial terms are
                                  div's quotient and the rest is remainder/divisor; with exact=1
                                  the remainder must be 0
    cancel      body= excluded=   the answer equals cancel(body) and is in lowest terms; the
                                  excluded values (each once; "none" for none) are exactly
                                  the real zeros of the body's shown denominators
    lowest      body=             as cancel, without excluded values
    solve-for   equation=L = R    the answer, put in for the letter, makes the sides equal,
                                  and is free of the letter
    inequality  inequality=       the answer (a relation such as (-2 < x) & (x <= 3), or a
                join=and|or       set) is the solution set of the parts, joined by and
                                  (the default) or or
    inequality-parts              as inequality, for a choice of several parts (an
                inequality=       inequality and its number line) written "part ; part":
                join=and|or       it satisfies the rule when every part is the solution
                                  set, so a wrong choice must leave one part off it
    system      equation=...      the answer is linsolve's: a tuple in the letters' order,
                                  "none" or "infinite"
    rounded     body=             the answer's digits are the body's exact value rounded to
                                  its last shown place, halves away from zero
    equation    equation=L = R    the answer is the real solution set: FiniteSet(...),
                                  EmptySet, Reals or Complement(Reals, FiniteSet(...))
    distance    first=(a, b)      the answer is the distance between the two points; with
                second=(c, d)     places=n it is a decimal, that distance rounded to n places
                places=           (halves away from zero)
    midpoint    first=(a, b)      the answer (x, y) is the midpoint ((a + c)/2, (b + d)/2), or
                second=(c, d)     with find=endpoint the other endpoint (2c - a, 2d - b) when
                find=             the second point is the midpoint; each coordinate within
                                  0.0005
    equation-rounded  equation=   as equation, with a decimal answer's values each within
                                  0.0005 of a solution (rounded to thousandths)
    equation-hundredths equation= the answer is the one real solution, exact or rounded to
                                  hundredths (halves away from zero)
    slope       first= second=    the answer is the slope of the line through the two points,
                or equation=      or of the line of the equation in x and y; with
                relation=         relation=perpendicular the slope of a line perpendicular to
                                  it; "undefined" (any case) for a vertical line
    line        form=             the answer is an equation of the line of equation= or through
                through=...       every through= point, with slope= ("undefined" vertical) or
                slope= parallel=  parallel= or perpendicular= (an equation whose line the answer
                perpendicular=    is parallel or perpendicular to) when fewer than two points
                                  are given, written in form=standard (a x + b y = c, integers
                                  a >= 0, b, c of gcd 1), slope-intercept (y = m x + k, or x = k)
                                  or point-slope (y - y0 = m (x - x0) through the point=)
    discriminant equation=L = R   the answer states D of the quadratic L - R: its value, the
                                  number of real solutions (None, One, Two), or "D ; type" with
                                  the type of solutions (one or two real, rational or
                                  irrational solutions, or two imaginary ones)
    square-constant body=         the answer, put in for the letter constant= (c by default),
                constant=         makes the body a perfect square in the first letter
                                  (discriminant 0)
    regression  points=((x, y), ...) each part of the answer (parts joined by " ; ") holds for
                                  the least-squares line of y on x: "Positive correlation" or
                                  "Negative correlation" has the sign of Pearson's r; y = m*x + b
                                  has the slope and intercept rounded to 5 significant digits;
                                  r**2 = v has R squared rounded to thousandths; other parts
                                  (no correlation, the relationship) are not checked
    model       model=f(x)        each part of the answer (parts joined by " ; ") answers the
                ask=y:x0:step     ask= of its place, in order: y:x0 is f(x0 - offset) within
                ask=x:y0:step     half the step; x:y0 lists (", ") the real solutions of
                offset= domain=   f(x) = y0 inside domain=(lo, hi), each less the offset
                                  within half the step of its own solution, all of them
    scientific  body=             the answer is the body's value as m*10**e with 1 <= m < 10;
                places=n          with places=n, m is the value's mantissa rounded to n places
                form=standard     (halves away from zero); with form=standard it is the value
                                  as a decimal
    measures    values=(v, ...)   the answer states the measures of the values that the find=
                find=mode|median| keys name (each once), in the order mode, median, mean, lower
                mean|q1|q3|iqr|   and upper quartile, interquartile range, sample and population
                s|sigma           deviation: one as its bare value, several as "Median = 7.5
                                  and Mean = 8.13" (rows joined by ", ", the last by " and ");
                                  the mean and the deviations rounded to hundredths (halves away
                                  from zero), the quartiles the medians of the lower and upper
                                  floor(n/2) values, modes as "3 and 7" and never more than two

Decimals are read as exact rationals. A wrong choice that also satisfies the
rule is a failure. The first few failures are printed (the question, the
rule and what SymPy found) with a count; the exit status is 1 when there is
one or when the program wrote nothing.

Usage: check_answers_against_sympy.py <answer program> [its arguments]
"""
import fractions
import functools
import math
import pathlib
import re
import string
import sys
import types

import sympy
from sympy import S
from sympy.solvers.inequalities import solve_poly_inequality

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from sympychecks import close, read_text, real_value, run_line_checks  # noqa: E402

NAMES = {c: sympy.Symbol(c, real=True) for c in string.ascii_lowercase}
NAMES.update(E=sympy.E, I=sympy.I, pi=sympy.pi, Abs=sympy.Abs, sqrt=sympy.sqrt, Rational=sympy.Rational,
             Float=sympy.Float, nan=sympy.nan, oo=sympy.oo, Reals=S.Reals, EmptySet=S.EmptySet,
             FiniteSet=sympy.FiniteSet, Interval=sympy.Interval, Union=sympy.Union,
             Complement=sympy.Complement, Intersection=sympy.Intersection, sign=sympy.sign, log=sympy.log)
for _name in ("sin", "cos", "tan", "sec", "csc", "cot", "asin", "acos", "atan", "asec", "acsc", "acot"):
    NAMES[_name] = getattr(sympy, _name)

# The letters as positive numbers, for the rule equal-positive.
POSITIVE = {c: sympy.Symbol(c, positive=True) for c in string.ascii_lowercase}

NOT_FACTORABLE = "not factorable"
# An equals sign between two sides, not part of <=, >=, == or !=.
EQUALS = re.compile(r"(?<![<>=!])=(?!=)")
DECIMAL = re.compile(r"^\s*(-?)(\d+)(?:\.(\d+))?\s*$")


class Unreadable(Exception):
    pass


# The writer gives a double's seventeen digits (Float('1.6000000000000001')),
# and a value worked out in doubles carries the error of every step
# (Float('-0.80000000000000071')); the question shows a decimal of a few
# places, which is what is meant. Twelve significant digits keep every decimal
# a question shows and drop that tail.
FLOAT_CALL = re.compile(r"Float\('([^']*)'\)")
SHOWN_DIGITS = ".12g"


def shown_decimal(match):
    value = float(match.group(1))
    if not math.isfinite(value):
        return match.group(0)
    return "Rational('%s')" % format(value, SHOWN_DIGITS)


def shown_decimals(text):
    """The text with each Float('...') as the decimal it shows: the rational reading
    would otherwise keep a binary value's tail. Every rule reads its texts through
    parse, which does this once for all of them."""
    return FLOAT_CALL.sub(shown_decimal, text)


def exact(expression):
    """Decimals as the exact rationals they show."""
    floats = expression.atoms(sympy.Float)
    if not floats:
        return expression
    return expression.xreplace({f: sympy.Rational(format(float(f), ".15g")) for f in floats})


# A question's body is read once for its answer and again for every wrong
# choice; SymPy's results are immutable, so the readings are kept.
@functools.lru_cache(maxsize=8192)
def parse(text, evaluate=True):
    try:
        read = read_text(shown_decimals(text), NAMES, rational=True, evaluate=evaluate)
        # A bracketed list of values reads as a Python tuple.
        return exact(sympy.Tuple(*read) if isinstance(read, tuple) else read)
    except Exception as error:  # noqa: BLE001 - any reading failure is reported as such
        raise Unreadable("%r does not read: %s" % (text, error))


# Where a difference in real or positive letters is tried first: positive,
# so that every letter's assumptions hold there, and unalike.
SAMPLE_POINTS = (sympy.Rational(7, 5), sympy.Rational(11, 7), sympy.Rational(13, 9), sympy.Rational(17, 6))


def clearly_not_zero(expression):
    """Whether the expression has a value clearly apart from 0, as a constant or
    at a sample point: then nothing can simplify it to 0. A difference that is
    0 never has one, so this only saves the exact forms for the differences of
    wrong choices."""
    letters = sorted(expression.free_symbols, key=lambda s: s.name)
    if any(not s.is_real or s.is_integer for s in letters):
        return False
    for shift in range(2 if letters else 1):
        point = {s: SAMPLE_POINTS[(k + shift) % len(SAMPLE_POINTS)] for k, s in enumerate(letters)}
        try:
            value = sympy.N(expression.xreplace(point), 30)
        except Exception:  # noqa: BLE001 - no value there: the exact forms decide
            continue
        if value.is_number and value.is_finite and abs(value) > 1e-12:
            return True
    return False


def is_zero(expression):
    if clearly_not_zero(expression):
        return False
    # The cheap forms first: most differences are numbers or polynomials.
    expression = sympy.expand(expression)
    if expression == 0:
        return True
    if expression.is_Rational:
        return False
    cancelled = sympy.cancel(expression)
    if cancelled == 0:
        return True
    # A rational function cancelled to lowest terms is zero only as 0.
    if cancelled.is_rational_function():
        return False
    simplified = sympy.simplify(expression)
    if simplified == 0:
        return True
    value = real_value(simplified)
    return simplified.free_symbols == set() and value is not None and close(value, 0.0)


class Later:
    """A failure message whose parts SymPy works out only when it is shown:
    most failures are those of wrong choices, which are counted and dropped,
    and simplifying each of their differences would take most of the run."""

    def __init__(self, text, *parts):
        self.text = text
        self.parts = parts

    def __str__(self):
        # Only functions are worked out: a SymPy symbol is callable too.
        return self.text % tuple(part() if isinstance(part, types.FunctionType) else part for part in self.parts)


class Line:
    def __init__(self, text):
        parts = text.split("\t")
        if len(parts) < 2:
            raise Unreadable("the line has no question: %r" % text)
        self.rule, self.question = parts[0], parts[1]
        # What a rule works out once for the answer and every wrong choice.
        self.memo = {}
        self.fields = {}
        for part in parts[2:]:
            key, sep, value = part.partition("=")
            if not sep:
                raise Unreadable("the field %r has no value" % part)
            self.fields.setdefault(key, []).append(value)

    def all(self, key):
        return self.fields.get(key, [])

    def one(self, key, default=None):
        values = self.all(key)
        if not values:
            if default is not None:
                return default
            raise Unreadable("the rule %s needs %s=" % (self.rule, key))
        return values[0]

    def letters(self):
        return [NAMES[l] if l in NAMES else sympy.Symbol(l, real=True) for l in self.all("letter")]

    def letter(self):
        letters = self.letters()
        if letters:
            return letters[0]
        raise Unreadable("the rule %s needs letter=" % self.rule)

    def givens(self):
        values = {}
        for given in self.all("given"):
            name, sep, value = given.partition("=")
            if not sep:
                raise Unreadable("the value %r names no letter" % given)
            values[NAMES.get(name.strip(), sympy.Symbol(name.strip(), real=True))] = parse(value)
        return values

    def expression(self, key):
        return self.once(("expression", key), lambda: parse(self.one(key)).subs(self.givens()))

    def once(self, key, work):
        if key not in self.memo:
            self.memo[key] = work()
        return self.memo[key]

    def head(self):
        case = self.all("case")
        return "%s [%s]" % (self.question, case[0]) if case else self.question


def sides(text):
    parts = EQUALS.split(text)
    if len(parts) != 2:
        raise Unreadable("%r is not one equation" % text)
    return parse(parts[0]), parse(parts[1])


# --- the rules: each gives None when the answer text satisfies it, or why not ---------------

def rule_equal(line, text):
    difference = parse(text).subs(line.givens()) - line.expression("body")
    if is_zero(difference):
        return None
    return Later("it differs from the body by %s", lambda: sympy.simplify(difference))


def positive_letters(expression):
    return expression.xreplace({s: POSITIVE[s.name] for s in expression.free_symbols if s.name in POSITIVE})


def rule_equal_positive(line, text):
    body = line.once("positive body", lambda: positive_letters(line.expression("body")))
    difference = positive_letters(parse(text).subs(line.givens())) - body
    if is_zero(difference):
        return None
    return Later("for positive letters it differs from the body by %s", lambda: sympy.simplify(difference))


def products_of_sums(tree):
    """The products of sums (and powers of sums) left in a tree read unevaluated."""
    found = []
    for node in sympy.preorder_traversal(tree):
        if isinstance(node, sympy.Mul) and any(isinstance(a, sympy.Add) for a in node.args):
            found.append(node)
        elif (isinstance(node, sympy.Pow) and isinstance(node.base, sympy.Add) and node.exp.is_Integer
              and node.exp > 1):
            found.append(node)
    return found


def rule_expanded(line, text):
    body = line.expression("body")
    if not is_zero(sympy.expand(parse(text) - body)):
        return Later("it is not the body's value; SymPy expands the body to %s", lambda: sympy.expand(body))
    left = products_of_sums(parse(text, evaluate=False))
    if left:
        return "a product of sums is left: %s" % left[0]
    return None


def irreducible(polynomial):
    if not polynomial.free_symbols:
        return True
    content, factors = sympy.factor_list(sympy.expand(polynomial))
    return abs(content) == 1 and len(factors) == 1 and factors[0][1] == 1


def written_factors(tree):
    """The factors of a product as written (a power's base once)."""
    if isinstance(tree, sympy.Mul):
        return [f for a in tree.args for f in written_factors(a)]
    if isinstance(tree, sympy.Pow) and tree.exp.is_Integer and tree.exp > 0:
        return written_factors(tree.base)
    return [tree]


def rule_factored(line, text):
    body = line.once("expanded", lambda: sympy.expand(line.expression("body")))
    if text.strip().lower() == NOT_FACTORABLE:
        if line.once("irreducible", lambda: irreducible(body)):
            return None
        return Later("SymPy factors it: %s", lambda: sympy.factor(body))
    if not is_zero(sympy.expand(parse(text)) - body):
        return Later("it does not expand to the body (SymPy: %s)", lambda: sympy.factor(body))
    for factor in written_factors(parse(text, evaluate=False)):
        evaluated = sympy.expand(factor)
        if not irreducible(evaluated):
            return Later("not completely factored: %s factors as %s", evaluated, lambda: sympy.factor(evaluated))
    return None


DEGREE_NAMES = {"constant": 0, "linear": 1, "quadratic": 2, "cubic": 3, "quartic": 4, "quintic": 5}
TERM_NAMES = {"monomial": 1, "binomial": 2, "trinomial": 3}
NAME_TEXT = re.compile(r"^[a-z0-9 \-]+$")


def polynomial_name(text):
    """The degree and number of terms a name gives (None for what it leaves out), or None
    when the text is no name."""
    words = text.strip().lower()
    if not NAME_TEXT.match(words):
        return None
    degree = terms = None
    for word, value in DEGREE_NAMES.items():
        if re.search(r"\b%s\b" % word, words):
            degree = value
    for word, value in TERM_NAMES.items():
        if re.search(r"\b%s\b" % word, words):
            terms = value
    match = re.search(r"\bdegree (\d+)\b|\b(\d+)(?:st|nd|rd|th)[ -]degree\b", words)
    if match:
        degree = int(match.group(1) or match.group(2))
    match = re.search(r"\b(\d+) terms?\b", words)
    if match:
        terms = int(match.group(1))
    if degree is None and terms is None:
        return None
    return degree, terms


def total_degree(expression, letters):
    expression = sympy.expand(expression)
    if expression == 0 or not expression.free_symbols:
        return 0
    return sympy.Poly(expression, *letters).total_degree()


def rule_polynomial(line, text):
    body = sympy.expand(line.expression("body"))
    letters = line.letters() or sorted(body.free_symbols, key=str)
    degree = total_degree(body, letters)
    terms = len(sympy.Add.make_args(body)) if body != 0 else 0
    name = polynomial_name(text)
    if name is not None:
        named_degree, named_terms = name
        if named_degree is not None and named_degree != degree:
            return "the degree is %d, not %d" % (degree, named_degree)
        if named_terms is not None and named_terms != terms:
            return "it has %d terms, not %d" % (terms, named_terms)
        return None
    if not is_zero(sympy.expand(parse(text)) - body):
        return Later("it is not the body (SymPy: %s)", body)
    written = sympy.Add.make_args(parse(text, evaluate=False))
    degrees = [total_degree(t, letters) for t in written]
    if any(a < b for a, b in zip(degrees, degrees[1:])):
        return "the terms' degrees %s are not in descending order" % degrees
    return None


def rule_divide(line, text):
    x = line.letter()
    dividend = line.expression("body")
    divisor = line.expression("divisor")
    quotient, remainder = line.once("div", lambda: sympy.div(sympy.expand(dividend), sympy.expand(divisor), x))
    stated = parse(text)
    if isinstance(stated, sympy.Tuple):
        if len(stated) != 2:
            return "the answer is not (quotient, remainder)"
        if is_zero(sympy.expand(stated[0] - quotient)) and is_zero(sympy.expand(stated[1] - remainder)):
            return None
    elif is_zero(sympy.cancel(stated - dividend / divisor)):
        return None
    return Later("SymPy divides to quotient %s, remainder %s", quotient, remainder)


def written_terms(tree):
    """The terms of a sum as written, nested sums opened."""
    if isinstance(tree, sympy.Add):
        return [t for a in tree.args for t in written_terms(a)]
    return [tree]


def rule_collected(line, text):
    body = line.once("expanded body", lambda: sympy.expand(line.expression("body")))
    stated = parse(text)
    if not is_zero(sympy.expand(stated) - body):
        return Later("it is not the body's value; SymPy expands the body to %s", body)
    written = parse(text, evaluate=False)
    left = products_of_sums(written)
    if left:
        return "a product of sums is left: %s" % left[0]
    if sympy.expand(stated) != stated:
        return Later("it is not its own expansion %s", lambda: sympy.expand(stated))
    seen = set()
    for term in written_terms(written):
        monomial = sympy.expand(term).as_coeff_Mul()[1]
        if monomial in seen:
            return "it holds two like terms in %s" % monomial
        seen.add(monomial)
    return None


def rule_quotient(line, text):
    x = line.letter()
    dividend = sympy.expand(line.expression("body"))
    divisor = sympy.expand(line.expression("divisor"))
    stated = parse(text)
    if len(sympy.Add.make_args(divisor)) == 1:
        if not is_zero(sympy.cancel(stated - dividend / divisor)):
            return Later("it is not the body over the divisor, %s", lambda: sympy.cancel(dividend / divisor))
        shown, wanted = len(written_terms(parse(text, evaluate=False))), len(sympy.Add.make_args(dividend))
        return None if shown == wanted else "it has %d terms for the body's %d" % (shown, wanted)
    quotient, remainder = line.once("div", lambda: sympy.div(dividend, divisor, x))
    whole = [t for t in sympy.Add.make_args(stated) if t.is_polynomial(x)]
    rest = [t for t in sympy.Add.make_args(stated) if not t.is_polynomial(x)]
    if not is_zero(sympy.Add(*whole) - quotient):
        return Later("its polynomial part is not the quotient %s", quotient)
    if not is_zero(sympy.cancel(sympy.Add(*rest) - remainder / divisor)):
        return Later("its fraction part is not the remainder %s over the divisor", remainder)
    if line.one("exact", "0") == "1" and remainder != 0:
        return "the division leaves the remainder %s" % remainder
    return None


def shown_denominators(tree):
    return [node.base for node in sympy.preorder_traversal(tree)
            if isinstance(node, sympy.Pow) and node.exp.is_number and node.exp < 0]


def rule_cancel(line, text):
    body = line.expression("body")
    stated = parse(text).subs(line.givens())
    reference = line.once("cancel", lambda: sympy.cancel(body))
    if not is_zero(sympy.cancel(stated - reference)):
        return Later("SymPy cancels it to %s", reference)
    numerator, denominator = sympy.fraction(sympy.together(stated))
    common = sympy.gcd(sympy.expand(numerator), sympy.expand(denominator))
    if common.free_symbols:
        return "not in lowest terms: %s is common to the top and the bottom" % common
    return None


def check_excluded(line):
    x = line.letter()
    zeros = S.EmptySet
    for denominator in shown_denominators(parse(line.one("body"), evaluate=False)):
        zeros = zeros | sympy.solveset(sympy.expand(denominator), x, domain=S.Reals)
    stated_texts = [t for t in line.all("excluded") if t.strip().lower() != "none"]
    if not line.all("excluded"):
        return "the line gives no excluded=" if zeros != S.EmptySet else None
    stated = sympy.FiniteSet(*[parse(t) for t in stated_texts])
    if len(stated_texts) != len(stated) or stated != zeros:
        return "excluded values {%s}, but the shown denominators are zero at %s" % (", ".join(stated_texts), zeros)
    return None


def rule_solve_for(line, text):
    x = line.letter()
    stated = parse(text)
    if stated.has(x):
        return "the answer still holds %s" % x
    left, right = sides(line.one("equation"))
    difference = (left - right).subs(x, stated)
    if is_zero(difference):
        return None
    return Later("put in for %s, the sides differ by %s", x, lambda: sympy.simplify(difference))


def stated_set(text, x):
    stated = parse(text)
    if isinstance(stated, sympy.Set):
        return stated
    if stated is S.true:
        return S.Reals
    if stated is S.false:
        return S.EmptySet
    if isinstance(stated, (sympy.core.relational.Relational, sympy.And, sympy.Or)):
        return relation_set(stated, x) if stated.free_symbols else (S.Reals if stated else S.EmptySet)
    raise Unreadable("%r is no set of numbers" % text)


ORDER_RELATIONS = ("<", "<=", ">", ">=")


def relation_set(relation, x):
    """SymPy's set of the numbers that satisfy a relation in x. A polynomial
    inequality goes by its roots (solve_poly_inequality), which gives the set
    that as_set gives without its general solver's simplifications, at a
    fraction of the time."""
    if isinstance(relation, (sympy.And, sympy.Or)):
        parts = [relation_set(part, x) for part in relation.args]
        return sympy.Intersection(*parts) if isinstance(relation, sympy.And) else sympy.Union(*parts)
    if isinstance(relation, sympy.core.relational.Relational) and relation.rel_op in ORDER_RELATIONS:
        difference = relation.lhs - relation.rhs
        if difference.free_symbols == {x} and difference.is_polynomial(x):
            return sympy.Union(*solve_poly_inequality(sympy.Poly(difference, x), relation.rel_op))
    return relation.as_set()


def same_set(a, b):
    return sympy.Complement(a, b) == S.EmptySet and sympy.Complement(b, a) == S.EmptySet


def inequality_set(line):
    x = line.letter()
    parts = [sympy.solve_univariate_inequality(parse(p), x, relational=False) for p in line.all("inequality")]
    if not parts:
        raise Unreadable("the rule inequality needs inequality=")
    join = line.one("join", "and")
    if join not in ("and", "or"):
        raise Unreadable("join=%s is neither and nor or" % join)
    return sympy.Intersection(*parts) if join == "and" else sympy.Union(*parts)


def rule_inequality(line, text):
    reference = line.once("set", lambda: inequality_set(line))
    stated = stated_set(text, line.letter())
    return None if same_set(stated, reference) else Later("SymPy's solution set is %s, the answer's %s", reference, stated)


def rule_inequality_parts(line, text):
    for part in text.split(" ; "):
        why = rule_inequality(line, part)
        if why:
            return Later("the part %s: %s", part, why)
    return None


def rule_system(line, text):
    letters = line.letters()
    if not letters:
        raise Unreadable("the rule system needs letter=")
    equations = [left - right for left, right in map(sides, line.all("equation"))]
    reference = line.once("linsolve", lambda: sympy.linsolve(equations, *letters))
    if reference == S.EmptySet:
        found = "none"
    else:
        point = list(reference)[0]
        found = "infinite" if point.free_symbols & set(letters) else point
    stated = text.strip().lower()
    if stated in ("none", "infinite"):
        return None if found == stated else "SymPy finds %s" % (found if found != "none" else "no solution")
    point = parse(text)
    if isinstance(found, str):
        return "SymPy finds %s" % (found if found != "none" else "no solution")
    if not isinstance(point, sympy.Tuple) or len(point) != len(letters):
        return "the answer is not a point in %s" % ", ".join(map(str, letters))
    if all(is_zero(a - b) for a, b in zip(point, found)):
        return None
    return Later("SymPy finds %s", lambda: tuple(found))


# Fifty digits of a value decide its rounding when they leave this much (relative)
# on either side of the nearest integer; closer than that, the exact forms decide.
ROUNDING_DIGITS = 50
ROUNDING_MARGIN = 1e-30


def rounded_numerically(value, scale):
    """The rounding of an irrational value from its fifty digits, or None when
    they do not clearly decide it. sign, Abs and floor of such a value would
    each evaluate it again through SymPy's assumptions, which is most of the
    run of a rounding topic."""
    approximate = sympy.N(value, ROUNDING_DIGITS)
    if not approximate.is_Float:
        return None
    shifted = abs(approximate) * scale + sympy.Rational(1, 2)
    whole = int(shifted)
    margin = ROUNDING_MARGIN * max(1, shifted)
    if abs(approximate) <= margin or not margin < shifted - whole < 1 - margin:
        return None
    return (whole if approximate > 0 else -whole) / scale


# The answer and every wrong choice of a line round the same value.
@functools.lru_cache(maxsize=8192)
def rounded(value, places):
    scale = sympy.Integer(10) ** places
    if not value.is_Rational:
        found = rounded_numerically(value, scale)
        if found is not None:
            return found
    magnitude = sympy.floor(abs(value) * scale + sympy.Rational(1, 2))
    sign = sympy.sign(value)
    # A nested radical (tan 87 degrees) can leave floor and sign unevaluated;
    # fifty digits then decide them.
    if not magnitude.is_Integer:
        magnitude = sympy.floor(sympy.N(abs(value) * scale + sympy.Rational(1, 2), 50))
    if not sign.is_Integer:
        sign = sympy.sign(sympy.N(value, 50))
    return sign * magnitude / scale


def rule_rounded(line, text):
    match = DECIMAL.match(text)
    if not match:
        return "%r is not a decimal" % text
    places = len(match.group(3) or "")
    value = line.expression("body")
    expected = rounded(value, places)
    if sympy.Rational(text.strip()) == expected:
        return None
    return Later("SymPy's value %s rounds to %s", lambda: sympy.N(value, 12), lambda: sympy.N(expected, places + 12))


def rule_equation(line, text):
    x = line.letter()
    left, right = line.once("sides", lambda: sides(line.one("equation")))
    stated = stated_set(text, x)
    reference = line.once("solveset", lambda: sympy.solveset(sympy.Eq(left, right), x, domain=S.Reals))
    if isinstance(stated, sympy.FiniteSet) and isinstance(reference, (sympy.FiniteSet, type(S.EmptySet))):
        for value in stated:
            a = real_value(left.subs(x, value))
            b = real_value(right.subs(x, value))
            if a is None or b is None or not close(a, b):
                return Later("%s does not satisfy it (%s vs %s)", value, a, b)
        expected = sorted(real_value(v) for v in reference)
        found = sorted(real_value(v) for v in stated)
        if None not in expected and len(expected) == len(found) and all(close(p, q) for p, q in zip(expected, found)):
            return None
    elif same_set(stated, reference):
        return None
    return Later("SymPy's solution set is %s", reference)


def point(line, key):
    read = line.expression(key)
    if not isinstance(read, sympy.Tuple) or len(read) != 2:
        raise Unreadable("%s= is not a point" % key)
    return read


def rule_distance(line, text):
    (a, b), (c, d) = point(line, "first"), point(line, "second")
    distance = line.once("distance", lambda: sympy.sqrt((c - a) ** 2 + (d - b) ** 2))
    places = line.one("places", "")
    if places:
        if not DECIMAL.match(text):
            return "%r is not a decimal" % text
        expected = rounded(distance, int(places))
        if sympy.Rational(text.strip()) == expected:
            return None
        return Later("the distance %s rounds to %s", lambda: sympy.N(distance, 12), expected)
    return None if is_zero(parse(text) - distance) else Later("the distance is %s", lambda: sympy.nsimplify(distance))


# Half a thousandth (rounded decimals), and a little for the noise of
# decimals that the program writes with seventeen digits.
MIDPOINT_TOLERANCE = sympy.Rational(5, 10000) + sympy.Rational(1, 10 ** 9)


def rule_midpoint(line, text):
    (a, b), (c, d) = point(line, "first"), point(line, "second")
    find = line.one("find", "midpoint")
    if find not in ("midpoint", "endpoint"):
        raise Unreadable("find=%s is neither midpoint nor endpoint" % find)
    expected = ((a + c) / 2, (b + d) / 2) if find == "midpoint" else (2 * c - a, 2 * d - b)
    stated = parse(text)
    if not isinstance(stated, sympy.Tuple) or len(stated) != 2:
        return "the answer is not a point"
    if all(abs(sympy.nsimplify(p - q)) <= MIDPOINT_TOLERANCE for p, q in zip(stated, expected)):
        return None
    return Later("the %s is %s", find, expected)


def rule_equation_rounded(line, text):
    if "." not in text:
        return rule_equation(line, text)
    x = line.letter()
    left, right = line.once("sides", lambda: sides(line.one("equation")))
    stated = stated_set(text, x)
    reference = line.once("solveset", lambda: sympy.solveset(sympy.Eq(left, right), x, domain=S.Reals))
    if isinstance(stated, sympy.FiniteSet) and isinstance(reference, sympy.FiniteSet):
        found = sorted(real_value(v) for v in stated)
        expected = sorted(real_value(v) for v in reference)
        if None not in found and None not in expected and len(found) == len(expected) \
                and all(abs(p - q) <= 0.0005 + 1e-9 for p, q in zip(found, expected)):
            return None
    return Later("SymPy's solution set is %s", reference)


def rule_equation_hundredths(line, text):
    x = line.letter()
    # The given decimals as the decimals they show, read before any of them is
    # combined in floating point, so that a half stays a half.
    left, right = line.once("exact sides", lambda: [
        exact(read_text(side, NAMES, evaluate=False)).doit() for side in EQUALS.split(line.one("equation"))])
    stated = stated_set(text, x)
    reference = line.once("exact solveset", lambda: sympy.solveset(sympy.Eq(left, right), x, domain=S.Reals))
    if isinstance(stated, sympy.FiniteSet) and isinstance(reference, sympy.FiniteSet) \
            and len(stated) == 1 and len(reference) == 1:
        value, solution = list(stated)[0], list(reference)[0]
        # A decimal arrives as the double it was (Float('7.2000000000000002')).
        if is_zero(value - solution) or abs(value - rounded(solution, 2)) < sympy.Rational(1, 10 ** 9):
            return None
    return Later("SymPy's solution set is %s", reference)
X, Y = NAMES["x"], NAMES["y"]


def is_undefined(text):
    return text.strip().lower() == "undefined"


def linear_parts(text):
    """a, b, c of an equation a x + b y = c in x and y, or None when it is not one."""
    left, right = sides(text)
    d = sympy.expand(left - right)
    a, b = d.diff(X), d.diff(Y)
    if a.free_symbols or b.free_symbols or (a == 0 and b == 0):
        return None
    return a, b, sympy.simplify(-(d - a * X - b * Y))


def slope_of_parts(parts):
    a, b, _ = parts
    return None if b == 0 else -a / b


def given_slope(line):
    equation = line.one("equation", "")
    if equation:
        parts = linear_parts(equation)
        if parts is None:
            raise Unreadable("%r is not a line" % equation)
        m = slope_of_parts(parts)
    else:
        (a, b), (c, d) = point(line, "first"), point(line, "second")
        m = None if c == a else (d - b) / (c - a)
    if line.one("relation", "same") == "perpendicular":
        m = S.Zero if m is None else (None if m == 0 else -1 / m)
    return m


def rule_slope(line, text):
    m = line.once("slope", lambda: given_slope(line))
    if is_undefined(text):
        return None if m is None else Later("the slope is %s", m)
    if m is None:
        return "the slope is undefined"
    return None if is_zero(parse(text) - m) else Later("the slope is %s", m)


def described_line(line):
    """a, b, c of the line the fields describe."""
    if line.all("equation"):
        parts = linear_parts(line.one("equation"))
        if parts is None:
            raise Unreadable("%r is not a line" % line.one("equation"))
        return parts
    points = [tuple(p) for p in (sympy.Tuple(*parse(t)) for t in line.all("through"))]
    if len(points) >= 2:
        (x0, y0), (x1, y1) = points[0], points[1]
        return (y1 - y0, x0 - x1, (y1 - y0) * x0 + (x0 - x1) * y0)
    if len(points) != 1:
        raise Unreadable("the rule line needs a through= point")
    x0, y0 = points[0]
    if line.all("slope"):
        m = None if is_undefined(line.one("slope")) else parse(line.one("slope"))
    else:
        other = line.one("parallel", "") or line.one("perpendicular")
        parts = linear_parts(other)
        if parts is None:
            raise Unreadable("%r is not a line" % other)
        m = slope_of_parts(parts)
        if not line.one("parallel", ""):
            m = S.Zero if m is None else (None if m == 0 else -1 / m)
    if m is None:
        return (S.One, S.Zero, x0)
    return (-m, S.One, y0 - m * x0)


def rule_line(line, text):
    a, b, c = line.once("line", lambda: described_line(line))
    try:
        stated = linear_parts(text)
    except Unreadable:
        stated = None
    if stated is None:
        return "it is not the equation of a line"
    p, q, r = stated
    if not (is_zero(p * b - q * a) and is_zero(p * c - r * a) and is_zero(q * c - r * b)):
        return Later("it is not the line %s*x + %s*y = %s", a, b, c)
    form = line.one("form")
    left, right = sides(text)
    if form == "standard":
        if right.free_symbols or not all(v.is_integer for v in (p, q, r)) or p < 0 \
                or sympy.gcd(sympy.gcd(p, q), r) != 1 or sympy.expand(left - p * X - q * Y) != 0:
            return "it is not in standard form"
    elif form == "slope-intercept":
        if left not in (X, Y) or right.has(left) or (left == X and right.free_symbols):
            return "it is not in slope-intercept form"
    elif form == "point-slope":
        x0, y0 = sympy.Tuple(*parse(line.one("point")))
        if left == 0:
            if not is_zero(right - (X - x0)):
                return "it is not x - %s = 0 through the point" % x0
        elif not is_zero(left - (Y - y0)) or right.has(Y) or right.subs(X, x0) != 0:
            return "it is not in point-slope form through (%s, %s)" % (x0, y0)
    else:
        raise Unreadable("form=%s is no form" % form)
    return None


COUNTS = {-1: "None", 0: "One", 1: "Two"}


def solution_types(d):
    """The type texts that state a discriminant's solutions rightly."""
    if d < 0:
        return {"two imaginary solutions"}
    if d == 0:
        return {"one rational solution", "one real solution"}
    kind = "rational" if sympy.sqrt(d).is_Integer else "irrational"
    return {"two %s solutions" % kind, "two real solutions"}


def quadratic_discriminant(line):
    x = line.letter()
    left, right = sides(line.one("equation"))
    polynomial = sympy.Poly(sympy.expand(left - right), x)
    if polynomial.degree() != 2:
        raise Unreadable("%s is not a quadratic equation in %s" % (line.one("equation"), x))
    return sympy.discriminant(polynomial)


def rule_discriminant(line, text):
    d = line.once("discriminant", lambda: quadratic_discriminant(line))
    stated = text.strip()
    if stated in COUNTS.values():
        return None if stated == COUNTS[sympy.sign(d)] else "D = %s: %s" % (d, COUNTS[sympy.sign(d)])
    value, sep, kind = stated.partition(" ; ")
    if parse(value) != d:
        return "D = %s" % d
    if sep and kind not in solution_types(d):
        return "D = %s has %s" % (d, " or ".join(sorted(solution_types(d))))
    return None


def rule_square_constant(line, text):
    x = line.letter()
    constant = NAMES[line.one("constant", "c")]
    squared = sympy.Poly(sympy.expand(line.expression("body").subs(constant, parse(text))), x)
    d = sympy.discriminant(squared)
    return None if d == 0 else "with it the discriminant is %s" % d


def decade(size):
    """The k of 10**k <= size < 10**(k + 1), for a size above 0."""
    if size.is_Rational:
        # A first guess from the digits, which SymPy's logarithm costs many times over.
        k = len(str(size.p)) - len(str(size.q))
    else:
        k = int(sympy.floor(sympy.log(size, 10).evalf(30)))
    while sympy.Integer(10) ** k > size:
        k -= 1
    while sympy.Integer(10) ** (k + 1) <= size:
        k += 1
    return k


def significant(value, digits):
    """value rounded to that many significant digits, halves away from zero."""
    if value == 0:
        return S(0)
    return rounded(value, digits - 1 - decade(abs(value)))


def least_squares(points):
    n = len(points)
    mx = sum(p[0] for p in points) / n
    my = sum(p[1] for p in points) / n
    sxx = sum((p[0] - mx) ** 2 for p in points)
    syy = sum((p[1] - my) ** 2 for p in points)
    sxy = sum((p[0] - mx) * (p[1] - my) for p in points)
    slope = sxy / sxx
    return slope, my - slope * mx, sxy, sxy ** 2 / (sxx * syy)


def rule_regression(line, text):
    points = line.expression("points")
    if not isinstance(points, sympy.Tuple) or len(points) < 3 or any(len(p) != 2 for p in points):
        raise Unreadable("points= is not a list of points")
    slope, intercept, sxy, r_squared = line.once("fit", lambda: least_squares(points))
    x = NAMES["x"]
    for part in (p.strip() for p in text.split(";")):
        if part in ("Positive correlation", "Negative correlation"):
            if (sxy > 0) != (part[0] == "P"):
                return "%s, but Pearson's r has the sign of %s" % (part, sxy)
        elif part.startswith("y ="):
            stated = sides(part)[1]
            m, b = sympy.expand(stated).coeff(x, 1), stated.subs(x, 0)
            # The program writes its decimals with seventeen digits.
            if not (close(float(m), float(significant(slope, 5))) and close(float(b), float(significant(intercept, 5)))):
                return Later("least squares gives y = %s*x + %s", lambda: sympy.N(slope, 12), lambda: sympy.N(intercept, 12))
        elif part.startswith("r**2 ="):
            if not close(float(sides(part)[1]), float(rounded(r_squared, 3))):
                return Later("R squared is %s", lambda: sympy.N(r_squared, 12))
    return None


def within_step(stated, exact, step):
    return abs(stated - exact) <= step / 2 + 1e-9 * max(1.0, abs(exact))


def model_solutions(line, y0):
    """The real solutions of model = y0 inside the domain, as floats."""
    x = NAMES["x"]
    low, high = (real_value(end) for end in line.expression("domain"))
    model = line.expression("model")
    factor, power = model.as_independent(x, as_Add=False)
    if model.is_polynomial(x):
        # Exact real roots, a double root once: the decimals read as
        # rationals, so a touching parabola is no pair of near roots.
        values = [real_value(r) for r in set(sympy.Poly(model - y0, x).real_roots())]
    elif power.is_Pow and not power.base.has(x) and sympy.Poly(power.exp, x).degree() == 1:
        # a b^(k x) = y0 has one solution when y0 / a is positive.
        ratio = y0 / factor
        k = sympy.Poly(power.exp, x).LC()
        values = [real_value(sympy.log(ratio) / (k * sympy.log(power.base)))] if ratio > 0 else []
    else:
        values = [real_value(s) for s in sympy.solve(sympy.Eq(model, y0), x)]
    return sorted(v for v in values if v is not None and low <= v <= high)


def rule_model(line, text):
    asks = line.all("ask")
    parts = [p.strip() for p in text.split(";")]
    if len(parts) != len(asks):
        return "%d answers for %d questions" % (len(parts), len(asks))
    x = NAMES["x"]
    offset = parse(line.one("offset", "0"))
    for ask, part in zip(asks, parts):
        kind, _, rest = ask.partition(":")
        given, _, step_text = rest.partition(":")
        given, step = parse(given), float(parse(step_text))
        stated = [float(parse(v)) for v in part.split(",")] if part != "none" else []
        if kind == "y":
            exact = line.once(("y", given), lambda: real_value(line.expression("model").subs(x, given - offset)))
            if len(stated) != 1 or exact is None or not within_step(stated[0], exact, step):
                return "the model gives %s at %s" % (exact, given)
        else:
            roots = line.once(("x", given), lambda: model_solutions(line, given))
            shifted = sorted(v - float(offset) for v in stated)
            if len(shifted) != len(roots) or not all(within_step(v, r, step) for v, r in zip(shifted, roots)):
                return "the model reaches %s at %s" % (given, ", ".join("%.12g" % (r + float(offset)) for r in roots))
    return None


# A number in scientific notation as the writer gives it: a decimal mantissa
# times a power of ten.
SCIENTIFIC = re.compile(r"^\s*(\d+(?:\.\d+)?)\s*\*\s*10\s*\*\*\s*\(?\s*(-?\d+)\s*\)?\s*$")


def rule_scientific(line, text):
    value = line.expression("body")
    if not (value.is_Rational and value > 0):
        raise Unreadable("the body %s is not a positive number" % value)
    form = line.one("form", "scientific")
    if form == "standard":
        if not DECIMAL.match(text):
            return "%r is not a decimal" % text
        return None if sympy.Rational(text.strip()) == value else Later("the value is %s", value)
    if form != "scientific":
        raise Unreadable("form=%s is neither scientific nor standard" % form)
    match = SCIENTIFIC.match(text)
    if not match:
        return "%r is not in scientific notation" % text
    mantissa, exponent = sympy.Rational(match.group(1)), int(match.group(2))
    if not 1 <= mantissa < 10:
        return "the mantissa %s is not from 1 to below 10" % mantissa
    expected, k = line.once("scientific", lambda: scientific_parts(value, line.one("places", "")))
    if (mantissa, exponent) == (expected, k):
        return None
    return Later("it is %s*10**%s", lambda: sympy.N(expected, 15), k)


def scientific_parts(value, places):
    """m and e of value = m*10**e, 1 <= m < 10, with m rounded to the places when given."""
    k = decade(value)
    mantissa = value / sympy.Integer(10) ** k
    if places:
        mantissa = rounded(mantissa, int(places))
        if mantissa >= 10:
            mantissa, k = mantissa / 10, k + 1
    return mantissa, k


# The measures in the order the answer states them, with their labels (the
# population deviation's sigma prints as its name).
MEASURES = {"mode": "Mode", "median": "Median", "mean": "Mean", "q1": "Q1", "q3": "Q3", "iqr": "IQR", "s": "s",
            "sigma": "SIGMA"}


def measure_text(value):
    """A value as the answer prints it ("%.12g")."""
    out = "%.12g" % float(value)
    return "0" if out == "-0" else out


def middle(ordered):
    n = len(ordered)
    return ordered[n // 2] if n % 2 else (ordered[n // 2 - 1] + ordered[n // 2]) / 2


def measure_values(values, asked):
    """The text of each measure asked, in the answer's order; None when the
    mode is asked of values with more than two modes. The values are exact
    (Python's fractions, which SymPy's numbers cost many times over); only a
    deviation's square root goes to SymPy."""
    ordered = sorted(values)
    n = len(ordered)
    half = n // 2
    mean = sum(ordered) / n

    def deviation(divisor):
        variance = sum((v - mean) ** 2 for v in ordered) / divisor
        return rounded(sympy.sqrt(sympy.Rational(variance.numerator, variance.denominator)), 2)

    # The quartiles are the medians of the lower and upper floor(n/2) values.
    measures = {
        "median": lambda: middle(ordered),
        "mean": lambda: rounded(sympy.Rational(mean.numerator, mean.denominator), 2),
        "q1": lambda: middle(ordered[:half]),
        "q3": lambda: middle(ordered[n - half:]),
        "iqr": lambda: middle(ordered[n - half:]) - middle(ordered[:half]),
        "s": lambda: deviation(n - 1),
        "sigma": lambda: deviation(n),
    }
    texts = []
    for name in (m for m in MEASURES if m in asked):
        if name == "mode":
            counts = {}
            for v in ordered:
                counts[v] = counts.get(v, 0) + 1
            top = max(counts.values())
            modes = sorted(v for v, count in counts.items() if count == top)
            if len(modes) > 2:
                return None
            texts.append((name, " and ".join(measure_text(m) for m in modes)))
        else:
            texts.append((name, measure_text(measures[name]())))
    return texts


def measures_answer(line):
    listed = line.one("values").strip()
    if not (listed.startswith("(") and listed.endswith(")")):
        raise Unreadable("values= is not a list of numbers")
    # Each value on its own: a list is the parser's slow path, a number is not.
    values = [parse(v) for v in listed[1:-1].split(",") if v.strip()]
    if len(values) < 2 or not all(v.is_Rational for v in values):
        raise Unreadable("values= is not a list of numbers")
    asked = set(line.all("find"))
    if not asked or not asked <= set(MEASURES):
        raise Unreadable("find= names no measure of %s" % ", ".join(MEASURES))
    texts = measure_values([fractions.Fraction(int(v.p), int(v.q)) for v in values], asked)
    if texts is None:
        return None
    if len(texts) == 1:
        return texts[0][1]
    rows = ["%s = %s" % (MEASURES[name], value) for name, value in texts]
    return ", ".join(rows[:-2] + [rows[-2] + " and " + rows[-1]])


def printed_measures(text):
    # The subscripts of Q1 and Q3 may print apart from their letter.
    return " ".join(text.replace("Q 1", "Q1").replace("Q 3", "Q3").split())


def rule_measures(line, text):
    expected = line.once("measures", lambda: measures_answer(line))
    if expected is None:
        return "the mode is asked of values with more than two modes"
    return None if printed_measures(text) == printed_measures(expected) else "the measures are %s" % expected


RULES = {
    "equal": rule_equal,
    "equal-positive": rule_equal_positive,
    "expanded": rule_expanded,
    "factored": rule_factored,
    "polynomial": rule_polynomial,
    "divide": rule_divide,
    "collected": rule_collected,
    "quotient": rule_quotient,
    "cancel": rule_cancel,
    "lowest": rule_cancel,
    "solve-for": rule_solve_for,
    "inequality": rule_inequality,
    "inequality-parts": rule_inequality_parts,
    "system": rule_system,
    "rounded": rule_rounded,
    "equation": rule_equation,
    "distance": rule_distance,
    "midpoint": rule_midpoint,
    "equation-rounded": rule_equation_rounded,
    "equation-hundredths": rule_equation_hundredths,
    "slope": rule_slope,
    "line": rule_line,
    "discriminant": rule_discriminant,
    "square-constant": rule_square_constant,
    "regression": rule_regression,
    "model": rule_model,
    "scientific": rule_scientific,
    "measures": rule_measures,
}
# Checks of a line beyond its choices.
LINE_CHECKS = {"cancel": check_excluded}


def check(text):
    """The failures of one line, each naming the question, the rule and what SymPy found."""
    try:
        line = Line(text)
    except Unreadable as error:
        return ["%s\n  %s" % (text, error)]
    rule = RULES.get(line.rule)
    head = "%s\n  %s: " % (line.head(), line.rule)
    if rule is None:
        return [head + "no such rule"]
    failures = []
    try:
        answers = line.all("answer")
        if len(answers) != 1:
            return [head + "the line states %d answers, not one" % len(answers)]
        why = rule(line, answers[0])
        if why:
            failures.append(head + "the answer %s: %s" % (answers[0], why))
        if line.rule in LINE_CHECKS:
            why = LINE_CHECKS[line.rule](line)
            if why:
                failures.append(head + why)
        for wrong in line.all("wrong"):
            if rule(line, wrong) is None:
                failures.append(head + "the wrong choice %s satisfies it too" % wrong)
    except Unreadable as error:
        failures.append(head + str(error))
    except Exception as error:  # noqa: BLE001 - SymPy giving up is a failure of the line
        failures.append(head + "SymPy cannot check it: %s: %s" % (type(error).__name__, error))
    return failures


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    run_line_checks(sys.argv[1:], check, "questions", shown=10)


if __name__ == "__main__":
    main()
