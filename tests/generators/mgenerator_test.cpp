// The question set base: its question list, numbering and letters,
// scrambling, directions and stored form, with the fixture topic.

#include "generatortesting.h"

#include "questions/mserializehelper.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "support/archivetesting.h"
#include "util/mloadingfutureversionexception.h"
#include "util/mrandom.h"

#include <QSet>

namespace mgenerator_test {

namespace {

// Reads the numbers in list order, so one comparison checks both where the questions stand and how
// they are numbered. An empty set gives an empty list.
QList<int> numbers(const MGenerator& set)
{
    QList<int> result;
    for (int i = 0; i < set.getQuestionCount(); ++i)
        result << set.getQuestionAt(i)->getNumber();
    return result;
}

// The pointers are borrowed from the set, and tests compare them by identity. A snapshot can still
// be compared after the list is reordered, but a pointer must not be followed once its question
// has been replaced or removed.
QList<MQuestion*> order(const MGenerator& set)
{
    QList<MQuestion*> result;
    for (int i = 0; i < set.getQuestionCount(); ++i)
        result << set.getQuestionAt(i);
    return result;
}

QString letters(const MQuestion& question)
{
    // The length is passed explicitly, so the conversion does not depend on a terminating null
    // after the letters.
    const MChoiceLetters& l = question.getChoiceLetters();
    return QString::fromLatin1(l.data(), int(l.size()));
}

SetPtr<MFixtureSumGenerator> reloadedSet(MFixtureSumGenerator& set)
{
    // The same Serialize call writes and reads, depending on the archive it is given. The copy
    // starts as a new fixture set, so the values a test finds in it come from the bytes or from
    // the fixture's defaults, not from the original object.
    const QByteArray bytes = storeWith([&](CArchive& ar) { set.Serialize(ar); });
    SetPtr<MFixtureSumGenerator> copy(newFixtureSet());
    loadWith(bytes, [&](CArchive& ar) { copy->Serialize(ar); });
    return copy;
}

// A positional (version 0 to 2) stored set of the fixture topic holding one
// question.
QByteArray positionalSet(qint32 version)
{
    MExpQuestion question;
    question.setSignature(9001, 1, 2, 0, 0, 0, 0);
    return storeWith([&](CArchive& ar) {
        ar.writeInt32(version);
        // These fields carry no names, so their order alone identifies them. The reading test
        // expects 4 back as the start number, then the directions, 555 as the trailing space and
        // "Mine" as the custom directions.
        ar.writeInt32(4);
        ar << CString("Old directions");
        ar.writeInt32(555);
        ar << CString("Mine");
        ar.writeInt32(1);
        // Only version 2 has this extra string, between the custom directions and the question
        // list. Writing it for version 0 or 1 would shift every field that follows.
        if (version == 2)
            ar << CString("old title");
        CObList list;
        list.addTail(&question);
        list.Serialize(ar);
        // The list only borrows the question on the stack, so it is emptied before it goes out of
        // scope.
        list.removeAll();
        // The fixture's own part.
        for (qint32 v : { 1, 0, 12, 3, 0 })
            ar.writeInt32(v);
    });
}

} // namespace

TEST(GeneratorTest, EmptySet)
{
    SetPtr<MFixtureSumGenerator> set(newFixtureSet());
    EXPECT_EQ(set->getQuestionType(), kQuestionNoType);
    EXPECT_FALSE(set->scrambleQuestions());
    EXPECT_FALSE(set->removeLastQuestion());
    // With no questions the test holds vacuously, so a true result does not mean that the set has
    // a question of that type.
    EXPECT_TRUE(set->allQuestionsOfType(kQuestionFreeResponse));
    EXPECT_EQ(set->getClassName(), "MFixtureSumGenerator");
    EXPECT_EQ(set->getDirections(), "Find each sum.");
    EXPECT_EQ(set->getTrailingSpace(), 720);
}

TEST(GeneratorTest, ChoiceLettersFollowTheNumbersParity)
{
    // Held for the whole test because the loop below overwrites the letters preference.
    MPreferencesGuard preferences;
    struct Case
    {
        const char* preference;
        const char* odd;
        const char* even;
    };
    // A preference with two groups of five gives the first to odd numbers and the second to even
    // ones: "VWXYZPQRST" gives questions 1 and 3 VWXYZ and question 2 PQRST. A separator between
    // the groups is dropped. A single group serves both parities, and "AB", too short for a group,
    // falls back to ABCDE for both.
    for (const Case& c : { Case{ "ABCDE - FGHJK", "ABCDE", "FGHJK" }, Case{ "ABCDE", "ABCDE", "ABCDE" },
                           Case{ "VWXYZPQRST", "VWXYZ", "PQRST" }, Case{ "AB", "ABCDE", "ABCDE" } }) {
        // The preference is set before the set is made, so the questions get their letters under
        // it.
        preferences->letters = c.preference;
        SetPtr<MFixtureSumGenerator> set = fixtureSet(3);
        EXPECT_EQ(numbers(*set), QList<int>({ 1, 2, 3 }));
        EXPECT_EQ(letters(*set->getQuestionAt(0)), c.odd) << c.preference;
        EXPECT_EQ(letters(*set->getQuestionAt(1)), c.even) << c.preference;
        EXPECT_EQ(letters(*set->getQuestionAt(2)), c.odd) << c.preference;
    }
}

TEST(GeneratorTest, NumberingSkipsUncountedQuestionsAndRefusesZero)
{
    SetPtr<MFixtureSumGenerator> set = fixtureSet(4, MFixtureOptions(), 10);
    set->getQuestionAt(1)->setCounted(false);
    set->renumberQuestions();
    // An uncounted question shows the number the next counted one will get but does not use it up.
    // From a start of 10, the second question shows 11, the third takes 11 itself and the fourth
    // takes 12.
    EXPECT_EQ(numbers(*set), QList<int>({ 10, 11, 11, 12 }));
    EXPECT_EQ(set->countCountedQuestions(), 3);

    EXPECT_FALSE(set->setStartNumber(0));
    // A refused start number leaves the earlier one in place.
    EXPECT_EQ(set->getStartNumber(), 10);
    // A start of 0 reaches the set only by reading; the first number (0) is
    // refused and the question keeps the number it had.
    SetPtr<MFixtureSumGenerator> fresh = fixtureSet(3, MFixtureOptions(), 0);
    // The refusal does not hold up the count: the second and third questions still get 1 and 2.
    EXPECT_EQ(numbers(*fresh), QList<int>({ 0, 1, 2 }));
}

TEST(GeneratorTest, ListOperations)
{
    SetPtr<MFixtureSumGenerator> set = fixtureSet(5);
    // The original order serves as the reference for every expected list below, so q[n] names a
    // question, not its current place.
    const QList<MQuestion*> q = order(*set);
    MExpQuestion stranger;

    EXPECT_TRUE(set->swapQuestions(q[0], q[4]));
    EXPECT_EQ(order(*set), QList<MQuestion*>({ q[4], q[1], q[2], q[3], q[0] }));
    EXPECT_FALSE(set->swapQuestions(q[0], &stranger));
    // Swapping the same pair again restores the original order, from which the moves below are
    // traced.
    set->swapQuestions(q[0], q[4]);

    // Forward: the questions between shift back one place; numbers stay.
    EXPECT_TRUE(set->moveQuestion(q[1], q[3]));
    EXPECT_EQ(order(*set), QList<MQuestion*>({ q[0], q[2], q[3], q[1], q[4] }));
    // The question now stands fourth but keeps number 2, so a move leaves the numbers out of step
    // with the places until something renumbers the set.
    EXPECT_EQ(q[1]->getNumber(), 2);
    // Backward.
    EXPECT_TRUE(set->moveQuestion(q[4], q[0]));
    // Starting from q0, q2, q3, q1, q4, the last question takes the head and the other four each
    // shift one place towards the tail.
    EXPECT_EQ(order(*set), QList<MQuestion*>({ q[4], q[0], q[2], q[3], q[1] }));
    EXPECT_FALSE(set->moveQuestion(&stranger, q[0]));

    // The search goes by the number a question carries. The moves did not change the numbers, so 3
    // still finds q[2].
    EXPECT_EQ(set->findQuestionByNumber(3), q[2]);
    EXPECT_TRUE(set->containsQuestion(q[2]));
    EXPECT_FALSE(set->containsQuestion(&stranger));

    // The expression "1/" lacks its denominator, and the set refuses the question. A refused
    // replacement still belongs to the caller, which is why the test deletes it.
    auto* rejected = new MExpQuestion;
    rejected->setQuestion(MMathList(MMathObject(MExpression("1/"))));
    EXPECT_FALSE(set->replaceQuestion(q[2], rejected));
    delete rejected;
    // This time the question to be replaced is not in the set. Ownership of the new one again
    // stays with the caller.
    auto* spare = new MExpQuestion;
    EXPECT_FALSE(set->replaceQuestion(&stranger, spare));
    delete spare;
    // Once accepted, the replacement belongs to the set and takes the place of q[2], which is not
    // used again below.
    auto* replacement = new MExpQuestion;
    EXPECT_TRUE(set->replaceQuestion(q[2], replacement));
    EXPECT_EQ(set->getQuestionAt(2), replacement);

    EXPECT_TRUE(set->removeQuestion(replacement));
    EXPECT_EQ(set->getQuestionCount(), 4);
    // After the moves, the four remaining questions carried 5, 1, 4 and 2 in list order. Removal
    // numbers them again by place, starting from 1.
    EXPECT_EQ(numbers(*set), QList<int>({ 1, 2, 3, 4 })) << "removing renumbers";
    EXPECT_FALSE(set->removeQuestion(&stranger));
    EXPECT_TRUE(set->removeLastQuestion());
    EXPECT_EQ(set->getQuestionCount(), 3);
}

TEST(GeneratorTest, AdoptedQuestionsTakeTheOldSpacingAndTypes)
{
    SetPtr<MFixtureSumGenerator> set = fixtureSet(3);
    CObList old;
    // The old list is one question shorter than the set, so the third question has no predecessor
    // to take anything from.
    for (int space : { 100, 200 }) {
        auto* question = new MExpQuestion;
        question->setTrailingSpace(space);
        question->setQuestionType(kQuestionFreeResponse);
        old.addTail(question);
    }
    set->setAnswersRevealed(true);
    set->adoptQuestionList(&old);
    EXPECT_EQ(set->getQuestionAt(0)->getTrailingSpace(), 100);
    EXPECT_EQ(set->getQuestionAt(1)->getTrailingSpace(), 200);
    EXPECT_EQ(set->getQuestionAt(1)->getQuestionType(), kQuestionFreeResponse);
    // Old and new questions are paired by place: the first gets 100, the second 200, and the
    // unpaired third falls back on the set's own values.
    EXPECT_EQ(set->getQuestionAt(2)->getTrailingSpace(), 720) << "the set's own spacing";
    EXPECT_EQ(set->getQuestionAt(2)->getQuestionType(), kQuestionMultipleChoice);
    EXPECT_TRUE(set->getQuestionAt(2)->isAnswerRevealed());
    set->adoptQuestionList(nullptr);
    // Without an old list every question is unpaired, so the 100 taken over earlier gives way to
    // the set's spacing.
    EXPECT_EQ(set->getQuestionAt(0)->getTrailingSpace(), 720);
    // Adoption only reads the old list. Its questions still belong to the test, which deletes them
    // here.
    while (!old.isEmpty())
        delete old.removeHead();
}

TEST(GeneratorTest, ScramblingKeepsTheQuestionsAndNumbersThemAfresh)
{
    SetPtr<MFixtureSumGenerator> one = fixtureSet(1);
    MQuestion* only = one->getQuestionAt(0);
    // A single question has only one order, so nothing can change and the result is false.
    EXPECT_FALSE(one->scrambleQuestions());
    EXPECT_EQ(one->getQuestionAt(0), only);

    // A fixed seed makes the 200 rounds draw the same orders in every run, so the count of
    // distinct orders below cannot vary by chance.
    threadSrand(11);
    SetPtr<MFixtureSumGenerator> set = fixtureSet(4, MFixtureOptions(), 3);
    const QList<MQuestion*> before = order(*set);
    QSet<QList<MQuestion*>> orders;
    for (int i = 0; i < 200; ++i) {
        const QList<MQuestion*> previous = order(*set);
        const bool changed = set->scrambleQuestions();
        // The result says whether the order differs from the previous one, not whether a scramble
        // took place. A draw may reproduce the order it started from.
        EXPECT_EQ(changed, order(*set) != previous);
        EXPECT_EQ(numbers(*set), QList<int>({ 3, 4, 5, 6 }));
        orders.insert(order(*set));
    }
    EXPECT_EQ(orders.size(), 24) << "every order of four comes up";
    EXPECT_EQ(QSet<MQuestion*>(before.begin(), before.end()).size(), 4);
}

TEST(GeneratorTest, ScramblingDrawsTheOrderOfOneWalkOverTheList)
{
    // Each draw c takes the c-th question of those not moved yet, counted
    // from the head, to the tail: with the same draws the same order.
    MFixtureOptions options;
    // A wider range of addends gives the case of 150 questions enough different sums to draw from.
    options.maxAddend = 99;
    for (int count : { 2, 3, 150 }) {
        for (unsigned seed : { 5u, 6u }) {
            SetPtr<MFixtureSumGenerator> set = fixtureSet(count, options, 2);
            QList<MQuestion*> walk = order(*set);
            threadSrand(seed);
            bool moved = false;
            // The questions not moved yet are the first count - i entries, hence the modulus. With
            // A, B, C and draws 1, 0, 0 the list becomes A C B, then C B A, then B A C.
            for (int i = 0; i < count; ++i) {
                const int c = threadRand() % (count - i);
                // Taking the head every time rebuilds the starting order, while any other choice
                // changes it. The scramble should therefore report a change exactly when some c is
                // not 0.
                moved = moved || c != 0;
                walk.append(walk.takeAt(c));
            }
            // This draw follows the model's last one. After reseeding, the scramble must leave the
            // generator at the same point, so it has to draw even for the last question, where the
            // modulus is 1 and c can only be 0.
            const int nextDraw = threadRand();
            threadSrand(seed);
            EXPECT_EQ(set->scrambleQuestions(), moved) << count << " questions, seed " << seed;
            EXPECT_EQ(order(*set), walk) << count << " questions, seed " << seed;
            EXPECT_EQ(threadRand(), nextDraw) << "one draw a question";
            QList<int> expected;
            for (int i = 0; i < count; ++i)
                expected << 2 + i;
            EXPECT_EQ(numbers(*set), expected);
        }
    }
}

TEST(GeneratorTest, CustomDirections)
{
    SetPtr<MFixtureSumGenerator> set(newFixtureSet());
    set->setDirectionsPlacement(MPlacement{ 1, 2, 3, 4, 5 });
    set->setCustomDirections("Add the numbers.");
    EXPECT_TRUE(set->usesCustomDirections());
    EXPECT_EQ(set->getEffectiveDirections(), "Add the numbers.");
    // Setting the text also resets the placement, so page 1 from above is now 0.
    EXPECT_EQ(set->getDirectionsPlacement().page, 0);
    // A text equal to the set's own directions is not kept as a custom one: the flag is cleared
    // and the stored text is empty.
    set->setCustomDirections("Find each sum.");
    EXPECT_FALSE(set->usesCustomDirections());
    EXPECT_EQ(set->getCustomDirections(), "");
    EXPECT_EQ(set->getEffectiveDirections(), "Find each sum.");
    // An empty text does not bring back the set's own directions. It leaves the set with none.
    set->setCustomDirections("");
    EXPECT_FALSE(set->hasDirections());
}

TEST(GeneratorTest, QuestionsUnderTheSameDirections)
{
    // The current document is shared by the whole program, so the earlier one is remembered and
    // put back before the local document goes away.
    MDocument* previous = MDocument::current();
    MDocument document;
    MDocument::setCurrent(&document);
    document.appendSet(makeFixtureSet(2));
    document.appendSet(makeFixtureSet(3));
    document.appendSet(makeFixtureSet(1));
    document.appendSet(makeFixtureSet(4));
    document.getSetAt(2)->setCustomDirections("Other.");
    // The count runs from the set itself forward until the directions change. The sets hold 2, 3,
    // 1 and 4 questions and the third differs, so the first counts 2 + 3 = 5 and the second only
    // its own 3.
    EXPECT_EQ(document.getSetAt(0)->countQuestionsUnderDirections(), 5);
    EXPECT_EQ(document.getSetAt(1)->countQuestionsUnderDirections(), 3);
    EXPECT_EQ(document.getSetAt(2)->countQuestionsUnderDirections(), 1);
    EXPECT_EQ(document.getSetAt(3)->countQuestionsUnderDirections(), 4);
    MDocument::setCurrent(previous);
    document.deleteAllSets();
    flushDeferredDeletes();
}

TEST(GeneratorTest, CopyFromTakesQuestionsAndTexts)
{
    SetPtr<MFixtureSumGenerator> source = fixtureSet(3, MFixtureOptions(), 4);
    source->setCustomDirections("Mine.");
    source->setAnswersRevealed(true);
    SetPtr<MFixtureSumGenerator> target = fixtureSet(1);
    target->copyFrom(*source);
    ASSERT_EQ(target->getQuestionCount(), 3);
    // The questions are duplicated, not shared: the pointers differ while the signatures match.
    // The target's own question is replaced, which leaves 3 and not 4.
    EXPECT_NE(target->getQuestionAt(0), source->getQuestionAt(0));
    EXPECT_TRUE(target->getQuestionAt(0)->hasSameSignature(*source->getQuestionAt(0)));
    EXPECT_EQ(target->getStartNumber(), 4);
    EXPECT_EQ(target->getEffectiveDirections(), "Mine.");
    EXPECT_TRUE(target->getAnswersRevealed());
}

TEST(GeneratorTest, StoresItsKeyedListAndReloads)
{
    SetPtr<MFixtureSumGenerator> set = fixtureSet(3, MFixtureOptions(), 6);
    set->setCustomDirections("Add.");
    set->setTrailingSpace(900);
    set->setAnswersRevealed(true);
    set->m_nDistinctLimit = 7;
    const QByteArray bytes = storeWith([&](CArchive& ar) { set->Serialize(ar); });
    QStringList names;
    // Reads the version and the keyed list by hand, leaving the fixture's own part unread. A
    // failed ASSERT leaves only this lambda, after which the incomplete name list fails the
    // comparison below as well.
    loadWith(bytes, [&](CArchive& ar) {
        qint32 version = 0;
        ar.readInt32(version);
        EXPECT_EQ(version, 3);
        MSerializeHelper helper;
        ASSERT_EQ(helper.load(ar), 1);
        for (POSITION pos = helper.getHeadPosition(); pos;) {
            const auto* d = static_cast<const MSerializableData*>(helper.getNext(pos));
            names << d->name().toQString() + QLatin1Char(':') + datumTypeName(d->type()).toQString();
        }
    });
    // The comparison covers the order of the entries as well as their names and types. Neither the
    // distinct limit nor the revealed state is in the list, yet both return below: the limit comes
    // from the fixture's own part.
    EXPECT_EQ(names, QStringList({ "startNum:INT", "directions:STRING", "m_nSpaceTrailing:INT",
                                   "p_strCustomDirections:STRING", "p_bUseCustomDirections:INT",
                                   "description:STRING", "questionList:OBJECT" }));

    SetPtr<MFixtureSumGenerator> copy = reloadedSet(*set);
    ASSERT_EQ(copy->getQuestionCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(copy->getQuestionAt(i)->hasSameSignature(*set->getQuestionAt(i))) << i;
        EXPECT_EQ(copy->getQuestionAt(i)->getNumber(), 6 + i);
    }
    EXPECT_EQ(copy->getStartNumber(), 6);
    EXPECT_EQ(copy->getEffectiveDirections(), "Add.");
    EXPECT_EQ(copy->getTrailingSpace(), 900);
    EXPECT_TRUE(copy->getAnswersRevealed()) << "from the first question";
    EXPECT_EQ(copy->m_nDistinctLimit, 7);
    EXPECT_EQ(copy->options()->m_nDistinctLimit, 7) << "reading ends with the options in the dialog";
}

TEST(GeneratorTest, ReadsThePositionalForms)
{
    for (qint32 version : { 0, 1, 2 }) {
        SetPtr<MFixtureSumGenerator> set(newFixtureSet());
        loadWith(positionalSet(version), [&](CArchive& ar) { set->Serialize(ar); });
        EXPECT_EQ(set->getStartNumber(), 4) << version;
        EXPECT_EQ(set->getDirections(), "Old directions") << version;
        EXPECT_EQ(set->getTrailingSpace(), 555) << version;
        EXPECT_EQ(set->getEffectiveDirections(), "Mine") << version;
        EXPECT_EQ(set->getDescription(), version == 2 ? "old title" : "sums of integers") << version;
        EXPECT_EQ(set->getQuestionCount(), 1) << version;
        // This is the third of the five integers that follow the question list. It reads as 12
        // only if the base has consumed exactly its own fields.
        EXPECT_EQ(set->m_nMaxAddend, 12) << version;
    }
}

TEST(GeneratorTest, RefusesNewerAndForeignStoredForms)
{
    SetPtr<MFixtureSumGenerator> set(newFixtureSet());
    // The archive holds nothing but the version, one above the current 3, so the version alone
    // must cause the refusal.
    const QByteArray newer = storeWith([](CArchive& ar) { ar.writeInt32(4); });
    EXPECT_THROW(loadWith(newer, [&](CArchive& ar) { set->Serialize(ar); }), MLoadingFutureVersionException);

    // A question list holding something that is not a question.
    CObList foreign;
    foreign.addTail(new MMathList);
    const QByteArray bytes = storeWith([&](CArchive& ar) {
        ar.writeInt32(3);
        MSerializeHelper helper;
        helper.addInt("startNum", 1);
        helper.addObject("questionList", &foreign, false, false);
        helper.store(ar);
    });
    delete foreign.removeHead();
    EXPECT_THROW(loadWith(bytes, [&](CArchive& ar) { set->Serialize(ar); }), MArchiveException);
    // The same set is used for all the refusals, so each count of 0 also shows that a failed load
    // left no question behind.
    EXPECT_EQ(set->getQuestionCount(), 0);

    // A list naming one question twice, or a question that belongs to
    // something read before, would give a question two owners.
    MExpQuestion twice;
    CObList repeated;
    repeated.addTail(&twice);
    repeated.addTail(&twice);
    const QByteArray keyedTwice = storeWith([&](CArchive& ar) {
        ar.writeInt32(3);
        MSerializeHelper helper;
        helper.addObject("questionList", &repeated, false, false);
        helper.store(ar);
    });
    // Both entries point at the one question on the stack, so they are taken out without being
    // deleted.
    repeated.removeAll();
    EXPECT_THROW(loadWith(keyedTwice, [&](CArchive& ar) { set->Serialize(ar); }), MArchiveException);
    EXPECT_EQ(set->getQuestionCount(), 0);

    MExpQuestion earlier;
    const QByteArray backReference = storeWith([&](CArchive& ar) {
        // The question is written first as an object of its own, then a version 1 set follows
        // whose list names it again. On reading, that entry leads back to the object already read.
        ar.WriteObject(&earlier);
        ar.writeInt32(1);
        ar.writeInt32(1);
        ar << CString();
        ar.writeInt32(480);
        ar << CString();
        ar.writeInt32(0);
        CObList list;
        list.addTail(&earlier);
        list.Serialize(ar);
        list.removeAll();
    });
    loadWith(backReference, [&](CArchive& ar) {
        // The pointer owns the object read first. If the set took it from the list too, both would
        // delete it.
        std::unique_ptr<CObject> first(ar.ReadObject(nullptr));
        EXPECT_THROW(set->Serialize(ar), MArchiveException);
    });
    EXPECT_EQ(set->getQuestionCount(), 0);

    // Every truncation of a stored set raises the archive's exception.
    SetPtr<MFixtureSumGenerator> full = fixtureSet(2);
    const QByteArray stored = storeWith([&](CArchive& ar) { full->Serialize(ar); });
    // The cuts fall at 0, 7, 14 and so on, stopping short of the full size. As 7 is not a multiple
    // of 4, they can fall inside an integer as well as between fields.
    for (int n = 0; n < stored.size(); n += 7) {
        SetPtr<MFixtureSumGenerator> target(newFixtureSet());
        EXPECT_THROW(loadWith(stored.left(n), [&](CArchive& ar) { target->Serialize(ar); }), MArchiveException)
            << n;
    }
}

}  // namespace mgenerator_test
