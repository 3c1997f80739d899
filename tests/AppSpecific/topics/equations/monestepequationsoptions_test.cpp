// The options dialog of "One-step equations": its form, the exchange between
// its controls and fields, the presets, the size-of-numbers label and the
// rule that keeps "Use only positive numbers" apart from the problems that
// need negative numbers.

#include "equationstopics.h"

#include "topics/equations/monestepequationsgenerator.h"
#include "topics/equations/monestepequationsoptions.h"

#include "ui_monestepequationsoptions.h"

#include "generators/mpreviewwidget.h"
#include "generators/mquestionwidget.h"
#include "questions/mquestion.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>

#include <memory>

namespace monestepequationsoptions_test {

namespace {

using G = MOneStepEquationsGenerator;

using DialogFixture = MTopicSetDialog<G>;

} // namespace

TEST(OneStepEquationsOptions, FormHoldsTheTopicsControlsWithTheirTexts)
{
    DialogFixture f;
    EXPECT_EQ(f.dialog.windowTitle(), "Solving One-Step Equations");
    // Pairs of object name and text. In the text of rangeLabel the escape takes exactly four
    // hexadecimal digits, so the 5 after it is an ordinary character and the label reads as a
    // plus-minus sign and 5.
    const char* const controls[][2] = {
        { "groupBox_Options", "Options" },
        { "label_1", "Size of numbers:" },
        { "rangeLabel", "(\u00b15)" },
        { "groupBox_Number_Format", "Number Format" },
        { "IDC_INTEGERS", "Integers" },
        { "IDC_FRACTIONS", "Fractions" },
        { "IDC_DECIMALS", "Decimals" },
        { "groupBox_Variable_on_the", "Variable on the" },
        { "IDC_LEFT", "Left side" },
        { "IDC_RIGHT", "Right side" },
        { "IDC_EITHER", "Either side" },
        { "IDC_SUBVAR", "Include problems like: 10 - x = 20" },
        { "IDC_NEGPLUSVAR", "Include problems like: -6 + x = 15" },
        { "IDC_SUBNEG", "Include problems like: x - (-2) = 7" },
        { "IDC_ADDNEG", "Include problems like: x + (-4) = 11" },
        { "IDC_NEGINPAREN", "Put negative numbers in parenthesis" },
        { "IDC_ALLPOS", "Use only positive numbers" },
        { "groupBox_Complexity", "Complexity" },
        { "IDC_ADDORSUB", "Solve by adding or subtracting" },
        { "IDC_MULTDIV", "Solve by multiplying or dividing" },
        { "IDC_ANY", "Any" },
    };
    expectControlTexts(f.dialog, controls);
    // The common controls and layouts every topic form has.
    for (const char* name : { "numQuestionsLabel", "quantity", "ok", "addContinue", "cancel", "presetsGroup", "easy",
                              "medium", "hard", "typeGroup", "freeResponse", "multipleChoice", "moreExamples",
                              "directions", "preview", "horizontalLayout_MainPanes", "verticalLayout_LeftPane",
                              "horizontalLayout_NumQ_OK_Add_Cancel", "horizontalLayout_EasyMediumHard",
                              "horizontalLayout_FreeMultChoice", "verticalLayout_RightPane",
                              "horizontalLayout_MoreSamples" })
        EXPECT_NE(f.dialog.findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
    // The slider's positions are the size indexes themselves, so its range must match the nine
    // sizes, 0 to 8, that largestNumber knows.
    EXPECT_EQ(f.ui.numRange->minimum(), 0);
    EXPECT_EQ(f.ui.numRange->maximum(), 8);
    // Each radio group, in the order the exchange counts its buttons.
    const QList<QList<QAbstractButton*>> groups = {
        { f.ui.freeResponse, f.ui.multipleChoice },
        { f.ui.IDC_INTEGERS, f.ui.IDC_FRACTIONS, f.ui.IDC_DECIMALS },
        { f.ui.IDC_LEFT, f.ui.IDC_RIGHT, f.ui.IDC_EITHER },
        { f.ui.IDC_ADDORSUB, f.ui.IDC_MULTDIV, f.ui.IDC_ANY },
    };
    // A button's position in its list is the value its field stores: "Either side" is third and
    // stands for 2 in m_nVariableSide. Reordering the buttons would change the meaning of stored
    // options.
    expectButtonGroups(groups);
}

TEST(OneStepEquationsOptions, ExchangeBindsEachFieldToItsControl)
{
    DialogFixture f;
    MOneStepEquationsOptions& o = f.dialog;
    o.m_nNumQuestions = 12;
    o.m_bMultipleChoice = 1;
    o.m_nNumberSize = 6;
    o.m_nNumberFormat = 2;
    o.m_nVariableSide = 1;
    o.m_nComplexity = 0;
    o.m_bSubVar = 1;
    o.m_bNegPlusVar = 0;
    o.m_bSubNeg = 1;
    o.m_bAddNeg = 0;
    o.m_bNegInParen = 0;
    o.m_bAllPositive = 1;
    // With false the fields are written to the controls; with true, further down, the controls are
    // read back into the fields.
    o.updateData(false);
    EXPECT_EQ(f.ui.quantity->text(), "12");
    EXPECT_TRUE(f.ui.multipleChoice->isChecked());
    EXPECT_EQ(f.ui.numRange->value(), 6);
    EXPECT_TRUE(f.ui.IDC_DECIMALS->isChecked());
    EXPECT_TRUE(f.ui.IDC_RIGHT->isChecked());
    EXPECT_TRUE(f.ui.IDC_ADDORSUB->isChecked());
    // Used in both directions: first as the expected state of each box, then to set every box to
    // its opposite.
    const QList<QPair<QCheckBox*, bool>> boxes = { { f.ui.IDC_SUBVAR, true },     { f.ui.IDC_NEGPLUSVAR, false },
                                                   { f.ui.IDC_SUBNEG, true },     { f.ui.IDC_ADDNEG, false },
                                                   { f.ui.IDC_NEGINPAREN, false }, { f.ui.IDC_ALLPOS, true } };
    for (const auto& box : boxes)
        EXPECT_EQ(box.first->isChecked(), box.second) << box.first->objectName().toStdString();

    // The other way: each control stores into its own field.
    f.ui.quantity->setText(QStringLiteral("7"));
    // Checking one button of an exclusive group releases the other, so only the button that is
    // wanted is set here and for the three groups below.
    f.ui.freeResponse->setChecked(true);
    f.ui.numRange->setValue(2);
    f.ui.IDC_FRACTIONS->setChecked(true);
    f.ui.IDC_EITHER->setChecked(true);
    f.ui.IDC_MULTDIV->setChecked(true);
    for (const auto& box : boxes)
        box.first->setChecked(!box.second);
    o.updateData(true);
    const qint32 stored[] = { o.m_nNumQuestions, o.m_bMultipleChoice, o.m_nNumberSize, o.m_nNumberFormat,
                              o.m_nVariableSide, o.m_nComplexity,     o.m_bSubVar,     o.m_bNegPlusVar,
                              o.m_bSubNeg,       o.m_bAddNeg,         o.m_bNegInParen, o.m_bAllPositive };
    // Every value differs from the one the field held before, 12 to 7 and 6 to 2 for instance, and
    // all six flags are reversed. A control that isn't read back therefore leaves its old value
    // and fails.
    const qint32 expected[] = { 7, 0, 2, 1, 2, 1, 0, 1, 0, 1, 1, 0 };
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(stored[i], expected[i]) << i;
}

TEST(OneStepEquationsOptions, PositiveOnlyAndTheNegativeNumberProblemsExcludeEachOther)
{
    struct Case
    {
        // Object name of the box that the case clicks; it also decides which of the three problem
        // boxes starts unchecked.
        const char* clicked;
        bool allPositiveBefore;
        // After the click: positive only, then the three negative-number problems.
        bool allPositive;
        bool negatives;
    };
    // A click on positive only clears the three problems both when it turns on and when it turns
    // off. A click that turns one of the three on clears positive only and leaves the other two
    // checked.
    const Case cases[] = {
        { "IDC_ALLPOS", false, true, false },     { "IDC_ALLPOS", true, false, false },
        { "IDC_NEGPLUSVAR", true, false, true },  { "IDC_SUBNEG", true, false, true },
        { "IDC_ADDNEG", true, false, true },
    };
    for (const Case& c : cases) {
        DialogFixture f;
        // setChecked emits toggled but not clicked, so a state that the rule for clicks excludes,
        // positive only beside negative problems, can be set up here.
        f.ui.IDC_ALLPOS->setChecked(c.allPositiveBefore);
        QCheckBox* negatives[] = { f.ui.IDC_NEGPLUSVAR, f.ui.IDC_SUBNEG, f.ui.IDC_ADDNEG };
        // The box to be clicked starts unchecked so that the click turns it on; the other two
        // start checked and must stay so. When positive only is clicked, all three start checked.
        for (QCheckBox* box : negatives)
            box->setChecked(QLatin1String(c.clicked) == box->objectName() ? false : true);
        f.ui.IDC_SUBVAR->setChecked(true);
        f.ui.IDC_NEGINPAREN->setChecked(true);
        // Unlike setChecked this emits clicked, as a user's click does, and it is the one step
        // here that sets the exclusion rule in motion.
        f.dialog.findChild<QCheckBox*>(QString::fromLatin1(c.clicked))->click();
        EXPECT_EQ(f.ui.IDC_ALLPOS->isChecked(), c.allPositive) << c.clicked;
        for (QCheckBox* box : negatives)
            EXPECT_EQ(box->isChecked(), c.negatives) << c.clicked << " " << box->objectName().toStdString();
        // Neither of these takes part, and the fields follow the controls.
        EXPECT_TRUE(f.ui.IDC_SUBVAR->isChecked()) << c.clicked;
        EXPECT_TRUE(f.ui.IDC_NEGINPAREN->isChecked()) << c.clicked;
        // Read without a call of updateData: the click itself has to bring the fields into line
        // with the boxes it changed.
        EXPECT_EQ(f.dialog.m_bAllPositive, c.allPositive ? 1 : 0) << c.clicked;
        EXPECT_EQ(f.dialog.m_bSubNeg, c.negatives ? 1 : 0) << c.clicked;
    }
    // The other two boxes leave positive only alone.
    for (const char* other : { "IDC_SUBVAR", "IDC_NEGINPAREN" }) {
        // A fresh dialog for each box, so that nothing is carried over from the box tried before.
        DialogFixture f;
        f.ui.IDC_ALLPOS->setChecked(true);
        f.dialog.findChild<QCheckBox*>(QString::fromLatin1(other))->click();
        EXPECT_TRUE(f.ui.IDC_ALLPOS->isChecked()) << other;
        EXPECT_EQ(f.dialog.m_bAllPositive, 1) << other;
    }
}

TEST(OneStepEquationsOptions, PresetsSetTheirValuesAndLeaveTypeAndPositiveOnly)
{
    struct Case
    {
        const char* button;
        bool allPositive;
        // numberSize, numberFormat, variableSide, complexity, subVar, negPlusVar, subNeg, addNeg, negInParen
        qint32 values[9];
    };
    // Size index 1, 4 and 7 stand for numbers up to 10, 30 and 100. Easy leaves out every
    // negative-number problem and 10 - x; medium and hard turn them all on and differ from each
    // other in size alone.
    const Case cases[] = {
        { "easy", false, { 1, 0, 0, 2, 0, 0, 0, 0, 1 } },
        { "medium", false, { 4, 0, 2, 2, 1, 1, 1, 1, 1 } },
        { "hard", false, { 7, 0, 2, 2, 1, 1, 1, 1, 1 } },
        // The negative-number problems come on beside positive only, which stays.
        { "medium", true, { 4, 0, 2, 2, 1, 1, 1, 1, 1 } },
        { "hard", true, { 7, 0, 2, 2, 1, 1, 1, 1, 1 } },
    };
    for (const Case& c : cases) {
        DialogFixture f;
        MOneStepEquationsOptions& o = f.dialog;
        // The fields start from values that no preset has, format 2, complexity 0 and no
        // parentheses, so a field the preset forgot shows. Multiple choice and positive only are
        // set as well, but those two must come through unchanged.
        clickPresetOnMultipleChoice(o, c.button, [&] {
            o.m_bMultipleChoice = 1;
            o.m_nNumberFormat = 2;
            o.m_nComplexity = 0;
            o.m_bAllPositive = c.allPositive ? 1 : 0;
            o.m_bNegInParen = 0;
        });
        const qint32 fields[] = { o.m_nNumberSize, o.m_nNumberFormat, o.m_nVariableSide,
                                  o.m_nComplexity, o.m_bSubVar,       o.m_bNegPlusVar,
                                  o.m_bSubNeg,     o.m_bAddNeg,       o.m_bNegInParen };
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(fields[i], c.values[i]) << c.button << " " << i;
        EXPECT_EQ(o.m_bMultipleChoice, 1) << c.button;
        EXPECT_EQ(o.m_bAllPositive, c.allPositive ? 1 : 0) << c.button;
        // The controls show the preset.
        EXPECT_EQ(f.ui.numRange->value(), c.values[0]) << c.button;
        EXPECT_EQ(f.ui.IDC_ALLPOS->isChecked(), c.allPositive) << c.button;
        EXPECT_EQ(f.ui.IDC_SUBNEG->isChecked(), c.values[6] != 0) << c.button;
    }
}

TEST(OneStepEquationsOptions, RangeLabelShowsTheLargestNumberAfterEveryChange)
{
    DialogFixture f;
    // The text comes from the form, brackets included, and doesn't yet match the default size
    // index 3, whose largest number is 20. The first update replaces it with a label without
    // brackets.
    EXPECT_EQ(f.ui.rangeLabel->text(), QString::fromUtf8("(\u00b15)")) << "until the first update";
    struct Case
    {
        int index;
        const char* label;
    };
    for (const Case& c : { Case{ 3, "\u00b120" }, Case{ 8, "\u00b11000" }, Case{ 0, "\u00b15" }, Case{ 7, "\u00b1100" } }) {
        f.ui.numRange->setValue(c.index);
        // One call has to do all that is checked below: read the slider into the field, write the
        // label for the new size and fill every sample slot with a usable question.
        f.dialog.optionsChanged();
        EXPECT_EQ(f.ui.rangeLabel->text(), QString::fromUtf8(c.label)) << c.index;
        EXPECT_EQ(f.dialog.m_nNumberSize, c.index);
        // The samples follow the slider at once.
        for (int slot = 0; slot < MQueryOptions::kMaxSamples; ++slot) {
            ASSERT_NE(f.dialog.sample(slot), nullptr);
            EXPECT_FALSE(f.dialog.sample(slot)->isRejected());
        }
    }
}

TEST(OneStepEquationsOptions, EachOptionClickRefreshesTheSamplesOnce)
{
    // A refresh that ran twice would show the fifth to eighth questions of the seed.
    for (const char* name : { "IDC_ALLPOS", "IDC_NEGPLUSVAR", "IDC_SUBNEG", "IDC_ADDNEG", "IDC_SUBVAR", "IDC_MULTDIV" }) {
        DialogFixture f;
        // Seeded after the dialog is built, so that whatever its construction drew has no effect
        // and the click starts at the beginning of the sequence.
        threadSrand(23);
        f.dialog.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
        QList<MQuestionSignature> shown;
        for (int slot = 0; slot < MQueryOptions::kMaxSamples; ++slot)
            shown << f.dialog.sample(slot)->getSignature();
        // The same seed again, and the questions are made by hand from the dialog's own set after
        // the click, so the option just clicked counts for both lists. They agree only if the
        // click drew one round of samples and nothing else used the generator.
        threadSrand(23);
        QList<MQuestionSignature> first;
        for (int i = 0; i < MQueryOptions::kMaxSamples; ++i) {
            // The question is destroyed at the end of each pass; its signature is copied into the
            // list and outlives it.
            std::unique_ptr<MQuestion> question(f.set->makeValidQuestion());
            first << question->getSignature();
        }
        EXPECT_EQ(shown, first) << name;
    }
}

// Multiple-choice samples are as wide as the page makes them; the dialog
// shows each one whole, with all its choices, within the preview's width,
// scaled down where the dialog cannot grow enough, but never below its
// readable size: a sample that needs less then stands wider than the
// preview, which scrolls to show it (as on the test's small screen, where
// the dialog's own controls leave the preview little room).
TEST(OneStepEquationsOptions, MultipleChoiceSamplesShowWhole)
{
    DialogFixture f;
    f.dialog.m_bMultipleChoice = 1;
    f.dialog.m_nNumberFormat = 1;
    f.dialog.m_nNumQuestions = 0;
    // Set before the dialog is shown, so that samples drawn from here on are the same in every run
    // and their widths are repeatable.
    threadSrand(5);
    f.dialog.show();
    // Lets the pending show, layout and resize events run; without it the sizes and positions read
    // below could be those from before the layout.
    QCoreApplication::processEvents();
    auto* area = f.dialog.findChild<QScrollArea*>(QStringLiteral("preview"));
    ASSERT_NE(area, nullptr);
    MPreviewWidget* preview = f.dialog.preview();
    ASSERT_NE(preview, nullptr);
    for (int refresh = 0; refresh < 3; ++refresh) {
        SCOPED_TRACE(refresh);
        // The first pass looks at the samples as the dialog opens; the next two draw new ones,
        // whose widths can differ, and check that the preview adapts again.
        if (refresh > 0) {
            f.dialog.updateExamples();
            QCoreApplication::processEvents();
        }
        bool wider = false;
        for (MQuestionWidget* view : preview->questionWidgets()) {
            ASSERT_NE(view->question(), nullptr);
            // The rectangle is in the viewport's coordinates, so it can be compared directly with
            // the part that is visible. QRect's right edge is left + width - 1: a view 300 wide at
            // 0 ends at 299, hence the - 1 in the comparisons.
            const QRect shown(view->mapTo(area->viewport(), QPoint(0, 0)), view->size());
            EXPECT_GE(view->shownZoom(), view->readableZoom()) << view->question()->getNumber();
            // A sample above its readable size could still have been scaled down, so it has no
            // excuse to stick out. Only one already at that limit may be wider than the preview.
            if (view->shownZoom() > view->readableZoom()) {
                EXPECT_LE(shown.right(), area->viewport()->width() - 1) << view->question()->getNumber();
            }
            wider = wider || shown.right() > area->viewport()->width() - 1;
            EXPECT_GE(shown.left(), 0);
            // A view smaller than its size hint would cut off part of the question or its choices,
            // even if it lay within the preview.
            EXPECT_EQ(view->size(), view->sizeHint()) << "the whole ink";
        }
        // Checked both ways: the bar must appear when any sample stands out on the right, and must
        // stay away when all of them fit.
        EXPECT_EQ(area->horizontalScrollBar()->isVisible(), wider) << "what stands wider is reached by scrolling";
    }
    f.dialog.hide();
}

}  // namespace monestepequationsoptions_test
