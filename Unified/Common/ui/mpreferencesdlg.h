#pragma once

// The preferences dialog: a list of page names beside a stack of pages that
// edit a working copy of the global preferences. Cancel drops the copy; OK
// asks every page whether it accepts, copies the working copy into the
// global record, carries the changed defaults over to the open assignment
// and saves the record. The main window runs it on the stack.

#include "mpreferences.h"

#include <QDialog>

namespace Ui {
class MPreferencesDlg;
} // namespace Ui

class MPreferencePage;

class MPreferencesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MPreferencesDlg(QWidget* parent);
    ~MPreferencesDlg() override;

    Ui::MPreferencesDlg* form() const { return m_ui; }
    // The page shown for a row of the list, in list order.
    MPreferencePage* page(int row) const;
    const MPreferences& workingCopy() const { return m_preferences; }

public slots:
    // Closes as accepted only when every page accepts; the first page that
    // refuses is shown and the dialog stays open.
    void accept() override;

private slots:
    void onRestoreDefaults_clicked();
    void wasAccepted();

private:
    // The pages point at it, so it is built before them and outlives them.
    MPreferences m_preferences;
    Ui::MPreferencesDlg* m_ui;
};
