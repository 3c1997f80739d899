// "Sets of numbers": the topic kit for every preset and option case, the
// registration, the stored form, the number classes and the dialog.

#include "beginningalgebratopics.h"

#include "topics/beginning-algebra/mnumbersetsgenerator.h"
#include "topics/beginning-algebra/mnumbersetsoptions.h"

#include "ui_mnumbersetsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mloadingfutureversionexception.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <cstring>
#include <memory>

namespace mnumbersetsgenerator_test {

namespace {

using G = MNumberSetsGenerator;

// The choices of this topic hold a CString and not an expression, and the cast does not check
// this. Only the question's body holds an MExpression.
QString answerOf(const MExpQuestion& q)
{
    return static_cast<const CString*>(q.choiceAt(q.getCorrectIndex()).at(0)->getObject())->toQString();
}

// This refers to the object in the question itself, so it is valid only during the visit.
const MExpression& numberOf(const MExpQuestion& q)
{
    return *static_cast<const MExpression*>(q.bodyList().at(0)->getObject());
}

// The seed is fixed, so each call starts the same sequence of draws and the counts in the tests
// below are repeatable. Each question is destroyed after its visit. A failed assertion ends this
// loop, but not the test that called it.
void forEachQuestion(G& set, int count, const std::function<void(const MExpQuestion&)>& visit)
{
    threadSrand(13);
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<MQuestion> made(set.makeQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(question, nullptr);
        ASSERT_FALSE(question->isRejected());
        visit(*question);
    }
}

} // namespace

TEST(NumberSetsKit, EveryPresetAndCasePassesTheKit)
{
    expectKitChecks(numberSetsTopic(), numberSetsCases(), beginningAlgebraKitChecks());
}

TEST(NumberSetsKit, TooFewDistinctQuestionsReportExhaustion)
{
    // Pi alone among the irrationals, and the 15 natural, one zero, 15
    // negative numbers and the fractions: far fewer than 400.
    expectExhaustionReported(numberSetsTopic(), topicCase<G>("pi as the only irrational", [](G& g) {
                                 g.m_bUseRoots = 0;
                                 g.m_bUsePi = 1;
                             }),
                             400);
}

TEST(NumberSetsGenerator, IsMadeByClassNameWithItsDialogAndTexts)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MNumberSetsGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getBaseClassName(), "CObject");
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    auto* set = dynamic_cast<G*>(made.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getDirections(), "Name the set or sets to which each number belongs.");
    EXPECT_EQ(set->getDescription(), "Sets of Numbers");
    EXPECT_EQ(set->getTrailingSpace(), 480);
    EXPECT_EQ(set->options()->windowTitle(), "Sets of Numbers");
    // The order is multiple choice, unsimplified, square roots, pi, e. Square roots are the only
    // option on by default, so tests that want no irrational numbers, or pi alone, must switch
    // them off.
    const qint32 expected[] = { 0, 0, 1, 0, 0 };
    EXPECT_EQ(std::memcmp(static_cast<const MNumberSetsFields*>(set->options()), expected, sizeof(expected)), 0);
    const char* const names[] = { "N, W, Z, Q, R", "W, Z, Q, R", "Z, Q, R", "Q, R", "I, R", "R",
                                  "ERROR!! MNumberSetsGenerator::getSetNames()" };
    // Codes 0 to 5 are the real lists. Code 6 is one past the end and must give the error text.
    for (int code = 0; code < 7; ++code)
        EXPECT_EQ(G::getSetNames(code), names[code]) << code;
}

TEST(NumberSetsGenerator, StoresVersionOneAndTheFiveFieldsInOrder)
{
    // Each value is the opposite of its default (0, 0, 1, 0, 0), so a field that was not stored,
    // or was stored with its default, shows up.
    const qint32 values[] = { 1, 1, 0, 1, 1 };
    SetPtr<G> set = newTopicSet<G>([&](G& g) {
        // Copying raw memory relies on MNumberSetsFields being five 32-bit integers in a row, in
        // the order they are stored.
        std::memcpy(static_cast<MNumberSetsFields*>(&g), values, sizeof(values));
    });
    const QByteArray expected = storedInts({ 1 }) + storedInts(values);
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
}

TEST(NumberSetsGenerator, EveryNumberClassAnswersItsList)
{
    // Square roots stay on by default, so all the kinds of irrational numbers the dialog offers
    // can occur.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bUnsimplified = 1;
        g.m_bUsePi = 1;
        g.m_bUseE = 1;
        g.m_bMultipleChoice = 1;
    });
    QSet<QString> answers;
    int zeros = 0;
    forEachQuestion(*set, 1500, [&](const MExpQuestion& q) {
        answers << answerOf(q);
        double v = 0;
        ASSERT_TRUE(numberOf(q).evaluate(&v));
        // The value decides and not the form, so an unsimplified expression that comes to 0 is
        // held to the same answer. Zero is not counted as natural here.
        if (v == 0) {
            ++zeros;
            EXPECT_EQ(answerOf(q), "W, Z, Q, R");
        }
        // All five lists are the choices.
        QSet<QString> choices;
        for (int i = 0; i < q.getNumChoices(); ++i)
            choices << static_cast<const CString*>(q.choiceAt(i).at(0)->getObject())->toQString();
        // Comparing sets ignores the order of the choices, which may change from question to
        // question.
        EXPECT_EQ(choices, QSet<QString>({ "N, W, Z, Q, R", "W, Z, Q, R", "Z, Q, R", "Q, R", "I, R" }));
    });
    EXPECT_EQ(answers.size(), 5);
    // More than 50 of 1500 means zero must come up in over one question in thirty, not just by
    // rare luck.
    EXPECT_GT(zeros, 50);
}

TEST(NumberSetsGenerator, WithoutIrrationalOptionsNoAnswerIsIrrational)
{
    // Pi and e are off by default, so switching off the roots leaves no source of irrational
    // numbers.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bUseRoots = 0;
        g.m_bUnsimplified = 1;
    });
    forEachQuestion(*set, 500, [&](const MExpQuestion& q) { EXPECT_NE(answerOf(q), "I, R"); });
    // Pi alone: every irrational question shows pi.
    SetPtr<G> pi = newTopicSet<G>([](G& g) {
        g.m_bUseRoots = 0;
        g.m_bUsePi = 1;
    });
    forEachQuestion(*pi, 500, [&](const MExpQuestion& q) {
        if (answerOf(q) == "I, R") {
            // Pi is a plain term, while a square root would have the kind kExpressionRoot.
            EXPECT_EQ(numberOf(q).getKind(), kExpressionTerm);
        }
    });
}

TEST(NumberSetsGenerator, TheRootOfASquareOverItsFactorIsNatural)
{
    // The root of 8 over 2 is 2.
    MExpression root;
    // The first number is the degree and the quotient is the radicand: 8 / 2 = 4, whose square
    // root is 2. The classification must go by this value and not by the root sign.
    buildRoot(root, MExpression(2), MExpression(kExpressionQuotient, MExpression(8), MExpression(2)));
    EXPECT_EQ(classifyNumber(root), "N, W, Z, Q, R");
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_bUnsimplified = 1; });
    int naturalRoots = 0;
    forEachQuestion(*set, 1500, [&](const MExpQuestion& q) {
        const MExpression& n = numberOf(q);
        // The radicand is read as the root's last child. Only roots over a quotient are counted,
        // so other roots with a natural value do not satisfy the check below.
        if (n.getKind() == kExpressionRoot && n.child(n.childCount() - 1).getKind() == kExpressionQuotient
            && answerOf(q) == "N, W, Z, Q, R")
            ++naturalRoots;
    });
    EXPECT_GT(naturalRoots, 0);
}

TEST(NumberSetsOptions, FormAndPresets)
{
    SetPtr<G> set = newTopicSet<G>();
    MNumberSetsOptions& dialog = *set->options();
    const char* const controls[][2] = {
        { "IDC_UNSIMPLIFIED", "Expression may be unsimplified" },
        { "IDC_USEROOTS", "Use square roots as irrational numbers" },
        { "IDC_USEPI", "Use pi as an irrational number" },
        { "IDC_USEE", "Use e as an irrational number" },
    };
    for (const auto& control : controls) {
        auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(control[0]));
        ASSERT_NE(box, nullptr) << control[0];
        EXPECT_EQ(box->text(), QString::fromLatin1(control[1]));
    }
    EXPECT_EQ(dialog.findChild<QGroupBox*>(QStringLiteral("groupBox_Irrational_Numbers"))->title(), "Irrational Numbers");
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("label_5"))->text(), "I = Irrational numbers");
    struct Case
    {
        void (MQueryOptions::*click)();
        qint32 fields[5];
    };
    // Easy keeps simplified numbers and square roots, medium adds unsimplified expressions, and
    // hard adds pi and e as well.
    const Case cases[] = { { &MQueryOptions::onEasyClicked, { 1, 0, 1, 0, 0 } },
                           { &MQueryOptions::onMediumClicked, { 1, 1, 1, 0, 0 } },
                           { &MQueryOptions::onHardClicked, { 1, 1, 1, 1, 1 } } };
    for (const Case& c : cases) {
        // Multiple choice is set to 1 to show that the presets leave it alone, and square roots to
        // 0 to show that each preset turns them on again. Both are reset in each pass, so no
        // preset profits from the one before.
        dialog.m_bMultipleChoice = 1;
        dialog.m_bUseRoots = 0;
        dialog.updateData(false);
        (dialog.*c.click)();
        EXPECT_EQ(std::memcmp(static_cast<const MNumberSetsFields*>(&dialog), c.fields, sizeof(c.fields)), 0);
        // The preset must reach the controls too, not only the fields. Pi suits this check because
        // it is off for easy and medium and on for hard.
        EXPECT_EQ(dialog.form()->IDC_USEPI->isChecked(), c.fields[3] != 0);
    }
}

}  // namespace mnumbersetsgenerator_test
