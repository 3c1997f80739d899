/*
 * Asks whether a run that fell short should go on, and reports the choice as the dialog's result
 * code. A click reaches buttonClicked, which compares the button with those the box holds for
 * Retry and Ok and calls done() with the matching code. accept() is emptied so that it cannot end
 * the dialog first or change that code.
 */
#include "mregeneratefaileddlg.h"

#include "ui_mregeneratefaileddlg.h"

#include <QPushButton>
#include <QStyle>

namespace {

// The margin a button gets on each side when it has no style to ask.
constexpr int kFallbackButtonMargin = 6;

} // namespace

MRegenerateFailedDlg::MRegenerateFailedDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui::MRegenerateFailedDlg)
{
    m_ui->setupUi(this);
    QPushButton* retry = m_ui->buttonBox->button(QDialogButtonBox::Retry);
    retry->setText(tr("Keep trying..."));
    // The longer text needs room beyond the button's own margins.
    const QStyle* style = retry->style();
    const int margin = style ? style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, retry) : kFallbackButtonMargin;
    const QSize hint = retry->sizeHint();
    // Only the width grows, by four margins: a hint of 90 by 24 with a margin of 6 gives a minimum
    // of 114 by 24.
    retry->setMinimumSize(hint.width() + 4 * margin, hint.height());
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &MRegenerateFailedDlg::buttonClicked);
}

MRegenerateFailedDlg::~MRegenerateFailedDlg()
{
    delete m_ui;
}

QAbstractButton* MRegenerateFailedDlg::keepTryingButton() const
{
    return m_ui->buttonBox->button(QDialogButtonBox::Retry);
}

QAbstractButton* MRegenerateFailedDlg::okButton() const
{
    return m_ui->buttonBox->button(QDialogButtonBox::Ok);
}

// QDialog's own version would end the dialog with Accepted, and a click on the retry button could
// then pass for OK.
void MRegenerateFailedDlg::accept()
{
}

void MRegenerateFailedDlg::setNumGenerated(int num)
{
    m_ui->label->setText(tr("Only %n unique question(s) could be generated.", nullptr, num) + QStringLiteral("\n\n")
                         + tr("This must be near the theoretical maximum for the selected options.  To generate "
                              "more questions, relax the options or keep trying."));
}

void MRegenerateFailedDlg::buttonClicked(QAbstractButton* button)
{
    if (button == keepTryingButton())
        done(kKeepTrying);
    else if (button == okButton())
        done(QDialog::Accepted);
}
