#pragma once

// TEMPORARY stand-in for the notification task of the networking subsystem. The main window decides and logs whether to start
// them; until that subsystem lands, starting one contacts nothing, downloads
// nothing and reports nothing, and the stored check dates stay as they are.

#include <QObject>
#include <QString>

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
