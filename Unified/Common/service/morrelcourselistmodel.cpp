/*
 * Presents a list of course pointers as a flat table of four columns for a view and its sorting
 * proxy. The display role gives text in the system's format, while the user role gives the raw
 * values to sort by. The records are read at each request, so resetCourses must be called when
 * they are replaced.
 */
#include "morrelcourselistmodel.h"

#include "morrelcourse.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

namespace {

QVariant alignmentOf(int column)
{
    return column == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
}

} // namespace

MOrrelCourseListModel::MOrrelCourseListModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_headers({ tr("Title"), tr("Start Date"), tr("Last Day"), tr("Status") })
{
}

void MOrrelCourseListModel::resetCourses(const QList<MOrrelCourse*>& courses)
{
    // The reset makes views drop their indexes and selection, which would otherwise refer to rows
    // of the old list.
    beginResetModel();
    m_courses = courses;
    endResetModel();
}

int MOrrelCourseListModel::rowCount(const QModelIndex&) const
{
    return m_courses.size();
}

int MOrrelCourseListModel::columnCount(const QModelIndex&) const
{
    return m_headers.size();
}

QVariant MOrrelCourseListModel::data(const QModelIndex& index, int role) const
{
    // The column limit matches the four headers; the default branches below stand for column 3.
    if (!index.isValid() || index.row() >= m_courses.size() || index.column() < 0 || index.column() > 3)
        return QVariant();
    const MOrrelCourse& course = *m_courses.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case 0: return course.title();
        // The service's instant is turned to local time before the day is taken. A missing date
        // shows as empty text.
        case 1: return QLocale::system().toString(course.startDate().toLocalTime().date(), QLocale::ShortFormat);
        case 2: return QLocale::system().toString(course.lastDay(), QLocale::ShortFormat);
        default: return course.statusName();
        }
    case Qt::FontRole: return QApplication::font("QLabel");
    case Qt::TextAlignmentRole: return alignmentOf(column);
    // Dates returned as QDateTime sort by time and not by their printed text, and the status sorts
    // by its code, Active (0) before Future (1).
    case Qt::UserRole:
        switch (column) {
        case 0: return course.title();
        case 1: return course.startDate();
        case 2: return course.expirationDate();
        default: return int(course.status());
        }
    default: return QVariant();
    }
}

QVariant MOrrelCourseListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    if (role == Qt::TextAlignmentRole)
        return alignmentOf(section);
    return QVariant();
}
