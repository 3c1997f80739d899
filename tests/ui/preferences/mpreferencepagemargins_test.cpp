/*
 * Checks how the margins page converts between the twips in the record, 1440 to the inch, and the
 * inches or centimetres in its boxes. Edits in a box are written to the record as twips, while a
 * change of units alters what is shown and must leave the record alone. Turning the page moves the
 * margins around the sheet. The chosen units are not part of the record: they are read from the
 * settings when a page is built and stored when it is destroyed, so object lifetimes matter in
 * these tests.
 */
#include "preferencetesting.h"

#include "ui/mpreferencepagemargins.h"

#include "ui_mpreferencepagemargins.h"

#include <memory>

namespace mpreferencepagemargins_test {

namespace {

class MarginsPageTest : public PreferenceDialogTest
{
protected:
    void SetUp() override
    {
        PreferenceDialogTest::SetUp();
        working.setDefaults();
    }
    std::unique_ptr<MPreferencePageMargins> makePage()
    {
        return std::make_unique<MPreferencePageMargins>(&working, nullptr);
    }
    // Left, top, right, bottom as the boxes show them.
    static QList<double> shown(Ui::MPreferencePageMargins* form)
    {
        // QDoubleSpinBox rounds to its number of decimals, so these values can be compared with
        // literals for equality.
        return { form->leftMargin->value(), form->topMargin->value(), form->rightMargin->value(),
                 form->bottomMargin->value() };
    }

    MPreferences working;
};

} // namespace

TEST_F(MarginsPageTest, FactoryMarginsInInchesAndCentimetres)
{
    auto page = makePage();
    auto* form = page->form();
    EXPECT_EQ(form->unitsCombo->currentIndex(), 0);
    // Twips over 1440: 972 is 0.675, 576 is 0.4, 720 is 0.5 and 432 is 0.3.
    EXPECT_EQ(shown(form), (QList<double>{ 0.675, 0.4, 0.5, 0.3 }));
    EXPECT_EQ(form->leftMargin->maximum(), 10.0); // the form's until units change

    form->unitsCombo->setCurrentIndex(1);
    EXPECT_EQ(shown(form), (QList<double>{ 1.714, 1.016, 1.27, 0.762 }));
    EXPECT_EQ(form->leftMargin->maximum(), 20.0);
    EXPECT_EQ(form->topMargin->maximum(), 25.0);
    // Writing the shown value back would lose a twip: 1.714 cm / 2.54 * 1440 = 971.7, truncated to
    // 971.
    EXPECT_EQ(working.margins, MIntRect(972, 576, 720, 432)); // the record keeps its twips

    form->unitsCombo->setCurrentIndex(0);
    EXPECT_EQ(shown(form), (QList<double>{ 0.675, 0.4, 0.5, 0.3 }));
    EXPECT_EQ(form->rightMargin->maximum(), 8.0);
    EXPECT_EQ(form->bottomMargin->maximum(), 10.0);
    EXPECT_EQ(working.margins, MIntRect(972, 576, 720, 432));
}

TEST_F(MarginsPageTest, TypedMarginsBecomeTwipsTruncated)
{
    struct Case {
        int units;
        double value;
        qint32 twips;
    };
    // Truncation shows in 0.333 * 1440 = 479.52, giving 479, and in 1 / 2.54 * 1440 = 566.9,
    // giving 566. Meanwhile 2.54 cm must reach 1440 and not fall to 1439 through floating-point
    // error.
    const Case cases[] = {
        { 0, 1.0, 1440 }, { 1, 2.54, 1440 }, { 0, 0.333, 479 }, { 1, 1.0, 566 }, { 0, 0.0, 0 },
    };
    for (const Case& c : cases) {
        working.setDefaults();
        auto page = makePage();
        // Units come before the values, because a number in a box is read in the units current at
        // that moment.
        page->form()->unitsCombo->setCurrentIndex(c.units);
        page->form()->leftMargin->setValue(c.value);
        page->form()->bottomMargin->setValue(c.value);
        EXPECT_EQ(working.margins.left, c.twips) << c.units << " " << c.value;
        EXPECT_EQ(working.margins.bottom, c.twips) << c.units << " " << c.value;
        EXPECT_EQ(working.margins.top, 576);
    }
}

TEST_F(MarginsPageTest, TheMarginsTurnWithThePage)
{
    for (int units : { 0, 1 }) {
        working.setDefaults();
        auto page = makePage();
        auto* form = page->form();
        form->unitsCombo->setCurrentIndex(units);
        form->pageOrientation->setCurrentIndex(1);
        EXPECT_EQ(working.defaultPageOrientation, 1);
        if (units == 0) {
            // Each margin moves to the next side clockwise: the old bottom becomes the left, left
            // becomes top, top becomes right and right becomes bottom.
            EXPECT_EQ(working.margins, MIntRect(432, 972, 576, 720));
        }
        form->pageOrientation->setCurrentIndex(0);
        EXPECT_EQ(working.defaultPageOrientation, 0);
        if (units == 0) {
            // Exact in inches because these margins are whole thousandths of an inch; 972 twips is
            // 1.7145 cm, which three decimals cannot hold.
            EXPECT_EQ(working.margins, MIntRect(972, 576, 720, 432));
        } else {
            // Centimetres at three decimals come back within a twip.
            EXPECT_NEAR(working.margins.left, 972, 1);
            EXPECT_NEAR(working.margins.top, 576, 1);
            EXPECT_NEAR(working.margins.right, 720, 1);
            EXPECT_NEAR(working.margins.bottom, 432, 1);
        }
    }
}

TEST_F(MarginsPageTest, ChangingUnitsNeverRewritesAMargin)
{
    // More than the inch boxes allow once the units changed: the boxes show
    // their limit, the record keeps its margins.
    working.margins.set(12000, 12960, 720, 432);
    auto page = makePage();
    auto* form = page->form();
    // 12000 twips is 21.17 cm, above the left box's limit of 20. If the clipped value were taken
    // for an edit, the record would drop to 11338.
    form->unitsCombo->setCurrentIndex(1);
    form->unitsCombo->setCurrentIndex(0);
    EXPECT_EQ(working.margins, MIntRect(12000, 12960, 720, 432));
    // 12000 / 1440 = 8.33 inches, cut to the box's limit; the top margin is exactly 9 inches.
    EXPECT_EQ(form->leftMargin->value(), 8.0);
    EXPECT_EQ(form->topMargin->value(), 9.0);
}

TEST_F(MarginsPageTest, PaperSizeAndOrientationCodes)
{
    // Pairs of stored code and list position. The two differ, so an index must never be stored as
    // the code.
    const std::pair<qint32, int> known[] = { { 2, 0 }, { 0, 1 }, { 3, 2 } };
    for (const auto& [code, index] : known) {
        working.defaultPageSize = code;
        auto page = makePage();
        EXPECT_EQ(page->form()->paperSize->currentIndex(), index) << code;
    }
    for (const auto& [code, index] : known) {
        working.defaultPageSize = 5;
        auto page = makePage();
        page->form()->paperSize->setCurrentIndex(index);
        // Code 5 matches no item, so the page opens on item 0. Choosing item 0 again is no change,
        // and the record would still hold 5.
        if (index != 0) {
            EXPECT_EQ(working.defaultPageSize, code);
        }
    }

    // An unknown code leaves the first item shown and the record alone until
    // another item is chosen.
    working.defaultPageSize = 8;
    auto page = makePage();
    EXPECT_EQ(page->form()->paperSize->currentIndex(), 0);
    EXPECT_EQ(working.defaultPageSize, 8);
    page->form()->paperSize->setCurrentIndex(1);
    EXPECT_EQ(working.defaultPageSize, 0);

    working.defaultPageOrientation = 7;
    auto turned = makePage();
    EXPECT_EQ(turned->form()->pageOrientation->currentIndex(), 1);
    EXPECT_EQ(working.margins, MIntRect(972, 576, 720, 432)); // showing turns nothing
}

TEST_F(MarginsPageTest, TheUnitsAreStoredWhenThePageGoesAndReadWhenItComes)
{
    // The temporary page is destroyed at the end of this statement, and that is what stores the
    // units read on the next line.
    makePage()->form()->unitsCombo->setCurrentIndex(1);
    EXPECT_EQ(storedSetting("Defaults/MarginUnits").toInt(), 1);
    {
        auto page = makePage();
        EXPECT_EQ(page->form()->unitsCombo->currentIndex(), 1);
        EXPECT_EQ(page->form()->leftMargin->value(), 1.714);
        EXPECT_EQ(page->form()->leftMargin->maximum(), 20.0);
    }

    // Stored units that are neither inches nor centimetres read as inches.
    for (const QVariant& stored : { QVariant(5), QVariant(-1), QVariant(QStringLiteral("cm")) }) {
        QSettings().setValue(QStringLiteral("Defaults/MarginUnits"), stored);
        auto page = makePage();
        EXPECT_EQ(page->form()->unitsCombo->currentIndex(), 0) << stored.toString().toStdString();
        // Destroying the page replaces the unusable stored value with 0, the units it actually
        // showed.
        page.reset();
        EXPECT_EQ(storedSetting("Defaults/MarginUnits").toInt(), 0);
    }
}

TEST_F(MarginsPageTest, RestoreDefaultsKeepsTheUnits)
{
    auto page = makePage();
    auto* form = page->form();
    form->unitsCombo->setCurrentIndex(1);
    form->paperSize->setCurrentIndex(2);
    form->pageOrientation->setCurrentIndex(1);
    form->topMargin->setValue(3.0);
    working.numChoices = 3;

    page->restoreDefaults();
    // The orientation box goes back to item 0 as part of restoring. If that also turned the
    // restored margins, they would end up as 576, 720, 432, 972.
    EXPECT_EQ(working.margins, MIntRect(972, 576, 720, 432));
    EXPECT_EQ(working.defaultPageSize, 2);
    EXPECT_EQ(working.defaultPageOrientation, 0);
    EXPECT_EQ(form->unitsCombo->currentIndex(), 1);
    EXPECT_EQ(form->pageOrientation->currentIndex(), 0);
    EXPECT_EQ(form->paperSize->currentIndex(), 0);
    EXPECT_EQ(shown(form), (QList<double>{ 1.714, 1.016, 1.27, 0.762 }));
    EXPECT_EQ(working.numChoices, 3);
}

}  // namespace mpreferencepagemargins_test
