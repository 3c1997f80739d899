#pragma once

// The topic "Literal equations": an equation in several letters to solve for
// the letter named after it, printed as "g = (x + c)/x , for x", with an
// answer such as x = c/(g - 1). There is no list of formulas: each equation
// is assembled from letters, the four operations and (unless "No numbers")
// small integers by one of three builders chosen by "Number of variables"
// (few, some, many); with "Factoring required" the letter solved for stands
// in two places. The engine solves it for the letter, the answer is brought
// to a tidy sign form and checked; the wrong choices are changed copies of
// the solved form (signs dropped, numerator and denominator swapped or
// joined).
//
// The set is a topic generator on the restartable base, which keeps the
// multiple-choice flag (the dialog shows it as its question format): a build
// that fails a check (too few distinct letters, numbers above 32, a trivial
// answer, an equation the engine cannot solve for the letter) rejects itself
// and is made again, within the base's attempt budget.

#include "mliteralequationsfields.h"
#include "mliteralequationsoptions.h"

#include "generators/mrestartgenerator.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "topicsupport/mtopicgenerator.h"


using MLiteralEquationsGeneratorBase =
    MTopicGenerator<MLiteralEquationsFields, MLiteralEquationsOptions, nullptr, MRestartGenerator>;

class MLiteralEquationsGenerator : public MLiteralEquationsGeneratorBase
{
    M_DECLARE_SERIAL(MLiteralEquationsGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 215;

    // The operation codes of combineRandomly; 0 as the excluded one excludes none.
    enum Operation { kNoOperation = 0, kSum = 1, kDifference = 2, kProduct = 3, kQuotient = 4 };
    // Whether combineRandomly gives its operands number factors.
    enum Operands { kLettersAsTheyAre, kWithNumbers };

    MLiteralEquationsGenerator();
    ~MLiteralEquationsGenerator() override;

    // The dialog's "Number of variables", 1 when a damaged file holds another value.
    static int numVariables(const MLiteralEquationsFields& o);

    // The steps of one build, for the tests (buildQuestion draws the letters,
    // runs the builder and makes the answer): the equation as printed, the
    // letter solved for and one wrong choice of the build.
    static const MEquation& equation(MRestartBuild& build);
    static const MExpression& solveFor(MRestartBuild& build);
    MMathList* wrongChoice(MRestartBuild& build) const { return makeWrongChoice(build); }

    // a op b from copies of a and b (see the source for the number forms).
    static void combineRandomly(MExpression a, MExpression b, MExpression& result, int& operation, bool withConstant,
                                int excludedOperation, Operands operands);

protected:
    void serializeOptions(CArchive& ar) override;
    void buildQuestionContent(MRestartBuild& build, bool forAnotherAnswer) const override;
    void setQuestionTexts(MRestartBuild& build) const override;
    MMathList* makeWrongChoice(MRestartBuild& build) const override;

private:
    // One build's letters, sides and solved form, kept between the hooks
    // (defined in the source).
    struct Build;

    // Each sets the build's sides; false when the draw has no form.
    static bool buildFewVariables(Build& work, const MLiteralEquationsFields& o);
    static bool buildSomeVariables(Build& work, const MLiteralEquationsFields& o);
    static bool buildManyVariables(Build& work, const MLiteralEquationsFields& o);
    // The answer line; also sets the build's variable and solution. Sets
    // rejected when the answer is unusable.
    static MMathList makeAnswer(Build& work, const MLiteralEquationsFields& o, bool& rejected);
    static void negateBoth(MExpression& numerator, MExpression& denominator);
    // One slip of the solved form; answersForm keeps the answer's form.
    static MExpression drawWrongSolution(const Build& work, const MLiteralEquationsFields& o, bool answersForm);
    // A slip of the solved form's operation that keeps its signs: a
    // quotient turned over (always, where answersForm keeps the form) or
    // multiplied out, a sum's first term times the rest; invalid for
    // another form.
    static MExpression drawOperationSlip(const Build& work, bool answersForm);
    // A form is two-sided unless "One variable always isolated to one side"
    // is on or a 33 % draw says one-sided.
    static bool twoSidedForm(const MLiteralEquationsFields& o);
};
