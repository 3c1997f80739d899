// The builder draws the terms of the remaining polynomial first, then
// divides out whatever common factor they happen to share, so that the
// remaining polynomial has none left, and multiplies by a drawn factor C.
// When every drawn term is negative, C takes the sign, so that the
// remaining polynomial starts positive. Without "could be factored further"
// a sum whose alternative form is a product of non-monomial factors
// (x^2 - 4) is drawn again.
//
// Wrong choices start from C and the terms and apply random changes: part
// M of C's coefficient and letters moves into every term (equal, but not
// completely factored), a term loses a divisor or a letter, or C or a term
// gains a number or a letter. A choice whose factor is 1 or -1 or whose
// terms are alike is drawn again.

#include "mfactorcommonfactorgenerator.h"

#include "mfactorcommonfactoroptions.h"

#include "questions/mdocumentpreferences.h"
#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"
#include "topicsupport/sizetable.h"
#include "topicsupport/topicquestions.h"

M_IMPLEMENT_SERIAL(MFactorCommonFactorGenerator, CObject, 1)

namespace {

constexpr int kStandardMode = 600;
constexpr int kAlternativeMode = 601;
constexpr int kChoicesMade = 5;
constexpr int kSortByPowersOrder = 500;
constexpr int kMultipleChoiceSpace = 400;
constexpr int kNoCommonFactorChance = 10;
constexpr int kNegativeCoefficientChance = 80;
constexpr int kMoreOfAVariableChance = 50;
// The order codes of randomOfThree: by degree, by powers, as drawn.
constexpr int kByDegreeChance = 75;
constexpr int kByPowersChance = 20;
constexpr int kAnyCount = 3;
// A product of two non-monomial factors, or of three or more.
constexpr int kProductOfSums = 2;

const char kInstruction[] = "Factor out the common factor: ";
const char kDirections[] = "Factor the common factor out of each expression.";
const char kDescription[] = "GCF Factoring";

const int kLargestNumbers[] = { 3, 5, 8, 10, 12, 14, 20, 50, 100, 250 };
constexpr int kLargestNumberFallback = 13;

MExpression simplified(MExpression e)
{
    e.simplify(kStandardMode, nullptr, 0);
    return e;
}

MExpression negated(const MExpression& e)
{
    return simplified(e.buildNegation());
}

MExpression invalidExpression()
{
    MExpression e;
    e.clear();
    return e;
}

// Whether the sum, its monomial factor taken out, still factors: a product
// of sums (x^2 - 4), or a power of one (7n^2(n + 1)^2, which the product
// test alone passes as a monomial times one factor).
bool factorsFurther(const MExpression& sum)
{
    if (sum.classifyProduct() == kProductOfSums)
        return true;
    MExpression rest(sum);
    MExpression leading;
    rest.extractLeadingFactor(leading);
    rest.simplify(kAlternativeMode, nullptr, 0);
    return rest.kind() == kExpressionProduct || rest.kind() == kExpressionPower;
}

bool isUnit(const MExpression& e)
{
    return e.isEquivalentTo(MExpression(1)) || e.isEquivalentTo(MExpression(-1));
}

} // namespace

// --- construction ------------------------------------------------------------------

MFactorCommonFactorGenerator::MFactorCommonFactorGenerator()
    : MFactorCommonFactorGeneratorBase("", "")
{
}

MFactorCommonFactorGenerator::~MFactorCommonFactorGenerator() = default;

int MFactorCommonFactorGenerator::largestNumberOfIndex(int index)
{
    return sizeTableEntry(kLargestNumbers, index, kLargestNumberFallback);
}

int MFactorCommonFactorGenerator::largestNumber() const
{
    return largestNumberOfIndex(options()->p_nNumberSize);
}

// --- making questions -------------------------------------------------------------------

MExpression MFactorCommonFactorGenerator::randomTerm(bool positiveOnly) const
{
    MExpression term = randomChance(kNegativeCoefficientChance) && !positiveOnly
        ? randomNumber(-m_nLargest, m_nLargest, kRandomInteger, true)
        : MExpression(randomInt(1, m_nLargest));
    for (int v = 0; v < m_nVariableCount; ++v) {
        for (int n = 0; n < kRandomRedrawCap && randomChance(kMoreOfAVariableChance); ++n)
            term = MExpression(kExpressionProduct, term, m_variables[v]);
    }
    return simplified(term);
}

bool MFactorCommonFactorGenerator::buildQuestion()
{
    const MFactorCommonFactorOptions* o = options();
    // Damaged counts mean "Any", which keeps within three variables and four terms.
    const int variables = o->p_nNumVariables >= 0 && o->p_nNumVariables < kAnyCount ? o->p_nNumVariables : kAnyCount;
    const int terms = o->p_nNumTerms >= 0 && o->p_nNumTerms < kAnyCount ? o->p_nNumTerms : kAnyCount;
    m_nVariableCount = variables == kAnyCount ? randomInt(1, kMostVariables) : variables + 1;
    m_nTermCount = terms == kAnyCount ? randomInt(2, kMostTerms) : terms + 2;
    const bool noCommonFactor = o->p_bAllowNoCommonFactor && randomChance(kNoCommonFactorChance);

    if (m_nVariableCount == 1)
        m_variables[0] = randomVariable();
    else if (m_nVariableCount == 2)
        randomVariablePair(m_variables[0], m_variables[1]);
    else
        randomVariableTriple(m_variables[0], m_variables[1], m_variables[2]);

    bool built = false;
    for (int attempt = 0; !built && attempt < kRandomRedrawCap; ++attempt) {
        MExpression sum;
        bool allNegative = true;
        bool drawn = true;
        for (int i = 0; drawn && i < m_nTermCount; ++i) {
            bool like = true;
            for (int draw = 0; like && draw < kRandomRedrawCap; ++draw) {
                m_terms[i] = randomTerm(false);
                like = false;
                for (int j = 0; j < i && !like; ++j)
                    like = areLikeTerms(m_terms[i], m_terms[j]);
            }
            drawn = !like;
            allNegative = allNegative && m_terms[i].isNegative();
            sum = i == 0 ? m_terms[0] : MExpression(kExpressionSum, sum, m_terms[i]);
        }
        if (!drawn)
            continue;
        if (!o->p_bCanFactorFurther && factorsFurther(sum))
            continue;

        MExpression leading;
        sum.extractLeadingFactor(leading);
        if (!leading.isEquivalentTo(MExpression(1))) {
            for (int i = 0; i < m_nTermCount; ++i) {
                m_terms[i].divideInPlace(leading);
                m_terms[i].simplify(kStandardMode, nullptr, 0);
            }
        }

        if (noCommonFactor) {
            m_commonFactor = MExpression(1);
        } else {
            bool unit = true;
            for (int draw = 0; unit && draw < kRandomRedrawCap; ++draw) {
                m_commonFactor = randomTerm(true);
                unit = m_commonFactor.isEquivalentTo(MExpression(1));
            }
            if (unit)
                continue;
            // The sign goes with the factor; as a term it prints as -3x, never -1 3x.
            if (allNegative)
                m_commonFactor = negated(m_commonFactor);
        }
        if (allNegative) {
            for (int i = 0; i < m_nTermCount; ++i)
                m_terms[i] = negated(m_terms[i]);
        }

        MExpression product = m_commonFactor;
        for (int i = 0; i < m_nTermCount; ++i)
            product = MExpression(kExpressionProduct, product, m_terms[i]);
        built = product.countVariables(true, true) == m_nVariableCount;
    }
    if (!built)
        return false;

    MExpression remaining = m_terms[0];
    for (int i = 1; i < m_nTermCount; ++i)
        remaining = MExpression(kExpressionSum, remaining, m_terms[i]);
    remaining.simplify(kStandardMode, nullptr, 0);
    m_nTermOrder = randomOfThree(kByDegreeChance, kByPowersChance);
    if (m_nTermOrder == 0)
        remaining.sortByDegree();
    else if (m_nTermOrder == 1)
        remaining.sortByPowers(kSortByPowersOrder);
    m_body = simplified(MExpression(kExpressionProduct, m_commonFactor, remaining));
    return true;
}

MMathList MFactorCommonFactorGenerator::makeFactoredList(const MExpression* terms, const MExpression& factor) const
{
    MExpression sum = terms[0];
    for (int i = 1; i < m_nTermCount; ++i)
        sum = MExpression(kExpressionSum, sum, terms[i]);
    sum.simplify(kStandardMode, nullptr, 0);
    if (m_nTermOrder == 0)
        sum.sortByDegree();
    else if (m_nTermOrder == 1)
        sum.sortByPowers(kSortByPowersOrder);
    if (factor.isNotEquivalentTo(MExpression(1))) {
        MExpression* product = factor.buildProduct(sum);
        MMathList list{ MMathObject(*product) };
        delete product;
        return list;
    }
    return MMathList{ MMathObject(sum) };
}

bool MFactorCommonFactorGenerator::makeWrongChoice(MMathList& choice) const
{
    auto multiplier = [this]() {
        return randomInt(1, 4) == 1 ? randomNumber(2, 5, kRandomInteger)
                                    : m_variables[randomInt(0, m_nVariableCount - 1)];
    };
    for (int start = 0; start < kRandomRedrawCap; ++start) {
        MExpression factor = m_commonFactor;
        MExpression terms[kMostTerms];
        for (int i = 0; i < m_nTermCount; ++i)
            terms[i] = m_terms[i];

        MExpression moving(1);
        int c = 0;
        if (m_commonFactor.getCoefficientInteger(c))
            moving = MExpression(randomDivisor(c, true));
        for (int v = 0; v < m_nVariableCount; ++v) {
            if (m_commonFactor.hasVariableOf(m_variables[v]) && randomChance(50))
                moving.multiplyInPlace(m_variables[v]);
        }

        bool changed = false;
        for (int round = 0; !changed && round < kRandomRedrawCap; ++round) {
            if (randomChance(35)) {
                factor.divideInPlace(moving);
                changed = true;
            }
            if (randomChance(50)) {
                for (int i = 0; i < m_nTermCount; ++i)
                    terms[i].multiplyInPlace(moving);
                changed = true;
            }
            if (randomChance(50)) {
                for (int i = 0; i < m_nTermCount; ++i) {
                    if (!randomChance(50))
                        continue;
                    changed = true;
                    int tc = 0;
                    MExpression term = simplified(terms[i]);
                    if (term.getCoefficientInteger(tc))
                        terms[i].divideInPlace(MExpression(randomDivisor(tc, true)));
                    for (int v = 0; v < m_nVariableCount; ++v) {
                        if (term.hasVariableOf(m_variables[v]) && randomChance(50))
                            terms[i].divideInPlace(m_variables[v]);
                    }
                }
            }
            if (randomChance(35) || simplified(factor).isEquivalentTo(MExpression(1))) {
                factor.multiplyInPlace(multiplier());
                changed = true;
            }
            if (randomChance(50)) {
                for (int i = 0; i < m_nTermCount; ++i) {
                    if (randomChance(40)) {
                        terms[i].multiplyInPlace(multiplier());
                        changed = true;
                    }
                }
            }
        }

        factor.simplify(kStandardMode, nullptr, 0);
        bool like = false;
        for (int i = 0; i < m_nTermCount; ++i) {
            terms[i].simplify(kStandardMode, nullptr, 0);
            for (int j = 0; j < i && !like; ++j)
                like = areLikeTerms(terms[i], terms[j]);
        }
        if (like || isUnit(factor))
            continue;
        choice = makeFactoredList(terms, factor);
        return true;
    }
    return false;
}

void MFactorCommonFactorGenerator::setTexts(MExpQuestion& question)
{
    question.setInstruction(CString(kInstruction), true);
    directions = kDirections;
    description = kDescription;
}

MQuestion* MFactorCommonFactorGenerator::makeQuestion()
{
    const MFactorCommonFactorOptions* o = options();
    m_nLargest = largestNumber();
    bool sound = buildQuestion();

    auto* question = new MExpQuestion;
    question->setQuestionType(o->p_bMultipleChoice ? kQuestionMultipleChoice : kQuestionFreeResponse);
    question->setNumChoicesShown(documentPreferences().shownChoiceCount());
    question->setAnswerRevealed(answersRevealed != 0);
    setTexts(*question);

    MMathList body{ MMathObject(m_body) };
    if (sound) {
        question->setSignature(kSignatureCode, body.getHash(), m_commonFactor.computeHash(), 0, 0, 0, 0);
        question->setChoice(0, makeFactoredList(m_terms, m_commonFactor), true);
        for (int i = 1; sound && i < kChoicesMade; ++i) {
            bool placed = false;
            for (int draw = 0; !placed && draw < kRandomRedrawCap; ++draw) {
                MMathList wrong;
                if (!makeWrongChoice(wrong))
                    break;
                placed = question->setChoice(i, wrong, false);
            }
            sound = placed;
        }
    }
    if (!sound)
        body.append(MMathObject(invalidExpression()));
    question->setQuestion(body);

    if (o->p_bMultipleChoice == 1)
        m_nSpaceTrailing = kMultipleChoiceSpace;
    question->setTrailingSpace(m_nSpaceTrailing);
    question->shuffleChoices(true);
    return question;
}

// --- archive --------------------------------------------------------------------------------

void MFactorCommonFactorGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    serializeOptionInts(ar, kStoredVersion, { p_bMultipleChoice, p_nNumberSize, p_nNumVariables, p_nNumTerms,
                                              p_bCanFactorFurther, p_bAllowNoCommonFactor });
    if (!ar.isStoring())
        settingsToDialog();
}
