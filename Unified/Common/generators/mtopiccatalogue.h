#pragma once

// What an edition's topic catalogue hands the topic list: rows of the
// chapter catalogue through the list's two row factories, and the keyword
// index as keyword records with their entries. The catalogue only produces
// titles (already translated) and generator class names; it knows nothing of
// the generators beyond their names. Each edition supplies one catalogue and
// installs it at start-up.
//
// Header-only: the records are small, and both the edition's tables and the
// topic list use them without either depending on the other.

#include "foundation/cstring.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <algorithm>

// The translation of a title or a text of the topic list: all of them stand
// in the translation context "MainWindow".
inline QString translatedInMainWindow(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// One entry under a keyword: a title and the generator class it leads to.
struct MTopicEntry
{
    QString title;
    CString className;
};

// One keyword of the index: a topic in its own right (className set) or a
// heading over entries. Owns its entries.
class MTopicGroup
{
public:
    MTopicGroup(const QString& title, const CString& className)
        : title(title)
        , className(className)
    {
    }
    ~MTopicGroup() { qDeleteAll(topics); }
    MTopicGroup(const MTopicGroup&) = delete;
    MTopicGroup& operator=(const MTopicGroup&) = delete;

    void addTopic(const QString& entryTitle, const CString& entryClassName)
    {
        topics.append(new MTopicEntry { entryTitle, entryClassName });
    }

    // Entries in the locale-aware order of their titles; equal titles keep
    // the order in which they were added.
    void sortTopics()
    {
        std::stable_sort(topics.begin(), topics.end(),
                         [](const MTopicEntry* a, const MTopicEntry* b) { return titleLess(a->title, b->title); });
    }

    // The one comparison for keywords and entries alike.
    static bool titleLess(const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; }
    static bool titleLess(const MTopicGroup* a, const MTopicGroup* b) { return titleLess(a->title, b->title); }

    QString title;
    CString className;
    QList<MTopicEntry*> topics;
};

// The topic list's two row factories, as the chapter catalogue uses them:
// chapter headings and separators are plain rows, topics indented rows.
class MTopicRowFactory
{
public:
    virtual ~MTopicRowFactory() = default;
    virtual void addPlainRow(const QString& title, const CString& className) = 0;
    virtual void addIndentedRow(const QString& title, const CString& className) = 0;
};

class MTopicCatalogue
{
public:
    virtual ~MTopicCatalogue() = default;
    // Appends the chapter catalogue's rows, in table order.
    virtual void buildChapterCatalogue(MTopicRowFactory& rows) const = 0;
    // Appends one new record per keyword, in table order; the caller owns them.
    virtual void buildKeywordIndex(QList<MTopicGroup*>& groups) const = 0;
};

// The edition's catalogue as main installed it; null before that.
inline const MTopicCatalogue*& installedTopicCatalogueSlot()
{
    static const MTopicCatalogue* catalogue = nullptr;
    return catalogue;
}
inline const MTopicCatalogue* installedTopicCatalogue()
{
    return installedTopicCatalogueSlot();
}
inline void installTopicCatalogue(const MTopicCatalogue* catalogue)
{
    installedTopicCatalogueSlot() = catalogue;
}
