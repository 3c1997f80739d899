// A question first makes K variable parts, distinct monomials without a
// coefficient (powers of one letter, or u^b w^a for two letters), with K
// chosen from the addends' term counts so that the addends share like
// terms. Each addend takes its terms from a fresh shuffle of the parts, so
// its parts are distinct and come in random order, each with a random
// non-zero coefficient (the first positive when asked). The addends are
// joined by + or - (drawn per operation for the mix): in parentheses as
// written, or as one flat sum with a subtracted addend's signs already
// changed. The answer is the expression simplified, in descending degree.
//
// The first twelve coefficients drawn are recorded, and the first six make
// the signature. An addend never has more terms than there are parts
// (a damaged record may ask for it); a part redraw or a wrong choice that
// cannot be placed within kRandomRedrawCap makes the question reject
// itself.

#include "maddpolynomialgenerator.h"

#include "maddpolynomialoptions.h"
#include "mpolynomialtopic.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/expressionshorthands.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "math/msimplifymode.h"
#include "topicsupport/topicexpressions.h"
#include "util/mrandom.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

using namespace expressionshorthands;
using namespace polynomialtopic;

M_IMPLEMENT_SERIAL(MAddPolynomialGenerator, CObject, 1)

const char* const MAddPolynomialGenerator::kDescription = "Adding and Subtracting Polynomials";

namespace {

constexpr int kSignatureSlots = 6;
constexpr int kFormatIndexMax = 2;
constexpr int kOperationsIndexMax = 2;
constexpr int kDegreeIndexMax = kHighestDegreeFive;
constexpr int kTermsIndexMax = kAddendFourTerms;
constexpr int kThirdTermsIndexMax = kThirdAddendFourTerms;
// The lowest degree the combo offers, at index 0.
constexpr int kLowestMaxDegree = 2;
constexpr int kFewestTerms = 2;
constexpr int kMixAdditionPercent = 50;
// Draws for a change of the answer that keeps the changed term and its sign.
constexpr int kSignKeepingDraws = 50;
constexpr int kLastWrongPosition = 4;
// How often three addends share two parts, and else three of them.
constexpr int kTwoSharedPartsChance = 40;
constexpr int kThreeSharedPartsChance = 67;

const char* const kDirections[] = { "Simplify each sum.", "Simplify each difference.", "Simplify each expression." };
const char* const kInstructions[] = { "Add: ", "Subtract: ", "Simplify: " };

} // namespace

// --- construction ----------------------------------------------------------------------------

MAddPolynomialGenerator::MAddPolynomialGenerator()
    : MAddPolynomialGeneratorBase(kDirections[MAddPolynomialFields().p_nOperations], kDescription, &writeOptionTexts)
{
}

MAddPolynomialGenerator::~MAddPolynomialGenerator() = default;

const char* MAddPolynomialGenerator::directionsOfOperations(int operations)
{
    return operations >= 0 && operations <= kOperationsIndexMax ? kDirections[operations] : nullptr;
}

const char* MAddPolynomialGenerator::instructionOfOperations(int operations)
{
    return operations >= 0 && operations <= kOperationsIndexMax ? kInstructions[operations] : nullptr;
}

void MAddPolynomialGenerator::writeOptionTexts(const MAddPolynomialFields& o, MSetTexts& texts)
{
    if (const char* text = directionsOfOperations(o.p_nOperations))
        texts.directions = text;
}

// --- the parts and the addends -------------------------------------------------------------------

int MAddPolynomialGenerator::chooseVariablePartCount(int t1, int t2, int t3, int maxDegree, bool twoVariables)
{
    const int most = std::max({ t1, t2, t3 });
    if (t3 == 0) {
        if (t1 == 2 && t2 == 2)
            return randomChance(chance::kThreeQuarters) ? 2 : 3;
        if ((t1 == 2 && t2 == 3) || (t1 == 3 && t2 == 2))
            return 3;
        if (t1 == 3 && t2 == 3)
            return randomInt(3, 4);
        if ((t1 == 2 || t1 == 3) && t2 == 4)
            return 4;
        if (t1 == 4 && (t2 == 2 || t2 == 3))
            return 4;
        if (t1 == 4 && t2 == 4) {
            if (!twoVariables && maxDegree <= 3)
                return 4;
            return randomChance(chance::kHalf) ? 5 : 4;
        }
    } else if (t1 == 2 && t2 == 2 && t3 == 2) {
        if (randomChance(kTwoSharedPartsChance))
            return 2;
        return randomChance(kThreeSharedPartsChance) ? 3 : 4;
    }
    if (!twoVariables)
        return randomInt(most, maxDegree + 1);
    return randomInt(most, t1 + t2 + t3 - 3);
}

bool MAddPolynomialGenerator::makeVariableParts(const Settings& s, Work& work)
{
    std::vector<MExpression>& parts = work.parts;
    parts.clear();
    int count = chooseVariablePartCount(s.terms[0], s.terms[1], s.terms[2], s.maxDegree, s.twoVariables);
    if (!s.twoVariables) {
        count = std::min(count, s.maxDegree + 1);
        const MExpression x = randomVariable();
        std::vector<int> exponents(static_cast<size_t>(s.maxDegree + 1));
        for (int i = 0; i <= s.maxDegree; ++i)
            exponents[size_t(i)] = i;
        for (int i = 0; i < s.maxDegree; ++i)
            std::swap(exponents[size_t(i)], exponents[size_t(randomInt(i, s.maxDegree))]);
        for (int i = 0; i < count; ++i) {
            MExpression part = power(x, exponents[size_t(i)]);
            part.simplify(kSimplifyStandard);
            parts.push_back(part);
        }
        return true;
    }
    MExpression u, w;
    randomVariablePair(u, w);
    for (int i = 0; i < count; ++i) {
        MExpression part;
        bool distinct = false;
        for (int draw = 0; !distinct && draw < kRandomRedrawCap; ++draw) {
            const int a = randomInt(0, s.maxDegree);
            const int b = randomInt(0, s.maxDegree);
            part = product(power(u, b), power(w, a));
            part.simplify(kSimplifyStandard);
            distinct = std::none_of(parts.begin(), parts.end(),
                                    [&](const MExpression& earlier) { return earlier.isEquivalentTo(part); });
        }
        if (!distinct)
            return false;
        parts.push_back(part);
    }
    return true;
}

MAddPolynomialGenerator::Addend MAddPolynomialGenerator::makeAddend(const Settings& s, int terms, Work& work)
{
    // The parts keep their places (the collected coefficients follow them); an order is shuffled instead.
    const int count = int(work.parts.size());
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        order[size_t(i)] = i;
    for (int i = 0; i + 1 < count; ++i)
        std::swap(order[size_t(i)], order[size_t(randomInt(i, count - 1))]);
    // Never more terms than parts: a damaged record may ask for it.
    terms = std::min(terms, count);
    Addend addend;
    for (int i = 0; i < terms; ++i) {
        int value = 0;
        const int lowest = i == 0 && s.leadPositive ? 0 : -s.largest;
        const MExpression k = randomNumberWithValue(lowest, s.largest, s.kind, &value, true);
        const MExactCoefficient exact = exactValueOf(k);
        if (!exact.isValid()) {
            addend.shown.clear();
            return addend;
        }
        if (work.nextSlot < kCoefficientSlots)
            work.coefficients[work.nextSlot++] = value;
        const int part = order[size_t(i)];
        addend.terms.emplace_back(exact, part);
        MExpression term = product(k, work.parts[size_t(part)]);
        term.simplify(kSimplifyStandard);
        term.extractFractionCoefficients(false);
        if (i == 0)
            addend.shown = term;
        else
            addend.shown.addInPlace(term);
    }
    addend.shown.simplify(kSimplifyTidyTerms);
    return addend;
}

MExpression MAddPolynomialGenerator::negatedAddend(const Addend& addend, int kind, const Work& work)
{
    MExpression negated;
    for (size_t i = 0; i < addend.terms.size(); ++i) {
        const MExactCoefficient c = exactNegation(addend.terms[i].first);
        const MExpression term = coefficientTimes(c, work.parts[size_t(addend.terms[i].second)], kind);
        if (i == 0)
            negated = term;
        else
            negated.addInPlace(term);
    }
    negated.simplify(kSimplifyTidyTerms);
    return negated;
}

void MAddPolynomialGenerator::collect(const Addend& addend, int sign, Work& work)
{
    for (const auto& term : addend.terms) {
        MExactCoefficient& total = work.collected[size_t(term.second)];
        total = exactSum(total, term.first, sign);
    }
}

MExpression MAddPolynomialGenerator::polynomialOf(const std::vector<MExactCoefficient>& coefficients, int kind,
                                                  const std::vector<MExpression>& parts)
{
    MExpression result(0);
    bool first = true;
    for (size_t i = 0; i < coefficients.size(); ++i) {
        if (!coefficients[i].isValid())
            return coefficientTimes(coefficients[i], parts[i], kind);
        if (coefficients[i].isZero())
            continue;
        const MExpression term = coefficientTimes(coefficients[i], parts[i], kind);
        if (first)
            result = term;
        else
            result.addInPlace(term);
        first = false;
    }
    result.simplify(kSimplifyTidyTerms);
    result.sortByDegree();
    return result;
}

// --- the expression ------------------------------------------------------------------------------

MExpression MAddPolynomialGenerator::makeExpression(const Settings& s, Work& work)
{
    const MExpression one(1);
    const auto isAddition = [&] {
        return s.operations == 0 || (s.operations == 2 && randomChance(kMixAdditionPercent));
    };

    const Addend a1 = makeAddend(s, s.terms[0], work);
    const Addend a2 = makeAddend(s, s.terms[1], work);
    if (!a1.shown.isValid() || !a2.shown.isValid())
        return a1.shown.isValid() ? a2.shown : a1.shown;
    MExpression e;
    const bool add = isAddition();
    collect(a1, 1, work);
    collect(a2, add ? 1 : -1, work);
    if (s.parentheses) {
        e = add ? sum(product(one, a1.shown), product(one, a2.shown)) : difference(product(one, a1.shown), a2.shown);
    } else {
        e = sum(a1.shown, add ? a2.shown : negatedAddend(a2, s.kind, work));
        e.simplify(kSimplifyTidyTerms);
    }
    if (s.terms[2] == 0)
        return e;

    const Addend a3 = makeAddend(s, s.terms[2], work);
    if (!a3.shown.isValid())
        return a3.shown;
    const bool addThird = isAddition();
    collect(a3, addThird ? 1 : -1, work);
    if (s.parentheses) {
        e = addThird ? sum(e, product(one, a3.shown)) : difference(e, a3.shown);
    } else {
        e.addInPlace(addThird ? a3.shown : negatedAddend(a3, s.kind, work));
        e.simplify(kSimplifyTidyTerms);
    }
    return e;
}

// --- making questions ----------------------------------------------------------------------------

MAddPolynomialGenerator::Settings MAddPolynomialGenerator::readSettings(const MAddPolynomialFields& o)
{
    using topicexpr::indexOrDefault;
    const MAddPolynomialFields defaults;
    Settings s;
    s.largest = largestNumberOfSize(o.p_nNumberSize);
    s.kind = numberFormatToKind(indexOrDefault(o.p_nNumberFormat, kFormatIndexMax, defaults.p_nNumberFormat));
    s.operations = indexOrDefault(o.p_nOperations, kOperationsIndexMax, defaults.p_nOperations);
    s.leadPositive = o.p_bLeadCoefPositive != 0;
    s.parentheses = o.p_bUseParentheses != 0;
    s.twoVariables = o.p_bTwoVariables != 0;
    s.maxDegree = indexOrDefault(o.p_nMaxDegree, kDegreeIndexMax, defaults.p_nMaxDegree) + kLowestMaxDegree;
    s.terms[0] = indexOrDefault(o.p_nTerms1, kTermsIndexMax, defaults.p_nTerms1) + kFewestTerms;
    s.terms[1] = indexOrDefault(o.p_nTerms2, kTermsIndexMax, defaults.p_nTerms2) + kFewestTerms;
    const int third = indexOrDefault(o.p_nTerms3, kThirdTermsIndexMax, defaults.p_nTerms3);
    s.terms[2] = third != kNoThirdAddend ? third + 1 : 0;
    return s;
}

MQuestion* MAddPolynomialGenerator::makeQuestion(const MAddPolynomialFields& o) const
{
    const Settings s = readSettings(o);
    Work work;

    bool sound = makeVariableParts(s, work);
    work.collected.assign(work.parts.size(), MExactCoefficient());
    const MExpression e = sound ? makeExpression(s, work) : MExpression();
    const MExpression answer = polynomialOf(work.collected, s.kind, work.parts);
    sound = sound && e.isValid() && answer.isValid();

    MExpQuestion* question = newTopicQuestion(o.p_bMultipleChoice != 0, answersRevealed != 0);
    const int* c = work.coefficients;
    static_assert(kSignatureSlots == 6, "the signature holds six values after the code");
    question->setSignature(kSignatureCode, c[0], c[1], c[2], c[3], c[4], c[5]);
    if (const char* instruction = instructionOfOperations(s.operations))
        question->setInstruction(CString(instruction), true);
    MMathList body{ MMathObject(e) };
    question->setChoiceObject(0, MMathObject(answer), true);

    // Each wrong choice adds random terms on the parts to the previous one.
    // The first is looked for among such changes in the answer's printed
    // form (a decimal's places), so that the answer does not stand out.
    // The last place shown, where the walk's candidates would leave the
    // answer alone in a look (fillWrongChoices passes them over), changes
    // every second candidate from the answer itself, on a part the answer
    // has and keeping that term's sign, so that one choice keeps the
    // answer's terms and signs (an answer of unit coefficients has a term's
    // sign slipped instead); the signs are looks of their own there, and so
    // are the counts of numbers and of decimal places (a whole coefficient
    // among changes that all have places, seven numbers among eights).
    const std::vector<MExactCoefficient>& collected = work.collected;
    std::vector<MExactCoefficient> wrong = collected;
    const int parts = int(work.parts.size());
    std::vector<int> answerParts;
    for (int k = 0; k < parts; ++k) {
        if (!collected[size_t(k)].isZero())
            answerParts.push_back(k);
    }
    // An answer of unit coefficients only (x^3 - x) shows no digit, which any
    // other size of coefficient would: its change is a term's sign slipped.
    const bool unitCoefficients = std::all_of(answerParts.begin(), answerParts.end(), [&](int k) {
        const MExactCoefficient& c = collected[size_t(k)];
        return c.q == 1 && (c.p == 1 || c.p == -1);
    });
    int lastPlaceDraws = 0;
    const int lastShown = choiceforms::lastShownPosition(*question);
    const QString answerForm = choiceforms::printedNumberKinds(answer);
    // The count of terms each position's last candidate has: where none
    // before the last place shown has the answer's, every candidate there
    // is a change of the answer.
    const auto termCount = [](const std::vector<MExactCoefficient>& c) {
        return int(std::count_if(c.begin(), c.end(), [](const MExactCoefficient& k) { return !k.isZero(); }));
    };
    const int answerTerms = termCount(collected);
    int terms[kLastWrongPosition + 1] = {};
    sound = sound && fillWrongChoices(*question, [&](int position) {
        const bool termsShown = std::find(terms + 1, terms + std::min(position, lastShown), answerTerms)
            != terms + std::min(position, lastShown);
        const bool fromAnswer = position == lastShown && (lastPlaceDraws++ % 2 == 1 || !termsShown)
            && !answerParts.empty();
        std::vector<MExactCoefficient> changedWrong;
        MExpression candidate;
        for (int draw = 0; draw < (position == 1 ? choiceforms::kSameFormDraws : 1); ++draw) {
            changedWrong = fromAnswer ? collected : wrong;
            const int part = fromAnswer ? answerParts[size_t(randomInt(0, int(answerParts.size()) - 1))]
                                        : randomInt(0, parts - 1);
            MExactCoefficient& changed = changedWrong[size_t(part)];
            const MExactCoefficient before = changed;
            if (fromAnswer && unitCoefficients)
                changed = exactNegation(before);
            for (int keep = 0; keep < kSignKeepingDraws && !(fromAnswer && unitCoefficients); ++keep) {
                changed = exactSum(before, exactValueOf(randomNumber(-s.largest, s.largest, s.kind, true)));
                // A change of the answer keeps the term and its sign, so
                // that this choice shares the answer's signs and terms.
                if (!fromAnswer || ((changed.p < 0) == (before.p < 0) && !changed.isZero()))
                    break;
            }
            candidate = polynomialOf(changedWrong, s.kind, work.parts);
            if (!candidate.isValid() || choiceforms::printedNumberKinds(candidate) == answerForm)
                break;
        }
        if (!fromAnswer)
            wrong = changedWrong;
        terms[position] = termCount(changedWrong);
        return candidate;
    }, kWatchSigns | kWatchCounts);
    return finishQuestion(question, body, sound);
}

// --- archive ---------------------------------------------------------------------------------------

void MAddPolynomialGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &p_bMultipleChoice, &p_nNumberSize,      &p_nNumberFormat, &p_nOperations,
                               &p_bLeadCoefPositive, &p_bUseParentheses, &p_bTwoVariables, &p_nMaxDegree,
                               &p_nTerms1,           &p_nTerms2,         &p_nTerms3 };
    const qint32 version = serializeOptionInts(ar, kStoredVersion, fields);
    if (ar.isStoring())
        return;
    // The first version counted the degrees from 1; held to the combo's items.
    if (version == 1)
        p_nMaxDegree = qBound(0, p_nMaxDegree + 1, kDegreeIndexMax);
}
