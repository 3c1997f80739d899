// The math-object question: building, choices, rejection, the stored form
// and the export record.

#include "document/questiontesting.h"
#include "exportfixtures.h"
#include "support/fixedblocks.h"
#include "svg/svgpicturecheck.h"

#include "questions/morrelimage.h"
#include "questions/morrelquestionrecord.h"
#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "geometry/mlabel.h"
#include "geometry/mshape.h"
#include "geometry/msimplelinesegment.h"
#include "support/archivetesting.h"
#include "util/mloadingfutureversionexception.h"
#include "util/fonts.h"
#include "util/mrandom.h"
#include "util/paintingtesting.h"
#include "util/textrun.h"

#include <QDomDocument>

#include <memory>
#include <vector>

namespace mexpquestion_test {

namespace {

// Gives a shape holding one segment and no label, so a test can have a figure without any
// expression in it. The segment goes in as a raw pointer and is not deleted here.
MShape figure()
{
    MShape shape{ CString() };
    shape.addElement(new MSimpleLineSegment(MPoint(0, 0), MPoint(1440, -720), CString()));
    return shape;
}

// Adds a label parsed from the given source text to the plain figure. The text decides whether the
// content is valid: the tests pass "x" for a good label and "1/", which lacks its right operand,
// for a bad one.
MShape labelledFigure(const char* label)
{
    MShape shape = figure();
    shape.addElement(new MLabel(expressionList(label), MPoint(0, 0), 0, CString()));
    return shape;
}

// Heights as the question measures them: the body, and one stacked choice
// (its label "A)" beside the choice 5).
int bodyHeightOf(const MExpQuestion& question)
{
    TwipsCanvas canvas(5, 5);
    // Measures a temporary list built from the body, so the question itself stays const and its
    // own list is not touched.
    return MMathList(question.bodyList()).measure(canvas.get()).height();
}

int stackedChoiceHeight()
{
    TwipsCanvas canvas(5, 5);
    MIntPoint origin(0, 0);
    // The drawing call also returns the extent of what it drew, and that extent is the only thing
    // wanted here.
    const MTextExtent label = drawTextRun(canvas.get(), defaultFont(), QStringLiteral("A)"), origin, 1);
    MMathList choice(MMathObject(MExpression(5)));
    // The row height comes from label and value joined side by side, not from the sum of their
    // heights. The page tests multiply it by the number of choices, so it must match what the
    // question measures for one row.
    return MTextExtent::beside(label, choice.measure(canvas.get())).height();
}

// Sends the question through memory: the same Serialize writes into one archive and reads from the
// other. The result therefore carries only what the stored form holds, unlike a clone, and the
// last test relies on that difference.
std::unique_ptr<MExpQuestion> reloaded(MExpQuestion& question)
{
    auto copy = std::make_unique<MExpQuestion>();
    const QByteArray bytes = storeWith([&](CArchive& ar) { question.Serialize(ar); });
    loadWith(bytes, [&](CArchive& ar) { copy->Serialize(ar); });
    return copy;
}

// The part of a question's stored form after its base, with every int32
// after the lists given by hand.
QByteArray storedWithTail(qint32 version, qint32 correctIndex, std::initializer_list<qint32> flags)
{
    // A default question whose only task is to supply the base part of the bytes; its own lists
    // are not written.
    MExpQuestion fresh;
    // The lists live until the archive is done: it knows objects by address.
    MMathList body = expressionList("1");
    std::vector<MMathList> choices;
    // Fills in the values 0 to 4, all different. The vector may move its lists while it grows, so
    // it is filled completely before the archive starts to note addresses.
    for (int i = 0; i < 5; ++i)
        choices.emplace_back(MMathObject(MExpression(i)));
    return storeWith([&](CArchive& ar) {
        // The qualified call writes the base part alone and bypasses the override. What follows is
        // written by hand in the order the loader reads it: version, body, five choices, correct
        // index, flags. A change to that order in Serialize has to be repeated here.
        fresh.MQuestion::Serialize(ar);
        ar.writeInt32(version);
        body.Serialize(ar);
        for (MMathList& choice : choices)
            choice.Serialize(ar);
        ar.writeInt32(correctIndex);
        // The flags go out in the order given: first the three graph flags that version 1 has,
        // then, in the version 2 case, one for the work shape.
        for (qint32 flag : flags)
            ar.writeInt32(flag);
    });
}

} // namespace

// A new choice is compared with those at lower positions. The sample holds 5 at position 0 and 7
// at position 2, so offering 5 for position 2 is refused and the 7 stays. Valid positions are 0 to
// 4, and the tests try both neighbours, -1 and 5.
TEST(ExpQuestionTest, DuplicateOrOutOfRangeChoicesAreRefused)
{
    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    EXPECT_FALSE(q->setChoiceObject(2, MMathObject(MExpression(5)), false)) << "equal to choice 0";
    EXPECT_EQ(choiceValue(*q, 2), 7);
    EXPECT_FALSE(q->setChoiceObject(5, MMathObject(MExpression(9)), false));
    EXPECT_FALSE(q->setChoiceObject(-1, MMathObject(MExpression(9)), false));
    // A later position is not compared: only lower ones are.
    EXPECT_TRUE(q->setChoiceObject(1, MMathObject(MExpression(8)), false));
    // The setter that compares by hash keeps the same rule: 5 is refused because position 0 has
    // it, while 9 is stored. Passing true with an accepted choice also moves the correct index to
    // its position.
    EXPECT_FALSE(q->setChoiceObjectByHash(3, MMathObject(MExpression(5)), false));
    EXPECT_TRUE(q->setChoiceObjectByHash(3, MMathObject(MExpression(9)), true));
    EXPECT_EQ(q->getCorrectIndex(), 3);
    MMathList out;
    EXPECT_FALSE(q->getChoice(5, out));
    ASSERT_TRUE(q->getChoice(3, out));
    EXPECT_TRUE(out.isEqual(MMathList(MMathObject(MExpression(9)))));
}

// A moved choice is refused as a copied one is, and a refused list stays
// whole; a stored one and a moved body are the caller's no longer.
TEST(ExpQuestionTest, MovedChoicesAndBodyAreCheckedAsCopies)
{
    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    MMathList repeated(MMathObject(MExpression(5)));
    EXPECT_FALSE(q->setChoice(2, std::move(repeated), false)) << "equal to choice 0";
    // std::move is only a cast, so the list is emptied only if setChoice really takes it. Reading
    // it afterwards is deliberate: a refusal has to be decided before anything is taken out of the
    // argument.
    EXPECT_TRUE(repeated.isEqual(MMathList(MMathObject(MExpression(5)))));
    MMathList beyond(MMathObject(MExpression(9)));
    EXPECT_FALSE(q->setChoice(5, std::move(beyond), false));
    EXPECT_EQ(beyond.count(), 1);
    MMathList fresh(MMathObject(MExpression(11)));
    EXPECT_TRUE(q->setChoice(3, std::move(fresh), true));
    // A count of 0 shows that the contents were taken over and not copied.
    EXPECT_EQ(fresh.count(), 0);
    EXPECT_EQ(q->getCorrectIndex(), 3);
    EXPECT_EQ(choiceValue(*q, 3), 11);
    MMathList body(MMathObject(CString("Solve.")));
    EXPECT_TRUE(q->setQuestion(std::move(body)));
    EXPECT_EQ(body.count(), 0);
    EXPECT_EQ(q->getQuestion().toSourceText(), "Solve.");
}

TEST(ExpQuestionTest, ShowingFewerChoicesKeepsTheAnswerAmongThem)
{
    QSet<int> positions;
    // Seeding anew for each round makes every round repeatable and still gives the answer
    // different places. The set collects those places.
    for (unsigned seed = 1; seed <= 60; ++seed) {
        threadSrand(seed);
        std::unique_ptr<MExpQuestion> q(newSampleQuestion());
        // Puts the answer at the last position, outside the three that will be shown, so that
        // setNumChoicesShown has to bring it forward. The value 4 differs from the lower choices
        // and is not refused as a duplicate.
        ASSERT_TRUE(q->setChoiceObject(4, MMathObject(MExpression(4)), true));
        ASSERT_EQ(q->getCorrectIndex(), 4);
        EXPECT_EQ(q->setNumChoicesShown(3), 3);
        const int p = q->getCorrectIndex();
        ASSERT_GE(p, 0);
        ASSERT_LT(p, 3);
        positions.insert(p);
        EXPECT_EQ(choiceValue(*q, p), 4);
        // The choice that stood there moved to where the answer was.
        const int displaced = (p == 0) ? 5 : (p == 1 ? 6 : 7);
        // The answer changes places with one shown choice. If it lands at p = 1, where 6 stood,
        // then 6 must now be at position 4; no value is lost or doubled.
        EXPECT_EQ(choiceValue(*q, 4), displaced);
    }
    // Over sixty seeds each of the positions 0, 1 and 2 must turn up, so an answer that always
    // went to the same place would fail.
    EXPECT_EQ(positions.size(), 3);
    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    // Asking for a single shown choice gives 0, not 1, and the answer stays at position 0.
    EXPECT_EQ(q->setNumChoicesShown(1), 0);
    EXPECT_EQ(q->getCorrectIndex(), 0);
}

TEST(ExpQuestionTest, ScrambleThatMustChangeTheAnswerAlwaysDoes)
{
    MPreferencesGuard preferences;
    // With the preference at 1, a shuffle called with false must move the answer. Both conditions
    // are needed, as the second half of the test shows.
    preferences->scramble = 1;
    threadSrand(29);
    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    // The counts go down and up again, so the answer must stay within the current count after a
    // narrower or a wider one has been used.
    for (int shown : { 4, 2, 5, 3 }) {
        ASSERT_EQ(q->setNumChoicesShown(shown), shown);
        // That is 2500 shuffles for each of the four counts, 10000 in all. The checks are ASSERTs,
        // so the first failure ends the test instead of being reported thousands of times.
        for (int i = 0; i < 10000 / 4; ++i) {
            const int before = q->getCorrectIndex();
            q->shuffleChoices(false);
            ASSERT_NE(q->getCorrectIndex(), before) << shown;
            ASSERT_LT(q->getCorrectIndex(), shown);
            // The index moves but must go on pointing at the value 5, so choices and index have to
            // change together.
            ASSERT_EQ(choiceValue(*q, q->getCorrectIndex()), 5);
        }
    }

    // A first shuffle, or the preference off, makes one pass: the answer may stay.
    for (bool first : { true, false }) {
        // Each round lifts one of the two conditions: the first keeps the preference on but passes
        // true, the second passes false with the preference off.
        preferences->scramble = first ? 1 : 0;
        int stayed = 0;
        for (int i = 0; i < 400; ++i) {
            const int before = q->getCorrectIndex();
            q->shuffleChoices(first);
            stayed += q->getCorrectIndex() == before ? 1 : 0;
        }
        // Three choices are still shown from the loop above, so an even shuffle would leave the
        // answer in place about 133 times in 400. Both bounds are far from that: 0 would mean a
        // forced move, 400 no shuffle at all.
        EXPECT_GT(stayed, 0) << first;
        EXPECT_LT(stayed, 400) << first;
    }
}

TEST(ExpQuestionTest, NoneOfTheseFollowsItsChoice)
{
    threadSrand(3);
    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    q->setNumChoicesShown(5);
    q->pickNoneOfTheseChoice();
    const int marked = q->getChoiceIsNoneOfThese();
    ASSERT_GE(marked, 0);
    // Remembers the value and not the position, because a shuffle changes positions. After each
    // one the mark has to point at the same value again, just as the correct index has to point at
    // 5.
    const int value = choiceValue(*q, marked);
    for (int i = 0; i < 200; ++i) {
        q->shuffleChoices(true);
        ASSERT_EQ(choiceValue(*q, q->getChoiceIsNoneOfThese()), value);
        ASSERT_EQ(choiceValue(*q, q->getCorrectIndex()), 5);
    }
    // Showing fewer choices never leaves the mark on a hidden one.
    q->setNumChoicesShown(2);
    EXPECT_LT(q->getChoiceIsNoneOfThese(), 2);
}

TEST(ExpQuestionTest, ChoicesThatOverflowThePageAreDropped)
{
    // The questions below are never added to this document. They take the page height from it as
    // the current document, so it has to exist before they are built.
    CurrentDocument current;
    MDocument& document = current.document;
    document.setPaperSizeCode(2);
    std::unique_ptr<MExpQuestion> probe(newSampleQuestion());
    const int bodyHeight = bodyHeightOf(*probe);
    const int choiceHeight = stackedChoiceHeight();

    struct Case
    {
        int correct;
        int choicesThatFit;  // stacked choices, counted from the first, within the page
        int expected;
    };
    // The choices stop at the first i >= 2 past the correct one at which the
    // running height reaches the page height.
    for (const Case& c : { Case{ 0, 2, 2 }, Case{ 0, 3, 3 }, Case{ 3, 2, 4 }, Case{ 0, 6, 5 } }) {
        // Room for n choices with n - 1 gaps of 20 between them, plus half of one more choice and
        // its gap. For n = 2 the third choice needs choiceHeight + 20 but finds only half of that,
        // so the outcome does not hang on a rounding difference.
        const int height = bodyHeight + 85 + c.choicesThatFit * choiceHeight + (c.choicesThatFit - 1) * 20
            + (choiceHeight + 20) / 2;
        const int paper = document.getPaperSize().height();
        // The first two margins add up to paper - height, which leaves exactly the wanted height
        // between them. The ASSERT confirms this before any question is measured.
        document.setMargins(720, paper - height - 720, 720, 720);
        ASSERT_EQ(document.getPrintableSize().height(), height);

        auto* q = new MExpQuestion;
        std::unique_ptr<MExpQuestion> owned(q);
        q->setQuestionType(kQuestionMultipleChoice);
        q->setQuestion(probe->bodyList());
        // The values are all different, so no choice is refused as a duplicate and only the page
        // height can reduce the number.
        const int values[5] = { 5, 6, 7, 8, 4 };
        for (int i = 0; i < 5; ++i)
            q->setChoiceObject(i, MMathObject(MExpression(values[i])), i == c.correct);
        // With the answer at 0 and room for two, choice 2 is the first to overflow and two remain.
        // With the answer at 3 the same page keeps four, since only choice 4 lies past the answer.
        // Room for six lets all five stand.
        EXPECT_EQ(q->getNumChoices(), c.expected) << c.correct << " " << c.choicesThatFit;
        EXPECT_LE(q->getNumChoicesShown(), q->getNumChoices());
        EXPECT_LT(q->getCorrectIndex(), q->getNumChoicesShown());
    }
}

TEST(ExpQuestionTest, SpaceBelowAMultipleChoiceQuestionShrinksToThePage)
{
    CurrentDocument current;
    MDocument& document = current.document;
    document.setPaperSizeCode(2);
    std::unique_ptr<MExpQuestion> probe(newSampleQuestion());
    // The full height of the question: body, 85, five choices and the four gaps of 20 between
    // them.
    const int stacked = bodyHeightOf(*probe) + 85 + 5 * stackedChoiceHeight() + 4 * 20;
    const int paper = document.getPaperSize().height();
    // Makes the page just 100 higher than the question, so all five choices stay and 100 is the
    // most that can be left below them.
    document.setMargins(720, paper - (stacked + 100) - 720, 720, 720);

    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    EXPECT_EQ(q->getNumChoices(), 5);
    EXPECT_EQ(q->getTrailingSpace(), 100);
    std::unique_ptr<MExpQuestion> free(newSampleQuestion(kQuestionFreeResponse));
    // On the same page a free-response question keeps 480, so the reduction to 100 belongs to the
    // multiple-choice form.
    EXPECT_EQ(free->getTrailingSpace(), 480);
}

TEST(ExpQuestionTest, RejectsInvalidContentAnywhere)
{
    struct Case
    {
        const char* where;
        // Changes one thing in a fresh sample question, so a rejection can be traced to that row
        // alone. The first and last rows are the counterparts: an untouched question and a valid
        // label must not be rejected.
        std::function<void(MExpQuestion&)> spoil;
        bool rejected;
    };
    const Case cases[] = {
        { "nothing", [](MExpQuestion&) {}, false },
        { "body", [](MExpQuestion& q) { q.setQuestion(expressionList("1/")); }, true },
        { "choice 3", [](MExpQuestion& q) { q.setChoice(3, expressionList("2*"), false); }, true },
        { "special answer", [](MExpQuestion& q) { q.setSpecialFreeResponseAnswer(expressionList("1/")); }, true },
        { "work shape label", [](MExpQuestion& q) { q.setWorkShape(labelledFigure("1/")); }, true },
        { "answer shape label", [](MExpQuestion& q) { q.setAnswerShape(labelledFigure("1/")); }, true },
        { "valid work shape", [](MExpQuestion& q) { q.setWorkShape(labelledFigure("x")); }, false },
    };
    for (const Case& c : cases) {
        std::unique_ptr<MExpQuestion> q(newSampleQuestion());
        c.spoil(*q);
        EXPECT_EQ(q->isRejected(), c.rejected) << c.where;
    }
}

TEST(ExpQuestionTest, FindsNodeKindsAndFigures)
{
    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    EXPECT_FALSE(q->containsShape());
    EXPECT_FALSE(q->containsNodeKind(kExpressionProduct));
    // The kind was not found before this call, so finding it afterwards shows that the search goes
    // through the choices and not only the body.
    q->setChoice(2, expressionList("(x+1)(x+2)"), false);
    EXPECT_TRUE(q->containsNodeKind(kExpressionProduct));
    q->setWorkShape(figure());
    EXPECT_TRUE(q->containsShape());
}

TEST(ExpQuestionTest, AnswerIsTheCorrectChoiceUnlessTheSpecialOneApplies)
{
    std::unique_ptr<MExpQuestion> q(newSampleQuestion(kQuestionFreeResponse));
    // Sets a special answer that getAnswer must not return here: the expected result is still the
    // choice at the correct index.
    q->setSpecialFreeResponseAnswer(textList("five"));
    const MMathList answer = q->getAnswer();
    EXPECT_TRUE(answer.isEqual(q->choiceAt(q->getCorrectIndex())));
    // The special answer needs a multiple-choice shape, which only files
    // bring; without one the correct choice stands.
    EXPECT_FALSE(q->answerHasGraph());
    // An index of -1 means that the answer has no such object.
    EXPECT_EQ(q->answerGraphIndex(), -1);
    EXPECT_EQ(q->answerNumberLineIndex(), -1);
}

TEST(ExpQuestionTest, TextOfQuestionAndChoices)
{
    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    EXPECT_TRUE(q->canEditAsText());
    // Position 5 is outside the five possible choices and gives a fixed error text. Position 3
    // with only three choices made is a valid position, so it gives an empty text instead.
    EXPECT_EQ(q->getChoiceText(5), "Internal error 75");
    EXPECT_EQ(q->getChoiceText(1), "6");
    q->setNumChoices(3);
    EXPECT_EQ(q->getChoiceText(3), "") << "beyond the made choices";
    EXPECT_FALSE(q->getQuestionText().isEmpty());
    q->setWorkShape(figure());
    // A work shape alone is enough to turn off editing as text, although body and choices are
    // unchanged.
    EXPECT_FALSE(q->canEditAsText());
}

TEST(ExpQuestionTest, InstructionTextIsCopiedAndReplacedButLeavesItsFlag)
{
    MExpQuestion q;
    std::string buffer = "Write the standard form equation of: ";
    q.setInstructionText(buffer.c_str());
    // Overwrites the buffer in place with the same number of characters. A question that had kept
    // the pointer would now read a row of x.
    buffer.assign(buffer.size(), 'x');
    EXPECT_EQ(q.getInstructionText(), "Write the standard form equation of: ") << "its own copy";
    EXPECT_FALSE(q.getShowInstruction()) << "the text alone does not make it print";
    q.setInstruction(CString("Graph: "), true);
    // Replaces the text only: the flag was set to true by setInstruction and must survive this
    // call.
    q.setInstructionText("Solve: ");
    EXPECT_EQ(q.getInstructionText(), "Solve: ");
    EXPECT_TRUE(q.getShowInstruction());
    q.setInstructionText("");
    EXPECT_TRUE(q.getInstructionText().isEmpty());
    // A null pointer clears the text just as an empty string does.
    q.setInstructionText(nullptr);
    EXPECT_TRUE(q.getInstructionText().isEmpty());
}

TEST(ExpQuestionTest, CopiesAreDeep)
{
    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    q->setWorkShape(figure());
    q->setAlwaysShowWorkShape(1);
    q->setSpecialFreeResponseAnswer(textList("five"));
    q->setNumber(8);
    MExpQuestion copy(*q);
    ASSERT_NE(copy.getWorkShape(), nullptr);
    EXPECT_NE(copy.getWorkShape(), q->getWorkShape());
    EXPECT_EQ(copy.getAlwaysShowWorkShape(), 1);
    EXPECT_EQ(copy.getNumber(), 8);
    EXPECT_TRUE(copy.getSpecialFreeResponseAnswer().isEqual(q->getSpecialFreeResponseAnswer()));
    MExpQuestion assigned;
    // Gives the target a figure that the source lacks. Assignment must remove it and not merely
    // copy the figures that are present.
    assigned.setAnswerShape(figure());
    assigned = copy;
    EXPECT_EQ(assigned.getAnswerShape(), nullptr);
    ASSERT_NE(assigned.getWorkShape(), nullptr);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(assigned.choiceAt(i).isEqual(q->choiceAt(i))) << i;
}

TEST(ExpQuestionTest, StoresAndReloadsItsContent)
{
    std::unique_ptr<MExpQuestion> q(newSampleQuestion(kQuestionFreeResponse));
    q->setChoiceObject(3, MMathObject(MExpression(9)), true);
    q->setSpecialFreeResponseAnswer(textList("nine"));
    q->setStillShowAnswerWithWorkShape(1);
    std::unique_ptr<MExpQuestion> copy = reloaded(*q);
    EXPECT_TRUE(copy->bodyList().isEqual(q->bodyList()));
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(copy->choiceAt(i).isEqual(q->choiceAt(i))) << i;
    EXPECT_EQ(copy->getCorrectIndex(), 3);
    EXPECT_TRUE(copy->getSpecialFreeResponseAnswer().isEqual(q->getSpecialFreeResponseAnswer()));
    EXPECT_EQ(copy->getStillShowAnswerWithWorkShape(), 1);
    EXPECT_EQ(copy->getQuestionType(), kQuestionFreeResponse);
}

TEST(ExpQuestionTest, OlderAndDamagedStoredForms)
{
    // Version 1 ends after the three graph flags.
    std::unique_ptr<MExpQuestion> q = std::make_unique<MExpQuestion>();
    // Puts an answer into the target before loading. Version 1 stores none, so the load has to
    // clear the old one or it would remain beside the new content.
    q->setSpecialFreeResponseAnswer(textList("stale"));
    loadWith(storedWithTail(1, 2, { 0, 0, 0 }), [&](CArchive& ar) { q->Serialize(ar); });
    EXPECT_EQ(q->getCorrectIndex(), 2);
    EXPECT_EQ(q->getWorkShape(), nullptr);
    EXPECT_EQ(q->getAnswerShape(), nullptr);
    EXPECT_EQ(q->getMultipleChoiceShape(), nullptr);
    EXPECT_EQ(q->getSpecialFreeResponseAnswer().count(), 0);

    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    // In each row one value makes otherwise complete bytes unacceptable: a correct index just
    // outside 0 to 4, or a flag announcing an object that these bytes do not contain.
    const Case refused[] = {
        { "correct index 5", storedWithTail(1, 5, { 0, 0, 0 }) },
        { "correct index -1", storedWithTail(1, -1, { 0, 0, 0 }) },
        { "a stored graph", storedWithTail(1, 0, { 1, 0, 0 }) },
        { "a stored number line", storedWithTail(1, 0, { 0, 1, 0 }) },
        { "a stored work shape", storedWithTail(2, 0, { 0, 0, 0, 1 }) },
    };
    for (const Case& c : refused) {
        // Each row loads into a new question, so whatever a failed load leaves behind cannot
        // affect the next one.
        MExpQuestion target;
        EXPECT_THROW(loadWith(c.bytes, [&](CArchive& ar) { target.Serialize(ar); }), MArchiveException) << c.what;
    }
    MExpQuestion target;
    // A version that is too new has its own exception type, so a caller can tell it from damaged
    // data.
    EXPECT_THROW(loadWith(storedWithTail(5, 0, {}), [&](CArchive& ar) { target.Serialize(ar); }),
                 MLoadingFutureVersionException);

}

TEST(ExpQuestionTest, StoresItsFiguresWithTheAlwaysShowFlag)
{
    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    // The label puts an expression inside the figure, so the round trip covers nested content as
    // well as plain lines.
    q->setWorkShape(labelledFigure("x"));
    q->setAlwaysShowWorkShape(1);
    q->setAnswerShape(figure());
    q->setStillShowAnswerWithWorkShape(1);
    const QByteArray bytes = storeWith([&](CArchive& ar) { q->Serialize(ar); });
    MExpQuestion back;
    loadWith(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    // Stored again before anything compares (comparing caches standard forms).
    EXPECT_EQ(storeWith([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    ASSERT_NE(back.getWorkShape(), nullptr);
    ASSERT_NE(back.getAnswerShape(), nullptr);
    EXPECT_EQ(back.getMultipleChoiceShape(), nullptr);
    EXPECT_TRUE(back.getWorkShape()->isEquivalent(*q->getWorkShape()));
    EXPECT_TRUE(back.getAnswerShape()->isEquivalent(*q->getAnswerShape()));
    EXPECT_EQ(back.getAlwaysShowWorkShape(), 1);
    EXPECT_EQ(back.getStillShowAnswerWithWorkShape(), 1);

    // Every truncation is refused.
    for (int n = 0; n < bytes.size(); n += 7) {
        MExpQuestion target;
        // Cuts are tried at every seventh length, starting with no bytes at all. EXPECT_THROW
        // accepts derived types, so MException covers whichever kind a given cut raises.
        EXPECT_THROW(loadWith(bytes.left(n), [&](CArchive& ar) { target.Serialize(ar); }), MException) << n;
    }
}

TEST(ExpQuestionTest, ExportRecordOfAPlainQuestion)
{
    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    // The first number, 77, does not appear in the id bytes. The other six do, as four
    // little-endian bytes each, which makes 24; -2 becomes FE FF FF FF.
    q->setSignature(77, 1, -2, 3, 4, 5, 6);
    q->setNumChoicesShown(4);
    q->pickNoneOfTheseChoice();
    std::unique_ptr<MOrrelQuestionRecord> record(q->makeExportRecord());
    const QByteArray ids = record->idConsts();
    ASSERT_EQ(ids.size(), 24);
    EXPECT_EQ(hexBytes(ids), hexBytes(fromHex("01 00 00 00 FE FF FF FF 03 00 00 00 04 00 00 00 05 00 00 00 "
                                              "06 00 00 00")));
    EXPECT_EQ(record->answerIndex(), q->getCorrectIndex());
    EXPECT_FALSE(record->modifiedByUser());
    EXPECT_TRUE(record->choicesDistinct());
    ASSERT_NE(record->body(), nullptr);
    EXPECT_FALSE(record->body()->isImage());
    EXPECT_EQ(record->variant(true, false), nullptr);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(record->choice(i), nullptr) << i;
        EXPECT_FALSE(record->choice(i)->text().isEmpty()) << i;
    }
    // Four choices are shown, so the record has positions 0 to 3 and gives null for the fifth.
    EXPECT_EQ(record->choice(4), nullptr);
    // The marked choice is exported with this wording in its text, so the mark must lie among the
    // four exported choices.
    EXPECT_TRUE(record->choice(q->getChoiceIsNoneOfThese())->text().toQString().contains("None of these"));

    // Setting a modification time is what turns modifiedByUser on; the same question gave false
    // just before.
    q->setLastModified(QDateTime::currentDateTimeUtc());
    std::unique_ptr<MOrrelQuestionRecord> edited(q->makeExportRecord());
    EXPECT_TRUE(edited->modifiedByUser());
}

TEST(ExpQuestionTest, ExportRecordWithFigures)
{
    // Only an always-shown work shape: one picture as the body, no variants.
    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    q->setWorkShape(figure());
    q->setAlwaysShowWorkShape(1);
    // Noted before the export so that a change of form made while drawing, and not undone, would
    // show up below.
    const qint32 type = q->getQuestionType();
    std::unique_ptr<MOrrelQuestionRecord> record(q->makeExportRecord());
    ASSERT_NE(record->body(), nullptr);
    EXPECT_TRUE(record->body()->isImage());
    for (bool free : { true, false }) {
        for (bool withAnswer : { true, false })
            EXPECT_EQ(record->variant(free, withAnswer), nullptr);
    }
    EXPECT_EQ(q->getQuestionType(), type) << "the question's own form comes back";

    // With an answer shape and the work shape no longer shown with the
    // choices: four variants, pictures for free response and the body as
    // markup for multiple choice.
    q->setAnswerShape(figure());
    q->setAlwaysShowWorkShape(0);
    std::unique_ptr<MOrrelQuestionRecord> variants(q->makeExportRecord());
    // The record holds either one body or the variants. The first argument of variant selects free
    // response, the second the form with the answer.
    EXPECT_EQ(variants->body(), nullptr);
    ASSERT_NE(variants->variant(true, false), nullptr);
    EXPECT_TRUE(variants->variant(true, false)->isImage());
    EXPECT_TRUE(variants->variant(true, true)->isImage());
    ASSERT_NE(variants->variant(false, false), nullptr);
    EXPECT_FALSE(variants->variant(false, false)->isImage());
    EXPECT_FALSE(variants->variant(false, true)->isImage());
}

// The export draws copies: a copy, made as the export workers make theirs,
// exports the same record, picture for picture, as its original, and the
// original comes out of its own export as it went in, its layout included.
TEST(ExpQuestionTest, ACopyExportsItsOriginalsRecordAndTheOriginalStaysAsItWas)
{
    using namespace exportfixtures;
    for (const Fixture& fixture : everyKindOfPicture()) {
        // Laid out first, on a page of a document that holds it.
        CurrentDocument current;
        // The set and the question are handed over as raw pointers and not deleted here, so the
        // document has to outlive every use of q below.
        auto* set = new MFixedLayoutSet;
        current.document.appendSet(set);
        MExpQuestion* q = fixture.make();
        set->join(q);
        // Counting the pages lays the question out. Without a valid layout to begin with, the
        // later checks that the export leaves it alone would prove nothing.
        current.document.countPages(MAnswerSheet::None);
        // Takes the stored bytes and, separately, the revisions, placement and answer box, so that
        // a change the bytes do not show is noticed too.
        const QByteArray stored = storeWith([&](CArchive& ar) { q->Serialize(ar); });
        const quint64 content = q->getContentRevision(), layout = q->getLayoutRevision();
        const MPlacement placement = q->getPlacement();
        const MIntRect answerBox = q->getAnswerBox();
        const int answerRoom = q->minimumTrailingSpace();
        const qint32 type = q->getQuestionType();
        ASSERT_TRUE(q->isLayoutValid()) << fixture.name;

        const QByteArray exported = exportedBytes(*q);
        std::unique_ptr<MQuestion> copy = q->clone();
        ASSERT_NE(dynamic_cast<MExpQuestion*>(copy.get()), nullptr) << fixture.name;
        // The original is held by a set, but its clone must not be.
        EXPECT_FALSE(copy->isHeldBySet());
        EXPECT_EQ(exportedBytes(*copy), exported) << fixture.name;

        // Compared only after both exports, so a change made by drawing either the original or its
        // clone would be found.
        EXPECT_EQ(storeWith([&](CArchive& ar) { q->Serialize(ar); }), stored) << fixture.name;
        EXPECT_EQ(q->getContentRevision(), content) << fixture.name;
        EXPECT_EQ(q->getLayoutRevision(), layout) << fixture.name;
        EXPECT_TRUE(q->isLayoutValid()) << fixture.name;
        EXPECT_EQ(q->getPlacement().width, placement.width) << fixture.name;
        EXPECT_EQ(q->getPlacement().height, placement.height) << fixture.name;
        EXPECT_EQ(q->getAnswerBox(), answerBox) << fixture.name;
        EXPECT_EQ(q->minimumTrailingSpace(), answerRoom) << fixture.name;
        EXPECT_EQ(q->getQuestionType(), type) << fixture.name;
    }
}

// The width and height of a picture's root.
QSize svgPictureSize(const QByteArray& svg)
{
    // If the bytes do not parse, the root is null, its attributes are empty and the size comes out
    // as 0 by 0.
    QDomDocument document;
    document.setContent(svg);
    const QDomElement root = document.documentElement();
    return QSize(root.attribute(QStringLiteral("width")).toInt(), root.attribute(QStringLiteral("height")).toInt());
}

// The export draws private copies, so comparing a copy's export with the
// original's would not see a copy that loses a part: the pictures are
// compared with the original question drawn itself, in the form of the
// variant (free response, the answer hidden).
TEST(ExpQuestionTest, TheExportedPicturesAreThoseOfTheOriginalQuestion)
{
    using namespace exportfixtures;
    // Counts the pictures really compared. The loop skips other question types, and without the
    // check at the end it could pass having compared none.
    int compared = 0;
    for (const Fixture& fixture : everyKindOfPicture()) {
        std::unique_ptr<MExpQuestion> q(fixture.make());
        if (q->getQuestionType() != kQuestionFreeResponse)
            continue;
        // A graph of the original holds all its features.
        if (const MGraph* graph = lastGraph(q->bodyList())) {
            EXPECT_EQ(graph->functions().size(), 1) << fixture.name;
            EXPECT_EQ(graph->verticalLines().size(), 1) << fixture.name;
            EXPECT_EQ(graph->points().size(), 1) << fixture.name;
        }
        // Unmeasured, as the export's copy is before it draws.
        q->invalidateLayout();
        std::unique_ptr<MOrrelQuestionRecord> record(q->makeExportRecord());
        ASSERT_TRUE(record) << fixture.name;
        // A question with a single picture has no variants and keeps it as the body, hence the
        // fallback.
        const MOrrelContentItem* picture = record->variant(true, false);
        if (!picture)
            picture = record->body();
        ASSERT_NE(picture, nullptr) << fixture.name;
        ASSERT_TRUE(picture->isImage()) << fixture.name;
        const MOrrelImage original(*q);
        // The same ink, wherever the copy was drawn from: each picture is
        // cropped to its own ink and drawn at its own size, and the two are
        // compared where they overlap.
        const QSize size = svgPictureSize(original.svgBytes()).boundedTo(svgPictureSize(picture->image()->svgBytes()));
        const QRect common(QPoint(0, 0), size * svgpicturecheck::kZoom);
        const QImage drawn =
            svgpicturecheck::renderWithQt(original.svgBytes(), svgPictureSize(original.svgBytes())).copy(common);
        const QImage exported = svgpicturecheck::renderWithQt(picture->image()->svgBytes(),
                                                              svgPictureSize(picture->image()->svgBytes()))
                                    .copy(common);
        const double share = svgpicturecheck::differentShare(drawn, exported);
        // No tolerance is allowed: one differing pixel in the common area is a failure, and the
        // message then includes the exported picture.
        EXPECT_EQ(share, 0) << fixture.name << ": " << picture->image()->svgBytes().constData();
        ++compared;
    }
    EXPECT_GE(compared, 2);
}

// Everything the pictures read goes with a copy, also what its stored form
// leaves out.
TEST(ExpQuestionTest, ACopyKeepsWhatItsStoredFormLeavesOut)
{
    std::unique_ptr<MExpQuestion> q(newSampleQuestion());
    q->setAlwaysShowWorkShape(1);
    q->setPaintedRow(MExpQuestion::kFirstChoiceRow);
    q->setPaintedLabelsOnly(true);
    std::unique_ptr<MQuestion> copy = q->clone();
    auto* same = dynamic_cast<MExpQuestion*>(copy.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->getAlwaysShowWorkShape(), 1);
    EXPECT_EQ(same->getPaintedRow(), int(MExpQuestion::kFirstChoiceRow));
    EXPECT_TRUE(same->getPaintedLabelsOnly());
    // The flag is lost on the way through the stored form but kept by the clone, so clone cannot
    // be replaced by storing and reloading.
    EXPECT_EQ(reloaded(*q)->getAlwaysShowWorkShape(), 0) << "not stored without a work figure";
}

}  // namespace mexpquestion_test
