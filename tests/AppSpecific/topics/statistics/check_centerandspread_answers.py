#!/usr/bin/env python3
"""Checks the centre-and-spread answers independently: runs the writer
(centerandspread_answers), recomputes every measure asked from the values as
shown with Python's statistics module (quartiles as the medians of the lower
and upper floor(n/2) values), rounds the mean and the standard deviations to
hundredths (half away from zero), writes the answer text the topic promises
("Median = 7.5 and Mean = 8.13"; a single measure as its bare value; two
modes as "3 and 7") and compares it with the stated one. Exits 1 on the
first few mismatches, when a question asking for the mode has more than two
modes, or when fewer than 2,000 lines come."""

import math
import statistics
import subprocess
import sys
from fractions import Fraction

# As the answer prints them; the population deviation's sigma prints as its name.
LABELS = ["Mode", "Median", "Mean", "Q1", "Q3", "IQR", "s", "SIGMA"]


def text(value):
    out = "%.12g" % value
    return "0" if out == "-0" else out


def hundredths(value):
    # Half away from zero on the exact value.
    exact = Fraction(value) * 100
    sign = -1 if exact < 0 else 1
    return sign * math.floor(abs(exact) + Fraction(1, 2)) / 100


def quartiles(values):
    ordered = sorted(values)
    half = len(ordered) // 2
    return statistics.median(ordered[:half]), statistics.median(ordered[len(ordered) - half:])


def measures(values, flags):
    q1, q3 = quartiles(values)
    out = []
    for index, flag in enumerate(flags):
        if flag != "1":
            continue
        if index == 0:
            modes = sorted(statistics.multimode(values))
            if len(modes) > 2:
                return None
            out.append(" and ".join(text(m) for m in modes))
        elif index == 1:
            out.append(text(statistics.median(values)))
        elif index == 2:
            # The mean of the decimals as shown, exactly.
            out.append(text(hundredths(statistics.mean([Fraction(text(v)) for v in values]))))
        elif index == 3:
            out.append(text(q1))
        elif index == 4:
            out.append(text(q3))
        elif index == 5:
            out.append(text(q3 - q1))
        elif index == 6:
            out.append(text(hundredths(statistics.stdev(values))))
        else:
            out.append(text(hundredths(statistics.pstdev(values))))
    return out


def expected(values, flags):
    found = measures(values, flags)
    if found is None:
        return None
    if len(found) == 1:
        return found[0]
    labels = [LABELS[i] for i, f in enumerate(flags) if f == "1"]
    rows = ["%s = %s" % (label, value) for label, value in zip(labels, found)]
    return ", ".join(rows[:-2] + [rows[-2] + " and " + rows[-1]])


def normalised(answer):
    # The subscripts of Q1 and Q3 may print apart from their letter.
    return " ".join(answer.replace("Q 1", "Q1").replace("Q 3", "Q3").split())


def main():
    writer = sys.argv[1]
    lines = subprocess.run([writer], check=True, capture_output=True, text=True).stdout.splitlines()
    failures = []
    for line in lines:
        representation, flags, values, answer = [part.strip() for part in line.split(" | ", 3)]
        numbers = [float(v) for v in values.split()]
        want = expected(numbers, flags)
        if want is None:
            failures.append("more than two modes asked for: " + line)
        elif normalised(want) != normalised(answer):
            failures.append("expected %r: %s" % (want, line))
    for failure in failures[:10]:
        print(failure)
    if len(lines) < 2000:
        print("only %d questions written" % len(lines))
        return 1
    print("%d questions, %d mismatches" % (len(lines), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
