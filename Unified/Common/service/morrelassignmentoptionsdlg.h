#pragma once

// The "Post Assignment" dialog: how the service varies and extends the
// questions and how they are shown (Content tab), the courses to post to
// and, optionally, the start and due dates (Courses tab). Post is enabled
// only while the dates fit every selected course; the chosen values are
// read after the dialog was accepted.
//
// The clock is injected so that the due-date presets can be checked at any
// hour; by default it is the local wall clock.

#include "morrelassignmentoptions.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class MOrrelCourse;
class QPushButton;

namespace Ui {
class MOrrelAssignmentOptionsDlg;
} // namespace Ui

class MOrrelAssignmentOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;
    enum Preset { DueIn30Min, DueTomorrow, DueFriday };
    // The evening hour at which the presets fall due.
    static constexpr int kDueHour = 22;

    explicit MOrrelAssignmentOptionsDlg(QWidget* parent, Clock clock = Clock());
    ~MOrrelAssignmentOptionsDlg() override;

    // A preset's due date for the moment now: the evening before the day
    // the preset names, and always later than now.
    static QDateTime presetDueDate(Preset preset, const QDateTime& now);

    void setGenerationAvailable(bool available);

    // Invalid when not scheduled; set on acceptance.
    const QDateTime& startDate() const { return m_startDate; }
    const QDateTime& dueDate() const { return m_dueDate; }
    const MOrrelAssignmentOptions& options() const { return m_options; }
    const QList<MOrrelCourse*>& selectedCourses() const { return m_selectedCourses; }
    QStringList incompatibleCourseTitles() const;
    // The text behind the error's "More..." link.
    const QString& detailsText() const { return m_detailsText; }

    Ui::MOrrelAssignmentOptionsDlg* form() const { return m_ui; }
    QPushButton* nextBackButton() const { return m_nextBack; }
    QPushButton* postButton() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_MOrrelAssignmentOptionsDlg_accepted();
    void updateNextBackButton();
    void selectedCoursesChanged();
    void nextBackButtonClicked();
    void updatePostButton();
    void on_errorMsg_linkActivated(QString link);
    void on_dueIn30Min_clicked();
    void on_dueTomorrow_clicked();
    void on_dueFriday_clicked();

private:
    void setPresetDates(Preset preset);
    // The message for one selected course that the dates do not fit; empty
    // when the dates lie outside it on both sides.
    QString singleCourseMessage(const MOrrelCourse& course) const;

    Ui::MOrrelAssignmentOptionsDlg* m_ui;
    Clock m_clock;
    QPushButton* m_nextBack = nullptr;
    QDateTime m_startDate;
    QDateTime m_dueDate;
    MOrrelAssignmentOptions m_options;
    QList<MOrrelCourse*> m_selectedCourses;
    QString m_detailsText;
};
