#pragma once

// Asks for a new course on the service: its title, start day, one or two
// semesters and, optionally, an existing course whose content it copies,
// and tells up to which day it runs and how many seats per student it
// needs. The results are filled when the dialog is accepted.

#include "net/mfixedsizedialog.h"

#include <QDate>
#include <QString>

class MOrrelInterface;

namespace Ui {
class MOrrelAddCourseDlg;
} // namespace Ui

class MOrrelAddCourseDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    // One semester, 182 days.
    static constexpr qint64 kSemesterMs = 15724800000;

    // Offers the clone sources of the program's one client.
    explicit MOrrelAddCourseDlg(QWidget* parent);
    MOrrelAddCourseDlg(const MOrrelInterface& service, QWidget* parent);
    ~MOrrelAddCourseDlg() override;

    const QString& title() const { return m_title; }
    // Invalid until accepted.
    const QDate& startDate() const { return m_startDate; }
    int numSemesters() const { return m_numSemesters; }
    // Empty for none.
    const QString& cloneSource() const { return m_cloneSource; }

    Ui::MOrrelAddCourseDlg* form() const { return m_ui; }

private slots:
    void on_MOrrelAddCourseDlg_accepted();
    void on_title_textChanged(const QString& text);
    void updateDurationText();

private:
    Ui::MOrrelAddCourseDlg* m_ui;
    QString m_title;
    QDate m_startDate;
    int m_numSemesters = 1;
    QString m_cloneSource;
};
