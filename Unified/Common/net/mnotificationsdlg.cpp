/*
 * Lays out the notification window in code and turns a press on its picture into a browser call.
 * The label reports presses through its clicked signal, the dialog's slot tests the link, and the
 * shell opens it. The link is fixed at construction, and hasLink decides both the cursor and what
 * a click does.
 */
#include "mnotificationsdlg.h"

#include "mnetworkshell.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
constexpr int kGap = 8;
} // namespace

MClickableLabel::MClickableLabel(QWidget* parent)
    : QLabel(parent, Qt::WindowFlags())
{
}

void MClickableLabel::mousePressEvent(QMouseEvent*)
{
    // The press itself counts as the click, with whichever button; no release is awaited.
    emit clicked();
}

MNotificationsDlg::MNotificationsDlg(const QPixmap& picture, const QUrl& link, QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_link(link)
{
    setObjectName(QStringLiteral("MNotificationsDlg"));
    resize(182, 127);
    setWindowTitle(tr("Tarvel Software Notification"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    m_imageLabel = new MClickableLabel(this);
    m_imageLabel->setObjectName(QStringLiteral("imageLabel"));
    m_imageLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_imageLabel);
    layout->addSpacing(kGap);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    row->addWidget(buttons);
    row->addSpacing(kGap);
    layout->addLayout(row);
    layout->addSpacing(kGap);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Close has the reject role, so this is the connection that the button uses.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_imageLabel->setPixmap(picture);
    if (hasLink())
        m_imageLabel->setCursor(Qt::PointingHandCursor);
    connect(m_imageLabel, &MClickableLabel::clicked, this, &MNotificationsDlg::imageLabel_clicked);
}

bool MNotificationsDlg::hasLink() const
{
    return m_link.isValid() && m_link.scheme() == QLatin1String("https") && !m_link.host().isEmpty();
}

void MNotificationsDlg::imageLabel_clicked()
{
    // Tested again here because the label emits clicked for a picture without a link too.
    if (hasLink())
        networkShell().openUrl(m_link);
}
