// Every question set of the catalogue makes its options dialog only when
// one is shown: making, regenerating and copying its questions, saving and
// reading it make none; and a dialog made after questions were made without
// one shows the set's options, makes its samples, keeps what OK confirms
// and restores the set's options on Cancel; samples it made and threw away
// leave the set's texts and stored bytes as they were, on every preset. The
// kit's dialog rules over the
// catalogue's classes (its chapters and its keyword index) and the topics'
// variants.

#include "dialoglife.h"

#include "catalogue/malgebra1catalogue.h"
#include "topics/algebra1topics.h"

#include "customquestions/installcustomquestions.h"
#include "generators/mtopiccatalogue.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dialoglife_test {

namespace {

// The custom question's options are its text, not presets: its editor is
// checked in its own tests; here it counts its dialogs like every set.
const char kCustomQuestions[] = "MCustomQuestionGenerator";

class Rows : public MTopicRowFactory
{
public:
    void addPlainRow(const QString&, const CString&) override {}
    void addIndentedRow(const QString&, const CString& className) override { add(className); }
    void add(const CString& className)
    {
        const QString name = className.toQString();
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    QStringList names;
};

std::vector<std::string> catalogueClasses()
{
    Rows rows;
    const MAlgebra1Catalogue catalogue;
    catalogue.buildChapterCatalogue(rows);
    QList<MTopicGroup*> groups;
    catalogue.buildKeywordIndex(groups);
    for (const MTopicGroup* group : qAsConst(groups)) {
        rows.add(group->className);
        for (const MTopicEntry* entry : group->topics)
            rows.add(entry->className);
    }
    qDeleteAll(groups);
    for (int i = 0; i < algebra1TopicCount(); ++i)
        rows.add(CString(algebra1TopicClassName(i)));
    std::vector<std::string> names;
    for (const QString& name : qAsConst(rows.names))
        names.push_back(name.toStdString());
    return names;
}

class DialogLife : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        registerAlgebra1Topics();
        installCustomQuestions();
    }
};

std::string className(const ::testing::TestParamInfo<std::string>& info)
{
    return info.param;
}

} // namespace

TEST_P(DialogLife, NoDialogUntilOneIsShown)
{
    const QStringList problems = dialogsBuiltUnshown(GetParam().c_str());
    EXPECT_TRUE(problems.isEmpty()) << GetParam() << ": " << problems.join(QStringLiteral("; ")).toStdString();
}

TEST_P(DialogLife, ADialogMadeLateShowsTheSet)
{
    if (GetParam() == kCustomQuestions)
        GTEST_SKIP() << "the custom question's editor is checked in its own tests";
    const QStringList problems = dialogShowsTheSet(GetParam().c_str());
    EXPECT_TRUE(problems.isEmpty()) << GetParam() << ": " << problems.join(QStringLiteral("; ")).toStdString();
}

TEST_P(DialogLife, SamplesThrownAwayLeaveTheSetAsItWas)
{
    if (GetParam() == kCustomQuestions)
        GTEST_SKIP() << "the custom question's editor is checked in its own tests";
    const QStringList problems = samplesLeaveTheSet(GetParam().c_str());
    EXPECT_TRUE(problems.isEmpty()) << GetParam() << ": " << problems.join(QStringLiteral("; ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, DialogLife, ::testing::ValuesIn(catalogueClasses()), className);

} // namespace dialoglife_test
