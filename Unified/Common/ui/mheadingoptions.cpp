/*
 * Connects the heading form to the dialog's own copy of the heading. The constructor copies the
 * document's heading, points the preview at the copy and fills the controls with their signals
 * blocked. From then on each edit goes through a slot that writes one field of the copy and
 * schedules a repaint, in which the preview reads the copy again. The document is never written
 * here.
 */
#include "mheadingoptions.h"

#include "ui_mheadingoptions.h"

#include "document/mdocument.h"

#include <QSignalBlocker>

namespace {

// Shows a stored text in a line edit without reporting it as an edit.
void showText(QLineEdit* edit, const CString& text)
{
    // Blocks the edit's signals until the function returns, so textChanged does not reach the slot
    // that would write the text back.
    const QSignalBlocker blocker(edit);
    edit->setText(text.toQString());
}

void showFlag(QCheckBox* box, bool checked)
{
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

} // namespace

MHeadingOptions::MHeadingOptions(const MDocument* document, QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui::MHeadingOptions)
{
    m_ui->setupUi(this);
    if (document)
        heading = document->heading();
    m_ui->preview->setHeading(&heading);
    fillControls();
    // With the second title selected, typing replaces it at once.
    m_ui->title2->setFocus();
    m_ui->title2->selectAll();
    resize(sizeHint());
}

MHeadingOptions::~MHeadingOptions()
{
    // The preview must not outlive the heading it points to.
    m_ui->preview->setHeading(nullptr);
    // Frees only the struct of pointers. The widgets are children of the dialog and go in the base
    // destructor, after the heading member is already destroyed.
    delete m_ui;
}

void MHeadingOptions::fillControls()
{
    // The controls take the heading's values silently: the heading already
    // holds them, and a text that is not valid UTF-8 must stay as it was
    // unless the user edits it.
    showText(m_ui->title1, heading.title1);
    showText(m_ui->title2, heading.title2);
    showText(m_ui->nameLabel, heading.nameLabel);
    showText(m_ui->dateLabel, heading.dateLabel);
    showText(m_ui->periodLabel, heading.periodLabel);
    showText(m_ui->additionalLabel, heading.additionalLabel);
    showFlag(m_ui->showName, heading.showName);
    showFlag(m_ui->showDate, heading.showDate);
    showFlag(m_ui->showPeriod, heading.showPeriod);
    showFlag(m_ui->showAdditional, heading.showAdditional);
    {
        // The braces end the blocking right after the value is set.
        const QSignalBlocker blocker(m_ui->version);
        m_ui->version->setValue(heading.version);
    }
    showFlag(m_ui->showVersion, heading.showVersion);
}

// An edit replaces the whole stored text with what the field shows, not just the changed part.
void MHeadingOptions::on_title1_textChanged(const QString& text)
{
    heading.title1 = CString(text);
    update();
}

void MHeadingOptions::on_title2_textChanged(const QString& text)
{
    heading.title2 = CString(text);
    update();
}

void MHeadingOptions::on_nameLabel_textChanged(const QString& text)
{
    heading.nameLabel = CString(text);
    update();
}

void MHeadingOptions::on_dateLabel_textChanged(const QString& text)
{
    heading.dateLabel = CString(text);
    update();
}

void MHeadingOptions::on_periodLabel_textChanged(const QString& text)
{
    heading.periodLabel = CString(text);
    update();
}

void MHeadingOptions::on_additionalLabel_textChanged(const QString& text)
{
    heading.additionalLabel = CString(text);
    update();
}

void MHeadingOptions::on_version_valueChanged(int value)
{
    heading.version = value;
    update();
}

// Only the flag changes; the label's text is kept for when it is shown again.
void MHeadingOptions::on_showName_toggled(bool checked)
{
    heading.showName = checked;
    update();
}

void MHeadingOptions::on_showDate_toggled(bool checked)
{
    heading.showDate = checked;
    update();
}

void MHeadingOptions::on_showPeriod_toggled(bool checked)
{
    heading.showPeriod = checked;
    update();
}

void MHeadingOptions::on_showAdditional_toggled(bool checked)
{
    heading.showAdditional = checked;
    update();
}

void MHeadingOptions::on_showVersion_toggled(bool checked)
{
    heading.showVersion = checked;
    update();
}
