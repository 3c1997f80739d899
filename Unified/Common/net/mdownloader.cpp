/*
 * Follows one network reply in a small dialog that closes with 1 for success and 0 for failure.
 * The constructor builds the widgets and ties the reply's signals to the slots; the progress slots
 * share showProgress, and replyFinished settles the final texts and buttons. exec first waits
 * without a window and opens the dialog only when the transfer outlasts showDelay. The m_finished
 * flag and the transferEnded signal are how replyFinished ends that hidden wait.
 */
#include "mdownloader.h"

#include "networkreplies.h"

#include <QAuthenticator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <climits>

MDownloader::MDownloader(QNetworkReply* reply, QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_reply(reply)
    , m_replyInfo(reply, nullptr)
{
    setObjectName(QStringLiteral("MDownloader"));
    resize(330, 143);
    setMinimumSize(330, 140);
    setWindowTitle(tr("Downloading..."));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setAlignment(Qt::AlignCenter);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setTextVisible(false);
    m_details = new QLabel(this);
    m_details->setObjectName(QStringLiteral("details"));
    m_details->setAlignment(Qt::AlignCenter);
    // The reasons shown may one day carry what a server sent: never markup.
    m_status->setTextFormat(Qt::PlainText);
    m_details->setTextFormat(Qt::PlainText);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setAutoDefault(false);
    m_okButton = new QPushButton(tr("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setAutoDefault(false);
    row->addStretch(1);
    row->addWidget(m_cancelButton);
    row->addWidget(m_okButton);
    row->addStretch(1);
    layout->addWidget(m_status);
    layout->addWidget(m_progressBar);
    layout->addWidget(m_details);
    layout->addLayout(row);
    // Connects on_cancelButton_clicked and on_okButton_clicked by object name, so it has to run
    // after the buttons exist and carry their names; renaming either one silently cuts its slot
    // off.
    QMetaObject::connectSlotsByName(this);

    m_okButton->hide();
    // An empty range makes the bar a busy indicator until a total is known.
    m_progressBar->setRange(0, 0);
    m_status->setText(tr("Connecting..."));
    m_details->clear();
    if (!reply)
        return;
    // The signal belongs to the manager, so it also fires for other replies of the same manager.
    if (QNetworkAccessManager* manager = reply->manager())
        connect(manager, &QNetworkAccessManager::authenticationRequired, this, &MDownloader::authenticate);
    connect(reply, &QNetworkReply::uploadProgress, this, &MDownloader::replyUploadProgress);
    connect(reply, &QNetworkReply::downloadProgress, this, &MDownloader::replyDownloadProgress);
    connect(reply, &QNetworkReply::sslErrors, this, &MDownloader::replySslErrors);
    connect(reply, &QNetworkReply::finished, this, &MDownloader::replyFinished);
}

int MDownloader::exec()
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop wait;
    QTimer slice;
    slice.setSingleShot(true);
    connect(&slice, &QTimer::timeout, &wait, &QEventLoop::quit);
    connect(this, &MDownloader::transferEnded, &wait, &QEventLoop::quit);
    // The loop wakes both at the end of a slice and at the end of the transfer, so the flag
    // decides, not the wake-up.
    while (!m_finished) {
        const qint64 waited = clock.elapsed();
        if (showDelay >= 0 && waited >= showDelay)
            return MFixedSizeDialog::exec();
        // The last slice is cut to what remains of the delay: with showDelay 1000 and 900 ms
        // waited, it lasts at most 100 ms. A negative showDelay never opens the dialog.
        const qint64 left = showDelay >= 0 ? showDelay - waited : kWaitSliceMs;
        slice.start(int(qMin<qint64>(left, kWaitSliceMs)));
        // User input is held back, not dropped, so the rest of the program cannot be operated
        // during the hidden wait.
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return result();
}

void MDownloader::authenticate(QNetworkReply*, QAuthenticator*)
{
    // Left unanswered: the transfer ends with the authentication error.
}

void MDownloader::replyUploadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    showProgress(tr("Sending request..."), bytesSent, bytesTotal);
}

void MDownloader::replyDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    showProgress(tr("Downloading..."), bytesReceived, bytesTotal);
}

void MDownloader::showProgress(const QString& status, qint64 done, qint64 total)
{
    QString details;
    // Qt reports -1 for an unknown total; such a total, or 0, gives no percentage and must not
    // reach the division. 512 of 2048 bytes gives 25%.
    if (total > 0)
        details = QStringLiteral("%1 / %2 (%3%)").arg(formatByteSize(done), formatByteSize(total)).arg(done * 100 / total);
    else
        details = formatByteSize(done);
    const QString speed = m_replyInfo.speedText();
    if (!speed.isEmpty())
        details += tr(" at ") + speed;
    if (total > 0) {
        // The bar counts in ints; large transfers are shown in KiB.
        const int shift = total > INT_MAX ? 10 : 0;
        // Both numbers are shifted alike, which keeps their ratio: a total of 3221225472 bytes
        // becomes a range of 3145728.
        m_progressBar->setRange(0, int(total >> shift));
        m_progressBar->setValue(int(done >> shift));
    } else {
        m_progressBar->setRange(0, 0);
    }
    m_status->setText(status);
    m_details->setText(details);
}

// Only displays the errors. Since ignoreSslErrors is not called, the transfer fails and
// replyFinished then replaces these texts.
void MDownloader::replySslErrors(const QList<QSslError>& errors)
{
    QStringList texts;
    for (const QSslError& error : errors)
        texts << error.errorString();
    m_status->setText(tr("SSL Error"));
    m_details->setText(texts.join(QLatin1Char('\n')));
}

void MDownloader::replyFinished()
{
    m_finished = true;
    m_cancelButton->hide();
    m_okButton->show();
    if (replyError(m_reply) == QNetworkReply::NoError) {
        m_status->setText(tr("Done"));
        m_details->clear();
    } else {
        m_status->setText(tr("Error"));
        m_details->setText(replyFailureText(m_reply));
    }
    if (autoClose)
        done(successResult());
    // Comes after done(), so with autoClose the result is already set when exec wakes and returns
    // it.
    emit transferEnded();
}

int MDownloader::successResult() const
{
    return m_reply && replyError(m_reply) == QNetworkReply::NoError ? 1 : 0;
}

void MDownloader::on_cancelButton_clicked()
{
    // abort() makes the reply emit finished, so a cancelled transfer ends through replyFinished
    // like any other failure.
    if (m_reply)
        m_reply->abort();
}

void MDownloader::on_okButton_clicked()
{
    done(successResult());
}
