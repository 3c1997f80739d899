#pragma once

// The five small prompts through which the document and the main window ask
// the user one question each. Callers make them on the stack, run them
// through the interaction layer (runModal) and read the result. And one
// question in a message box, which two file commands share.

#include "net/mfixedsizedialog.h"

class QAbstractButton;
class QIntValidator;
class QString;
class QWidget;

namespace Ui {
class MQueryNumQuestionsDlg;
class MQueryLengthDlg;
class MQueryMergeBehaviorDlg;
class MJustAHeadingDlg;
class MReadOnlyGeneratorWarningDlg;
} // namespace Ui

// Result codes of the length prompt, beside QDialog's 0 for Cancel.
enum MLengthAnswer { kKeepShortestLength = 910, kRoundUpToPages = 911 };

// "Change Assignment Length": the total number of questions.
class MQueryNumQuestionsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MQueryNumQuestionsDlg(QWidget* parent);
    ~MQueryNumQuestionsDlg() override;

    void setNumQuestions(int minimum, int current, int maximum);
    // 0 when the field holds no number.
    int getNumQuestions() const;

    Ui::MQueryNumQuestionsDlg* form() const { return m_ui; }

private slots:
    void on_numQuestions_textChanged(const QString& text);

private:
    Ui::MQueryNumQuestionsDlg* m_ui;
    QIntValidator* m_validator;
    // Once shown, the minimum stays on screen until the dialog closes.
    bool m_errorShown;
};

// "Assignment Length": keep the shortest length or round up to whole pages.
class MQueryLengthDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MQueryLengthDlg(QWidget* parent);
    ~MQueryLengthDlg() override;

    void setLengths(double shortest, int pages);

    Ui::MQueryLengthDlg* form() const { return m_ui; }

private slots:
    void onButtonClicked(QAbstractButton* pButton);

private:
    Ui::MQueryLengthDlg* m_ui;
};

// "Merge Method": group similar topics or append, optionally for good.
class MQueryMergeBehaviorDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MQueryMergeBehaviorDlg(QWidget* parent);
    ~MQueryMergeBehaviorDlg() override;

    // 1 append, 0 group similar topics.
    int getMergeMethod() const;
    // 2 (ask every time) unless "Always do it this way" is checked.
    int getRememberedMergeMethod() const;

    Ui::MQueryMergeBehaviorDlg* form() const { return m_ui; }

private:
    Ui::MQueryMergeBehaviorDlg* m_ui;
};

// "Not a Topic": a chapter heading was activated in the topic list.
class MJustAHeadingDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MJustAHeadingDlg(QWidget* parent);
    ~MJustAHeadingDlg() override;

    Ui::MJustAHeadingDlg* form() const { return m_ui; }

private slots:
    void on_MJustAHeadingDlg_accepted();

private:
    Ui::MJustAHeadingDlg* m_ui;
};

// "Read-Only Questions": the opened assignment holds read-only sets.
class MReadOnlyGeneratorWarningDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MReadOnlyGeneratorWarningDlg(QWidget* parent);
    ~MReadOnlyGeneratorWarningDlg() override;

    Ui::MReadOnlyGeneratorWarningDlg* form() const { return m_ui; }

private slots:
    void on_MReadOnlyGeneratorWarningDlg_accepted();

private:
    Ui::MReadOnlyGeneratorWarningDlg* m_ui;
};

// "Confirm Save As" for a path that the file dialog did not ask about (its
// name was corrected after the dialog): true when nothing is there or the
// user agrees to replace it.
bool confirmReplacingFile(QWidget* parent, const QString& path);
