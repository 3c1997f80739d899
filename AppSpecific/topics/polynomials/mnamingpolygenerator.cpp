// A question draws the degree d in 0 ... the largest degree and the number
// of terms t in 1 ... min(d + 1, the largest count), so that a constant is
// always a monomial; randomPolynomial builds it with distinct exponents led
// by d and integer coefficients -10 ... 10 other than 0, in standard form or
// with the leading term at a random place. The answer is the name of d and
// t. A wrong name is drawn in one of four ways (random degree, random count,
// the two exchanged, both random) until it names at least one term and
// differs from the names already offered; the draws are bounded, and at the bound the question rejects
// itself.

#include "mnamingpolygenerator.h"

#include "mnamingpolyoptions.h"

#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"
#include "util/wordvocabulary.h"

#include <algorithm>

M_IMPLEMENT_SERIAL(MNamingPolyGenerator, CObject, 1)

const char* const MNamingPolyGenerator::kDirections = "Name each polynomial by degree and number of terms.";
const char* const MNamingPolyGenerator::kDescription = "Naming Polynomials";

namespace {

constexpr int kChoicesMade = 5;
constexpr int kRecordedCoefficients = 4;
constexpr int kLargestCoefficient = 10;
// The degrees and counts that wrong names draw from.
constexpr int kWrongDegreeMax = 5;
constexpr int kWrongCountMax = 3;
constexpr int kDegreeIndexMax = 8;
constexpr int kTermsIndexMax = 5;
const char kInstruction[] = "Name by degree and number of terms: ";

} // namespace

// --- construction ------------------------------------------------------------------

MNamingPolyGenerator::MNamingPolyGenerator()
    : MNamingPolyGeneratorBase(kDirections, kDescription)
{
}

MNamingPolyGenerator::~MNamingPolyGenerator() = default;

CString MNamingPolyGenerator::polynomialName(int degree, int terms, bool quartic, bool quintic)
{
    return polynomialDegreeName(degree, quartic, quintic) + " " + termCountName(terms);
}

// --- making questions -------------------------------------------------------------------

MQuestion* MNamingPolyGenerator::makeQuestion(const MNamingPolyFields& o) const
{
    using topicexpr::indexOrDefault;
    const MNamingPolyFields defaults;
    const int maxDegree = indexOrDefault(o.p_nMaxDegree, kDegreeIndexMax, defaults.p_nMaxDegree);
    const int maxTerms = indexOrDefault(o.p_nMaxTerms, kTermsIndexMax, defaults.p_nMaxTerms) + 1;
    const bool quartic = o.p_bQuartic != 0;
    const bool quintic = o.p_bQuintic != 0;

    const int d = randomInt(0, maxDegree);
    const int t = randomInt(1, std::min(d + 1, maxTerms));
    int coefficients[kRecordedCoefficients] = { 0, 0, 0, 0 };
    const MExpression polynomial = randomPolynomial(d, t, coefficients, kRecordedCoefficients, -kLargestCoefficient,
                                                    kLargestCoefficient, kRandomInteger, o.p_bNotStandardForm == 0);

    MExpQuestion* question = newTopicQuestion(o.p_bMultipleChoice != 0, answersRevealed != 0);
    // Equal degree, count and leading coefficients make a duplicate, whatever the letter.
    question->setSignature(kSignatureCode, d, t, coefficients[0], coefficients[1], coefficients[2], coefficients[3]);
    question->setInstruction(CString(kInstruction), true);
    MMathList body{ MMathObject(polynomial) };
    question->setChoiceObject(0, MMathObject(polynomialName(d, t, quartic, quintic)), true);

    bool sound = polynomial.isValid();
    for (int position = 1; sound && position < kChoicesMade; ++position) {
        bool placed = false;
        for (int draw = 0; !placed && draw < kRandomRedrawCap; ++draw) {
            int degree = d;
            int terms = t;
            switch (randomInt(0, 3)) {
            case 0:
                degree = randomInt(0, kWrongDegreeMax);
                break;
            case 1:
                terms = randomInt(1, kWrongCountMax);
                break;
            case 2:
                // Degree and count exchanged.
                degree = t;
                terms = d;
                break;
            default:
                degree = randomInt(0, kWrongDegreeMax);
                terms = randomInt(1, kWrongCountMax);
                break;
            }
            // A constant's exchange would name "linear polynomial with 0 terms":
            // no polynomial has no terms, so another rule is drawn.
            if (terms < 1)
                continue;
            placed = question->setChoiceObject(position, MMathObject(polynomialName(degree, terms, quartic, quintic)),
                                               false);
        }
        sound = placed;
    }
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MNamingPolyGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &p_bMultipleChoice, &p_nMaxDegree, &p_nMaxTerms,
                               &p_bQuartic,        &p_bQuintic,   &p_bNotStandardForm };
    serializeOptionInts(ar, kStoredVersion, fields);
}
