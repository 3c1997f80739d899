/*
 * Draws solved inequalities on number lines, compares the sets they show and builds wrong choices
 * for solve-and-graph questions. A wrong choice starts from one working inequality whose relation
 * or boundary is redrawn; it is then paired with a graph and offered to the question until the
 * places are full or the attempt budget ends. The caller's record of shown graphs carries over
 * from one candidate to the next, so the answer's graph must be in it before candidates are made.
 * Further checks test a finished line against the solution it illustrates, and the last functions
 * describe and imitate the way an answer's numbers are written.
 */
#include "inequalitynumberlines.h"

#include "questions/mexpquestion.h"
#include "topicsupport/answercrowd.h"
#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "geometry/minterval.h"
#include "geometry/mlabel.h"
#include "geometry/mlinegraph.h"
#include "geometry/mshape.h"
#include "math/mcompoundinequality.h"
#include "math/mexpression.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/mterm.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr int kLineSpan = 10;
// The boundary's distance from the lines' left end, in units.
constexpr int kLeastLeftRoom = 2;
// With a span of 10, a room of 2 to 8 leaves 2 to 8 units on the right as well. A fractional
// boundary shifts this by less than one unit.
constexpr int kMostLeftRoom = 8;
constexpr double kWorkLineInches = 2.0;
constexpr double kChoiceLineInches = 1.3;
// The answer's label: above the left end, top-left anchored, 10 points.
const MPoint kAnswerLabelPoint(0, -300);
constexpr int kAnswerLabelAnchor = kAnchorLeft | kAnchorTop;
constexpr int kAnswerLabelSize = -200;
// Ends closer than this (relative) are one end.
constexpr double kSameEndTolerance = 1e-9;

} // namespace

// Expects the boundary alone on the right side. Both lines get the same range and interval and
// differ only in printed length. A boundary of 3.5 with a room of 4 is cut to 3, so the lines run
// from -1 to 9.
void setNumberLinesForSolution(const MInequality& solved, MLineGraph& line1, MLineGraph& line2)
{
    double v = 0;
    solved.rightSide().evaluate(&v);
    const int room = randomInt(kLeastLeftRoom, kMostLeftRoom);
    const int lo = int(std::trunc(v)) - room;
    const int hi = lo + kLineSpan;
    const MInterval interval(solved);
    for (MLineGraph* line : { &line1, &line2 }) {
        line->setRangeAndLength(lo, hi, line == &line1 ? kWorkLineInches : kChoiceLineInches);
        line->deleteAllIntervals();
        line->addInterval(interval);
    }
}

// Puts axis and intervals into one shape so that they travel as a single object in a choice. The
// axis is deleted on return, so the result relies on MMathObject keeping its own copy. Without an
// axis the picture is an empty shape.
MMathObject numberLinePicture(const MLineGraph& line)
{
    std::unique_ptr<MShape> axis(line.buildAxis(kNumberLineAxisColour, kNumberLineOpaque, kNumberLineLabelPoints, 0));
    if (!axis)
        return MMathObject(MShape());
    axis->addElement(line.buildIntervals(kNumberLineColour, kNumberLineOpaque));
    return MMathObject(*axis);
}

MShape* numberLineWorkShape(const MLineGraph& line)
{
    return line.buildAxis(kNumberLineAxisColour, kNumberLineOpaque, kNumberLineLabelPoints, 0);
}

// Builds the intervals without an axis, to lie over the work shape made from the same line. The
// label is optional; a null pointer leaves it out.
MShape* numberLineAnswerShape(const MLineGraph& line, const MMathObject* label)
{
    MShape* shape = line.buildIntervals(kNumberLineAnswerColour, kNumberLineOpaque);
    if (label) {
        auto* text = new MLabel(*label, kAnswerLabelPoint, kAnswerLabelAnchor, CString());
        text->content().setColor(kNumberLineAnswerColour);
        text->content().setFontSize(kAnswerLabelSize);
        shape->addElement(text);
    }
    return shape;
}

// Compares the sets rather than the written forms: both ends must agree in place and in being open
// or closed. An empty marker matches nothing, not even another empty marker.
bool sameSolutionSet(const MInequality& a, const MInequality& b)
{
    const MInterval first(a);
    const MInterval second(b);
    if (first.isEmptyMarker() || second.isEmptyMarker())
        return false;
    // A fraction and its decimal may differ in the last binary place.
    auto near = [](double p, double q) { return std::fabs(p - q) <= kSameEndTolerance * std::max(1.0, std::fabs(p)); };
    return near(first.low(), second.low()) && near(first.high(), second.high())
        && (first.lowClosed() != 0) == (second.lowClosed() != 0)
        && (first.highClosed() != 0) == (second.highClosed() != 0);
}

// --- solved inequalities as answers -------------------------------------------------------

const char* const kSolveAndGraphDirections = "Solve each inequality and graph its solution.";
const char* const kSolveOnlyDirections = "Solve each inequality.";

namespace {

const char kSolveAndGraphInstruction[] = "Solve and graph: ";
const char kSolveOnlyInstruction[] = "Solve: ";
const char kGraphSeparator[] = " :  ";
// Candidates' lines span at least this many units.
constexpr int kCandidateLineSpan = 10;
constexpr int kCandidateFitMargin = 1;
// A candidate's graph shows another relation with this chance.
constexpr int kGraphRelationChance = 30;
// A wrong boundary's line reaches 2 to 5 units either side of it.
constexpr int kLeastLineRoom = 2;
constexpr int kMostLineRoom = 5;
// Places 0 to 4; filling stops when the position reaches 5.
constexpr int kChoicesMade = 5;
constexpr int kRelationChangeChance = 50;
// Wrong boundaries lie in [-kWrongBelow top, top].
constexpr int kWrongBelow = 5;

} // namespace

// Builds the answer as a list: the inequality alone, or followed by a separator and the short
// line's picture. The work line is used only when giveGraph is set, and giveGraph has no effect
// unless graph is set too.
MMathList solvedAnswerList(MExpQuestion& question, const MMathObject& answer, const MLineGraph& workLine,
                           const MLineGraph& choiceLine, bool graph, bool giveGraph)
{
    MMathList list(answer);
    question.setInstruction(CString(graph ? kSolveAndGraphInstruction : kSolveOnlyInstruction), true);
    if (!graph)
        return list;
    list.append(MMathObject(kGraphSeparator));
    list.append(numberLinePicture(choiceLine));
    if (giveGraph) {
        // Both shapes come from the same work line, so the answer's intervals fall at the right
        // places on the axis printed beforehand. The question takes over both.
        question.adoptWorkShape(numberLineWorkShape(workLine));
        question.adoptAnswerShape(numberLineAnswerShape(workLine, &answer));
    }
    return list;
}

// Records the set only when it is new; a false return leaves the record as it was.
bool MShownGraphs::add(const MInequality& solved)
{
    for (const MInequality& earlier : m_shown) {
        if (sameSolutionSet(earlier, solved))
            return false;
    }
    m_shown << solved;
    return true;
}

// Turns the line's intervals into a list of ends that can be compared with earlier ones. Unbounded
// ends become infinities marked open, so whatever the interval stores there cannot make two equal
// sets look different.
bool MShownSolutions::add(const MLineGraph& line)
{
    QList<End> set;
    for (const MInterval* interval : line.intervals()) {
        set << End{ interval->isLowUnbounded() ? -HUGE_VAL : interval->low(),
                    interval->isHighUnbounded() ? HUGE_VAL : interval->high(),
                    !interval->isLowUnbounded() && interval->lowClosed() != 0,
                    !interval->isHighUnbounded() && interval->highClosed() != 0 };
    }
    // Sorting makes the order in which intervals were added irrelevant: x > 3 or x < -2 gives the
    // same list as x < -2 or x > 3.
    std::sort(set.begin(), set.end(), [](const End& a, const End& b) { return a.low < b.low; });
    auto near = [](double p, double q) {
        // The exact test must come first: the difference of two equal infinities is not a number
        // and would fail the tolerance test.
        return p == q || std::fabs(p - q) <= kSameEndTolerance * std::max(1.0, std::fabs(p));
    };
    for (const QList<End>& earlier : m_shown) {
        if (earlier.size() != set.size())
            continue;
        bool same = true;
        for (int i = 0; same && i < set.size(); ++i) {
            const End& a = earlier.at(i);
            const End& b = set.at(i);
            same = near(a.low, b.low) && near(a.high, b.high) && a.lowClosed == b.lowClosed
                && a.highClosed == b.highClosed;
        }
        if (same)
            return false;
    }
    m_shown << set;
    return true;
}

// Tells whether the bounded ends can be written with the given number of decimals. For one place,
// 2.5 scales to 25 and fits, while 2.25 scales to 22.5 and does not. Unbounded ends are ignored.
bool lineEndsFitPlaces(const MLineGraph& line, int places)
{
    const double scale = std::pow(10.0, places);
    auto fits = [scale](double end) {
        const double scaled = end * scale;
        return std::fabs(scaled - std::round(scaled)) <= kSameEndTolerance * std::max(1.0, std::fabs(scaled)) * 1e3;
    };
    for (const MInterval* interval : line.intervals()) {
        if ((!interval->isLowUnbounded() && !fits(interval->low()))
            || (!interval->isHighUnbounded() && !fits(interval->high())))
            return false;
    }
    return true;
}

namespace {

// Whether the inequality holds at t (its letter's value), rounding noise as equality.
bool holdsAt(const MInequality& inequality, char letter, double t, bool& known)
{
    double left = 0;
    double right = 0;
    known = inequality.left().evaluate(&left, letter, t) && inequality.right().evaluate(&right, letter, t);
    // The difference is set to zero when it is tiny beside the two sides. For 3x < 0.9 at 0.3 the
    // product comes out just below 0.9, and without this step the strict relation would seem to
    // hold at its own boundary.
    double d = left - right;
    if (std::fabs(d) <= 1e-9 * std::max(1.0, std::fabs(left) + std::fabs(right)))
        d = 0;
    switch (inequality.relation()) {
    case kRelationLess: return d < 0;
    case kRelationLessOrEqual: return d <= 0;
    case kRelationGreater: return d > 0;
    case kRelationGreaterOrEqual: return d >= 0;
    default: known = false; return false;
    }
}

// Compares exactly, with no tolerance. A value inside one interval is enough, so several intervals
// read as joined by "or".
bool lineHolds(const MLineGraph& line, double t)
{
    for (const MInterval* interval : line.intervals()) {
        const bool aboveLow = interval->isLowUnbounded() || t > interval->low()
            || (t == interval->low() && interval->lowClosed());
        const bool belowHigh = interval->isHighUnbounded() || t < interval->high()
            || (t == interval->high() && interval->highClosed());
        if (aboveLow && belowHigh)
            return true;
    }
    return false;
}

} // namespace

// Tests by sampling: the compound and the line must agree far out on both sides and just beside
// the possible ends. This suffices where the truth changes only at the collected ends. A part that
// cannot be evaluated at a sample makes the result false.
bool lineShowsCompound(const MCompoundInequality& compound, const MLineGraph& line)
{
    char letter = 0;
    for (const MInequality* part : { &compound.first(), &compound.second() }) {
        if (!letter)
            letter = part->left().getSingleVariable();
        if (!letter)
            letter = part->right().getSingleVariable();
    }
    QList<double> ends;
    for (const MInterval* interval : line.intervals()) {
        if (!interval->isLowUnbounded())
            ends << interval->low();
        if (!interval->isHighUnbounded())
            ends << interval->high();
    }
    // The parts' own boundaries are needed besides the line's ends. If x < 2 or x > 5 were drawn
    // as the whole line, there would be no finite end to sample, and both far points would agree;
    // only the samples beside 2 and 5 reveal the gap.
    for (const MInequality* part : { &compound.first(), &compound.second() }) {
        MInequality solved;
        double v = 0;
        if (part->solve(solved) && solved.right().evaluate(&v))
            ends << v;
    }
    // The far points check the unbounded directions and count on the ends lying well inside them.
    QList<double> points = { -1e6, 1e6 };
    for (double e : ends) {
        // The step grows with the end's size, and must stay well above the rounding tolerance of
        // holdsAt, or a point beside an end would count as the end itself. For an end of 5 the
        // samples are 4.99995 and 5.00005.
        const double beside = 1e-5 * std::max(1.0, std::fabs(e));
        points << e << e - beside << e + beside;
    }
    for (double t : points) {
        bool known1 = false;
        bool known2 = false;
        const bool first = holdsAt(compound.first(), letter, t, known1);
        const bool second = holdsAt(compound.second(), letter, t, known2);
        if (!known1 || !known2)
            return false;
        const bool holds = compound.connector() == kConnectorOr ? first || second : first && second;
        // At an end the line's own value decides; rounding may leave it a hair off.
        if (holds != lineHolds(line, t) && !ends.contains(t))
            return false;
    }
    return true;
}

// A single inequality is joined to itself by "and", which leaves its set unchanged and lets one
// test serve both types. Other kinds of solution are not tested and give true.
bool lineShowsSolution(const MMathObject& solution, const MLineGraph& line)
{
    if (solution.type() == kMathObjectCompoundInequality)
        return lineShowsCompound(*static_cast<const MCompoundInequality*>(solution.getObject()), line);
    if (solution.type() == kMathObjectInequality) {
        const auto& inequality = *static_cast<const MInequality*>(solution.getObject());
        return lineShowsCompound(MCompoundInequality(inequality, kConnectorAnd, inequality), line);
    }
    return true;
}

bool lineIsReadable(const MLineGraph& line)
{
    constexpr double kShortestPiece = 0.5;
    for (const MInterval* interval : line.intervals()) {
        if (interval->isLowUnbounded() || interval->isHighUnbounded())
            continue;
        // A width of zero is a single point and passes; only a piece such as 1 to 1.25, longer
        // than zero but under half a unit, is refused.
        const double width = interval->high() - interval->low();
        if (width > 0 && width < kShortestPiece)
            return false;
    }
    return true;
}

// Adds the graph to a candidate that already holds the written inequality. The graph may be drawn
// with another relation than the text, so the two can disagree. A false return means the set was
// shown before, and the candidate is then incomplete and must be dropped.
bool appendCandidateGraph(MInequality& a, MLineGraph& line, MShownGraphs& shown, MMathList& candidate, bool fit)
{
    line.deleteAllIntervals();
    const int relation = a.relation();
    if (randomChance(kGraphRelationChance))
        a.setRelation(randomInequalitySign());
    // The set is tested as drawn, before the written relation is put back. It stays recorded even
    // if the choice is turned down later, so a redraw cannot bring the same graph again.
    const bool fresh = shown.add(a);
    line.addInterval(MInterval(a));
    // Restored before either return, because the caller goes on working with this inequality.
    a.setRelation(relation);
    if (!fresh)
        return false;
    if (fit)
        line.fitRangeToIntervals(kCandidateFitMargin);
    // Comes after the fitting, which may leave a short line. Unfitted lines need it too: a
    // boundary of 3 with 2 units below and 3 above spans only 1 to 6.
    line.widenRange(kCandidateLineSpan);
    candidate.append(MMathObject(kGraphSeparator));
    candidate.append(numberLinePicture(line));
    return true;
}

// Draws the direction only; whether the end is included is the caller's choice and holds for both
// outcomes.
void setRandomRelationOfStrictness(MInequality& a, bool inclusive)
{
    if (inclusive)
        a.setRelation(randomChance(chance::kHalf) ? kRelationLessOrEqual : kRelationGreaterOrEqual);
    else
        a.setRelation(randomChance(chance::kHalf) ? kRelationLess : kRelationGreater);
}

// Replaces the boundary and keeps the relation. The range is built round the truncated value: for
// -3.5 with 2 units below, the line starts at -5, which is 1.5 units from the boundary.
void setCandidateBoundary(MInequality& a, const MExpression& b, MLineGraph& line)
{
    a.right() = b;
    double v = 0;
    b.evaluate(&v);
    const int w = int(std::trunc(v));
    // Drawn before the call below, since C++ leaves the order of evaluation between arguments open
    // and the two draws could otherwise change places.
    const int below = randomInt(kLeastLineRoom, kMostLineRoom);
    line.setRange(w - below, w + randomInt(kLeastLineRoom, kMostLineRoom));
}

// Starts the candidate afresh on each call. With a graph, the record of shown graphs decides
// whether it is usable; without one, only the answer's set is ruled out.
bool makeSolvedCandidate(MInequality& a, const MInequality& answer, bool graph, MLineGraph& line,
                         MShownGraphs& shown, MMathList& candidate, bool fit)
{
    candidate.clear();
    candidate.append(MMathObject(a));
    if (graph)
        return appendCandidateGraph(a, line, shown, candidate, fit);
    // The answer's graph is shown already, so only an inequality without a
    // graph can state the answer's set in every part.
    return !sameSolutionSet(a, answer);
}

// Fills the places from position up to 4. The working inequality keeps its state between draws, so
// each draw changes either the relation or the boundary and leaves the other part as it was. False
// means the budget ran out; choices already accepted stay in the question.
bool addSolvedWrongChoices(MExpQuestion& question, int position, MInequality& a, const MInequality& answer,
                           const MExpression* answerBoundary, bool inclusive, int top, int kind, bool graph,
                           MLineGraph& line, MShownGraphs& shown, MAttemptBudget& budget, bool fit)
{
    // The last shown place keeps the answer among choices of its sign, for a while.
    const int lastShown = choiceforms::lastShownPosition(question);
    // Caps the redraws made for the sake of form, so that a place where no candidate suits is
    // still filled afterwards.
    int crowdDraws = 0;
    while (position < kChoicesMade) {
        if (!budget.spend())
            return false;
        if (randomChance(kRelationChangeChance))
            setRandomRelationOfStrictness(a, inclusive);
        else if (answerBoundary)
            setCandidateBoundary(a, randomBoundaryInFormOf(*answerBoundary, -kWrongBelow * top, top, kind), line);
        else
            setCandidateBoundary(a, writtenAsSolved(randomNumber(-kWrongBelow * top, top, kind)), line);
        MMathList candidate;
        if (!makeSolvedCandidate(a, answer, graph, line, shown, candidate, fit))
            continue;
        if (position == lastShown && crowdDraws < choiceforms::kSameFormDraws
            && choiceforms::leavesAnswerAlone(question, candidate, solutionForm)) {
            ++crowdDraws;
            continue;
        }
        // A refused choice leaves the position unchanged, and the next draw tries for the same
        // place.
        if (question.setChoice(position, candidate, false))
            ++position;
    }
    return true;
}

// --- the printed form of a choice ----------------------------------------------------------

namespace {

// A side's numbers: a mixed number reads otherwise than a fraction.
QString sideForm(const MExpression& side)
{
    const QString form = choiceforms::printedNumberForm(side);
    return choiceforms::writesMixedNumber(side) ? form + QStringLiteral(" mixed") : form;
}

QString relationForm(const MInequality& relation)
{
    return sideForm(relation.left()) + QLatin1Char(',') + sideForm(relation.right());
}

} // namespace

// Describes how a solution is written, for comparing choices by their looks. The relation sign is
// left out, so x < 3 and x > 3 have the same form.
QString solutionForm(const MMathObject& solution)
{
    switch (solution.type()) {
    case kMathObjectInequality:
        return QStringLiteral("inequality ") + relationForm(*static_cast<const MInequality*>(solution.getObject()));
    case kMathObjectCompoundInequality: {
        const auto* compound = static_cast<const MCompoundInequality*>(solution.getObject());
        return QStringLiteral("compound ") + relationForm(compound->first()) + QLatin1Char(';')
            + relationForm(compound->second());
    }
    default:
        return choiceforms::printedForm(solution);
    }
}

// Draws a wrong boundary that is written like the answer's, so that the answer does not stand out
// by its number. Only a non-integer answer of the fraction kind takes the path below; the rest is
// left to the shared helper.
MExpression randomBoundaryInFormOf(const MExpression& answerBoundary, int low, int top, int kind)
{
    if (kind != kRandomFraction || answerBoundary.isExactInteger())
        return choiceforms::randomNumberInFormOf(answerBoundary, low, top, kind, true);
    // A fraction beside a fraction: the kind's draw, an integer drawn again
    // and a mixed number written as one fraction.
    MExpression drawn;
    // The number of draws is limited, so if none gives a fraction the last one drawn is used, even
    // an integer.
    for (int draw = 0; draw < choiceforms::kSameFormDraws; ++draw) {
        drawn = randomNumber(low, top, kind);
        if (drawn.isValid() && !drawn.isExactInteger())
            break;
    }
    return writtenAsSolved(drawn);
}

// Rewrites a mixed number as a single fraction and returns other expressions unchanged. It relies
// on the raw numerator counting the whole part as well.
MExpression writtenAsSolved(const MExpression& number)
{
    if (number.kind() == kExpressionTerm && number.term().coefficient().kind() == kNumberMixed) {
        const MNumber& mixed = number.term().coefficient();
        return MExpression(MTerm(MNumber(mixed.rawNumerator(), mixed.rawDenominator(), 0, 0)));
    }
    return number;
}
