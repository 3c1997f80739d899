/*
 * Fills the form from the running program's product information, then picks the logo to suit the
 * screen density and fits the dialog to the result. The constructor does all of this once, so
 * later changes to the product information do not show in an open box. The class owns the form
 * object and frees it in the destructor.
 */
#include "maboutbox.h"

#include "mapplication.h"
#include "minteraction.h"

#include "ui_maboutbox.h"

#include <QFile>

namespace {

const char kLogo[] = ":/AppSpecific/res/AboutBoxLogo.png";
const char kLogoDoubleResolution[] = ":/AppSpecific/res/AboutBoxLogo 2x.png";
const char kNoticeStyle[] = "QLabel {color: gray;}";

// The toolkit's open-source licence: from version 5.7 on it is offered
// under version 3 of the LGPL only.
QString toolkitLicenceVersion()
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 7, 0)
    return QStringLiteral("3");
#else
    return QStringLiteral("2.1");
#endif
}

} // namespace

MAboutBox::MAboutBox(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui::MAboutBox)
{
    m_ui->setupUi(this);

    const ProgramInfo& info = MApplication::instance()->programInfo();
    setWindowTitle(tr("About %1").arg(info.productName()));
    m_ui->name->setText(info.productName());
    m_ui->version->setText(tr("Version %1").arg(info.version().print(2).toQString()));
    m_ui->qtLabel->setText(
        tr("This software uses the <a href=\"Qt\" style=\"color:gray;\">Qt Toolkit</a> under the GNU LGPL version %1.")
            .arg(toolkitLicenceVersion()));

    const QString noticeStyle = QString::fromLatin1(kNoticeStyle);
    m_ui->twCopyright->setStyleSheet(noticeStyle);
    m_ui->qtLabel->setStyleSheet(noticeStyle);
    m_ui->digiaCopyright->setStyleSheet(noticeStyle);

    m_ui->banner->setAspectRatioMode(Qt::KeepAspectRatioByExpanding);
    QPixmap logo(QString::fromLatin1(kLogo));
    const QString sharper = QString::fromLatin1(kLogoDoubleResolution);
    // The sharper picture is used only at a ratio of exactly 2.0 and when the resource exists; at
    // 1.5, say, the plain logo stays.
    if (devicePixelRatioF() == 2.0 && QFile::exists(sharper)) {
        logo = QPixmap(sharper);
        logo.setDevicePixelRatio(2.0);
    }
    m_ui->banner->setPixmap(logo);
    resize(sizeHint());
}

MAboutBox::~MAboutBox()
{
    delete m_ui;
}

// Connected by its name through setupUi, so renaming it cuts the link off.
void MAboutBox::on_qtLabel_linkActivated(const QString& /*link*/)
{
    interaction().aboutQt(this, tr("About Qt"));
}
