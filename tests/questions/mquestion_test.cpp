// The question base, through the one concrete question class.

#include "document/questiontesting.h"
#include "support/fixedblocks.h"

#include "questions/mscratchpainter.h"
#include "questions/mserializehelper.h"
#include "foundation/carchive.h"
#include "support/archivetesting.h"
#include "util/mloadingfutureversionexception.h"
#include "util/mrandom.h"
#include "util/paintingtesting.h"

#include <memory>

namespace mquestion_test {

namespace {

// A question on the page of a document of its own, which owns it; laying
// the page out gives it the size and place it keeps.
struct OnAPage
{
    // The document comes first in the struct, so it exists before the set and the question are
    // attached to it. Both are kept here as plain pointers and nothing here deletes them, so they
    // must not be used once the struct is gone.
    OnAPage() : set(new MFixedLayoutSet), question(newSampleQuestion())
    {
        current.document.appendSet(set);
        set->join(question);
    }
    // The page count itself is dropped; the call is made because counting pages lays the questions
    // out, which turns isLayoutValid() true.
    void layOut() { current.document.countPages(MAnswerSheet::None); }

    CurrentDocument current;
    MFixedLayoutSet* set;
    MExpQuestion* question;
};

// What writeBase() puts into a stored base part. The defaults describe a complete version 4
// question, and a test changes just the field it is about. Values such as 3 choices and not
// counted differ from those of a fresh question (5 and counted), so a field that was skipped on
// reading shows up.
struct StoredBase
{
    qint32 version = 4;
    qint32 numChoices = 3;
    qint32 counted = 0;
    // False leaves the status key out altogether, which is another case than a stored status of 0.
    bool withStatus = true;
    qint32 status = 1;
    // Left invalid unless a test sets it; a valid date changes how the stored status is read.
    QDateTime lastModified;
    qint32 noneOfThese = 2;
};

// The base part of a stored question, written field by field.
void writeBase(CArchive& ar, const StoredBase& s)
{
    // The order of the writes is the format. Each later version only appends: version 1 ends after
    // the seven signature values, 2 adds the number of choices, 3 the counted flag and 4 a keyed
    // list.
    ar.writeInt32(s.version);
    ar.writeInt32(600);  // trailing space
    ar.writeInt32(12);   // number
    ar.writeInt32(kQuestionMultipleChoice);
    ar.writeInt32(3);    // shown
    for (char c : { 'V', 'W', 'X', 'Y', 'Z' })
        ar.writeInt8(c);
    ar << CString("Show work.");
    ar.writeInt32(1);    // answer revealed
    ar.writeInt32(1);    // show instruction
    // The seven signature values, all different, so that two swapped on reading would be noticed.
    for (qint32 v : { 5, 6, 7, 8, 9, 10, 11 })
        ar.writeInt32(v);
    if (s.version >= 2)
        ar.writeInt32(s.numChoices);
    if (s.version >= 3)
        ar.writeInt32(s.counted);
    if (s.version >= 4) {
        // From version 4 on, values are found by name, so one of them can be absent without moving
        // the others.
        MSerializeHelper helper;
        helper.addInt("choiceIsNoneOfThese", s.noneOfThese);
        helper.addDateTime("lastModifiedDateTime", s.lastModified);
        helper.addInt("allowChoiceIsNoneOfThese", 0);
        if (s.withStatus)
            helper.addInt("modificationStatus", s.status);
        helper.store(ar);
    }
}

// A whole stored question: the hand-written base part, then the part of a
// fresh question that follows its base.
QByteArray questionBytes(const StoredBase& s)
{
    // The fresh question is stored twice, in full and through its base class alone. The length of
    // the second tells where the base part of the first ends, and mid() keeps what follows. This
    // holds only while the derived class stores its base before its own fields.
    MExpQuestion fresh;
    const QByteArray whole = storeWith([&](CArchive& ar) { fresh.Serialize(ar); });
    // The qualified name bypasses the virtual call, so just the base fields are written.
    const QByteArray base = storeWith([&](CArchive& ar) { fresh.MQuestion::Serialize(ar); });
    return storeWith([&](CArchive& ar) { writeBase(ar, s); }) + whole.mid(base.size());
}

// An exception raised while loading passes on to the caller, and the half-read question is freed
// on the way. The tests of damaged input depend on this.
std::unique_ptr<MExpQuestion> readQuestion(const QByteArray& bytes)
{
    auto question = std::make_unique<MExpQuestion>();
    loadWith(bytes, [&](CArchive& ar) { question->Serialize(ar); });
    return question;
}

} // namespace

// Other tests lean on these values: a refused setter must leave them, and an older stored form
// falls back to several of them. Five choices are made but four are shown, and -1 means that no
// choice is \"none of these\".
TEST(QuestionTest, FreshQuestionDefaults)
{
    MExpQuestion q;
    EXPECT_EQ(q.getQuestionType(), kQuestionNoType);
    EXPECT_EQ(q.getTrailingSpace(), 480);
    EXPECT_EQ(q.getNumChoices(), 5);
    EXPECT_EQ(q.getNumChoicesShown(), 4);
    EXPECT_EQ(q.getChoiceIsNoneOfThese(), -1);
    EXPECT_EQ(q.getModificationStatus(), kAsGenerated);
    EXPECT_TRUE(q.isCounted());
    EXPECT_EQ(q.getChoiceLetters(), (MChoiceLetters{ 'A', 'B', 'C', 'D', 'E' }));
}

TEST(QuestionTest, SettersRefuseOutOfRangeValues)
{
    // The setter returns the number now shown, or 0 for a refusal. With 3 made, asking for 5
    // returns 3 and shows 3; with 5 made, asking for 1 returns 0 and the 4 of a fresh question
    // stay.
    struct Case
    {
        int made;
        int asked;
        int result;
        int shown;
    };
    // Shown choices are capped by the made ones; 1 and 6 are refused.
    for (const Case& c : { Case{ 3, 5, 3, 3 }, Case{ 5, 2, 2, 2 }, Case{ 5, 1, 0, 4 }, Case{ 5, 6, 0, 4 } }) {
        MExpQuestion q;
        // The cap comes from the choices made, so they have to be set before the shown ones.
        ASSERT_TRUE(q.setNumChoices(c.made));
        EXPECT_EQ(q.setNumChoicesShown(c.asked), c.result) << c.made << " " << c.asked;
        EXPECT_EQ(q.getNumChoicesShown(), c.shown) << c.made << " " << c.asked;
    }

    MExpQuestion q;
    EXPECT_FALSE(q.setNumChoices(1));
    EXPECT_FALSE(q.setNumChoices(6));
    // A question starts with number 0, yet 0 cannot be set: once numbered, it cannot be made
    // unnumbered through this setter.
    EXPECT_FALSE(q.setNumber(0));
    EXPECT_FALSE(q.setNumber(-3));
    EXPECT_EQ(q.getNumber(), 0);
    EXPECT_FALSE(q.setQuestionType(11));
    EXPECT_FALSE(q.setQuestionType(7));
    EXPECT_EQ(q.getQuestionType(), kQuestionNoType);
    // A valid type is accepted after the refusals, which shows that the setter does not simply
    // refuse everything.
    EXPECT_TRUE(q.setQuestionType(kQuestionFreeResponse));

    // 480 - 1000 would be -520 and is held at 0. The next step gives 0 + 250 = 250, so the part
    // cut off is not carried along.
    q.addTrailingSpace(-1000);
    EXPECT_EQ(q.getTrailingSpace(), 0);
    q.addTrailingSpace(250);
    EXPECT_EQ(q.getTrailingSpace(), 250);
}

TEST(QuestionTest, OnlyRealChangesInvalidateTheLayout)
{
    OnAPage page;
    MExpQuestion* q = page.question;
    // Numbered before the layout, so that the second setNumber(4) below changes nothing.
    q->setNumber(4);
    page.layOut();
    ASSERT_TRUE(q->isLayoutValid());
    q->setNumber(4);
    // The sample question is multiple choice already, so this is no change either.
    q->setQuestionType(kQuestionMultipleChoice);
    EXPECT_TRUE(q->isLayoutValid());
    q->setNumber(5);
    EXPECT_FALSE(q->isLayoutValid());
    // The flag has to be true again, or the next check could not tell who cleared it.
    page.layOut();
    ASSERT_TRUE(q->isLayoutValid());
    // Trailing space is the exception: setting it drops the layout even when the value is the
    // same.
    q->setTrailingSpace(q->getTrailingSpace());
    EXPECT_FALSE(q->isLayoutValid());
}

TEST(QuestionTest, NoneOfTheseIsPlacedOnlyWhereAllowed)
{
    MExpQuestion twoChoices;
    // With just two choices made, none is turned into \"none of these\", even though the question
    // allows it.
    twoChoices.setNumChoices(2);
    twoChoices.pickNoneOfTheseChoice();
    EXPECT_EQ(twoChoices.getChoiceIsNoneOfThese(), -1);

    MExpQuestion refused;
    refused.setAllowChoiceIsNoneOfThese(false);
    refused.pickNoneOfTheseChoice();
    EXPECT_EQ(refused.getChoiceIsNoneOfThese(), -1);

    // A fixed seed makes the draws repeatable. The picked index counts from 0 among the 3 shown
    // choices, not the 5 made ones.
    threadSrand(7);
    QSet<int> seen;
    for (int i = 0; i < 200; ++i) {
        MExpQuestion q;
        q.setNumChoicesShown(3);
        q.pickNoneOfTheseChoice();
        seen.insert(q.getChoiceIsNoneOfThese());
    }
    // Equality checks both ways: each shown position must turn up, and neither -1 nor a hidden
    // position 3 or 4 may.
    EXPECT_EQ(seen, QSet<int>({ 0, 1, 2 }));
}

TEST(QuestionTest, SignaturesCompareAllSevenValues)
{
    MExpQuestion a;
    MExpQuestion b;
    EXPECT_TRUE(a.hasSameSignature(b)) << "questions that never set a signature are the same";
    a.setSignature(1, 2, 3, 4, 5, 6, 7);
    // Only the first value differs here, and only the last one further down, so a comparison that
    // stops short at either end fails.
    b.setSignature(9, 2, 3, 4, 5, 6, 7);
    EXPECT_FALSE(a.hasSameSignature(b)) << "the topic code counts";
    b.setSignature(1, 2, 3, 4, 5, 6, 7);
    EXPECT_TRUE(a.hasSameSignature(b));
    b.setSignature(1, 2, 3, 4, 5, 6, 8);
    EXPECT_FALSE(a.hasSameSignature(b));
}

TEST(QuestionTest, CopiesKeepTheCachedSizeOnlyWhileItIsCurrent)
{
    OnAPage page;
    MExpQuestion* q = page.question;
    // The fields are left, top, width, height and page; the size is left at 0 for the layout to
    // fill in.
    q->setPlacement(MPlacement{ 100, -200, 0, 0, 3 });
    const MExpQuestion unmeasured(*q);
    EXPECT_EQ(unmeasured.getPlacement().width, 0);
    EXPECT_EQ(unmeasured.getPlacement().height, 0);

    page.layOut();
    // Without a real height the comparisons below would prove nothing, since a size that was not
    // copied is 0 as well.
    ASSERT_GT(q->getPlacement().height, 0);
    const MExpQuestion measured(*q);
    EXPECT_EQ(measured.getPlacement().width, q->getPlacement().width);
    EXPECT_EQ(measured.getPlacement().height, q->getPlacement().height);
    // The page stays the copy's own.
    EXPECT_EQ(measured.getPlacement().page, 0);
}

TEST(QuestionTest, HitTestIncludesTheEdges)
{
    MExpQuestion q;
    // Vertical coordinates fall going down the page: the right edge is 1000 + 2000 = 3000 and the
    // bottom edge is -500 - 300 = -800.
    q.setPlacement(MPlacement{ 1000, -500, 2000, 300, 2 });
    struct Case
    {
        int page;
        MIntPoint point;
        bool hit;
    };
    // Two opposite corners and the middle hit. One unit past the right edge (3001) or above the
    // top (-499) misses, and so does the middle point on another page.
    for (const Case& c : { Case{ 2, { 1000, -500 }, true }, Case{ 2, { 3000, -800 }, true },
                           Case{ 2, { 2000, -650 }, true }, Case{ 2, { 3001, -650 }, false },
                           Case{ 2, { 2000, -499 }, false }, Case{ 1, { 2000, -650 }, false } }) {
        // Filled by hitTest(); its contents are checked for a hit only.
        MIntRect rect;
        EXPECT_EQ(q.hitTest(c.page, c.point, rect), c.hit) << c.point.x << "," << c.point.y;
        if (c.hit) {
            EXPECT_EQ(rect, MIntRect(1000, -500, 3000, -800));
        }
    }
}

TEST(QuestionTest, DrawsAsABlockBelowItsTopLine)
{
    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    const MTextExtent extent = q->measure();
    EXPECT_GT(extent.height(), 0);
    // Depth equal to height means that nothing rises above the line the block hangs from.
    EXPECT_EQ(extent.depth(), extent.height());
    // The block without its number.
    MScratchPainter scratch;
    // measure() without arguments must agree with measuring on a painter with the number switched
    // off.
    MQuestionLayoutOptions unnumbered;
    unnumbered.showNumber = false;
    const QSize block = q->measure(scratch.painter(), unnumbered).size;
    EXPECT_EQ(extent.width(), block.width());
    EXPECT_EQ(extent.height(), block.height());
}

TEST(QuestionTest, RenderedRectangleCoversTheNumberedQuestion)
{
    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    q->setNumber(3);
    // The scale is a percentage: 100 becomes a canvas factor of 1.0 and 200 a factor of 2.0.
    for (int scale : { 100, 200 }) {
        const MIntRect rect = q->renderToImage(scale, true);
        TwipsCanvas canvas(5, 5, scale / 100.0);
        MQuestionLayoutOptions grid;
        grid.forceChoiceGrid = true;
        const QSize size = q->measure(canvas.get(), grid).size;
        int width = size.width();
        int height = size.height();
        // Converts width and height in place to device units, the ones the rendered rectangle is
        // compared in.
        logicalToDeviceSize(canvas.get(), width, height);
        // The ink starts inside the block and the rectangle is at least as
        // tall as the measured block.
        EXPECT_GE(rect.left, 0) << scale;
        EXPECT_GE(rect.top, 0) << scale;
        EXPECT_LT(rect.right, width) << scale;
        EXPECT_GE(rect.bottom - rect.top, height) << scale;
        EXPECT_GT(rect.right - rect.left, 0) << scale;
    }
}

TEST(QuestionTest, StoresAndReloadsEveryField)
{
    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    // The values set here differ from the fresh ones, 777 against 480 for instance, so a field
    // lost on the way cannot pass by default.
    q->setTrailingSpace(777);
    q->setNumber(21);
    q->setNumChoicesShown(3);
    q->setChoiceLetters({ 'F', 'G', 'H', 'J', 'K' });
    q->setInstruction("Explain.", true);
    q->setAnswerRevealed(true);
    q->setCounted(false);
    q->setSignature(1, -2, 3, -4, 5, -6, 7);
    // Has to come before the pick below, which then leaves the choice at -1.
    q->setAllowChoiceIsNoneOfThese(false);
    q->setLastModified(QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC));
    q->pickNoneOfTheseChoice();

    // Read where any object is expected as well as where a question is.
    std::unique_ptr<CObject> any(loadObject(storeObject(q.get()), CObject::classRecord()));
    EXPECT_NE(dynamic_cast<MExpQuestion*>(any.get()), nullptr);
    std::unique_ptr<CObject> loaded(loadObject(storeObject(q.get()), MExpQuestion::classRecord()));
    auto* copy = dynamic_cast<MExpQuestion*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTrailingSpace(), 777);
    EXPECT_EQ(copy->getNumber(), 21);
    EXPECT_EQ(copy->getQuestionType(), kQuestionMultipleChoice);
    EXPECT_EQ(copy->getNumChoicesShown(), 3);
    EXPECT_EQ(copy->getNumChoices(), 5);
    EXPECT_EQ(copy->getChoiceLetters(), (MChoiceLetters{ 'F', 'G', 'H', 'J', 'K' }));
    EXPECT_EQ(copy->getInstructionText(), "Explain.");
    EXPECT_TRUE(copy->getShowInstruction());
    EXPECT_TRUE(copy->isAnswerRevealed());
    EXPECT_FALSE(copy->isCounted());
    EXPECT_EQ(copy->getSignature(), q->getSignature());
    EXPECT_FALSE(copy->getAllowChoiceIsNoneOfThese());
    EXPECT_EQ(copy->getChoiceIsNoneOfThese(), -1);
    // The test never sets a status; the stored modification date is enough for the question to
    // count as changed by the user.
    EXPECT_EQ(copy->getModificationStatus(), kModifiedByUser);
    EXPECT_EQ(copy->getLastModifiedDateTime(), q->getLastModifiedDateTime());
    EXPECT_FALSE(copy->isLayoutValid());
}

TEST(QuestionTest, StoredVersionsAndModificationStatus)
{
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1500000000, Qt::UTC);
    struct Case
    {
        const char* what;
        StoredBase stored;
        qint32 status;
    };
    // A stored date outweighs the status: 1 with a date reads as modified by the user. Without a
    // date, 1 reads as generated and 0 as modified by the user, while an odd value such as 5 or a
    // missing key reads as not recorded.
    StoredBase generatedWithDate;
    generatedWithDate.lastModified = when;
    StoredBase oddStatus;
    oddStatus.status = 5;
    StoredBase generated;
    StoredBase byUser;
    byUser.status = 0;
    StoredBase noStatus;
    noStatus.withStatus = false;
    for (const Case& c : { Case{ "status 1 with a date", generatedWithDate, kModifiedByUser },
                           Case{ "status 5 without a date", oddStatus, kModificationNotRecorded },
                           Case{ "status 1", generated, kAsGenerated },
                           Case{ "status 0", byUser, kModifiedByUser },
                           Case{ "no status", noStatus, kModificationNotRecorded } }) {
        std::unique_ptr<MExpQuestion> q = readQuestion(questionBytes(c.stored));
        EXPECT_EQ(q->getModificationStatus(), c.status) << c.what;
        // Index 2 is the last of the 3 stored choices. It is kept although the stored flag no
        // longer allows picking one.
        EXPECT_EQ(q->getChoiceIsNoneOfThese(), 2) << c.what;
        EXPECT_FALSE(q->getAllowChoiceIsNoneOfThese()) << c.what;
    }

    struct Older
    {
        qint32 version;
        qint32 numChoices;
        bool counted;
    };
    // What a version lacks takes a fallback: version 1 has no number of choices and gets 5,
    // version 2 brings its 3 but still counts as counted, and version 3 also brings the 0 that
    // makes it uncounted.
    for (const Older& o : { Older{ 1, 5, true }, Older{ 2, 3, true }, Older{ 3, 3, false } }) {
        StoredBase s;
        s.version = o.version;
        std::unique_ptr<MExpQuestion> q = readQuestion(questionBytes(s));
        EXPECT_EQ(q->getNumChoices(), o.numChoices) << o.version;
        EXPECT_EQ(q->isCounted(), o.counted) << o.version;
        EXPECT_EQ(q->getChoiceIsNoneOfThese(), -1) << o.version;
        EXPECT_TRUE(q->getAllowChoiceIsNoneOfThese()) << o.version;
        // Not the status of a fresh question, which is kAsGenerated: an old form cannot tell
        // whether the question was edited.
        EXPECT_EQ(q->getModificationStatus(), kModificationNotRecorded) << o.version;
        EXPECT_FALSE(q->getLastModifiedDateTime().isValid()) << o.version;
        // The fields every version has.
        EXPECT_EQ(q->getNumber(), 12) << o.version;
        EXPECT_EQ(q->getChoiceLetters(), (MChoiceLetters{ 'V', 'W', 'X', 'Y', 'Z' })) << o.version;
        EXPECT_EQ(q->getSignature(), (MQuestionSignature{ 5, 6, 7, 8, 9, 10, 11 })) << o.version;
    }
}

TEST(QuestionTest, DamagedOrNewerStoredFormsAreRefused)
{
    StoredBase newer;
    // One above the newest known version. It raises an exception of its own, so newer data can be
    // told from damaged data.
    newer.version = 5;
    EXPECT_THROW(readQuestion(questionBytes(newer)), MLoadingFutureVersionException);

    StoredBase tooManyChoices;
    // Stored counts are checked like set ones: 9 is beyond the 5 choices a question can have.
    tooManyChoices.numChoices = 9;
    EXPECT_THROW(readQuestion(questionBytes(tooManyChoices)), MArchiveException);

    // Every truncation of a stored question raises the archive's exception.
    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    const QByteArray bytes = storeWith([&](CArchive& ar) { q->Serialize(ar); });
    // Stops one short of the full size, which would load. That each shorter length throws also
    // means the reader needs the data down to its last byte.
    for (int n = 0; n < bytes.size(); ++n)
        EXPECT_THROW(readQuestion(bytes.left(n)), MArchiveException) << n;
}

}  // namespace mquestion_test
