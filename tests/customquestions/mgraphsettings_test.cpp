// The graph settings: stored form, the graph they build, and the two-way
// link with a form's controls.

#include "customquestiontesting.h"

#include "customquestions/mgraphsettings.h"

#include "support/archivetesting.h"

#include "foundation/mexception.h"
#include "geometry/mgeometrygraph.h"
#include "util/mloadingfutureversionexception.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace mgraphsettings_test {

namespace {

// The reference is not const because the same Serialize both writes and reads, depending on the
// archive. Tests compare these bytes to see whether two settings agree in every stored field.
QByteArray stored(MGraphSettings& settings)
{
    return storeWith([&](CArchive& ar) { settings.Serialize(ar); });
}

// Links settings to a live form. The form is declared first and so destroyed last, which means the
// settings never outlive the controls they point to.
class AttachedSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The standard size is in inches and is what the reset button returns to; 2 inches are
        // 2880 twips.
        settings.setStandardSize(2, 2);
        settings.setControls(form.controls);
        // Linking is followed by an explicit refresh, so the form shows the settings before a test
        // clicks anything. The buttons work from the shown numbers.
        settings.updateControls();
    }
    GraphOptionsForm form;
    MGraphSettings settings;
};

} // namespace

TEST(MGraphSettingsTest, DefaultRecordIsStoredFieldByField)
{
    MGraphSettings settings;
    // Comparing the records as hex text makes a failure show which byte differs.
    EXPECT_EQ(hexBytes(stored(settings)),
              hexBytes(storeWith([](CArchive& ar) { writeSettingsRecord(ar, 2880.0, 2880.0); })));
}

TEST(MGraphSettingsTest, RoundTripKeepsEveryStoredFieldAndDamageChangesNothing)
{
    MGraphSettings original;
    original.setPhysicalSize(1000.5, 3000.25);
    // A y range of 0 to 0 has no extent to draw, yet it must survive storing unchanged; widening
    // it is left to makeGraph.
    original.setRange(-3, 0, 0, 0);
    original.setAxisUnits(2, 3);
    original.setDisplayFlags(0, 1, 1, 0, 1);
    original.m_strXName = "t";
    original.m_strYName = "\xCE\xB8";
    original.m_strGraphName = "G";
    const QByteArray bytes = stored(original);

    MGraphSettings loaded;
    loadWith(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(stored(loaded), bytes);

    // A short record, a newer version and a size that is no number change nothing.
    MGraphSettings target;
    // The four failing loads below all go into this one object, so a field assigned before a
    // failure was noticed would show up in the final comparison.
    const QByteArray before = stored(target);
    EXPECT_THROW(loadWith(bytes.left(bytes.size() - 3), [&](CArchive& ar) { target.Serialize(ar); }), MException);
    QByteArray newer = bytes;
    // The version sits in the first byte of the record, so this alone makes it look newer. It has
    // its own exception type, which lets a caller tell it from damage.
    newer[0] = 2;
    EXPECT_THROW(loadWith(newer, [&](CArchive& ar) { target.Serialize(ar); }), MLoadingFutureVersionException);
    // Neither value can be clamped into a sensible size: a NaN fails every ordered comparison.
    // Such a record is refused, unlike the finite sizes out of range in the next test.
    for (double bad : { std::nan(""), std::numeric_limits<double>::infinity() }) {
        const QByteArray damaged = storeWith([bad](CArchive& ar) { writeSettingsRecord(ar, bad, 2880.0); });
        EXPECT_THROW(loadWith(damaged, [&](CArchive& ar) { target.Serialize(ar); }), MArchiveException);
    }
    EXPECT_EQ(stored(target), before);
}

TEST(MGraphSettingsTest, ValuesBeyondTheFormsLimitsLoadWithinThem)
{
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    const int limit = MGraphSettings::kStoredRangeLimit;
    // The two limits have different units: the least size is in centimetres and the greatest in
    // inches. Both are converted to twips, the unit of the stored size.
    const double smallest = MGraphSettings::kLeastSizeShown * MGraphSettings::kTwipsPerInch / MGraphSettings::kCentimetresPerInch;
    const double largest = MGraphSettings::kGreatestStoredSize * MGraphSettings::kTwipsPerInch;
    // Each bound is limited on its own, the minimum to -limit ... 0 and the maximum to 0 ...
    // limit, so a loaded range contains zero. That is why 16777208 becomes 0 as a minimum but the
    // limit as a maximum, and why 3 ... -3 becomes 0 ... 0 instead of being swapped. Units outside
    // 1 to 3 become 1, and a nonzero flag becomes 1.
    struct Case
    {
        int xMin, xMax, yMin, yMax, units, flag;
        double size;
        int loadedXMin, loadedXMax, loadedYMin, loadedYMax, loadedUnits, loadedFlag;
        double loadedSize;
    } cases[] = {
        // A damaged seed: the x range 16777208 ... 16777208.
        { 16777208, 16777208, -8, 8, 1, 1, 2880, 0, limit, -8, 8, 1, 1, 2880 },
        { least, most, most, least, 7, 5, 1e12, -limit, limit, 0, 0, 1, 1, largest },
        { 3, -3, -limit, limit, 0, -1, 0, 0, 0, -limit, limit, 1, 1, smallest },
        { -5, 5, -2, 9, 3, 0, 1000.5, -5, 5, -2, 9, 3, 0, 1000.5 },
    };
    for (const Case& c : cases) {
        MGraphSettings written;
        written.setPhysicalSize(c.size, c.size);
        written.setRange(c.xMin, c.xMax, c.yMin, c.yMax);
        written.setAxisUnits(c.units, c.units);
        written.setDisplayFlags(c.flag, c.flag, c.flag, c.flag, c.flag);
        MGraphSettings loaded;
        loadWith(stored(written), [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(loaded.m_nXMin, c.loadedXMin) << c.xMin;
        EXPECT_EQ(loaded.m_nXMax, c.loadedXMax) << c.xMax;
        EXPECT_EQ(loaded.m_nYMin, c.loadedYMin) << c.yMin;
        EXPECT_EQ(loaded.m_nYMax, c.loadedYMax) << c.yMax;
        EXPECT_EQ(loaded.m_nXUnits, c.loadedUnits) << c.units;
        EXPECT_EQ(loaded.m_nYUnits, c.loadedUnits) << c.units;
        for (qint32 flag : { loaded.m_bLabelAxes, loaded.m_bDrawGrid, loaded.m_bSquareAspectRatio,
                             loaded.m_bLabelScale, loaded.m_bWholeGridlinesOnly })
            EXPECT_EQ(flag, c.loadedFlag) << c.flag;
        EXPECT_DOUBLE_EQ(loaded.m_dPhysicalWidth, c.loadedSize) << c.size;
        EXPECT_DOUBLE_EQ(loaded.m_dPhysicalHeight, c.loadedSize) << c.size;
    }
}

TEST(MGraphSettingsTest, CopiesTakeStoredFieldsButNeitherControlsNorStandardSize)
{
    GraphOptionsForm form;
    MGraphSettings attached;
    attached.setStandardSize(4, 4);
    attached.setControls(form.controls);
    attached.setRange(-1, 1, -2, 2);
    attached.m_strGraphName = "named";

    MGraphSettings copy(attached);
    // The link to a form belongs to one object. A copy that kept it would share the controls with
    // the original.
    EXPECT_EQ(copy.controls().xMin, nullptr);
    EXPECT_EQ(copy.standardWidth(), 0);
    EXPECT_EQ(stored(copy), stored(attached));

    MGraphSettings other;
    other = attached;
    EXPECT_EQ(stored(other), stored(attached));
    // Assignment replaces the stored fields only. The target keeps its own link and standard size,
    // so a form stays connected when its settings are reset this way.
    attached = MGraphSettings();
    EXPECT_EQ(attached.controls().xMin, form.controls.xMin);
    EXPECT_EQ(attached.standardWidth(), 4);
}

TEST(MGraphSettingsTest, MakeGraphAlwaysBuildsADrawablePlaneAndKeepsTheStoredValues)
{
    // The first seven values are set, the rest are what the built graph must report.
    struct Case
    {
        int xMin, xMax, yMin, yMax;
        double width, height;
        int xUnits;
        int xLow, xHigh, yLow, yHigh;
        double drawnWidth, drawnHeight;
    };
    const double inch = 1440;
    // Drawing repairs more than loading does: reversed bounds are swapped, so 5 ... -5 gives -5
    // ... 5, and equal bounds gain one unit, so 3 ... 3 gives 3 ... 4. Bounds are cut to a million
    // either way and sizes to 0.2 to 90 inches, which is 288 to 129600 twips.
    const Case cases[] = {
        { -8, 8, -8, 8, 2880, 2880, 1, -8, 8, -8, 8, 2880, 2880 },
        // The forms allow 0 to 0: one unit is drawn.
        { 0, 0, 0, 0, 2880, 2880, 1, 0, 1, 0, 1, 2880, 2880 },
        { 5, -5, 3, 3, 2880, 2880, 2, -5, 5, 3, 4, 2880, 2880 },
        { -2147483647 - 1, 2147483647, 0, 2147483647, 2880, 2880, 3, -1000000, 1000000, 0, 1000000, 2880, 2880 },
        { -8, 8, -8, 8, 0, -5, 1, -8, 8, -8, 8, 0.2 * inch, 0.2 * inch },
        { -8, 8, -8, 8, 1e12, 200 * inch, 1, -8, 8, -8, 8, 90 * inch, 90 * inch },
        { -8, 8, -8, 8, 2880, 2880, 9, -8, 8, -8, 8, 2880, 2880 },
    };
    for (const Case& c : cases) {
        MGraphSettings settings;
        settings.setRange(c.xMin, c.xMax, c.yMin, c.yMax);
        settings.setPhysicalSize(c.width, c.height);
        settings.setAxisUnits(c.xUnits, c.xUnits);
        // Taken before makeGraph so that the last check can prove the repairs went into the graph
        // and not back into the settings.
        const QByteArray before = stored(settings);
        // The caller owns the graph that makeGraph returns.
        std::unique_ptr<MGeometryGraph> graph(settings.makeGraph());
        SCOPED_TRACE(c.xMin);
        ASSERT_TRUE(graph->isUsable());
        int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        graph->getRange(xMin, xMax, yMin, yMax);
        EXPECT_EQ(xMin, c.xLow);
        EXPECT_EQ(xMax, c.xHigh);
        EXPECT_EQ(yMin, c.yLow);
        EXPECT_EQ(yMax, c.yHigh);
        EXPECT_DOUBLE_EQ(graph->width(), c.drawnWidth);
        EXPECT_DOUBLE_EQ(graph->height(), c.drawnHeight);
        // Unknown units such as 9 are drawn as kind 1.
        EXPECT_EQ(graph->xKind(), c.xUnits >= 1 && c.xUnits <= 3 ? c.xUnits : 1);
        // The graph already holds elements when it is handed over, before any user element is
        // drawn on it.
        EXPECT_GT(graph->elementCount(), 0);
        EXPECT_EQ(stored(settings), before);
    }
}

TEST(MGraphSettingsTest, MakeGraphTakesTheNamesAndFlags)
{
    MGraphSettings settings;
    settings.m_strXName = "t";
    settings.m_strYName = "d";
    settings.m_strGraphName = "Plane";
    // The order is label axes, grid, square aspect ratio, label scale, whole gridlines only. The
    // third flag is the one that turns 4000 x 2000 into 2000 x 2000 below.
    settings.setDisplayFlags(0, 0, 1, 0, 1);
    settings.setPhysicalSize(4000, 2000);
    std::unique_ptr<MGeometryGraph> graph(settings.makeGraph());
    EXPECT_EQ(graph->xName(), CString("t"));
    EXPECT_EQ(graph->yName(), CString("d"));
    EXPECT_EQ(graph->name(), CString("Plane"));
    // The square aspect ratio shrinks the longer side.
    EXPECT_DOUBLE_EQ(graph->width(), 2000);
    EXPECT_DOUBLE_EQ(graph->height(), 2000);
}

TEST_F(AttachedSettings, UpdateControlsShowsTheValuesAndEmitsNothing)
{
    QSignalSpy spy(&settings, &MGraphSettings::changedByUser);
    settings.setRange(-3, 4, -5, 6);
    settings.setAxisUnits(3, 2);
    settings.setDisplayFlags(0, 1, 1, 0, 1);
    settings.updateControls();
    EXPECT_DOUBLE_EQ(form.controls.physicalWidth->value(), 2.0);
    EXPECT_EQ(form.controls.xMin->value(), -3);
    EXPECT_EQ(form.controls.yMax->value(), 6);
    // The combo boxes count from 0 and the stored units from 1, so 3 is shown as index 2.
    EXPECT_EQ(form.controls.xUnits->currentIndex(), 2);
    EXPECT_EQ(form.controls.yUnits->currentIndex(), 1);
    EXPECT_FALSE(form.controls.labelAxes->isChecked());
    EXPECT_TRUE(form.controls.drawGrid->isChecked());
    EXPECT_TRUE(form.controls.squareAspectRatio->isChecked());
    EXPECT_FALSE(form.controls.labelScale->isChecked());
    // This box is the inverse of its field: whole gridlines only is set, so fractional gridlines
    // is unchecked.
    EXPECT_FALSE(form.controls.fractionalGridlines->isChecked());
    // Unknown units leave the combo box where it was.
    settings.setAxisUnits(0, 4);
    settings.updateControls();
    // Units of 0 would map to index -1, which clears a QComboBox, so the index must not be passed
    // on unchecked.
    EXPECT_EQ(form.controls.xUnits->currentIndex(), 2);
    // Setting a control's value normally makes it emit its own change signal. A refresh has to
    // keep that from being taken for a user's edit.
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(AttachedSettings, BiggerGrowsByATenthAsShownAndStopsAtTheMaximum)
{
    QSignalSpy spy(&settings, &MGraphSettings::changedByUser);
    // Each step multiplies the shown number by 1.1 and rounds to two decimals: 2.42 gives 2.662,
    // shown as 2.66, and that gives 2.926, shown as 2.93. The rounded number is also what is
    // stored, so display and settings do not drift apart.
    const double shown[] = { 2.2, 2.42, 2.66, 2.93 };
    for (double expected : shown) {
        form.controls.bigger->click();
        EXPECT_DOUBLE_EQ(form.controls.physicalWidth->value(), expected);
        EXPECT_DOUBLE_EQ(settings.m_dPhysicalWidth, expected * 1440);
        EXPECT_DOUBLE_EQ(settings.m_dPhysicalHeight, expected * 1440);
    }
    // One click changes width and height but is announced once.
    EXPECT_EQ(spy.count(), 4);
    // About fifteen clicks reach the maximum, so the others check that the size stays there.
    for (int i = 0; i < 30; ++i)
        form.controls.bigger->click();
    EXPECT_DOUBLE_EQ(form.controls.physicalWidth->value(), 12.0);
    EXPECT_DOUBLE_EQ(settings.m_dPhysicalWidth, 12.0 * 1440);
    form.controls.smaller->click();
    // Shrinking divides by 1.1 instead of taking off a tenth: 12 / 1.1 is 10.91, where a tenth
    // less would be 10.8.
    EXPECT_NEAR(settings.m_dPhysicalWidth, 10.91 * 1440, 1e-6);
    form.controls.resetPhysicalSize->click();
    EXPECT_DOUBLE_EQ(settings.m_dPhysicalWidth, 2880);
}

TEST_F(AttachedSettings, SwitchingUnitsChangesOnlyTheDisplay)
{
    QSignalSpy spy(&settings, &MGraphSettings::changedByUser);
    // Index 1 is centimetres, and 2 inches are shown as 5.08. The control's value changes here,
    // but the stored size must not, and nothing is announced.
    form.controls.physicalUnits->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(form.controls.physicalWidth->value(), 5.08);
    EXPECT_DOUBLE_EQ(settings.m_dPhysicalWidth, 2880);
    EXPECT_EQ(spy.count(), 0);
    // In centimetres an edit stores the shown value times 1440 / 2.54.
    form.controls.physicalHeight->setValue(2.54);
    EXPECT_NEAR(settings.m_dPhysicalHeight, 1440, 1e-9);
    EXPECT_EQ(spy.count(), 1);
    form.controls.resetPhysicalSize->click();
    EXPECT_DOUBLE_EQ(form.controls.physicalWidth->value(), 5.08);
    // The reset goes through the shown unit, 5.08 * 1440 / 2.54, so the result is compared with a
    // tolerance.
    EXPECT_NEAR(settings.m_dPhysicalWidth, 2880, 1e-9);

    // Five inches are 12.7 cm: the box stops at its maximum, the stored width stays.
    form.controls.physicalUnits->setCurrentIndex(0);
    settings.setPhysicalSize(7200, 7200);
    settings.updateControls();
    form.controls.physicalUnits->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(form.controls.physicalWidth->value(), 12.0);
    // Writing the limited display back would shrink the width to 12 * 1440 / 2.54, about 6803
    // twips.
    EXPECT_DOUBLE_EQ(settings.m_dPhysicalWidth, 7200);
}

TEST_F(AttachedSettings, PresetsSetBothRangesAndUnitsWithOneSignal)
{
    QMenu* menu = form.controls.logicalSizePresets->menu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    // An assertion, since the fixed indexes below would run past a shorter list.
    ASSERT_EQ(actions.size(), 6);
    EXPECT_EQ(actions[4]->text(), QString::fromUtf8("\u00B1\u03C0"));
    EXPECT_EQ(actions[2]->text(), QString::fromUtf8("\u00B1180\u00B0"));

    QSignalSpy spy(&settings, &MGraphSettings::changedByUser);
    actions[4]->trigger();
    // The preset changes six fields, and a listener must hear of them once, after which it can
    // read a complete set.
    EXPECT_EQ(spy.count(), 1);
    // The bounds are whole numbers, so ±π is rounded outwards to ±4 to keep π inside the plane.
    EXPECT_EQ(settings.m_nXMin, -4);
    EXPECT_EQ(settings.m_nXMax, 4);
    EXPECT_EQ(settings.m_nXUnits, MGraphSettings::kRadians);
    EXPECT_EQ(settings.m_nYMin, -2);
    EXPECT_EQ(settings.m_nYMax, 2);
    EXPECT_EQ(settings.m_nYUnits, MGraphSettings::kDecimal);
    EXPECT_EQ(form.controls.xUnits->currentIndex(), 2);

    // Any other data is the "±8" preset.
    QAction stray("stray", nullptr);
    stray.setData(42);
    // The action is not in the menu, so the menu's signal is emitted directly. It shows that the
    // handler goes by the action's data and has a fallback for values it does not know.
    emit menu->triggered(&stray);
    EXPECT_EQ(settings.m_nXMin, -8);
    EXPECT_EQ(settings.m_nYMax, 8);
    EXPECT_EQ(settings.m_nXUnits, MGraphSettings::kDecimal);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(AttachedSettings, UserEditsStoreAndAnnounce)
{
    QSignalSpy spy(&settings, &MGraphSettings::changedByUser);
    form.controls.xMin->setValue(-20);
    form.controls.yMax->setValue(30);
    form.controls.yUnits->setCurrentIndex(1);
    // A click toggles the box, so this and the next line rely on both boxes being checked by
    // default.
    form.controls.fractionalGridlines->click();
    form.controls.labelAxes->click();
    EXPECT_EQ(settings.m_nXMin, -20);
    EXPECT_EQ(settings.m_nYMax, 30);
    EXPECT_EQ(settings.m_nYUnits, MGraphSettings::kDegrees);
    // Unchecking "Fractional gridlines" asks for whole gridlines only.
    EXPECT_EQ(settings.m_bWholeGridlinesOnly, 1);
    EXPECT_EQ(settings.m_bLabelAxes, 0);
    // Five edits give five signals; none is doubled by the control being refreshed in response.
    EXPECT_EQ(spy.count(), 5);
}

}  // namespace mgraphsettings_test
