#pragma once

// Extra versions of the assignment's questions for the service, made with
// the program's own generators on the generation threads: when students get
// different questions, or get more until enough are right. Each set asks
// for the larger of 5 and its question count times a factor (4 with both
// choices, 3 with different questions only, 1 with additional questions
// only); every new question becomes a question record at once and is kept
// only when its identity (the set's Settings followed by its IdConsts) is
// not yet in the assignment. A progress dialog runs the controller and,
// when a set falls short, asks the user to keep trying, accept fewer or
// cancel.

#include "generators/mgeneratorthreadcontroller.h"
#include "generators/morrelquestionsetrecord.h"
#include "net/mfixedsizedialog.h"

#include <QDialog>
#include <QMap>
#include <QStringList>

class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class Section;

class MOrrelGenerateAdditionalQuestionsThreadController : public MGeneratorThreadController
{
    Q_OBJECT

public:
    // The number given to the first accepted extra question in the map.
    static constexpr int kFirstExtraNumber = 1001;
    static constexpr int kMinimumExtra = 5;

    // The identity map is the driver's; it must outlive the controller.
    MOrrelGenerateAdditionalQuestionsThreadController(MOrrelIdentityMap& identities, bool differentQuestions,
                                                      bool additionalQuestions, QObject* parent);
    ~MOrrelGenerateAdditionalQuestionsThreadController() override;

    // How many extra questions a set of that many questions asks for.
    static int wantedCount(int questionCount, bool differentQuestions, bool additionalQuestions);
    bool addJob(MOrrelQuestionSetRecord* set);
    // One line per set that fell short: "<title> -- Missing <n> of <wanted>".
    QStringList missingWarnings() const;

protected:
    bool acceptQuestion(MGenerator* set, MQuestion* question) override;

private:
    using MGeneratorThreadController::addJob;

    MOrrelIdentityMap& m_identities;
    QMap<MGenerator*, MOrrelQuestionSetRecord*> m_jobs;
    bool m_differentQuestions;
    bool m_additionalQuestions;
    int m_nextNumber = kFirstExtraNumber;
};

// Shown while the extra questions are made; only the end of the run closes
// it (accepted: go on with what was made; rejected: the posting ends).
class MOrrelGenerateAdditionalQuestionsDialog : public QDialog
{
    Q_OBJECT

public:
    // The failed dialog's results.
    static constexpr int kRetry = 56;

    explicit MOrrelGenerateAdditionalQuestionsDialog(QWidget* parent);
    void setController(MOrrelGenerateAdditionalQuestionsThreadController* controller);

    QLabel* status() const { return m_status; }
    QProgressBar* progressBar() const { return m_progressBar; }

public slots:
    void reject() override;
    void onProgress(int nCompleted, int nTotal);
    void onFinished(int nCompleted, int nTotal);

protected:
    void showEvent(QShowEvent* event) override;

private:
    MOrrelGenerateAdditionalQuestionsThreadController* m_controller = nullptr;
    QLabel* m_status;
    QProgressBar* m_progressBar;
    bool m_started = false;
};

// "Possibilities Exhausted": how many extra questions could be made, the
// short sets under "Details", and Keep trying (56), OK (1) or Cancel (0).
class MOrrelGenerateAdditionalFailedDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MOrrelGenerateAdditionalFailedDlg(QWidget* parent);

    QLabel* label() const { return m_label; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }
    Section* section() const { return m_section; }
    QPlainTextEdit* detailsField() const { return m_details; }

public slots:
    // Only the three buttons close the dialog.
    void accept() override;
    void reject() override;
    void setNumGenerated(int nCompleted, int nTotal);
    void setWarnings(QStringList warnings);
    void buttonClicked(QAbstractButton* button);

private:
    QLabel* m_label;
    QDialogButtonBox* m_buttonBox;
    Section* m_section;
    QPlainTextEdit* m_details;
    QStringList m_warnings;
};
