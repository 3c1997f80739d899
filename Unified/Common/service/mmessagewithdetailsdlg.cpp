/*
 * Builds a message dialog on a designer form and, if there are details, adds a folding section
 * with a read-only text field to it. Without details the section and field pointers stay null, so
 * callers of the getters must check them.
 */
#include "mmessagewithdetailsdlg.h"

#include "section.h"

#include "ui_mmessagewithdetailsdlg.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

MMessageWithDetailsDlg::MMessageWithDetailsDlg(const QString& message, const QString& details, const QString& title,
                                               QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui::MMessageWithDetailsDlg)
{
    m_ui->setupUi(this);
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    if (!details.isEmpty()) {
        m_section = new Section(tr("Details"), kSectionAnimationMs, this);
        m_details = new QPlainTextEdit(m_section);
        // The text can be neither selected nor edited, and with the frame gone and an arrow cursor
        // it reads like a label.
        m_details->setTextInteractionFlags(Qt::NoTextInteraction);
        m_details->setFrameShape(QFrame::NoFrame);
        m_details->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        m_details->viewport()->setCursor(Qt::ArrowCursor);
        m_details->setPlainText(details);
        auto* layout = new QVBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_details);
        m_section->setContentLayout(layout);
        m_ui->verticalLayout->insertWidget(1, m_section);
    }
    m_ui->messageLabel->setText(message);
}

MMessageWithDetailsDlg::~MMessageWithDetailsDlg()
{
    // The form object is no QObject child and needs its own delete; the widgets it points to
    // belong to the dialog.
    delete m_ui;
}
