#include "headingtesting.h"
#include "referenceimage.h"

#include "support/scriptedinteraction.h"
#include "ui/mheadingoptions.h"
#include "ui/mheadingwidget.h"

#include "ui_mheadingoptions.h"

#include <QTest>

namespace mheadingoptions_test {

namespace {

class HeadingOptionsTest : public HeadingDocumentTest
{
protected:
    // The calling order of both callers: run the dialog on the document and
    // put the edited heading back only when it is accepted.
    int runOnDocument()
    {
        MHeadingOptions dialog(&document, nullptr);
        const int result = runModal(dialog);
        if (result == QDialog::Accepted) {
            document.setHeading(dialog.heading);
            document.setModified(true);
        }
        return result;
    }
};

} // namespace

TEST_F(HeadingOptionsTest, FormAndFilledControls)
{
    MHeadingOptions dialog(&document, nullptr);
    Ui::MHeadingOptions* f = dialog.form();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Modify Heading"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_EQ(dialog.size(), dialog.sizeHint());
    EXPECT_EQ(f->groupBox->title(), QStringLiteral("Title 1"));
    EXPECT_EQ(f->groupBox_2->title(), QStringLiteral("Title 2"));
    EXPECT_EQ(f->groupBox_3->title(), QStringLiteral("Student Information"));
    EXPECT_EQ(f->showName->text(), QStringLiteral("Show name line and label it"));
    EXPECT_EQ(f->showAdditional->text(), QStringLiteral("Show additional line and label it"));
    EXPECT_EQ(f->label->text(), QStringLiteral("Version:"));
    EXPECT_EQ(f->showVersion->text(), QStringLiteral("Include the version number"));
    EXPECT_EQ(f->preview->frameShape(), QFrame::Box);
    EXPECT_EQ(f->preview->frameShadow(), QFrame::Sunken);

    // The preview shows the dialog's own copy.
    EXPECT_EQ(f->preview->heading(), &dialog.heading);
    EXPECT_EQ(dialog.heading, document.heading());

    EXPECT_EQ(f->title1->text(), QStringLiteral("Algebra 1"));
    EXPECT_EQ(f->title2->text(), QStringLiteral("Unit 3 Quiz"));
    EXPECT_EQ(f->nameLabel->text(), QStringLiteral("Name"));
    EXPECT_EQ(f->dateLabel->text(), QStringLiteral("Date"));
    EXPECT_EQ(f->periodLabel->text(), QStringLiteral("Period"));
    EXPECT_EQ(f->additionalLabel->text(), QStringLiteral("Score"));
    EXPECT_TRUE(f->showName->isChecked());
    EXPECT_TRUE(f->showDate->isChecked());
    EXPECT_TRUE(f->showPeriod->isChecked());
    EXPECT_FALSE(f->showAdditional->isChecked());
    EXPECT_EQ(f->version->value(), 2);
    EXPECT_FALSE(f->showVersion->isChecked());

    // The second title has the focus with its text selected, to be typed over.
    EXPECT_EQ(dialog.focusWidget(), f->title2);
    EXPECT_EQ(f->title2->selectedText(), f->title2->text());

    // Without a document the dialog starts from an empty heading.
    MHeadingOptions blank(nullptr, nullptr);
    EXPECT_EQ(blank.heading, MHeading());
    EXPECT_TRUE(blank.form()->title1->text().isEmpty());
}

TEST_F(HeadingOptionsTest, EveryControlEditsTheWorkingCopy)
{
    MHeadingOptions dialog(&document, nullptr);
    Ui::MHeadingOptions* f = dialog.form();
    struct TextCase {
        QLineEdit* edit;
        CString MHeading::*field;
    };
    const TextCase texts[] = {
        { f->title1, &MHeading::title1 },
        { f->title2, &MHeading::title2 },
        { f->nameLabel, &MHeading::nameLabel },
        { f->dateLabel, &MHeading::dateLabel },
        { f->periodLabel, &MHeading::periodLabel },
        { f->additionalLabel, &MHeading::additionalLabel },
    };
    for (const TextCase& c : texts) {
        SCOPED_TRACE(c.edit->objectName().toStdString());
        QTest::keyClicks(c.edit, QStringLiteral("x"));
        EXPECT_EQ(dialog.heading.*c.field, CString(c.edit->text()));
        // Texts are kept as UTF-8.
        c.edit->setText(QStringLiteral("P\u00e9riode"));
        EXPECT_EQ(dialog.heading.*c.field, "P\xC3\xA9riode");
    }
    struct FlagCase {
        QCheckBox* box;
        bool MHeading::*field;
    };
    const FlagCase flags[] = {
        { f->showName, &MHeading::showName },
        { f->showDate, &MHeading::showDate },
        { f->showPeriod, &MHeading::showPeriod },
        { f->showAdditional, &MHeading::showAdditional },
        { f->showVersion, &MHeading::showVersion },
    };
    for (const FlagCase& c : flags) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        const bool before = dialog.heading.*c.field;
        c.box->click();
        EXPECT_EQ(dialog.heading.*c.field, !before);
    }
    f->version->setValue(7);
    EXPECT_EQ(dialog.heading.version, 7);
    // The version cannot go below 1.
    f->version->setValue(0);
    EXPECT_EQ(f->version->value(), 1);
    EXPECT_EQ(dialog.heading.version, 1);
    // Edits stay in the dialog until the caller takes them.
    EXPECT_EQ(document.heading(), sampleHeading());
}

TEST_F(HeadingOptionsTest, CancelLeavesTheDocumentAlone)
{
    MScriptedInteraction script;
    script.onDialog([](QDialog& d) {
        auto& dialog = static_cast<MHeadingOptions&>(d);
        dialog.form()->title1->setText(QStringLiteral("Changed"));
        dialog.form()->showName->setChecked(false);
        EXPECT_EQ(dialog.heading.title1, "Changed");
        d.reject();
    });
    EXPECT_EQ(runOnDocument(), QDialog::Rejected);
    EXPECT_EQ(document.heading(), sampleHeading());
    EXPECT_FALSE(document.isModified());
}

TEST_F(HeadingOptionsTest, OkTakesTheEditsAndOkAloneKeepsTheHeading)
{
    MScriptedInteraction script;
    script.onDialog([](QDialog& d) {
        auto& dialog = static_cast<MHeadingOptions&>(d);
        dialog.form()->title2->setText(QStringLiteral("Unit 4 Test"));
        dialog.form()->showVersion->setChecked(true);
        d.accept();
    });
    EXPECT_EQ(runOnDocument(), QDialog::Accepted);
    MHeading expected = sampleHeading();
    expected.title2 = "Unit 4 Test";
    expected.showVersion = true;
    EXPECT_EQ(document.heading(), expected);

    // A heading read from an old file may hold bytes that are not UTF-8;
    // showing them must not rewrite them when nothing is edited.
    MHeading legacy = sampleHeading();
    legacy.title1 = "Ann\xE9" "e 1";
    document.setHeading(legacy);
    document.setModified(false);
    script.onDialog([](QDialog& d) { d.accept(); });
    EXPECT_EQ(runOnDocument(), QDialog::Accepted);
    EXPECT_EQ(document.heading(), legacy);
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(script.allStepsUsed());
}

TEST_F(HeadingOptionsTest, PreviewFollowsTheNameLine)
{
    MHeadingOptions dialog(&document, nullptr);
    Ui::MHeadingOptions* f = dialog.form();
    // The preview takes its place in the dialog before it is painted.
    dialog.layout()->activate();
    const QImage shown = renderWidget(*f->preview);

    f->showName->click();
    EXPECT_FALSE(dialog.heading.showName);
    const QImage hidden = renderWidget(*f->preview);
    EXPECT_NE(shown, hidden);
    // Only the right-hand block changes: the name line goes, the titles stay.
    const int third = shown.width() / 3;
    EXPECT_EQ(shown.copy(0, 0, third, shown.height()), hidden.copy(0, 0, third, hidden.height()));

    // The label waits in its field and comes back with the line.
    EXPECT_EQ(f->nameLabel->text(), QStringLiteral("Name"));
    EXPECT_EQ(dialog.heading.nameLabel, "Name");
    f->showName->click();
    EXPECT_EQ(renderWidget(*f->preview), shown);
}

}  // namespace mheadingoptions_test
