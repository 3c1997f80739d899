#pragma once

// The network side of one posting: asks the service which pictures it
// lacks, uploads only those, posts the signed assignment document and
// reports one outcome. Each request starts only once the one before it was
// answered; the first failure ends the task, and nothing more is sent. The
// task deletes itself (deferred) after finished().
//
// A 401 means the service no longer takes the sign-in (the client has signed
// out): once per posting, the task runs the sign-in dialog and, when the user
// signs in again, sends the refused request once more.
//
// The client's result signals carry no request identity, so only one task
// may live at a time: the program enables its Post action only while no
// posting is under way.

#include "morrelactionresult.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class MOrrelAssignment;
class MOrrelInterface;

// What one posting sends: the pictures (hash -> gzip bytes), the assignment
// object and the assignment file (empty: none).
struct MOrrelPostPayload
{
    QMap<QByteArray, QByteArray> gzipByHash;
    QJsonObject assignment;
    QByteArray documentBytes;
};

class MPostOrrelAssignmentTask : public QObject
{
    Q_OBJECT

public:
    // Sends through the program's one client.
    MPostOrrelAssignmentTask(MOrrelAssignment* driver, QObject* parent);
    MPostOrrelAssignmentTask(MOrrelPostPayload payload, MOrrelInterface& service, QObject* parent);

    void start();
    // The failed request's text; empty otherwise.
    const QString& errorText() const { return m_errorText; }
    const QList<QByteArray>& neededImages() const { return m_neededImages; }

signals:
    void finished(bool success);

public slots:
    void doneQueryImages(MOrrelActionResult result, QList<QByteArray> needed);
    void doneUploadImages(MOrrelActionResult result);
    void donePostAssignment(MOrrelActionResult result);

private:
    enum class Step { Query, Upload, Post };

    void send(Step step);
    void uploadNeededImages();
    void postAssignment();
    // True when the result is a 401 that a new sign-in may mend: the step
    // is then sent again after the dialog, or the task fails.
    bool retryAfterSignIn(const MOrrelActionResult& result, Step step);
    void fail(const MOrrelActionResult& result);
    void finish(bool success);

    MOrrelInterface& m_service;
    MOrrelPostPayload m_payload;
    QList<QByteArray> m_neededImages;
    QString m_errorText;
    bool m_signedInAgain = false;
};
