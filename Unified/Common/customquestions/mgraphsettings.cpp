// The graph settings record, its graph, and the two-way link with a form's
// "Graph options" controls. The size is always stored in page units; the size
// boxes show it in the unit the units combo box names, so every user change
// of the size passes through the boxes and is stored as they round and clamp it.

#include "mgraphsettings.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "generators/dataexchange.h"
#include "generators/mfieldrange.h"
#include "geometry/mgeometrygraph.h"
#include "util/mloadingfutureversionexception.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace {

// What makeGraph draws at most: the forms' own limits for the ranges, and
// 0.2 to 90 inches for the size.
constexpr int kLargestRangeValue = MGraphSettings::kStoredRangeLimit;
// These limits apply to drawing alone and are wider at the top than the stored ones, so a size set
// by code can be drawn larger than a loaded one.
constexpr double kSmallestDrawnSize = 0.2 * MGraphSettings::kTwipsPerInch;
constexpr double kLargestDrawnSize = 90 * MGraphSettings::kTwipsPerInch;

// One entry of the preset menu. The x units are the stored values 1 to 3, not combo box indexes,
// and there is no field for y units because a preset always makes the y-axis decimal.
struct LogicalPreset
{
    const char* text;
    int xMin;
    int xMax;
    int xUnits;
    int yMin;
    int yMax;
};

// Texts are not translated; the radian ranges are the smallest whole ranges
// holding ±π and ±2π.
const LogicalPreset kPresets[] = {
    { "\u00B15", -5, 5, MGraphSettings::kDecimal, -5, 5 },
    { "\u00B18", -8, 8, MGraphSettings::kDecimal, -8, 8 },
    { "\u00B1180\u00B0", -180, 180, MGraphSettings::kDegrees, -2, 2 },
    { "\u00B1360\u00B0", -360, 360, MGraphSettings::kDegrees, -2, 2 },
    { "\u00B1\u03C0", -4, 4, MGraphSettings::kRadians, -2, 2 },
    { "\u00B12\u03C0", -7, 7, MGraphSettings::kRadians, -2, 2 },
};
constexpr int kPresetCount = int(sizeof(kPresets) / sizeof(kPresets[0]));
// Entry 1 is the range from -8 to 8 on both axes, the same as the range boxes begin with.
constexpr int kFallbackPreset = 1;

// An ordered range of at least one unit within the drawable limits.
void drawableRange(int& low, int& high)
{
    if (low > high)
        std::swap(low, high);
    // Clamping can bring together two ends that differed, such as two values above the limit, so
    // the test for an empty range has to come afterwards. A range of 5 to 5 becomes 5 to 6; at the
    // upper limit the low end moves down instead.
    low = std::clamp(low, -kLargestRangeValue, kLargestRangeValue);
    high = std::clamp(high, -kLargestRangeValue, kLargestRangeValue);
    if (low == high) {
        if (high < kLargestRangeValue)
            ++high;
        else
            --low;
    }
}

double drawableSize(double size)
{
    // This test must come before the clamp: comparisons with a NaN are false, so the clamp would
    // hand it back unchanged. Two inches are drawn instead.
    if (!std::isfinite(size))
        return 2 * MGraphSettings::kTwipsPerInch;
    return std::clamp(size, kSmallestDrawnSize, kLargestDrawnSize);
}

int drawableUnits(int units)
{
    // A value outside 1 to 3 is treated as decimal, so the graph is not handed units it has no
    // meaning for.
    return units >= MGraphSettings::kDecimal && units <= MGraphSettings::kRadians ? units : MGraphSettings::kDecimal;
}

// Units 1..3 are the combo box's indexes 0..2.
int unitsFromIndex(int index, int unchanged)
{
    // A combo box without a selection reports -1; the units then stay as they were.
    return index >= 0 && index <= 2 ? index + 1 : unchanged;
}

// Flags are kept as 32-bit integers because that is how the archive holds them.
int storedFlag(bool checked)
{
    return checked ? 1 : 0;
}

} // namespace

// --- construction ------------------------------------------------------------------

MGraphSettings::MGraphSettings()
    : m_strXName("x")
    , m_strYName("y")
{
}

// A QObject cannot be copied, so the base starts afresh, without parent or connections. The copy
// is a detached record: it has the stored values but is linked to no form, and it does not take
// over the standard size.
MGraphSettings::MGraphSettings(const MGraphSettings& other)
    : QObject()
{
    copyStoredFields(other);
}

// The target keeps its own controls and connections. They still show the old values until
// updateControls is called.
MGraphSettings& MGraphSettings::operator=(const MGraphSettings& other)
{
    if (this != &other)
        copyStoredFields(other);
    return *this;
}

MGraphSettings::~MGraphSettings() = default;

// Covers the same fields as Serialize, which loads through it. A new stored field must be added
// here too, or it would be lost both on copying and on loading. The controls and the standard size
// are left out on purpose, as they belong to the form and not to the graph.
void MGraphSettings::copyStoredFields(const MGraphSettings& other)
{
    m_dPhysicalWidth = other.m_dPhysicalWidth;
    m_dPhysicalHeight = other.m_dPhysicalHeight;
    m_nXMin = other.m_nXMin;
    m_nXMax = other.m_nXMax;
    m_nYMin = other.m_nYMin;
    m_nYMax = other.m_nYMax;
    m_nXUnits = other.m_nXUnits;
    m_nYUnits = other.m_nYUnits;
    m_strXName = other.m_strXName;
    m_strYName = other.m_strYName;
    m_strGraphName = other.m_strGraphName;
    m_bLabelAxes = other.m_bLabelAxes;
    m_bDrawGrid = other.m_bDrawGrid;
    m_bSquareAspectRatio = other.m_bSquareAspectRatio;
    m_bLabelScale = other.m_bLabelScale;
    m_bWholeGridlinesOnly = other.m_bWholeGridlinesOnly;
}

// --- setters -------------------------------------------------------------------------

void MGraphSettings::setPhysicalSize(double width, double height)
{
    // Takes page units and, like the other setters, stores what it is given without checking it,
    // refreshing the controls or emitting changedByUser. Limits are applied when the graph is made
    // or a record is loaded.
    m_dPhysicalWidth = width;
    m_dPhysicalHeight = height;
}

void MGraphSettings::setRange(int xMin, int xMax, int yMin, int yMax)
{
    m_nXMin = xMin;
    m_nXMax = xMax;
    m_nYMin = yMin;
    m_nYMax = yMax;
}

void MGraphSettings::setDisplayFlags(int labelAxes, int drawGrid, int squareAspectRatio, int labelScale,
                                     int wholeGridlinesOnly)
{
    // All five are 0 or 1 flags of the same type, so a wrong order of arguments would compile. The
    // last one is the opposite of what the fractional gridlines box shows.
    m_bLabelAxes = labelAxes;
    m_bDrawGrid = drawGrid;
    m_bSquareAspectRatio = squareAspectRatio;
    m_bLabelScale = labelScale;
    m_bWholeGridlinesOnly = wholeGridlinesOnly;
}

void MGraphSettings::setAxisUnits(int xUnits, int yUnits)
{
    m_nXUnits = xUnits;
    m_nYUnits = yUnits;
}

void MGraphSettings::setStandardSize(double widthInches, double heightInches)
{
    // Inches here, unlike the physical size, which is in page units. These values are used only by
    // the Reset button.
    m_dStandardWidth = widthInches;
    m_dStandardHeight = heightInches;
}

// --- the graph -------------------------------------------------------------------------

MGeometryGraph* MGraphSettings::makeGraph() const
{
    // The limits are applied to local copies, so drawing leaves the record as it was set. The new
    // graph passes to the caller, who must delete it or hand it on.
    int xMin = m_nXMin;
    int xMax = m_nXMax;
    int yMin = m_nYMin;
    int yMax = m_nYMax;
    drawableRange(xMin, xMax);
    drawableRange(yMin, yMax);
    auto* graph = new MGeometryGraph(m_strGraphName);
    // The height goes before the width in this call, the reverse of the order used elsewhere in
    // the settings.
    graph->setRangeAndSize(xMin, xMax, yMin, yMax, drawableSize(m_dPhysicalHeight), drawableSize(m_dPhysicalWidth));
    graph->setXName(m_strXName);
    graph->setYName(m_strYName);
    graph->buildAxesAndGrid(MGeometryGraph::axesOptions(m_bLabelAxes, m_bDrawGrid, m_bSquareAspectRatio, m_bLabelScale,
                                                        drawableUnits(m_nXUnits), drawableUnits(m_nYUnits),
                                                        m_bWholeGridlinesOnly));
    return graph;
}

// --- the controls ------------------------------------------------------------------------

double MGraphSettings::unitFactor() const
{
    // Gives page units per shown unit: 1440 for inches and 1440 / 2.54, about 567, for
    // centimetres. A form without a units box counts as showing inches.
    if (m_controls.physicalUnits && m_controls.physicalUnits->currentIndex() == 1)
        return kTwipsPerInch / kCentimetresPerInch;
    return kTwipsPerInch;
}

// Links the settings to a form, which may leave out any control. The connections are added to
// those already there, so a second call with the same widgets would make each edit arrive twice.
// No values move here; updateControls puts the record into the controls.
void MGraphSettings::setControls(const Controls& controls)
{
    m_controls = controls;
    const Controls& c = m_controls;
    using DoubleBox = void (QDoubleSpinBox::*)(double);
    using IntBox = void (QSpinBox::*)(int);
    using Combo = void (QComboBox::*)(int);
    // The casts choose the numeric form of signals that can be overloaded.
    if (c.physicalWidth)
        connect(c.physicalWidth, static_cast<DoubleBox>(&QDoubleSpinBox::valueChanged), this,
                &MGraphSettings::physicalWidth_valueChanged);
    if (c.physicalHeight)
        connect(c.physicalHeight, static_cast<DoubleBox>(&QDoubleSpinBox::valueChanged), this,
                &MGraphSettings::physicalHeight_valueChanged);
    if (c.physicalUnits)
        connect(c.physicalUnits, static_cast<Combo>(&QComboBox::currentIndexChanged), this,
                &MGraphSettings::physicalUnits_currentIndexChanged);
    if (c.bigger)
        connect(c.bigger, &QPushButton::clicked, this, &MGraphSettings::bigger_clicked);
    if (c.smaller)
        connect(c.smaller, &QPushButton::clicked, this, &MGraphSettings::smaller_clicked);
    if (c.resetPhysicalSize)
        connect(c.resetPhysicalSize, &QPushButton::clicked, this, &MGraphSettings::resetPhysicalSize_clicked);
    const std::pair<QSpinBox*, void (MGraphSettings::*)(int)> boxes[] = {
        { c.xMin, &MGraphSettings::xMin_valueChanged },
        { c.xMax, &MGraphSettings::xMax_valueChanged },
        { c.yMin, &MGraphSettings::yMin_valueChanged },
        { c.yMax, &MGraphSettings::yMax_valueChanged },
    };
    for (const auto& box : boxes) {
        if (box.first)
            connect(box.first, static_cast<IntBox>(&QSpinBox::valueChanged), this, box.second);
    }
    if (c.xUnits)
        connect(c.xUnits, static_cast<Combo>(&QComboBox::currentIndexChanged), this,
                &MGraphSettings::xUnits_currentIndexChanged);
    if (c.yUnits)
        connect(c.yUnits, static_cast<Combo>(&QComboBox::currentIndexChanged), this,
                &MGraphSettings::yUnits_currentIndexChanged);
    const std::pair<QCheckBox*, void (MGraphSettings::*)(bool)> checks[] = {
        { c.labelAxes, &MGraphSettings::labelAxes_clicked },
        { c.labelScale, &MGraphSettings::labelScale_clicked },
        { c.drawGrid, &MGraphSettings::drawGrid_clicked },
        { c.fractionalGridlines, &MGraphSettings::fractionalGridlines_clicked },
        { c.squareAspectRatio, &MGraphSettings::squareAspectRatio_clicked },
    };
    for (const auto& check : checks) {
        if (check.first)
            connect(check.first, &QCheckBox::clicked, this, check.second);
    }
    if (c.logicalSizePresets) {
        // The button is the menu's parent and so its owner, since setMenu alone does not take the
        // menu over. Each action carries its table index as data, which the slot reads back
        // instead of relying on the text.
        auto* menu = new QMenu(c.logicalSizePresets);
        for (int i = 0; i < kPresetCount; ++i)
            menu->addAction(QString::fromUtf8(kPresets[i].text))->setData(i);
        c.logicalSizePresets->setMenu(menu);
        connect(menu, &QMenu::triggered, this, &MGraphSettings::LogicalPresetSize_clicked);
    }
}

// Copies the record into the controls without signals, because a box that rounds or clamps its
// value would otherwise send it back and alter the stored one. The units box for the size is only
// read: which unit is shown is not part of the record.
void MGraphSettings::updateControls()
{
    const Controls& c = m_controls;
    const double f = unitFactor();
    setDoubleSpinBoxSilently(c.physicalWidth, m_dPhysicalWidth / f);
    setDoubleSpinBoxSilently(c.physicalHeight, m_dPhysicalHeight / f);
    setSpinBoxSilently(c.xMin, m_nXMin);
    setSpinBoxSilently(c.xMax, m_nXMax);
    setSpinBoxSilently(c.yMin, m_nYMin);
    setSpinBoxSilently(c.yMax, m_nYMax);
    // Units outside 1..3 leave the combo box where it was.
    if (m_nXUnits >= kDecimal && m_nXUnits <= kRadians)
        setComboIndexSilently(c.xUnits, m_nXUnits - 1);
    if (m_nYUnits >= kDecimal && m_nYUnits <= kRadians)
        setComboIndexSilently(c.yUnits, m_nYUnits - 1);
    // setChecked does not fire the clicked signals the slots listen to.
    if (c.labelAxes)
        c.labelAxes->setChecked(m_bLabelAxes != 0);
    if (c.labelScale)
        c.labelScale->setChecked(m_bLabelScale != 0);
    if (c.drawGrid)
        c.drawGrid->setChecked(m_bDrawGrid != 0);
    // The box and the stored flag have opposite senses: it is ticked when gridlines are not
    // limited to whole ones.
    if (c.fractionalGridlines)
        c.fractionalGridlines->setChecked(m_bWholeGridlinesOnly == 0);
    if (c.squareAspectRatio)
        c.squareAspectRatio->setChecked(m_bSquareAspectRatio != 0);
}

// Scales the numbers on show, not the stored size, and tells nobody. The caller decides whether
// the result counts as a new size, by calling readSizeBackAndNotify, or only as another way to
// show the old one.
void MGraphSettings::scaleSizeBoxes(double factor)
{
    QDoubleSpinBox* boxes[] = { m_controls.physicalWidth, m_controls.physicalHeight };
    for (QDoubleSpinBox* box : boxes) {
        if (box)
            setDoubleSpinBoxSilently(box, box->value() * factor);
    }
}

// Stores what the boxes accepted and not what was asked of them. If a box limited to 12 inches is
// scaled beyond that, it holds 12 and 17280 page units are stored. Both sides are read before the
// single signal, so listeners do not see one new side with one old.
void MGraphSettings::readSizeBackAndNotify()
{
    const double f = unitFactor();
    if (m_controls.physicalWidth)
        m_dPhysicalWidth = m_controls.physicalWidth->value() * f;
    if (m_controls.physicalHeight)
        m_dPhysicalHeight = m_controls.physicalHeight->value() * f;
    emit changedByUser();
}

// Takes over the range and units from whichever controls exist and leaves the other fields alone.
// It does not signal, so each caller emits once after it.
void MGraphSettings::readRangeControls()
{
    const Controls& c = m_controls;
    if (c.xMin)
        m_nXMin = c.xMin->value();
    if (c.xMax)
        m_nXMax = c.xMax->value();
    if (c.yMin)
        m_nYMin = c.yMin->value();
    if (c.yMax)
        m_nYMax = c.yMax->value();
    if (c.xUnits)
        m_nXUnits = unitsFromIndex(c.xUnits->currentIndex(), m_nXUnits);
    if (c.yUnits)
        m_nYUnits = unitsFromIndex(c.yUnits->currentIndex(), m_nYUnits);
}

// --- slots ---------------------------------------------------------------------------------

void MGraphSettings::physicalWidth_valueChanged(double value)
{
    // Only the edited side is stored, so the other keeps its exact value even if its box shows it
    // rounded. With centimetres on show, 5.08 becomes 2880 page units.
    m_dPhysicalWidth = value * unitFactor();
    emit changedByUser();
}

void MGraphSettings::physicalHeight_valueChanged(double value)
{
    m_dPhysicalHeight = value * unitFactor();
    emit changedByUser();
}

// Works from the numbers on show, so 2.00 inches becomes 5.08 centimetres and 2.00 again on the
// way back. No change is reported because the graph is still the same size.
void MGraphSettings::physicalUnits_currentIndexChanged(int index)
{
    // Only the display changes: the stored size stays until the user edits it.
    scaleSizeBoxes(index != 0 ? kCentimetresPerInch : 1 / kCentimetresPerInch);
}

void MGraphSettings::bigger_clicked()
{
    scaleSizeBoxes(kSizeStep);
    readSizeBackAndNotify();
}

void MGraphSettings::smaller_clicked()
{
    // Dividing by the step undoes a press of the other button, apart from rounding and limits;
    // taking off a fixed share would not.
    scaleSizeBoxes(1 / kSizeStep);
    readSizeBackAndNotify();
}

void MGraphSettings::resetPhysicalSize_clicked()
{
    // The standard size is in inches, so it needs a factor of 1 or 2.54 to suit the boxes, not the
    // page unit factor. The size is then stored by reading the boxes, as for the other buttons.
    const double shown = m_controls.physicalUnits && m_controls.physicalUnits->currentIndex() == 1
        ? kCentimetresPerInch
        : 1.0;
    setDoubleSpinBoxSilently(m_controls.physicalWidth, m_dStandardWidth * shown);
    setDoubleSpinBoxSilently(m_controls.physicalHeight, m_dStandardHeight * shown);
    readSizeBackAndNotify();
}

// Each of the four range slots stores its own bound as typed and leaves the other three. A range
// that ends up empty, such as 0 to 0, stays in the record and is widened only for drawing.
void MGraphSettings::xMin_valueChanged(int value)
{
    m_nXMin = value;
    emit changedByUser();
}

void MGraphSettings::xMax_valueChanged(int value)
{
    m_nXMax = value;
    emit changedByUser();
}

void MGraphSettings::yMin_valueChanged(int value)
{
    m_nYMin = value;
    emit changedByUser();
}

void MGraphSettings::yMax_valueChanged(int value)
{
    m_nYMax = value;
    emit changedByUser();
}

void MGraphSettings::xUnits_currentIndexChanged(int)
{
    // The index argument is not needed, because the combo box already has its new index when the
    // signal arrives. The whole range is read along with it, so the record agrees with all the
    // range controls before listeners redraw.
    readRangeControls();
    emit changedByUser();
}

void MGraphSettings::yUnits_currentIndexChanged(int)
{
    readRangeControls();
    emit changedByUser();
}

void MGraphSettings::LogicalPresetSize_clicked(QAction* action)
{
    // Without an action the fallback is used. An action whose data is not a number gives 0, the
    // first preset.
    int index = action ? action->data().toInt() : kFallbackPreset;
    // Guards the table access below against an index that no entry has.
    if (index < 0 || index >= kPresetCount)
        index = kFallbackPreset;
    const LogicalPreset& preset = kPresets[index];
    const Controls& c = m_controls;
    // The boxes are filled silently and read back once, so a preset causes one redraw and not one
    // for each of six controls. For the preset of 360 degrees the x boxes get -360 and 360, the
    // units box gets index 1, and the value stored from it is 2.
    setSpinBoxSilently(c.xMin, preset.xMin);
    setSpinBoxSilently(c.xMax, preset.xMax);
    setComboIndexSilently(c.xUnits, preset.xUnits - 1);
    setSpinBoxSilently(c.yMin, preset.yMin);
    setSpinBoxSilently(c.yMax, preset.yMax);
    // Index 0 is decimal, whatever units the preset gives the x-axis.
    setComboIndexSilently(c.yUnits, 0);
    // Reading back instead of copying the preset means that a box with narrower limits decides
    // what is stored.
    readRangeControls();
    // Without range controls the preset still reaches the settings.
    if (!c.xMin)
        m_nXMin = preset.xMin;
    if (!c.xMax)
        m_nXMax = preset.xMax;
    if (!c.xUnits)
        m_nXUnits = preset.xUnits;
    if (!c.yMin)
        m_nYMin = preset.yMin;
    if (!c.yMax)
        m_nYMax = preset.yMax;
    if (!c.yUnits)
        m_nYUnits = kDecimal;
    emit changedByUser();
}

void MGraphSettings::labelAxes_clicked(bool checked)
{
    m_bLabelAxes = storedFlag(checked);
    emit changedByUser();
}

void MGraphSettings::labelScale_clicked(bool checked)
{
    m_bLabelScale = storedFlag(checked);
    emit changedByUser();
}

void MGraphSettings::drawGrid_clicked(bool checked)
{
    m_bDrawGrid = storedFlag(checked);
    emit changedByUser();
}

void MGraphSettings::fractionalGridlines_clicked(bool checked)
{
    // Stored inverted: ticking the box clears the flag that limits gridlines to whole ones.
    m_bWholeGridlinesOnly = storedFlag(!checked);
    emit changedByUser();
}

void MGraphSettings::squareAspectRatio_clicked(bool checked)
{
    m_bSquareAspectRatio = storedFlag(checked);
    emit changedByUser();
}

// --- archive -----------------------------------------------------------------------------------

void MGraphSettings::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        // The version goes first so that a reader can refuse a record before touching its fields.
        // The order of the writes below is the format itself, and the reading half must follow it
        // step for step.
        ar.writeInt32(kStoredVersion);
        ar.writeDouble(m_dPhysicalWidth);
        ar.writeDouble(m_dPhysicalHeight);
        for (qint32 v : { m_nXMin, m_nXMax, m_nYMin, m_nYMax, m_nXUnits, m_nYUnits })
            ar.writeInt32(v);
        ar << m_strXName << m_strYName << m_strGraphName;
        for (qint32 v : { m_bLabelAxes, m_bDrawGrid, m_bSquareAspectRatio, m_bLabelScale, m_bWholeGridlinesOnly })
            ar.writeInt32(v);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // Newer records are refused because their layout is unknown here. Every version up to the
    // present one is read with the same layout.
    if (version > kStoredVersion)
        throwLoadingFutureVersion();
    // Read into a copy, so that a short or damaged record changes nothing.
    MGraphSettings loaded;
    ar.readDouble(loaded.m_dPhysicalWidth);
    ar.readDouble(loaded.m_dPhysicalHeight);
    // Has to be tested before the limits are applied, since clamping would let a NaN through into
    // the record.
    if (!std::isfinite(loaded.m_dPhysicalWidth) || !std::isfinite(loaded.m_dPhysicalHeight))
        throw MArchiveException(QStringLiteral("A graph size is not a number"));
    for (qint32* v : { &loaded.m_nXMin, &loaded.m_nXMax, &loaded.m_nYMin, &loaded.m_nYMax, &loaded.m_nXUnits,
                       &loaded.m_nYUnits })
        ar.readInt32(*v);
    ar >> loaded.m_strXName >> loaded.m_strYName >> loaded.m_strGraphName;
    for (qint32* v : { &loaded.m_bLabelAxes, &loaded.m_bDrawGrid, &loaded.m_bSquareAspectRatio,
                       &loaded.m_bLabelScale, &loaded.m_bWholeGridlinesOnly })
        ar.readInt32(*v);
    // The limits are applied to the copy, so the live record goes from one complete state to
    // another. Loading emits no signal and moves no control; a linked form needs updateControls
    // afterwards.
    loaded.bringIntoStoredLimits();
    copyStoredFields(loaded);
}

// Holds a loaded record to what the forms can show. Least values lie at or below 0 and greatest
// values at or above it, as in the range boxes, so the ranges come out ordered. Expects finite
// sizes, which Serialize has already made sure of.
void MGraphSettings::bringIntoStoredLimits()
{
    constexpr int limit = kStoredRangeLimit;
    bringIntoRanges({ MFieldRange::of(&m_nXMin, -limit, 0), MFieldRange::of(&m_nXMax, 0, limit),
                      MFieldRange::of(&m_nYMin, -limit, 0), MFieldRange::of(&m_nYMax, 0, limit),
                      MFieldRange::flagOf(&m_bLabelAxes), MFieldRange::flagOf(&m_bDrawGrid),
                      MFieldRange::flagOf(&m_bSquareAspectRatio), MFieldRange::flagOf(&m_bLabelScale),
                      MFieldRange::flagOf(&m_bWholeGridlinesOnly) });
    // Unknown units are drawn as decimal ones, and now stored so.
    m_nXUnits = drawableUnits(m_nXUnits);
    // Done apart from the fields above because an unknown unit has to become decimal, not the
    // nearest valid number.
    m_nYUnits = drawableUnits(m_nYUnits);
    // The least size is the least the form shows in centimetres, the
    // greatest the greatest it shows in inches.
    const double least = kLeastSizeShown * kTwipsPerInch / kCentimetresPerInch;
    // With 0.2 as the least and 12 as the greatest number shown, the limits come to about 113 and
    // exactly 17280 page units.
    const double greatest = kGreatestStoredSize * kTwipsPerInch;
    m_dPhysicalWidth = std::clamp(m_dPhysicalWidth, least, greatest);
    m_dPhysicalHeight = std::clamp(m_dPhysicalHeight, least, greatest);
}
