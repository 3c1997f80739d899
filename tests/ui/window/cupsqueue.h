#pragma once

// A print queue of a CUPS scheduler of the test's own: the scheduler runs in
// a private folder and listens on a socket there, the queue takes a PPD
// file (its paper list and default paper) and becomes the default printer,
// and CUPS_SERVER points this process at the socket. The toolkit's print
// support then sees that queue as a user's machine would show it. Start it
// before anything in the process asks for a printer: the print library
// reads CUPS_SERVER once.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The scheduler's process, which ends when the test's process ends, even
// where the test dies before it can stop it.
class MSchedulerProcess : public QProcess
{
protected:
    void setupChildProcess() override;
};

class MTestCupsQueue
{
public:
    MTestCupsQueue() = default;
    // Stops the scheduler.
    ~MTestCupsQueue();
    MTestCupsQueue(const MTestCupsQueue&) = delete;
    MTestCupsQueue& operator=(const MTestCupsQueue&) = delete;

    // False with error() saying why (no scheduler installed, a scheduler
    // that did not come up, a queue refused).
    bool start(const QString& queueName, const QString& ppdPath);
    const QString& error() const { return m_error; }
    QString socketPath() const;

private:
    bool writeConfiguration();
    bool waitForSocket();
    bool runAdmin(const QStringList& arguments);

    QTemporaryDir m_folder;
    MSchedulerProcess m_scheduler;
    QString m_error;
};
