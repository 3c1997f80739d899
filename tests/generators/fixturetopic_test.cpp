// The fixture topic itself: what later tests rely on.

#include "generatortesting.h"

#include "foundation/carchive.h"
#include "support/archivetesting.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace fixturetopic_test {

TEST(FixtureTopicTest, QuestionsFollowTheOptions)
{
    MFixtureOptions options;
    options.multipleChoice = false;
    options.maxAddend = 3;
    SetPtr<MFixtureSumGenerator> set = fixtureSet(5, options);
    ASSERT_EQ(set->getQuestionCount(), 5);
    for (int i = 0; i < 5; ++i) {
        const MExpQuestion* q = questionAt(*set, i);
        EXPECT_EQ(q->getQuestionType(), kQuestionFreeResponse);
        EXPECT_FALSE(q->isRejected());
        // s[1] is the first addend, bounded by the maxAddend of 3. The correct choice is rebuilt
        // from s[1] + s[2], so signature and answer must belong together.
        const MQuestionSignature& s = q->getSignature();
        EXPECT_EQ(s[0], MFixtureSumGenerator::kTopicCode);
        EXPECT_GE(s[1], 1);
        EXPECT_LE(s[1], 3);
        EXPECT_TRUE(q->choiceAt(q->getCorrectIndex()).isEqual(MMathList(MMathObject(MExpression(s[1] + s[2])))));
    }
    // The options asked for free response, so the 1 expected next can only come from this call
    // changing the set's own field.
    set->setQuestionType(kQuestionMultipleChoice);
    EXPECT_EQ(set->m_bMultipleChoice, 1) << "the set records its type";
}

TEST(FixtureTopicTest, DistinctLimitExhaustsTheSet)
{
    // Twenty questions are asked for, yet the set ends with k: once k different ones are held,
    // further tries repeat one of them. Under the limit the first addends alone tell the questions
    // apart.
    for (int k : { 1, 3, 8 }) {
        MFixtureOptions options;
        options.distinctLimit = k;
        SetPtr<MFixtureSumGenerator> set = fixtureSet(20, options);
        EXPECT_EQ(set->getQuestionCount(), k);
        QSet<int> first;
        for (int i = 0; i < k; ++i)
            first.insert(set->getQuestionAt(i)->getSignature()[1]);
        EXPECT_EQ(first.size(), k);
    }
}

TEST(FixtureTopicTest, ReadBackByClassName)
{
    // The loader finds the class by the name in the stored bytes, so the fixture has to be
    // registered first.
    registerFixtureTopic();
    MFixtureOptions options;
    options.distinctLimit = 4;
    SetPtr<MFixtureSumGenerator> set = fixtureSet(4, options);
    std::unique_ptr<CObject> loaded(loadObject(storeObject(set.get())));
    auto* copy = dynamic_cast<MFixtureSumGenerator*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getQuestionCount(), 4);
    EXPECT_EQ(copy->m_nDistinctLimit, 4);
    // This pointer has no SetDeleter, so the steps are done by hand: delete the copy first, then
    // flush to delete the dialog it handed over. copy dangles from here on.
    loaded.reset();
    flushDeferredDeletes();
}

TEST(FixtureTopicTest, OptionsFormHoldsTheCommonControls)
{
    SetPtr<MFixtureSumGenerator> set(newFixtureSet());
    MQueryOptions* dialog = set->getOptionsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_pGenerator, set.get());
    EXPECT_EQ(dialog->m_strAddContinueText, "Add && Continue");
    for (const char* name : { "quantity", "ok", "addContinue", "cancel", "moreExamples", "directions",
                              "rangeLabel", "easy", "medium", "hard", "numQuestionsLabel", "presetsGroup",
                              "typeGroup", "freeResponse", "multipleChoice", "preview", "IDC_MAXADDEND",
                              "IDC_DISTINCTLIMIT", "IDC_INVALIDFIRST" })
        EXPECT_NE(dialog->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_NE(dialog->findChild<QLineEdit*>(QStringLiteral("quantity")), nullptr);
    EXPECT_NE(dialog->findChild<QPushButton*>(QStringLiteral("addContinue")), nullptr);
}

// The options record closes the set's stored form: its version, then the
// four options as ints in their stored order. A record cut inside its last
// option, or of a later version, leaves the options of the set it is read
// into as they were.
TEST(FixtureTopicTest, TheOptionsRecordClosesTheStoredFormAndADamagedOneChangesNothing)
{
    MFixtureOptions options;
    options.multipleChoice = false;
    options.maxAddend = 7;
    options.distinctLimit = 3;
    options.invalidFirst = 2;
    SetPtr<MFixtureSumGenerator> set(newFixtureSet(options));
    const QByteArray bytes = storeWith([&](CArchive& ar) { set->Serialize(ar); });
    // Built by hand from the options above: version 1, multiple choice 0, largest addend 7,
    // distinct limit 3, invalid first 2. Five ints of four bytes make 20 in all.
    const QByteArray record = storeWith([](CArchive& ar) {
        for (qint32 value : { 1, 0, 7, 3, 2 })
            ar.writeInt32(value);
    });
    ASSERT_TRUE(bytes.endsWith(record)) << hexBytes(bytes).constData();

    QByteArray later = bytes;
    // Overwrites the first four bytes of the record, its version, and leaves the rest intact.
    later.replace(bytes.size() - record.size(), 4,
                  storeWith([](CArchive& ar) { ar.writeInt32(MFixtureSumGenerator::kStoredVersion + 1); }));
    // Taking two bytes off the end leaves half of the last int, after the other options have been
    // read. The new set's defaults 1, 20, 0 and 0 all differ from the stored 0, 7, 3 and 2, so
    // options applied too early would show.
    for (const QByteArray& damaged : { bytes.left(bytes.size() - 2), later }) {
        SetPtr<MFixtureSumGenerator> into(newFixtureSet());
        EXPECT_ANY_THROW(loadWith(damaged, [&](CArchive& ar) { into->Serialize(ar); }));
        EXPECT_EQ(into->m_bMultipleChoice, 1);
        EXPECT_EQ(into->m_nMaxAddend, 20);
        EXPECT_EQ(into->m_nDistinctLimit, 0);
        EXPECT_EQ(into->m_nInvalidFirst, 0);
    }
}

}  // namespace fixturetopic_test
