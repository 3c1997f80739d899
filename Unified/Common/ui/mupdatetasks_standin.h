#pragma once

// TEMPORARY stand-ins for the update check and notification tasks of the
// networking subsystem. The main window decides and logs whether to start
// them; until that subsystem lands, starting one contacts nothing, downloads
// nothing and reports nothing, and the stored check dates stay as they are.

#include <QObject>
#include <QString>

class MWinUpdateCheckTask : public QObject
{
    Q_OBJECT

public:
    explicit MWinUpdateCheckTask(QObject* parent = nullptr) : QObject(parent) {}
    void start() { m_started = true; }
    bool isStarted() const { return m_started; }
    QString latestVersionText() const { return QString(); }

signals:
    void updateAvailable();

private:
    bool m_started = false;
};

class MNotificationsTask : public QObject
{
    Q_OBJECT

public:
    explicit MNotificationsTask(QObject* parent = nullptr) : QObject(parent) {}
    void start() { m_started = true; }
    bool isStarted() const { return m_started; }

private:
    bool m_started = false;
};
