#pragma once

// The topic "Understanding the discriminant": a quadratic equation of whole
// a, b, c in one of four arrangements (the X² term on the left), asking for
// D = b² - 4ac, for the number of real solutions ("None", "One", "Two"), or
// for D and the type of solutions ("16; two rational solutions"). Wrong
// answers come from changed triples (c's or a's sign flipped, b and c
// swapped, a or c quartered or both halved) or new ones, and may give a
// triple's D a random type.
//
// The options live twice (mdescriminantfields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads. The
// directions and the set title follow the question kind.

#include "mdescriminantfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mexpression.h"

class MAttemptBudget;
class MDescriminantOptions;
class MMathList;

using MDescriminantGeneratorBase =
    MTopicGenerator<MDescriminantFields, MDescriminantOptions, &MDescriminantFields::useMultipleChoice>;

class MDescriminantGenerator : public MDescriminantGeneratorBase
{
    M_DECLARE_SERIAL(MDescriminantGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 210;
    static const char* const kDirections;
    static const char* const kDescription;

    MDescriminantGenerator();
    ~MDescriminantGenerator() override;

    using MDescriminantGeneratorBase::makeQuestion;

    // 0 -> 4, 1 -> 6, 2 -> 8, 3 -> 10, 4 -> 12, 5 -> 14, 6 -> 16, 7 -> 20,
    // 8 -> 50, 9 -> 100; any other position -> 13.
    static int largestNumberOfIndex(int index);
    int largestNumber() const;

protected:
    MQuestion* makeQuestion(const MDescriminantFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions and the title name what the question kind asks for.
    static void writeOptionTexts(const MDescriminantFields& options, MSetTexts& texts);
};
