#pragma once

// The "Software Update" wizard: checks for an update (unless it was given a
// check that found one), shows the versions, downloads the installer with a
// progress bar and a speed line, and ends on a page that says what
// happened. An installer is fetched only when the update list gave its
// SHA-256; it streams into a private folder of the temporary directory
// while it is hashed, and reaches "Ready to Install" only when the digest
// matches; any other file is removed again with its folder. "Cannot
// Connect" says in one line what went wrong.

#include "mnetworkreplyinfo.h"
#include "mwinupdatechecktask.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPointer>
#include <QWizard>
#include <QWizardPage>

class QLabel;
class QProgressBar;
class MWinUpdateWizard;

class MWinUpdateWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPage(MWinUpdateWizard* wizard);
    MWinUpdateWizard* updateWizard() const { return m_wizard; }

protected:
    // The page's form: a vertical layout, margins 24 left, top and right.
    QLabel* addLabel(const char* objectName, const QString& text);
    void finishForm();
    void disableBack();

private:
    MWinUpdateWizard* m_wizard;
};

class MWinUpdateWizard : public QWizard
{
    Q_OBJECT

public:
    enum PageId { Check = 0, UpdateAvailable = 1, UpToDate = 2, Download = 3, CannotConnect = 4, Success = 5 };
    // An installer is a large file from a slow host: no deadline, but after
    // its first minute it must have come at 16 KB/s on average.
    static constexpr qint64 kMaxInstallerBytes = qint64(512) * 1024 * 1024;
    static constexpr int kInstallerStallMs = 120000;
    static constexpr qint64 kMinInstallerBytesPerSecond = 16 * 1024;
    static constexpr int kInstallerRateGraceMs = 60000;
    // The body waits in the reply's buffer only this long before it is written.
    static constexpr qint64 kDownloadBufferBytes = 1024 * 1024;

    MWinUpdateWizard(QWidget* parent, MWinUpdateCheckTask* task);
    ~MWinUpdateWizard() override;

    MWinUpdateCheckTask* task() const { return m_task; }
    void setTask(MWinUpdateCheckTask* task) { m_task = task; }
    QString installerPath() const { return m_installerPath; }
    QByteArray installerSha256() const { return m_installerSha256; }
    void setInstaller(const QString& path, const QByteArray& sha256);
    // Why the check or the download failed; empty when nothing is known.
    QString failureText() const { return m_failureText; }
    void setFailureText(const QString& text) { m_failureText = text; }
    // The edition's update page in the browser.
    void openUpdatePage();

public slots:
    void disableBackButton();

private:
    MWinUpdateCheckTask* m_task;
    QString m_installerPath;
    QByteArray m_installerSha256;
    QString m_failureText;
};

class MWinUpdateWizardPageCheck : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageCheck(MWinUpdateWizard* wizard);
    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override { return m_nextId; }

private slots:
    void beginTask();
    void taskFinished();

private:
    MWinUpdateCheckTask* m_task;
    int m_nextId = MWinUpdateWizard::CannotConnect;
};

class MWinUpdateWizardPageUpdateAvailable : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageUpdateAvailable(MWinUpdateWizard* wizard);
    void initializePage() override;
    int nextId() const override { return MWinUpdateWizard::Download; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_details_linkActivated(QString link);
};

class MWinUpdateWizardPageDownload : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageDownload(MWinUpdateWizard* wizard);
    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override { return m_nextId; }

private slots:
    void beginDownload();
    void stateChanged(MNetworkReplyInfo::State s);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadReadyRead();
    void downloadFinished();

private:
    // Opens the installer's file in a folder of its own; false with the
    // reason set when it cannot be.
    bool openInstallerFile();
    // Ends on "Cannot Connect" with the reason, leaving no file behind.
    void failDownload(const QString& reason);
    void discardInstaller();

    QProgressBar* m_progressBar;
    QLabel* m_state;
    QLabel* m_speed;
    QPointer<QNetworkReply> m_reply;
    MNetworkReplyInfo* m_replyInfo = nullptr;
    int m_nextId = MWinUpdateWizard::CannotConnect;
    QString m_folder;
    QFile m_file;
    QCryptographicHash m_hash{ QCryptographicHash::Sha256 };
    bool m_writeFailed = false;
};

class MWinUpdateWizardPageSuccess : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageSuccess(MWinUpdateWizard* wizard);
    void initializePage() override;
    int nextId() const override { return -1; }

protected:
    void showEvent(QShowEvent* event) override;
};

class MWinUpdateWizardPageUpToDate : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageUpToDate(MWinUpdateWizard* wizard);
    int nextId() const override { return -1; }

protected:
    void showEvent(QShowEvent* event) override;
};

class MWinUpdateWizardPageCannotConnect : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageCannotConnect(MWinUpdateWizard* wizard);
    void initializePage() override;
    int nextId() const override { return -1; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_updateAvailable_linkActivated(QString link);
    void on_knowNothing_linkActivated(QString link);

private:
    QLabel* m_reason;
    QLabel* m_knowNothing;
    QLabel* m_version;
    QLabel* m_updateAvailable;
};
