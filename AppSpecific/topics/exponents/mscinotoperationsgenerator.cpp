// A question draws the operands a and b (makeRandomSciNumber, 12 percent
// moved out of 1 ... 10 when almost-scientific numbers are on; used as
// drawn) and a power n in -q ... q other than 0 and 1, then the operation:
//   multiply  R = a b      question a b, the two factors side by side
//   divide    R = a / b    question a over b
//   power     R = a^n      question (a)^n
// MSciNumber normalises R, rounds its mantissa to three decimals (half up)
// and normalises again, so that a rounded 9.9996 moves on to 1 x 10^(e+1).
// Wrong choices: a working number W starts at R; each attempt moves it by
// makeDistractor (66 percent, and always for the first choice, which so
// keeps the answer's places) or puts the other operation's value in its
// place where that prints the answer's places. The last place shown holds
// a W with the answer's sign of exponent when none before it does. A W
// whose value one of the choices already has is skipped, so every wrong
// choice is wrong.
// The attempts per choice are bounded; at the bound the question rejects
// itself.

#include "mscinotoperationsgenerator.h"

#include "mscinotoperationsoptions.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mscinumber.h"
#include "util/mrandom.h"

#include <algorithm>
#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MSciNotOperationsGenerator, CObject, 1)

const char* const MSciNotOperationsGenerator::kTitle = "Operations in Scientific Notation";
const char* const MSciNotOperationsGenerator::kDirections = "Simplify.  Write each answer in scientific notation.";

namespace {

// The share (percent) of operands drawn almost in scientific notation.
constexpr int kUnsimplifiedChance = 12;
// "Any": multiply with 34 percent, else divide with half of the rest.
constexpr int kAnyMultiplyChance = 34;
constexpr int kAnyDivideChance = 50;
// A wrong choice after the first is a slip with this chance.
constexpr int kDistractorChance = 66;
const char kInstruction[] = "Simplify.  Write in scientific notation: ";
constexpr int kWrongChoiceCount = 4;

// The decimal places the mantissa prints with once normalised (three at most).
int mantissaPlaces(const MSciNumber& number)
{
    long digits = std::lround(std::fabs(number.normalized().mantissa()) * 1000);
    int places = 3;
    while (places > 0 && digits % 10 == 0) {
        digits /= 10;
        --places;
    }
    return places;
}

// The operation of the options; a value outside the dialog's counts as multiply.
int chooseOperation(int option)
{
    switch (option) {
    case MSciNotOperationsGenerator::kDivide:
    case MSciNotOperationsGenerator::kPower:
        return option;
    case MSciNotOperationsGenerator::kAnyOperation:
        if (randomChance(kAnyMultiplyChance))
            return MSciNotOperationsGenerator::kMultiply;
        return randomChance(kAnyDivideChance) ? MSciNotOperationsGenerator::kDivide : MSciNotOperationsGenerator::kPower;
    default:
        return MSciNotOperationsGenerator::kMultiply;
    }
}

// n in -q ... q, neither 0 nor 1; 0 when the range holds no such value.
int drawPower(int q)
{
    for (int draw = 0; draw < kRandomRedrawCap; ++draw) {
        const int n = randomInt(-q, q, true);
        if (n != 1 && n != 0)
            return n;
    }
    return 0;
}

} // namespace

// --- construction ------------------------------------------------------------------

MSciNotOperationsGenerator::MSciNotOperationsGenerator()
    : MSciNotOperationsGeneratorBase(kDirections, kTitle)
{
}

MSciNotOperationsGenerator::~MSciNotOperationsGenerator() = default;

// --- making questions -------------------------------------------------------------------

MQuestion* MSciNotOperationsGenerator::makeQuestion(const MSciNotOperationsFields& o) const
{
    const int q = sciNotationLargestExponent(o.m_nNumberSize);
    const int chance = o.m_bUnsimplified == 1 ? kUnsimplifiedChance : 0;

    MSciNumber a;
    MSciNumber b;
    makeRandomSciNumber(a, chance, q);
    makeRandomSciNumber(b, chance, q);
    // Drawn for every question, whatever the operation.
    const int n = drawPower(q);
    const int operation = chooseOperation(o.m_nOperation);

    const MExpression first = a.toExpression();
    const MExpression second = b.toExpression();
    std::unique_ptr<MExpression> shown;
    MSciNumber r;
    int code = 1;
    int y = b.hashKey();
    switch (operation) {
    case kDivide:
        r = a.divide(b);
        shown.reset(first.buildQuotient(second));
        code = 2;
        break;
    case kPower:
        r = a.power(n);
        shown.reset(first.buildPower(MExpression(n)));
        code = 3;
        y = n;
        break;
    default:
        r = a.multiply(b);
        shown.reset(first.buildProduct(second));
        // The two factors side by side; each keeps its own times sign.
        shown->setOption(kProductJuxtaposition, true);
        break;
    }

    MExpQuestion* question = newTopicQuestion(o.m_bMultipleChoice != 0, answersRevealed != 0);
    // The same operation on the same operands (for powers the same base and n) is a duplicate.
    question->setSignature(kSignatureCode, code, a.hashKey(), y, 0, 0, 0);
    question->setInstruction(CString(kInstruction), true);

    MMathList body{ MMathObject(*shown) };
    question->setChoiceObjectByHash(0, MMathObject(r.toExpression()), true);
    MSciNumber w(r);
    // The other operation's value (or the unraised mantissa) is offered only
    // where its mantissa shows the answer's places: a whole 9 beside 1.372
    // is struck out at a glance. Otherwise the attempt is a slip.
    const int places = mantissaPlaces(r);
    const auto step = [&] {
        if (randomChance(kDistractorChance)) {
            w.makeDistractor();
            return;
        }
        MSciNumber other(w);
        if (operation == kMultiply)
            other = a.divide(b);
        else if (operation == kDivide)
            other = a.multiply(b);
        else
            other.setMantissa(a.mantissa());
        if (mantissaPlaces(other) == places)
            w = other;
        else
            w.makeDistractor();
    };
    // A slip that negates the exponent is kept by the later ones, so the
    // answer's 10^-2 could stand alone among 10^0, 10^1 and 10^2: the last
    // place shown then takes a candidate with the answer's sign of exponent
    // when no wrong choice before it has one.
    const bool answerBelowOne = r.exponent() < 0;
    const int lastShown = choiceforms::lastShownPosition(*question);
    bool sharesSign[kWrongChoiceCount + 1] = {};
    const bool sound = n != 0 && offerWrongChoices(*question, r.hashKey(), true, [&](int position, int& key) {
        const bool signShown = std::any_of(sharesSign + 1, sharesSign + std::min(position, lastShown),
                                           [](bool shares) { return shares; });
        MSciNumber shown;
        for (int draw = 0;; ++draw) {
            // The first wrong choice is always a slip of the answer, so that a
            // choice of the answer's places stands beside it.
            if (position == 1)
                w.makeDistractor();
            else
                step();
            shown = w.normalized();
            const bool shares = (shown.exponent() < 0) == answerBelowOne;
            if (shares || signShown || position != lastShown || draw >= choiceforms::kSameFormDraws) {
                sharesSign[position] = shares;
                break;
            }
        }
        key = w.hashKey();
        return MMathObject(shown.toExpression());
    });
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MSciNotOperationsGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_bMultipleChoice, &m_nNumberSize, &m_nOperation, &m_bUnsimplified };
    serializeOptionInts(ar, kSciNotationStoredVersion, fields);
}
