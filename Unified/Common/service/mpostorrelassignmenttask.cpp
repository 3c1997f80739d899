#include "mpostorrelassignmenttask.h"

#include "morrelassignment.h"
#include "morrelinterface.h"

MPostOrrelAssignmentTask::MPostOrrelAssignmentTask(MOrrelAssignment* driver, QObject* parent)
    : MPostOrrelAssignmentTask(driver->postPayload(), orrelInterface(), parent)
{
}

MPostOrrelAssignmentTask::MPostOrrelAssignmentTask(MOrrelPostPayload payload, MOrrelInterface& service, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_payload(std::move(payload))
{
    connect(this, &MPostOrrelAssignmentTask::finished, this, &QObject::deleteLater);
    connect(&m_service, &MOrrelInterface::doneQueryImages, this, &MPostOrrelAssignmentTask::doneQueryImages);
    connect(&m_service, &MOrrelInterface::doneUploadImages, this, &MPostOrrelAssignmentTask::doneUploadImages);
    connect(&m_service, &MOrrelInterface::donePostAssignment, this, &MPostOrrelAssignmentTask::donePostAssignment);
}

void MPostOrrelAssignmentTask::start()
{
    if (m_payload.gzipByHash.isEmpty())
        postAssignment();
    else
        m_service.queryImages(m_payload.gzipByHash.keys());
}

void MPostOrrelAssignmentTask::doneQueryImages(MOrrelActionResult result, QList<QByteArray> needed)
{
    if (result.failed) {
        fail(result);
    } else if (needed.isEmpty()) {
        postAssignment();
    } else {
        m_neededImages = needed;
        uploadNeededImages();
    }
}

void MPostOrrelAssignmentTask::uploadNeededImages()
{
    // Hashes the service names that this posting does not hold are ignored.
    QMap<QByteArray, QByteArray> wanted = m_payload.gzipByHash;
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
    if (result.failed)
        fail(result);
    else
        finish(true);
}

void MPostOrrelAssignmentTask::fail(const MOrrelActionResult& result)
{
    m_errorText = result.message;
    finish(false);
}

void MPostOrrelAssignmentTask::finish(bool success)
{
    // Until its deferred deletion the task would take another call's results.
    disconnect(&m_service, nullptr, this, nullptr);
    emit finished(success);
}
