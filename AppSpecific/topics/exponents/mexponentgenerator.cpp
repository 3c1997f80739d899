// A question is a random expression of monomial terms built from the
// operation counts that the checked properties allow:
//   P products, W powers, Q quotients (0 or 1), drawn per question;
//   buildExpression splits them recursively into products of two parts,
//   quotients of two parts and powers of a part (never a power directly
//   inside a power), down to single terms.
// A term is c x^a y^b z^c (algebraic mode: c within the number limit, each
// variable with 80 percent) or o^e (numeric mode: o stands for the base and
// is replaced by it after simplifying, so the answer shows the base's power
// worked out by the engine's standard form).
// The answer is the standard form (mode 600), which writes x^(-n) as 1/x^n.
// The directions promise positive exponents, so an answer that still holds
// a negative one (a negative base put in after simplifying) is drawn again,
// as is an expression whose question collapses to one term, or whose answer
// is invalid or has a number above 10000.
// Wrong choices are the answers of further expressions of the same
// variables (or base); after 50 attempts each candidate is also multiplied
// by a random integer or has one added, so that few distinct forms still
// give four choices. The last place shown passes over, for a while, a
// candidate without the answer's letters, its power (or none) or its minus
// (or none) when no wrong choice before it has them, and after a while
// takes slips of the answer that keep them. The signature names the
// letters in the way that gives the least text, so that one question in
// other letters signs alike. Every loop is bounded by kRandomRedrawCap.

#include "mexponentgenerator.h"

#include "topicsupport/topicexpressions.h"
#include "mexponentoptions.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/signaturetext.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msimplifymode.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

M_IMPLEMENT_SERIAL(MExponentGenerator, CObject, 1)

const char* const MExponentGenerator::kDirections = "Simplify.  Your answer should contain only positive exponents.";
const char* const MExponentGenerator::kDescription = "Applying the Properties of Exponents";

namespace {

constexpr int kChoicesMade = 5;
// An answer's coefficients and exponents stay at or below this.
constexpr double kLargestAnswerNumber = 10000;
constexpr int kZeroExponentChance = 10;
constexpr int kNegativeExponentChance = 65;
constexpr int kVariableChance = 80;
// The share of questions with a second product, per checked property.
constexpr int kSecondProductChance = 15;
constexpr int kSecondProductWithOthersChance = 10;
constexpr int kSecondPowerChance = 15;
constexpr int kOnePowerWithQuotientChance = 80;
constexpr int kTwoPowersWithQuotientChance = 66;
// After this many attempts at wrong choices each candidate is also moved.
constexpr int kPlainWrongAttempts = 50;
// Candidates the last place shown passes over before it takes a slip of the answer.
constexpr int kSlipAfterPasses = 20;
// Draws spent looking for a first wrong choice of the answer's look.
constexpr int kSameLookDraws = 40;
// The stand-in letter of the base in numeric mode.
const char kBaseLetter[] = "o";
const char kInstruction[] = "Simplify: ";

const int kNumericLimits[] = { 2, 3, 4, 5, 6, 7, 8, 9, 10 };
const int kAlgebraicLimits[] = { 2, 3, 4, 5, 6, 8, 10, 15, 30 };
constexpr int kSizeCount = int(sizeof(kNumericLimits) / sizeof(kNumericLimits[0]));
constexpr int kLimitFallback = 13;
// Numeric mode with the power property keeps the limit at 4 above this size.
constexpr int kNumericPowerLargestSize = 2;
constexpr int kNumericPowerLimit = 4;

// The signature's stand-ins for the three variables.
const double kSignatureValues[] = { -1, 0.8, 1 };
constexpr int kSignatureLetters = 3;

using topicexpr::simplified;

using topicexpr::taken;

MExpression builtPowerOf(const MExpression& base, int exponent)
{
    return exponent == 1 ? base : taken(base.buildPower(MExpression(exponent)));
}

int shapeCode(const MExpression& e)
{
    return e.kind() * 10000 + e.getFirstNonTermKind() * 100 + e.getFirstNonTermChildKind();
}

// The text with each of the letters of order named by its place there (a, b, c).
QString namedLetters(QString text, const QString& order)
{
    for (QChar& c : text) {
        const int i = order.indexOf(c);
        if (i >= 0)
            c = QChar('a' + i);
    }
    return text;
}

// Puts the factors of every product in the order of their texts with the
// letters masked, then with the letters named as order names them; a
// leading factor 1 or -1 stays in front, as it prints as a sign or not at all.
void orderFactorsNamed(MExpression& e, const QString& order)
{
    for (int k = 0; k < e.childCount(); ++k)
        orderFactorsNamed(e.child(k), order);
    if (e.kind() != kExpressionProduct || e.childCount() < 2)
        return;
    const int first = e.child(0).equalsInteger(1) || e.child(0).equalsInteger(-1) ? 1 : 0;
    struct Factor
    {
        QString masked;
        QString named;
        MExpression* node;
    };
    std::vector<Factor> factors;
    for (int k = first; k < e.childCount(); ++k) {
        QString masked = e.child(k).toText().toQString();
        const QString named = namedLetters(masked, order);
        for (QChar& c : masked) {
            if (c.isLetter())
                c = QLatin1Char('?');
        }
        factors.push_back({ masked, named, e.getChild(k) });
    }
    std::stable_sort(factors.begin(), factors.end(), [](const Factor& a, const Factor& b) {
        return a.masked != b.masked ? a.masked < b.masked : a.named < b.named;
    });
    for (size_t i = 0; i < factors.size(); ++i)
        e.children().replaceAt(int(i) + first, factors[i].node);
}

bool isSingleTerm(const MExpression& e)
{
    return e.kind() == kExpressionTerm;
}

// What a student takes in of a choice at a glance, and what a zero or a
// cancelled exponent changes: its letters, whether it shows a power, and
// whether it shows a minus.
struct Glance
{
    QString letters;
    bool power = false;
    bool minus = false;
};

// The text form writes a power of a letter as the letter repeated (x^3 as
// xxx) and a power of a number with its caret, and the tree may keep x^1
// as a power: the text is what shows.
Glance glanceOf(const MExpression& e)
{
    static const QRegularExpression repeated(QStringLiteral("([A-Za-z])\\1"));
    Glance g;
    g.letters = e.listVariableLetters(true).toQString();
    std::sort(g.letters.begin(), g.letters.end());
    const QString text = MMathObject(e).toText().toQString();
    g.power = text.contains(repeated) || text.contains(QLatin1Char('^'));
    g.minus = text.contains(QLatin1Char('-'));
    return g;
}

// A slip of the answer that keeps its looks, for the last place shown;
// false (out unchanged) where the answer has none. In numeric mode an
// answer without a power is the base to the exponent 1, 0 or -1: its slips
// are the base to another of them (the exponent's sign slipped, a zero
// exponent taken as the base or as 1) and, for the zero exponent, 0. In
// algebraic mode the answer's coefficient taken wrongly (k times it), only
// where the answer shows a number: a 2 beside an answer k is new.
bool slipOfAnswer(bool numeric, const MExpression& base, int limit, const MExpression& answer, MExpression& out)
{
    if (!numeric) {
        if (!choiceforms::printedLooks(MMathObject(answer)).number)
            return false;
        out = answer;
        out.multiplyInPlace(randomNumber(2, std::max(2, limit), kRandomInteger, true));
        out.simplify(kSimplifyStandard);
        return true;
    }
    // The answers' form: worked out in the base letter, the base put in after.
    const MExpression letter(kBaseLetter);
    QList<MExpression> powers{ MExpression(1), simplified(letter),
                               simplified(taken(MExpression(1).buildQuotient(letter))) };
    for (MExpression& power : powers)
        power.substituteVariable(kBaseLetter[0], base, 0);
    QList<MExpression> slips;
    bool isPower = false;
    for (int i = 0; i < powers.size(); ++i) {
        if (powers.at(i).isEquivalentTo(answer))
            isPower = true;
        else
            slips << powers.at(i);
    }
    if (!isPower)
        return false;
    if (answer.isEquivalentTo(MExpression(1)))
        slips << MExpression(0);
    out = slips.at(randomInt(0, slips.size() - 1));
    return true;
}

} // namespace

// --- construction ------------------------------------------------------------------

MExponentGenerator::MExponentGenerator()
    : MExponentGeneratorBase(kDirections, kDescription)
{
}

MExponentGenerator::~MExponentGenerator() = default;

// --- option values ------------------------------------------------------------------

int MExponentGenerator::numberLimit(const MExponentFields& f)
{
    const bool inRange = f.m_nNumRange >= 0 && f.m_nNumRange < kSizeCount;
    if (f.m_nComplexity == 0) {
        if (f.m_bPowerProp && f.m_nNumRange > kNumericPowerLargestSize)
            return kNumericPowerLimit;
        return inRange ? kNumericLimits[f.m_nNumRange] : kLimitFallback;
    }
    return inRange ? kAlgebraicLimits[f.m_nNumRange] : kLimitFallback;
}

MExponentFields MExponentGenerator::effectiveFields(const MExponentFields& stored)
{
    const MExponentFields defaults;
    MExponentFields f = stored;
    if (f.m_nComplexity != 0 && f.m_nComplexity != 1)
        f.m_nComplexity = defaults.m_nComplexity;
    if (f.m_nNumVariables < kExponentOneVariable || f.m_nNumVariables > kExponentThreeVariables)
        f.m_nNumVariables = defaults.m_nNumVariables;
    // Any other value of a flag counts as set.
    for (qint32* flag : { &f.m_bProductProp, &f.m_bPowerProp, &f.m_bQuotientProp, &f.m_bUseNeg, &f.m_bUseZero,
                          &f.m_bNoNeg })
        *flag = *flag != 0 ? 1 : 0;
    // Without a property and without negative exponents no term qualifies.
    if (!f.m_bProductProp && !f.m_bPowerProp && !f.m_bQuotientProp && !f.m_bUseNeg)
        f.m_bProductProp = 1;
    return f;
}

// --- random parts ---------------------------------------------------------------------

int MExponentGenerator::randomCoefficient(const Draft& d)
{
    int n = d.limit;
    if (d.current.m_bPowerProp) {
        if (d.current.m_bProductProp || d.current.m_bQuotientProp) {
            if (n >= 4)
                n = 2;
        } else if (n >= 15) {
            n = 2;
        } else if (n >= 10) {
            n = 3;
        } else if (n >= 8) {
            n = 4;
        }
    }
    return d.current.m_bNoNeg ? randomInt(1, n) : randomInt(-n, n, true);
}

int MExponentGenerator::randomExponent(const Draft& d, bool excludeOne)
{
    const int n = d.limit;
    for (int draw = 0; draw < kRandomRedrawCap; ++draw) {
        int e = 0;
        if (d.current.m_bUseZero && randomChance(kZeroExponentChance))
            e = 0;
        else if (d.current.m_bUseNeg && randomChance(kNegativeExponentChance))
            e = randomInt(-n, n, true);
        else
            e = randomInt(1, n);
        if (!excludeOne || e != 1)
            return e;
    }
    // The limit is at least 2, so 1 cannot keep coming.
    return 2;
}

MExpression MExponentGenerator::powerExponent(const Draft& d)
{
    return MExpression(randomExponent(d, true));
}

void MExponentGenerator::chooseVariables(Draft& d)
{
    d.var1 = d.var2 = d.var3 = MExpression(1);
    if (d.current.m_nComplexity == 0) {
        d.var1 = MExpression(kBaseLetter);
        return;
    }
    switch (d.current.m_nNumVariables) {
    case kExponentOneVariable:
        d.var1 = randomVariable();
        break;
    case kExponentTwoVariables:
        randomVariablePair(d.var1, d.var2);
        break;
    default:
        randomVariableTriple(d.var1, d.var2, d.var3);
        break;
    }
}

bool MExponentGenerator::makeTerm(Draft& d, MExpression& term)
{
    d.prevTermCode = d.termCode;
    if (d.current.m_nComplexity == 0) {
        const int e = randomExponent(d, false);
        d.termCode = e * 1000;
        term = builtPowerOf(d.var1, e);
        return true;
    }
    const int variables = d.current.m_nNumVariables + 1;
    const bool anyProperty = d.current.m_bProductProp || d.current.m_bPowerProp || d.current.m_bQuotientProp;
    for (int draw = 0; draw < kRandomRedrawCap; ++draw) {
        const int c = randomCoefficient(d);
        term = MExpression(c);
        d.termCode = 10 * c;
        const bool included[] = { randomChance(kVariableChance) || variables == 1,
                                  variables >= 2 && randomChance(kVariableChance),
                                  variables >= 3 && randomChance(kVariableChance) };
        const MExpression* vars[] = { &d.var1, &d.var2, &d.var3 };
        bool anyVariable = false;
        bool negative = false;
        for (int i = 0; i < 3; ++i) {
            if (!included[i])
                continue;
            const int e = randomExponent(d, false);
            term.multiplyInPlace(builtPowerOf(*vars[i], e));
            negative = negative || e < 0;
            d.termCode = 10 * d.termCode + 10 * e;
            anyVariable = true;
        }
        if (!anyVariable || (!anyProperty && !negative))
            continue;
        term.simplify(kSimplifyTidyProducts);
        return true;
    }
    return false;
}

bool MExponentGenerator::buildExpression(Draft& d, int p, int w, int q, bool nested, MExpression& out)
{
    MExpression first;
    MExpression second;
    if (p == 0) {
        if (q == 0 && (nested || w == 0))
            return makeTerm(d, out);
        if (w == 0 && q == 1) {
            // The denominator is made first.
            if (!makeTerm(d, second) || !makeTerm(d, first))
                return false;
            out = taken(first.buildQuotient(second));
            return true;
        }
        if (w == 1 && q == 0) {
            if (!makeTerm(d, first))
                return false;
            out = taken(first.buildPower(powerExponent(d)));
            return true;
        }
    } else if (p == 1 && w == 0 && q == 0) {
        if (!makeTerm(d, first) || !makeTerm(d, second))
            return false;
        out = taken(first.buildProduct(second));
        return true;
    }

    if (q > 0) {
        if (!nested && randomChance(chance::kHalf * w / (q + w))) {
            if (!buildExpression(d, p, w - 1, q, true, first))
                return false;
            out = taken(first.buildPower(powerExponent(d)));
            return true;
        }
        const int k = randomInt(0, p);
        const int m = randomInt(0, w);
        // The denominator is built first.
        if (!buildExpression(d, p - k, w - m, 0, false, second) || !buildExpression(d, k, m, 0, false, first))
            return false;
        out = taken(first.buildQuotient(second));
        return true;
    }
    if (!nested && (p == 0 || randomChance(chance::kHalf * w / (p + w)))) {
        if (!buildExpression(d, p, w - 1, 0, true, first))
            return false;
        out = taken(first.buildPower(powerExponent(d)));
        return true;
    }
    if (p == 1 && w >= 2) {
        // The product of two powers; the remaining powers are not used.
        if (!makeTerm(d, first) || !makeTerm(d, second))
            return false;
        const MExpression left = taken(first.buildPower(powerExponent(d)));
        const MExpression right = taken(second.buildPower(powerExponent(d)));
        out = taken(left.buildProduct(right));
        return true;
    }
    const int k = randomInt(0, p - 1);
    const int m = randomInt(0, w);
    // The second factor is built first.
    if (!buildExpression(d, p - 1 - k, w - m, 0, false, second) || !buildExpression(d, k, m, 0, false, first))
        return false;
    out = taken(first.buildProduct(second));
    return true;
}

bool MExponentGenerator::buildRandomExpression(Draft& d, MExpression& out)
{
    d.termCode = 0;
    d.prevTermCode = 0;
    const bool product = d.current.m_bProductProp;
    const bool power = d.current.m_bPowerProp;
    const bool quotient = d.current.m_bQuotientProp;
    int p = 0;
    int w = 0;
    const int q = quotient ? 1 : 0;
    if (product) {
        const int chance = power || quotient ? kSecondProductWithOthersChance : kSecondProductChance;
        p = randomChance(chance) ? 2 : 1;
    }
    if (power) {
        if (quotient)
            w = randomChance(kOnePowerWithQuotientChance) ? 1 : randomChance(kTwoPowersWithQuotientChance) ? 2 : 3;
        else if (product)
            w = randomChance(kSecondPowerChance) ? 2 : 1;
        else
            w = 1;
    }
    return buildExpression(d, p, w, q, false, out);
}

// --- question and answer ----------------------------------------------------------------

bool MExponentGenerator::makeExpressionAndAnswer(Draft& d, MExpression& question, MExpression& answer,
                                                 bool drawBase)
{
    for (int draw = 0; draw < kRandomRedrawCap; ++draw) {
        if (!buildRandomExpression(d, question))
            return false;
        answer = simplified(question);
        if (d.current.m_nComplexity == 0) {
            if (drawBase) {
                bool unit = true;
                for (int b = 0; unit && b < kRandomRedrawCap; ++b) {
                    d.base = MExpression(randomCoefficient(d));
                    unit = d.base.isEquivalentTo(MExpression(1)) || d.base.isEquivalentTo(MExpression(-1));
                }
                if (unit)
                    return false;
            }
            answer.substituteVariable(kBaseLetter[0], d.base, 0);
            question.substituteVariable(kBaseLetter[0], d.base, 0);
            question.simplify(kSimplifyTidyProducts);
        }
        double largest = 0;
        if (isSingleTerm(question) || !answer.isValid() || !answer.getConstantValue(&largest)
            || std::trunc(largest) > kLargestAnswerNumber || answer.hasNegativeExponent())
            continue;
        return true;
    }
    return false;
}

bool MExponentGenerator::signatureOf(const MExpression& question, const MExpression& answer, qint32 v[6])
{
    v[0] = question.kind();
    v[1] = shapeCode(answer);
    // The question as printed, its factors in one order (ordered without
    // regard to their letters), and its letters named in one order: neither
    // the letters drawn nor the order of the factors tell two questions
    // apart. (n^2)(3n^0) and (3x^0)(x^2) are one question, and so are
    // y^3 · 4xy^4 and 4yx^4 · x^3. Factors alike but for their letters
    // (2x and 2y in 2x · 2y · x^4) are ordered by the letters, so each way
    // of naming the letters a, b, c is tried and the least text kept:
    // 2x · 2y · x^4 and 2y · 2x · y^4 then read alike.
    QString letters = question.listVariableLetters(true).toQString();
    std::sort(letters.begin(), letters.end());
    letters.truncate(kSignatureLetters);
    QString ordered;
    QString named;
    QString order = letters;
    do {
        MExpression flat(question);
        flat.flatten();
        orderFactorsNamed(flat, order);
        const QString text = namedLetters(flat.toText().toQString(), order);
        if (ordered.isNull() || text < ordered) {
            ordered = text;
            named = order;
        }
    } while (std::next_permutation(order.begin(), order.end()));
    MExpression at = answer;
    for (int i = 0; i < named.size(); ++i)
        at.substituteVariable(named.at(i).toLatin1(), MExpression(kSignatureValues[i]), 0);
    double value = 0;
    if (!at.evaluate(&value) || !std::isfinite(value))
        value = 0;
    const double whole = std::trunc(value);
    v[2] = qint32(qBound(-2.0e9, whole, 2.0e9));
    v[3] = qint32(std::trunc((value - whole) * 10000));
    v[4] = signaturetext::textCode(ordered);
    v[5] = 0;
    return true;
}

MQuestion* MExponentGenerator::makeQuestion(const MExponentFields& o) const
{
    Draft d;
    d.current = effectiveFields(o);
    d.limit = numberLimit(d.current);

    MExpression question;
    MExpression answer;
    bool sound = false;
    for (int draw = 0; !sound && draw < kRandomRedrawCap; ++draw) {
        d.base = MExpression(0);
        chooseVariables(d);
        if (!makeExpressionAndAnswer(d, question, answer, true))
            break;
        sound = !answer.isEquivalentTo(MExpression(0));
    }
    qint32 signature[6] = { 0, 0, 0, 0, 0, 0 };
    signatureOf(question, answer, signature);

    MExpQuestion* made = newTopicQuestion(d.current.m_bMultipleChoice != 0, answersRevealed != 0);
    made->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                       signature[5]);
    made->setInstruction(CString(kInstruction), true);
    MMathList body{ MMathObject(question) };
    made->setChoiceObject(0, MMathObject(answer), true);

    // The first wrong choice is looked for in the answer's look (a quotient
    // beside a quotient, a product beside a product), so that the answer
    // does not stand alone in it.
    const QString answerLook = choiceforms::printedNumberLook(MMathObject(answer));
    int lookDraws = 0;
    // The last place shown passes over, for a while, a candidate that would leave
    // the answer alone in a look (choiceforms.h): the one choice without a
    // coefficient among choices that each carry one.
    choiceforms::MAnswerLookWatch looks(made->choiceAt(0), choiceforms::lastShownPosition(*made));
    // A zero exponent takes its letter away and a cancelled one its power,
    // which the fresh expressions' answers seldom do: 24n^5 stood among
    // choices that each held an m, 3x among powers, 1 among powers of -10
    // (each with its minus). The last place shown then passes over, for a
    // while, a candidate without the answer's letters, its power or none, or
    // its minus or none, when no wrong choice before it has them.
    const int lastShown = choiceforms::lastShownPosition(*made);
    const Glance answerGlance = glanceOf(answer);
    // An answer without a number (k, -b, y^24) is left to the watch of the
    // number shown (above): a wrong choice of its letters or power seldom
    // lacks a number too.
    const bool watched = choiceforms::printedLooks(MMathObject(answer)).number;
    bool lettersShown = !watched;
    bool powerShown = !watched;
    bool minusShown = !watched;
    int lookPassedOver = 0;
    int attempts = 0;
    for (int position = 1; sound && position < kChoicesMade;) {
        if (attempts >= kRandomRedrawCap) {
            sound = false;
            break;
        }
        MExpression expression;
        MExpression wrong;
        if (!makeExpressionAndAnswer(d, expression, wrong, false)) {
            sound = false;
            break;
        }
        if (attempts > kPlainWrongAttempts) {
            if (randomChance(chance::kHalf))
                wrong.multiplyInPlace(randomNumber(2, d.limit, kRandomInteger, true));
            else
                wrong.addInPlace(randomNumber(-d.limit, d.limit, kRandomInteger, true));
            wrong.simplify(kSimplifyStandard);
        }
        // Fresh answers of the answer's looks can be rare (few have no
        // power): after a while the last place takes slips of the answer,
        // which keep them.
        if (position == lastShown && lookPassedOver >= kSlipAfterPasses)
            slipOfAnswer(d.current.m_nComplexity == 0, d.base, d.limit, answer, wrong);
        ++attempts;
        // A candidate with the answer's value in another form would be a second right answer.
        if (wrong.hasNegativeExponent() || wrong.isEquivalentTo(answer))
            continue;
        if (position == 1 && lookDraws < kSameLookDraws && choiceforms::printedNumberLook(MMathObject(wrong)) != answerLook) {
            ++lookDraws;
            --attempts;
            continue;
        }
        if (!looks.admits(position, MMathObject(wrong))) {
            lookPassedOver += position == lastShown ? 1 : 0;
            --attempts;
            continue;
        }
        const Glance glance = glanceOf(wrong);
        const bool sameLetters = glance.letters == answerGlance.letters;
        const bool samePower = glance.power == answerGlance.power;
        const bool sameMinus = glance.minus == answerGlance.minus;
        if (position == lastShown && lookPassedOver < choiceforms::kSameFormDraws
            && ((!lettersShown && !sameLetters) || (!powerShown && !samePower) || (!minusShown && !sameMinus))) {
            ++lookPassedOver;
            --attempts;
            continue;
        }
        if (made->setChoiceObject(position, MMathObject(wrong), false)) {
            looks.placed(MMathObject(wrong));
            lettersShown = lettersShown || sameLetters;
            powerShown = powerShown || samePower;
            minusShown = minusShown || sameMinus;
            ++position;
        }
    }
    return finishQuestion(made, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MExponentGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_bMultipleChoice, &m_nNumRange,   &m_bProductProp, &m_bPowerProp,
                               &m_bQuotientProp,   &m_nNumVariables, &m_bUseNeg,    &m_bUseZero,
                               &m_bNoNeg,          &m_nComplexity };
    serializeOptionInts(ar, kStoredVersion, fields);
}
