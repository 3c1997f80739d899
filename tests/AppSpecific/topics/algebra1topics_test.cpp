// The topics' one declaration against everything that names topics: the
// class table that stored files depend on, the registry, the chapter
// catalogue and the keyword index. A topic missing from one of them fails
// here with its name, not at run time. Every topic stands on the one topic
// base and stores its options through the shared settings record.

#include "topics/algebra1topics.h"

#include "catalogue/malgebra1catalogue.h"
#include "foundation/cobject.h"
#include "generators/mgenerator.h"
#include "generators/mqueryoptions.h"
#include "support/archivetesting.h"
#include "questions/mquestion.h"
#include "extremeoptions.h"
#include "topickit.h"
#include "topicsupport/mtopicgenerator.h"
#include "topicsupport/topicquestions.h"
#include "ui/staticsetup.h"
#include "util/mrandom.h"

#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>

namespace algebra1topics_test {

namespace {

// Registered by the custom questions themselves, not a topic of this edition.
const char kCustomQuestions[] = "MCustomQuestionGenerator";

QStringList declaredTopics()
{
    QStringList names;
    for (int i = 0; i < algebra1TopicCount(); ++i)
        names << QString::fromLatin1(algebra1TopicClassName(i));
    return names;
}

// The class table's rows that the shared code leaves to this edition.
QStringList storedTopicRows()
{
    QStringList names;
    for (int i = 0; i < classTableSize(); ++i) {
        const MClassTableRow& row = classTableRow(i);
        if (!row.record && qstrcmp(row.name, kCustomQuestions) != 0)
            names << QString::fromLatin1(row.name);
    }
    return names;
}

class CatalogueClasses : public MTopicRowFactory
{
public:
    void addPlainRow(const QString&, const CString&) override {}
    void addIndentedRow(const QString&, const CString& className) override { chapters << className.toQString(); }
    QStringList chapters;
};

// A new object of each declared topic's class, by its name.
void forEachDeclaredTopic(const std::function<void(const QString&, CObject&)>& check)
{
    registerAlgebra1Topics();
    for (const QString& name : declaredTopics()) {
        CRuntimeClass* record = findRuntimeClass(CString(name));
        ASSERT_NE(record, nullptr) << name.toStdString();
        std::unique_ptr<CObject> made(record->CreateObject());
        check(name, *made);
    }
    flushDeferredDeletes();
}

// Topics whose questions still keep their instruction hidden; the list only shrinks.
const char* const kInstructionStillHidden[] = {
    "MOneStepEquationsGenerator", "MTwoStepEquationsGenerator", "MMultiStepEquationsGenerator",
    "MAbsValueEquationsGenerator", "MLiteralEquationsGenerator", "MInverseTrigGenerator",
    "MFindTrigRatiosGenerator",
};

} // namespace

TEST(Algebra1TopicsTest, EveryStoredTopicIsDeclaredOnceAndEveryDeclaredTopicIsStored)
{
    const QStringList declared = declaredTopics();
    const QStringList stored = storedTopicRows();
    for (const QString& name : stored)
        EXPECT_EQ(declared.count(name), 1) << name.toStdString() << " is in the class table but declared "
                                           << declared.count(name) << " times";
    for (const QString& name : declared)
        EXPECT_TRUE(stored.contains(name)) << name.toStdString() << " is declared but stored files cannot name it";
}

TEST(Algebra1TopicsTest, EveryDeclaredTopicIsRegisteredAsAQuestionSet)
{
    registerAlgebra1Topics();
    for (const QString& name : declaredTopics()) {
        CRuntimeClass* record = findRuntimeClass(CString(name));
        ASSERT_NE(record, nullptr) << name.toStdString();
        std::unique_ptr<CObject> made(record->CreateObject());
        auto* set = dynamic_cast<MGenerator*>(made.get());
        ASSERT_NE(set, nullptr) << name.toStdString();
        EXPECT_EQ(set->getClassName(), CString(name));
    }
    flushDeferredDeletes();
}

TEST(Algebra1TopicsTest, EveryDeclaredTopicStandsOnTheTopicBase)
{
    forEachDeclaredTopic([](const QString& name, CObject& topic) {
        EXPECT_NE(dynamic_cast<MTopicGeneratorRoot*>(&topic), nullptr)
            << name.toStdString() << " does not derive from MTopicGenerator";
    });
}

TEST(Algebra1TopicsTest, EveryDeclaredTopicStoresItsOptionsAsTheSharedRecord)
{
    forEachDeclaredTopic([](const QString& name, CObject& topic) {
        MOptionRecordWatch watch;
        storeWith([&](CArchive& ar) { topic.Serialize(ar); });
        EXPECT_EQ(watch.records(), 1) << name.toStdString()
                                      << " writes a settings record of its own, not one of serializeOptionInts";
    });
}

TEST(Algebra1TopicsTest, EveryTitleThatFollowsTheOptionsIsInTitleCaseOnEveryPreset)
{
    // A title that the options write is in title case as they write it, as
    // the set shows it once it made a question; a new set's own title
    // stands as the topic wrote it until then.
    const std::function<void(MQueryOptions&)> presets[] = {
        [](MQueryOptions&) {},
        [](MQueryOptions& o) { o.setEasyOptions(); },
        [](MQueryOptions& o) { o.setMediumOptions(); },
        [](MQueryOptions& o) { o.setHardOptions(); },
    };
    forEachDeclaredTopic([&](const QString& name, CObject& topic) {
        auto& set = static_cast<MGenerator&>(topic);
        MQueryOptions* options = set.getOptionsDialog();
        ASSERT_NE(options, nullptr) << name.toStdString();
        const CString newTitle = set.getDescription();
        for (int preset = 0; preset < int(std::size(presets)); ++preset) {
            set.settingsToDialog();
            presets[preset](*options);
            set.dialogToSettings();
            const CString title = set.getDescription();
            if (title != newTitle) {
                EXPECT_EQ(title.toQString().toStdString(), MGenerator::normalizeTitleCase(title).toQString().toStdString())
                    << name.toStdString() << ", preset " << preset;
            }
        }
    });
}

TEST(Algebra1TopicsTest, TheCatalogueReachesEveryDeclaredTopicAndNoOther)
{
    const MAlgebra1Catalogue catalogue;
    CatalogueClasses rows;
    catalogue.buildChapterCatalogue(rows);
    QList<MTopicGroup*> groups;
    catalogue.buildKeywordIndex(groups);
    QSet<QString> reached(rows.chapters.begin(), rows.chapters.end());
    for (const MTopicGroup* group : groups) {
        if (!group->className.isEmpty())
            reached.insert(group->className.toQString());
        for (const MTopicEntry* entry : group->topics)
            reached.insert(entry->className.toQString());
    }
    qDeleteAll(groups);

    const QStringList declared = declaredTopics();
    for (const QString& name : declared)
        EXPECT_TRUE(reached.contains(name)) << name.toStdString() << " is declared but the catalogue never offers it";
    reached.remove(QString::fromLatin1(kCustomQuestions));
    for (const QString& name : reached)
        EXPECT_TRUE(declared.contains(name)) << name.toStdString() << " is offered by the catalogue but not declared";
}

TEST(Algebra1TopicsTest, EveryTopicKeepsExtremeStoredOptionsInRange)
{
    registerAlgebra1Topics();
    for (const QString& name : declaredTopics())
        expectExtremeOptionsHold(name.toLatin1().constData());
}

TEST(Algebra1TopicsTest, AWorkerCopyOfEveryTopicPrintsItsSetsTexts)
{
    registerAlgebra1Topics();
    for (const QString& name : declaredTopics())
        expectWorkerCopiesPrintTheSetTexts(name.toLatin1().constData());
}

TEST(Algebra1TopicsTest, AQuestionWithAnInstructionPrintsIt)
{
    // "Find the quotient: " stored with a question but never printed tells
    // the student nothing.
    registerAlgebra1Topics();
    QSet<QString> stillHidden;
    for (const char* name : kInstructionStillHidden)
        stillHidden.insert(QString::fromLatin1(name));
    threadSrand(7);
    for (const QString& name : declaredTopics()) {
        const MTopicSetPtr set = newTopicSet(name.toLatin1().constData());
        ASSERT_TRUE(set) << name.toStdString();
        bool hidden = false;
        for (int i = 0; i < 6; ++i) {
            std::unique_ptr<MQuestion> q(set->makeQuestion());
            if (q && !q->getInstructionText().isEmpty() && !q->getShowInstruction())
                hidden = true;
        }
        EXPECT_EQ(hidden, stillHidden.contains(name)) << name.toStdString();
    }
}

}  // namespace algebra1topics_test
