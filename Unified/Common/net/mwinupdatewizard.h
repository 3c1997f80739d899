#pragma once

// The "Software Update" wizard: checks for an update (unless it was given a
// check that found one), shows the versions, downloads the installer with a
// progress bar and a speed line, and ends on a page that says what
// happened. The installer is saved in a private folder of the temporary
// directory and reaches "Ready to Install" only when its SHA-256 matches the
// digest of the update list; any other file is removed again.

#include "mnetworkreplyinfo.h"
#include "mwinupdatechecktask.h"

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
    // An installer is a large file from a slow host.
    static constexpr qint64 kMaxInstallerBytes = qint64(512) * 1024 * 1024;
    static constexpr int kInstallerStallMs = 120000;

    MWinUpdateWizard(QWidget* parent, MWinUpdateCheckTask* task);
    ~MWinUpdateWizard() override;

    MWinUpdateCheckTask* task() const { return m_task; }
    void setTask(MWinUpdateCheckTask* task) { m_task = task; }
    QString installerPath() const { return m_installerPath; }
    QByteArray installerSha256() const { return m_installerSha256; }
    void setInstaller(const QString& path, const QByteArray& sha256);
    // The edition's update page in the browser.
    void openUpdatePage();

public slots:
    void disableBackButton();

private:
    MWinUpdateCheckTask* m_task;
    QString m_installerPath;
    QByteArray m_installerSha256;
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
    void downloadFinished();

private:
    // Saves and checks the installer; its path, or empty after a failure,
    // which leaves no file behind.
    QString saveInstaller();

    QProgressBar* m_progressBar;
    QLabel* m_state;
    QLabel* m_speed;
    QPointer<QNetworkReply> m_reply;
    MNetworkReplyInfo* m_replyInfo = nullptr;
    int m_nextId = MWinUpdateWizard::CannotConnect;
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
    QLabel* m_knowNothing;
    QLabel* m_version;
    QLabel* m_updateAvailable;
};
