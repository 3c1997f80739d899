#pragma once

// The topic "Graphing systems of inequalities": two linear inequalities in
// x and y, stacked, in standard or slope-intercept form; the answer is the
// graph of the system, both boundaries (dashed where strict) and the region
// where both hold shaded. Every question carries five graphs, the right one
// and four wrong ones, each made from the last by redrawing one relation
// (65 %) or the whole system. With "Provide a graph" the question also
// prints an empty grid and, as its answer, the system in red.
//
// The options live twice (minequalitysystemsfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads. A stored range outside the dialog's counts as the first. Every
// redraw is bounded; a question that reaches a bound rejects itself.

#include "minequalitysystemsfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/mlinearequation.h"

class MInequalitySystemsOptions;
class MGeometryGraph;
class MMathList;

using MInequalitySystemsGeneratorBase =
    MTopicGenerator<MInequalitySystemsFields, MInequalitySystemsOptions, &MInequalitySystemsFields::p_bMultipleChoice>;

class MInequalitySystemsGenerator : public MInequalitySystemsGeneratorBase
{
    M_DECLARE_SERIAL(MInequalitySystemsGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    static constexpr qint32 kSignatureCode = 145;
    // The question's space below it when it prints no grid of its own.
    static constexpr int kSpaceWithoutGraph = 2272;

    MInequalitySystemsGenerator();
    ~MInequalitySystemsGenerator() override;

    using MInequalitySystemsGeneratorBase::makeQuestion;

    // 5 or 10 by the dialog's answer range; any other index counts as 0.
    int answerRange() const;
    static int answerRangeOf(int index);

    // One system drawn into the two inequalities, appended to the body as
    // two stacked rows in the options' form, with its six signature values
    // (the first line and relation, then A and B of the second line);
    // false when the line pair gave up.
    static bool makeSystem(const MInequalitySystemsFields& options, MMathList& body, MLinearInequality& first,
                           MLinearInequality& second, int signature[6]);
    // A plane of the range and side with axes, grid and labels; the system
    // plotted on it when one is given.
    static MGeometryGraph makePlane(int range, double side);
    static void plotSystem(MGeometryGraph& graph, const MLinearInequality& first, const MLinearInequality& second,
                           int boundaryColour, int shadingColour);

protected:
    MQuestion* makeQuestion(const MInequalitySystemsFields& options) const override;
    void serializeOptions(CArchive& ar) override;
};
