/*
 * Drives one posting as a chain of requests, where the slot that receives each answer starts the
 * next step. The payload is held for the whole run, so a step refused for its sign-in can be sent
 * again from the same data. Both outcomes leave through finish(), which cuts the task off from the
 * client before it reports.
 */
#include "mpostorrelassignmenttask.h"

#include "morrelassignment.h"
#include "morrelinterface.h"

#include <QTimer>

// The payload is taken from the driver here, and the driver itself is not kept.
MPostOrrelAssignmentTask::MPostOrrelAssignmentTask(MOrrelAssignment* driver, QObject* parent)
    : MPostOrrelAssignmentTask(driver->postPayload(), orrelInterface(), parent)
{
}

MPostOrrelAssignmentTask::MPostOrrelAssignmentTask(MOrrelPostPayload payload, MOrrelInterface& service, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_payload(std::move(payload))
{
    // Deferred deletion lets the other receivers of finished() still read errorText() during the
    // signal.
    connect(this, &MPostOrrelAssignmentTask::finished, this, &QObject::deleteLater);
    connect(&m_service, &MOrrelInterface::doneQueryImages, this, &MPostOrrelAssignmentTask::doneQueryImages);
    connect(&m_service, &MOrrelInterface::doneUploadImages, this, &MPostOrrelAssignmentTask::doneUploadImages);
    connect(&m_service, &MOrrelInterface::donePostAssignment, this, &MPostOrrelAssignmentTask::donePostAssignment);
}

void MPostOrrelAssignmentTask::start()
{
    // A posting without pictures has nothing to ask about and goes straight to the post.
    send(m_payload.gzipByHash.isEmpty() ? Step::Post : Step::Query);
}

void MPostOrrelAssignmentTask::send(Step step)
{
    switch (step) {
    case Step::Query: m_service.queryImages(m_payload.gzipByHash.keys()); break;
    case Step::Upload: uploadNeededImages(); break;
    case Step::Post: postAssignment(); break;
    }
}

bool MPostOrrelAssignmentTask::retryAfterSignIn(const MOrrelActionResult& result, Step step)
{
    // The flag covers the whole posting: after a 401 on the query and a new sign-in, a 401 on the
    // post is a plain failure.
    if (!result.failed || result.httpStatus != 401 || m_signedInAgain)
        return false;
    m_signedInAgain = true;
    // Not inside the client's signal: the dialog runs once its emission is over.
    QTimer::singleShot(0, this, [this, result, step] {
        if (m_service.runSignInDialog())
            send(step);
        else
            fail(result);
    });
    return true;
}

void MPostOrrelAssignmentTask::doneQueryImages(MOrrelActionResult result, QList<QByteArray> needed)
{
    if (retryAfterSignIn(result, Step::Query))
        return;
    if (result.failed) {
        fail(result);
    } else if (needed.isEmpty()) {
        postAssignment();
    } else {
        // Kept in a member because a repeated upload step works out its pictures from it again.
        m_neededImages = needed;
        uploadNeededImages();
    }
}

void MPostOrrelAssignmentTask::uploadNeededImages()
{
    // Hashes the service names that this posting does not hold are ignored.
    QMap<QByteArray, QByteArray> wanted = m_payload.gzipByHash;
    // Works on a copy, so the payload stays complete for a retry. Holding A, B and C when the
    // service names B and D uploads B alone.
    for (auto image = wanted.begin(); image != wanted.end();) {
        if (m_neededImages.contains(image.key()))
            ++image;
        else
            image = wanted.erase(image);
    }
    m_service.uploadImages(wanted);
}

void MPostOrrelAssignmentTask::doneUploadImages(MOrrelActionResult result)
{
    if (retryAfterSignIn(result, Step::Upload))
        return;
    if (result.failed)
        fail(result);
    else
        postAssignment();
}

void MPostOrrelAssignmentTask::postAssignment()
{
    m_service.postAssignment(m_payload.assignment, m_payload.documentBytes);
}

void MPostOrrelAssignmentTask::donePostAssignment(MOrrelActionResult result)
{
    if (retryAfterSignIn(result, Step::Post))
        return;
    if (result.failed)
        fail(result);
    else
        finish(true);
}

void MPostOrrelAssignmentTask::fail(const MOrrelActionResult& result)
{
    // Set before finish(), whose receivers may read it.
    m_errorText = result.message;
    finish(false);
}

void MPostOrrelAssignmentTask::finish(bool success)
{
    // Until its deferred deletion the task would take another call's results.
    disconnect(&m_service, nullptr, this, nullptr);
    emit finished(success);
}
