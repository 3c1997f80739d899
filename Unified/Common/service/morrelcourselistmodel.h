#pragma once

// The table behind the course list widget: the active and future courses of
// the service client's course list, one row each, with title, start date,
// last day and status. The records belong to the list; the widget resets
// the model whenever the list is replaced, emptied or extended.

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class MOrrelCourse;

class MOrrelCourseListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit MOrrelCourseListModel(QObject* parent = nullptr);

    // Takes the list's current view, inside a model reset.
    void resetCourses(const QList<MOrrelCourse*>& courses);
    MOrrelCourse* courseAt(int row) const { return m_courses.value(row); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<MOrrelCourse*> m_courses;
    QStringList m_headers;
};
