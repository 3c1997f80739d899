#pragma once

// The topic "Solving by graphing": two lines in x and y, stacked, in
// standard form, slope-intercept form or a random arrangement; the answer is
// the crossing point (or its x alone), "No solution" for parallel lines or
// "Infinite number of solutions" for one line written twice. With "Provide a
// graph" the question prints empty graph paper and its answer is the same
// plane with both lines, the point and the answer text in red. The wrong
// choices come from meqsystemchoices.h.
//
// The options live twice (meqsystemgraphingfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads. A stored range or form outside the dialog's counts as the first.

#include "meqsystemgraphingfields.h"

#include "topicsupport/mtopicgenerator.h"

class MEqSystemGraphingOptions;
class MExpQuestion;
class MMathObject;
struct MSystemContent;

using MEqSystemGraphingGeneratorBase =
    MTopicGenerator<MEqSystemGraphingFields, MEqSystemGraphingOptions, &MEqSystemGraphingFields::p_bMultipleChoice>;

class MEqSystemGraphingGenerator : public MEqSystemGraphingGeneratorBase
{
    M_DECLARE_SERIAL(MEqSystemGraphingGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 141;

    MEqSystemGraphingGenerator();
    ~MEqSystemGraphingGenerator() override;

    using MEqSystemGraphingGeneratorBase::makeQuestion;

    // 5, 10 or 20 by the dialog's answer range; any other index counts as 0.
    int answerRange() const;
    static int answerRangeOf(int index);
    // The dialog's equation form, any other index counting as 0.
    int equationForm() const;
    static int equationFormOf(int stored);
    // Graph paper side in twips for the range.
    static double graphSizeOfRange(int range);

protected:
    MQuestion* makeQuestion(const MEqSystemGraphingFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions follow whether x alone is asked for, the title the form.
    static void writeOptionTexts(const MEqSystemGraphingFields& options, MSetTexts& texts);
    static void addGraphs(MExpQuestion& question, int range, const MSystemContent& system,
                          const MMathObject& answer);
};
