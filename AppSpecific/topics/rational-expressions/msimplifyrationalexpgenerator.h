#pragma once

// The topic "Simplifying and excluded values": a polynomial over a
// polynomial in one letter, built from factors so that a common factor
// cancels (or, on request, none does). The answer is the expression in
// lowest terms, its excluded values (the zeros of the denominator as
// shown), or both joined by " ;  ". The wrong choices are the answers of
// further expressions of the same kind or of the expression turned upside
// down; monomial questions that ask only for the excluded values get
// one-value sets instead.
//
// The options live twice (msimplifyrationalexpfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.

#include "msimplifyrationalexpfields.h"

#include "topicsupport/mtopicgenerator.h"

class MAttemptBudget;
class MExpression;
class MMathList;
class MSimplifyRationalExpOptions;

using MSimplifyRationalExpGeneratorBase
    = MTopicGenerator<MSimplifyRationalExpFields, MSimplifyRationalExpOptions,
                      &MSimplifyRationalExpFields::useMultipleChoice>;

class MSimplifyRationalExpGenerator : public MSimplifyRationalExpGeneratorBase
{
    M_DECLARE_SERIAL(MSimplifyRationalExpGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 119;
    static constexpr int kTrailingSpace = 800;
    static const char* const kDescription;

    MSimplifyRationalExpGenerator();
    ~MSimplifyRationalExpGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* makeQuestion() override;

    // The bound of the dialog's size index (13 outside 0 ... 8).
    int largestNumber() const;

protected:
    void writeOptionTexts() override;

private:
    // Each fills N and D; false when a redraw loop spent the budget.
    bool makeMonomialQuotient(const MExpression& x, MExpression& n, MExpression& d, MAttemptBudget& budget);
    bool makeOneSideFactorable(const MExpression& x, MExpression& n, MExpression& d, MAttemptBudget& budget);
    bool makeBothSidesFactorable(const MExpression& x, MExpression& n, MExpression& d, bool irreducible,
                                 MAttemptBudget& budget);
    bool makeMoreThanTwoFactors(const MExpression& x, MExpression& n, MExpression& d, MAttemptBudget& budget);
    MExpression randomFactor(const MExpression& x, bool allowMonomial);
    void addExtraFactor(const MExpression& x, MExpression& target);
    bool makeRationalExpression(const MExpression& x, MExpression& quotient, int signature[6],
                                MAttemptBudget& budget);
    // False when the excluded values could not be found.
    bool makeAnswer(MMathList& answer, const MExpression& quotient);

    MExpression positiveMonomial(const MExpression& x, int maxFactors);
    MExpression signedMonomial(const MExpression& x, int maxFactors);
    // x + b; *constant receives b.
    MExpression unitBinomial(const MExpression& x, int* constant = nullptr);
    MExpression primeBinomial(const MExpression& x);
    MExpression anyBinomial(const MExpression& x);
    bool unsimplifiableCase();
    // The opposite rule on the side that gets -1 when it applies.
    bool oppositeApplies(int commonConstant) const;
};
