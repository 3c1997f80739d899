#pragma once

// "Possibilities Exhausted": shown over the progress dialog when a run made
// fewer questions than were asked for. It tells how many unique questions
// could be made and offers to keep trying (result kKeepTrying) or to keep
// what was made (OK, 1; closing the dialog, 0, counts the same).

#include "net/mfixedsizedialog.h"

class QAbstractButton;

namespace Ui {
class MRegenerateFailedDlg;
} // namespace Ui

class MRegenerateFailedDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    // The result of "Keep trying...".
    static constexpr int kKeepTrying = 56;

    explicit MRegenerateFailedDlg(QWidget* parent);
    ~MRegenerateFailedDlg() override;

    Ui::MRegenerateFailedDlg* form() const { return m_ui; }
    QAbstractButton* keepTryingButton() const;
    QAbstractButton* okButton() const;

public slots:
    // Both buttons have the accept role, so the button box's accepted()
    // fires for either; buttonClicked alone decides the result.
    void accept() override;
    void setNumGenerated(int num);
    void buttonClicked(QAbstractButton* button);

private:
    Ui::MRegenerateFailedDlg* m_ui;
};
