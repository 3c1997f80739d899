/*
 * Supplies the two halves that a graph settings test needs: live widgets to bind to, and the bytes
 * to expect. GraphOptionsForm creates the controls under one parent and puts their addresses in an
 * MGraphSettings::Controls. The write functions send plain ints, doubles and strings to a CArchive
 * in stored order and nest, a graph record being made of a settings record and element lists.
 * Because they spell the bytes out by hand, a change of the stored form shows up as a difference.
 */
#pragma once

// Shared pieces of the custom question tests: a form of "Graph options"
// controls as the insert-graph forms set them up, and the expected bytes of
// default graph settings.

#include "customquestions/mgraphsettings.h"

#include "foundation/carchive.h"
#include "foundation/cstring.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

#include <memory>

// The controls hold plain pointers to children of form, which deletes them, so they are valid just
// as long as this object lives.
struct GraphOptionsForm
{
    QWidget form;
    MGraphSettings::Controls controls;

    explicit GraphOptionsForm(double largestSize = 12.0)
    {
        auto sizeBox = [this, largestSize]() {
            auto* box = new QDoubleSpinBox(&form);
            box->setDecimals(2);
            box->setRange(0.2, largestSize);
            return box;
        };
        auto rangeBox = [this](int low, int high) {
            auto* box = new QSpinBox(&form);
            box->setRange(low, high);
            return box;
        };
        auto unitsBox = [this]() {
            auto* box = new QComboBox(&form);
            box->addItems({ "Decimal", "Degrees", "Radians" });
            return box;
        };
        controls.physicalWidth = sizeBox();
        controls.physicalHeight = sizeBox();
        controls.physicalUnits = new QComboBox(&form);
        controls.physicalUnits->addItems({ "inches", "cm" });
        controls.bigger = new QPushButton("+", &form);
        controls.smaller = new QPushButton("-", &form);
        controls.resetPhysicalSize = new QPushButton("Reset", &form);
        // The low boxes end at 0 and the high ones start there, so a range read from the form
        // cannot be reversed.
        controls.xMin = rangeBox(-1000000, 0);
        controls.xMax = rangeBox(0, 1000000);
        controls.xUnits = unitsBox();
        controls.yMin = rangeBox(-1000000, 0);
        controls.yMax = rangeBox(0, 1000000);
        controls.yUnits = unitsBox();
        controls.logicalSizePresets = new QPushButton("Presets", &form);
        controls.labelAxes = new QCheckBox(&form);
        controls.labelScale = new QCheckBox(&form);
        controls.drawGrid = new QCheckBox(&form);
        controls.fractionalGridlines = new QCheckBox(&form);
        controls.squareAspectRatio = new QCheckBox(&form);
    }
};

// A settings record as stored, field by field.
inline void writeSettingsRecord(CArchive& ar, double width, double height)
{
    ar.writeInt32(1);
    ar.writeDouble(width);
    ar.writeDouble(height);
    for (qint32 v : { -8, 8, -8, 8, 1, 1 })
        ar.writeInt32(v);
    ar << CString("x") << CString("y") << CString("");
    for (qint32 v : { 1, 1, 0, 1, 0 })
        ar.writeInt32(v);
}

inline void writeEmptyElementList(CArchive& ar)
{
    // Two ints and no element after them: eight bytes for each empty list.
    ar.writeInt32(1);
    ar.writeInt32(0);
}

inline void writeDefaultQuestionGraph(CArchive& ar)
{
    for (qint32 v : { 1, 1, 1, 1 })
        ar.writeInt32(v);
    // Sizes are stored in twips: 2880 / 1440 is 2 inches.
    writeSettingsRecord(ar, 2880.0, 2880.0);
    writeEmptyElementList(ar);
    writeEmptyElementList(ar);
}

inline void writeDefaultChoiceGraph(CArchive& ar)
{
    ar.writeInt32(1);
    ar.writeInt32(1);
    // 1872 / 1440 is 1.3 inches, the smaller default of a graph beside a choice.
    writeSettingsRecord(ar, 1872.0, 1872.0);
    writeEmptyElementList(ar);
}
