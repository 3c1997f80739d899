/*
 * Builds the topic kits of the radical topics: for each topic the rule that judges a question, the
 * out-of-range values to load and what they must load as, plus a list of option cases. The rules
 * read the body and choices as math objects and compare them by numeric value, then look at their
 * structure and printed text. A rule returns an empty string when all is well and otherwise the
 * first problem found. Radical equations are solved again here from sampled values. Sweeps feed
 * one shared store of counts, which the checks on absolute values and looks read.
 */
#include "radicalexpressionstopics.h"

#include "topics/radical-expressions/maddradicalsgenerator.h"
#include "topics/radical-expressions/mdistancegenerator.h"
#include "topics/radical-expressions/mdivideradicalsgenerator.h"
#include "topics/radical-expressions/mmidpointgenerator.h"
#include "topics/radical-expressions/mmultiplyradicalsgenerator.h"
#include "topics/radical-expressions/mradicalequationgenerator.h"
#include "topics/radical-expressions/msimplifyradicalgenerator.h"
#include "topicsupport/choiceforms.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mequation.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "math/morderedpair.h"
#include "geometry/mgeometrygraph.h"
#include "choicerules.h"
#include "figurereadback.h"
#include "math/mprintable.h"
#include "topics/algebra1topics.h"
#include "util/numerichelpers.h"

#include "foundation/cobject.h"
#include "generators/mgenerator.h"
#include "generators/mqueryoptions.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Values no control of the dialogs offers. The topics read the radio
// indexes and flags outside their controls as the defaults; a size loads at
// the nearer end of its slider.
constexpr qint32 kBadSize = 99;
// Sizes run from 0 to 10, so kBadSize must load as 10 and its negative as 0.
constexpr qint32 kLargestSize = 10;
// What a set loaded from the out-of-range values holds when it is not what
// the topic makes of them.
constexpr char kOutOfRangeAsTheTopicSays[] = "the out-of-range values did not load as the topic says";
constexpr qint32 kBadRadio = 7;
constexpr qint32 kBadFlag = 5;
constexpr int kValueSamples = 3;

// Gives null for an empty list and for several objects, so a caller must test the result.
const MMathObject* onlyObject(const MMathList& list)
{
    return list.count() == 1 ? list.at(0) : nullptr;
}

// Accepts null, so it can be chained onto onlyObject(). The type tag is checked before the cast
// because the cast itself tests nothing.
const MExpression* expressionOf(const MMathObject* o)
{
    return o && o->type() == kMathObjectExpression ? static_cast<const MExpression*>(o->getObject()) : nullptr;
}

} // namespace

QString printedText(const MMathList& list)
{
    // The patterns in printedFormProblem() are written for this AsciiMath form, so another markup
    // here would leave them matching nothing useful.
    return list.getMarkup(kMarkupAsciiMath).toQString();
}

namespace {

QString letterSet(const MExpression& e)
{
    // The letters come out in alphabetical order, and a letter's position in this string is its
    // index in the value arrays passed to valueWith(). Only lower-case letters are looked for, so
    // 26 values are enough.
    QString letters;
    for (char c = 'a'; c <= 'z'; ++c) {
        if (e.hasVariable(c))
            letters += QLatin1Char(c);
    }
    return letters;
}

bool valueWith(const MExpression& e, const QString& letters, const double* values, double& out)
{
    // The substitution works on a copy, so the question's own expression stays as it was. A result
    // that is infinite or not a number counts as no value.
    MExpression at(e);
    for (int i = 0; i < letters.size(); ++i)
        at.substituteVariable(letters.at(i).toLatin1(), MExpression(values[i]), 0);
    return at.evaluate(&out) && std::isfinite(out);
}

bool closeEnough(double a, double b)
{
    // The tolerance is relative for large numbers and absolute below 1: at 1000 a difference up to
    // 0.00001 passes, at 0.001 one up to 0.00000001.
    return std::fabs(a - b) <= 1e-8 * std::max({ 1.0, std::fabs(a), std::fabs(b) });
}

// The radicand's integer at every letter 1 is square-free, and each letter
// is there to the power 0 or 1.
QString radicandProblem(const MExpression& radicand)
{
    const QString letters = letterSet(radicand);
    double ones[26];
    std::fill(std::begin(ones), std::end(ones), 1.0);
    // Setting all letters to 1 leaves the radicand's integer: 18x gives 18, whose largest square
    // factor is 9, so it is reported.
    double atOne = 0;
    if (!valueWith(radicand, letters, ones, atOne))
        return QStringLiteral("a radicand has no value");
    const double rounded = std::round(atOne);
    // A radicand that is not an integer has no square factors to look for, and one above 2e9 might
    // not fit the int casts below. Both are passed without a finding.
    if (std::fabs(rounded - atOne) > 1e-9 || std::fabs(rounded) > 2e9)
        return QString();
    if (rounded > 1 && largestSquareFactor(int(rounded)) != 1)
        return QStringLiteral("the integer %1 under a root is not square-free").arg(int(rounded));
    for (int i = 0; i < letters.size(); ++i) {
        double values[26];
        std::copy(std::begin(ones), std::end(ones), values);
        // One letter at a time goes from 1 to 4 while the others stay at 1. Then x multiplies the
        // radicand by 4 and an absent power by 1, but x^2 by 16 and x^3 by 64, which are reported.
        // A sum such as x + 1 gives 5/2 and is reported as well.
        values[i] = 4;
        double at = 0;
        // A radicand that is 0 with all letters at 1 would make the ratio below a division by
        // zero.
        if (!valueWith(radicand, letters, values, at) || atOne == 0)
            continue;
        const double ratio = at / atOne;
        if (!closeEnough(ratio, 1) && !closeEnough(ratio, 4))
            return QStringLiteral("a square of %1 is left under a root").arg(letters.at(i));
    }
    return QString();
}

QString formProblem(const MExpression& e, bool absoluteAllowed, bool rootsInDenominators, bool inDenominator)
{
    // The walk goes from the top down and stops at the first problem, so an outer absolute value
    // is named before anything inside it.
    if (e.kind() == kExpressionAbsoluteValue && !absoluteAllowed)
        return QStringLiteral("an absolute value is left");
    if (e.kind() == kExpressionRoot) {
        if (inDenominator && !rootsInDenominators)
            return QStringLiteral("a root is left in a denominator");
        // The radicand is the last child of a root node.
        const QString why = radicandProblem(e.child(e.childCount() - 1));
        if (!why.isEmpty())
            return why;
    }
    for (int k = 0; k < e.childCount(); ++k) {
        // Child 1 of a quotient is its denominator. Once set, the flag holds for everything
        // deeper, so a root in a sum or product below the line is found too.
        const bool denominator = inDenominator || (e.kind() == kExpressionQuotient && k == 1);
        const QString why = formProblem(e.child(k), absoluteAllowed, rootsInDenominators, denominator);
        if (!why.isEmpty())
            return why;
    }
    return QString();
}

// The rule of the topics that simplify one expression: the answer has the
// body's value at positive values of the letters and is in simplest radical
// form, every wrong choice has another value, and no choice holds an
// absolute value unless they are allowed.
QString simplifyRule(const MExpQuestion& q, bool absoluteAllowed, bool rootsInDenominators)
{
    const MExpression* body = expressionOf(onlyObject(q.bodyList()));
    const MExpression* answer = expressionOf(onlyObject(q.choiceAt(q.getCorrectIndex())));
    if (!body || !answer)
        return QStringLiteral("the body or the answer is not one expression");
    // The value is checked before the form, so a wrong answer is reported as wrong and not as
    // badly written.
    if (!samePositiveValue(*body, *answer))
        return QStringLiteral("the answer %1 is not the body's value").arg(q.getChoiceText(q.getCorrectIndex()).toQString());
    QString why = printedFormProblem(printedText(q.bodyList()));
    // A problem in the body's text keeps the loop from running, and a problem in one choice ends
    // it, so the message is about the first one found.
    for (int i = 0; why.isEmpty() && i < q.getNumChoices(); ++i) {
        const MExpression* choice = expressionOf(onlyObject(q.choiceAt(i)));
        if (!choice)
            return QStringLiteral("choice %1 is not an expression").arg(i);
        why = printedFormProblem(printedText(q.choiceAt(i)));
        // Wrong choices have to be in simplest radical form just like the answer.
        if (why.isEmpty())
            why = radicalFormProblem(*choice, absoluteAllowed, rootsInDenominators);
        // Values are compared at positive letters, so a wrong choice that differs from the answer
        // only by bars, |x|sqrt(2) beside x*sqrt(2), counts as the same.
        if (why.isEmpty() && i != q.getCorrectIndex() && samePositiveValue(*choice, *answer))
            why = QStringLiteral("choice %1 has the answer's value").arg(i);
        if (!why.isEmpty())
            why = QStringLiteral("%1 (choice %2: %3)").arg(why).arg(i).arg(q.getChoiceText(i).toQString());
    }
    return why;
}

// The answer is the distance of the question's points, exact or rounded
// to tenths (then a number with at most one decimal place).
QString distanceRule(const MExpQuestion& q)
{
    QPointF p;
    QPointF r;
    // The points come from the body's pairs or are read back from its graph, so one rule serves
    // both kinds of question.
    if (!questionPoints(q, p, r))
        return QStringLiteral("the question shows no two points");
    const double distance = std::hypot(r.x() - p.x(), r.y() - p.y());
    const MExpression* answer = expressionOf(onlyObject(q.choiceAt(q.getCorrectIndex())));
    double value = 0;
    if (!answer || !answer->evaluate(&value))
        return QStringLiteral("the answer has no value");
    // The rule does not know the rounding option and accepts either form. For points 2 and 5 apart
    // the distance is sqrt(29), about 5.385: sqrt(29) passes as exact, and 5.4 as tenths, being
    // 0.015 away. 5.39 is neither and fails.
    const bool exact = std::fabs(value - distance) <= 1e-9 * std::max(1.0, distance);
    const bool tenths = std::fabs(value * 10 - std::round(value * 10)) < 1e-9 && std::fabs(value - distance) <= 0.05 + 1e-9;
    if (!exact && !tenths)
        return QStringLiteral("the answer %1 is not the distance %2").arg(value).arg(distance);
    return printedFormProblem(printedText(q.choiceAt(q.getCorrectIndex())));
}

bool pairValue(const MMathList& choice, double& x, double& y)
{
    // Fails when the choice is not a single ordered pair or a coordinate has no number. After a
    // failure x and y may be partly set and must not be used.
    const MMathObject* o = onlyObject(choice);
    if (!o || o->type() != kMathObjectOrderedPair)
        return false;
    const auto* pair = static_cast<const MOrderedPair*>(o->getObject());
    return pair->first().evaluate(&x) && pair->second().evaluate(&y);
}

// The answer is the midpoint or the other endpoint of the body's pairs,
// within 0.0005 in each coordinate, and no wrong choice is.
QString midpointRule(const MExpQuestion& q)
{
    MExpression e[4];
    bool endpoint = false;
    if (!midpointPairs(q, e[0], e[1], e[2], e[3], endpoint))
        return QStringLiteral("the body is not two pairs");
    double v[4];
    for (int i = 0; i < 4; ++i) {
        if (!e[i].evaluate(&v[i]))
            return QStringLiteral("a coordinate has no value");
    }
    // In endpoint questions the first pair is the known end A and the second the midpoint M, so
    // the other end is 2M - A. The pairs (1, 2) and (4, 6) give (7, 10) that way, and (2.5, 4) as
    // a midpoint question.
    const double x = endpoint ? 2 * v[2] - v[0] : (v[0] + v[2]) / 2;
    const double y = endpoint ? 2 * v[3] - v[1] : (v[1] + v[3]) / 2;
    for (int i = 0; i < q.getNumChoices(); ++i) {
        double cx = 0;
        double cy = 0;
        if (!pairValue(q.choiceAt(i), cx, cy))
            return QStringLiteral("choice %1 is not a point").arg(i);
        // The margin admits coordinates rounded to three decimals: 0.333 for 1/3 is off by
        // 0.00033. The extra 1e-12 covers floating-point error at the very edge.
        const bool hits = std::fabs(cx - x) <= 0.0005 + 1e-12 && std::fabs(cy - y) <= 0.0005 + 1e-12;
        // The answer has to hit the point and the wrong choices have to miss it, by the same test,
        // so a wrong choice that rounds to the answer is caught too.
        if (i == q.getCorrectIndex() && !hits)
            return QStringLiteral("the answer (%1, %2) is not (%3, %4)").arg(cx).arg(cy).arg(x).arg(y);
        if (i != q.getCorrectIndex() && hits)
            return QStringLiteral("the wrong choice %1 is the answer").arg(printedText(q.choiceAt(i)));
        const QString why = printedFormProblem(printedText(q.choiceAt(i)));
        if (!why.isEmpty())
            return why;
    }
    return QString();
}

} // namespace

bool midpointPairs(const MExpQuestion& q, MExpression& a, MExpression& b, MExpression& c, MExpression& d,
                   bool& endpoint)
{
    const MMathList& body = q.bodyList();
    // Four objects mean an endpoint question, with one object ahead of the first pair; three mean
    // a midpoint question. The flag is written even when the function returns false, while the
    // four expressions are left alone then.
    endpoint = body.count() == 4;
    const int firstAt = endpoint ? 1 : 0;
    // The count is compared first, so the at() calls after it stay inside the list.
    if (body.count() != firstAt + 3 || body.at(firstAt)->type() != kMathObjectOrderedPair
        || body.at(firstAt + 2)->type() != kMathObjectOrderedPair)
        return false;
    const auto* first = static_cast<const MOrderedPair*>(body.at(firstAt)->getObject());
    const auto* second = static_cast<const MOrderedPair*>(body.at(firstAt + 2)->getObject());
    a = first->first();
    b = first->second();
    c = second->first();
    d = second->second();
    return true;
}

bool bodyPairs(const MExpQuestion& q, MExpression& x1, MExpression& y1, MExpression& x2, MExpression& y2)
{
    const MMathList& body = q.bodyList();
    // Exactly a pair, one object and a pair are accepted; a body with something ahead of the pairs
    // is refused. On false the four outputs are unchanged.
    if (body.count() != 3 || body.at(0)->type() != kMathObjectOrderedPair
        || body.at(2)->type() != kMathObjectOrderedPair)
        return false;
    const auto* first = static_cast<const MOrderedPair*>(body.at(0)->getObject());
    const auto* second = static_cast<const MOrderedPair*>(body.at(2)->getObject());
    x1 = first->first();
    y1 = first->second();
    x2 = second->first();
    y2 = second->second();
    return true;
}

bool questionPoints(const MExpQuestion& q, QPointF& first, QPointF& second)
{
    MExpression x1;
    MExpression y1;
    MExpression x2;
    MExpression y2;
    // Pairs in the body take precedence, and only a body that does not have them is tried as a
    // graph.
    if (bodyPairs(q, x1, y1, x2, y2)) {
        double v[4];
        const MExpression* parts[4] = { &x1, &y1, &x2, &y2 };
        for (int i = 0; i < 4; ++i) {
            // Pairs without numeric coordinates fail at once, since such a body cannot be a graph
            // either.
            if (!parts[i]->evaluate(&v[i]))
                return false;
        }
        first = QPointF(v[0], v[1]);
        second = QPointF(v[2], v[3]);
        return true;
    }
    // The pointer is first cast to the shape type its tag promises. The dynamic cast then gives
    // null for a shape that is not a geometry graph.
    const MMathObject* o = onlyObject(q.bodyList());
    const auto* graph = o && o->type() == kMathObjectShape
        ? dynamic_cast<const MGeometryGraph*>(static_cast<const MShape*>(o->getObject()))
        : nullptr;
    if (!graph)
        return false;
    // The drawing must show exactly two points. The line is then tested at both of them and
    // halfway between, since touching the ends alone would not prove that it joins them.
    const MPlaneReadBack plane = readPlane(*graph);
    if (plane.points.size() != 2)
        return false;
    first = plane.points.at(0);
    second = plane.points.at(1);
    // The segment joins them.
    return plane.passesThrough((first + second) / 2, 0.05) && plane.passesThrough(first, 0.05)
        && plane.passesThrough(second, 0.05);
}

QString radicalFormProblem(const MExpression& e, bool absoluteAllowed, bool rootsInDenominators)
{
    // The walk starts outside any denominator; formProblem() sets that flag itself as it goes
    // down.
    return formProblem(e, absoluteAllowed, rootsInDenominators, false);
}

// The first pattern finds a written coefficient 1, as in "1sqrt(2)" or "1x". The character before
// it may not be a digit or a point, so "21x" and "0.1x" pass.
QString printedFormProblem(const QString& text)
{
    // AsciiMath: sqrt(2), x^(2), a product without a sign.
    static const QRegularExpression unit(QStringLiteral("(^|[^0-9.])1\\s*(sqrt|[a-z(])"));
    static const QRegularExpression plusMinus(QStringLiteral("\\+\\s*-"));
    // The character after the 0 may not be a digit or a point, so "-0.5" passes while "-0" and
    // "-0x" are reported.
    static const QRegularExpression minusZero(QStringLiteral("-\\s*0($|[^.0-9])"));
    if (text.contains(unit))
        return QStringLiteral("a coefficient 1 is printed in \"%1\"").arg(text);
    if (text.contains(plusMinus))
        return QStringLiteral("\"+ -\" is printed in \"%1\"").arg(text);
    if (text.contains(minusZero))
        return QStringLiteral("\"-0\" is printed in \"%1\"").arg(text);
    return QString();
}

// The first object is cast without a test, so the list must not be empty and must begin with an
// expression. For unchecked choices use expressionOf(), which gives null instead.
const MExpression& expressionIn(const MMathList& list)
{
    return *static_cast<const MExpression*>(list.at(0)->getObject());
}

double valueOf(const MExpression& e)
{
    double v = 0;
    // EXPECT_TRUE reports the failure but does not stop, so the caller still goes on with some
    // number.
    EXPECT_TRUE(e.evaluate(&v));
    return v;
}

void expectNoAbsoluteValues(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases,
                            const std::function<bool(const QString&)>& keepsThem)
{
    for (const MTopicOptions& options : cases) {
        if (keepsThem(options.name))
            continue;
        // The count comes from the shared store, keyed by the topic and its options, and covers
        // wrong choices as well as answers.
        const MRadicalCaseCount& count = radicalCaseCounts().of(topic, options);
        EXPECT_EQ(count.absoluteValues, 0) << options.name.toStdString() << ": " << count.absoluteExample.toStdString();
    }
}

bool samePositiveValue(const MExpression& a, const MExpression& b)
{
    // The letters of both expressions are joined, so a letter has the same value in both, and one
    // that cancelled out of one of them still gets a value in the other.
    QString letters = letterSet(a);
    for (const QChar c : letterSet(b)) {
        if (!letters.contains(c))
            letters += c;
    }
    // The generator is made anew with a fixed seed in each call, so a pair of expressions gets the
    // same verdict on every run.
    QRandomGenerator random(20261216u);
    for (int sample = 0; sample < kValueSamples; ++sample) {
        double values[26];
        // Values lie from 0.3 up to 3.3. Being positive, they make sqrt(x^2), x and |x| equal, so
        // this comparison cannot tell whether bars are needed.
        for (double& v : values)
            v = 0.3 + 3.0 * random.generateDouble();
        double x = 0;
        double y = 0;
        // An expression without a value counts as different. That fails an answer, but lets a
        // wrong choice pass this one comparison.
        if (!valueWith(a, letters, values, x) || !valueWith(b, letters, values, y) || !closeEnough(x, y))
            return false;
    }
    return true;
}

// --- the topics -----------------------------------------------------------------------------------

MTopicKitTopic simplifyRadicalTopic()
{
    using G = MSimplifyRadicalGenerator;
    return kitTopic<G>(
        "MSimplifyRadicalGenerator",
        [](const MExpQuestion& q) {
            // With variables and absolute values the answer may hold them.
            return simplifyRule(q, true, true);
        },
        [](G& g) {
            // 99 lies above the slider and must load as its upper end, 10. The radio index and the
            // flags lie outside their controls and must load as the defaults.
            g.numberSize = kBadSize;
            g.numVariables = kBadRadio;
            g.useMultipleChoice = g.haveCoefficients = g.includeUnsimplified = g.useAbsoluteValues = kBadFlag;
        },
        [](const G& g) {
            // A freshly made fields object supplies the defaults, so this test keeps up when a
            // default is changed. The size is the exception, since it is clamped.
            const MSimplifyRadicalFields d;
            return g.numberSize == kLargestSize && g.numVariables == d.numVariables
                && g.useMultipleChoice == d.useMultipleChoice && g.haveCoefficients == d.haveCoefficients
                && g.includeUnsimplified == d.includeUnsimplified && g.useAbsoluteValues == d.useAbsoluteValues;
        },
        kOutOfRangeAsTheTopicSays);
}

QList<MTopicOptions> simplifyRadicalCases()
{
    using G = MSimplifyRadicalGenerator;
    QList<MTopicOptions> cases = topicPresets();
    // At size 10 the numbers go up to 100, so this case builds the largest radicands of the topic.
    cases << topicCase<G>("two variables, coefficients, unsimplified, largest", [](G& g) {
        g.numVariables = 2;
        g.haveCoefficients = 1;
        g.includeUnsimplified = 1;
        g.numberSize = 10;
    }) << topicCase<G>("three variables with absolute values, size 7", [](G& g) {
        // The word "absolute" in this name exempts the case from the test that no choice holds an
        // absolute value, so it must stay while useAbsoluteValues is set.
        g.numVariables = 3;
        g.useAbsoluteValues = 1;
        g.numberSize = 7;
    }) << topicCase<G>("no variables, coefficients, size 1", [](G& g) {
        g.numVariables = 0;
        g.haveCoefficients = 1;
        g.numberSize = 1;
    });
    return cases;
}

MTopicKitTopic addRadicalsTopic()
{
    using G = MAddRadicalsGenerator;
    // The first flag is false: this topic's choices may never hold an absolute value, whatever the
    // options.
    return kitTopic<G>(
        "MAddRadicalsGenerator", [](const MExpQuestion& q) { return simplifyRule(q, false, true); },
        [](G& g) {
            // Here the size is -99 and must load as 0, the lower end of the slider, where the
            // other topics test the upper end.
            g.numberSize = -kBadSize;
            g.complexity = kBadRadio;
            g.useMultipleChoice = g.haveCoefficients = g.alreadyLike = kBadFlag;
        },
        [](const G& g) {
            const MAddRadicalsFields d;
            return g.numberSize == 0 && g.complexity == d.complexity
                && g.useMultipleChoice == d.useMultipleChoice && g.haveCoefficients == d.haveCoefficients
                && g.alreadyLike == d.alreadyLike;
        },
        kOutOfRangeAsTheTopicSays);
}

QList<MTopicOptions> addRadicalsCases()
{
    using G = MAddRadicalsGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("two radicals without coefficients, size 8", [](G& g) {
        g.complexity = 0;
        g.haveCoefficients = 0;
        g.numberSize = 8;
    }) << topicCase<G>("four radicals, largest", [](G& g) {
        g.complexity = 2;
        g.numberSize = 10;
    }) << topicCase<G>("three like radicals, size 2", [](G& g) {
        g.alreadyLike = 1;
        g.numberSize = 2;
    });
    return cases;
}

MTopicKitTopic multiplyRadicalsTopic()
{
    using G = MMultiplyRadicalsGenerator;
    return kitTopic<G>(
        "MMultiplyRadicalsGenerator", [](const MExpQuestion& q) { return simplifyRule(q, true, true); },
        [](G& g) {
            g.numberSize = kBadSize;
            // One radio index is above its range and the other below it, so both sides are tested,
            // and both must load as defaults.
            g.coefficientMode = kBadRadio;
            g.complexity = -kBadRadio;
            g.useMultipleChoice = g.useVariables = g.useAbsoluteValues = kBadFlag;
        },
        [](const G& g) {
            const MMultiplyRadicalsFields d;
            return g.numberSize == kLargestSize && g.coefficientMode == d.coefficientMode && g.complexity == d.complexity
                && g.useMultipleChoice == d.useMultipleChoice && g.useVariables == d.useVariables
                && g.useAbsoluteValues == d.useAbsoluteValues;
        },
        kOutOfRangeAsTheTopicSays);
}

QList<MTopicOptions> multiplyRadicalsCases()
{
    using G = MMultiplyRadicalsGenerator;
    QList<MTopicOptions> cases = topicPresets();
    // The name carries "absolute" because the case turns absolute values on, as in the list for
    // single radicals.
    cases << topicCase<G>("monomials with variables and absolute values, always coefficients", [](G& g) {
        g.complexity = 0;
        g.useVariables = 1;
        g.useAbsoluteValues = 1;
        g.coefficientMode = 2;
    }) << topicCase<G>("monomial times binomial, variables, size 0", [](G& g) {
        g.useVariables = 1;
        g.numberSize = 0;
    }) << topicCase<G>("binomials, never coefficients, largest", [](G& g) {
        g.complexity = 2;
        g.coefficientMode = 0;
        g.numberSize = 10;
    }) << topicCase<G>("monomial times binomial, always coefficients, size 8", [](G& g) {
        g.coefficientMode = 2;
        g.numberSize = 8;
    });
    return cases;
}

MTopicKitTopic divideRadicalsTopic()
{
    using G = MDivideRadicalsGenerator;
    // The last flag is false, so a root left in a denominator is a problem: sqrt(2)/2 passes and
    // 1/sqrt(2) does not. That holds for wrong choices as well.
    MTopicKitTopic topic = kitTopic<G>(
        "MDivideRadicalsGenerator", [](const MExpQuestion& q) { return simplifyRule(q, true, false); },
        [](G& g) {
            g.numberSize = kBadSize;
            g.coefficientMode = -kBadRadio;
            g.complexity = kBadRadio;
            // mustMultiply is tested with the other flags: 5 is neither off nor on and must load
            // as the default.
            g.useMultipleChoice = g.useVariables = g.useAbsoluteValues = g.mustMultiply = kBadFlag;
        },
        [](const G& g) {
            const MDivideRadicalsFields d;
            return g.numberSize == kLargestSize && g.coefficientMode == d.coefficientMode && g.complexity == d.complexity
                && g.useMultipleChoice == d.useMultipleChoice && g.useVariables == d.useVariables
                && g.useAbsoluteValues == d.useAbsoluteValues && g.mustMultiply == d.mustMultiply;
        },
        kOutOfRangeAsTheTopicSays);
    return topic;
}

QList<MTopicOptions> divideRadicalsCases()
{
    using G = MDivideRadicalsGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("monomials with variables and absolute values, must multiply", [](G& g) {
        g.complexity = 0;
        g.useVariables = 1;
        g.useAbsoluteValues = 1;
        g.mustMultiply = 1;
    }) << topicCase<G>("binomial over monomial, variables, always coefficients", [](G& g) {
        g.complexity = 1;
        g.useVariables = 1;
        g.coefficientMode = 2;
    }) << topicCase<G>("binomial over monomial, must multiply, size 0", [](G& g) {
        g.complexity = 1;
        g.mustMultiply = 1;
        g.numberSize = 0;
    }) << topicCase<G>("monomial over binomial with variables, never coefficients, size 7", [](G& g) {
        g.useVariables = 1;
        g.coefficientMode = 0;
        g.numberSize = 7;
        g.mustMultiply = 1;
    }) << topicCase<G>("binomials over binomials, largest", [](G& g) {
        // Two binomials at size 10 with mustMultiply set join the largest numbers to the longest
        // form in this list.
        g.complexity = 3;
        g.numberSize = 10;
        g.mustMultiply = 1;
    });
    return cases;
}

MTopicKitTopic distanceTopic()
{
    using G = MDistanceGenerator;
    return kitTopic<G>(
        "MDistanceGenerator", distanceRule,
        [](G& g) {
            g.numberSize = kBadSize;
            // The cases below use formats up to 3, so 4 is the first value past them. It must load
            // as the default and is not clamped to 3.
            g.numberFormat = 4;
            g.roundAnswer = kBadRadio;
            g.useGraph = -kBadRadio;
            g.useMultipleChoice = kBadFlag;
        },
        [](const G& g) {
            const MDistanceFields d;
            return g.numberSize == kLargestSize && g.numberFormat == d.numberFormat && g.roundAnswer == d.roundAnswer
                && g.useGraph == d.useGraph && g.useMultipleChoice == d.useMultipleChoice;
        },
        kOutOfRangeAsTheTopicSays);
}

QList<MTopicOptions> distanceCases()
{
    using G = MDistanceGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("decimals, rounded, size 5", [](G& g) {
        g.numberFormat = 2;
        g.roundAnswer = 1;
        g.numberSize = 5;
    }) << topicCase<G>("radicals, rounded, largest", [](G& g) {
        // Format 3 is used twice in this list, here rounded at the largest size and below exact at
        // size 0, so both kinds of answer are met with radical coordinates.
        g.numberFormat = 3;
        g.roundAnswer = 1;
        g.numberSize = 10;
    }) << topicCase<G>("integers on a graph, exact", [](G& g) { g.useGraph = 1; })
          << topicCase<G>("radicals, size 0", [](G& g) {
                 g.numberFormat = 3;
                 g.numberSize = 0;
             });
    return cases;
}

bool distanceCaseRounds(const QString& caseName)
{
    // Goes by the name alone, so a case that sets roundAnswer must have "rounded" in its name.
    // Easy is listed on its own because its name does not say so.
    return caseName == topicPreset(MTopicPreset::kEasy).name || caseName.contains(QStringLiteral("rounded"));
}

MTopicKitTopic midpointTopic()
{
    using G = MMidpointGenerator;
    return kitTopic<G>(
        "MMidpointGenerator", midpointRule,
        [](G& g) {
            g.numberSize = kBadSize;
            // Unlike the distance topic's format, this one is clamped: 7 must load as 2, whatever
            // the default is.
            g.numberFormat = kBadRadio;
            g.decimalAnswer = -kBadRadio;
            g.findEndpoint = kBadRadio;
            g.useMultipleChoice = kBadFlag;
        },
        [](const G& g) {
            const MMidpointFields d;
            // A format above 2 loads as the last, decimals.
            return g.numberSize == kLargestSize && g.numberFormat == 2 && g.decimalAnswer == d.decimalAnswer
                && g.findEndpoint == d.findEndpoint && g.useMultipleChoice == d.useMultipleChoice;
        },
        kOutOfRangeAsTheTopicSays);
}

QList<MTopicOptions> midpointCases()
{
    using G = MMidpointGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("integer endpoints, exact, largest", [](G& g) { g.numberSize = 10; })
          << topicCase<G>("fractions, midpoint, decimal answers", [](G& g) {
                 g.numberFormat = 1;
                 g.decimalAnswer = 1;
             }) << topicCase<G>("decimals, endpoint, size 0", [](G& g) {
                 // Rounded answers are tested in both directions: the case above asks for a
                 // midpoint of fractions, and this one for an endpoint of decimals at the smallest
                 // size.
                 g.numberFormat = 2;
                 g.decimalAnswer = 1;
                 g.findEndpoint = 1;
                 g.numberSize = 0;
             });
    return cases;
}

// --- radical equations ----------------------------------------------------------------------------

namespace {

// Ten times looser than closeEnough(), as these values come out of an elimination and a quadratic
// formula and have gathered more rounding error.
constexpr double kEquationTolerance = 1e-7;

bool equationClose(double a, double b)
{
    return std::fabs(a - b) <= kEquationTolerance * std::max({ 1.0, std::fabs(a), std::fabs(b) });
}

int countRoots(const MExpression& e)
{
    // Nested roots are counted too: sqrt(x + sqrt(2)) gives 2, which readSide() then refuses.
    int n = e.kind() == kExpressionRoot ? 1 : 0;
    for (int k = 0; k < e.childCount(); ++k)
        n += countRoots(e.child(k));
    return n;
}

const MExpression* firstRoot(const MExpression& e)
{
    // The node itself is tested before its children, so an outer root is found before one inside
    // it.
    if (e.kind() == kExpressionRoot)
        return &e;
    for (int k = 0; k < e.childCount(); ++k) {
        if (const MExpression* found = firstRoot(e.child(k)))
            return found;
    }
    return nullptr;
}

bool valueAtX(const MExpression& e, char letter, double x, double& out)
{
    MExpression at(e);
    // Letter 0 means that there is nothing to substitute. Outside a root's domain the side has no
    // real value, and the function returns false.
    if (letter)
        at.substituteVariable(letter, MExpression(x), 0);
    return at.evaluate(&out) && std::isfinite(out);
}

// One side as P(x) + q root(E(x)), P(x) = p0 + p1 (x - x0) and E(x) = e0 + e1 x
// (x0 where E is 0, or 0 for a constant E); without a root q is 0 and P any
// polynomial of degree 2 at most, read by its values.
struct RadicalSide
{
    // hasRoot is true only for a root with the letter under it. A side such as x + sqrt(5) counts
    // as a polynomial and is kept in plain.
    bool hasRoot = false;
    double e0 = 0, e1 = 0, x0 = 0;
    // p0 is the value of P at x0, not at 0. For sqrt(x - 3) + x the parts are x0 = 3, p0 = 3, p1 =
    // 1 and q = 1.
    double p0 = 0, p1 = 0, q = 0;
    MExpression plain;
    char letter = 0;

    double radicand(double x) const { return e0 + e1 * x; }
    // Gives the side without its root term, so a caller that needs the whole side must add q times
    // the root itself.
    bool polynomialAt(double x, double& v) const
    {
        if (!hasRoot)
            return valueAtX(plain, letter, x, v);
        v = p0 + p1 * (x - x0);
        return true;
    }
};

// The side's parts from its values at four points of the radicand's domain.
QString readSide(const MExpression& side, char letter, RadicalSide& out)
{
    out.letter = letter;
    const int roots = countRoots(side);
    if (roots == 0) {
        out.plain = side;
        return QString();
    }
    if (roots > 1)
        return QStringLiteral("a side holds several roots");
    const MExpression& root = *firstRoot(side);
    const MExpression& radicand = root.child(root.childCount() - 1);
    // Two values fix the line and the third tests it. 3x + 4 gives 4, 7, 10, so e0 = 4, e1 = 3 and
    // the forecast for 2 is 10. x^2 gives 0, 1, 4 against a forecast of 2 and is refused.
    double v[3];
    for (int i = 0; i < 3; ++i) {
        if (!valueAtX(radicand, letter, i, v[i]))
            return QStringLiteral("a radicand has no value");
    }
    out.e0 = v[0];
    out.e1 = v[1] - v[0];
    if (!equationClose(v[2], out.e0 + 2 * out.e1))
        return QStringLiteral("a radicand is not linear");
    // This has to come before x0 is worked out, which divides by e1.
    if (out.e1 == 0) {
        // A number under the root: the side is a polynomial.
        if (out.e0 < 0)
            return QStringLiteral("a radicand is negative everywhere");
        out.plain = side;
        return QString();
    }
    out.hasRoot = true;
    out.x0 = -out.e0 / out.e1;
    // The samples have to lie where the radicand is positive. For 5 - x the slope is -1 and x0 is
    // 5, so x runs 4, 1, -4, -11 and the radicand 1, 4, 9, 16.
    const double direction = out.e1 < 0 ? -1 : 1;
    // g(u) = p0 + p1 u + q root(E) at u = 1, 4, 9 from x0, checked at 16.
    const double u[4] = { 1, 4, 9, 16 };
    // One row for each of three samples, with the factors of p0, p1 and q and then the side's
    // value. At distances 1, 4 and 9 the root grows as 1, 2, 3, so it cannot be mistaken for a
    // constant or linear part and the system has one solution.
    double m[3][4];
    double check = 0;
    for (int i = 0; i < 4; ++i) {
        const double x = out.x0 + direction * u[i];
        double g = 0;
        if (!valueAtX(side, letter, x, g))
            return QStringLiteral("a side has no value inside its domain");
        // Rounding can push a tiny radicand just below 0, and max() keeps the square root from
        // turning into not-a-number.
        const double row[4] = { 1, direction * u[i], std::sqrt(std::max(0.0, out.radicand(x))), g };
        if (i < 3)
            std::copy(std::begin(row), std::end(row), m[i]);
        else
            check = g;
    }
    // Gaussian elimination with partial pivoting.
    for (int c = 0; c < 3; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 3; ++r) {
            if (std::fabs(m[r][c]) > std::fabs(m[pivot][c]))
                pivot = r;
        }
        std::swap(m[c], m[pivot]);
        // A pivot this small would blow up the division below, so the side is refused instead.
        if (std::fabs(m[c][c]) < 1e-12)
            return QStringLiteral("a side is not linear beside its root");
        // The column is cleared above the pivot as well as below it, so no back substitution is
        // needed and each unknown is its row's last entry over its diagonal one.
        for (int r = 0; r < 3; ++r) {
            if (r == c)
                continue;
            const double f = m[r][c] / m[c][c];
            for (int k = c; k < 4; ++k)
                m[r][k] -= f * m[c][k];
        }
    }
    out.p0 = m[0][3] / m[0][0];
    out.p1 = m[1][3] / m[1][1];
    out.q = m[2][3] / m[2][2];
    // Three unknowns can be fitted to any three samples, so only a fourth shows whether the side
    // really has this form. A square of the letter beside the root would fit at 1, 4 and 9 but
    // miss at 16.
    const double x = out.x0 + direction * u[3];
    if (!equationClose(check, out.p0 + out.p1 * (x - out.x0) + out.q * std::sqrt(out.radicand(x))))
        return QStringLiteral("a side is not linear beside its root");
    return QString();
}

} // namespace

QString radicalEquationProblem(const MExpression& left, const MExpression& right, char letter,
                               const QList<double>& listed)
{
    // The method squares the equation, finds the roots and compares them with the list. For sqrt(x
    // + 2) = x the squared equation has roots 2 and -1, but -1 gives 1 = -1. So the list 2 passes,
    // the list 2, -1 holds an extraneous value and an empty list misses 2.
    RadicalSide l;
    RadicalSide r;
    QString why = readSide(left, letter, l);
    if (why.isEmpty())
        why = readSide(right, letter, r);
    if (!why.isEmpty())
        return why;
    // Squared: q² E = (other side - P)², or with a root on both sides (and nothing beside them) qL² EL = qR² ER.
    std::function<bool(double, double&)> squared;
    if (l.hasRoot && r.hasRoot) {
        const double tiny = 1e-9;
        // With a term beside two roots, squaring once would leave a root behind and the result
        // would not be a polynomial. Such an equation is refused.
        if (std::fabs(l.p0) > tiny || std::fabs(l.p1) > tiny || std::fabs(r.p0) > tiny || std::fabs(r.p1) > tiny)
            return QStringLiteral("two roots with terms beside them");
        squared = [l, r](double x, double& f) {
            f = l.q * l.q * l.radicand(x) - r.q * r.q * r.radicand(x);
            return true;
        };
    } else if (!l.hasRoot && !r.hasRoot) {
        // Without a letter under a root nothing needs squaring, and the difference of the two
        // sides is used as it is.
        squared = [l, r](double x, double& f) {
            double a = 0;
            double b = 0;
            if (!l.polynomialAt(x, a) || !r.polynomialAt(x, b))
                return false;
            f = a - b;
            return true;
        };
    } else {
        // The root may stand on either side of the equation; from here on the formula sees only
        // the side with the root and the other one.
        const RadicalSide& rooted = l.hasRoot ? l : r;
        const RadicalSide& other = l.hasRoot ? r : l;
        squared = [rooted, other](double x, double& f) {
            double o = 0;
            double p = 0;
            if (!other.polynomialAt(x, o) || !rooted.polynomialAt(x, p))
                return false;
            // Squaring also drops the sign of q, so this equation holds for solutions of the one
            // with the root negated. Those are the extraneous roots that satisfies() sorts out
            // later.
            f = rooted.q * rooted.q * rooted.radicand(x) - (o - p) * (o - p);
            return true;
        };
    }
    double f0 = 0;
    double f1 = 0;
    double fm = 0;
    // Values at 0, 1 and -1 fix a polynomial of degree 2 at most. For sqrt(x + 2) = x they are 2,
    // 2 and 0, so c0 = 2, c1 = (2 - 0) / 2 = 1 and c2 = (2 + 0) / 2 - 2 = -1.
    if (!squared(0, f0) || !squared(1, f1) || !squared(-1, fm))
        return QStringLiteral("the squared equation has no value");
    // Coefficients within rounding error of an integer are snapped to it. The tests for exactly 0
    // below depend on this: a c2 of 1e-13 left from the elimination would make a linear equation
    // look quadratic and be divided by.
    const auto whole = [](double c) { return std::fabs(c - std::round(c)) < 1e-6 * std::max(1.0, std::fabs(c)) ? std::round(c) : c; };
    const double c0 = whole(f0);
    const double c1 = whole((f1 - fm) / 2);
    const double c2 = whole((f1 + fm) / 2 - f0);
    QList<double> roots;
    if (c2 == 0) {
        if (c1 == 0)
            return c0 == 0 ? QStringLiteral("the squared equation holds for every number") : QString();
        roots << -c0 / c1;
    } else {
        const double discriminant = c1 * c1 - 4 * c2 * c0;
        // A negative discriminant leaves the list of roots empty, so a listed value will fail
        // below. A zero one puts the same root in twice, which does no harm because the list is
        // only searched.
        if (discriminant >= 0) {
            roots << (-c1 + std::sqrt(discriminant)) / (2 * c2) << (-c1 - std::sqrt(discriminant)) / (2 * c2);
        }
    }
    // This uses the equation as shown and not the squared one, so a wrong sign or a negative
    // radicand makes it false.
    const auto satisfies = [&](double x) {
        double a = 0;
        double b = 0;
        return valueAtX(left, letter, x, a) && valueAtX(right, letter, x, b) && equationClose(a, b);
    };
    // Catches extraneous roots, which solve the squared equation but not the one shown.
    for (double value : listed) {
        if (!satisfies(value))
            return QStringLiteral("the listed %1 does not satisfy the equation").arg(value);
    }
    // Catches omissions. A root of the squared equation that does not satisfy the original one is
    // rightly absent and is passed over.
    for (double root : roots) {
        const bool isListed = std::any_of(listed.begin(), listed.end(), [root](double v) { return equationClose(v, root); });
        if (!isListed && satisfies(root))
            return QStringLiteral("the root %1 of the squared equation satisfies it but is missing").arg(root);
    }
    // Also guards the method itself: a value that satisfies the equation must turn up among the
    // roots, so a squared equation read wrongly does not go unnoticed.
    for (double value : listed) {
        if (!std::any_of(roots.begin(), roots.end(), [value](double v) { return equationClose(v, value); }))
            return QStringLiteral("the listed %1 is no root of the squared equation").arg(value);
    }
    return QString();
}

namespace {

bool setValues(const MMathList& choice, QList<double>& values)
{
    const MMathObject* o = onlyObject(choice);
    if (!o || o->type() != kMathObjectSolutionSet)
        return false;
    const auto* set = static_cast<const MSolutionSet*>(o->getObject());
    // Other kinds of solution set have no list of values to compare, so they are refused. An empty
    // list is accepted and gives no values.
    if (set->kind() != kSolutionList)
        return false;
    values.clear();
    for (int i = 0; i < set->count(); ++i) {
        MExpression value;
        double v = 0;
        if (!set->solutionAt(i, value) || !value.evaluate(&v))
            return false;
        // Equal solutions are kept once, so a list that writes one value twice compares as the
        // same set.
        if (!std::any_of(values.begin(), values.end(), [v](double w) { return equationClose(v, w); }))
            values << v;
    }
    // sameValues() compares place by place and relies on this order.
    std::sort(values.begin(), values.end());
    return true;
}

bool sameValues(const QList<double>& a, const QList<double>& b)
{
    // Both lists must be sorted and free of repeats, as setValues() leaves them.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!equationClose(a.at(i), b.at(i)))
            return false;
    }
    return true;
}

// The answer is the radical equation's solution set (radicalEquationProblem);
// every wrong choice is a set of other values, never the empty one.
QString radicalEquationRule(const MExpQuestion& q)
{
    const MMathObject* o = onlyObject(q.bodyList());
    if (!o || o->type() != kMathObjectEquation)
        return QStringLiteral("the body is not one equation");
    const auto* equation = static_cast<const MEquation*>(o->getObject());
    char letter = equation->left().getSingleVariable();
    // The left side may be a plain number, as in 3 = sqrt(x), so the right side is asked next.
    if (!letter)
        letter = equation->right().getSingleVariable();
    if (!letter)
        return QStringLiteral("the equation has no one letter");
    QList<double> answer;
    if (!setValues(q.choiceAt(q.getCorrectIndex()), answer))
        return QStringLiteral("the answer is not a list of values");
    // An empty answer is not refused here. When the squared equation has real roots, it passes if
    // none of them satisfies the equation shown.
    QString why = radicalEquationProblem(equation->left(), equation->right(), letter, answer);
    if (why.isEmpty())
        why = printedFormProblem(printedText(q.bodyList()));
    for (int i = 0; why.isEmpty() && i < q.getNumChoices(); ++i) {
        if (i == q.getCorrectIndex())
            continue;
        // The order of these tests matters: the empty set is refused by itself before the
        // comparison, even when the answer is not empty.
        QList<double> values;
        if (!setValues(q.choiceAt(i), values))
            why = QStringLiteral("choice %1 is not a list of values").arg(i);
        else if (values.isEmpty())
            why = QStringLiteral("choice %1 is the empty set").arg(i);
        else if (sameValues(values, answer))
            why = QStringLiteral("choice %1 has the answer's values").arg(i);
    }
    // The equation is added at the end, once, so that problems from all the steps above show which
    // question they belong to.
    if (!why.isEmpty())
        why = QStringLiteral("%1 in %2").arg(why, printedText(q.bodyList()));
    return why;
}

} // namespace

MTopicKitTopic radicalEquationTopic()
{
    using G = MRadicalEquationGenerator;
    MTopicKitTopic topic = kitTopic<G>(
        "MRadicalEquationGenerator", radicalEquationRule,
        [](G& g) {
            g.numberSize = kBadSize;
            g.moreSteps = kBadRadio;
            // The complexity is below its range and moreSteps above its own; both must load as the
            // defaults, and only the size is clamped.
            g.complexity = -kBadRadio;
            g.useMultipleChoice = g.alwaysIsolated = kBadFlag;
        },
        [](const G& g) {
            const MRadicalEquationFields d;
            return g.numberSize == kLargestSize && g.moreSteps == d.moreSteps && g.complexity == d.complexity
                && g.useMultipleChoice == d.useMultipleChoice && g.alwaysIsolated == d.alwaysIsolated;
        },
        kOutOfRangeAsTheTopicSays);
    return topic;
}

QList<MTopicOptions> radicalEquationCases()
{
    using G = MRadicalEquationGenerator;
    QList<MTopicOptions> cases = topicPresets();
    // Cases that do not set complexity leave it at the topic's own value, while the others set 1,
    // 2 or 3 for the right side their names describe.
    cases << topicCase<G>("single radical not isolated, zero or one step, largest", [](G& g) {
        g.moreSteps = 0;
        g.numberSize = 10;
    }) << topicCase<G>("radical = radical, zero or one step, size 0", [](G& g) {
        g.complexity = 1;
        g.moreSteps = 0;
        g.numberSize = 0;
    }) << topicCase<G>("radical = radical, one or two steps, size 8", [](G& g) {
        g.complexity = 1;
        g.numberSize = 8;
    }) << topicCase<G>("radical = variable, zero or one step, size 7", [](G& g) {
        g.complexity = 2;
        g.moreSteps = 0;
        g.numberSize = 7;
    }) << topicCase<G>("radical = binomial, always isolated, size 0", [](G& g) {
        // Size 0 is paired with alwaysIsolated, and the case below takes the same form at size 10
        // without it, so binomials are met at both ends of the slider.
        g.complexity = 3;
        g.alwaysIsolated = 1;
        g.numberSize = 0;
    }) << topicCase<G>("radical = binomial, largest", [](G& g) {
        g.complexity = 3;
        g.numberSize = 10;
    });
    return cases;
}

namespace {

constexpr int kCaseQuestions = 1000;

// Counts the question into its case's count.
void countCaseQuestion(MRadicalCaseCount& count, const MExpQuestion& q)
{
    count.cues.count(q);
    countChoiceForm(count.forms, q);
    // expressionIn() casts without a test, so this counter is for topics whose choices are single
    // expressions. Ordered pairs and solution sets must not be passed to it.
    for (int i = 0; i < q.getNumChoices(); ++i) {
        if (!expressionIn(q.choiceAt(i)).containsKind(kExpressionAbsoluteValue))
            continue;
        // The old count is compared, so the example kept is the first one met. Choices are
        // counted, not questions, so one question can add several.
        if (count.absoluteValues++ == 0)
            count.absoluteExample = printedText(q.choiceAt(i));
    }
}

} // namespace

MSweepCounts<MRadicalCaseCount>& radicalCaseCounts()
{
    // The store is made on the first call and lives until the program ends, so the tests of one
    // run share its counts. The last function closes a case's cue count once its questions are in.
    static MSweepCounts<MRadicalCaseCount> counts(kCaseQuestions, countCaseQuestion,
                                                  [](MRadicalCaseCount& count) { count.cues.finish(); });
    return counts;
}

MKitChecks radicalKitChecks(const MTopicKitTopic& topic)
{
    MKitChecks checks;
    // With this hook the kit's own sweep feeds the store as it goes through the questions.
    checks.visit = radicalCaseCounts().visitor(topic);
    return checks;
}

void expectFewCuesInLooks(const MTopicKitTopic& topic, const QStringList& looks, const QList<MTopicOptions>& cases)
{
    for (const MTopicOptions& options : cases) {
        const MGiveawayCount& count = radicalCaseCounts().of(topic, options).cues;
        // The limit is a share of the questions that have choices, rounded down, so a limit of
        // 12.7 allows 12.
        const int most = int(kGiveawayShare * count.withChoices);
        // A look is a key of byKind and has to be spelled exactly as there, since value() gives 0
        // for a key that is missing and the check would then pass.
        for (const QString& look : looks)
            EXPECT_LE(count.byKind.value(look), most)
                << options.name.toStdString() << ", " << look.toStdString() << ": "
                << count.examples.value(look).join(QStringLiteral(" | ")).toStdString();
    }
}
