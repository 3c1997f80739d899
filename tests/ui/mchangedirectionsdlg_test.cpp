/*
 * Checks the dialog that edits a document's directions, filling it through setDirections and
 * reading its widgets through form(). The editor's text, the preview built from it and the value
 * of getDirections are checked separately, because typing reaches the first two at once but enters
 * the third only when the dialog is accepted. The preview's line width depends on the current
 * document, so the wrapping test changes that shared document between calls.
 */
#include "headingtesting.h"

#include "math/mmathlist.h"
#include "support/scriptedinteraction.h"
#include "ui/mchangedirectionsdlg.h"
#include "ui/mmathlistwidget.h"

#include "ui_mchangedirectionsdlg.h"

#include <QSignalSpy>
#include <QTest>

namespace mchangedirectionsdlg_test {

namespace {

class ChangeDirectionsTest : public HeadingDocumentTest
{
};

const char kDirections[] = "Solve each equation for [x].";

} // namespace

TEST_F(ChangeDirectionsTest, Form)
{
    MChangeDirectionsDlg dialog(nullptr);
    Ui::MChangeDirectionsDlg* f = dialog.form();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("MChangeDirectionsDlg"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change Directions"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(dialog.size(), QSize(637, 172));
    EXPECT_EQ(f->label->text(), QStringLiteral("Directions:"));
    EXPECT_EQ(f->label_2->text(), QStringLiteral("Preview:"));
    EXPECT_EQ(f->buttonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_TRUE(dialog.getDirections().isEmpty());
    EXPECT_EQ(f->preview->list().count(), 0);
}

TEST_F(ChangeDirectionsTest, SetDirectionsFillsTheEditorAndABoldPreview)
{
    MChangeDirectionsDlg dialog(nullptr);
    Ui::MChangeDirectionsDlg* f = dialog.form();
    dialog.setDirections(kDirections);
    EXPECT_EQ(f->plainTextEdit->toPlainText(), QString::fromUtf8(kDirections));
    EXPECT_EQ(dialog.getDirections(), kDirections);

    // The preview holds the directions as the page sets them: bold.
    MMathList plain;
    plain.parseText(CString(kDirections), 100000, nullptr);
    MMathList bold(plain);
    bold.setWeight(700);
    const QSize previewSize = f->preview->sizeHint();
    MMathListWidget boldWidget;
    boldWidget.setList(bold);
    MMathListWidget plainWidget;
    plainWidget.setList(plain);
    // The source text is the same for either weight, so only the sizes tell them apart: the
    // preview must match the bold widget and be wider than the plain one.
    EXPECT_EQ(f->preview->list().toSourceText(), plain.toSourceText());
    EXPECT_EQ(previewSize, boldWidget.sizeHint());
    EXPECT_GT(previewSize.width(), plainWidget.sizeHint().width());
}

TEST_F(ChangeDirectionsTest, LongDirectionsWrapAtSevenEighthsOfThePrintableWidth)
{
    // Letter less two one-inch margins: 6.5 inches, so lines of at most
    // 5.6875 inches (546 pixels) in the preview. The lines are broken before
    // they are set in bold, as on the page, so they may grow a little.
    MChangeDirectionsDlg dialog(nullptr);
    QString text;
    for (int i = 0; i < 20; ++i)
        text += QStringLiteral("Simplify each expression. ");
    dialog.setDirections(CString(text));
    const QSize wrapped = dialog.form()->preview->sizeHint();
    // The integer limit is 546 * 11 / 10 = 600 pixels, which leaves 54 for the growth in bold; the
    // lower bound of 400 catches lines broken much too early.
    EXPECT_LE(wrapped.width() - 8, 546 * 11 / 10);
    EXPECT_GT(wrapped.width() - 8, 400);
    dialog.setDirections("Simplify each expression.");
    EXPECT_GT(wrapped.height(), 3 * dialog.form()->preview->sizeHint().height());

    // A wider page takes longer lines.
    document.setOrientation(1);
    dialog.setDirections(CString(text));
    // The width must now pass the 600 pixels that bounded the first page, so a later setDirections
    // has to use the document as it is at that moment.
    EXPECT_GT(dialog.form()->preview->sizeHint().width() - 8, 546 * 11 / 10);

    // Without a document, or with margins that leave no room, the lines are
    // those of Letter paper with one-inch margins.
    document.setOrientation(0);
    document.setMargins(8000, kInch, 8000, kInch);
    // The cast gives both elements one type, without which the list could not be deduced. The
    // fixture's document comes last and so is current again after the loop.
    for (MDocument* current : { static_cast<MDocument*>(nullptr), &document }) {
        MDocument::setCurrent(current);
        MChangeDirectionsDlg fallback(nullptr);
        fallback.setDirections(CString(text));
        EXPECT_EQ(fallback.form()->preview->sizeHint(), wrapped);
    }
}

TEST_F(ChangeDirectionsTest, TheSameTextLeavesTheEditorAlone)
{
    MChangeDirectionsDlg dialog(nullptr);
    Ui::MChangeDirectionsDlg* f = dialog.form();
    dialog.setDirections(kDirections);
    f->plainTextEdit->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->plainTextEdit, QStringLiteral(" Check"));
    // The spy starts after the typing and counts only what the second setDirections does. That
    // call must compare with the directions set before, not with the editor's text, or the typed
    // ending would be lost.
    QSignalSpy edits(f->plainTextEdit, &QPlainTextEdit::textChanged);
    dialog.setDirections(kDirections);
    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(f->plainTextEdit->toPlainText(), QString::fromUtf8(kDirections) + QStringLiteral(" Check"));
}

TEST_F(ChangeDirectionsTest, TypingUpdatesThePreviewAtOnce)
{
    MChangeDirectionsDlg dialog(nullptr);
    Ui::MChangeDirectionsDlg* f = dialog.form();
    dialog.setDirections("Solve");
    const QSize before = f->preview->sizeHint();
    f->plainTextEdit->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->plainTextEdit, QStringLiteral(" [x+1=2]"));
    EXPECT_GT(f->preview->sizeHint().width(), before.width());
    // The spaces around + and = were not typed; they show that the preview holds parsed math and
    // not a copy of the keys.
    EXPECT_EQ(f->preview->list().toSourceText().toQString().toStdString(), "Solve [x + 1 = 2]");
    // Typing alone does not change the directions.
    EXPECT_EQ(dialog.getDirections(), "Solve");
}

TEST_F(ChangeDirectionsTest, OkStoresTheEditAndCancelKeepsTheOldText)
{
    MScriptedInteraction script;
    auto typeAndClose = [](bool accept) {
        // The flag is captured by value because the returned step runs after typeAndClose has
        // returned.
        return [accept](QDialog& d) {
            auto* edit = static_cast<MChangeDirectionsDlg&>(d).form()->plainTextEdit;
            edit->moveCursor(QTextCursor::End);
            QTest::keyClicks(edit, QStringLiteral(" Show your work."));
            if (accept)
                d.accept();
            else
                d.reject();
        };
    };
    // Steps are used in the order they are added, so the rejecting one must come first to meet the
    // cancelled dialog below.
    script.onDialog(typeAndClose(false));
    script.onDialog(typeAndClose(true));

    MChangeDirectionsDlg cancelled(nullptr);
    cancelled.setDirections(kDirections);
    EXPECT_EQ(runModal(cancelled), QDialog::Rejected);
    EXPECT_EQ(cancelled.getDirections(), kDirections);

    MChangeDirectionsDlg accepted(nullptr);
    accepted.setDirections(kDirections);
    EXPECT_EQ(runModal(accepted), QDialog::Accepted);
    EXPECT_EQ(accepted.getDirections(), CString(QString::fromUtf8(kDirections) + QStringLiteral(" Show your work.")));
    EXPECT_TRUE(script.allStepsUsed());
}

}  // namespace mchangedirectionsdlg_test
