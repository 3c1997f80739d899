#pragma once

// "Update Available": announces the update that the start-up check found,
// offers "Update Now" and a box that stops the automatic checks. The box's
// state is written to the preference when the dialog goes, whichever button
// closed it.

#include "mfixedsizedialog.h"

class QCheckBox;
class QLabel;

class MWinUpdateAvailableDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MWinUpdateAvailableDlg(QWidget* parent);
    ~MWinUpdateAvailableDlg() override;

    void setAvailableVersion(const QString& version);

private slots:
    void on_details_linkActivated(QString link);

private:
    QLabel* m_newVersion;
    QLabel* m_currentVersion;
    QCheckBox* m_stopAutoChecks;
};
