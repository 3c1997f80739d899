#pragma once

// The topic "The Distance Formula": two points, given as ordered pairs of
// integers, decimals or radicals, or drawn as a segment on a small
// coordinate graph, whose distance is asked for: an integer, a simplified
// radical or a decimal rounded to the nearest tenth. The wrong choices are
// the usual slips (differences not squared, each point's own coordinates
// subtracted, sums instead of differences) and the distances of other
// random points.
//
// The options live twice (mdistancefields.h): in the set, which stores
// them, and in its options dialog, whose copy the question maker reads.

#include "mdistancefields.h"

#include "topicsupport/mtopicgenerator.h"

#include "math/morderedpair.h"

#include <memory>

class MAttemptBudget;
class MDistanceOptions;
class MExpression;
class MGeometryGraph;

using MDistanceGeneratorBase = MTopicGenerator<MDistanceFields, MDistanceOptions, &MDistanceFields::useMultipleChoice>;

class MDistanceGenerator : public MDistanceGeneratorBase
{
    M_DECLARE_SERIAL(MDistanceGenerator)

public:
    static constexpr qint32 kStoredVersion = 2;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 152;
    static const char* const kDirections;
    static const char* const kDescription;
    // The graph's window and size, and the segment's width.
    static constexpr int kGraphReach = 5;
    static constexpr double kGraphSize = 1800;
    static constexpr int kSegmentWidth = 24;

    MDistanceGenerator();
    ~MDistanceGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* makeQuestion() override;

    // R of the size index (13 outside 0 ... 10).
    static int numberRange(qint32 numberSize);
    // The answer's form of a distance: rounded to tenths or simplified.
    MExpression formatAnswer(const MExpression& distance) const;
    // Two points and their signature record; builds the graph for a main
    // pair in graph mode. False when the draws reached their bound.
    bool makePoints(MOrderedPair& first, MOrderedPair& second, qint32 record[6], bool filler, MAttemptBudget& budget);

protected:
    void writeOptionTexts() override;

private:
    bool drawRadicalPoints(MOrderedPair& first, MOrderedPair& second, qint32 record[6], MAttemptBudget& budget) const;

    // The options of the question being made (the dialog's).
    MDistanceFields m_current;
    int m_nRange = 0;
    bool m_bAxisParallelAllowed = false;
    std::unique_ptr<MGeometryGraph> m_graph;
};
