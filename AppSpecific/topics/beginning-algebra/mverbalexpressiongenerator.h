#pragma once

// The topic "Verbal expressions": one English phrase for a sum, product,
// difference, quotient or power of two operands (numbers, or a number and a
// variable), such as "7 less than n" or "the 3rd power of x", possibly made a
// sentence ("... is 23", "... is less than or equal to 17"). The question
// asks for the algebra of the phrase, for the phrase of the algebra, or for
// the value of a phrase of numbers. Wrong answers are the same phrase with
// the operands exchanged, a phrase of another operation on the same
// operands, another relation, or a random number.
//
// The options live twice (mverbalexpressionfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads.
//
// Every redraw loop is bounded; a question that reaches a bound holds an
// invalid expression and so rejects itself, and generation moves on. So does
// a question asked for with no phrase admitted.

#include "mverbalexpressionfields.h"

#include "foundation/cstring.h"
#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

#include <QList>

class MMathObject;
class MVerbalExpressionOptions;

using MVerbalExpressionGeneratorBase = MTopicGenerator<MVerbalExpressionFields, MVerbalExpressionOptions, &MVerbalExpressionFields::m_bMultipleChoice>;

class MVerbalExpressionGenerator : public MVerbalExpressionGeneratorBase
{
    M_DECLARE_SERIAL(MVerbalExpressionGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 101;
    static constexpr int kPhraseCount = 18;
    static const char* const kDirections;
    static const char* const kDescription;
    // The letters a variable operand is drawn from.
    static const char* const kLetterPool;

    enum Complexity { kToAlgebra = 0, kToWords = 1, kEvaluate = 2 };
    // The relation a phrase gains: an equation, four inequalities, or none.
    enum Relation {
        kRelationEquals = 1,
        kRelationLess = 2,
        kRelationGreater = 3,
        kRelationLessOrEqual = 4,
        kRelationGreaterOrEqual = 5,
        kRelationNone = 6
    };

    MVerbalExpressionGenerator();
    ~MVerbalExpressionGenerator() override;

    using MVerbalExpressionGeneratorBase::makeQuestion;

    // The question kind and way of writing variables of the dialog (or of
    // the options given); a value no control offers reads as the default.
    int complexity() const;
    int variableForm() const;
    static int complexityOf(const MVerbalExpressionFields& options);
    static int variableFormOf(const MVerbalExpressionFields& options);

    // The phrase codes admitted by the dialog's vocabulary (or by the
    // options given), ascending.
    QList<int> getEnabledPhrases() const;
    static QList<int> enabledPhrasesOf(const MVerbalExpressionFields& options);

    // --- the vocabulary -------------------------------------------------------------
    // The text and the expression of a phrase code; the operands are copies.
    static void makePhrase(CString& text, MExpression& expression, int code, CString A, CString B, MExpression a,
                           MExpression b);
    // "2nd", "3rd", else n followed by "th".
    static CString ordinal(int n);
    // A random phrase code of another operation group.
    static int otherGroupPhrase(int code);
    // One operand made a variable: a letter, or the words "a number" (which stand for n).
    static void makeVariableOperand(const MVerbalExpressionFields& options, CString& text, MExpression& expression,
                                    int& value, bool forceLetter);
    // With the chance, operand A becomes a variable; otherwise, with the chance again, B.
    static void maybeMakeVariable(const MVerbalExpressionFields& options, CString& A, CString& B, MExpression& a,
                                  MExpression& b, int& valueA, int& valueB, int chance, bool forceLetter);
    // The relation kind of a new question, its words and the chance that an operand is a variable.
    static int chooseRelation(const MVerbalExpressionFields& options, CString& words, int& chance);
    // The phrase completed by the relation and its number (-1: drawn here),
    // and its math object; kind 6 leaves the phrase and sets the number to 0.
    static void attachRelation(CString& phrase, const CString& words, const MExpression& e, MMathObject& out,
                               int kind, int& number);

    // One wrong answer: what is offered (out) and, for comparing with the
    // answer, what it means (meaning; the same object except for a phrase).
    // False when its redraws reached their bound.
    static bool makeWrongAnswer(const MVerbalExpressionFields& options, int code, int valueA, int valueB, CString A,
                                CString B, MExpression a, MExpression b, CString words, int kind, int number,
                                MMathObject& out, MMathObject& meaning);

protected:
    MQuestion* makeQuestion(const MVerbalExpressionFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions name the question kind.
    static void writeOptionTexts(const MVerbalExpressionFields& options, MSetTexts& texts);
};
