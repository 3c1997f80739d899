// A question: R is the number range of the size index; with 6 percent the
// two points may share a coordinate (otherwise they never do).
//  - graph mode: integer points in -5 ... 5, never one unit apart nor
//    equal, drawn with the segment that joins them on a -5 ... 5 plane;
//  - integers or decimals: four numbers from -R to R;
//  - radicals: x1 = k root(c) (80 percent with a coefficient) and x2 =
//    root(c) or k root(c) for a square-free c, and y1, y2 either integers or
//    radicals on another square-free d; x and y swapped with 50 percent.
// The answer is root((x2 - x1)^2 + (y2 - y1)^2), simplified (mixed numbers
// for halves) or rounded to tenths; a pair whose distance is above 10 R is
// drawn again. Wrong choices: root(|x2 - x1| + |y2 - y1|) and root(|x1 - y1|
// + |x2 - y2|) (not with exact radical answers), root((x2 + x1)^2 + (y2 +
// y1)^2) and root(|(x2 + x1)^2 - (y2 + y1)^2|) (80 percent each), then the
// distances of further random pairs; none above 10 R, none 0, none with
// the answer's value. Where no slip prints as many numbers as the answer,
// a further pair's distance that does (else the root half taken: 4√5 for
// 2√5, 34 for √34) comes first. Every redraw spends one question's budget; at its end
// the question rejects itself.

#include "mdistancegenerator.h"

#include "mdistanceoptions.h"
#include "radicaltopics.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicoptions.h"
#include "topicsupport/signaturetext.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "geometry/mpointelement.h"
#include "geometry/msimplelinesegment.h"
#include "math/answerhelpers.h"
#include "math/expressionshorthands.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msimplifymode.h"
#include "math/mpoint.h"
#include "math/mrandomnumber.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <utility>

using namespace expressionshorthands;

M_IMPLEMENT_SERIAL(MDistanceGenerator, CObject, 1)

const char* const MDistanceGenerator::kDirections = "Find the distance between each pair of points.";
const char* const MDistanceGenerator::kDescription = "Using the Distance Formula";

namespace {

const int kRanges[radicals::kSizeCount] = { 2, 4, 6, 8, 10, 12, 14, 20, 50, 100, 500 };
const char kInstruction[] = "Find the distance: ";
const char kRoundedDirections[] =
    "Find the distance between each pair of points.  Round your answer to the nearest tenth, if necessary.";
const char kPairSeparator[] = ",  ";
constexpr int kAxisParallelChance = 6;
constexpr int kLimitFactor = 10;
constexpr int kTenths = 10;
constexpr int kMixedNumbers = 100;
constexpr int kCoefficientChance = 80;
constexpr int kSecondCoefficientChance = 1;
constexpr int kRadicalOrdinatesChance = 30;
constexpr int kSlipChance = 80;
constexpr int kGraphAxisNumbers = 1;

// A square-free number from 2 to r; 0 when the budget ran out.
int squareFreeUpTo(int r, MAttemptBudget& budget)
{
    while (budget.spend()) {
        const int c = randomInt(2, r);
        if (largestSquareFactor(c) == 1)
            return c;
    }
    return 0;
}

// The numbers a distance prints, its root's index aside: one for 13, √17
// and 8.5, two for 5√5.
int distanceNumbers(const MExpression& distance)
{
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    QString text = MMathObject(distance).toText().toQString();
    text.remove(QStringLiteral("root(2, "));
    int count = 0;
    for (auto it = number.globalMatch(text); it.hasNext(); it.next())
        ++count;
    return count;
}

// The distance with its root half taken, a slip that prints as many
// numbers: k²√n for k√n (the square factor left unrooted), d² for a root or
// a whole d (the root forgotten). None for any other form.
MExpression rootSlip(const MExpression& distance)
{
    double value = 0;
    if (!distance.evaluate(&value))
        return radicals::noCandidate();
    MExpression radical;
    double root = 0;
    if (distance.kind() == kExpressionProduct && distance.findKind(kExpressionRoot, radical, false)
        && radical.evaluate(&root) && root > 0) {
        const double k = std::round(value / root);
        if (k < 2 || std::fabs(value / root - k) > 1e-9)
            return radicals::noCandidate();
        return product(MExpression(int(k * k)), radical);
    }
    const double square = std::round(value * value);
    if ((distance.kind() == kExpressionRoot || std::fabs(value - std::round(value)) < 1e-9)
        && std::fabs(value * value - square) < 1e-6 && square > 1)
        return MExpression(int(square));
    return radicals::noCandidate();
}

} // namespace

// --- construction ------------------------------------------------------------------

MDistanceGenerator::MDistanceGenerator()
    : MDistanceGeneratorBase(kDirections, kDescription, &writeOptionTexts)
{
}

MDistanceGenerator::~MDistanceGenerator() = default;

int MDistanceGenerator::numberRange(qint32 numberSize)
{
    return radicals::tableLargestNumber(kRanges, numberSize);
}

void MDistanceGenerator::writeOptionTexts(const MDistanceFields& o, MSetTexts& texts)
{
    texts.directions = o.roundAnswer == 1 ? kRoundedDirections : kDirections;
    if (o.useGraph == 1)
        texts.description = "Using The Distance Formula with a Graph";
    else if (o.numberFormat == kDistanceDecimals)
        texts.description = "Using The Distance Formula with Decimals";
    else if (o.numberFormat == kDistanceRadicals)
        texts.description = "Using The Distance Formula with Radicals";
    else
        texts.description = "Using The Distance Formula with Integers";
}

// --- making questions -------------------------------------------------------------------

MExpression MDistanceGenerator::formatAnswer(const MDistanceFields& o, const MExpression& distance)
{
    if (o.roundAnswer == 1) {
        double value = 0;
        if (!distance.evaluate(&value))
            return radicals::noCandidate();
        return MExpression(roundToFraction(value, kTenths));
    }
    MExpression answer(distance);
    answer.simplify(kSimplifyStandard);
    answer.makeMixedNumbers(kMixedNumbers);
    return answer;
}

bool MDistanceGenerator::drawRadicalPoints(const MDistanceDraw& draw, MOrderedPair& first, MOrderedPair& second,
                                           qint32 record[6], MAttemptBudget& budget)
{
    const int r = draw.range;
    const int c = squareFreeUpTo(r, budget);
    if (c == 0)
        return false;
    first.first() = makeRandomRadicalExpression(&record[0], &record[1],
                                                MRadicalOptions::within(r, 0)
                                                    .squareFree(100)
                                                    .squareTimes(c, 1)
                                                    .coefficientIf(randomChance(kCoefficientChance)));
    do {
        second.first() = makeRandomRadicalExpression(&record[2], &record[3],
                                                     MRadicalOptions::within(r, 0)
                                                         .squareFree(100)
                                                         .squareTimes(c, 1)
                                                         .coefficientIf(randomChance(kSecondCoefficientChance)));
    } while (second.first().isEquivalentTo(first.first()) && budget.spend());
    if (randomChance(kRadicalOrdinatesChance)) {
        const int d = squareFreeUpTo(r, budget);
        if (d == 0)
            return false;
        first.second() = makeRandomRadicalExpression(&record[4], &record[5],
                                                     MRadicalOptions::within(r, 0)
                                                         .squareFree(100)
                                                         .squareTimes(d, 1)
                                                         .coefficientIf(randomChance(kCoefficientChance)));
        int unused1 = 0;
        int unused2 = 0;
        do {
            second.second() = makeRandomRadicalExpression(
                &unused1, &unused2,
                MRadicalOptions::within(r, 0).squareFree(100).squareTimes(d, 1).coefficientIf(true));
        } while (second.second().isEquivalentTo(first.second()) && budget.spend());
    } else {
        first.second() = randomNumberWithValue(-r, r, kRandomInteger, &record[4]);
        second.second() = randomNumberWithValue(-r, r, kRandomInteger, &record[5]);
    }
    if (randomChance(chance::kHalf)) {
        std::swap(first.first(), first.second());
        std::swap(second.first(), second.second());
    }
    return !budget.exhausted();
}

bool MDistanceGenerator::makePoints(const MDistanceDraw& draw, MOrderedPair& first, MOrderedPair& second,
                                    qint32 record[6], std::unique_ptr<MGeometryGraph>* graph, MAttemptBudget& budget)
{
    for (int v = 0; v < 6; ++v)
        record[v] = 0;
    if (graph)
        graph->reset();
    if (draw.options.useGraph == 1) {
        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
        for (;;) {
            if (!budget.spend())
                return false;
            x1 = randomInt(-kGraphReach, kGraphReach);
            y1 = randomInt(-kGraphReach, kGraphReach);
            x2 = randomInt(-kGraphReach, kGraphReach);
            y2 = randomInt(-kGraphReach, kGraphReach);
            const int squared = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
            if (squared > 1 && (draw.axisParallelAllowed || (x1 != x2 && y1 != y2)))
                break;
        }
        first = MOrderedPair(MExpression(x1), MExpression(y1));
        second = MOrderedPair(MExpression(x2), MExpression(y2));
        if (graph) {
            *graph = std::make_unique<MGeometryGraph>(-kGraphReach, kGraphReach, -kGraphReach, kGraphReach,
                                                       kGraphSize, kGraphSize, 1, 1, 1, 1, CString(),
                                                       kGraphAxisNumbers, kGraphAxisNumbers, 0);
            // Elements are made in graph units and placed on the page.
            auto* segment = new MSimpleLineSegment(MPoint(x1, y1), MPoint(x2, y2), CString());
            segment->style().setWidth(kSegmentWidth);
            for (MGeometryElement* element : { static_cast<MGeometryElement*>(new MPointElement(MPoint(x1, y1), CString())),
                                               static_cast<MGeometryElement*>(new MPointElement(MPoint(x2, y2), CString())),
                                               static_cast<MGeometryElement*>(segment) }) {
                (*graph)->mapElementToPage(element);
                (*graph)->addElement(element);
            }
        }
        const qint32 values[6] = { x1, y1, x2, y2, 1, 0 };
        std::copy(values, values + 6, record);
        return true;
    }
    for (;;) {
        if (!budget.spend())
            return false;
        if (draw.options.numberFormat == kDistanceRadicals) {
            if (!drawRadicalPoints(draw, first, second, record, budget))
                return false;
        } else {
            const int kind = draw.options.numberFormat == kDistanceDecimals ? kRandomDecimal : kRandomInteger;
            const int r = draw.range;
            first.first() = randomNumberWithValue(-r, r, kind, &record[0]);
            first.second() = randomNumberWithValue(-r, r, kind, &record[1]);
            second.first() = randomNumberWithValue(-r, r, kind, &record[2]);
            second.second() = randomNumberWithValue(-r, r, kind, &record[3]);
        }
        const bool sameX = first.first().isEquivalentTo(second.first());
        const bool sameY = first.second().isEquivalentTo(second.second());
        if (draw.axisParallelAllowed ? !(sameX && sameY) : !(sameX || sameY))
            return true;
    }
}

MQuestion* MDistanceGenerator::makeQuestion(const MDistanceFields& o) const
{
    MDistanceDraw draw;
    draw.options = o;
    // The filler format reads as integers.
    if (draw.options.numberFormat == kDistanceFiller)
        draw.options.numberFormat = kDistanceIntegers;
    const MDistanceFields& current = draw.options;
    draw.range = numberRange(current.numberSize);
    draw.axisParallelAllowed = randomChance(kAxisParallelChance);
    const int limit = kLimitFactor * draw.range;
    std::unique_ptr<MGeometryGraph> graph;

    MAttemptBudget budget;
    MOrderedPair first;
    MOrderedPair second;
    qint32 record[6] = { 0, 0, 0, 0, 0, 0 };
    MExpression answer;
    bool sound = false;
    while (!sound && makePoints(draw, first, second, record, &graph, budget)) {
        answer = formatAnswer(current, distanceExpression(first, second));
        sound = answer.isValid() && !answer.exceedsValue(limit);
    }

    MExpQuestion* question = newTopicQuestion(current.useMultipleChoice == 1, answersRevealed != 0);
    // The distance from P to Q is the distance from Q to P: the two points of
    // whole or decimal coordinates sign in one order.
    // Radical points sign by their printed text: their drawn codes leave out
    // the second ordinate and the order of the points.
    const bool radicalPoints = current.numberFormat == kDistanceRadicals && current.useGraph != 1;
    const bool pointsSwapped = !radicalPoints
        && (record[2] < record[0] || (record[2] == record[0] && record[3] < record[1]));
    if (pointsSwapped) {
        std::swap(record[0], record[2]);
        std::swap(record[1], record[3]);
    }
    if (radicalPoints) {
        const qint32 points = signaturetext::unorderedCode(
            { MMathObject(first).toText().toQString(), MMathObject(second).toText().toQString() });
        const qint32 values[6] = { points, 0, 0, 0, 0, 0 };
        std::copy(values, values + 6, record);
    }
    question->setSignature(kSignatureCode, record[0], record[1], record[2], record[3], record[4], record[5]);
    question->setInstruction(CString(kInstruction), true);
    MMathList body;
    if (graph) {
        body.append(MMathObject(static_cast<const MShape&>(*graph)));
        graph.reset();
    } else {
        body.append(MMathObject(first));
        body.append(MMathObject(CString(kPairSeparator)));
        body.append(MMathObject(second));
    }
    question->setChoiceObject(0, MMathObject(answer), true);

    // The slips first, then the distances of other points.
    const MExpression& x1 = first.first();
    const MExpression& y1 = first.second();
    const MExpression& x2 = second.first();
    const MExpression& y2 = second.second();
    QList<MExpression> slips;
    if (current.numberFormat != kDistanceRadicals || current.roundAnswer != 0) {
        slips << radicals::squareRoot(sum(absoluteValue(difference(x2, x1)), absoluteValue(difference(y2, y1))))
              << radicals::squareRoot(sum(absoluteValue(difference(x1, y1)), absoluteValue(difference(x2, y2))));
    }
    if (randomChance(kSlipChance))
        slips << radicals::squareRoot(sum(power(sum(x2, x1), 2), power(sum(y2, y1), 2)));
    if (randomChance(kSlipChance))
        slips << radicals::squareRoot(absoluteValue(difference(power(sum(x2, x1), 2), power(sum(y2, y1), 2))));
    const auto offerable = [&](const MExpression& distance) {
        const MExpression formatted = formatAnswer(current, distance);
        return formatted.isValid() && !formatted.exceedsValue(limit) && !formatted.isEquivalentTo(MExpression(0))
            ? formatted
            : radicals::noCandidate();
    };
    const auto otherDistance = [&]() {
        MOrderedPair p;
        MOrderedPair q;
        qint32 unused[6];
        return makePoints(draw, p, q, unused, nullptr, budget) ? offerable(distanceExpression(p, q))
                                                               : radicals::noCandidate();
    };
    // Where no slip prints as many numbers as the answer (5√5 beside √11,
    // √15 and √61), the distance of other points that does comes first, so
    // that the answer is not the one choice with a coefficient, or without.
    QList<MExpression> wrongDistances;
    bool countShared = false;
    const int answerNumbers = distanceNumbers(answer);
    for (const MExpression& slip : slips) {
        wrongDistances << offerable(slip);
        const MExpression& offered = wrongDistances.last();
        countShared = countShared
            || (offered.isValid() && distanceNumbers(offered) == answerNumbers
                && !radicals::sameForPositiveValues(offered, answer));
    }
    for (int attempt = 0; sound && !countShared && attempt < choiceforms::kSameFormDraws; ++attempt) {
        const MExpression other = otherDistance();
        if (other.isValid() && distanceNumbers(other) == answerNumbers
            && !radicals::sameForPositiveValues(other, answer)) {
            wrongDistances.prepend(other);
            countShared = true;
        }
    }
    if (sound && !countShared && current.roundAnswer == 0) {
        const MExpression slip = rootSlip(answer);
        if (slip.isValid() && !slip.exceedsValue(limit))
            wrongDistances.prepend(slip);
    }
    sound = sound && radicals::offerWrongRadicals(*question, answer, [&]() {
        if (!wrongDistances.isEmpty())
            return wrongDistances.takeFirst();
        return otherDistance();
    });
    return finishQuestion(question, body, sound && !budget.exhausted());
}

// --- archive --------------------------------------------------------------------------------

void MDistanceGenerator::serializeOptions(CArchive& ar)
{
    // A first-version record ends before the graph flag.
    serializeOptionInts(ar, kStoredVersion,
                        { useMultipleChoice, numberSize, numberFormat, roundAnswer, MOptionField(useGraph, 2) });
    if (ar.isStoring())
        return;
    // The size index keeps its fallback (13) and the filler format reads as
    // integers; a format above radicals would draw no points at all, and
    // other values no control offers mean the defaults.
    const MDistanceFields defaults;
    if (numberFormat == kDistanceFiller)
        numberFormat = kDistanceIntegers;
    topicoption::keepInRange(useMultipleChoice, 0, 1, defaults.useMultipleChoice);
    topicoption::keepInRange(numberFormat, kDistanceIntegers, kDistanceRadicals, defaults.numberFormat);
    topicoption::keepInRange(roundAnswer, 0, 1, defaults.roundAnswer);
    topicoption::keepInRange(useGraph, 0, 1, defaults.useGraph);
}
