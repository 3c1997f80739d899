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

    void Serialize(CArchive& ar) override;
    MQuestion* makeQuestion() override;

    // 0 -> 4, 1 -> 6, 2 -> 8, 3 -> 10, 4 -> 12, 5 -> 14, 6 -> 16, 7 -> 20,
    // 8 -> 50, 9 -> 100; any other position -> 13.
    static int largestNumberOfIndex(int index);
    int largestNumber() const;

    // Draws a, b and c into the working members and makes the body, the
    // answer and the record (a, b, c, form); false when the redraws spent
    // the budget.
    bool makeQuestionContent(MMathList& body, MMathList& answer, qint32 record[4], MAttemptBudget& budget);
    void makeEquationList(MMathList& list) const;
    // The answer for a triple; randomKind puts a random type of solutions in
    // place of the triple's own. key receives the list's value (D and type).
    void makeAnswerList(MMathList& list, qint64 a, qint64 b, qint64 c, bool randomKind, int* key = nullptr) const;
    void makeWrongAnswerList(MMathList& list, int* key) const;

    // The last drawn coefficients and variable, not stored.
    int coefA = 1;
    int coefB = 0;
    int coefC = 0;
    MExpression variable;

protected:
    void writeOptionTexts() override;

private:
    int kind() const;
};
