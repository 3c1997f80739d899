#pragma once

// Plausible wrong numeric answers for multiple-choice questions and for
// worked answers to be checked: a multiple of a step near the correct value,
// inside the bounds that make sense for the question, and never equal to the
// correct value.
//
// Both draws repeat until a candidate qualifies. Each loop is capped (at
// kRandomRedrawCap of util/mrandom.h); a draw that reaches its cap sets
// *exhausted when that pointer is given and returns correct + step (or
// correct + 2 x spacing), a wrong value that may lie outside the window, so
// that the caller can count the question as invalid and move on.

// A multiple of step in the window correct x (1 -/+ fraction), pulled inside
// (lower, upper) and widened to at least minSteps steps (below lower, down to
// hardLower, only when both bounds are reached). With roundToFivesOrTens and
// a step of 1, wide windows favour multiples of 5 and 10.
double randomWrongAnswer(double correct, double step, double fraction, double lower, double upper,
                         bool roundToFivesOrTens, double hardLower, int minSteps,
                         bool* exhausted = nullptr);

// A wrong answer on a grid of offsets 2 x spacing apart, shifted by the fixed
// jitter of jitterFraction and rounded to step, never closer than spacing to
// correct; the window is widened until at least minCandidates candidates fit.
double randomSpacedWrongAnswer(double correct, double spacing, double step, double fraction,
                               double lower, double upper, double hardLower, int minCandidates,
                               bool* exhausted = nullptr);

// A deterministic value in [0, 1] derived from x, so that the same correct
// answer always gets the same offsets. Not finite: 0.
double jitterFraction(double x);
