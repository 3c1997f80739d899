// "Writing scientific notation" and "Operations in scientific notation": the
// topic kit for every preset and option case, the registration, the stored
// record, the dialogs' labels and presets, the draws of the smallest size and
// of any operation; and the operations' variants (dividing, powers).

#include "exponentstopics.h"
#include "choicelooks.h"
#include "choicerules.h"
#include "lookcues.h"
#include "topicclasssets.h"

#include "topics/exponents/mscientificnotationgenerator.h"
#include "topics/exponents/mscientificnotationoptions.h"
#include "topics/exponents/mscinotoperationsgenerator.h"
#include "topics/exponents/mscinotoperationsoptions.h"

#include "ui_mscientificnotationoptions.h"
#include "ui_mscinotoperationsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mscinumber.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <memory>

namespace mscientificnotation_test {

namespace {

using W = MScientificNotationGenerator;
using O = MSciNotOperationsGenerator;

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(ScientificNotationKit, EveryPresetAndCaseSweepsCleanly)
{
    // Both topics go through the same sweep, each with its own option cases, since the two
    // generators have separate classes, dialogs and answer rules.
    const MTopicKitTopic writing = scientificNotationTopic();
    for (const MTopicOptions& options : scientificNotationCases())
        expectSweepPasses(writing, options, 1000);
    const MTopicKitTopic operations = sciNotOperationsTopic();
    for (const MTopicOptions& options : sciNotOperationsCases())
        expectSweepPasses(operations, options, 1000);
}

TEST(ScientificNotationKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : scientificNotationCases())
        expectOptionsRoundTrip(scientificNotationTopic(), options);
    for (const MTopicOptions& options : sciNotOperationsCases())
        expectOptionsRoundTrip(sciNotOperationsTopic(), options);
}

TEST(ScientificNotationKit, OutOfRangeValuesLoadInRangeAndMakeDefaultQuestions)
{
    for (const MTopicKitTopic& topic : { scientificNotationTopic(), sciNotOperationsTopic() }) {
        expectOutOfRangeLoadsCleanly(topic);
    }
    // A direction outside the two writes scientific notation, an operation
    // outside the four multiplies, a size outside the slider gives q = 5.
    threadSrand(3);
    // The lambda writes the fields directly, past the widgets, so values that the dialog does not
    // offer reach the generator and have to be handled when a question is drawn.
    SetPtr<W> writing = newTopicSet<W>([](W& g) {
        g.m_nDirection = 7;
        g.m_nNumberSize = 99;
    });
    SetPtr<O> operating = newTopicSet<O>([](O& g) { g.m_nOperation = -2; });
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(question(*writing)->getSignature()[1], 0);
        // Slot 1 of the signature tells the operation, counted from 1: multiplying is 1 here,
        // while m_nOperation numbers its choices from 0.
        EXPECT_EQ(question(*operating)->getSignature()[1], 1);
    }
    // A size outside the slider falls back to a fixed 5, the value of size 3, instead of going to
    // the nearest end: 99 does not give the 10 of size 8, nor -1 the 2 of size 0.
    EXPECT_EQ(sciNotationLargestExponent(99), 5);
    EXPECT_EQ(sciNotationLargestExponent(-1), 5);
}

TEST(ScientificNotationKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : topicPresets()) {
        expectThreadedSet(scientificNotationTopic(), options, 50);
        expectThreadedSet(sciNotOperationsTopic(), options, 50);
    }
}

// --- registration and the stored record ---------------------------------------------------------

TEST(ScientificNotationGenerator, AreMadeByClassNameWithTheirTexts)
{
    // The names are looked up in the registered classes, so registration comes first. The loop
    // needs nothing but the name, the schema number and a successful cast to MGenerator; the texts
    // are checked on typed sets below.
    registerAlgebra1Topics();
    for (const char* name : { "MScientificNotationGenerator", "MSciNotOperationsGenerator" }) {
        CRuntimeClass* record = findRuntimeClass(name);
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->schema(), 1);
        SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
        ASSERT_TRUE(made);
    }
    // The directions follow the direction option from the start, so that a
    // set filled on worker copies never prints a placeholder.
    SetPtr<W> writing = newTopicSet<W>();
    EXPECT_EQ(writing->getDirections(), "Write each number in scientific notation.");
    EXPECT_EQ(writing->getDescription(), "Writing Using Scientific Notation");
    EXPECT_EQ(writing->options()->windowTitle(), "Writing Scientific Notation");
    // Drawing a question must leave the directions as they were; the same text is compared before
    // and after the call.
    question(*writing);
    EXPECT_EQ(writing->getDirections(), "Write each number in scientific notation.");
    writing->m_nDirection = 1;
    // Writing the member does not go through the dialog, so settingsToDialog has to follow it.
    // After that call the directions speak of standard notation, before a question has been drawn
    // in the new direction.
    writing->settingsToDialog();
    EXPECT_EQ(writing->getDirections(), "Write each number in standard notation.");
    const auto made = question(*writing);
    EXPECT_EQ(made->getInstructionText(), "Write in standard notation: ");
    EXPECT_EQ(made->getNumChoices(), 5) << "free response still carries five choices";

    SetPtr<O> operating = newTopicSet<O>();
    EXPECT_EQ(operating->getDirections(), "Simplify.  Write each answer in scientific notation.");
    EXPECT_EQ(operating->getDescription(), "Operations in Scientific Notation");
    EXPECT_EQ(operating->options()->windowTitle(), "Operations in Scientific Notation");
    EXPECT_EQ(question(*operating)->getInstructionText(), "Simplify.  Write in scientific notation: ");
}

TEST(ScientificNotationGenerator, StoresVersionOneAndTheFourFieldsInOrder)
{
    SetPtr<O> set = newTopicSet<O>([](O& g) {
        g.m_bMultipleChoice = 1;
        g.m_nNumberSize = 6;
        g.m_nOperation = 2;
        g.m_bUnsimplified = 1;
    });
    const QByteArray fingerprint = set->getOptionsFingerprint();
    // Version 1 comes first, then the four fields: the size 6 and the operation 2 sit between the
    // two flags, which are both 1. The distinct 6 and 2 would show a swap of those two fields.
    const QByteArray expected = storedInts({ 1, 1, 6, 2, 1 });
    EXPECT_EQ(fingerprint, expected);
}

// --- the numbers ------------------------------------------------------------------------------------

TEST(ScientificNotationGenerator, SizeSetsTheExponentRangeAndTheLabel)
{
    struct Case
    {
        qint32 size;
        int q;
        const char* label;
    };
    // The largest exponent is the size plus 2 in these cases: 0 gives 2, 3 gives 5 and 8 gives 10.
    // The label must show that same number.
    for (const Case& c : { Case{ 0, 2, "\u00b12" }, Case{ 3, 5, "\u00b15" }, Case{ 8, 10, "\u00b110" } }) {
        SetPtr<W> set = newTopicSet<W>([&](W& g) { g.m_nNumberSize = c.size; });
        set->options()->updateData(false);
        set->options()->optionsChanged();
        EXPECT_EQ(set->options()->form()->rangeLabel->text(), QString::fromUtf8(c.label));
        threadSrand(11);
        // Holds the largest exponent met, without its sign. Together with the bound inside the
        // loop it pins the range from both sides: no exponent passes q, and q itself must turn up
        // within the 300 draws.
        int widest = 0;
        for (int i = 0; i < 300; ++i) {
            const auto made = question(*set);
            double m = 0;
            int e = 0;
            // The direction is left at its default, which asks for scientific notation, so the
            // number to read back is in the correct choice and not in the body.
            const MMathList& answer = made->choiceAt(made->getCorrectIndex());
            ASSERT_TRUE(readSciNumber(*static_cast<const MExpression*>(answer.at(0)->getObject()), m, e));
            EXPECT_LE(std::abs(e), c.q);
            widest = std::max(widest, std::abs(e));
        }
        EXPECT_EQ(widest, c.q);
    }
}

TEST(ScientificNotationGenerator, AlmostScientificNumbersOnlyWithTheOption)
{
    for (qint32 unsimplified : { 0, 1 }) {
        SetPtr<W> set = newTopicSet<W>([&](W& g) {
            // In this direction the question shows the m x 10^e form and the answer is the plain
            // number, so the mantissa is read from the body below.
            g.m_nDirection = 1;
            g.m_bUnsimplified = unsimplified;
        });
        threadSrand(5);
        int moved = 0;
        for (int i = 0; i < 500; ++i) {
            const auto made = question(*set);
            double m = 0;
            int e = 0;
            ASSERT_TRUE(readSciNumber(*static_cast<const MExpression*>(made->bodyList().at(0)->getObject()), m, e));
            // Counts mantissas outside 1 to below 10: 17 x 10^2 counts, 1.7 x 10^3 does not, and
            // 10 itself does because the upper end is excluded.
            moved += m < 1 || m >= 10 ? 1 : 0;
        }
        // With the option off a single such number fails the test. With it on, more than 40 of the
        // 500 must appear, so the option has to have a visible effect and not just be accepted.
        if (unsimplified)
            EXPECT_GT(moved, 40);
        else
            EXPECT_EQ(moved, 0);
    }
}

TEST(SciNotOperationsGenerator, SmallestSizeDrawsPowersFromMinusTwoMinusOneAndTwo)
{
    SetPtr<O> set = newTopicSet<O>([](O& g) {
        // Operation 2 raises to a power, and slot 3 of the signature then holds that power, which
        // is what the loop collects.
        g.m_nOperation = 2;
        g.m_nNumberSize = 0;
    });
    threadSrand(8);
    QSet<int> powers;
    for (int i = 0; i < 300; ++i)
        powers << question(*set)->getSignature()[3];
    // Comparing whole sets works both ways: a power of 0 or 1 would fail as an extra member, and
    // so would a run in which one of the three never came up.
    EXPECT_EQ(powers, QSet<int>({ -2, -1, 2 }));
}

TEST(SciNotOperationsGenerator, AnyOperationMixesAboutEvenly)
{
    SetPtr<O> set = newTopicSet<O>();
    set->getOptionsDialog()->updateData(false);
    set->getOptionsDialog()->onMediumClicked();
    // The preset changes the dialog alone; dialogToSettings carries its choice over to the set.
    // Without this step the generator would go on drawing with the operation it started with.
    set->dialogToSettings();
    EXPECT_EQ(set->m_nOperation, 3);
    threadSrand(21);
    // Slot 1 of the signature runs from 1 to 3 and is used as the index directly, so the array has
    // four places and place 0 is not compared.
    int counts[4] = { 0, 0, 0, 0 };
    const int n = 3000;
    for (int i = 0; i < n; ++i)
        ++counts[question(*set)->getSignature()[1]];
    // For 3000 questions this means 1020 give or take 120 for the first operation, and 990 give or
    // take 120 for each of the other two.
    EXPECT_NEAR(counts[1], 0.34 * n, 0.04 * n);
    EXPECT_NEAR(counts[2], 0.33 * n, 0.04 * n);
    EXPECT_NEAR(counts[3], 0.33 * n, 0.04 * n);
}

// The answer was the only mantissa in 1 ... 10 in 70 of 300 questions
// writing scientific notation (and 10, 8 and 14 of 300 multiplying, dividing
// and raising to powers): every wrong choice is now written in scientific
// notation too, whatever slip made it.
TEST(ScientificNotationChoices, EveryChoiceIsWrittenInScientificNotation)
{
    // An ASSERT inside a lambda returns from the lambda and not from the test, so after a failed
    // one the loops below still go on to the next question.
    const auto expectNormalChoices = [](MExpQuestion& made, const char* what) {
        for (int i = 0; i < made.getNumChoices(); ++i) {
            const MMathList& choice = made.choiceAt(i);
            double m = 0;
            int e = 0;
            // The count comes first because the next line takes item 0 and casts it without a
            // check; a choice must be exactly one expression for that to hold.
            ASSERT_EQ(choice.count(), 1) << what;
            ASSERT_TRUE(readSciNumber(*static_cast<const MExpression*>(choice.at(0)->getObject()), m, e))
                << what << ": " << made.getChoiceText(i).constData();
            // The bounds apply to the size of the mantissa, whatever its sign. Exactly 10 fails,
            // since it should have moved into the exponent: 10 x 10^2 is 1 x 10^3.
            EXPECT_TRUE(std::fabs(m) >= 1 && std::fabs(m) < 10) << what << ": " << made.getChoiceText(i).constData();
        }
    };
    SetPtr<W> writing = newTopicSet<W>([](W& g) {
        g.m_bMultipleChoice = 1;
        g.m_nDirection = 0;
        g.m_bUnsimplified = 1;
    });
    threadSrand(80);
    for (int i = 0; i < 300; ++i)
        expectNormalChoices(*question(*writing), "writing");
    // The seed is not set again here, so the operations continue the random sequence where the
    // writing questions left it. Changing the number of draws above changes the questions made
    // here.
    for (qint32 operation : { O::kMultiply, O::kDivide, O::kPower }) {
        SetPtr<O> operating = newTopicSet<O>([&](O& g) {
            g.m_bMultipleChoice = 1;
            g.m_nOperation = operation;
            g.m_bUnsimplified = 1;
        });
        for (int i = 0; i < 300; ++i)
            expectNormalChoices(*question(*operating), "an operation");
    }
}

TEST(ScientificNotationChoices, AMantissaOfOneIsWritten)
{
    // A quotient equal to 10 was keyed 10¹ where the directions ask for
    // scientific notation: 1 × 10¹. So were 100, 0.1, a product of 10^n
    // and the choices of that form, in both topics.
    int ones = 0;
    const auto expectWritten = [&ones](const MExpQuestion& made) {
        for (int i = 0; i < made.getNumChoices(); ++i) {
            double m = 0;
            int e = 0;
            const MMathList& choice = made.choiceAt(i);
            // The order of the conditions matters: m is meaningful only once readSciNumber has
            // succeeded. Choices of another form or with another mantissa are passed over, as this
            // test concerns a mantissa of exactly 1.
            if (!readSciNumber(*static_cast<const MExpression*>(choice.at(0)->getObject()), m, e) || m != 1)
                continue;
            ++ones;
            EXPECT_TRUE(printedInScientificNotation(choice)) << made.getQuestionText().constData();
        }
    };
    SetPtr<W> writing = newTopicSet<W>([](W& g) {
        g.m_bMultipleChoice = 1;
        g.m_nDirection = 0;
    });
    threadSrand(81);
    for (int i = 0; i < 300; ++i)
        expectWritten(*question(*writing));
    for (qint32 operation : { O::kMultiply, O::kDivide, O::kPower }) {
        SetPtr<O> operating = newTopicSet<O>([&](O& g) {
            g.m_bMultipleChoice = 1;
            g.m_nOperation = operation;
        });
        for (int i = 0; i < 300; ++i)
            expectWritten(*question(*operating));
    }
    // The checks above apply only to choices with mantissa 1, so a run that met none would pass
    // without testing anything. More than 8 must have turned up over all four groups of questions.
    EXPECT_GT(ones, 8);
    // The numbers themselves, as toExpression writes them.
    for (int exponent : { 1, 2, 0, -1 })
        EXPECT_TRUE(printedInScientificNotation(MMathList(MMathObject(MSciNumber(1, exponent).toExpression()))))
            << exponent;
}

TEST(ScientificNotationChoices, TheAnswerDoesNotStandAloneInItsForm)
{
    // Once "0.05" stood among 50000, 500000, 0.5 and 5 in standard notation,
    // and 3.492 x 10^-10 among four slips of 1.42 x 10^n (the base's
    // mantissa, not raised) for (14.2 x 10^2)^-3.
    SetPtr<W> writing = newTopicSet<W>([](W& g) {
        g.m_bMultipleChoice = 1;
        // This direction makes the choices plain numbers, where the place of the point and the
        // count of zeros are what could set the answer apart.
        g.m_nDirection = 1;
        g.m_nNumberSize = 1;
    });
    threadSrand(5);
    for (int i = 0; i < 100; ++i) {
        const std::unique_ptr<MExpQuestion> made = question(*writing);
        EXPECT_FALSE(answerGivesItselfAway(*made)) << made->getQuestionText().constData();
    }
    for (qint32 operation : { O::kMultiply, O::kDivide, O::kPower }) {
        SetPtr<O> operating = newTopicSet<O>([&](O& g) {
            g.m_bMultipleChoice = 1;
            g.m_nOperation = operation;
            // Lets in bases such as 14.2 x 10^2. Raised to -3, 14.2 gives about 3.492 x 10^-4 and
            // the power of ten 10^-6, hence 3.492 x 10^-10, whose mantissa looks nothing like the
            // base's 1.42.
            g.m_bUnsimplified = 1;
        });
        for (int i = 0; i < 100; ++i) {
            const std::unique_ptr<MExpQuestion> made = question(*operating);
            EXPECT_FALSE(answerGivesItselfAway(*made)) << made->getQuestionText().constData();
        }
    }
}

TEST(ScientificNotationChoices, TheAnswersSignAndPointAreSharedAndNoWrongChoiceIsSmallerThanAnyAnswer)
{
    // 9.16 x 10^4 stood among 9.16 x 10^-4, 10^-5 and 10^-6 (a slip that
    // negates the exponent, kept by the slips after it) in 14 to 17 % of
    // the questions of the defaults, Medium and Hard; 26 among 0.26, 0.026
    // and 0.0026 in 8 % of Easy's; and Easy's wrong choices alone printed
    // six places (0.000023 for 2300), which no answer of its size does.
    const QStringList looks{ choiceLookName(kLookLeadingSign), choiceLookName(kLookDecimalPoint) };
    for (const MTopicOptions& options : scientificNotationCases()) {
        int alone = 0;
        int answerPlaces = 0;
        // Every wrong choice's places are kept until the end, because the most places an answer
        // prints is not known before the whole case has been drawn.
        QList<int> wrongPlaces;
        QString example;
        forEachTopicQuestion(scientificNotationTopic(), options, 5, 300, [&](const MExpQuestion& q) {
            if (q.getQuestionType() != kQuestionMultipleChoice)
                return;
            // One question adds at most 1, even when its answer is alone in both looks: the break
            // leaves the loop after the first match.
            for (const QString& look : answerAloneInLooks(q)) {
                if (looks.contains(look)) {
                    ++alone;
                    example = describeChoices(q);
                    break;
                }
            }
            const MShownLooks shown = shownLooks(q, MChoiceFormat::kText);
            for (int i = 0; i < shown.choices.size(); ++i) {
                // A choice without this look reads as 0 places, since an empty string converts to
                // 0.
                const int places = shown.choices[i].values.value(kLookDecimalPlaces).toInt();
                if (i == shown.answer)
                    answerPlaces = std::max(answerPlaces, places);
                else
                    wrongPlaces << places;
            }
        }, true);
        // Compares with the longest answer of the whole case, not of the same question. If the
        // answers reach four places, 0.000023 with its six counts as beyond, while a wrong choice
        // of four places does not.
        const int beyond = int(std::count_if(wrongPlaces.cbegin(), wrongPlaces.cend(),
                                             [&](int places) { return places > answerPlaces; }));
        EXPECT_LE(alone, 3) << options.name.toStdString() << ": " << example.toStdString();
        EXPECT_LE(beyond, 3) << options.name.toStdString() << ": answers print " << answerPlaces << " places at most";
    }
}

TEST(SciNotOperationsChoices, WrongChoicesShareTheAnswersSignOfExponentAndPlaces)
{
    // 2.95 x 10^-2 stood among 2.95 x 10^0, 10^1 and 10^2 (a slip that
    // negates the exponent, kept by the slips after it) in 12 to 19 % of
    // the questions of every preset, and for (9 x 10^0)^-3 the unraised
    // mantissa 9 beside the answer 1.372 in 15 to 45 %: no answer ever
    // showed the whole number. Each variant, each preset.
    const int leadingSign = kLookLeadingSign;
    for (const char* className : { "MSciNotOperationsGenerator", "MDivideSciNotGenerator", "MSciNotPowersGenerator" }) {
        MTopicKitTopic topic = sciNotOperationsTopic();
        // The variants share the rules and readers of the operations topic; replacing the class
        // name in this fresh copy is enough to make the questions come from another generator.
        topic.className = className;
        for (const MTopicOptions& options : topicPresets()) {
            int signAlone = 0;
            int otherPlaces = 0;
            QString example;
            forEachTopicQuestion(topic, options, 5, 300, [&](const MExpQuestion& q) {
                if (q.getQuestionType() != kQuestionMultipleChoice)
                    return;
                if (answerAloneInLooks(q).contains(choiceLookName(leadingSign))) {
                    ++signAlone;
                    example = describeChoices(q);
                }
                const MShownLooks shown = shownLooks(q, MChoiceFormat::kText);
                // The answer's own places are the measure for its question. For (9 x 10^0)^-3 the
                // answer is 1.372 x 10^-3 with three places, so a choice with the bare mantissa 9
                // would differ.
                const QString places = shown.choices.value(shown.answer).values.value(kLookDecimalPlaces);
                for (const MChoiceLooks& choice : shown.choices) {
                    if (choice.values.value(kLookDecimalPlaces) != places) {
                        // Counts choices, not questions, so one question can add several. The loop
                        // also passes the answer itself, which matches its own places and adds
                        // nothing.
                        ++otherPlaces;
                        example = describeChoices(q);
                    }
                }
            }, true);
            const std::string where = std::string(className) + " " + options.name.toStdString() + ": ";
            EXPECT_LE(signAlone, 3) << where << example.toStdString();
            EXPECT_EQ(otherPlaces, 0) << where << example.toStdString();
        }
    }
}

TEST(ScientificNotationOptions, PresetsSetTheirFieldsAndKeepTheQuestionType)
{
    SetPtr<W> writing = newTopicSet<W>([](W& g) { g.m_bMultipleChoice = 1; });
    auto* dialog = writing->options();
    dialog->updateData(false);
    dialog->onEasyClicked();
    EXPECT_EQ(dialog->m_nNumberSize, 1);
    EXPECT_EQ(dialog->m_nDirection, 1);
    EXPECT_EQ(dialog->m_bUnsimplified, 0);
    EXPECT_TRUE(dialog->form()->IDC_STANDARDNOT->isChecked());
    // Hard follows Easy without a reset, so the direction must go from 1 back to 0 and the tick
    // for unsimplified numbers must come on. The question type set at the start is left alone by
    // both presets.
    dialog->onHardClicked();
    EXPECT_EQ(dialog->m_nNumberSize, 6);
    EXPECT_EQ(dialog->m_nDirection, 0);
    EXPECT_TRUE(dialog->form()->IDC_UNSIMPLIFIED->isChecked());
    EXPECT_EQ(dialog->m_bMultipleChoice, 1);
    EXPECT_EQ(dialog->form()->IDC_UNSIMPLIFIED->text(),
              QString::fromUtf8("Include numbers that are almost in scientific notation, like 17 x 10\u00b2"));

    SetPtr<O> operating = newTopicSet<O>();
    auto* other = operating->options();
    other->updateData(false);
    other->onHardClicked();
    EXPECT_EQ(other->m_nNumberSize, 6);
    EXPECT_EQ(other->m_nOperation, 3);
    EXPECT_EQ(other->m_bUnsimplified, 1);
    EXPECT_TRUE(other->form()->IDC_ANY->isChecked());
    // The slider ends at size 8, the largest one with an exponent range of its own, which is 10.
    EXPECT_EQ(other->form()->numRange->maximum(), 8);
}

// --- the variants -----------------------------------------------------------------------------

// Dividing and powers start the operations with one chosen: each is made by
// its own class name with its base's texts and its operation in set and
// dialog, keeps its name and a changed operation through storing, and
// passes the kit's sweep as its base does.
TEST(SciNotVariants, AreMadeByNameWithTheirOperationInSetAndDialog)
{
    registerAlgebra1Topics();
    struct Row
    {
        const char* name;
        qint32 operation;
    };
    for (const Row& row : { Row{ "MDivideSciNotGenerator", 1 }, Row{ "MSciNotPowersGenerator", 2 } }) {
        SCOPED_TRACE(row.name);
        MTopicSetPtr made = newTopicSet(row.name);
        // A successful cast shows that the variant derives from the operations generator. The
        // pointer is borrowed: made still owns the set and has to stay in scope while set is used.
        auto* set = dynamic_cast<O*>(made.get());
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->getClassName(), CString(row.name));
        EXPECT_EQ(set->m_nOperation, row.operation);
        EXPECT_EQ(set->options()->m_nOperation, row.operation);
        EXPECT_EQ(set->getDirections(), "Simplify.  Write each answer in scientific notation.");
        EXPECT_EQ(set->getDescription(), "Operations in Scientific Notation");

        // Changed to a value that neither variant starts with, so that the checks after loading
        // can pass only if the operation was read from the record and not left as the constructor
        // set it.
        set->m_nOperation = 3;
        set->settingsToDialog();
        // Stores the set and loads a second, separate object, which loaded then owns. Its class
        // name must still be the variant's own and not that of the base class.
        SetPtr<O> loaded(dynamic_cast<O*>(loadObject(storeObject(set))));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->getClassName(), CString(row.name));
        EXPECT_EQ(loaded->m_nOperation, 3);
        EXPECT_EQ(loaded->options()->m_nOperation, 3);

        MTopicKitTopic variant = sciNotOperationsTopic();
        // Only the name changes, so the variant is held to the answer rule of its base for each
        // preset, including presets that choose another operation than the one it starts with.
        variant.className = row.name;
        for (const MTopicOptions& options : topicPresets())
            expectSweepPasses(variant, options, 1000);
    }
}

}  // namespace mscientificnotation_test
