#pragma once

// The vocabulary of a question set's layout on the page cursor: what a set
// asks to be measured, and the blocks it places.
//
// A set places its blocks from sizes alone (MGenerator::placeBlocks); who
// measures them decides how often anything is measured. The document's
// layout record answers from what it measured once for a change; a set's
// answer-sheet entries laid out on their own (MGenerator::layoutQuestions)
// measure on their painter with MPainterMeasures.

#include "questions/mpagecursor.h"

#include "foundation/mintgeometry.h"
#include "foundation/mtextextent.h"

#include <QSize>

#include <memory>

class MGenerator;
class MMathList;
class MQuestion;
class QPainter;

// A set's directions measured for a column: the bold lines broken for its
// width, kept so that painting draws them without breaking them again, and
// their extent. No lines for a set without directions.
struct MDirectionsBlock
{
    MTextExtent extent;
    std::shared_ptr<MMathList> lines;
};

// A block that a set's layout placed on a page: its directions (no
// question), one of its questions, or one of its answer-sheet entries.
struct MPlacedBlock
{
    MGenerator* set = nullptr;
    // Null for the directions.
    MQuestion* question = nullptr;
    // The block's top-left corner on its page, and its size as measured
    // (the directions with the gap kept below them).
    MIntPoint topLeft;
    QSize size;
    int page = 0;
    MColumnMode columnMode = MColumnMode::OwnWidth;
    // The directions' first baseline lies this far below the top.
    int ascent = 0;

    // Where the directions' first baseline starts.
    MIntPoint baselineStart() const { return MIntPoint(topLeft.x, topLeft.y - ascent); }
};

// What a set's layout needs measured.
class MSetMeasures
{
public:
    virtual ~MSetMeasures() = default;
    // A question's block with its trailing space, as numbered on the page.
    virtual QSize questionSize(MQuestion& question) = 0;
    virtual MTextExtent directionsExtent(const MGenerator& set, MColumnMode columnMode) = 0;
    virtual QSize entrySize(MQuestion& question) = 0;
};

// Measures on one painter on every call, as the layout record measures
// once for a change.
class MPainterMeasures : public MSetMeasures
{
public:
    explicit MPainterMeasures(QPainter* painter) : m_painter(painter) {}
    QSize questionSize(MQuestion& question) override;
    MTextExtent directionsExtent(const MGenerator& set, MColumnMode columnMode) override;
    QSize entrySize(MQuestion& question) override;

protected:
    QPainter* m_painter;
};
