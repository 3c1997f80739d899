/*
 * Builds the rows of both topic orders once and then shows a filtered choice of them.
 * fillTopicList makes the rows and connects the controls; from then on each change of the search
 * text or the order runs updateTopicList, which empties the widget and puts the matching rows
 * back. Row objects live as long as this object and only move in and out of the widget, so shown
 * rows must be taken out, never cleared away. Activating a row goes from its stored class record
 * to a new object, which passes to the handler.
 */
#include "mtopiclist.h"

#include "mapplication.h"
#include "minteraction.h"
#include "mpromptdialogs.h"
#include "mwrappingrowdelegate.h"

#include "foundation/cobject.h"

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>

#include <algorithm>

namespace {

const char* const kCustomQuestionClass = "MCustomQuestionGenerator";
const char* const kReadOnlySetClass = "MReadOnlyGenerator";
// The leading blanks are more than layout: updateTopicList and attachIndexLines tell a topic row
// from a heading by a first character that is a blank.
const QString kIndent = QStringLiteral("   ");
constexpr int kSeparatorPairs = 22;
// Index of "Suggested Order" in the order combo; every other index is the index order.
constexpr int kSuggestedOrder = 1;
// A row keeps the class name it was made with, so that a topic whose class
// this build lacks is told apart from a heading.
constexpr int kClassNameRole = Qt::UserRole + 1;
// More base classes than any topic has: a registry whose names run in a
// circle cannot hold the walk up.
constexpr int kMaxClassDepth = 32;

const QColor kMatchTint(245, 245, 255);
const QColor kNoMatchTint(255, 245, 245);

// Every word occurs in the text, ignoring case; no words match everything.
bool matchesAll(const QString& text, const QStringList& words)
{
    return std::all_of(words.begin(), words.end(),
                       [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
}

// A row of the index is read with its keyword, as the teacher sees it:
// "One-step" under "Equations" is found by "one-step equations". The rows of
// the chapters are found by their own text or by any one index line that
// leads to their topic.
bool topicMatchesAll(const QString& text, const QString& heading, const QStringList& words)
{
    return std::all_of(words.begin(), words.end(), [&](const QString& word) {
        return text.contains(word, Qt::CaseInsensitive) || heading.contains(word, Qt::CaseInsensitive);
    });
}

// The class is looked up by name, so in a build that has not registered it the answer is false for
// every object.
bool isOfReadOnlySetClass(const CObject* object)
{
    const CRuntimeClass* readOnly = findRuntimeClass(CString(kReadOnlySetClass));
    return readOnly && object->isKindOf(readOnly);
}

// The fallback must not be null: its own window is the parent when there is no application or main
// window.
QWidget* dialogParentOr(QWidget* fallback)
{
    MApplication* application = MApplication::instance();
    QWidget* window = application ? application->mainWindow() : nullptr;
    return window ? window : fallback->window();
}

} // namespace

MTopicList::MTopicList(QLineEdit* searchFilter, QComboBox* listOrder, QListWidget* listWidget, QObject* parent)
    : QObject(parent)
    , m_searchFilter(searchFilter)
    , m_listOrder(listOrder)
    , m_listWidget(listWidget)
{
    if (m_listWidget)
        wrapListRows(m_listWidget);
}

// Shown rows have two possible owners at this point. If the widget still lives, they are taken out
// so that it cannot delete them too; if it has gone, it has deleted them already, and they are
// struck from the set before the rest is deleted.
MTopicList::~MTopicList()
{
    QSet<QListWidgetItem*> rows;
    for (const QList<QListWidgetItem*>* list :
         { &m_noMatchRows, &m_trailingRows, &m_indexOrderRows, &m_suggestedOrderRows })
        for (QListWidgetItem* row : *list)
            rows.insert(row);
    if (m_listWidget) {
        takeAllRows();
    } else {
        for (QListWidgetItem* row : qAsConst(m_shownRows))
            rows.remove(row);
    }
    qDeleteAll(rows);
}

// The class is looked up once, here, so it must be registered before the rows are built. The name
// is stored even when the lookup fails, which lets activateItem tell an unavailable topic from a
// heading.
QListWidgetItem* MTopicList::makeTopicItem(const QString& text, const CString& className) const
{
    auto* item = new QListWidgetItem(text);
    item->setToolTip(text.trimmed());
    CRuntimeClass* record = className.isEmpty() ? nullptr : findRuntimeClass(className);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(record)));
    item->setData(kClassNameRole, className.toQString());
    if (!record) {
        QFont font = m_listWidget ? m_listWidget->font() : QFont();
        font.setItalic(true);
        item->setFont(font);
    }
    return item;
}

QListWidgetItem* MTopicList::makeIndentedTopicItem(const QString& text, const CString& className) const
{
    return makeTopicItem(kIndent + text, className);
}

CRuntimeClass* MTopicList::classRecordOf(const QListWidgetItem* item)
{
    return item ? static_cast<CRuntimeClass*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

QString MTopicList::separatorText()
{
    return QStringLiteral("- ").repeated(kSeparatorPairs) + QLatin1Char('-');
}

// The order of the steps matters: the index pass collects the lines by class,
// buildChapterCatalogue adds the chapter rows through addPlainRow and addIndentedRow, and
// attachIndexLines needs both. The first refill also stores the combo's order in the preferences,
// so the combo must show the saved order before this is called.
void MTopicList::fillTopicList(const MTopicCatalogue& catalogue)
{
    if (m_filled || !m_searchFilter || !m_listOrder || !m_listWidget)
        return;
    m_filled = true;
    buildIndexOrderRows(catalogue);
    catalogue.buildChapterCatalogue(*this);
    attachIndexLines();

    const CString customClass(kCustomQuestionClass);
    const QString ownQuestion = translatedInMainWindow(QT_TRANSLATE_NOOP("MainWindow", "Enter your own question"));
    QListWidgetItem* notice =
        makeTopicItem(translatedInMainWindow(QT_TRANSLATE_NOOP("MainWindow", "No topics match your search terms")), CString());
    notice->setForeground(QColor(Qt::red));
    m_noMatchRows << notice << makeTopicItem(ownQuestion, customClass);
    // These rows follow every result that is not empty. They bypass the filter, so the row for an
    // own question stays in reach whatever the search words are.
    m_trailingRows << makeTopicItem(QString(), CString()) << makeTopicItem(separatorText(), CString())
                   << makeTopicItem(QString(), CString()) << makeTopicItem(ownQuestion, customClass);

    connect(m_searchFilter, &QLineEdit::textChanged, this, &MTopicList::updateTopicList);
    connect(m_listOrder, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MTopicList::updateTopicList);
    connect(m_listWidget, &QListWidget::itemActivated, this, &MTopicList::activateItem);
    updateTopicList();
}

void MTopicList::setTopicHandler(TopicHandler handler)
{
    m_handler = std::move(handler);
}

void MTopicList::addPlainRow(const QString& title, const CString& className)
{
    m_suggestedOrderRows.append(makeTopicItem(title, className));
}

void MTopicList::addIndentedRow(const QString& title, const CString& className)
{
    m_suggestedOrderRows.append(makeIndentedTopicItem(title, className));
}

// Also records under which keyword and title each class appears: a class listed under two keywords
// gets two lines. The stable sort keeps groups that compare equal in the catalogue's order. The
// groups are deleted here, which the rows survive because they hold their own text and class name.
void MTopicList::buildIndexOrderRows(const MTopicCatalogue& catalogue)
{
    QList<MTopicGroup*> groups;
    catalogue.buildKeywordIndex(groups);
    std::stable_sort(groups.begin(), groups.end(),
                     [](const MTopicGroup* a, const MTopicGroup* b) { return MTopicGroup::titleLess(a, b); });
    for (MTopicGroup* group : qAsConst(groups)) {
        group->sortTopics();
        m_indexOrderRows.append(makeTopicItem(group->title, group->className));
        if (!group->className.isEmpty())
            m_indexLinesByClass[group->className.toQString()].append({ group->title, QString() });
        for (const MTopicEntry* entry : qAsConst(group->topics)) {
            m_indexOrderRows.append(makeIndentedTopicItem(entry->title, entry->className));
            if (!entry->className.isEmpty())
                m_indexLinesByClass[entry->className.toQString()].append({ group->title, entry->title });
        }
    }
    qDeleteAll(groups);
}

void MTopicList::attachIndexLines()
{
    // The chapters list the base topics only; a variant (a preset of a
    // listed topic) is found through the nearest listed class it derives from.
    QHash<QString, const QListWidgetItem*> listed;
    // Only the first row of a class is entered, so a topic that stands in two chapters gets its
    // index lines on the earlier row alone.
    for (const QListWidgetItem* row : qAsConst(m_suggestedOrderRows)) {
        const QString className = row->data(kClassNameRole).toString();
        if (row->text().startsWith(QLatin1Char(' ')) && !className.isEmpty() && !listed.contains(className))
            listed.insert(className, row);
    }
    for (auto it = m_indexLinesByClass.cbegin(); it != m_indexLinesByClass.cend(); ++it) {
        const QListWidgetItem* row = listed.value(it.key());
        const CRuntimeClass* record = findRuntimeClass(CString(it.key()));
        // Climbs one base class a turn until a listed one is found. If B derives from C and C from
        // a listed A, the first turn tries C and the second finds A. An unregistered base ends the
        // walk, and the lines are then dropped.
        for (int depth = 0; !row && record && depth < kMaxClassDepth; ++depth) {
            record = findRuntimeClass(record->getBaseClassName());
            if (record)
                row = listed.value(record->className().toQString());
        }
        if (row)
            m_suggestedIndexLines[row].append(it.value());
    }
    m_indexLinesByClass.clear();
}

// One index line has to supply all the words by itself; words spread over two lines of the same
// topic do not match.
bool MTopicList::suggestedRowMatches(const QListWidgetItem* row, const QStringList& words) const
{
    if (matchesAll(row->text(), words))
        return true;
    const QList<IndexLine> lines = m_suggestedIndexLines.value(row);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const IndexLine& line) { return topicMatchesAll(line.entry, line.keyword, words); });
}

// Any combo index but 1, even -1 for no choice, counts as the index order. Preferences are saved
// only when the order differs, so typing in the search field does not write them each time.
void MTopicList::updateTopicList()
{
    if (!m_searchFilter || !m_listOrder || !m_listWidget)
        return;
    const int order = m_listOrder->currentIndex() == kSuggestedOrder ? kSuggestedOrder : 0;
    if (MApplication* application = MApplication::instance()) {
        MPreferences& preferences = application->preferences();
        if (preferences.sortBy != order) {
            preferences.sortBy = order;
            preferences.save();
        }
    }

    takeAllRows();
    const QStringList words = m_searchFilter->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Starting as true drops blank rows at the top, and the flag merges blanks left side by side
    // by hidden rows. With rows A, blank, B, blank where only B matches, the first blank is
    // skipped, B and the second blank are shown, and that last blank is removed after the loop.
    bool sinceBlank = true; // no row shown since the last blank row
    bool headingMatched = false;
    bool headingShown = false;
    QListWidgetItem* lastHeading = nullptr;
    for (QListWidgetItem* row : order == kSuggestedOrder ? m_suggestedOrderRows : m_indexOrderRows) {
        const QString text = row->text();
        if (text.isEmpty()) {
            headingMatched = false;
            if (!sinceBlank) {
                showRow(row);
                sinceBlank = true;
            }
        } else if (!text.startsWith(QLatin1Char(' '))) {
            lastHeading = row;
            // A matching heading brings in all its topics untested. Without search words every
            // heading matches, so the whole order is shown.
            headingMatched = headingShown = matchesAll(text, words);
            if (headingMatched) {
                showRow(row);
                sinceBlank = false;
            }
        } else if (headingMatched) {
            showRow(row);
            sinceBlank = false;
        } else if (order == kSuggestedOrder ? suggestedRowMatches(row, words)
                                            : topicMatchesAll(text, lastHeading ? lastHeading->text() : QString(),
                                                              words)) {
            // The heading did not match by itself but is needed above its first matching topic;
            // headingShown keeps it from being added again for the next one.
            if (!headingShown && lastHeading) {
                showRow(lastHeading);
                headingShown = true;
            }
            showRow(row);
            sinceBlank = false;
        }
    }
    if (sinceBlank && !m_shownRows.isEmpty())
        removeLastShownRow();

    if (!m_shownRows.isEmpty()) {
        for (QListWidgetItem* row : qAsConst(m_trailingRows))
            showRow(row);
        tint(words.isEmpty() ? nullptr : &kMatchTint);
    } else {
        for (QListWidgetItem* row : qAsConst(m_noMatchRows))
            showRow(row);
        tint(&kNoMatchTint);
    }
}

// Blank rows and the separator have neither record nor class name, so they are handled like
// headings.
void MTopicList::activateItem(QListWidgetItem* item)
{
    if (!item || !m_listWidget)
        return;
    const CRuntimeClass* record = classRecordOf(item);
    if (!record) {
        MApplication* application = MApplication::instance();
        if (!item->data(kClassNameRole).toString().isEmpty()) {
            // A topic of the catalogue that this build does not make.
            askUser(dialogParentOr(m_listWidget), QMessageBox::Information,
                    application ? application->programInfo().productName() : QString(),
                    translatedInMainWindow(QT_TRANSLATE_NOOP("MainWindow", "This topic is not available in this version.")),
                    QMessageBox::Ok);
        } else if (application && application->preferences().warnOnHeadingClick) {
            MJustAHeadingDlg notice(dialogParentOr(m_listWidget));
            runModal(notice);
        }
        return;
    }
    CObject* created = record->CreateObject();
    if (!created)
        return;
    // A read-only set cannot be configured; it is not a topic to add.
    if (isOfReadOnlySetClass(created)) {
        // What kind of set it is can only be asked of an object, so one is created first and
        // deleted again here.
        delete created;
        return;
    }
    if (m_handler)
        m_handler(created);
    else
        delete created;
    // Events handled here may refill the list or activate another row, so nothing after this uses
    // the item or a member.
    QCoreApplication::processEvents();
}

// takeItem gives the row back undeleted, whereas QListWidget::clear would delete rows that the
// lists here still point to.
void MTopicList::takeAllRows()
{
    while (m_listWidget->count() > 0)
        m_listWidget->takeItem(m_listWidget->count() - 1);
    m_shownRows.clear();
}

// Keeps m_shownRows in step with the widget, which the destructor relies on. A row may be shown
// only once in a refill, since an item can stand in the widget only once.
void MTopicList::showRow(QListWidgetItem* row)
{
    m_listWidget->addItem(row);
    m_shownRows.append(row);
}

void MTopicList::removeLastShownRow()
{
    m_listWidget->takeItem(m_listWidget->count() - 1);
    m_shownRows.removeLast();
}

// Replaces the whole style sheet of both widgets. For the match tint the field gets
// "QLineEdit{background:#f5f5ff;}".
void MTopicList::tint(const QColor* colour)
{
    if (!colour) {
        m_searchFilter->setStyleSheet(QString());
        m_listWidget->setStyleSheet(QString());
        return;
    }
    m_searchFilter->setStyleSheet(QStringLiteral("QLineEdit{background:") + colour->name() + QStringLiteral(";}"));
    m_listWidget->setStyleSheet(QStringLiteral("QListWidget{background:") + colour->name() + QStringLiteral(";}"));
}
