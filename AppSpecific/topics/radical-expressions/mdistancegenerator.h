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

// What one question's points are drawn from: its options (the filler
// format read as integers), the coordinates' range and whether a segment
// may run along an axis.
struct MDistanceDraw
{
    MDistanceFields options;
    int range = 0;
    bool axisParallelAllowed = false;
};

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

    using MDistanceGeneratorBase::makeQuestion;

    // R of the size index (13 outside 0 ... 10).
    static int numberRange(qint32 numberSize);
    // The answer's form of a distance: rounded to tenths or simplified.
    static MExpression formatAnswer(const MDistanceFields& options, const MExpression& distance);
    // Two points and their signature record; builds the graph (into graph,
    // where one is given) in graph mode. False when the draws reached their
    // bound.
    static bool makePoints(const MDistanceDraw& draw, MOrderedPair& first, MOrderedPair& second, qint32 record[6],
                           std::unique_ptr<MGeometryGraph>* graph, MAttemptBudget& budget);

protected:
    MQuestion* makeQuestion(const MDistanceFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions say when answers are rounded; the title names the points.
    static void writeOptionTexts(const MDistanceFields& options, MSetTexts& texts);
    static bool drawRadicalPoints(const MDistanceDraw& draw, MOrderedPair& first, MOrderedPair& second,
                                  qint32 record[6], MAttemptBudget& budget);
};
