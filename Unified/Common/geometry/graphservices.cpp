// The graph services of math objects, over MGraph and MLineGraph.

#include "graphservices.h"

#include "geometry/mgeometrygraph.h"
#include "geometry/mgraph.h"
#include "geometry/mlinegraph.h"

#include "math/mgraphservices.h"
#include "math/mlinearequation.h"

namespace {

// Holds no state, so one constant instance serves every caller. Graphs it creates or copies are
// plain heap objects that the caller owns and gives back through the matching destroy call.
class GeometryGraphServices final : public MGraphServices
{
public:
    MGraph* createGraph() const override { return new MGraph; }
    MGraph* copyGraph(const MGraph& graph) const override { return new MGraph(graph); }
    void destroyGraph(MGraph* graph) const override { delete graph; }
    void serializeGraph(MGraph& graph, CArchive& ar) const override { graph.Serialize(ar); }
    MTextExtent drawGraph(MGraph& graph, QPainter* painter, MIntPoint& pen, bool measureOnly) const override
    {
        // The graph classes take and return int flags, so this class converts to and from bool at
        // the boundary. The pen is passed by reference, and the graph can move the caller's pen.
        return graph.draw(painter, pen, measureOnly ? 1 : 0);
    }
    bool graphsEqual(const MGraph& a, const MGraph& b) const override { return a.hasSameFeatures(b) != 0; }
    void setGraphAnswerColors(MGraph& graph) const override { graph.setAnswerColorMode(1); }

    MLineGraph* createLineGraph() const override { return new MLineGraph; }
    MLineGraph* copyLineGraph(const MLineGraph& line) const override { return new MLineGraph(line); }
    void destroyLineGraph(MLineGraph* line) const override { delete line; }
    void serializeLineGraph(MLineGraph& line, CArchive& ar) const override { line.Serialize(ar); }
    MTextExtent drawLineGraph(MLineGraph& line, QPainter* painter, const MIntPoint& pen,
                              bool measureOnly) const override
    {
        // The line graph's draw gets a local copy of the pen, so whatever it does to the position,
        // the caller's pen stays where it was.
        MIntPoint at = pen;
        return line.draw(painter, at, measureOnly ? 1 : 0);
    }
    bool lineGraphsEqual(const MLineGraph& a, const MLineGraph& b) const override
    {
        return a.hasSameIntervals(b) != 0;
    }
    void setLineGraphAnswerColors(MLineGraph& line) const override { line.setColorMode(kLineGraphAnswer); }

    MGeometryGraph* makeLinePlane(const MLinearEquation& line, double height, double width, int colour, int xMin,
                                  int xMax, int yMin, int yMax, const MAxesOptions& axes,
                                  const CString& name) const override
    {
        // The ranges go in as x then y, but the size goes in as height before width; swapping two
        // of these numbers would still compile.
        auto* plane = new MGeometryGraph(xMin, xMax, yMin, yMax, height, width, axes.axisNames, axes.grid,
                                         axes.equalScale, axes.numberLabels, name, axes.xKind, axes.yKind,
                                         axes.wholeSteps);
        // Plotted in the plane's own curve colour first, then recoloured as a
        // whole: arrowheads and marks take the caller's colour too.
        if (MShape* plotted = plane->plotLinearEquation(&line, 0xAA0000, 0.01, nullptr))
            plotted->setColor(colour, nullptr, true);
        // The plane is returned even when nothing was plotted, so the caller then gets bare axes
        // rather than null.
        return plane;
    }
};

} // namespace

void installGeometryGraphServices()
{
    // Static because only its address is handed over: the object has to outlive this call.
    // Repeated calls install the same instance.
    static const GeometryGraphServices services;
    installGraphServices(&services);
}
