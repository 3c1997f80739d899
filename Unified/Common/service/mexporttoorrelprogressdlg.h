#pragma once

// Shows how far the export for the online service has got. It has a title
// bar only and cannot be closed by the user: the end of the export accepts
// it, also when the export ended before the dialog was connected (a 100 ms
// poll of the controller).

#include <QDialog>
#include <QTimer>

class MExportToOrrelThreadController;
class QLabel;
class QProgressBar;

class MExportToOrrelProgressDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 100;

    MExportToOrrelProgressDlg(MExportToOrrelThreadController* controller, QWidget* parent = nullptr);

    QProgressBar* progressBar() const { return m_bar; }

public slots:
    void progress(int nFinished, int nTotal);
    void finished(int nFinished, int nTotal);
    void checkFinished();
    // The export cannot be cancelled: Escape and the window system change nothing.
    void reject() override;

private:
    MExportToOrrelThreadController* m_controller;
    QTimer m_timer;
    QLabel* m_label;
    QProgressBar* m_bar;
};
