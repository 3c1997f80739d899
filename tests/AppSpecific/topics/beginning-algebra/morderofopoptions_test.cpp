// The options dialog of "Order of operations": its form, the range label,
// the rule that no negatives leaves no absolute values nor parentheses, and
// the presets.

#include "beginningalgebratopics.h"

#include "topics/beginning-algebra/morderofopgenerator.h"
#include "topics/beginning-algebra/morderofopoptions.h"

#include "ui_morderofopoptions.h"

#include "topics/algebra1topics.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <cstring>

namespace morderofopoptions_test {

namespace {

using G = MOrderOfOpGenerator;

using DialogFixture = MTopicSetDialog<G>;

} // namespace

// Looks at the dialog as built, with no click and no optionsChanged(), so rangeLabel is expected
// to read "-30 to 30", the text that slider position 5 also gives.
TEST(OrderOfOperationsOptions, FormHoldsTheTopicsControlsWithTheirTexts)
{
    DialogFixture f;
    EXPECT_EQ(f.dialog.windowTitle(), "Order Of Operations Options");
    const char* const controls[][2] = {
        { "groupBox_Options", "Options" },
        { "label_1", "Size of numbers:" },
        { "rangeLabel", "-30 to 30" },
        { "groupBox_Number_Format", "Number Format" },
        { "IDC_INTEGERS", "Integers" },
        { "IDC_FRACTIONS", "Fractions" },
        { "IDC_DECIMALS", "Decimals" },
        { "IDC_NONEG", "Avoid negative numbers at every step" },
        { "IDC_USEABS", "Use absolute value" },
        { "IDC_USEPAREN", "Put negative numbers in parenthesis" },
        { "groupBox_Multiplication", "Multiplication" },
        { "IDC_MULTX", "Write as 2x3" },
        { "IDC_MULTPAREN", "Write as (2)(3)" },
        { "IDC_MULTDOT", "Write as 2\u00b73" },
        { "groupBox_Division", "Division" },
        { "IDC_DIVLINE", "Write with a fraction line" },
        { "IDC_DIVSIGN", "Write with the division symbol (\u00f7)" },
        { "groupBox_Complexity", "Complexity" },
        { "IDC_NUMERIC", "Evaluate a numeric expression" },
        { "IDC_ALGEBRAIC", "Substitute values into an algebraic expression" },
        { "groupBox_Number_of_Operations", "Number of Operations" },
        { "IDC_NUMOP2", "2" },
        { "IDC_NUMOP7", "7" },
    };
    expectControlTexts(f.dialog, controls);
    // Positions 0 to 5 are the six number sizes, whose tops are 4, 6, 10, 15, 20 and 30. A size
    // added to the generator needs a wider slider here.
    EXPECT_EQ(f.ui.numRange->minimum(), 0);
    EXPECT_EQ(f.ui.numRange->maximum(), 5);
    const QList<QList<QAbstractButton*>> groups = {
        { f.ui.freeResponse, f.ui.multipleChoice },
        { f.ui.IDC_INTEGERS, f.ui.IDC_FRACTIONS, f.ui.IDC_DECIMALS },
        { f.ui.IDC_MULTX, f.ui.IDC_MULTPAREN, f.ui.IDC_MULTDOT },
        { f.ui.IDC_DIVLINE, f.ui.IDC_DIVSIGN },
        { f.ui.IDC_NUMERIC, f.ui.IDC_ALGEBRAIC },
        { f.ui.IDC_NUMOP2, f.ui.IDC_NUMOP3, f.ui.IDC_NUMOP4, f.ui.IDC_NUMOP5, f.ui.IDC_NUMOP6, f.ui.IDC_NUMOP7 },
    };
    expectButtonGroups(groups);
}

TEST(OrderOfOperationsOptions, RangeLabelFollowsTheSliderAndAvoidingNegatives)
{
    DialogFixture f;
    f.ui.numRange->setValue(1);
    f.ui.IDC_NONEG->setChecked(true);
    // setChecked() does not emit clicked(), so the dialog is told of the change by hand. Position
    // 1 has the top 6, and avoiding negatives makes the lower end 1.
    f.dialog.optionsChanged();
    EXPECT_EQ(f.ui.rangeLabel->text(), "1 to 6");
    f.ui.numRange->setValue(2);
    // click() unchecks the box and emits clicked(), so the label has to follow with no call to
    // optionsChanged(). It takes up the slider's new position 2 at the same time.
    f.ui.IDC_NONEG->click();
    EXPECT_EQ(f.ui.rangeLabel->text(), "-10 to 10");
    f.ui.numRange->setValue(5);
    f.dialog.optionsChanged();
    EXPECT_EQ(f.ui.rangeLabel->text(), "-30 to 30");
}

TEST(OrderOfOperationsOptions, AvoidingNegativesClearsAndDisablesBarsAndParentheses)
{
    DialogFixture f;
    // Starts from negatives allowed, whatever the dialog opened with. Qt ignores click() on a
    // disabled button, so the click on IDC_USEABS below works just when that box is enabled.
    if (f.ui.IDC_NONEG->isChecked())
        f.ui.IDC_NONEG->click();
    f.ui.IDC_USEABS->click();
    f.ui.IDC_USEPAREN->setChecked(true);
    f.dialog.optionsChanged();
    // Without a tick to lose, the checks for cleared boxes below would prove nothing.
    ASSERT_TRUE(f.ui.IDC_USEABS->isChecked());
    f.ui.IDC_NONEG->click();
    EXPECT_FALSE(f.ui.IDC_USEABS->isChecked());
    EXPECT_FALSE(f.ui.IDC_USEPAREN->isChecked());
    EXPECT_FALSE(f.ui.IDC_USEABS->isEnabled());
    EXPECT_FALSE(f.ui.IDC_USEPAREN->isEnabled());
    // The fields are checked besides the boxes, because a cleared box with a stale field would
    // leave the option on in the stored values.
    EXPECT_EQ(f.dialog.m_bUseAbsoluteValue, 0);
    EXPECT_EQ(f.dialog.m_bParenthesizeNegatives, 0);
    // Allowing negatives again enables both boxes but does not bring back the ticks they had
    // before.
    f.ui.IDC_NONEG->click();
    EXPECT_TRUE(f.ui.IDC_USEABS->isEnabled());
    EXPECT_TRUE(f.ui.IDC_USEPAREN->isEnabled());
    EXPECT_FALSE(f.ui.IDC_USEABS->isChecked());
    EXPECT_FALSE(f.ui.IDC_USEPAREN->isChecked());
}

TEST(OrderOfOperationsOptions, PresetsSetTheirValuesAndLeaveTheQuestionType)
{
    struct Case
    {
        const char* button;
        // In memory order, as the comparison is by bytes. The leading 1 in each row is the
        // question type set before the click; its default is 0, so a preset that reset it would
        // fail.
        qint32 fields[10];
        bool barsEnabled;
    };
    const Case cases[] = {
        { "easy", { 1, 0, 0, 1, 1, 0, 0, 0, 1, 0 }, false },
        { "medium", { 1, 0, 0, 0, 0, 0, 0, 1, 2, 1 }, true },
        { "hard", { 1, 0, 0, 0, 0, 1, 1, 2, 2, 0 }, true },
    };
    for (const Case& c : cases) {
        // A new dialog for each preset, so that no value left by the one before can hide a field
        // the preset does not set.
        DialogFixture f;
        clickPresetOnMultipleChoice(f.dialog, c.button, [&] { f.dialog.m_bMultipleChoice = 1; });
        EXPECT_EQ(std::memcmp(static_cast<const MOrderOfOpFields*>(&f.dialog), c.fields, sizeof(c.fields)), 0)
            << c.button;
        EXPECT_EQ(f.ui.IDC_USEABS->isEnabled(), c.barsEnabled) << c.button;
    }
}

}  // namespace morderofopoptions_test
