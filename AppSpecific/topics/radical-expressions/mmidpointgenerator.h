#pragma once

// The topic "The Midpoint Formula": the two endpoints of a segment, whose
// midpoint is asked for, or one endpoint and the midpoint, whose other
// endpoint is asked for. Coordinates are integers, fractions or decimals;
// the answer is an ordered pair, exact (mixed numbers) or in decimals. The
// wrong choices are the usual slips (the other formula, differences for
// sums, a point's own coordinates added), then random pairs, all in the
// answer's form.
//
// The options live twice (mmidpointfields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads.

#include "mmidpointfields.h"

#include "topicsupport/mtopicgenerator.h"

class MExpQuestion;
class MMathList;
class MMidpointOptions;
class MOrderedPair;

using MMidpointGeneratorBase = MTopicGenerator<MMidpointFields, MMidpointOptions, &MMidpointFields::useMultipleChoice>;

class MMidpointGenerator : public MMidpointGeneratorBase
{
    M_DECLARE_SERIAL(MMidpointGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 153;
    static const char* const kDescription;
    static constexpr int kTrailingSpace = 900;

    MMidpointGenerator();
    ~MMidpointGenerator() override;

    using MMidpointGeneratorBase::makeQuestion;

    // R of the size index (13 outside 0 ... 10).
    static int numberRange(qint32 numberSize);
    // The pair in the answer's form: simplified, mixed numbers, or decimals
    // to thousandths when the options ask for decimals.
    static MOrderedPair answerForm(const MMidpointFields& options, const MOrderedPair& pair);
    // The body, the answer and the two drawn points with their record.
    static void makePoints(const MMidpointFields& options, MMathList& body, MOrderedPair& answer,
                           MOrderedPair& first, MOrderedPair& second, qint32 record[6]);
    // False when the draws reached their bound.
    static bool makeWrongChoices(const MMidpointFields& options, MExpQuestion& question, const MOrderedPair& answer,
                                 const MOrderedPair& first, const MOrderedPair& second);

protected:
    MQuestion* makeQuestion(const MMidpointFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions ask for the midpoint or for the other endpoint.
    static void writeOptionTexts(const MMidpointFields& options, MSetTexts& texts);
};
