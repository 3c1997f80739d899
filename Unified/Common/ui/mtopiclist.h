#pragma once

// The topic list of the main window's dock: every topic of the edition's
// catalogue in one of two orders, "Index Order" (keywords alphabetically,
// each followed by its topics) or "Suggested Order" (chapters in course
// order, each followed by its topics), narrowed by the words typed into the
// search field. Activating a topic row creates that topic's generator by its
// class name through the runtime-class registry and hands it on; rows that
// name no topic (headings, keywords over several topics) explain themselves
// with a notice instead.
//
// The rows are owned here, never by the list widget, which only shows rows
// taken from these lists. The list connects the search field, the order
// combo and the list's itemActivated itself, so the window adds no slot of
// its own for them.

#include "foundation/cstring.h"
#include "generators/mtopiccatalogue.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class CObject;
class CRuntimeClass;
class QColor;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

class MTopicList : public QObject, private MTopicRowFactory
{
    Q_OBJECT

public:
    // What becomes of the object a topic row created (its options dialog,
    // then the document); the handler owns the object. Until one is set the
    // object is deleted.
    using TopicHandler = std::function<void(CObject* created)>;

    // The dock's search field, order combo (index 0 "Index Order",
    // 1 "Suggested Order") and list.
    MTopicList(QLineEdit* searchFilter, QComboBox* listOrder, QListWidget* listWidget, QObject* parent = nullptr);
    ~MTopicList() override;

    // A new row: the text, the trimmed text as tool tip, the class record
    // found by name as user data (null when the name is empty or not
    // registered), italic when there is no record.
    QListWidgetItem* makeTopicItem(const QString& text, const CString& className) const;
    // The same with three leading blanks.
    QListWidgetItem* makeIndentedTopicItem(const QString& text, const CString& className) const;
    static CRuntimeClass* classRecordOf(const QListWidgetItem* item);

    // Builds every row list from the catalogue (once), connects the controls
    // and fills the list.
    void fillTopicList(const MTopicCatalogue& catalogue);
    void setTopicHandler(TopicHandler handler);

    const QList<QListWidgetItem*>& indexOrderRows() const { return m_indexOrderRows; }
    const QList<QListWidgetItem*>& suggestedOrderRows() const { return m_suggestedOrderRows; }

    // The trailing separator: "- " twenty-two times and a final "-".
    static QString separatorText();

public slots:
    // Refills the visible list from the chosen order and the search words.
    void updateTopicList();
    // The main window's key filter calls it for Return in the search field.
    void activateItem(QListWidgetItem* item);

private:
    void addPlainRow(const QString& title, const CString& className) override;
    void addIndentedRow(const QString& title, const CString& className) override;
    void buildIndexOrderRows(const MTopicCatalogue& catalogue);
    // Hands each suggested-order topic row the index lines of its class and
    // of the unlisted variants that derive from it.
    void attachIndexLines();
    bool suggestedRowMatches(const QListWidgetItem* row, const QStringList& words) const;
    void takeAllRows();
    void showRow(QListWidgetItem* row);
    void removeLastShownRow();
    // Null clears both style sheets.
    void tint(const QColor* colour);

    QPointer<QLineEdit> m_searchFilter;
    QPointer<QComboBox> m_listOrder;
    QPointer<QListWidget> m_listWidget;
    QList<QListWidgetItem*> m_noMatchRows;
    QList<QListWidgetItem*> m_trailingRows;
    QList<QListWidgetItem*> m_indexOrderRows;
    QList<QListWidgetItem*> m_suggestedOrderRows;
    // An index line: a keyword and one of its entries (empty for a keyword
    // that is a topic itself).
    struct IndexLine
    {
        QString keyword;
        QString entry;
    };
    // The index lines by the class name they lead to, while the rows are
    // built; then the lines each suggested-order topic row is found by.
    QHash<QString, QList<IndexLine>> m_indexLinesByClass;
    QHash<const QListWidgetItem*, QList<IndexLine>> m_suggestedIndexLines;
    // The rows in the list widget now, in order; a widget that goes first
    // deletes these itself.
    QList<QListWidgetItem*> m_shownRows;
    TopicHandler m_handler;
    bool m_filled = false;
};
