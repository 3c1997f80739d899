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

#include <QList>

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

    MLiteralEquationsGenerator();
    ~MLiteralEquationsGenerator() override;

    // The dialog's "Number of variables", 1 when a damaged file holds another value.
    int numVariables() const;

    // The steps of one build, for the tests. buildQuestionContent draws the
    // letters, runs the builder and makes the answer; the equation as printed
    // is equation().
    void buildContent() { buildQuestionContent(false); }
    bool rejected() const { return questionRejected; }
    const MEquation& equation() const { return m_eqQuestion; }
    const MExpression& solveFor() const { return m_expSolveFor; }
    const MExpression& solution() const { return m_expSolution; }
    const MMathList& answerList() const { return answer; }
    const MMathList& questionList() const { return questionText; }
    MMathList* wrongChoice() { return makeWrongChoice(); }

    // a op b from copies of a and b (see the source for the number forms).
    void combineRandomly(MExpression a, MExpression b, MExpression& result, int& operation, bool withConstant,
                         int excludedOperation) const;

protected:
    void serializeOptions(CArchive& ar) override;
    void buildQuestionContent(bool forAnotherAnswer) override;
    void setQuestionTexts() override;
    MMathList* makeWrongChoice() override;

private:
    // Each sets m_expLeft and m_expRight; false when the draw has no form.
    bool buildFewVariables(bool factoring);
    bool buildSomeVariables(bool factoring);
    bool buildManyVariables(bool factoring);
    // The answer line; also sets m_expVariable and m_expSolution. Sets the
    // reject flag when the answer is unusable.
    MMathList makeAnswer();
    static void negateBoth(MExpression& numerator, MExpression& denominator);
    // One slip of the solved form; answersForm keeps the answer's form.
    MExpression drawWrongSolution(bool answersForm) const;
    // A slip of the solved form's operation that keeps its signs: a
    // quotient turned over (always, where answersForm keeps the form) or
    // multiplied out, a sum's first term times the rest; invalid for
    // another form.
    MExpression drawOperationSlip(bool answersForm) const;
    // A form is two-sided unless "One variable always isolated to one side"
    // is on or a 33 % draw says one-sided.
    bool twoSidedForm() const;

    bool m_bCurNoNumbers = true;
    bool m_bCurFactoring = false;
    MExpression m_expLeft;
    MExpression m_expRight;
    MExpression m_expSolveFor;
    MExpression m_expPartner;
    // c, d, r, g in this order.
    MExpression m_expLetters[4];
    MExpression m_expVariable;
    MExpression m_expSolution;
    MEquation m_eqQuestion;
    // The wrong choices made for the question being built.
    QList<MExpression> m_wrongMade;
};
