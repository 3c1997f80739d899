// The developer's inspection window: the four printed forms of a question
// in their cells, the special options a math-object question uses, and the
// inspected question left as it was.

#include "document/questiontesting.h"

#include "questions/mdocumentshell.h"
#include "questions/mexpquestion.h"
#include "questions/mquestioninspector.h"
#include "geometry/mshape.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace mquestioninspector_test {

namespace {

// An empty cell, a widget that is no label and a label without text all give an empty string, so
// comparing with a real text also proves that the label is there.
QString textAt(QGridLayout& grid, int row, int column)
{
    QLayoutItem* item = grid.itemAtPosition(row, column);
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

// Gives a null image when the cell has no label or the label no picture, which the tests check
// before comparing sizes.
QImage pictureAt(QGridLayout& grid, int row, int column)
{
    QLayoutItem* item = grid.itemAtPosition(row, column);
    auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

// Records the window it is asked to run instead of showing it.
class RecordingShell : public MDocumentShell
{
public:
    QString productName() const override { return QString(); }
    QString productVersion() const override { return QString(); }
    void warn(const QString&, const QString&) override {}
    void showReadOnlyNotice() override {}
    // The dialog is only looked at during the call, so the texts are copied out here. Returning at
    // once keeps the test from waiting for a user.
    int runDialog(QDialog& dialog) override
    {
        auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
        // Each run replaces the lines of the one before, while runs keeps adding up.
        optionLines.clear();
        // The special options start at row 6, one to a row, below the four pictures. A dialog
        // without a grid gives an empty list.
        for (int row = 6; grid && row < grid->rowCount(); ++row)
            optionLines << textAt(*grid, row, 0);
        ++runs;
        return 0;
    }

    int runs = 0;
    QStringList optionLines;
};

} // namespace

TEST(QuestionInspectorTest, FourFormsInTheirCellsAndTheQuestionUnchanged)
{
    const std::unique_ptr<MExpQuestion> question(newSampleQuestion(kQuestionFreeResponse));
    // The question starts as free response with its answer hidden, so drawing the other forms
    // needs a different type and a revealed answer; the checks at the end prove that neither
    // sticks.
    question->setAnswerRevealed(false);
    const QStringList none;
    // An empty list of options still yields one row, the line saying that none are used.
    const std::unique_ptr<QDialog> window = makeInspectionWindow(*question, &none);
    auto* grid = qobject_cast<QGridLayout*>(window->layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnCount(), 5);
    EXPECT_EQ(textAt(*grid, 0, 2), "Ans Hidden");
    EXPECT_EQ(textAt(*grid, 0, 4), "Ans Revealed");
    EXPECT_EQ(textAt(*grid, 2, 0), "Free Response");
    EXPECT_EQ(textAt(*grid, 4, 0), "Multiple Choice");
    EXPECT_EQ(textAt(*grid, 6, 0), "No special options used");
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));

    // Every form is drawn, and the multiple-choice form is taller than the
    // free-response one (its choices), the revealed one differs from the hidden.
    const QImage freeHidden = pictureAt(*grid, 2, 2);
    // Row 2 holds free response and row 4 multiple choice; column 2 has the answer hidden and
    // column 4 revealed.
    const QImage choiceHidden = pictureAt(*grid, 4, 2);
    const QImage choiceRevealed = pictureAt(*grid, 4, 4);
    ASSERT_FALSE(freeHidden.isNull());
    ASSERT_FALSE(pictureAt(*grid, 2, 4).isNull());
    ASSERT_FALSE(choiceHidden.isNull());
    EXPECT_GT(choiceHidden.height(), freeHidden.height());
    EXPECT_NE(choiceHidden, choiceRevealed);

    EXPECT_EQ(question->getQuestionType(), kQuestionFreeResponse);
    EXPECT_FALSE(question->isAnswerRevealed());
}

TEST(QuestionInspectorTest, InspectListsTheSpecialOptionsInUse)
{
    RecordingShell shell;
    // The shell is set globally but lives on this test's stack, so it must be unset before the
    // test returns.
    setDocumentShell(&shell);
    const std::unique_ptr<MExpQuestion> question(newSampleQuestion());
    question->inspect();
    EXPECT_EQ(shell.optionLines, QStringList({ QStringLiteral("No special options used") }));

    question->adoptWorkShape(new MShape(CString("work")));
    question->setAlwaysShowWorkShape(1);
    question->inspect();
    // The order of the rows counts as well as their texts.
    EXPECT_EQ(shell.optionLines,
              QStringList({ QStringLiteral("Work shape"), QStringLiteral("Always show work shape") }));
    EXPECT_EQ(shell.runs, 2);
    setDocumentShell(nullptr);
}

}  // namespace mquestioninspector_test
