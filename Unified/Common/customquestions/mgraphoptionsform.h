#pragma once

// The eighteen "Graph options" controls that the two insert-graph dialogs
// and the graph paper window bind to their graph settings, made in one place
// with their object names, ranges and tool tips. Each form lays them out in
// its own rows and translates them in its own context.

#include "mgraphsettings.h"

class MGeometryGraph;
class MPrintableWidget;
class QDialog;
class QDialogButtonBox;
class QScrollArea;
class MMathList;
class QCheckBox;
class QGroupBox;
class QComboBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class QVBoxLayout;
class QWidget;

struct MGraphOptionsForm
{
    QLabel* sizeLabel = nullptr;
    QDoubleSpinBox* physicalWidth = nullptr;
    QLabel* label = nullptr;
    QDoubleSpinBox* physicalHeight = nullptr;
    QComboBox* physicalUnits = nullptr;
    QToolButton* bigger = nullptr;
    QToolButton* smaller = nullptr;
    QToolButton* resetPhysicalSize = nullptr;
    QLabel* label_2 = nullptr;
    QSpinBox* xMin = nullptr;
    QLabel* label_3 = nullptr;
    QSpinBox* xMax = nullptr;
    QComboBox* xUnits = nullptr;
    QLabel* label_4 = nullptr;
    QSpinBox* yMin = nullptr;
    QLabel* label_5 = nullptr;
    QSpinBox* yMax = nullptr;
    QComboBox* yUnits = nullptr;
    QPushButton* logicalSizePresets = nullptr;
    QCheckBox* labelAxes = nullptr;
    QCheckBox* labelScale = nullptr;
    QCheckBox* drawGrid = nullptr;
    QCheckBox* fractionalGridlines = nullptr;
    QCheckBox* squareAspectRatio = nullptr;

    // The controls as children of parent: sizes from 0.2 to maxSize (step
    // 0.1, two decimals, 2 to begin with), least values from -rangeLimit to 0
    // and greatest from 0 to rangeLimit (-8 and 8 to begin with).
    void create(QWidget* parent, double maxSize, int rangeLimit);
    // The texts in the form's translation context ("× H" is not
    // translated); presetText names the preset menu's button.
    void retranslate(const char* context, const char* presetText);
    // The record, in its order, that the settings take.
    MGraphSettings::Controls controls() const;

    // Rows for the forms' layouts: W × H and units (with +, − and Reset when
    // asked); X, to, units (with the preset button when asked); Y; and the
    // column of check boxes.
    QHBoxLayout* sizeRow(bool withButtons);
    QHBoxLayout* resizeButtonsRow();
    QHBoxLayout* xRow(bool withPresets);
    QHBoxLayout* yRow();
    QVBoxLayout* checkColumn();
    // The insert-graph dialogs' group: the controls (sizes to 12 inches,
    // ranges to a million) in four rows with a sunken line under the first,
    // and the check boxes beside them.
    void buildGroup(QGroupBox* group);
};

// The units the graph forms show sizes in, kept with the margins page's
// choice: 0 inches, 1 centimetres.
int storedMarginUnits();
void storeMarginUnits(int index);

// A frameless, resizing scroll area holding a new preview widget.
QScrollArea* makePreviewArea(QWidget* parent, const char* areaName, MPrintableWidget*& preview,
                             const char* previewName);
// The dialogs' OK, Cancel and Help row, OK accepting and Cancel rejecting.
QDialogButtonBox* makeDialogButtons(QDialog* dialog);

// A dialog's preview: the placeholder text, a blank row and the graph (taken
// over), or the graph first.
MMathList stackGraphWithText(const QString& text, MGeometryGraph* graph, bool textFirst);
