/*
 * Works out the solution set of an inequality question from its printed body, without asking the
 * generator that drew it, and reports the first mismatch as text, an empty string meaning none was
 * found. A checker turns the body into an MNumberSet, reads the right answer back through
 * choiceParts, compares the two with sameNumberSet, and requires every other choice to miss the
 * set in at least one part. Expressions are sampled at a few points rather than solved
 * symbolically, so comparisons use tolerances. The same objects are also written as SymPy input,
 * and the topic functions pair generators with checkers and option cases.
 */
#include "inequalitiestopics.h"

#include "topics/inequalities/mabsvalueinequalitiesgenerator.h"
#include "topics/inequalities/mcompoundinequalitiesgenerator.h"
#include "topics/inequalities/mgraphinequalitiesgenerator.h"
#include "topics/inequalities/mmultistepinequalitiesgenerator.h"
#include "topics/inequalities/monestepinequalitiesgenerator.h"
#include "topics/inequalities/mtwostepinequalitiesgenerator.h"

#include "questions/mexpquestion.h"
#include "expressioncorpus.h"
#include "geometry/mshape.h"
#include "math/mcompoundinequality.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "topics/algebra1topics.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Stands for the missing end of a ray; code that compares or prints ends has to treat it apart
// from finite numbers.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Ends this close (relative) are one end: fractions and their decimals.
constexpr double kEndTolerance = 1e-7;
// Read-back values are written as rationals of at most this denominator.
constexpr int kLargestDenominator = 2000;

// A change of the sides' difference this small beside its values is the
// letter cancelled, left as rounding noise of decimal products (-91.8 b on
// both sides leaves 1e-12, which read as a slope put the end at 8e15).
constexpr double kCancelledTolerance = 1e-9;

// The scale is the larger of 1 and |value|, so small values get an absolute tolerance. A change of
// 1e-12 beside -91.8 is under the limit of about 9.2e-8 and counts as cancelled.
bool cancels(double change, double value)
{
    return std::fabs(change) <= kCancelledTolerance * std::max(1.0, std::fabs(value));
}

// Compares relative to a, but never more finely than kEndTolerance itself, so ends near 0 do not
// need to agree to the last bit.
bool nearlyEqual(double a, double b)
{
    // Infinite ends need an exact comparison: with a infinite and b = 5 both sides of the
    // tolerance test below are infinite and it would hold, while two equal infinities subtract to
    // NaN and it would fail.
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    return std::fabs(a - b) <= kEndTolerance * std::max(1.0, std::fabs(a));
}

// An empty list and a list of several objects both give null. The typed readers below accept null,
// so calls can be nested without a test in between.
const MMathObject* onlyObject(const MMathList& list)
{
    return list.count() == 1 ? list.at(0) : nullptr;
}

// Checks the type tag before the cast, because static_cast would not notice a wrong type; null and
// other types both come back as null.
const MInequality* inequalityOf(const MMathObject* o)
{
    return o && o->type() == kMathObjectInequality ? static_cast<const MInequality*>(o->getObject()) : nullptr;
}

const MSolutionSet* solutionSetOf(const MMathObject* o)
{
    return o && o->type() == kMathObjectSolutionSet ? static_cast<const MSolutionSet*>(o->getObject()) : nullptr;
}

// All real numbers or no solution; false for a set of listed values.
bool specialSet(const MSolutionSet& solutions, MNumberSet& set)
{
    // Cleared first, so that no solution is reported as true with an empty set; callers must look
    // at the return value to tell that from a set that cannot be read.
    set.clear();
    if (solutions.kind() == kSolutionAllReals) {
        MNumberLineInterval all;
        all.low = -kInfinity;
        all.high = kInfinity;
        all.lowArrow = all.highArrow = true;
        set << all;
        return true;
    }
    return solutions.isEmpty();
}

const MCompoundInequality* compoundOf(const MMathObject* o)
{
    return o && o->type() == kMathObjectCompoundInequality ? static_cast<const MCompoundInequality*>(o->getObject())
                                                           : nullptr;
}

const MEquation* equationOf(const MMathObject* o)
{
    return o && o->type() == kMathObjectEquation ? static_cast<const MEquation*>(o->getObject()) : nullptr;
}

// Whether value rel 0, rounding noise taken as 0.
bool relationHolds(int relation, double value)
{
    // Decimal arithmetic may leave 1e-12 where the exact value is 0; untouched, it would make ">
    // 0" true and "<= 0" false.
    if (std::fabs(value) < kEndTolerance)
        value = 0;
    switch (relation) {
    case kRelationLess: return value < 0;
    case kRelationLessOrEqual: return value <= 0;
    case kRelationGreater: return value > 0;
    case kRelationGreaterOrEqual: return value >= 0;
    default: return false;
    }
}

// A starting piece for halfLinePiece, which then replaces one end together with its closed and
// arrow flags.
MNumberLineInterval wholeLine()
{
    MNumberLineInterval all;
    all.low = -kInfinity;
    all.high = kInfinity;
    all.lowArrow = all.highArrow = true;
    return all;
}

// The common part of two intervals; false when they share no number.
bool intersectPieces(const MNumberLineInterval& p, const MNumberLineInterval& q, MNumberLineInterval& out)
{
    out = MNumberLineInterval();
    // The larger low end wins. At equal ends the open one wins, since a number has to lie in both
    // pieces: [2, 5] and (2, 9] share (2, 5].
    if (p.low > q.low || (p.low == q.low && !p.lowClosed)) {
        out.low = p.low;
        out.lowClosed = p.lowClosed;
    } else {
        out.low = q.low;
        out.lowClosed = q.lowClosed;
    }
    // Mirror of the low end: the smaller high end wins, and the open one on a tie.
    if (p.high < q.high || (p.high == q.high && !p.highClosed)) {
        out.high = p.high;
        out.highClosed = p.highClosed;
    } else {
        out.high = q.high;
        out.highClosed = q.highClosed;
    }
    // The arrows follow from the resulting ends and are not copied, since each end may come from a
    // different piece.
    out.lowArrow = std::isinf(out.low);
    out.highArrow = std::isinf(out.high);
    // Pieces that meet in one point share it only if both ends are closed: t <= 3 and t >= 3 leave
    // [3, 3], but t < 3 and t >= 3 leave nothing.
    if (nearlyEqual(out.low, out.high))
        return out.lowClosed && out.highClosed;
    return out.low < out.high;
}

// Intersects every pair of pieces, which is all an intersection of unions needs. An empty input
// gives an empty result, and the pieces come out sorted by low end.
MNumberSet intersectSets(const MNumberSet& a, const MNumberSet& b)
{
    MNumberSet out;
    for (const MNumberLineInterval& p : a) {
        for (const MNumberLineInterval& q : b) {
            MNumberLineInterval common;
            if (intersectPieces(p, q, common))
                out << common;
        }
    }
    std::sort(out.begin(), out.end(), [](const MNumberLineInterval& p, const MNumberLineInterval& q) { return p.low < q.low; });
    return out;
}

// Sorts and then sweeps once, joining each piece to the last one written where they touch. The
// argument is taken by value because the sort reorders it.
MNumberSet uniteSets(MNumberSet pieces)
{
    // At one low end the closed piece first: it decides the union's end.
    std::sort(pieces.begin(), pieces.end(), [](const MNumberLineInterval& p, const MNumberLineInterval& q) {
        return p.low < q.low || (p.low == q.low && p.lowClosed && !q.lowClosed);
    });
    MNumberSet out;
    for (const MNumberLineInterval& p : pieces) {
        if (!out.isEmpty()) {
            MNumberLineInterval& last = out.last();
            // Pieces join if they overlap, or if they meet and at least one of the meeting ends is
            // closed. So (1, 3) and [3, 5) become (1, 5), while (1, 3) and (3, 5) stay apart
            // because 3 is missing.
            const bool touches = last.high > p.low + kEndTolerance
                || (nearlyEqual(last.high, p.low) && (last.highClosed || p.lowClosed));
            if (touches) {
                // Extends only when the new piece reaches further, so [0, 9] followed by [1, 4]
                // keeps its end at 9. At equal high ends a closed end replaces an open one.
                if (p.high > last.high || (nearlyEqual(p.high, last.high) && p.highClosed)) {
                    last.high = p.high;
                    last.highClosed = p.highClosed;
                    last.highArrow = p.highArrow;
                }
                continue;
            }
        }
        out << p;
    }
    return out;
}

// Solves the parts separately and combines them by the connector: t > 1 with t <= 4 gives (1, 4]
// for "and", the whole line for "or". A part whose letter cancels still counts, as inequalitySet
// gives it everything or nothing.
bool compoundSet(const MCompoundInequality& compound, MNumberSet& set)
{
    MNumberSet first;
    MNumberSet second;
    if (!inequalitySet(compound.first(), first) || !inequalitySet(compound.second(), second))
        return false;
    if (compound.connector() == kConnectorAnd)
        set = intersectSets(first, second);
    else if (compound.connector() == kConnectorOr)
        set = uniteSets(first + second);
    else
        return false;
    return true;
}

// Depth-first search that stops at the first bars it meets, e itself included. The pointer refers
// into e, so it must not outlive it; null means there are no bars.
const MExpression* absoluteValueIn(const MExpression& e)
{
    if (e.kind() == kExpressionAbsoluteValue)
        return &e;
    for (int i = 0; i < e.childCount(); ++i) {
        if (const MExpression* found = absoluteValueIn(e.child(i)))
            return found;
    }
    return nullptr;
}

// The numbers t of one half-line (t <= z, or t >= z) with g0 + slope (t - z) rel 0.
MNumberSet halfLinePiece(double g0, double slope, double z, bool below, int relation)
{
    // Both halves include z, so the union taken by the caller closes up again at the kink instead
    // of leaving a gap there.
    MNumberLineInterval half = wholeLine();
    if (below) {
        half.high = z;
        half.highClosed = true;
        half.highArrow = false;
    } else {
        half.low = z;
        half.lowClosed = true;
        half.lowArrow = false;
    }
    // With the letter outside the bars too, one side can be flat, as x + |x| is below 0. There is
    // no root to divide for, so the half holds entirely or not at all, as g0 decides.
    if (cancels(slope, g0))
        return relationHolds(relation, g0) ? MNumberSet{ half } : MNumberSet();
    // slope (t - r) rel 0 with r the root: a ray from r.
    const double r = z - g0 / slope;
    // For z = 2, g0 = -3 and slope 1 the root r is 2 + 3 = 5; for slope -1 it is 2 - 3 = -1.
    MNumberLineInterval piece = wholeLine();
    // The sides are dummies; the object is built only to borrow reverseRelation for the division
    // by a negative slope.
    MInequality ray(MExpression(0), relation, MExpression(0));
    if (slope < 0)
        ray.reverseRelation();
    const int direction = ray.relation();
    const bool closed = direction == kRelationLessOrEqual || direction == kRelationGreaterOrEqual;
    if (direction == kRelationLess || direction == kRelationLessOrEqual) {
        piece.high = r;
        piece.highClosed = closed;
        piece.highArrow = false;
    } else {
        piece.low = r;
        piece.lowClosed = closed;
        piece.lowArrow = false;
    }
    // The root may lie outside the half, so the ray has to be cut to it. With z = 0, g0 = 2, slope
    // 1 and ">", the ray t > -2 leaves all of t >= 0.
    return intersectSets({ half }, { piece });
}

const MShape* shapeOf(const MMathObject* o)
{
    return o && o->type() == kMathObjectShape ? static_cast<const MShape*>(o->getObject()) : nullptr;
}

// The picture is passed twice, once as the drawing to read and once as the axis that gives its
// scale. providedLineOf passes two different shapes instead.
bool pictureSet(const MShape& picture, MNumberSet& set)
{
    return readNumberLinePicture(picture, picture, set);
}

// The printed slips no question may show.
QString printedSlip(const QString& text)
{
    // Finds a 1 standing directly before a letter unless a digit or a point precedes it: "1x" and
    // "-1x" match, "21x" and "0.1x" do not.
    static const QRegularExpression unitCoefficient(QStringLiteral("(^|[^0-9.])1[a-z]"));
    static const QRegularExpression plusMinus(QStringLiteral("\\+ *[-\u2212]"));
    // The lookahead spares decimals and longer numbers, so "-0" matches but "-0.5" does not.
    static const QRegularExpression minusZero(QStringLiteral("[-\u2212]0(?![.0-9])"));
    if (unitCoefficient.match(text).hasMatch())
        return QStringLiteral("a coefficient 1");
    if (plusMinus.match(text).hasMatch())
        return QStringLiteral("\"+ -\"");
    if (minusZero.match(text).hasMatch())
        return QStringLiteral("\"-0\"");
    return QString();
}

// The printed form of the math of a list, as AsciiMath writes it.
void appendMarkup(const MMathList& list, QStringList& texts)
{
    for (int i = 0; i < list.count(); ++i) {
        // Only single inequalities and the two halves of compounds are collected; other objects,
        // such as pictures and solution sets, add no text.
        QList<const MInequality*> inequalities;
        if (const MInequality* inequality = inequalityOf(list.at(i)))
            inequalities << inequality;
        else if (const MCompoundInequality* compound = compoundOf(list.at(i)))
            inequalities << &compound->first() << &compound->second();
        for (const MInequality* inequality : inequalities) {
            // AsciiMath writes the relations as words: x+1lt=3.
            QString text = inequality->getMarkup(kMarkupAsciiMath).toQString();
            // Needed before printedSlip runs: in "x+1lt=3" the letter l after the 1 would
            // otherwise pass for a variable with the coefficient 1.
            text.replace(QLatin1String("lt"), QLatin1String("<")).replace(QLatin1String("gt"), QLatin1String(">"));
            texts << text;
        }
    }
}

// Looks through the body and every choice, wrong ones included, and reports the first slip it
// meets.
QString slipsOf(const MExpQuestion& q)
{
    QStringList texts;
    appendMarkup(q.bodyList(), texts);
    for (int i = 0; i < q.getNumChoices(); ++i)
        appendMarkup(q.choiceAt(i), texts);
    for (const QString& text : texts) {
        const QString slip = printedSlip(text);
        if (!slip.isEmpty())
            return QStringLiteral("\"%1\" prints %2").arg(text, slip);
    }
    return QString();
}

// Every choice but the correct one must leave at least one part off the
// answer's set; a right inequality beside a wrong graph is a wrong choice.
QString wrongChoicesOf(const MExpQuestion& q, const MNumberSet& answer)
{
    for (int i = 0; i < q.getNumChoices(); ++i) {
        if (i == q.getCorrectIndex())
            continue;
        QList<MNumberSet> parts;
        // A wrong choice that cannot be read is an error, since nothing can be said about it. The
        // test for no parts also matters because the loop below would leave "all" true for an
        // empty list.
        if (!choiceParts(q.choiceAt(i), parts) || parts.isEmpty())
            return QStringLiteral("the wrong choice %1 does not read").arg(i);
        bool all = true;
        for (const MNumberSet& part : parts)
            all = all && sameNumberSet(part, answer);
        if (all)
            return QStringLiteral("the wrong choice %1 (%2) states the answer %3")
                .arg(i)
                .arg(q.getChoiceText(i).toQString(), describeSet(answer));
    }
    return QString();
}

// The work shape is a bare axis; the answer shape drawn over it shows the answer.
QString providedLineOf(const MExpQuestion& q, const MNumberSet& answer, bool expected)
{
    // The two shapes belong together: an expected line needs both, and an unexpected one must have
    // neither.
    const MShape* work = q.getWorkShape();
    const MShape* shown = q.getAnswerShape();
    if (!expected)
        return work || shown ? QStringLiteral("a line is provided unasked") : QString();
    if (!work || !shown)
        return QStringLiteral("no line is provided");
    MNumberSet onWork;
    // Reading the axis against itself proves that it has a scale. A bare axis reads successfully
    // as the empty set, so failure and emptiness are tested separately.
    if (!readNumberLinePicture(*work, *work, onWork))
        return QStringLiteral("the provided line has no scale");
    if (!onWork.isEmpty())
        return QStringLiteral("the provided line already holds an interval");
    MNumberSet red;
    // The answer shape is read on the scale of the work shape, because that is the axis it is
    // drawn over.
    if (!readNumberLinePicture(*shown, *work, red) || !sameNumberSet(red, answer))
        return QStringLiteral("the answer drawn on the provided line is %1, not %2")
            .arg(describeSet(red), describeSet(answer));
    return QString();
}

// The type of the body decides the mode: an inequality asks for its graph, a shape asks for the
// inequality it pictures. The options of the set are not consulted.
QString checkGraphInequalities(const MExpQuestion& q)
{
    const QString slip = slipsOf(q);
    if (!slip.isEmpty())
        return slip;
    const MMathObject* body = onlyObject(q.bodyList());
    const MMathList& correct = q.choiceAt(q.getCorrectIndex());
    MNumberSet answer;
    // Uses linearInequalitySet rather than inequalitySet, so a body whose letter cancels is
    // rejected here.
    if (const MInequality* given = inequalityOf(body)) {
        // Graph mode: the answer is the line of the given inequality.
        if (!linearInequalitySet(*given, answer))
            return QStringLiteral("the given inequality is not linear in one letter");
        const MShape* picture = shapeOf(onlyObject(correct));
        MNumberSet drawn;
        if (!picture || !pictureSet(*picture, drawn))
            return QStringLiteral("the answer is no number line");
        if (!sameNumberSet(drawn, answer))
            return QStringLiteral("the answer's line shows %1, not %2").arg(describeSet(drawn), describeSet(answer));
        // The provided line is optional in this mode. Its presence is taken from the work shape,
        // so an answer shape without a work shape is still reported as unasked.
        const QString provided = providedLineOf(q, answer, q.getWorkShape() != nullptr);
        if (!provided.isEmpty())
            return provided;
    } else if (const MShape* shown = shapeOf(body)) {
        // Write mode: the answer is an inequality of the line shown.
        if (!pictureSet(*shown, answer) || answer.size() != 1)
            return QStringLiteral("the question's line does not read as one interval");
        // The stated inequality is solved rather than compared as text, so 3 < x and x > 3 both
        // describe the same line.
        const MInequality* stated = inequalityOf(onlyObject(correct));
        MNumberSet written;
        if (!stated || !linearInequalitySet(*stated, written) || !sameNumberSet(written, answer))
            return QStringLiteral("the answer %1 does not describe the line's %2")
                .arg(q.getChoiceText(q.getCorrectIndex()).toQString(), describeSet(answer));
        if (q.getWorkShape() || q.getAnswerShape())
            return QStringLiteral("a write-mode question provides a line");
    } else {
        return QStringLiteral("the body is neither an inequality nor a number line");
    }
    return wrongChoicesOf(q, answer);
}

// The answer (opening with an inequality or a solution set when
// inequalityFirst, else any solution object) and every part of it states the
// set bodySet gives of the body; the choices alike in parts; the provided
// line shows the answer; no wrong choice states it.
QString checkInequalityAnswer(const MExpQuestion& q, bool (*bodySet)(const MMathObject&, MNumberSet&),
                              bool inequalityFirst)
{
    // Printed slips come first because they need no solving; after that each step relies on the
    // set or the parts the step before has read.
    const QString slip = slipsOf(q);
    if (!slip.isEmpty())
        return slip;
    const MMathObject* given = onlyObject(q.bodyList());
    MNumberSet answer;
    // bodySet is what differs between topics. It returns false for an unreadable body, whereas a
    // body without solutions gives true and an empty set.
    if (!given || !bodySet(*given, answer))
        return QStringLiteral("the body is not an inequality of this topic in one letter");
    const MMathList& correct = q.choiceAt(q.getCorrectIndex());
    QList<MNumberSet> parts;
    if (!choiceParts(correct, parts) || parts.isEmpty())
        return QStringLiteral("the answer does not read");
    // Reading the first object is allowed because parts is not empty, which means the list holds
    // at least one object.
    if (inequalityFirst && !inequalityOf(correct.at(0)) && !solutionSetOf(correct.at(0)))
        return QStringLiteral("the answer does not open with an inequality or a solution set");
    for (const MNumberSet& part : parts) {
        if (!sameNumberSet(part, answer))
            return QStringLiteral("the answer %1 shows %2, not %3")
                .arg(q.getChoiceText(q.getCorrectIndex()).toQString(), describeSet(part), describeSet(answer));
    }
    // Solve and graph: the answer with its line, and every choice alike.
    const bool graph = parts.size() == 2;
    for (int i = 0; i < q.getNumChoices(); ++i) {
        QList<MNumberSet> choice;
        // A choice that does not read is passed over here; wrongChoicesOf reports it afterwards. A
        // differing number of parts would let a student pick out the answer by its form alone.
        if (choiceParts(q.choiceAt(i), choice) && choice.size() != parts.size())
            return QStringLiteral("the choice %1 has %2 parts, the answer %3").arg(i).arg(choice.size()).arg(parts.size());
    }
    // A line is expected only if the answer has two parts and a work shape exists. A question with
    // a one-part answer that still carries a line is therefore reported.
    const QString provided = providedLineOf(q, answer, graph && q.getWorkShape() != nullptr);
    if (!provided.isEmpty())
        return provided;
    return wrongChoicesOf(q, answer);
}

// Goes through inequalitySet, so bodies whose letter cancels are solved as well, to the whole line
// or the empty set.
bool linearBodySet(const MMathObject& body, MNumberSet& set)
{
    const MInequality* inequality = inequalityOf(&body);
    return inequality && inequalitySet(*inequality, set);
}

// Has the signature checkInequalityAnswer expects of bodySet; a body that is no inequality gives
// false, as does one without bars.
bool absoluteValueBodySet(const MMathObject& body, MNumberSet& set)
{
    const MInequality* inequality = inequalityOf(&body);
    return inequality && absoluteValueInequalitySet(*inequality, set);
}

bool compoundBodySet(const MMathObject& body, MNumberSet& set)
{
    const MCompoundInequality* compound = compoundOf(&body);
    return compound && compoundSet(*compound, set);
}

// Passes false because the answer may be a compound, as |x| < 3 is solved by -3 < x < 3, so its
// first object is not held to be an inequality or a solution set.
QString checkAbsValueInequality(const MExpQuestion& q)
{
    return checkInequalityAnswer(q, absoluteValueBodySet, false);
}

QString checkCompoundInequality(const MExpQuestion& q)
{
    return checkInequalityAnswer(q, compoundBodySet, false);
}

// Shared by the one-step, two-step and multi-step topics, whose answers open with an inequality
// or, when the letter cancels, may open with a solution set.
QString checkSolvedInequality(const MExpQuestion& q)
{
    return checkInequalityAnswer(q, linearBodySet, true);
}

// Writes a double as an exact fraction, so that SymPy compares sets without rounding. "oo" is
// SymPy's infinity.
std::string rationalText(double v)
{
    if (std::isinf(v))
        return v < 0 ? "-oo" : "oo";
    // Denominators are tried upwards, so the first hit is in lowest terms: -2.5 misses at q = 1
    // and gives Rational(-5, 2) at q = 2. The tolerance grows with q because p - v q is the error
    // of p/q times q. If no denominator fits, the result is "nan".
    for (int q = 1; q <= kLargestDenominator; ++q) {
        const double p = std::round(v * q);
        if (std::fabs(p - v * q) <= 1e-6 * q)
            return "Rational(" + std::to_string(qint64(p)) + ", " + std::to_string(q) + ")";
    }
    return "nan";
}

} // namespace

// --- sets of numbers ----------------------------------------------------------------------

bool linearInequalitySet(const MInequality& inequality, MNumberSet& set)
{
    // Solves by sampling the left side minus the right side, so it works with the letter on either
    // side or on both. Returns false, with the set empty, for anything that is not linear in one
    // letter with a nonzero slope.
    set.clear();
    MExpression difference(kExpressionSum, inequality.left(), MExpression(kExpressionProduct, MExpression(-1), inequality.right()));
    // The letter is taken from the left side, or from the right side when the left gives none, as
    // in 5 < x.
    char letter = inequality.left().getSingleVariable();
    if (!letter)
        letter = inequality.right().getSingleVariable();
    if (!letter)
        return false;
    // d(t) = a t + b from its values at three points (the third proves it linear).
    double d0 = 0, d1 = 0, d2 = 0;
    if (!difference.evaluate(&d0, letter, 0) || !difference.evaluate(&d1, letter, 1) || !difference.evaluate(&d2, letter, 2))
        return false;
    const double a = d1 - d0;
    // Equal steps from 0 to 1 and from 1 to 2 are required. A slope that is only rounding noise is
    // refused too, because dividing by it would put the boundary at a huge meaningless number;
    // inequalitySet takes up that case.
    if (!nearlyEqual(d2 - d1, a) || cancels(a, std::max(std::fabs(d0), std::fabs(d1))))
        return false;
    // For 3 - 2x < 7 the samples are -4, -6 and -8, so a = -2 and the boundary is 4 / -2 = -2. The
    // negative slope then turns "<" into ">", giving x > -2.
    const double boundary = -d0 / a;
    int relation = inequality.relation();
    if (a < 0) {
        // Only the relation of this object is used; its sides are placeholders.
        MInequality flipped(MExpression(0), relation, MExpression(0));
        flipped.reverseRelation();
        relation = flipped.relation();
    }
    MNumberLineInterval piece;
    const bool closed = relation == kRelationLessOrEqual || relation == kRelationGreaterOrEqual;
    if (relation == kRelationLess || relation == kRelationLessOrEqual) {
        piece.low = -kInfinity;
        piece.lowArrow = true;
        piece.high = boundary;
        piece.highClosed = closed;
    } else if (relation == kRelationGreater || relation == kRelationGreaterOrEqual) {
        piece.low = boundary;
        piece.lowClosed = closed;
        piece.high = kInfinity;
        piece.highArrow = true;
    } else {
        // Any other relation has no ray to offer, and the set is still empty at this point.
        return false;
    }
    set << piece;
    return true;
}

// True with an empty set means no number solves the inequality; false means it could not be read.
// Callers have to keep the two apart.
bool inequalitySet(const MInequality& inequality, MNumberSet& set)
{
    if (linearInequalitySet(inequality, set))
        return true;
    // The letter may cancel: then the sides' difference is one number.
    set.clear();
    char letter = inequality.left().getSingleVariable();
    if (!letter)
        letter = inequality.right().getSingleVariable();
    MExpression difference(kExpressionSum, inequality.left(),
                           MExpression(kExpressionProduct, MExpression(-1), inequality.right()));
    double d0 = 0, d1 = 0;
    // Equal values at 0 and 1 are taken to mean the letter has cancelled: 2x + 3 < 2x + 5 gives -2
    // at both, which is below 0, so every number is a solution. With ">" no number would be.
    if (!letter || !difference.evaluate(&d0, letter, 0) || !difference.evaluate(&d1, letter, 1)
        || !nearlyEqual(d0, d1))
        return false;
    // Decimal sides leave rounding noise where the difference is 0.
    if (std::fabs(d0) < kEndTolerance)
        d0 = 0;
    bool holds = false;
    switch (inequality.relation()) {
    case kRelationLess: holds = d0 < 0; break;
    case kRelationLessOrEqual: holds = d0 <= 0; break;
    case kRelationGreater: holds = d0 > 0; break;
    case kRelationGreaterOrEqual: holds = d0 >= 0; break;
    default: return false;
    }
    // Left as constructed it must read as empty in specialSet, which is how the case without
    // solutions gets its empty set.
    MSolutionSet solutions;
    if (holds)
        solutions.setKind(kSolutionAllReals);
    return specialSet(solutions, set);
}

// Splits the line at the zero of the expression inside the bars, because the sides' difference is
// linear on either side of it. Only the first bars found are used, so the method presumes a single
// kink.
bool absoluteValueInequalitySet(const MInequality& inequality, MNumberSet& set)
{
    set.clear();
    const MExpression* bars = absoluteValueIn(inequality.left());
    if (!bars)
        bars = absoluteValueIn(inequality.right());
    char letter = inequality.left().getSingleVariable();
    if (!letter)
        letter = inequality.right().getSingleVariable();
    if (!bars || !letter || bars->childCount() != 1)
        return false;
    // The inside is linear: its zero z is the kink of the sides' difference g.
    const MExpression& inside = bars->child(0);
    double i0 = 0, i1 = 0;
    // A constant inside has no zero, and the division for z below would fail, so it is refused.
    if (!inside.evaluate(&i0, letter, 0) || !inside.evaluate(&i1, letter, 1) || std::fabs(i1 - i0) < 1e-12)
        return false;
    // For |2x - 6| the inside is -6 at 0 and -4 at 1, so z = 6 / 2 = 3.
    const double z = -i0 / (i1 - i0);
    MExpression difference(kExpressionSum, inequality.left(),
                           MExpression(kExpressionProduct, MExpression(-1), inequality.right()));
    double gz = 0, gBelow = 0, gAbove = 0;
    // Three samples suffice: the value at the kink and one a unit away on either side give both
    // slopes.
    if (!difference.evaluate(&gz, letter, z) || !difference.evaluate(&gBelow, letter, z - 1)
        || !difference.evaluate(&gAbove, letter, z + 1))
        return false;
    // For |2x - 6| <= 4 the samples are gz = -4 and -2 on both sides, so the slopes are -2 and 2
    // and the roots 1 and 5. The halves [1, 3] and [3, 5] then unite to [1, 5].
    set = uniteSets(halfLinePiece(gz, gz - gBelow, z, true, inequality.relation())
                    + halfLinePiece(gz, gAbove - gz, z, false, inequality.relation()));
    return true;
}

bool sameNumberSet(const MNumberSet& first, const MNumberSet& second)
{
    // Pieces in any order: a picture holds an "or" compound's rays as drawn.
    const MNumberSet a = uniteSets(first);
    const MNumberSet b = uniteSets(second);
    // After uniteSets both lists are sorted and joined where they touch, so equal sets have the
    // same number of pieces and can be compared index by index.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const MNumberLineInterval& p = a.at(i);
        const MNumberLineInterval& q = b.at(i);
        if (!nearlyEqual(p.low, q.low) || !nearlyEqual(p.high, q.high))
            return false;
        // Whether an infinite end is marked closed says nothing about the set, so the flag counts
        // only at finite ends.
        if ((!std::isinf(p.low) && p.lowClosed != q.lowClosed) || (!std::isinf(p.high) && p.highClosed != q.highClosed))
            return false;
    }
    return true;
}

// Text for failure messages, in interval notation: two pieces may read "(1, 4] u [7, 9)".
QString describeSet(const MNumberSet& set)
{
    if (set.isEmpty())
        return QStringLiteral("the empty set");
    QStringList pieces;
    for (const MNumberLineInterval& p : set)
        pieces << QStringLiteral("%1%2, %3%4")
                      .arg(p.lowClosed ? QLatin1Char('[') : QLatin1Char('('))
                      .arg(p.low)
                      .arg(p.high)
                      .arg(p.highClosed ? QLatin1Char(']') : QLatin1Char(')'));
    return pieces.join(QStringLiteral(" u "));
}

// Gives one set per mathematical object, in the order of the list. On false, parts may already
// hold the sets read before the failing object, so it must not be used.
bool choiceParts(const MMathList& choice, QList<MNumberSet>& parts)
{
    parts.clear();
    for (int i = 0; i < choice.count(); ++i) {
        const MMathObject* part = choice.at(i);
        MNumberSet set;
        if (const MInequality* inequality = inequalityOf(part)) {
            // A choice must state a proper ray here; an inequality whose letter cancels makes the
            // whole choice unreadable.
            if (!linearInequalitySet(*inequality, set))
                return false;
        } else if (const MShape* picture = shapeOf(part)) {
            if (!pictureSet(*picture, set))
                return false;
        } else if (const MSolutionSet* solutions = solutionSetOf(part)) {
            if (!specialSet(*solutions, set))
                return false;
        } else if (const MCompoundInequality* compound = compoundOf(part)) {
            if (!compoundSet(*compound, set))
                return false;
        } else if (const MEquation* equation = equationOf(part)) {
            double v = 0;
            // Only a solved form is accepted: a right side with a value of its own and a letter on
            // the left, as in x = 3, which becomes the closed point [3, 3].
            if (!equation->right().evaluate(&v) || equation->left().getSingleVariable() == 0)
                return false;
            MNumberLineInterval point;
            point.low = point.high = v;
            point.lowClosed = point.highClosed = true;
            set << point;
        } else if (part->type() == kMathObjectText) {
            // Words state no set and add no part. A choice made of words alone therefore returns
            // true with no parts, which is why the checkers also test for an empty list.
            continue;
        } else {
            return false;
        }
        parts << set;
    }
    return true;
}

// SymPy's Interval takes flags for open ends, the reverse of the closed flags kept here: [1, 5)
// becomes Interval(Rational(1, 1), Rational(5, 1), False, True).
std::string numberSetToSympy(const MNumberSet& set)
{
    if (set.isEmpty())
        return "EmptySet";
    std::string out;
    for (const MNumberLineInterval& p : set) {
        const std::string piece = "Interval(" + rationalText(p.low) + ", " + rationalText(p.high) + ", "
            + (p.lowClosed ? "False" : "True") + ", " + (p.highClosed ? "False" : "True") + ")";
        out += out.empty() ? piece : ", " + piece;
    }
    // A single piece is written bare; only several pieces are wrapped in Union.
    return set.size() == 1 ? out : "Union(" + out + ")";
}

// Turns one ray into an inequality, so (-oo, 3] becomes "x <= Rational(3, 1)". An empty set,
// several pieces, a bounded interval or the whole line gives "?".
std::string rayToSympy(const MNumberSet& set, char letter)
{
    if (set.size() != 1)
        return "?";
    const MNumberLineInterval& p = set.first();
    const std::string x(1, letter);
    if (std::isinf(p.low) && !std::isinf(p.high))
        return x + (p.highClosed ? " <= " : " < ") + rationalText(p.high);
    if (!std::isinf(p.low) && std::isinf(p.high))
        return x + (p.lowClosed ? " >= " : " > ") + rationalText(p.low);
    return "?";
}

// Writes the inequality as it stands, unsolved, so that SymPy solves it independently of the
// sampling above. The parentheses keep each side a single operand.
std::string inequalityToSympy(const MInequality& inequality)
{
    // The indexes set in the switch follow the order of this table, so the two have to be changed
    // together.
    static const char* const kSigns[] = { "<", ">", "<=", ">=" };
    int index = -1;
    switch (inequality.relation()) {
    case kRelationLess: index = 0; break;
    case kRelationGreater: index = 1; break;
    case kRelationLessOrEqual: index = 2; break;
    case kRelationGreaterOrEqual: index = 3; break;
    default: return "?";
    }
    return "(" + toSympy(inequality.left()) + ") " + kSigns[index] + " (" + toSympy(inequality.right()) + ")";
}

// Writes the parts of a choice with " ; " between them. An unreadable part stays in place as "?"
// instead of ending the text. The halves of a compound are parenthesised because & and | bind
// tighter than comparisons in Python.
std::string choicePartsToSympy(const MMathList& choice)
{
    std::string out;
    for (int i = 0; i < choice.count(); ++i) {
        const MMathObject* part = choice.at(i);
        std::string text;
        MNumberSet set;
        if (const MInequality* inequality = inequalityOf(part))
            text = inequalityToSympy(*inequality);
        else if (const MShape* picture = shapeOf(part))
            text = pictureSet(*picture, set) ? numberSetToSympy(set) : "?";
        else if (const MSolutionSet* solutions = solutionSetOf(part))
            text = solutionSetToSympy(*solutions);
        else if (const MCompoundInequality* compound = compoundOf(part))
            text = "(" + inequalityToSympy(compound->first()) + (compound->connector() == kConnectorAnd ? ") & (" : ") | (")
                + inequalityToSympy(compound->second()) + ")";
        else if (part->type() == kMathObjectEquation) {
            // A single value, as a point answer or its slip shows it.
            const auto* point = static_cast<const MEquation*>(part->getObject());
            // Python has no equation operator, so equality is written as SymPy's Eq. Both sides
            // are passed on unevaluated, unlike in choiceParts.
            text = "Eq(" + toSympy(point->left()) + ", " + toSympy(point->right()) + ")";
        } else if (part->type() == kMathObjectText)
            continue;
        else
            text = "?";
        out += out.empty() ? text : " ; " + text;
    }
    // An empty list or one of words alone leaves nothing to write and also becomes "?".
    return out.empty() ? "?" : out;
}

// Both parts go out as separate "inequality" fields, with "join" telling how they combine. If the
// body is no compound, the line carries none of these fields.
MSympyLine givenCompoundLine(const QString& caseName, const MExpQuestion& q)
{
    MSympyLine line("inequality-parts", q, caseName);
    if (const MCompoundInequality* given = compoundOf(onlyObject(q.bodyList()))) {
        char letter = 0;
        // The first letter found in either part serves both, since a part may lack a letter on one
        // of its sides.
        for (const MInequality* part : { &given->first(), &given->second() }) {
            if (!letter)
                letter = part->left().getSingleVariable();
            if (!letter)
                letter = part->right().getSingleVariable();
        }
        line.letter(letter);
        line.field("inequality", inequalityToSympy(given->first()));
        line.field("inequality", inequalityToSympy(given->second()));
        line.field("join", given->connector() == kConnectorOr ? "or" : "and");
    }
    return line;
}

// A body that is not an inequality gets neither a letter nor an "inequality" field; for a pictured
// line the SymPy check of the graphing topic adds both itself.
MSympyLine givenInequalityLine(const QString& caseName, const MExpQuestion& q)
{
    MSympyLine line("inequality-parts", q, caseName);
    if (const MInequality* given = inequalityOf(onlyObject(q.bodyList()))) {
        const char letter = given->left().getSingleVariable();
        line.letter(letter ? letter : given->right().getSingleVariable());
        line.field("inequality", inequalityToSympy(*given));
    }
    return line;
}

// --- graphing inequalities ----------------------------------------------------------------

MTopicKitTopic graphInequalitiesTopic()
{
    // Each topic function registers the generators itself, so a program can ask for a single topic
    // without any set-up of its own.
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    // The generator is named by a string and cast to its class below. static_cast checks nothing,
    // so the string and the cast must always name the same class.
    topic.className = "MGraphInequalitiesGenerator";
    topic.checkAnswer = checkGraphInequalities;
    // Writes values well beyond those used by the cases below, flags included, to show how stored
    // options outside their ranges are handled.
    topic.writeOutOfRange = [](MGenerator& g) {
        auto& set = static_cast<MGraphInequalitiesGenerator&>(g);
        set.m_nNumberFormat = 7;
        set.m_nVariableSide = 9;
        set.m_nNegation = 5;
        set.m_nComplexity = 4;
        set.m_bGiveGraph = 3;
    };
    return topic;
}

QList<MTopicOptions> graphInequalitiesCases()
{
    using G = MGraphInequalitiesGenerator;
    // The presets come first and the cases are added to them. Each lambda sets only the fields its
    // case is about; the others keep the values topicCase starts from.
    QList<MTopicOptions> cases = topicPresets();
    // Leads checkGraphInequalities into its second branch, where the body is a shape.
    cases << topicCase<G>("write an inequality for a graph", [](G& g) { g.m_nComplexity = 1; })
          << topicCase<G>("fractions, either side, always negated, no provided line", [](G& g) {
                 g.m_nNumberFormat = 1;
                 g.m_nVariableSide = 2;
                 g.m_nNegation = 2;
                 g.m_bGiveGraph = 0;
             })
          << topicCase<G>("decimals on the right, sometimes negated", [](G& g) {
                 g.m_nNumberFormat = 2;
                 g.m_nVariableSide = 1;
                 g.m_nNegation = 1;
             });
    return cases;
}

// --- one-step inequalities ----------------------------------------------------------------

MTopicKitTopic oneStepInequalitiesTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MOneStepInequalitiesGenerator";
    topic.checkAnswer = checkSolvedInequality;
    topic.writeOutOfRange = [](MGenerator& g) {
        auto& set = static_cast<MOneStepInequalitiesGenerator&>(g);
        set.m_nNumberSize = 99;
        set.m_nNumberFormat = 7;
        set.m_nVariableSide = 9;
        set.m_nComplexity = 5;
        set.m_nDirections = 4;
        set.m_bGiveGraph = 3;
    };
    return topic;
}

QList<MTopicOptions> oneStepInequalitiesCases()
{
    using G = MOneStepInequalitiesGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("fractions, every form, solve only", [](G& g) {
                 g.m_nNumberFormat = 1;
                 // With solving only, the answer has one part, so checkInequalityAnswer will not
                 // accept a provided line.
                 g.m_nDirections = 1;
                 g.m_bSubVar = g.m_bNegPlusVar = g.m_bSubNeg = g.m_bAddNeg = 1;
             })
          << topicCase<G>("decimals, multiplying or dividing, no provided line", [](G& g) {
                 g.m_nNumberFormat = 2;
                 g.m_nComplexity = 1;
                 g.m_bGiveGraph = 0;
             })
          << topicCase<G>("smallest numbers, adding or subtracting", [](G& g) {
                 g.m_nNumberSize = 0;
                 g.m_nComplexity = 0;
                 g.m_bSubVar = g.m_bAddNeg = 1;
             });
    return cases;
}

// --- two-step inequalities ----------------------------------------------------------------

MTopicKitTopic twoStepInequalitiesTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MTwoStepInequalitiesGenerator";
    topic.checkAnswer = checkSolvedInequality;
    topic.writeOutOfRange = [](MGenerator& g) {
        auto& set = static_cast<MTwoStepInequalitiesGenerator&>(g);
        set.m_nNumberSize = 99;
        set.m_nNumberFormat = 7;
        set.m_nVariableSide = 9;
        set.m_nDirections = 4;
        set.m_bGiveGraph = 3;
        // A yes-or-no option is given a value other than 0 and 1 on purpose.
        set.m_bDivNeg = 2;
    };
    return topic;
}

QList<MTopicOptions> twoStepInequalitiesCases()
{
    using G = MTwoStepInequalitiesGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("fractions, either side, solve only", [](G& g) {
                 g.m_nNumberFormat = 1;
                 g.m_nDirections = 1;
             })
          << topicCase<G>("decimals, negative denominators, no provided line", [](G& g) {
                 g.m_nNumberFormat = 2;
                 g.m_bDivNeg = 1;
                 g.m_bGiveGraph = 0;
             })
          << topicCase<G>("smallest numbers on the right, no multiplying first", [](G& g) {
                 g.m_nNumberSize = 0;
                 g.m_nVariableSide = 1;
                 g.m_bBigDivision = 0;
             });
    return cases;
}

// --- multi-step inequalities --------------------------------------------------------------

MTopicKitTopic multiStepInequalitiesTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MMultiStepInequalitiesGenerator";
    // Some bodies here may lose their letter when simplified; linearBodySet reads those through
    // inequalitySet, and the answer may then be a solution set.
    topic.checkAnswer = checkSolvedInequality;
    topic.writeOutOfRange = [](MGenerator& g) {
        auto& set = static_cast<MMultiStepInequalitiesGenerator&>(g);
        set.m_nNumberSize = 99;
        set.m_nNumberFormat = 7;
        set.m_nVariableSide = 9;
        set.m_nComplexity = 5;
        set.m_bBothSides = 4;
        set.m_nDirections = 4;
        set.m_bGiveGraph = 3;
        set.m_bIncludeSpecialCases = 6;
    };
    return topic;
}

QList<MTopicOptions> multiStepInequalitiesCases()
{
    using G = MMultiStepInequalitiesGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("fractions, distributing twice on both sides, solve only", [](G& g) {
                 g.m_nNumberFormat = 1;
                 g.m_nComplexity = 2;
                 g.m_bBothSides = 1;
                 g.m_nDirections = 1;
             })
          << topicCase<G>("decimals, distributing once, no provided line", [](G& g) {
                 g.m_nNumberFormat = 2;
                 g.m_nComplexity = 1;
                 g.m_bGiveGraph = 0;
             })
          << topicCase<G>("decimals on both sides, no distributing", [](G& g) {
                 // This case and the one before use decimals, whose products leave the rounding
                 // noise that kCancelledTolerance and kEndTolerance absorb.
                 g.m_nNumberFormat = 2;
                 g.m_nComplexity = 0;
                 g.m_bBothSides = 1;
                 g.m_nVariableSide = 1;
             })
          << topicCase<G>("smallest numbers, no special cases, solve only", [](G& g) {
                 g.m_nNumberSize = 0;
                 g.m_bIncludeSpecialCases = 0;
                 g.m_nDirections = 1;
             });
    return cases;
}

// --- absolute value inequalities ----------------------------------------------------------

MTopicKitTopic absValueInequalitiesTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MAbsValueInequalitiesGenerator";
    topic.checkAnswer = checkAbsValueInequality;
    topic.writeOutOfRange = [](MGenerator& g) {
        auto& set = static_cast<MAbsValueInequalitiesGenerator&>(g);
        set.m_nNumberSize = 99;
        set.m_nNumberFormat = 7;
        set.m_nDirections = 4;
        set.m_nInsideOperations = 8;
        // The one negative value among these, so that loading is tried below the range as well as
        // above it.
        set.m_nOutsideOperations = -3;
        set.m_bProvideGraph = 3;
        set.m_bSpecialCases = 5;
    };
    return topic;
}

QList<MTopicOptions> absValueInequalitiesCases()
{
    using G = MAbsValueInequalitiesGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("fractions, two operations each side, special cases, solve only", [](G& g) {
                 g.m_nNumberFormat = 1;
                 g.m_nInsideOperations = 2;
                 g.m_nOutsideOperations = 2;
                 g.m_bSpecialCases = 1;
                 g.m_nDirections = 1;
             })
          << topicCase<G>("decimals, one operation each side, no provided line", [](G& g) {
                 g.m_nNumberFormat = 2;
                 g.m_nInsideOperations = 1;
                 g.m_nOutsideOperations = 1;
                 g.m_bProvideGraph = 0;
                 g.m_bReversedSubtraction = 1;
             })
          << topicCase<G>("no operations, smallest numbers, special cases", [](G& g) {
                 g.m_nNumberSize = 0;
                 g.m_nInsideOperations = 0;
                 g.m_nOutsideOperations = 0;
                 g.m_bSpecialCases = 1;
             })
          << topicCase<G>("division outside, one operation inside", [](G& g) {
                 g.m_nInsideOperations = 1;
                 g.m_nOutsideOperations = 1;
                 // Set together with one outside operation, because the case is about dividing the
                 // bars.
                 g.m_bDivisionFirst = 1;
                 g.m_bReversedSubtraction = 1;
             });
    return cases;
}

// --- compound inequalities ----------------------------------------------------------------

MTopicKitTopic compoundInequalitiesTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MCompoundInequalitiesGenerator";
    // Has a checker of its own because the body is a compound, which the readers for single
    // inequalities turn away.
    topic.checkAnswer = checkCompoundInequality;
    topic.writeOutOfRange = [](MGenerator& g) {
        auto& set = static_cast<MCompoundInequalitiesGenerator&>(g);
        set.m_nNumberSize = 99;
        set.m_nNumberFormat = 7;
        set.m_nJunctionType = 9;
        set.m_nDirections = 4;
        set.m_nConjunctionFormat = 6;
        set.m_nComplexity = 5;
        set.m_bGiveGraph = 3;
        set.m_bIncludeSpecialCases = 2;
    };
    return topic;
}

QList<MTopicOptions> compoundInequalitiesCases()
{
    using G = MCompoundInequalitiesGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("fractions, two-step parts, \"and\" written with and, solve only", [](G& g) {
                 g.m_nNumberFormat = 1;
                 g.m_nComplexity = 1;
                 g.m_nJunctionType = 0;
                 // The format concerns "and" compounds, hence m_nJunctionType 0 beside it: 1
                 // writes the word between the parts, while 0, in the last case, gives double
                 // inequalities.
                 g.m_nConjunctionFormat = 1;
                 g.m_nDirections = 1;
             })
          << topicCase<G>("decimals, both sides, special cases, no provided line", [](G& g) {
                 g.m_nNumberFormat = 2;
                 g.m_nComplexity = 2;
                 g.m_bIncludeSpecialCases = 1;
                 g.m_bGiveGraph = 0;
             })
          << topicCase<G>("\"or\" only, one-step with 10 - x, smallest numbers", [](G& g) {
                 // Restricts the set to "or", whose solutions may stay two separate rays;
                 // sameNumberSet sorts the pieces, so the order in which a picture holds them does
                 // not matter.
                 g.m_nJunctionType = 1;
                 g.m_nNumberSize = 0;
                 g.m_bTreatTenMinusX = 1;
             })
          << topicCase<G>("double inequalities with special cases", [](G& g) {
                 g.m_nJunctionType = 0;
                 g.m_nConjunctionFormat = 0;
                 g.m_bIncludeSpecialCases = 1;
             });
    return cases;
}
