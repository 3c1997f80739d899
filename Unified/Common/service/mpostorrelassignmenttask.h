#pragma once

// The network side of one posting: asks the service which pictures it
// lacks, uploads only those, posts the signed assignment document and
// reports one outcome. Each request starts only once the one before it was
// answered; the first failure ends the task, and nothing more is sent. The
// task deletes itself (deferred) after finished().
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
    void uploadNeededImages();
    void postAssignment();
    void fail(const MOrrelActionResult& result);
    void finish(bool success);

    MOrrelInterface& m_service;
    MOrrelPostPayload m_payload;
    QList<QByteArray> m_neededImages;
    QString m_errorText;
};
