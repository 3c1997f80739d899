/*
 * Holds the values and texts of a chart and turns the texts into labels placed around what the
 * chart already contains. A builder adds its drawing first and its labels after it, because label
 * positions are read from a box measured at that moment. The two-axis chart owns a coordinate
 * plane; category labels go onto that plane, and its elements then move into the chart before the
 * outer labels are placed. Gaps and positions are in twentieths of a point, with y growing
 * upwards.
 */
#include "mchart.h"

#include "geometry/mgeometrygraph.h"
#include "geometry/mlabel.h"
#include "geometry/mlinegraph.h"

#include "stats/datameasures.h"
#include "stats/mrealworlddata.h"

#include "util/numerichelpers.h"
#include "util/textutilities.h"

#include "math/mpoint.h"

#include <cmath>

namespace {

// Anchor codes of the chart labels.
constexpr int kAnchorBottomCentre = kAnchorBottom | kAnchorCentreX; // 36
constexpr int kAnchorTopCentre = kAnchorTop | kAnchorCentreX;       // 12
constexpr int kAnchorRightMiddle = kAnchorRight | kAnchorCentreY;   // 66
constexpr int kTwentiethsPerPoint = 20;
// A category label wider than one unit less this turns all of them.
constexpr int kCategoryRoom = 170;

MIntRect boxOrBounds(const MShape& shape, const MIntRect* box)
{
    return box ? *box : shape.bounds();
}

} // namespace

bool allValuesFinite(const QList<double>& values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

int boxCentre(int a, int b)
{
    // The sum is taken in doubles because two large ints could overflow; 10 and 15 give 12.5 and
    // so 13.
    return roundToInt((double(a) + double(b)) / 2.0);
}

// ---- MChart ---------------------------------------------------------------------------

MChart::MChart(const QList<double>& values, const CString& name) : MShape(name), m_values(values) {}

MChart::MChart(const MRealWorldData& data, const CString& name) : MShape(name), m_values(data.values()) {}

MChart::~MChart() = default;

MLabel* MChart::makeTextLabel(const CString& text, const MPoint& at, int anchor, int points, const CString& name)
{
    auto* label = new MLabel(text, at, anchor, name);
    label->content().setFontSize(points * kTwentiethsPerPoint);
    return label;
}

MLabel* MChart::addTitleLabel(const MIntRect* box)
{
    if (title.isEmpty())
        return nullptr;
    const MIntRect b = boxOrBounds(*this, box);
    // The label's bottom edge is held one gap above the top of the box, so a larger font grows
    // away from the chart.
    auto* label = makeTextLabel(title, MPoint(boxCentre(b.left, b.right), double(b.top) + titleGap),
                                kAnchorBottomCentre, titleFontSize, CString("Chart Title Label"));
    addElement(label);
    return label;
}

MLabel* MChart::addHorizontalAxisLabel(const MIntRect* box)
{
    if (horizontalAxisText.isEmpty())
        return nullptr;
    const MIntRect b = boxOrBounds(*this, box);
    auto* label = makeTextLabel(horizontalAxisText,
                                MPoint(boxCentre(b.left, b.right), double(b.bottom) - horizontalLabelGap),
                                kAnchorTopCentre, horizontalLabelFontSize, CString("Horizontal Axis Label"));
    addElement(label);
    return label;
}

MLabel* MChart::addVerticalAxisLabel(const MIntRect* box, bool turned)
{
    if (verticalAxisText.isEmpty())
        return nullptr;
    const MIntRect b = boxOrBounds(*this, box);
    auto* label = makeTextLabel(verticalAxisText,
                                MPoint(double(b.left) - verticalLabelGap, boxCentre(b.top, b.bottom)),
                                turned ? kAnchorBottomCentre : kAnchorRightMiddle, verticalLabelFontSize,
                                CString("Vertical Axis Label"));
    if (turned)
        label->setRotation(90);
    addElement(label);
    return label;
}

void MChart::addAxisLabels()
{
    // Measured once before any label is added: the vertical label widens the bounds to the left,
    // and a box read after it would pull the other two off the centre of the drawing.
    const MIntRect box = bounds();
    addVerticalAxisLabel(&box, true);
    addHorizontalAxisLabel(&box);
    addTitleLabel(&box);
}

void MChart::moveLabelsTo(MShape* target)
{
    // The labels are gathered before the first one is detached, since detaching changes the
    // element lists being walked.
    QList<MLabel*> labels;
    collectLabels(labels);
    for (MLabel* label : labels) {
        MGeometryElement* taken = detachElement(label);
        if (!taken)
            continue;
        if (target)
            target->addElement(taken);
        else
            delete taken;
    }
}

int MChart::countLabels() const
{
    QList<MLabel*> labels;
    collectLabels(labels);
    return labels.size();
}

void MChart::replaceNumberLabelsWithCategories(const MLineGraph& line)
{
    // Counted in 64 bits, as the difference of two ints can leave the int range. A line from 1 to
    // 5 needs exactly five names.
    const qint64 span = qint64(line.max()) - line.min() + 1;
    if (categoryNames.isEmpty() || !dataAllWhole(m_values) || span != categoryNames.size())
        return;
    // This deletes every label in the chart, titles and axis texts included, so those have to be
    // added after this call.
    moveLabelsTo(nullptr);
    for (int i = 0; i < span; ++i) {
        addElement(makeTextLabel(CString(categoryNames.at(i)), MPoint(line.toPageX(double(line.min()) + i), -categoryGap),
                                 kAnchorTopCentre, categoryFontSize, CString()));
    }
}

void MChart::finishAlignment()
{
    alignToTextLine((title.isEmpty() ? 12 : titleFontSize) * kTwentiethsPerPoint);
}

// ---- MOneAxisChart --------------------------------------------------------------------

MOneAxisChart::MOneAxisChart(const QList<double>& values, const CString& name) : MChart(values, name)
{
    titleGap = 160;
    horizontalLabelGap = 72;
    verticalLabelGap = 72;
}

MOneAxisChart::MOneAxisChart(const MRealWorldData& data, const CString& name) : MChart(data, name)
{
    titleGap = 160;
    horizontalLabelGap = 72;
    verticalLabelGap = 72;
    title = data.getChartTitle();
    // The single axis carries the values, so the value label goes under it; a two-axis chart puts
    // the items there and the values on the vertical axis.
    horizontalAxisText = data.valueLabel();
}

// ---- MTwoAxisChart --------------------------------------------------------------------

MTwoAxisChart::MTwoAxisChart(const QList<double>& values, const CString& name) : MChart(values, name) {}

MTwoAxisChart::MTwoAxisChart(const MRealWorldData& data, const CString& name) : MChart(data, name)
{
    title = data.title();
    horizontalAxisText = data.itemLabel();
    verticalAxisText = data.valueLabel();
    categoryNames = data.rowNames();
}

MTwoAxisChart::~MTwoAxisChart() = default;

void MTwoAxisChart::setAxesGraph(MGeometryGraph* graph)
{
    // The previous plane is deleted here, so pointers got from axes() before this call no longer
    // hold.
    m_axes.reset(graph);
}

void MTwoAxisChart::addCategoryLabels(int first, int count, const QStringList* names)
{
    const QStringList& list = names ? *names : categoryNames;
    if (!m_axes || count < 0 || list.size() < count)
        return;
    m_axes->moveXNumberLabelsTo(nullptr);
    // The page width of one unit less the room kept free: a unit 600 wide leaves 430 for a name.
    const double limit = m_axes->xLengthToPage(1) - m_axes->xLengthToPage(0) - kCategoryRoom;
    auto* shape = new MShape(CString("Category Labels"));
    bool turn = false;
    for (int i = 0; i < count; ++i) {
        MVector v(double(first) + i, 0);
        MPoint at = m_axes->vectorToPage(&v);
        at.y -= categoryGap;
        auto* label = makeTextLabel(CString(list.at(i)), at, kAnchorTopCentre, categoryFontSize,
                                    formatCString("Category %i", i + 1));
        shape->addElement(label);
        // One name that is too wide turns them all, so the decision has to wait until the last
        // label has been measured.
        if (label->size().x > limit)
            turn = true;
    }
    m_axes->addElement(shape);
    if (!turn)
        return;
    for (int i = 0; i < shape->elementCount(); ++i) {
        if (auto* label = dynamic_cast<MLabel*>(shape->elementAt(i))) {
            // A turned name hangs from the end of its text instead of the middle of its top edge,
            // so names of different lengths line up under the axis.
            label->setAnchor(kAnchorRightMiddle);
            label->setRotation(90);
        }
    }
}

void MTwoAxisChart::addCategoryAxisLabels(int first, int count, const QStringList* names)
{
    if (!m_axes)
        return;
    // The box of the bare plane is kept because the category labels would enlarge it, and the axis
    // labels are to be centred on the plane alone.
    const MIntRect plane = m_axes->bounds();
    addCategoryLabels(first, count, names);
    takeElementsFrom(*m_axes);
    const MIntRect chart = bounds();
    addVerticalAxisLabel(&plane, true);
    MIntRect under = plane;
    // The horizontal label keeps the plane's width but starts from the chart's lower edge, which
    // clears the category labels.
    under.bottom = chart.bottom;
    addHorizontalAxisLabel(&under);
    // Without a box the title is placed over the chart as it now stands, with the axis labels
    // counted in.
    addTitleLabel(nullptr);
}

bool MTwoAxisChart::valuesReadable() const
{
    return m_axes && valuesFitGraphSteps(*m_axes, m_values);
}

bool valuesFitGraphSteps(const MGeometryGraph& graph, const QList<double>& values)
{
    bool onLines = true;
    for (double v : values) {
        if (!graph.isOnYGridLine(v)) {
            onLines = false;
            break;
        }
    }
    if (onLines)
        return true;
    const double step = graph.yGridStep();
    // With whole values and a step of 1 or 2, a value off the lines is halfway between two of
    // them, as 7 is between 6 and 8, and can still be read.
    return dataAllWhole(values) && step > 0 && step <= 2;
}
