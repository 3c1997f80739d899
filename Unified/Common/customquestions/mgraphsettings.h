#pragma once

// MGraphSettings: the settings of one coordinate plane that a teacher sets up
// for a custom question, a choice or the graph paper window: its printed size
// (page units, 1440 per inch), its x and y ranges and the units of each axis,
// the axis names and five display options. It stores itself in place inside
// its owner's record and builds the graph it describes.
//
// A form that shows the settings hands its "Graph options" controls over once
// (setControls); from then on the object keeps the controls and its values in
// step and announces every change the user makes with changedByUser(). Showing
// values (updateControls) never counts as a change. The object owns no
// controls and has no form of its own.
//
// Values read from a file are brought within the limits of the insert-graph
// forms, which made every stored graph (a damaged file holds anything);
// makeGraph still makes sure the graph it builds can be drawn whatever the
// setters were given (an empty range, a size out of reason, unknown units).

#include "foundation/cstring.h"

#include <QObject>

class CArchive;
class MGeometryGraph;
class QAction;
class QComboBox;
class QCheckBox;
class QDoubleSpinBox;
class QAbstractButton;
class QPushButton;
class QSpinBox;

class MGraphSettings : public QObject
{
    Q_OBJECT

public:
    static constexpr qint32 kStoredVersion = 1;
    // Page units per inch and per centimetre.
    static constexpr double kTwipsPerInch = 1440.0;
    static constexpr double kCentimetresPerInch = 2.54;
    static constexpr double kSizeStep = 1.1;
    // The limits of the insert-graph forms: least values from
    // -kStoredRangeLimit to 0 and greatest from 0 to kStoredRangeLimit, sizes
    // from kLeastSizeShown to kGreatestStoredSize in the unit shown (inches or
    // centimetres).
    static constexpr int kStoredRangeLimit = 1000000;
    static constexpr double kLeastSizeShown = 0.2;
    static constexpr double kGreatestStoredSize = 12.0;
    // Axis units (MAxisKind).
    enum Units { kDecimal = 1, kDegrees = 2, kRadians = 3 };

    // The controls of a form's "Graph options" group, in the form's order; the
    // form owns them. Any may be null.
    struct Controls
    {
        QDoubleSpinBox* physicalWidth = nullptr;
        QDoubleSpinBox* physicalHeight = nullptr;
        QComboBox* physicalUnits = nullptr;
        QAbstractButton* bigger = nullptr;
        QAbstractButton* smaller = nullptr;
        QAbstractButton* resetPhysicalSize = nullptr;
        QSpinBox* xMin = nullptr;
        QSpinBox* xMax = nullptr;
        QComboBox* xUnits = nullptr;
        QSpinBox* yMin = nullptr;
        QSpinBox* yMax = nullptr;
        QComboBox* yUnits = nullptr;
        QPushButton* logicalSizePresets = nullptr;
        QCheckBox* labelAxes = nullptr;
        QCheckBox* labelScale = nullptr;
        QCheckBox* drawGrid = nullptr;
        QCheckBox* fractionalGridlines = nullptr;
        QCheckBox* squareAspectRatio = nullptr;
    };

    MGraphSettings();
    // The copy has no controls; neither copy nor assignment takes the
    // standard size, and assignment keeps the target's own controls.
    MGraphSettings(const MGraphSettings& other);
    MGraphSettings& operator=(const MGraphSettings& other);
    ~MGraphSettings() override;

    // Version 1 in place, without a class tag. A newer version, a damaged
    // record or a size that is no finite number raises, changing nothing;
    // values beyond the forms' limits are brought within them.
    virtual void Serialize(CArchive& ar);

    // A new graph (the caller owns it) with its axes, grid and labels.
    MGeometryGraph* makeGraph() const;

    // The setters only store: an owner that changes values behind a visible
    // form calls updateControls() afterwards.
    void setPhysicalSize(double width, double height);
    void setRange(int xMin, int xMax, int yMin, int yMax);
    void setDisplayFlags(int labelAxes, int drawGrid, int squareAspectRatio, int labelScale, int wholeGridlinesOnly);
    void setAxisUnits(int xUnits, int yUnits);
    // Inches; what "Reset" restores. Set before the controls are attached.
    void setStandardSize(double widthInches, double heightInches);
    double standardWidth() const { return m_dStandardWidth; }
    double standardHeight() const { return m_dStandardHeight; }

    // Once per object: keeps the controls and wires them, and gives the
    // presets button its menu.
    void setControls(const Controls& controls);
    const Controls& controls() const { return m_controls; }
    // Shows the values in the controls, emitting nothing.
    void updateControls();

    // Page units per unit shown in the size boxes: inches at index 0 of the
    // units combo box (or without one), centimetres otherwise.
    double unitFactor() const;

    // The stored fields.
    double m_dPhysicalWidth = 2 * kTwipsPerInch;
    double m_dPhysicalHeight = 2 * kTwipsPerInch;
    qint32 m_nXMin = -8;
    qint32 m_nXMax = 8;
    qint32 m_nYMin = -8;
    qint32 m_nYMax = 8;
    qint32 m_nXUnits = kDecimal;
    qint32 m_nYUnits = kDecimal;
    CString m_strXName;
    CString m_strYName;
    CString m_strGraphName;
    qint32 m_bLabelAxes = 1;
    qint32 m_bDrawGrid = 1;
    qint32 m_bSquareAspectRatio = 0;
    qint32 m_bLabelScale = 1;
    qint32 m_bWholeGridlinesOnly = 0;

signals:
    void changedByUser();

protected slots:
    void physicalWidth_valueChanged(double value);
    void physicalHeight_valueChanged(double value);
    void physicalUnits_currentIndexChanged(int index);
    void bigger_clicked();
    void smaller_clicked();
    void resetPhysicalSize_clicked();
    void xMin_valueChanged(int value);
    void xMax_valueChanged(int value);
    void yMin_valueChanged(int value);
    void yMax_valueChanged(int value);
    void xUnits_currentIndexChanged(int index);
    void yUnits_currentIndexChanged(int index);
    void LogicalPresetSize_clicked(QAction* action);
    void labelAxes_clicked(bool checked);
    void labelScale_clicked(bool checked);
    void drawGrid_clicked(bool checked);
    void fractionalGridlines_clicked(bool checked);
    void squareAspectRatio_clicked(bool checked);

private:
    void copyStoredFields(const MGraphSettings& other);
    // Ranges, sizes, units and flags within what the insert-graph forms store.
    void bringIntoStoredLimits();
    // Both size boxes multiplied by the factor with their signals blocked.
    void scaleSizeBoxes(double factor);
    // The size as the boxes now show it, then the signal.
    void readSizeBackAndNotify();
    // The ranges and units from their controls.
    void readRangeControls();

    Controls m_controls;
    double m_dStandardWidth = 0;
    double m_dStandardHeight = 0;
};
