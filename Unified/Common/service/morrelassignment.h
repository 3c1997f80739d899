#pragma once

// One posting of the open assignment to the online service, from the Post
// action to the final message. The constructor makes one set record per
// question set and starts the export workers at once; post() waits for
// them, refuses assignments the service cannot take (identical questions,
// questions that are only free response), makes sure the user is signed
// in, runs the Post Assignment dialog, has extra questions made when the
// options ask for them, gathers the pictures and starts the post task,
// whose outcome it shows. The driver deletes itself (deferred) when the
// posting ends in any way; it lives on the GUI thread.

#include "morrelassignmentdocument.h"
#include "mexporttoorrelthreadcontroller.h"
#include "mpostorrelassignmenttask.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

class MDocument;
class MOrrelCourse;
class QWidget;

class MOrrelAssignment : public QObject
{
    Q_OBJECT

public:
    // Waiting for a short export without a dialog.
    static constexpr qint64 kMinimumWaitMs = 100;
    static constexpr qint64 kShortExportMs = 90;
    static constexpr qint64 kPollMs = 50;
    static constexpr qint64 kPollUntilMs = 750;
    static constexpr qint64 kDialogAboveMs = 600;
    static constexpr qint64 kEstimateGrowthMs = 100;

    // The parent of the driver's dialogs is the main window.
    MOrrelAssignment(MDocument& document, QWidget* dialogParent);
    ~MOrrelAssignment() override;

    // True when the post task was started; false when the posting was
    // refused or cancelled (the driver's deletion is then scheduled).
    bool post();

    QJsonObject toJson() const { return m_document.toJson(); }
    const QByteArray& documentBytes() const { return m_documentBytes; }
    QList<QByteArray> imageHashes() const { return m_images.keys(); }
    MOrrelImageMap images() const { return m_images; }
    MOrrelIdentityMap& identityMap() { return m_identities; }
    // What the post task sends.
    MOrrelPostPayload postPayload() const;

    // The steps of post, in its order.
    void waitForExport();
    // The groups of identical questions, such as "{2, 7}".
    QStringList findIdenticalQuestions();
    QStringList freeResponseOnlyQuestions() const;
    bool anySetCanMakeMore() const;
    bool generateAdditionalQuestions(bool differentQuestions, bool additionalQuestions);
    void collectImages();

    const QList<MOrrelQuestionSetRecord*>& setRecords() const { return m_setRecords; }
    const MOrrelAssignmentDocument& document() const { return m_document; }
    MExportToOrrelThreadController& exportController() { return m_controller; }

public slots:
    void postingFinished(bool bSuccess);

private:
    bool refuse(const QString& title, const QString& text);
    bool end();

    QWidget* m_dialogParent;
    QList<MOrrelQuestionSetRecord*> m_setRecords;
    // The document that the post sends; its sets are the records above.
    MOrrelAssignmentDocument m_document;
    MOrrelImageMap m_images;
    MPostOrrelAssignmentTask* m_postTask = nullptr;
    MOrrelIdentityMap m_identities;
    QStringList m_identicalGroups;
    MExportToOrrelThreadController m_controller;
    QByteArray m_documentBytes;
};
