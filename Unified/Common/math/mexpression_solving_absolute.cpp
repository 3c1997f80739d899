// Equations with absolute values, solved sign case by sign case.
//
// The zeros and poles of the arguments of all the absolute values split the
// line into pieces on which every argument keeps its sign. On each piece
// every |w| is replaced by w or -w, as w's sign at a point inside the piece
// says, and the equation left, free of absolute values, is solved; its
// solutions count where they lie on the closed piece. A piece on which the
// equation holds throughout makes the answer an interval, which no solution
// set holds, unless the equation holds on every piece: then the answer is
// all real numbers. The split accounts for every piece or fails as a whole,
// so an answer is never a part of the truth.
//
// Where the pieces cannot be found (an argument whose zeros the solver does
// not find, or that has no value inside a piece, as a root outside its
// domain), the two cases of the first absolute value are solved instead,
// and each must give a finite list.

#include "mexpression.h"
#include "mexpression_solvinghelpers.h"

#include "math/expressionvalues.h"
#include "math/mequation.h"
#include "math/msolutionset.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace solving;

namespace {

// More absolute values and breakpoints than any equation the topics write.
constexpr int kMaxAbsoluteValues = 32;
constexpr int kMaxBreakpoints = 64;
// Two breakpoints closer than this (relative to their size) are one; a
// value this close to a piece's end lies on the piece.
constexpr double kPointTolerance = 1e-9;
// An argument this close to 0 at a point inside a piece has no clear sign.
constexpr double kSignTolerance = 1e-12;

double nearness(double v)
{
    return kPointTolerance * std::max(1.0, std::fabs(v));
}

// The arguments of every absolute value that holds the variable, outer
// ones first; false past the cap.
bool collectArguments(MExpression e, std::vector<MExpression>& arguments)
{
    MExpression absolute;
    while (e.findKind(kExpressionAbsoluteValue, absolute, true)) {
        if (absolute.childCount() != 1 || int(arguments.size()) >= kMaxAbsoluteValues)
            return false;
        arguments.push_back(absolute.child(0));
        if (!e.replaceSubexpression(absolute, absolute.child(0)))
            return false;
    }
    return true;
}

// Where w can change its sign: its zeros and the values that make one of
// its denominators 0. False when they are not a finite list of numbers.
bool addBreakpoints(const MExpression& w, std::vector<double>& points)
{
    MSolutionSet zeros;
    MSolutionSet poles;
    if (!MEquation(w, MExpression(0)).solve(zeros, nullptr, 1) || zeros.kind() != kSolutionList)
        return false;
    w.findExcludedValues(poles, nullptr);
    if (poles.kind() != kSolutionList)
        return false;
    for (const MSolutionSet* set : { &zeros, &poles }) {
        for (int k = 0; k < set->count(); ++k) {
            MExpression value;
            double v = 0;
            if (!set->solutionAt(k, value) || !finiteValueOf(value, v))
                return false;
            points.push_back(v);
        }
    }
    return true;
}

// e with every absolute value replaced by its argument, or by the
// argument's negation, as the argument's sign at x says; false when an
// argument has no clear sign there.
bool withSignsAt(MExpression e, char letter, double x, MExpression& out)
{
    MExpression absolute;
    for (int k = 0; e.findKind(kExpressionAbsoluteValue, absolute, true); ++k) {
        if (k >= kMaxAbsoluteValues || absolute.childCount() != 1)
            return false;
        const MExpression w = absolute.child(0);
        double v = 0;
        if (!w.evaluate(&v, letter, x) || !std::isfinite(v) || std::fabs(v) < kSignTolerance)
            return false;
        if (!e.replaceSubexpression(absolute, v > 0 ? w : negation(w)))
            return false;
    }
    out = e;
    return true;
}

enum class PieceAnswer { kValues, kWhole, kUnsolved };

// The solutions of g = 0 (g free of absolute values) on the piece from lo
// to hi, both ends included, into values; kWhole when g = 0 holds on the
// whole piece, but perhaps for single points.
PieceAnswer solvePiece(const MExpression& g, double lo, double hi, MSolutionSet& values)
{
    const MExpression standard = simplified(g, kSimplifyStandard);
    if (standard.countVariables(true, true) == 0) {
        double v = 0;
        if (!finiteValueOf(standard, v))
            return PieceAnswer::kUnsolved;
        return std::fabs(v) < kSignTolerance ? PieceAnswer::kWhole : PieceAnswer::kValues;
    }
    MSolutionSet found;
    found.setTrackMultiplicity(values.tracksMultiplicity() ? 1 : 0);
    if (!MEquation(g, MExpression(0)).solve(found, nullptr, 1))
        return PieceAnswer::kUnsolved;
    if (found.kind() != kSolutionList)
        return PieceAnswer::kWhole;
    for (int k = 0; k < found.count(); ++k) {
        MExpression value;
        int multiplicity = 1;
        double v = 0;
        if (!found.solutionAt(k, value, multiplicity))
            continue;
        // A value without a number cannot be placed; the check of the
        // caller's equation decides on it.
        if (finiteValueOf(value, v) && (v < lo - nearness(lo) || v > hi + nearness(hi)))
            continue;
        values.addSolution(value, multiplicity < 1 ? 1 : multiplicity);
    }
    return PieceAnswer::kValues;
}

enum class SplitAnswer { kSolved, kDeclined, kNoPieces };

// The piece by piece solve of e = 0 into result.
SplitAnswer solveByPieces(const MExpression& e, MSolutionSet& result)
{
    const char letter = e.getSingleVariable();
    std::vector<MExpression> arguments;
    if (!letter || !collectArguments(e, arguments) || arguments.empty())
        return SplitAnswer::kNoPieces;
    std::vector<double> points;
    for (const MExpression& w : arguments) {
        if (!addBreakpoints(w, points))
            return SplitAnswer::kNoPieces;
    }
    std::sort(points.begin(), points.end());
    std::vector<double> breakpoints;
    for (double p : points) {
        if (breakpoints.empty() || p - breakpoints.back() > nearness(p))
            breakpoints.push_back(p);
    }
    if (int(breakpoints.size()) > kMaxBreakpoints)
        return SplitAnswer::kNoPieces;

    const int n = int(breakpoints.size());
    const double infinity = std::numeric_limits<double>::infinity();
    std::vector<MExpression> cases;
    std::vector<double> lows;
    std::vector<double> highs;
    for (int i = 0; i <= n; ++i) {
        const double lo = i > 0 ? breakpoints[size_t(i - 1)] : -infinity;
        const double hi = i < n ? breakpoints[size_t(i)] : infinity;
        const double inside = n == 0 ? 0 : i == 0 ? hi - 1 : i == n ? lo + 1 : lo + (hi - lo) / 2;
        MExpression g;
        if (!withSignsAt(e, letter, inside, g))
            return SplitAnswer::kNoPieces;
        cases.push_back(g);
        lows.push_back(lo);
        highs.push_back(hi);
    }
    int whole = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const PieceAnswer answer = solvePiece(cases[i], lows[i], highs[i], result);
        if (answer == PieceAnswer::kUnsolved)
            return SplitAnswer::kDeclined;
        if (answer == PieceAnswer::kWhole)
            ++whole;
    }
    if (whole == int(cases.size())) {
        result.setKind(kSolutionAllReals);
        return SplitAnswer::kSolved;
    }
    // An interval, a half line or a union of them.
    return whole > 0 ? SplitAnswer::kDeclined : SplitAnswer::kSolved;
}

// The two cases of the first absolute value |w|: w >= 0 and w <= 0, each of
// which must give a finite list; a value counts only where its case's sign
// holds.
bool solveTwoCases(const MExpression& e, const MExpression& absolute, MSolutionSet& result)
{
    const MExpression& w = absolute.child(0);
    const char letter = e.getSingleVariable();
    for (int sign : { 1, -1 }) {
        MExpression side(e);
        side.replaceSubexpression(absolute, sign > 0 ? w : negation(w));
        MSolutionSet found;
        found.setTrackMultiplicity(result.tracksMultiplicity() ? 1 : 0);
        if (!MEquation(side, MExpression(0)).solve(found, nullptr, 1) || found.kind() != kSolutionList)
            return false;
        for (int k = 0; k < found.count(); ++k) {
            MExpression value;
            int multiplicity = 1;
            double x = 0;
            double v = 0;
            if (!found.solutionAt(k, value, multiplicity))
                continue;
            if (letter && finiteValueOf(value, x) && w.evaluate(&v, letter, x) && std::isfinite(v)
                && sign * v < -nearness(v))
                continue;
            result.addSolution(value, multiplicity < 1 ? 1 : multiplicity);
        }
    }
    return true;
}

} // namespace

bool MExpression::solveWithAbsoluteValue(MSolutionSet& set) const
{
    MExpression absolute;
    if (!findKind(kExpressionAbsoluteValue, absolute, false) || absolute.childCount() != 1)
        return false;
    MSolutionSet running;
    running.setTrackMultiplicity(set.tracksMultiplicity() ? 1 : 0);
    switch (solveByPieces(*this, running)) {
    case SplitAnswer::kSolved:
        set = running;
        return true;
    case SplitAnswer::kDeclined:
        return false;
    case SplitAnswer::kNoPieces:
        break;
    }
    running.clear();
    if (!solveTwoCases(*this, absolute, running))
        return false;
    set = running;
    return true;
}
