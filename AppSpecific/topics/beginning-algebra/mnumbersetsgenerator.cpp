// A number is drawn by its class first: a natural number, zero or a negative
// integer (written plainly, as the root of its square, or as a quotient by a
// small factor h: -12 over -4), a fraction in lowest terms (or with both
// parts times h), or an irrational number: e or pi now and then when they
// are allowed, else the square root of a non-square from 2 to 99 (or of that
// number times g, over g, which is natural when the product is a square).

#include "mnumbersetsgenerator.h"

#include "mnumbersetsoptions.h"
#include "topicsupport/topicquestions.h"
#include "foundation/carchive.h"

#include "questions/mexpquestion.h"
#include "generators/mgeneratorshell.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mterm.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MNumberSetsGenerator, CObject, 1)

const char* const MNumberSetsGenerator::kDirections = "Name the set or sets to which each number belongs.";
const char* const MNumberSetsGenerator::kDescription = "Sets of Numbers";

namespace {

constexpr int kChoicesMade = 5;
// Percent chances: a number written unsimplified (when allowed), an
// unsimplified integer written as a root, e and pi in each irrational draw.
constexpr int kUnsimplifiedChance = 40;
constexpr int kRootChance = 45;
constexpr int kConstantChance = 5;
constexpr int kLargestInteger = 15;
constexpr int kLargestFactor = 5;
constexpr int kLargestDenominator = 15;
constexpr int kLargestNumerator = 20;
constexpr int kLargestRadicand = 99;
constexpr int kLargestRootFactor = 5;
constexpr int kPiSymbol = 1;
// Bounds of the redraw loops: the irrational draw, a coprime numerator, one wrong choice.
constexpr int kMaxIrrationalDraws = 10000;
constexpr int kMaxRedraws = 1000;
constexpr int kMaxChoiceDraws = 200;

const char* const kSetNames[] = { "N, W, Z, Q, R", "W, Z, Q, R", "Z, Q, R", "Q, R", "I, R", "R" };

MExpression squareRootOf(const MExpression& radicand)
{
    MExpression root;
    buildRoot(root, MExpression(2), radicand);
    return root;
}

// A factor of an unsimplified quotient: -5 to 5, not -1, 0 or 1.
int randomFactor()
{
    int h = randomInt(-kLargestFactor, kLargestFactor, true);
    for (int draw = 0; h == 1 || h == -1; ++draw)
        h = draw < kMaxRedraws ? randomInt(-kLargestFactor, kLargestFactor, true) : 2;
    return h;
}

} // namespace

// --- construction ------------------------------------------------------------------

MNumberSetsGenerator::MNumberSetsGenerator()
    : MNumberSetsGeneratorBase(kDirections, kDescription)
{
}

MNumberSetsGenerator::~MNumberSetsGenerator() = default;

// --- queries --------------------------------------------------------------------------

CString MNumberSetsGenerator::getSetNames(int code)
{
    const int count = int(sizeof(kSetNames) / sizeof(kSetNames[0]));
    return CString(code >= 0 && code < count ? kSetNames[code] : "ERROR!! MNumberSetsGenerator::getSetNames()");
}

// --- making questions -------------------------------------------------------------------

bool MNumberSetsGenerator::makeNumber(const MNumberSetsFields& o, MExpression& expression, int& code, int& value, int& aux)
{
    value = 0;
    aux = 0;
    const bool unsimplified = o.m_bUnsimplified && randomChance(kUnsimplifiedChance);
    const bool anyIrrational = o.m_bUseE || o.m_bUsePi || o.m_bUseRoots;
    code = randomInt(kNatural, kIrrational);
    for (int draw = 0; code == kIrrational && !anyIrrational; ++draw)
        code = draw < kMaxRedraws ? randomInt(kNatural, kIrrational) : kNatural;

    switch (code) {
    case kNatural:
    case kZero:
    case kNegativeInteger:
        value = code == kNatural ? randomInt(1, kLargestInteger) : code == kZero ? 0 : randomInt(-kLargestInteger, -1);
        if (!unsimplified) {
            expression = MExpression(value);
        } else if (o.m_bUseRoots && randomChance(kRootChance)) {
            expression = squareRootOf(MExpression(value * value));
            if (code == kNegativeInteger) {
                MExpression negated = expression.buildNegation();
                expression.moveFrom(negated);
            }
            value = value * value;
        } else {
            const int h = randomFactor();
            value *= h;
            aux = h;
            expression = MExpression(kExpressionQuotient, MExpression(value), MExpression(h));
        }
        return true;
    case kFraction: {
        aux = randomInt(2, kLargestDenominator);
        value = randomInt(2, kLargestNumerator);
        for (int draw = 0; gcd(value, aux) != 1; ++draw) {
            if (draw >= kMaxRedraws)
                return false;
            value = randomInt(2, kLargestNumerator);
        }
        const int h = unsimplified ? randomFactor() : 1;
        expression = MExpression(kExpressionQuotient, MExpression(h * value), MExpression(h * aux));
        return true;
    }
    default:
        break;
    }

    for (int draw = 0;; ++draw) {
        if (draw >= kMaxIrrationalDraws)
            return false;
        if (o.m_bUseE && randomChance(kConstantChance)) {
            expression = MExpression("e");
            return true;
        }
        if (o.m_bUsePi && randomChance(kConstantChance)) {
            expression = MExpression(MTerm(kPiSymbol, 1, 1));
            return true;
        }
        if (o.m_bUseRoots)
            break;
    }
    value = randomInt(2, kLargestRadicand);
    for (int draw = 0; isPerfectSquare(value); ++draw)
        value = draw < kMaxRedraws ? randomInt(2, kLargestRadicand) : 2;
    if (!unsimplified) {
        expression = squareRootOf(MExpression(value));
        return true;
    }
    const int g = randomInt(2, kLargestRootFactor);
    value *= g;
    aux = g;
    expression = squareRootOf(MExpression(kExpressionQuotient, MExpression(value * g), MExpression(g)));
    // The root of a square is a natural number.
    if (isPerfectSquare(value))
        code = kNatural;
    return true;
}

MQuestion* MNumberSetsGenerator::makeQuestion(const MNumberSetsFields& o) const
{
    MExpression number;
    int code = kRealOnly;
    int value = 0;
    int aux = 0;
    bool sound = makeNumber(o, number, code, value, aux);

    MExpQuestion* question = newTopicQuestion(o.m_bMultipleChoice != 0, answersRevealed != 0);
    double v = 0;
    sound = sound && number.evaluate(&v) != 0;
    question->setSignature(kSignatureCode, code, number.getKind(), truncToInt(std::trunc(v)),
                           number.getFirstNonTermKind(), value, aux);
    MMathList body;
    if (sound)
        body.append(MMathObject(number));
    question->setChoiceObject(0, MMathObject(getSetNames(code)), true);
    for (int position = 1; sound && position < kChoicesMade; ++position) {
        bool placed = false;
        for (int draw = 0; !placed && draw < kMaxChoiceDraws; ++draw)
            placed = question->setChoiceObject(position, MMathObject(getSetNames(randomInt(kNatural, kIrrational))), false);
        sound = placed;
    }
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MNumberSetsGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_bMultipleChoice, &m_bUnsimplified, &m_bUseRoots, &m_bUsePi, &m_bUseE };
    constexpr int fieldCount = int(sizeof(fields) / sizeof(fields[0]));
    serializeOptionInts(ar, kStoredVersion, fields, fieldCount);
}
