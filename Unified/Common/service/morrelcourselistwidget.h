#pragma once

// The teacher's active and future courses in a sortable, filterable table:
// the user selects one or more, creates a new course or refreshes the list
// from the service. A refresh disables the table until its outcome arrives;
// a failure shows a red notice for eight seconds and keeps the rows. After
// every update the courses selected before are selected again when they are
// still there. A call that ends the sign-in (the service no longer takes
// the token) asks the user to sign in again and is then sent once more.

#include "morrelcourselistmodel.h"

#include <QDate>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class MOrrelCourse;
class MOrrelInterface;

namespace Ui {
class MOrrelCourseListWidget;
} // namespace Ui

class MOrrelCourseListWidget : public QWidget
{
    Q_OBJECT

public:
    // The list is fetched again when it is older than this.
    static constexpr double kRefreshAfterMinutes = 1440;
    static constexpr int kNoticeMs = 8000;

    // Works on the program's one client.
    explicit MOrrelCourseListWidget(QWidget* parent);
    MOrrelCourseListWidget(MOrrelInterface& service, QWidget* parent);
    ~MOrrelCourseListWidget() override;

    QList<MOrrelCourse*> selectedCourses() const;
    QStringList selectedCourseIds() const;

    Ui::MOrrelCourseListWidget* form() const { return m_ui; }
    const QTimer& noticeTimer() const { return m_noticeTimer; }

signals:
    void selectionChanged();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void courseListGotUpdated(bool success);
    void on_refreshButton_clicked();
    void on_newCourseButton_clicked();
    void on_filter_textChanged(const QString& text);
    void updateTopControls();

private:
    // The call this widget waits for, kept so that it can go once more.
    struct Call
    {
        bool addCourse = false;
        QString title;
        QDate start;
        QString cloneFrom;
        int numSemesters = 1;
        // Signed in when it went: a failure that signed out calls for the dialog.
        bool signedIn = false;
        bool sentAgain = false;
    };

    void send(Call call);
    void sendCall();
    // True when the failed call is sent again after a new sign-in.
    bool signInAgainFor(bool success);
    void showFailure();
    void chooseSelectionStyleSheet();
    // The records are about to go with the sign-out: the table lets them go.
    void courseListEmptied();

    MOrrelInterface& m_service;
    Ui::MOrrelCourseListWidget* m_ui;
    MOrrelCourseListModel m_model;
    QSortFilterProxyModel m_proxy;
    QStringList m_idsToSelect;
    QString m_failureText;
    QString m_selectionStyleSheet;
    QTimer m_noticeTimer;
    Call m_call;
};
