// A question: L is the largest number of the size index and h = L / 2.
// Three base radicands r1, r2, r3 from 2 to L, none a perfect square; the
// four terms come from r1, r1, r2 and r3, so that at least the first two
// are like radicals. A term is like (shows its base radicand) when the
// options say so, else with 40 percent; an unlike term shows k^2 r with k
// from 2 to h (2 when h <= 2). With coefficients each term has one from -h
// to h other than 0 and 1 (so always -1 when h is 1). The terms are moved
// about by the complexity, and the first two, three or four are summed.
// The answer is the sum's standard form. The wrong choices are running
// sums: the answer plus a random simplified term, plus another, ... (for an
// answer without a root, one of them with its radical dropped), after the
// sign slip of a term whose coefficient 1 is hidden (-√3 for √3). A sum
// with the value of the answer or of an earlier choice is not offered (the
// sum keeps moving); the draws are bounded, and at the bound the question
// rejects itself.

#include "maddradicalsgenerator.h"

#include "maddradicalsoptions.h"
#include "radicaltopics.h"

#include "topicsupport/topicoptions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/expressionshorthands.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msimplifymode.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <cmath>
#include <cstdlib>
#include <utility>

M_IMPLEMENT_SERIAL(MAddRadicalsGenerator, CObject, 1)

const char* const MAddRadicalsGenerator::kDescription = "Adding and Subtracting Radicals";

namespace {

constexpr int kLikeTermChance = 40;
constexpr int kLargestComplexity = kFourRadicals;
// The chances of the reorderings of three and four terms.
constexpr int kThreeTermMoveChance = 66;
constexpr int kFourTermMoveChance = 75;
constexpr int kFourTermSecondLastChance = 33;
constexpr double kWholeTolerance = 1e-9;
// The terms a walk of running sums adds before it starts again from the answer.
constexpr int kMostRunningTerms = 8;
// A leading minus is a look of its own: -3√2 stood alone among running sums
// without one.
constexpr bool kSignLooks = true;

// A complexity no control offers counts as the default, so that every term exists.
int effectiveComplexity(qint32 complexity)
{
    return complexity >= 0 && complexity <= kLargestComplexity ? complexity : MAddRadicalsFields().complexity;
}

// The whole number c of a running sum c·root(r) of one radical; false for
// any other sum, and for c = 0.
bool radicalCoefficient(const MExpression& sum, int& c)
{
    MExpression radical;
    double value = 0;
    double root = 0;
    if (!sum.findKind(kExpressionRoot, radical, false) || !sum.evaluate(&value) || !radical.evaluate(&root)
        || root == 0)
        return false;
    const double ratio = value / root;
    c = int(std::lround(ratio));
    return c != 0 && std::fabs(ratio - c) < kWholeTolerance;
}

// The answer with the sign of one of its terms of coefficient 1 or -1
// turned (-√3 for √3, -√2 - 3√6 for √2 - 3√6): a coefficient that hides its
// 1 prints one number fewer than the sums beside it, and the slip keeps
// it. None where no term has such a coefficient.
MExpression unitTermSignSlip(const MExpression& answer)
{
    const bool sum = answer.kind() == kExpressionSum;
    const int terms = sum ? answer.childCount() : 1;
    QList<int> units;
    for (int k = 0; k < terms; ++k) {
        int c = 0;
        if (radicalCoefficient(sum ? answer.child(k) : answer, c) && std::abs(c) == 1)
            units << k;
    }
    if (units.isEmpty())
        return radicals::noCandidate();
    const int turned = units.at(randomInt(0, int(units.size()) - 1));
    MExpression slip;
    for (int k = 0; k < terms; ++k) {
        const MExpression& term = sum ? answer.child(k) : answer;
        const MExpression written = k == turned ? expressionshorthands::product(MExpression(-1), term) : term;
        slip = k == 0 ? written : expressionshorthands::sum(slip, written);
    }
    slip.simplify(kSimplifyStandard);
    return slip;
}

} // namespace

// --- construction ------------------------------------------------------------------

MAddRadicalsGenerator::MAddRadicalsGenerator()
    : MAddRadicalsGeneratorBase(radicals::kSimplifyDirections, kDescription)
{
    m_nSpaceTrailing += radicals::kExtraTrailingSpace;
}

MAddRadicalsGenerator::~MAddRadicalsGenerator() = default;

int MAddRadicalsGenerator::largestNumber(qint32 numberSize)
{
    return radicals::tableLargestNumber(radicals::kSingleRadicalLargest, numberSize);
}

// --- making questions -------------------------------------------------------------------

bool MAddRadicalsGenerator::makeRadicalSum(const MAddRadicalsFields& o, MRadicalSum& made)
{
    MExpression (&terms)[kTermCount] = made.terms;
    const int l = largestNumber(o.numberSize);
    const int h = l / 2;
    const int complexity = effectiveComplexity(o.complexity);

    int bases[3] = { 0, 0, 0 };
    for (int& r : bases) {
        for (int draw = 0; r == 0 || isPerfectSquare(r); ++draw) {
            if (draw >= kRandomRedrawCap)
                return false;
            r = randomInt(2, l);
        }
    }
    const int termBases[kTermCount] = { bases[0], bases[0], bases[1], bases[2] };
    const MExpression one(1);
    int radicandCodes[kTermCount] = { 0, 0, 0, 0 };
    int coefficientCodes[kTermCount] = { 0, 0, 0, 0 };
    for (int t = 0; t < kTermCount; ++t) {
        const bool like = o.alreadyLike != 0 || randomChance(kLikeTermChance);
        terms[t] = randomRadicalExpression(one, one, one, &radicandCodes[t], &coefficientCodes[t],
                                             MRadicalOptions::within(h, 0)
                                                 .squareTimes(like ? 1 : 0, termBases[t])
                                                 .coefficientIf(o.haveCoefficients != 0));
        if (!terms[t].isValid())
            return false;
    }

    const auto swapTerms = [&](int a, int b) {
        std::swap(terms[a], terms[b]);
        std::swap(radicandCodes[a], radicandCodes[b]);
        std::swap(coefficientCodes[a], coefficientCodes[b]);
    };
    if (complexity == kThreeRadicals && randomChance(kThreeTermMoveChance)) {
        swapTerms(2, randomChance(chance::kHalf) ? 0 : 1);
    } else if (complexity == kLargestComplexity && randomChance(kFourTermMoveChance)) {
        if (randomChance(kFourTermSecondLastChance))
            swapTerms(1, 3);
        else if (randomChance(chance::kHalf))
            swapTerms(1, 2);
        else
            swapTerms(0, 3);
    }

    const int used = complexity + 2;
    made.sum = terms[0];
    for (int t = 1; t < used; ++t)
        made.sum.addInPlace(terms[t]);
    // Two radicals fill four values; three or four the first three terms' six.
    const int signedTerms = complexity == kTwoRadicals ? 2 : 3;
    for (int t = 0; t < signedTerms; ++t) {
        made.signature[2 * t] = radicandCodes[t];
        made.signature[2 * t + 1] = coefficientCodes[t];
    }
    made.answer = made.sum;
    made.answer.simplify(kSimplifyStandard);
    return true;
}

MQuestion* MAddRadicalsGenerator::makeQuestion(const MAddRadicalsFields& o) const
{
    MRadicalSum drawn;
    const bool made = makeRadicalSum(o, drawn);
    const MExpression& sum = drawn.sum;
    const MExpression& answer = drawn.answer;
    const qint32* signature = drawn.signature;

    MExpQuestion* question = newTopicQuestion(o.useMultipleChoice != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    question->setInstruction(CString(radicals::kSimplifyInstruction), true);
    MMathList body{ MMathObject(sum) };
    question->setChoiceObject(0, MMathObject(answer), true);

    bool sound = made;
    if (sound) {
        for (MExpression& term : drawn.terms)
            term.simplify(kSimplifyStandard);
        const int used = effectiveComplexity(o.complexity) + 2;
        MExpression running = answer;
        int added = 0;
        // A sum that cancels to a number has a root in every running sum: one
        // wrong choice is a running sum's coefficient with its radical
        // dropped, so that the number is not the only choice without a root.
        bool numberWanted = !answer.hasNodeOfKind(kExpressionRoot);
        // A sign slip of a term whose 1 is hidden comes first, so that the
        // answer is not the one sum that prints a number fewer.
        MExpression unitSlip = unitTermSignSlip(answer);
        sound = radicals::offerWrongRadicals(*question, answer, [&]() {
            if (unitSlip.isValid())
                return std::exchange(unitSlip, radicals::noCandidate());
            // Where the last place shown passes over many sums (each would leave
            // the answer alone in a look), the walk starts again from the
            // answer rather than grow without end.
            if (++added > kMostRunningTerms) {
                running = answer;
                added = 1;
            }
            running.addInPlace(drawn.terms[randomInt(1, used) - 1]);
            running.simplify(kSimplifyStandard);
            int coefficient = 0;
            if (numberWanted && radicalCoefficient(running, coefficient)) {
                numberWanted = false;
                return MExpression(coefficient);
            }
            return running;
        }, choiceforms::kSameFormDraws, kSignLooks);
    }
    question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MAddRadicalsGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &useMultipleChoice, &numberSize, &complexity, &haveCoefficients, &alreadyLike };
    serializeOptionInts(ar, kStoredVersion, fields);
    if (ar.isStoring())
        return;
    // The size index keeps its fallback (13); a value no other control offers means the default.
    const MAddRadicalsFields defaults;
    topicoption::keepInRange(useMultipleChoice, 0, 1, defaults.useMultipleChoice);
    topicoption::keepInRange(complexity, 0, kLargestComplexity, defaults.complexity);
    topicoption::keepInRange(haveCoefficients, 0, 1, defaults.haveCoefficients);
    topicoption::keepInRange(alreadyLike, 0, 1, defaults.alreadyLike);
}
