#!/usr/bin/env python3
"""Checks the scientific-notation topics' answers with exact rational
arithmetic: runs the writer (scinotation_answers), reads each question's
numbers as exact rationals, computes the value (the number, or the product,
quotient or power), normalises it to 1 <= m < 10, rounds the mantissa half up
to three decimals (operations only) and compares mantissa and exponent with
the stated answer exactly; a decimal-text answer is compared by exact value.
Exits 1 on the first few mismatches, or when fewer than 4,000 lines come."""

import subprocess
import sys
from fractions import Fraction


def sci(text):
    mantissa, exponent = text.split()
    return Fraction(mantissa) * Fraction(10) ** int(exponent), Fraction(mantissa), int(exponent)


def normalised(value):
    exponent = 0
    while value >= 10:
        value /= 10
        exponent += 1
    while value < 1:
        value *= 10
        exponent -= 1
    return value, exponent


def rounded(value):
    m, e = normalised(value)
    m = Fraction(int(m * 1000 + Fraction(1, 2)), 1000)
    if m >= 10:
        m, e = m / 10, e + 1
    return m, e


def check(line):
    kind, rest = line.split(" ", 1)
    parts = [p.strip() for p in rest.split("|")]
    if kind == "write":
        direction, shown, answer = parts
        value = sci(shown)[0] if " " in shown else Fraction(shown)
        if direction == "1":
            if " " in answer or Fraction(answer) != value:
                return "standard form %s is not %s" % (answer, shown)
            return None
        stated, m, e = sci(answer)
        if stated != value or not (1 <= m < 10):
            return "scientific form %s is not %s" % (answer, shown)
        return None
    op, first, second, answer = parts
    a = sci(first)[0]
    if op == "pow":
        value = a ** int(second)
    else:
        b = sci(second)[0]
        value = a * b if op == "mul" else a / b
    _, m, e = sci(answer)
    if (m, e) != rounded(value):
        return "%s %s %s gives %s, not %s" % (first, op, second, rounded(value), answer)
    return None


def main():
    out = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
    lines = [l for l in out.splitlines() if l.strip()]
    problems = []
    for line in lines:
        try:
            why = check(line)
        except (ValueError, ZeroDivisionError) as error:
            why = "unreadable (%s)" % error
        if why:
            problems.append("%s: %s" % (line, why))
    for p in problems[:10]:
        print(p)
    print("%d lines, %d problems" % (len(lines), len(problems)))
    sys.exit(1 if problems or len(lines) < 4000 else 0)


if __name__ == "__main__":
    main()
