#pragma once

// The topic "Adding and subtracting polynomials": a sum or difference of
// two or three addends in one variable or two, with integer, fraction or
// decimal coefficients, shown with each addend in parentheses or as one
// flat sum; the answer is the simplified polynomial. All terms are built
// on a small set of variable parts, so that addends share like terms. Each
// wrong choice adds a random term (a coefficient times one of the parts) to
// the previous choice, the first to the answer.
//
// The options live twice (maddpolynomialfields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads.

#include "maddpolynomialfields.h"
#include "mpolynomialtopic.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

#include <utility>
#include <vector>

class MAddPolynomialOptions;

using MAddPolynomialGeneratorBase = MTopicGenerator<MAddPolynomialFields, MAddPolynomialOptions,
                                                    &MAddPolynomialFields::p_bMultipleChoice>;

class MAddPolynomialGenerator : public MAddPolynomialGeneratorBase
{
    M_DECLARE_SERIAL(MAddPolynomialGenerator)

public:
    static constexpr qint32 kStoredVersion = 2;
    static constexpr qint32 kSignatureCode = 110;
    static constexpr int kCoefficientSlots = 12;
    static const char* const kDescription;

    MAddPolynomialGenerator();
    ~MAddPolynomialGenerator() override;

    using MAddPolynomialGeneratorBase::makeQuestion;

    // The directions and the instruction text of an operations option; null
    // for a value outside 0 ... 2.
    static const char* directionsOfOperations(int operations);
    static const char* instructionOfOperations(int operations);

    // How many variable parts the terms share, for addends of t1, t2 and t3
    // terms (t3 0: none) and the largest degree.
    static int chooseVariablePartCount(int t1, int t2, int t3, int maxDegree, bool twoVariables);

protected:
    MQuestion* makeQuestion(const MAddPolynomialFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions name the operations.
    static void writeOptionTexts(const MAddPolynomialFields& options, MSetTexts& texts);

    // The options of one question.
    struct Settings
    {
        int largest = 0;
        int kind = 0;
        int operations = 0;
        bool leadPositive = false;
        bool parentheses = false;
        bool twoVariables = false;
        int maxDegree = 0;
        int terms[3] = { 0, 0, 0 };
    };

    // One addend: its terms as shown, and each term's exact coefficient
    // and part.
    struct Addend
    {
        MExpression shown;
        std::vector<std::pair<polynomialtopic::MExactCoefficient, int>> terms;
    };

    // What one question builds as it goes: the variable parts, the
    // coefficients collected on them, and the first coefficients drawn.
    struct Work
    {
        std::vector<MExpression> parts;
        std::vector<polynomialtopic::MExactCoefficient> collected;
        int coefficients[kCoefficientSlots] = {};
        int nextSlot = 0;
    };

    static Settings readSettings(const MAddPolynomialFields& o);
    static bool makeVariableParts(const Settings& s, Work& work);
    static Addend makeAddend(const Settings& s, int terms, Work& work);
    // The addend with its signs changed, as a subtraction without
    // parentheses shows it.
    static MExpression negatedAddend(const Addend& addend, int kind, const Work& work);
    // Adds sign times the addend into the collected coefficients.
    static void collect(const Addend& addend, int sign, Work& work);
    static MExpression makeExpression(const Settings& s, Work& work);
    // The sum of the coefficients times their parts, in descending degree.
    static MExpression polynomialOf(const std::vector<polynomialtopic::MExactCoefficient>& coefficients, int kind,
                                    const std::vector<MExpression>& parts);
};
