// The options dialog of "Verbal expressions": its form, the rules that keep
// the kinds of phrase consistent with the question kind, and the presets.

#include "beginningalgebratopics.h"

#include "topics/beginning-algebra/mverbalexpressiongenerator.h"
#include "topics/beginning-algebra/mverbalexpressionoptions.h"

#include "ui_mverbalexpressionoptions.h"

#include "topics/algebra1topics.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace mverbalexpressionoptions_test {

namespace {

using G = MVerbalExpressionGenerator;

using DialogFixture = MTopicSetDialog<G>;

} // namespace

// Compares the form with fixed lists: window title, control texts and sets of buttons. Each row of
// the table pairs an object name with the text expected there, so a control renamed or reworded in
// the form needs the same change here.
TEST(VerbalExpressionsOptions, FormHoldsTheTopicsControlsWithTheirTexts)
{
    DialogFixture f;
    EXPECT_EQ(f.dialog.windowTitle(), "Verbal Expressions");
    const char* const controls[][2] = {
        { "vocabToUseGroup", "Vocabulary to use" },
        { "IDC_SUM", "the sum of X and Y" },
        { "IDC_MORETHAN", "X more than Y" },
        { "IDC_INCREASEDBY", "X increased by Y" },
        { "IDC_PLUS", "X plus Y" },
        { "IDC_DIFFERENCE", "the difference of X and Y" },
        { "IDC_LESSTHAN", "Y less than X" },
        { "IDC_DECREASEDBY", "X decreased by Y" },
        { "IDC_MINUS", "X minus Y" },
        { "IDC_PRODUCT", "the product of X and Y" },
        { "IDC_TIMES", "X times Y" },
        { "IDC_TWICE", "twice X" },
        { "IDC_QUOTIENT", "the quotient of X and Y" },
        { "IDC_DIVIDEDBY", "X divided by Y" },
        { "IDC_HALF", "half of x" },
        { "IDC_SQUARED", "X squared" },
        { "IDC_CUBED", "X cubed" },
        { "IDC_THENTHPOWEROF", "the nth power of X" },
        { "IDC_TOTHENTH", "X to the nth" },
        { "IDC_PHRASEBOX", "Phrase can be" },
        { "IDC_CANBEEQUATION", "An equation" },
        { "IDC_CANBEINEQUALITY", "An inequality" },
        { "IDC_CANBEEXPRESSION", "An expression" },
        { "expressionBox", "Express variables as" },
        { "IDC_VARLETTER", "A letter" },
        { "IDC_VARTEXT", "Text: \"a number\"" },
        { "IDC_VARBOTH", "Both ways" },
        { "complexityGroup", "Complexity" },
        { "IDC_VERBALTOALGEBRA", "Write a verbal expression algebraically" },
        { "IDC_ALGEBRATOVERBAL", "Write an algebraic expression with words" },
        { "IDC_VERBALTONUMBER", "Evaluate a verbal expression of numbers" },
    };
    expectControlTexts(f.dialog, controls);
    // With Qt::NoFocus neither Tab nor a click gives this box the keyboard focus.
    EXPECT_EQ(f.ui.IDC_LESSTHAN->focusPolicy(), Qt::NoFocus);
    // Answer type, question kind and variable form are three independent choices, so each has its
    // own list.
    const QList<QList<QAbstractButton*>> groups = {
        { f.ui.freeResponse, f.ui.multipleChoice },
        { f.ui.IDC_VERBALTOALGEBRA, f.ui.IDC_ALGEBRATOVERBAL, f.ui.IDC_VERBALTONUMBER },
        { f.ui.IDC_VARLETTER, f.ui.IDC_VARTEXT, f.ui.IDC_VARBOTH },
    };
    expectButtonGroups(groups);
}

// Follows one dialog through a change of question kind and back. The steps build on each other:
// the state left by one click is the starting point of the next.
TEST(VerbalExpressionsOptions, EvaluatingLeavesOnlyBareExpressions)
{
    DialogFixture f;
    f.ui.IDC_CANBEEQUATION->click();
    f.ui.IDC_CANBEINEQUALITY->click();
    // ASSERT ends the test here if the click did not check the box; the later expectation that it
    // is cleared would otherwise pass without proving anything.
    ASSERT_TRUE(f.ui.IDC_CANBEEQUATION->isChecked());
    f.ui.IDC_VERBALTONUMBER->click();
    // The object name in the message tells which of the three boxes failed.
    for (QCheckBox* box : { f.ui.IDC_CANBEEQUATION, f.ui.IDC_CANBEINEQUALITY, f.ui.IDC_CANBEEXPRESSION })
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_FALSE(f.ui.IDC_CANBEEQUATION->isChecked());
    EXPECT_FALSE(f.ui.IDC_CANBEINEQUALITY->isChecked());
    EXPECT_TRUE(f.ui.IDC_CANBEEXPRESSION->isChecked());
    // The dialog's members must follow the boxes at once, with no separate step between the click
    // and the reading.
    EXPECT_EQ(f.dialog.m_bCanBeEquation, 0);
    EXPECT_EQ(f.dialog.m_bCanBeExpression, 1);

    // Leaving the evaluating kind gives the boxes back but not their earlier state: equation and
    // inequality were checked before it and stay cleared.
    f.ui.IDC_ALGEBRATOVERBAL->click();
    for (QCheckBox* box : { f.ui.IDC_CANBEEQUATION, f.ui.IDC_CANBEINEQUALITY, f.ui.IDC_CANBEEXPRESSION })
        EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_FALSE(f.ui.IDC_CANBEEQUATION->isChecked());
    EXPECT_FALSE(f.ui.IDC_CANBEINEQUALITY->isChecked());
    EXPECT_TRUE(f.ui.IDC_CANBEEXPRESSION->isChecked());

    // Clearing the last kind of phrase sets "An expression" again at once.
    f.ui.IDC_CANBEEXPRESSION->click();
    // The other two boxes are clear by now, so this click would leave no kind of phrase at all.
    EXPECT_TRUE(f.ui.IDC_CANBEEXPRESSION->isChecked());
    EXPECT_EQ(f.dialog.m_bCanBeExpression, 1);
}

// Clicks each preset on a new dialog and compares the members with a row of expected values.
TEST(VerbalExpressionsOptions, PresetsSetTheirValuesAndLeaveTheQuestionType)
{
    struct Case
    {
        const char* button;
        // The order is that of the local array built from the dialog further down, not that of the
        // form; both must change together.
        qint32 vocabulary[18];
        qint32 complexity, equation, inequality, expression, variableForm;
    };
    // Easy turns off the last two entries, the nth power phrases. Hard turns off entries 3, 5, 10
    // and 12, which are plus, divided by, minus and times. The complexity value falls from 2 to 0
    // as the presets get harder.
    const Case cases[] = {
        { "easy", { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 }, 2, 0, 0, 1, 1 },
        { "medium", { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }, 1, 1, 0, 1, 2 },
        { "hard", { 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1 }, 0, 1, 1, 0, 2 },
    };
    // A new dialog for each row keeps values left by one preset from satisfying the next.
    for (const Case& c : cases) {
        DialogFixture f;
        // Starting from variable form 1 tells the presets apart: easy must keep the 1, medium and
        // hard must replace it with 2.
        clickPresetOnMultipleChoice(f.dialog, c.button, [&] {
            f.dialog.m_bMultipleChoice = 1;
            // Easy leaves the way of writing variables as it was.
            f.dialog.m_nVariableForm = 1;
        });
        const MVerbalExpressionOptions& o = f.dialog;
        const qint32 vocabulary[18] = { o.m_bSum,         o.m_bMoreThan, o.m_bIncreasedBy, o.m_bPlus,    o.m_bQuotient,
                                        o.m_bDividedBy,   o.m_bHalf,     o.m_bDifference,  o.m_bLessThan,
                                        o.m_bDecreasedBy, o.m_bMinus,    o.m_bProduct,     o.m_bTimes,   o.m_bTwice,
                                        o.m_bSquared,     o.m_bCubed,    o.m_bNthPowerOf,  o.m_bToTheNth };
        // The index in the message is the position in both arrays, so 16 means the entry for
        // m_bNthPowerOf.
        for (int i = 0; i < 18; ++i)
            EXPECT_EQ(vocabulary[i], c.vocabulary[i]) << i;
        EXPECT_EQ(o.m_nComplexity, c.complexity);
        EXPECT_EQ(o.m_bCanBeEquation, c.equation);
        EXPECT_EQ(o.m_bCanBeInequality, c.inequality);
        EXPECT_EQ(o.m_bCanBeExpression, c.expression);
        EXPECT_EQ(o.m_nVariableForm, c.variableForm);
        // Still the 1 set before the preset, which shows that the question type was left alone.
        EXPECT_EQ(o.m_bMultipleChoice, 1);
    }
}

}  // namespace mverbalexpressionoptions_test
