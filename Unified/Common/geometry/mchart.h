#pragma once

// MChart: the base of every statistics chart (box and dot plots, line and bar
// graphs, histograms, stem-and-leaf plots, frequency tables, data lists and
// scatter plots). A chart is an MShape built once from a list of values into
// named child elements; afterwards it is painted, measured and copied like
// any other shape and nothing is recomputed.
//
// The chart keeps its own copy of the values (implicitly shared), so it never
// depends on the lifetime of the caller's list or data-set record. Charts are
// not stored classes of their own: a chart archives, loads and copies as the
// plain MShape of its elements, and its fields are not kept.
//
// MOneAxisChart draws over one number line, MTwoAxisChart over a coordinate
// plane that it owns as axes() and finally empties into itself.

#include "geometry/mshape.h"

#include "foundation/cstring.h"
#include "foundation/mintgeometry.h"

#include <QList>
#include <QStringList>

#include <memory>

class MGeometryGraph;
class MLineGraph;
class MRealWorldData;
class MExpression;
class MRegression;

class MChart : public MShape
{
public:
    MChart(const QList<double>& values, const CString& name);
    MChart(const MRealWorldData& data, const CString& name);
    ~MChart() override;

    const QList<double>& values() const { return m_values; }
    void setValues(const QList<double>& values) { m_values = values; }

    QStringList categoryNames;
    double widthInches = 2.0;
    CString title;
    CString horizontalAxisText;
    CString verticalAxisText;
    int titleFontSize = 12;
    int horizontalLabelFontSize = 10;
    int verticalLabelFontSize = 10;
    int categoryFontSize = 8;
    int titleGap = 100;
    int horizontalLabelGap = 90;
    int verticalLabelGap = 90;
    int categoryGap = 120;
    bool tooCrowded = false;

    // Each adds one label (none for an empty text) placed on the box, or on
    // the chart's own bounds when no box is given.
    MLabel* addTitleLabel(const MIntRect* box = nullptr);
    MLabel* addHorizontalAxisLabel(const MIntRect* box = nullptr);
    MLabel* addVerticalAxisLabel(const MIntRect* box = nullptr, bool turned = false);
    // Vertical (turned), horizontal and title label over one box: the
    // chart's bounds before any of them.
    void addAxisLabels();

    // Every label of the chart at any depth moved to the target, or deleted
    // for a null target.
    void moveLabelsTo(MShape* target);
    int countLabels() const;
    // The category names under the whole numbers of a number line, in place
    // of its number labels; nothing unless every value is whole and the
    // names match the line's span.
    void replaceNumberLabelsWithCategories(const MLineGraph& line);

    // The alignment every builder ends with: the title's text line, or the
    // 12-point one without a title.
    void finishAlignment();

protected:
    // A label with the text at the size in points.
    static MLabel* makeTextLabel(const CString& text, const MPoint& at, int anchor, int points,
                                 const CString& name);
    QList<double> m_values;
};

class MOneAxisChart : public MChart
{
public:
    MOneAxisChart(const QList<double>& values, const CString& name);
    MOneAxisChart(const MRealWorldData& data, const CString& name);
};

class MTwoAxisChart : public MChart
{
public:
    MTwoAxisChart(const QList<double>& values, const CString& name);
    MTwoAxisChart(const MRealWorldData& data, const CString& name);
    ~MTwoAxisChart() override;

    MGeometryGraph* axes() const { return m_axes.get(); }
    // Deletes the current plane and takes ownership of the new one.
    void setAxesGraph(MGeometryGraph* graph);

    // Labels under the horizontal axis of axes() for the whole numbers
    // first .. first + count - 1; nothing when there are fewer names.
    void addCategoryLabels(int first, int count, const QStringList* names = nullptr);
    // The category labels, the plane's elements moved into the chart, then
    // the axis labels and the title around them.
    void addCategoryAxisLabels(int first, int count, const QStringList* names = nullptr);
    // Whether the values can be read off the vertical axis of axes().
    bool valuesReadable() const;

    // The regression model drawn over the built chart (blue is 16711680 as
    // 0x00BBGGRR): the curve, now an element of the chart, or null.
    MShape* addModelCurve(const MRegression& model, int colour);

    double heightInches = 2.0;
    double xOffset = 0;
    double xScale = 1;
    double yOffset = 0;
    double yScale = 1;

private:
    std::unique_ptr<MGeometryGraph> m_axes;
};

// Whether every value lies on a horizontal grid line of the graph, or all
// are whole and the grid step is positive and at most 2.
bool valuesFitGraphSteps(const MGeometryGraph& graph, const QList<double>& values);
// Whether every value is a finite number: builders refuse data with NaN or
// infinities, which neither sort nor map to the page.
bool allValuesFinite(const QList<double>& values);
// The centre of two box coordinates, halves away from zero.
int boxCentre(int a, int b);
