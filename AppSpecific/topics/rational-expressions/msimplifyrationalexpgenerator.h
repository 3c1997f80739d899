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

    using MSimplifyRationalExpGeneratorBase::makeQuestion;

    // The bound of the dialog's size index (13 outside 0 ... 8).
    int largestNumber() const;

protected:
    MQuestion* makeQuestion(const MSimplifyRationalExpFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions name what is asked: the simplified form, the excluded values or both.
    static void writeOptionTexts(const MSimplifyRationalExpFields& options, MSetTexts& texts);
};
