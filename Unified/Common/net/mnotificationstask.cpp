/*
 * Runs one notification check as a chain of two downloads driven by finished signals. start
 * requests the feed, parameterReplyFinished filters its records and requests one picture, and
 * imageReplyFinished decodes that picture and shows the dialog. The steps share m_records,
 * m_chosen and m_highResolution, which the second step sets and the third reads. The chain simply
 * stops when a request is not sent or a picture is refused. The ID of the last notification shown
 * is kept in the settings, the day of the next check by the shell.
 */
#include "mnotificationstask.h"

#include "mnetworkrequesthelper.h"
#include "mnetworkshell.h"
#include "mnotificationsdlg.h"
#include "networkreplies.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImageReader>
#include <QNetworkReply>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QXmlStreamReader>

#include <limits>

namespace {

const char* const kLastShownKey = "Notifications/LastNotificationReceived";
// At 6 bits a character, 21 characters keep 126 of the digest's 256 bits.
constexpr int kCheckValueLength = 21;
constexpr int kDaysAfterFailure = 3;
constexpr int kDaysAfterOne = 7;
constexpr int kDaysWhileMore = 1;

// Tries Qt's text format first, then month-day-year: "3-9-2024" is 9 March. Text that fits neither
// gives an invalid date, which qualifies takes as no lower bound for StartDate but as a refusal
// for EndDate.
QDate dateFromText(const QString& text)
{
    const QDate date = QDate::fromString(text, Qt::TextDate);
    return date.isValid() ? date : QDate::fromString(text, QStringLiteral("M-d-yyyy"));
}

// A bound that is given but cannot be read (a part beyond the 32-bit range)
// leaves the record for no program at all: read as any other value it could
// let every program through. An empty one keeps its default.
void readVersionBounds(MNotificationRecord& record, const QString& text, bool lower)
{
    MVersion& bound = lower ? record.MinVersion : record.MaxVersion;
    if (bound.parse(CString(text)) || text.isEmpty())
        return;
    // Both bounds are set because the other element may still follow and replace its own: a
    // readable MaxVersion after an unreadable MinVersion still meets a minimum at the top.
    constexpr qint32 kTop = std::numeric_limits<qint32>::max();
    record.MinVersion = MVersion(kTop, kTop, kTop, kTop);
    record.MaxVersion = MVersion();
}

// Element names match in any case and unknown ones are ignored. A number that cannot be read
// becomes 0, which refuses the record: no product bit is in a ForProducts of 0, and an ID of 0 is
// not above a last shown ID that starts at 0.
void setValue(MNotificationRecord& record, const QString& element, const QString& text)
{
    const auto is = [&element](const char* name) { return element.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("ID"))
        record.ID = text.trimmed().toInt();
    else if (is("ImageURL"))
        record.ImageURL = QUrl(text.trimmed(), QUrl::TolerantMode);
    else if (is("hURL"))
        record.hURL = text.trimmed();
    else if (is("Image2xResURL"))
        record.Image2xResURL = QUrl(text.trimmed(), QUrl::TolerantMode);
    else if (is("hImage2xResURL"))
        record.hImage2xResURL = text.trimmed();
    else if (is("ClickURL"))
        record.ClickURL = QUrl(text.trimmed(), QUrl::TolerantMode);
    else if (is("hClickURL"))
        record.hClickURL = text.trimmed();
    else if (is("StartDate"))
        record.StartDate = dateFromText(text.trimmed());
    else if (is("EndDate"))
        record.EndDate = dateFromText(text.trimmed());
    else if (is("ForProducts"))
        record.ForProducts = text.trimmed().toInt();
    else if (is("MinVersion"))
        readVersionBounds(record, text.trimmed(), true);
    else if (is("MaxVersion"))
        readVersionBounds(record, text.trimmed(), false);
    else if (is("Platform"))
        record.Platform = text.trimmed();
}

bool isRecordElement(const QStringRef& name)
{
    return name.compare(QLatin1String("Notification"), Qt::CaseInsensitive) == 0;
}

bool onConfiguredHost(const QUrl& url)
{
    return isOnHost(url, configuredWebHost())
        || (!configuredDownloadHost().isEmpty() && isOnHost(url, configuredDownloadHost()));
}

void setNextCheck(int days)
{
    networkShell().setNextNotificationCheck(QDate::currentDate().addDays(days));
}

} // namespace

QString notificationCheckValue(const QUrl& link)
{
    // The hash covers the display form of the address, not the raw text of the feed, so whoever
    // writes the feed must hash that same form.
    const QByteArray digest = QCryptographicHash::hash(link.toDisplayString().toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(
        digest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).left(kCheckValueLength));
}

MNotificationsTask::MNotificationsTask(QObject* parent)
    : QObject(parent)
{
}

MNotificationsTask::~MNotificationsTask()
{
    // Neither slot deletes its reply, so both last as long as the task. Deleting null does
    // nothing, which covers a request that was never sent.
    delete m_feedReply;
    delete m_imageReply;
}

void MNotificationsTask::start()
{
    logNetworkInfo("Beginning notifications task");
    MNetworkRequestHelper helper(networkShell());
    helper.url = hostUrl(configuredWebHost(), QStringLiteral("/notifications/notifications.xml"));
    // hostUrl builds an http address and get sends nothing but https, so this must come before
    // get.
    helper.useHttpsIfPossible();
    helper.userAgent = userAgentFor(QStringLiteral("Notification check - "));
    helper.maxReplyBytes = kMaxFeedBytes;
    m_feedReply = helper.get();
    // Without a reply the check ends here and the day of the next one stays as it was.
    if (m_feedReply)
        connect(m_feedReply, &QNetworkReply::finished, this, &MNotificationsTask::parameterReplyFinished);
}

// Reads token by token. Only the first text directly after an element's start tag is taken as its
// value.
QList<MNotificationRecord> MNotificationsTask::readFeed(QXmlStreamReader& reader)
{
    QList<MNotificationRecord> records;
    bool inRecord = false;
    MNotificationRecord record;
    bool pending = false; // the current token still waits to be handled
    while (pending || !reader.atEnd()) {
        if (!pending)
            reader.readNext();
        pending = false;
        // Leaves the loop instead of returning, so that a record still open at the error is added
        // below.
        if (reader.hasError())
            break;
        if (reader.isStartElement() && isRecordElement(reader.name())) {
            // A new record that starts before the last one has ended closes that one as it stands.
            if (inRecord)
                records << record;
            if (records.size() >= kMaxRecords)
                return records;
            // Back to the defaults, so that an element missing here does not inherit the previous
            // record's value.
            record = MNotificationRecord();
            inRecord = true;
        } else if (reader.isEndElement() && isRecordElement(reader.name())) {
            if (inRecord)
                records << record;
            inRecord = false;
            if (records.size() >= kMaxRecords)
                return records;
        } else if (inRecord && reader.isStartElement()) {
            const QString element = reader.name().toString();
            reader.readNext();
            if (reader.isCharacters()) {
                setValue(record, element, reader.text().toString());
            } else {
                setValue(record, element, QString());
                // The token read in search of text was something else and must go through the loop
                // itself. In "<A><ID>5</ID></A>", A gets an empty value and the start of ID is
                // handled next; without this, ID would be skipped.
                pending = !reader.hasError() && !reader.atEnd();
            }
        }
    }
    // A record cut short by the end of the input counts with what it has.
    if (inRecord && records.size() < kMaxRecords)
        records << record;
    return records;
}

bool MNotificationsTask::qualifies(const MNotificationRecord& record, qint32 lastShown, const QDate& today)
{
    const MNetworkShell& shell = networkShell();
    const int productBit = shell.notificationProductBit();
    const MVersion version = shell.programVersion();
    // The test for an empty platform text keeps a shell without one from matching a record whose
    // Platform is empty.
    const bool platform = record.Platform.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0
        || (!shell.platformText().isEmpty() && record.Platform.compare(shell.platformText(), Qt::CaseInsensitive) == 0);
    // Dates and versions include both ends. A product bit of 4 passes the default ForProducts of
    // 2047, a bit of 2048 does not. The picture always needs its check value, the sharper picture
    // and the click address only when they are given.
    return record.ID > lastShown && record.ImageURL.isValid() && onConfiguredHost(record.ImageURL)
        && !(record.StartDate.isValid() && today < record.StartDate) && record.EndDate.isValid()
        && today <= record.EndDate && productBit != 0 && (record.ForProducts & productBit) != 0
        && record.MinVersion <= version && version <= record.MaxVersion && platform
        && record.hURL == notificationCheckValue(record.ImageURL)
        && (record.Image2xResURL.isEmpty() || record.hImage2xResURL == notificationCheckValue(record.Image2xResURL))
        && (record.ClickURL.isEmpty() || record.hClickURL == notificationCheckValue(record.ClickURL));
}

void MNotificationsTask::parameterReplyFinished()
{
    if (!replySucceeded(m_feedReply)) {
        const QNetworkReply::NetworkError error = replyError(m_feedReply);
        // A feed that is not there is asked for again after 7 days, any other failure after 3.
        if (error == QNetworkReply::ContentNotFoundError) {
            logNetworkInfo("Error getting notification file - Content not found");
            setNextCheck(kDaysAfterOne);
        } else if (error == QNetworkReply::TimeoutError) {
            logNetworkInfo("Error getting notification file - Timeout");
            setNextCheck(kDaysAfterFailure);
        } else {
            logNetworkInfo("Error getting notification file - error %i", int(error));
            setNextCheck(kDaysAfterFailure);
        }
        return;
    }
    const qint32 lastShown = QSettings().value(QLatin1String(kLastShownKey), 0).toInt();
    QXmlStreamReader reader(m_feedReply->readAll());
    const QDate today = QDate::currentDate();
    m_records.clear();
    for (const MNotificationRecord& record : readFeed(reader)) {
        if (qualifies(record, lastShown, today))
            m_records << record;
    }
    if (!m_records.isEmpty()) {
        m_chosen = 0;
        // The lowest ID goes first because showing one rules out everything up to it. With 8 shown
        // last and 12, 9 and 15 in the feed, 9 is chosen, and 12 and 15 remain for later checks.
        for (int i = 1; i < m_records.size(); ++i) {
            if (m_records.at(i).ID < m_records.at(m_chosen).ID)
                m_chosen = i;
        }
        const MNotificationRecord& record = m_records.at(m_chosen);
        const QScreen* screen = QGuiApplication::primaryScreen();
        const bool sharp = screen && screen->devicePixelRatio() >= 2;
        const QUrl picture = !record.Image2xResURL.isEmpty() && sharp ? record.Image2xResURL : record.ImageURL;
        m_highResolution = picture == record.Image2xResURL;
        // qualifies tested the host of ImageURL only, so the sharper picture's host is first
        // tested here.
        if (picture.isValid() && onConfiguredHost(picture)) {
            MNetworkRequestHelper helper(networkShell());
            helper.url = picture;
            helper.useHttpsIfPossible();
            helper.userAgent = userAgentFor(QStringLiteral("Notification getting image - "));
            helper.maxReplyBytes = kMaxPictureBytes;
            m_imageReply = helper.get();
            if (m_imageReply)
                connect(m_imageReply, &QNetworkReply::finished, this, &MNotificationsTask::imageReplyFinished);
        }
    }
    // Set without waiting for the picture. If that fails, its ID is not recorded and the
    // notification can qualify again at the next check.
    setNextCheck(m_records.size() > 1 ? kDaysWhileMore : kDaysAfterOne);
}

void MNotificationsTask::imageReplyFinished()
{
    if (!replySucceeded(m_imageReply) || m_chosen < 0)
        return;
    QByteArray data = m_imageReply->readAll();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // The size from the header decides before any pixel is decoded.
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return;
    QImage image = reader.read();
    if (image.isNull())
        return;
    QPixmap picture = QPixmap::fromImage(image);
    // A picture 400 pixels wide then takes up 200 logical pixels, at full sharpness.
    if (m_highResolution)
        picture.setDevicePixelRatio(2);
    // A copy, so that it holds while the modal dialog runs, whatever happens to m_records.
    const MNotificationRecord record = m_records.at(m_chosen);
    // Recorded once the picture has been decoded but before the dialog opens, so a program ended
    // with the dialog open does not show it again.
    QSettings().setValue(QLatin1String(kLastShownKey), record.ID);
    MNetworkShell& shell = networkShell();
    MNotificationsDlg dialog(picture, record.ClickURL, shell.dialogParent());
    shell.runDialog(dialog);
}
