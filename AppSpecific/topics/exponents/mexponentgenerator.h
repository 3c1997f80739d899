#pragma once

// The topic "Properties of exponents": one expression to simplify with the
// product, power and quotient properties, answered with positive exponents.
// In algebraic mode a term is an integer coefficient times one to three
// variables with integer exponents; in numeric mode a term is one integer
// base (the same throughout the question) to an integer exponent. The
// answer is the engine's standard form; the wrong choices are the standard
// forms of other random expressions of the same variables (or base), moved
// by a random factor or summand once plain draws keep repeating.
//
// The options live twice (mexponentfields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads.
//
// Every redraw loop is bounded; a question that reaches a bound holds an
// invalid expression and so rejects itself, and generation moves on.

#include "mexponentfields.h"

#include "topicsupport/mtopicgenerator.h"

class MExponentOptions;
#include "math/mexpression.h"


using MExponentGeneratorBase = MTopicGenerator<MExponentFields, MExponentOptions,
    &MExponentFields::m_bMultipleChoice>;

class MExponentGenerator : public MExponentGeneratorBase
{
    M_DECLARE_SERIAL(MExponentGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 146;
    static const char* const kDirections;
    static const char* const kDescription;

    MExponentGenerator();
    ~MExponentGenerator() override;

    using MExponentGeneratorBase::makeQuestion;

    // The largest coefficient, base or exponent of the fields' options.
    static int numberLimit(const MExponentFields& fields);
    // The fields as the question maker reads them: radio indexes outside
    // their groups count as the defaults, and a record with no property and
    // no negative exponents uses the product property, as the dialog would.
    static MExponentFields effectiveFields(const MExponentFields& fields);
    // The six values of a question's signature after its topic code, from
    // the question and its answer: one question in other letters, or with
    // its factors in another order, signs alike.
    static bool signatureOf(const MExpression& question, const MExpression& answer, qint32 values[6]);

protected:
    MQuestion* makeQuestion(const MExponentFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // What one question builds as it goes: the options read (effectiveFields
    // of the dialog's), their number limit, the letters or the base, and the
    // codes of the last two terms made.
    struct Draft
    {
        MExponentFields current;
        int limit = 0;
        MExpression var1 = MExpression(1);
        MExpression var2 = MExpression(1);
        MExpression var3 = MExpression(1);
        MExpression base;
        int termCode = 0;
        int prevTermCode = 0;
    };

    // One question expression and its answer (standard form, positive
    // exponents) from the chosen variables or base; false when a redraw
    // loop reached its bound. With drawBase a new base is drawn (numeric mode).
    static bool makeExpressionAndAnswer(Draft& d, MExpression& question, MExpression& answer, bool drawBase);
    // The variables of the next question, or the internal base letter.
    static void chooseVariables(Draft& d);
    static int randomCoefficient(const Draft& d);
    static int randomExponent(const Draft& d, bool excludeOne);
    static bool makeTerm(Draft& d, MExpression& term);
    static bool buildExpression(Draft& d, int products, int powers, int quotients, bool nested, MExpression& out);
    static bool buildRandomExpression(Draft& d, MExpression& out);
    static MExpression powerExponent(const Draft& d);
};
