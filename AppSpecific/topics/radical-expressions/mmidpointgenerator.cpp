// A question: four numbers a, b, c, d from -R to R of the format's kind;
// P = (a, b), Q = (c, d). Midpoint mode asks for ((a + c) / 2, (b + d) / 2);
// endpoint mode gives P and the midpoint Q and asks for (2c - a, 2d - b).
// The answer is simplified, quotients as mixed numbers, or decimals to the
// thousandth. Wrong choices: endpoint mode the midpoint formula and the
// endpoint and midpoint swapped; midpoint mode the endpoint formula,
// differences instead of sums and each point's own coordinates added; then
// random pairs, the first of them (while no choice looks like the answer)
// the answer moved by whole steps in the answer's look (its numbers' forms
// and whether a coordinate is negative); where no slip looks
// like it, that pair comes at the last place a page shows, before the last
// slip. Every candidate takes the answer's form (so that all choices write
// their numbers alike), and one with the answer's value or an earlier
// choice's is not offered; the draws are bounded, and at the bound the
// question rejects itself.

#include "mmidpointgenerator.h"

#include "mmidpointoptions.h"
#include "radicaltopics.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/topicoptions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/answerhelpers.h"
#include "math/expressionshorthands.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/morderedpair.h"
#include "math/mterm.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"

#include <QList>
#include <QString>

#include <cmath>
#include <utility>

using namespace expressionshorthands;

M_IMPLEMENT_SERIAL(MMidpointGenerator, CObject, 1)

const char* const MMidpointGenerator::kDescription = "Using The Midpoint Formula";

namespace {

const int kRanges[radicals::kSizeCount] = { 4, 6, 8, 10, 12, 14, 20, 40, 75, 200, 1000 };
const char kMidpointDirections[] = "Find the midpoint of the line segment with the given endpoints.";
const char kEndpointDirections[] = "Given the midpoint and one endpoint of a line segment, find the other endpoint.";
const char kMidpointInstruction[] = "Find the midpoint: ";
const char kEndpointInstruction[] = "Find the other endpoint: ";
// Two pairs within this in both coordinates show the same point.
constexpr double kSamePoint = 0.0005;
// Draws of a random pair in the answer's look before any random pair will do.
constexpr int kShiftedDraws = 60;

MExpression half(const MExpression& e)
{
    return MExpression(kExpressionQuotient, e, MExpression(2));
}

// A coordinate as a student sees it: whole, a proper fraction, a mixed
// number or a decimal of so many places, for each number it writes.
QString coordinateForm(const MExpression& e)
{
    if (e.kind() == kExpressionTerm) {
        const MNumber& n = e.term().coefficient();
        switch (n.kind()) {
        case kNumberDecimal:
            return QStringLiteral("d%1").arg(n.getDecimalPlaces());
        case kNumberFraction:
            return QStringLiteral("f");
        case kNumberMixed:
            return QStringLiteral("m");
        default:
            return QStringLiteral("i");
        }
    }
    QString form = QString::number(e.kind()) + QLatin1Char('(');
    for (int k = 0; k < e.childCount(); ++k)
        form += coordinateForm(e.child(k)) + QLatin1Char(' ');
    return form + QLatin1Char(')');
}

QString pairForm(const MOrderedPair& p)
{
    return coordinateForm(p.first()) + QLatin1Char(',') + coordinateForm(p.second());
}

// The form and whether a coordinate prints a minus: (5/2, 1) stood alone
// among pairs that each hold a negative coordinate.
QString pairLook(const MOrderedPair& p)
{
    double x = 0;
    double y = 0;
    const bool minus = (p.first().evaluate(&x) && x < 0) || (p.second().evaluate(&y) && y < 0);
    return pairForm(p) + (minus ? QStringLiteral(" minus") : QString());
}

bool samePoint(const MOrderedPair& p, const MOrderedPair& q)
{
    double v[4];
    if (!p.first().evaluate(&v[0]) || !p.second().evaluate(&v[1]) || !q.first().evaluate(&v[2])
        || !q.second().evaluate(&v[3]))
        return false;
    return std::fabs(v[0] - v[2]) < kSamePoint && std::fabs(v[1] - v[3]) < kSamePoint;
}

} // namespace

// --- construction ------------------------------------------------------------------

MMidpointGenerator::MMidpointGenerator()
    : MMidpointGeneratorBase(kMidpointDirections, kDescription, &writeOptionTexts)
{
    m_nSpaceTrailing = kTrailingSpace;
}

MMidpointGenerator::~MMidpointGenerator() = default;

int MMidpointGenerator::numberRange(qint32 numberSize)
{
    return radicals::tableLargestNumber(kRanges, numberSize);
}

void MMidpointGenerator::writeOptionTexts(const MMidpointFields& o, MSetTexts& texts)
{
    texts.directions = o.findEndpoint == 1 ? kEndpointDirections : kMidpointDirections;
}

// --- making questions -------------------------------------------------------------------

MOrderedPair MMidpointGenerator::answerForm(const MMidpointFields& o, const MOrderedPair& pair)
{
    MExpression x = pair.first();
    MExpression y = pair.second();
    const bool decimals = o.decimalAnswer == 1;
    approximateAnswerPair(x, y, decimals, decimals, true);
    return MOrderedPair(x, y);
}

void MMidpointGenerator::makePoints(const MMidpointFields& o, MMathList& body, MOrderedPair& answer,
                                    MOrderedPair& first, MOrderedPair& second, qint32 record[6])
{
    const int r = numberRange(o.numberSize);
    const int kind = numberFormatToKind(o.numberFormat);
    const MExpression a = randomNumberWithValue(-r, r, kind, &record[0]);
    const MExpression b = randomNumberWithValue(-r, r, kind, &record[1]);
    const MExpression c = randomNumberWithValue(-r, r, kind, &record[2]);
    const MExpression d = randomNumberWithValue(-r, r, kind, &record[3]);
    record[4] = 0;
    record[5] = 0;
    first = MOrderedPair(a, b);
    second = MOrderedPair(c, d);
    body.clear();
    if (o.findEndpoint == 1) {
        answer = MOrderedPair(difference(sum(c, c), a), difference(sum(d, d), b));
        body.append(MMathObject("Endpoint: "));
        body.append(MMathObject(first));
        body.append(MMathObject(",  midpoint: "));
        body.append(MMathObject(second));
    } else {
        answer = MOrderedPair(half(sum(a, c)), half(sum(b, d)));
        body.append(MMathObject(first));
        body.append(MMathObject(",  "));
        body.append(MMathObject(second));
    }
    answer = answerForm(o, answer);
}

bool MMidpointGenerator::makeWrongChoices(const MMidpointFields& o, MExpQuestion& question,
                                          const MOrderedPair& answer, const MOrderedPair& first,
                                          const MOrderedPair& second)
{
    const MExpression& a = first.first();
    const MExpression& b = first.second();
    const MExpression& c = second.first();
    const MExpression& d = second.second();
    QList<MOrderedPair> slips;
    if (o.findEndpoint == 1) {
        slips << MOrderedPair(half(sum(a, c)), half(sum(b, d)))
              << MOrderedPair(difference(sum(a, a), c), difference(sum(b, b), d));
    } else {
        slips << MOrderedPair(difference(sum(c, c), a), difference(sum(d, d), b))
              << MOrderedPair(half(difference(a, c)), half(difference(b, d)))
              << MOrderedPair(half(sum(a, b)), half(sum(c, d)));
    }
    const int r = numberRange(o.numberSize);
    const int kind = numberFormatToKind(o.numberFormat);
    const QString answerLook = pairLook(answer);
    bool lookOffered = false;
    QList<MOrderedPair> offered{ answer };
    // The last wrong choice a page shows (choiceforms.h).
    const int lastShown = choiceforms::lastShownPosition(question);
    int position = 1;
    for (int draw = 0; position < radicals::kChoicesMade; ++draw) {
        if (draw >= kRandomRedrawCap)
            return false;
        // Until a choice looks like the answer (halves, mixed numbers, the
        // same places), a random pair is the answer moved by whole steps,
        // which keeps how its numbers are written; the last place shown
        // takes one before a slip that is left, so that a page of four
        // choices shows one like the answer.
        const bool shifted = (slips.isEmpty() || position == lastShown) && !lookOffered && draw < kShiftedDraws;
        const MOrderedPair candidate = answerForm(
            o, shifted ? MOrderedPair(sum(answer.first(), MExpression(randomInt(-r, r))),
                                   sum(answer.second(), MExpression(randomInt(-r, r))))
            : !slips.isEmpty() ? slips.takeFirst()
                               : MOrderedPair(randomNumber(-r, r, kind), randomNumber(-r, r, kind)));
        if (shifted && pairLook(candidate) != answerLook)
            continue;
        bool repeats = false;
        for (const MOrderedPair& earlier : offered)
            repeats = repeats || samePoint(candidate, earlier);
        if (repeats || !question.setChoiceObject(position, MMathObject(candidate), false))
            continue;
        lookOffered = lookOffered || pairLook(candidate) == answerLook;
        offered << candidate;
        ++position;
    }
    return true;
}

MQuestion* MMidpointGenerator::makeQuestion(const MMidpointFields& o) const
{
    MMathList body;
    MOrderedPair answer;
    MOrderedPair first;
    MOrderedPair second;
    qint32 record[6] = { 0, 0, 0, 0, 0, 0 };
    makePoints(o, body, answer, first, second, record);

    // The midpoint of P and Q is the midpoint of Q and P: the endpoints sign
    // in one order. An endpoint question's two points have roles of their own.
    const bool pointsSwapped = o.findEndpoint != 1
        && (record[2] < record[0] || (record[2] == record[0] && record[3] < record[1]));
    if (pointsSwapped) {
        std::swap(record[0], record[2]);
        std::swap(record[1], record[3]);
    }
    MExpQuestion* question = newTopicQuestion(o.useMultipleChoice == 1, answersRevealed != 0);
    question->setSignature(kSignatureCode, record[0], record[1], record[2], record[3], record[4], record[5]);
    question->setInstruction(CString(o.findEndpoint == 1 ? kEndpointInstruction : kMidpointInstruction),
                             true);
    question->setChoiceObject(0, MMathObject(answer), true);
    const bool sound = answer.first().isValid() && answer.second().isValid()
        && makeWrongChoices(o, *question, answer, first, second);
    question->setTrailingSpace(kTrailingSpace);
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MMidpointGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &useMultipleChoice, &numberSize, &numberFormat, &decimalAnswer, &findEndpoint };
    serializeOptionInts(ar, kStoredVersion, fields);
    if (ar.isStoring())
        return;
    // The size index keeps its fallback (13) and a format above 2 its decimal
    // meaning; other values no control offers mean the defaults.
    const MMidpointFields defaults;
    topicoption::keepInRange(useMultipleChoice, 0, 1, defaults.useMultipleChoice);
    topicoption::keepInRange(decimalAnswer, 0, 1, defaults.decimalAnswer);
    topicoption::keepInRange(findEndpoint, 0, 1, defaults.findEndpoint);
}
