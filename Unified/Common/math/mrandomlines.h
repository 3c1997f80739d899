#pragma once

// Random lines with small integer features, pairs of lines that form a
// system with a chosen outcome, and the angle between two lines. Every draw
// comes from the calling thread's generator (util/mrandom.h), so a thread's
// seed fixes its sequence of lines; nothing is kept between calls.
//
// The draws repeat until their conditions hold, and every repetition is
// capped: a range too small for the conditions ends at the cap with the
// failure value of the function (a degenerate line, a = b = 0, or false).

#include "math/mexpression.h"
#include "math/mlinearequation.h"
#include "math/morderedpair.h"

// The outcomes of a line pair: the lines cross at the solution point, they
// coincide, or they are parallel; none when the maker gave up.
enum MLinePairKind { kLinePairNone = 0, kLinePairOneSolution = 25, kLinePairSameLine = 30, kLinePairParallel = 35 };

// With percent chance an undefined slope or 0 (half each); otherwise u / w
// with u and w non-zero in [-5, 5]. Simplified, so the undefined slope is
// the invalid expression and 4/2 is 2.
MExpression makeRandomSlope(int percent);

// A line through two points with integer coordinates in [-n, n], which it
// leaves in p and q. With percent chance the line is vertical or horizontal
// (half each), otherwise slanted. With onYAxis the first point lies on the
// y-axis, so the line's y-intercept is an integer (a vertical line draws its
// first point anew). n < 1 ends at the cap with a degenerate line.
MLinearEquation makeRandomLineThroughPoints(MOrderedPair& p, MOrderedPair& q, int percent, bool onYAxis, int n);
MLinearEquation makeRandomLine(int percent, bool onYAxis, int n);
// A random line as above with a random relation (<, <=, >, >=).
MLinearInequality makeRandomLinearInequality(int percent, bool onYAxis, int n);

// Two lines that form a system with a known outcome (MLinePairKind), and the
// solution point S (non-zero y in [1 - n, n - 1]; x in the same range, not 0
// with onYAxis). Parallel and same-line outcomes come with their percent
// chances; otherwise the lines cross at S at an angle of at least
// minimumAngle degrees, and with specialPercent one of them is vertical or
// horizontal. False, with kind kLinePairNone, when the cap was reached (n < 2,
// or an angle that the lines cannot reach).
bool makeRandomLinePair(MLinearEquation& line1, MLinearEquation& line2, int& kind, MOrderedPair& solution,
                        int parallelPercent, int sameLinePercent, int specialPercent, bool onYAxis, int n,
                        int minimumAngle);

// The angle between the lines in whole degrees, 0 to 90; each line's angle
// to the x-axis is truncated toward zero first, so slopes 1 and 2 give 18.
int angleBetweenLines(const MLinearEquation& l1, const MLinearEquation& l2);
