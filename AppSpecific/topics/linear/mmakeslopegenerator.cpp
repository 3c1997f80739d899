// A question of "More on slope":
//  1. N from the size slider; four coordinates of the number kind in
//     [-N, N] (zero allowed), drawn again until the slope between the two
//     points is defined, not 0, and written over a denominator of at most
//     10.
//  2. Not special: one coordinate (x or y as the option says, of either
//     point) becomes its letter, and its value is the answer.
//  3. Special (the option on, one question in ten): a zero slope (60 % with
//     "either", always with "y") puts y in place of one point's y and the
//     other's y is the answer; an undefined slope puts x in place of one x
//     and the other's x is the answer.
//  4. The body: (x1, y1) and (x2, y2); slope: m (0, or "undefined").
//  5. The wrong choices are numbers of the kind in [-N, N], skipped when
//     their value is the answer's or an earlier choice's; the first is
//     looked for in the answer's printed form (whole or fraction).
//  Every redraw counts against one budget; at its end the question rejects
//  itself.

#include "mmakeslopegenerator.h"

#include "mmakeslopeoptions.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/mequationtopichelpers.h"
#include "topicsupport/signaturetext.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/topicvalues.h"
#include "topicsupport/sizetable.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/morderedpair.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MMakeSlopeGenerator, CObject, 1)

using namespace topicexpr;

namespace {

const int kLargestNumbers[] = { 3, 5, 7, 9, 11, 14, 20, 50, 100 };
constexpr int kFallbackLargest = 13;
// The largest denominator of a given slope; 900 marks one that is not an integer.
constexpr int kLargestDenominator = 10;
constexpr int kOddDenominator = 900;
constexpr int kSpecialChance = 10;
constexpr int kZeroSlopeChance = 60;
// Wrong choices whose values agree to this many places are one value.
constexpr double kKeyScale = 10000;

enum Missing { kMissingX = 0, kMissingY = 1 };
// The body: the first point, " and ", the second point, "; slope: ", the slope.
enum BodyPart { kFirstPointPart = 0, kSecondPointPart = 2, kPrintedParts = 5 };

const char kDirections[] = "Find the value of x or y so that the line through the points has the given slope.";
const char kDescription[] = "Finding the Value that Makes the Given Slope";
const char kInstruction[] = "Find the value that leads to the given slope: ";

int tenThousandthsKey(const MExpression& e)
{
    return int(std::lround(topicvalue::orZero(e) * kKeyScale));
}

} // namespace

// --- construction ------------------------------------------------------------------

MMakeSlopeGenerator::MMakeSlopeGenerator()
    : MMakeSlopeGeneratorBase(kDirections, kDescription)
{
}

MMakeSlopeGenerator::~MMakeSlopeGenerator() = default;

int MMakeSlopeGenerator::largestNumber(int position)
{
    return sizeTableEntry(kLargestNumbers, position, kFallbackLargest);
}

// --- the problem ----------------------------------------------------------------------

bool MMakeSlopeGenerator::makePoints(Points& p, int n, int kind, int signature[6], MAttemptBudget& budget)
{
    for (;;) {
        if (!budget.spend())
            return false;
        // Simplified, so that mixed numbers and fractions are written alike.
        p.x1 = simplified(randomNumberWithValue(-n, n, kind, &signature[0]));
        p.y1 = simplified(randomNumberWithValue(-n, n, kind, &signature[1]));
        p.x2 = simplified(randomNumberWithValue(-n, n, kind, &signature[2]));
        p.y2 = simplified(randomNumberWithValue(-n, n, kind, &signature[3]));
        p.slope = simplified(quotient(difference(p.y2, p.y1), difference(p.x2, p.x1)));
        int denominator = 1;
        if (p.slope.kind() == kExpressionQuotient) {
            MExpression d;
            p.slope.getDenominator(d);
            if (!d.getIntegerExact(denominator))
                denominator = kOddDenominator;
        }
        if (p.slope.isValid() && !p.slope.isEquivalentTo(MExpression(0)) && std::abs(denominator) <= kLargestDenominator)
            break;
    }
    signature[5] = int(std::trunc(topicvalue::orZero(p.slope) * 1000));
    return true;
}

bool MMakeSlopeGenerator::makeProblem(const MMakeSlopeFields& o, MMathList& body, MExpression& answer, int n,
                                      int kind, int signature[6], MAttemptBudget& budget)
{
    const bool special = o.m_bZeroAndUndefinedSlopes == 1 && randomChance(kSpecialChance);
    Points p;
    if (!makePoints(p, n, kind, signature, budget))
        return false;
    const MExpression x("x");
    const MExpression y("y");
    MMathObject slope(p.slope);
    if (!special) {
        bool missingX = o.m_nMissingVariable == kMissingX;
        if (o.m_nMissingVariable != kMissingX && o.m_nMissingVariable != kMissingY)
            missingX = randomChance(chance::kHalf);
        const bool first = randomChance(chance::kHalf);
        MExpression& replaced = missingX ? (first ? p.x1 : p.x2) : (first ? p.y1 : p.y2);
        answer = replaced;
        replaced = missingX ? x : y;
    } else {
        const bool draw = randomChance(kZeroSlopeChance);
        const bool zero = (draw && o.m_nMissingVariable != kMissingX) || o.m_nMissingVariable == kMissingY;
        if (zero) {
            slope = MMathObject(MExpression(0));
            signature[5] = 0;
            if (randomChance(chance::kHalf)) {
                answer = p.y2;
                p.y1 = y;
                signature[1] = 0;
            } else {
                answer = p.y1;
                p.y2 = y;
                signature[3] = 0;
            }
        } else {
            slope = MMathObject("undefined");
            signature[5] = kUndefinedSlopeSignature;
            if (randomChance(chance::kHalf)) {
                answer = p.x2;
                p.x1 = x;
                signature[0] = 0;
            } else {
                answer = p.x1;
                p.x2 = x;
                signature[2] = 0;
            }
        }
    }
    body.clear();
    body.append(MMathObject(MOrderedPair(p.x1, p.y1)));
    body.append(MMathObject(" and "));
    body.append(MMathObject(MOrderedPair(p.x2, p.y2)));
    body.append(MMathObject("; slope: "));
    body.append(slope);
    return true;
}

// --- making questions -------------------------------------------------------------------

MQuestion* MMakeSlopeGenerator::makeQuestion(const MMakeSlopeFields& o) const
{
    const int n = largestNumber(o.m_nNumberSize);
    const int kind = numberFormatToKind(indexOrDefault(o.m_nNumberFormat, 1, 0));
    MAttemptBudget budget;
    int signature[6] = {};
    MMathList body;
    MExpression answer(0);
    bool sound = makeProblem(o, body, answer, n, kind, signature, budget);

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType != 0, answersRevealed != 0);
    // The points as printed, in either order (the line through (-1, -3) and
    // (-5, y) is the line through (-5, y) and (-1, -3)), with the letter that
    // stands for the missing coordinate; the slope keeps its own place.
    if (body.count() == kPrintedParts) {
        signature[0] = signaturetext::unorderedCode(
            { body.at(kFirstPointPart)->toText().toQString(), body.at(kSecondPointPart)->toText().toQString() });
        std::fill(signature + 1, signature + 5, 0);
    }
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    question->setInstruction(CString(kInstruction), true);
    question->setChoiceObject(0, MMathObject(answer), true);
    const choiceforms::MCandidateMaker drawn = [n, kind](int, int& key) {
        const MExpression wrong = simplified(randomNumber(-n, n, kind));
        key = tenThousandthsKey(wrong);
        return MMathObject(wrong);
    };
    // A coordinate of the fraction kind can come out whole: the first wrong
    // choice is looked for in the answer's printed form.
    const choiceforms::MCandidateMaker preferred = choiceforms::preferAnswerForm(
        drawn, tenThousandthsKey(answer), choiceforms::printedNumberForm(answer),
        [](const MMathObject& choice) { return choiceforms::printedForm(choice); });
    // The last place a page shows takes no number that would leave the
    // answer alone in its sign or form (2 among -6, -2 and -5): each
    // candidate is tried with either sign, for a while.
    const int lastShown = choiceforms::lastShownPosition(*question);
    const choiceforms::MCandidateMaker watched = [&preferred, lastShown, question](int position, int& key) {
        MMathObject choice = preferred(position, key);
        if (position != lastShown || choice.type() != kMathObjectExpression)
            return choice;
        choiceforms::MAnswerLookWatch looks(question->choiceAt(0), lastShown, choiceforms::kSameFormDraws, true);
        for (int placed = 1; placed < position; ++placed)
            looks.placed(question->choiceAt(placed));
        const auto write = [](const MExpression& v) { return MMathObject(v); };
        for (int draw = 0; draw < choiceforms::kSameFormDraws; ++draw) {
            MExpression wrong = *static_cast<const MExpression*>(choice.getObject());
            MMathObject admitted;
            if (admittedWithEitherSign(looks, position, wrong, write, false, admitted)) {
                key = tenThousandthsKey(wrong);
                return admitted;
            }
            choice = preferred(position, key);
            if (choice.type() != kMathObjectExpression)
                break;
        }
        return choice;
    };
    sound = sound && offerWrongChoices(*question, tenThousandthsKey(answer), false, watched);
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MMakeSlopeGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_nQuestionType, &m_nNumberSize, &m_nNumberFormat, &m_bZeroAndUndefinedSlopes,
                               &m_nMissingVariable };
    serializeOptionInts(ar, kStoredVersion, fields);
}
