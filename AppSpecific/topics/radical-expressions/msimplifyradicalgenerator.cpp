// A question: N is the largest number of the size index and M = N / 2.
// randomRadicalExpression draws the radical: with 10 percent (when radicals
// that cannot be simplified are included and N > 4) a square-free product
// of three integers from 2 to N with exponents 0 or 1, otherwise k^2 f with
// k and f from 2 to N and exponents from 1 to M; with coefficients, one from
// -N to N other than 0 and 1 in front. The answer is its standard form,
// without absolute values unless they are asked for. Wrong choices: the
// first 30 are radicals drawn the same way; later ones are square-free
// radicands (largest number at least 5, exponents at most max(2, M)) with a
// coefficient half the time; each is, of a few such draws, the one that
// looks most like the answer (radicallooks.h). A candidate with the value of the answer or of
// an earlier choice is drawn again; the draws are bounded, and at the bound
// the question rejects itself.

#include "msimplifyradicalgenerator.h"

#include "msimplifyradicaloptions.h"
#include "radicallooks.h"
#include "radicaltopics.h"

#include "topicsupport/topicoptions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "math/mterm.h"
#include "math/mvariable.h"
#include "math/mvariablelist.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"

#include <algorithm>

M_IMPLEMENT_SERIAL(MSimplifyRadicalGenerator, CObject, 1)

const char* const MSimplifyRadicalGenerator::kDescription = "Simplifying Radicals";

namespace {

constexpr int kUnsimplifiedPercent = 10;
constexpr int kLargestVariableCount = kThreeLetters;
// Wrong choices drawn like the question before the fallback draws start.
constexpr int kPlainWrongDraws = 30;
constexpr int kFallbackLeastNumber = 5;
constexpr int kFallbackLeastExponent = 2;

// The exponent of the letter in the expression (0 for the number 1).
int exponentOf(const MExpression& e, const MExpression& letter)
{
    if (letter.kind() != kExpressionTerm || letter.term().variables().count() != 1)
        return 0;
    const quint8 code = letter.term().variables().at(0).code();
    if (e.kind() == kExpressionTerm) {
        int exponent = 0;
        for (int v = 0; v < e.term().variables().count(); ++v) {
            if (e.term().variables().at(v).code() == code)
                exponent += e.term().variables().at(v).exponent();
        }
        return exponent;
    }
    int exponent = 0;
    for (int k = 0; k < e.childCount(); ++k)
        exponent += exponentOf(e.child(k), letter);
    return exponent;
}

// The radicand's signature value with the letters' exponents counted in the
// order the letters show: a radical that cannot be simplified drops the
// letters of exponent 0, and √(30y) of x and y reads as √(30x) of x alone,
// one question to a student. Radicands that show every letter keep theirs.
qint32 shownRadicandCode(qint32 code, const MExpression& radical, const MRadicalLetters& letters)
{
    const int drawn[3] = { exponentOf(radical, letters.first), exponentOf(radical, letters.second),
                           exponentOf(radical, letters.third) };
    int shown[3] = { 0, 0, 0 };
    int count = 0;
    for (const int e : drawn) {
        if (e > 0)
            shown[count++] = e;
    }
    const auto part = [](const int (&e)[3]) { return quint32(1000) * quint32(10 * e[1] + 101 * e[0]); };
    return qint32(quint32(code) - part(drawn) + part(shown));
}

} // namespace

// --- construction ------------------------------------------------------------------

MSimplifyRadicalGenerator::MSimplifyRadicalGenerator()
    : MSimplifyRadicalGeneratorBase(radicals::kSimplifyDirections, kDescription, &writeOptionTexts)
{
    m_nSpaceTrailing += radicals::kExtraTrailingSpace;
}

MSimplifyRadicalGenerator::~MSimplifyRadicalGenerator() = default;

int MSimplifyRadicalGenerator::largestNumber(qint32 numberSize)
{
    return radicals::tableLargestNumber(radicals::kSingleRadicalLargest, numberSize);
}

void MSimplifyRadicalGenerator::writeOptionTexts(const MSimplifyRadicalFields& o, MSetTexts& texts)
{
    texts.directions = o.useAbsoluteValues != 0 && o.numVariables > kNoLetters ? radicals::kAbsoluteDirections
                                                                       : radicals::kSimplifyDirections;
}

// --- making questions -------------------------------------------------------------------

namespace {

// The letters that show in the answer, the others 1: a radical that cannot
// be simplified shows only the letters of exponent 1 (√(70z) of x, y and z),
// and its wrong choices are drawn in those, as a student reads them.
MRadicalLetters lettersShown(const MRadicalLetters& letters, const QString& shown)
{
    const auto kept = [&](const MExpression& letter) {
        const QString name = letter.toText().toQString();
        return name.size() == 1 && shown.contains(name.at(0)) ? letter : MExpression(1);
    };
    MRadicalLetters wrong;
    wrong.first = kept(letters.first);
    wrong.second = kept(letters.second);
    wrong.third = kept(letters.third);
    return wrong;
}

} // namespace

MRadicalLetters MSimplifyRadicalGenerator::pickVariables(int count)
{
    MRadicalLetters letters;
    if (count == kOneLetter)
        letters.first = randomVariable();
    else if (count == kTwoLetters)
        randomVariablePair(letters.first, letters.second);
    else if (count == kThreeLetters)
        randomVariableTriple(letters.first, letters.second, letters.third);
    return letters;
}

MQuestion* MSimplifyRadicalGenerator::makeQuestion(const MSimplifyRadicalFields& o) const
{
    const int n = largestNumber(o.numberSize);
    const int m = n / 2;
    const int percent = o.includeUnsimplified != 0 ? kUnsimplifiedPercent : 0;
    const bool withCoefficient = o.haveCoefficients != 0;
    const bool keepAbsolute = o.useAbsoluteValues != 0;
    const MRadicalLetters letters = pickVariables(o.numVariables);

    int s1 = 0;
    int s2 = 0;
    const MExpression radical = randomRadicalExpression(letters.first, letters.second, letters.third, &s1, &s2,
                                                        MRadicalOptions::within(n, m)
                                                            .squareFree(percent)
                                                            .coefficientIf(withCoefficient));
    const MExpression answer = radicals::simplifiedAnswer(radical, keepAbsolute);

    MExpQuestion* question = newTopicQuestion(o.useMultipleChoice != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, shownRadicandCode(s1, radical, letters), s2, 0, 0, 0, 0);
    question->setInstruction(CString(radicals::kSimplifyInstruction), true);
    MMathList body{ MMathObject(radical) };
    question->setChoiceObject(0, MMathObject(answer), true);

    // Each wrong choice is, of a few radicals drawn as the rules draw them,
    // the one that looks most like the answer: a root-free or exponent-free
    // answer stood alone among radicals with exponents, and an answer whose
    // letter left the root among choices that kept theirs.
    const radicals::MRadicalLooks answerLooks = radicals::radicalLooks(answer);
    const MRadicalLetters wrongLetters = lettersShown(letters, answerLooks.letters);
    int offers = 0;
    const bool sound = radical.isValid()
        && radicals::offerWrongRadicals(*question, answer, [&]() {
               const bool looked = offers < radicals::kLookedOffers;
               const bool plain = offers++ < kPlainWrongDraws;
               return radicals::closestInLooks(answerLooks, [&]() {
                   int unused1 = 0;
                   int unused2 = 0;
                   const MExpression wrong = plain
                       ? randomRadicalExpression(wrongLetters.first, wrongLetters.second, wrongLetters.third, &unused1, &unused2,
                                                 MRadicalOptions::within(n, m)
                                                     .squareFree(percent)
                                                     .coefficientIf(withCoefficient))
                       : randomRadicalExpression(wrongLetters.first, wrongLetters.second, wrongLetters.third, &unused1, &unused2,
                                                 MRadicalOptions::within(std::max(kFallbackLeastNumber, n),
                                                                         std::max(kFallbackLeastExponent, m))
                                                     .squareFree(100)
                                                     .coefficientIf(randomChance(chance::kHalf)));
                   return wrong.isValid() ? radicals::simplifiedAnswer(wrong, keepAbsolute) : wrong;
               }, looked ? radicals::kLookDraws : 1);
           });
    question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MSimplifyRadicalGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &useMultipleChoice,   &numVariables,       &numberSize,
                               &haveCoefficients,    &includeUnsimplified, &useAbsoluteValues };
    serializeOptionInts(ar, kStoredVersion, fields);
    if (ar.isStoring())
        return;
    // The size index keeps its fallback (N = 13); a value no other control offers means the default.
    const MSimplifyRadicalFields defaults;
    topicoption::keepInRange(useMultipleChoice, 0, 1, defaults.useMultipleChoice);
    topicoption::keepInRange(numVariables, 0, kLargestVariableCount, defaults.numVariables);
    topicoption::keepInRange(haveCoefficients, 0, 1, defaults.haveCoefficients);
    topicoption::keepInRange(includeUnsimplified, 0, 1, defaults.includeUnsimplified);
    topicoption::keepInRange(useAbsoluteValues, 0, 1, defaults.useAbsoluteValues);
}
