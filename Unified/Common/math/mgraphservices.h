#pragma once

// Math objects hold function graphs (kind 608) and number lines (kind 708),
// whose classes live in the geometry library, built on this one. As with
// figures (math/mfigureservices.h), math reaches them through this one
// interface, which the geometry library installs during the static set-up;
// nothing in math dereferences an MGraph or an MLineGraph itself.

#include "foundation/mintgeometry.h"
#include "foundation/mtextextent.h"

class CArchive;
class CString;
class MGeometryGraph;
class MGraph;
class MLinearEquation;
class MLineGraph;
class QPainter;
struct MAxesOptions;

class MGraphServices
{
public:
    virtual ~MGraphServices();

    // ---- function graphs --------------------------------------------------------
    // The default graph, for loading into.
    virtual MGraph* createGraph() const = 0;
    virtual MGraph* copyGraph(const MGraph& graph) const = 0;
    virtual void destroyGraph(MGraph* graph) const = 0;
    virtual void serializeGraph(MGraph& graph, CArchive& ar) const = 0;
    // The graph's own drawing; the pen does not move.
    virtual MTextExtent drawGraph(MGraph& graph, QPainter* painter, MIntPoint& pen, bool measureOnly) const = 0;
    virtual bool graphsEqual(const MGraph& a, const MGraph& b) const = 0;
    virtual void setGraphAnswerColors(MGraph& graph) const = 0;

    // ---- number lines -----------------------------------------------------------
    virtual MLineGraph* createLineGraph() const = 0;
    virtual MLineGraph* copyLineGraph(const MLineGraph& line) const = 0;
    virtual void destroyLineGraph(MLineGraph* line) const = 0;
    virtual void serializeLineGraph(MLineGraph& line, CArchive& ar) const = 0;
    // The line's own drawing with its top on the pen line; the pen does not
    // move.
    virtual MTextExtent drawLineGraph(MLineGraph& line, QPainter* painter, const MIntPoint& pen,
                                      bool measureOnly) const = 0;
    virtual bool lineGraphsEqual(const MLineGraph& a, const MLineGraph& b) const = 0;
    virtual void setLineGraphAnswerColors(MLineGraph& line) const = 0;

    // ---- coordinate planes --------------------------------------------------------
    // A new plane of the ranges and size (page units) with its axes, grid and
    // labels as the options say, the line plotted on it in the colour
    // (0x00BBGGRR); the caller owns it.
    virtual MGeometryGraph* makeLinePlane(const MLinearEquation& line, double height, double width, int colour,
                                          int xMin, int xMax, int yMin, int yMax, const MAxesOptions& axes,
                                          const CString& name) const = 0;
};

// Called once by the static set-up; the services live as long as the program.
void installGraphServices(const MGraphServices* services);
// The installed services. Calling before the static set-up has run is a
// programming error and stops the program with a message.
const MGraphServices& graphServices();
