// "One-step equations": the topic kit for every preset and option case, the
// registration, the stored form, and the rules of the equations it writes.

#include "equationstopics.h"
#include "choicerules.h"
#include "lookcues.h"
#include "topicclasssets.h"

#include "catalogue/malgebra1catalogue.h"

#include "topics/equations/monestepequationsgenerator.h"
#include "topics/equations/monestepequationsoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/msolutionset.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "ui/mtopiclist.h"
#include "ui/staticsetup.h"
#include "util/mrandom.h"

#include <QListWidgetItem>

#include <cmath>
#include <cstring>
#include <memory>

namespace monestepequationsgenerator_test {

namespace {

using G = MOneStepEquationsGenerator;

// One equation as makeEquation made it.
struct Built : MOneStepEquation
{
    // Stays false when makeEquation returns no equation. The inherited fields then hold nothing
    // but their defaults, so a test must check this flag before it trusts them.
    bool made = false;

    // Only the left side is examined: if it has no variable, the right side is returned unchecked.
    // This relies on the equation having its variable on one side, as every test here expects.
    const MExpression& variableSide() const
    {
        return equation.left().hasVariables(false) ? equation.left() : equation.right();
    }
    bool variableOnLeft() const { return equation.left().hasVariables(false); }
};

// Calls the static makeEquation directly, with the set's working options and x as the variable, so
// the equation is seen before any question or choice is built around it. The draw uses the
// thread's random generator, so a caller who wants repeatable results must seed it first, as
// buildMany does.
Built build(const G& set)
{
    Built b;
    const std::optional<MOneStepEquation> made = G::makeEquation(set.workingOptions(), MExpression("x"));
    b.made = made.has_value();
    // The cast assigns the base part alone, so the flag set on the line above keeps its value.
    if (made)
        static_cast<MOneStepEquation&>(b) = *made;
    return b;
}

// n equations from the seed on.
QList<Built> buildMany(const G& set, int n, unsigned seed = 7)
{
    // Seeded once, before the loop, so the n equations are one repeatable sequence. Seeding inside
    // the loop would make the same equation n times.
    threadSrand(seed);
    QList<Built> built;
    for (int i = 0; i < n; ++i)
        built << build(set);
    return built;
}

// A value that can't be evaluated fails the running test but doesn't stop it. The caller goes on
// with v, which is 0 unless evaluate changed it.
double valueOf(const MExpression& e)
{
    double v = 0;
    EXPECT_TRUE(e.evaluate(&v));
    return v;
}

// The fewest decimal places that show the value (up to 9).
int placesOf(double v)
{
    // Tries 0, 1, 2 and so on up to 8 places and takes the first at which the scaled value is
    // whole. For 2.35 the scaled values are 2.35, 23.5 and 235, so the result is 2.
    for (int p = 0; p < 9; ++p) {
        const double scaled = v * std::pow(10.0, p);
        // The tolerance absorbs the binary rounding of decimals; an exact comparison could miss
        // values such as 0.1 after scaling.
        if (std::fabs(scaled - std::round(scaled)) < 1e-6)
            return p;
    }
    // Also the answer for a value with no short decimal form: 1/3 is still a third away from a
    // whole number at 8 places. A test that sets an upper limit on places therefore fails on it,
    // as it should.
    return 9;
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(OneStepEquationsKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = oneStepTopic();
    for (const MTopicOptions& options : oneStepCases())
        expectSweepPasses(topic, options, 1000);
}

TEST(OneStepEquationsKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    const MTopicKitTopic topic = oneStepTopic();
    for (const MTopicOptions& options : oneStepCases())
        expectOptionsRoundTrip(topic, options);
}

TEST(OneStepEquationsKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(oneStepTopic());
}

TEST(OneStepEquationsKit, FillsSetsOnWorkerThreads)
{
    // Runs the presets only, not the longer list of option cases that the sweep and the round trip
    // use.
    const MTopicKitTopic topic = oneStepTopic();
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 50);
}

TEST(OneStepEquationsKit, TooFewDistinctQuestionsReportExhaustion)
{
    // Sums and differences of the numbers 0 to 5 that stay positive: fewer than 50.
    expectExhaustionReported(oneStepTopic(), topicCase<G>("positive sums and differences up to 5", [](G& g) {
                                 // Index 0 is the smallest size, with 5 as the largest number.
                                 // Together with sums and differences only, the variable held on
                                 // the left and no negatives, it keeps the pool of distinct
                                 // equations below the 60 asked for at the end of the call.
                                 g.m_nNumberSize = 0;
                                 g.m_nComplexity = 0;
                                 g.m_nVariableSide = 0;
                                 g.m_bAllPositive = 1;
                                 // This option is on by default, unlike the other two that ask for
                                 // negative numbers, so it has to be switched off by hand to keep
                                 // problems like -6 + x out of the pool.
                                 g.m_bNegPlusVar = 0;
                             }),
                             60);
}

TEST(OneStepEquationsKit, EveryCombinationOfOptionsEndsInValidQuestions)
{
    // Every redraw loop ends, whatever the options ask for.
    const MTopicKitTopic topic = oneStepTopic();
    // One set serves all the combinations and has its fields rewritten in place. Multiple choice
    // is on so that every question must also find its wrong choices, which puts those draws to the
    // test as well as the equation's.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_bMultipleChoice = 1; });
    QStringList problems;
    int made = 0;
    int rejected = 0;
    threadSrand(17);
    // The two ends of the size scale, with 5 and 1000 as the largest number: the small one leaves
    // the fewest values to draw from, the large one gives the largest products.
    for (qint32 size : { 0, 8 })
        for (qint32 format = 0; format < 3; ++format)
            for (qint32 side = 0; side < 3; ++side)
                for (qint32 complexity = 0; complexity < 3; ++complexity)
                    for (int flags = 0; flags < 64; ++flags) {
                        set->m_nNumberSize = size;
                        set->m_nNumberFormat = format;
                        set->m_nVariableSide = side;
                        set->m_nComplexity = complexity;
                        // Each of the six flags is one bit of the counter, so 0 to 63 covers every
                        // combination. For example 37 is 32 + 4 + 1 and turns on m_bAllPositive,
                        // m_bSubNeg and m_bSubVar. Pairs that a click in the dialog would undo,
                        // such as positive only beside a negative-number problem, are included on
                        // purpose.
                        set->m_bSubVar = flags & 1;
                        set->m_bNegPlusVar = (flags >> 1) & 1;
                        set->m_bSubNeg = (flags >> 2) & 1;
                        set->m_bAddNeg = (flags >> 3) & 1;
                        set->m_bNegInParen = (flags >> 4) & 1;
                        set->m_bAllPositive = (flags >> 5) & 1;
                        // The fields were written directly, behind the dialog's back. This hands
                        // them over, so that set and dialog agree before a question is made.
                        set->settingsToDialog();
                        // The count goes up in the loop header, so a rejected question that leaves
                        // by continue is still counted, and the total below stays exact.
                        for (int i = 0; i < 2; ++i, ++made) {
                            std::unique_ptr<MQuestion> question(set->makeQuestion());
                            // A product of large fractions may leave the number range; the
                            // question then rejects itself and generation makes another.
                            if (question->isRejected()) {
                                ++rejected;
                                continue;
                            }
                            problems << checkTopicQuestion(topic, static_cast<const MExpQuestion&>(*question),
                                                           kQuestionMultipleChoice);
                        }
                    }
    EXPECT_EQ(made, 2 * 2 * 3 * 3 * 3 * 64);
    // There are 6912 questions, and 6912 / 100 is 69 in whole numbers, so 68 rejections pass and
    // 69 fail. Without this limit, a generator that rejected nearly everything would still report
    // no problems.
    EXPECT_LT(rejected, made / 100);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " problems, first: " << problems.value(0).toStdString();
}

// --- registration, construction and the stored form ------------------------------------------

TEST(OneStepEquationsGenerator, IsMadeByClassNameWithItsDialogAndTexts)
{
    // Comes before the lookup by name and the walk through the class table, so that both find the
    // topic whichever test ran earlier in the process.
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MOneStepEquationsGenerator");
    ASSERT_NE(record, nullptr);
    // The record names CObject as the base, although the object it creates is also an MGenerator,
    // as the cast below proves. Code that walks the records therefore can't learn from this one
    // that the class is a generator.
    EXPECT_EQ(record->getBaseClassName(), "CObject");
    EXPECT_EQ(record->schema(), 1);
    bool inTable = false;
    for (int i = 0; i < classTableSize(); ++i)
        inTable = inTable || std::strcmp(classTableRow(i).name, "MOneStepEquationsGenerator") == 0;
    EXPECT_TRUE(inTable);

    // The record creates a plain CObject pointer. The owning pointer takes it as an MGenerator,
    // and the pointer to G below is only a typed view that must not outlive it.
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    auto* set = dynamic_cast<G*>(made.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getRuntimeClass(), record);
    EXPECT_EQ(set->getDirections(), "Solve each equation.");
    EXPECT_EQ(set->getDescription(), "Solving One-Step Equations");
    EXPECT_EQ(set->getTrailingSpace(), 480);
    ASSERT_NE(set->options(), nullptr);
    EXPECT_EQ(set->getOptionsDialog(), set->options());
    EXPECT_EQ(set->options()->m_pGenerator, set);
    EXPECT_EQ(set->options()->windowTitle(), "Solving One-Step Equations");
    // In the order of the two arrays below, which is also the order in the archive. Size index 3
    // means numbers up to 20, side 2 is either side and complexity 2 is any operation; of the
    // flags only m_bNegPlusVar and m_bNegInParen start on.
    const qint32 defaults[] = { 0, 3, 0, 2, 2, 0, 1, 0, 0, 1, 0 };
    const MOneStepEquationsOptions& o = *set->options();
    const qint32 inSet[] = { set->m_bMultipleChoice, set->m_nNumberSize, set->m_nNumberFormat, set->m_nVariableSide,
                             set->m_nComplexity,     set->m_bSubVar,     set->m_bNegPlusVar,   set->m_bSubNeg,
                             set->m_bAddNeg,         set->m_bNegInParen, set->m_bAllPositive };
    const qint32 inDialog[] = { o.m_bMultipleChoice, o.m_nNumberSize, o.m_nNumberFormat, o.m_nVariableSide,
                                o.m_nComplexity,     o.m_bSubVar,     o.m_bNegPlusVar,   o.m_bSubNeg,
                                o.m_bAddNeg,         o.m_bNegInParen, o.m_bAllPositive };
    // Set and dialog each hold their own copy of the eleven options, so both are compared with the
    // defaults; a default changed in one class alone fails here.
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(inSet[i], defaults[i]) << i;
        EXPECT_EQ(inDialog[i], defaults[i]) << i;
    }
}

TEST(OneStepEquationsGenerator, ItsCatalogueRowOffersTheTopic)
{
    // Receives the rows of the catalogue in place of a real list. Plain and indented rows are
    // treated alike, so the test doesn't depend on the level at which the topic stands.
    struct Rows : MTopicRowFactory
    {
        void addPlainRow(const QString& title, const CString& className) override { add(title, className); }
        void addIndentedRow(const QString& title, const CString& className) override { add(title, className); }
        void add(const QString& title, const CString& className)
        {
            // Collects rather than stores a single name, so a second row with the same title makes
            // the list longer and fails the comparison below.
            if (title == QLatin1String("One-step equations"))
                classNames << className;
        }
        QList<CString> classNames;
    } rows;
    MAlgebra1Catalogue().buildChapterCatalogue(rows);
    ASSERT_EQ(rows.classNames, QList<CString>({ CString("MOneStepEquationsGenerator") }));
    registerAlgebra1Topics();
    MTopicList list(nullptr, nullptr, nullptr);
    // The item is never put into a list widget, which would otherwise own and delete it, so the
    // test has to own it.
    std::unique_ptr<QListWidgetItem> item(list.makeTopicItem(QStringLiteral("One-step equations"), rows.classNames.first()));
    EXPECT_EQ(MTopicList::classRecordOf(item.get()), MOneStepEquationsGenerator::classRecord());
    EXPECT_FALSE(item->font().italic()) << "an available topic";
}

TEST(OneStepEquationsGenerator, StoresVersionTwoAndTheElevenFieldsInOrder)
{
    // Every value here differs from its default, so a field that was skipped or written from a
    // fresh set would show up in the bytes.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bMultipleChoice = 1;
        g.m_nNumberSize = 5;
        g.m_nNumberFormat = 2;
        g.m_nVariableSide = 1;
        g.m_nComplexity = 0;
        g.m_bSubVar = 1;
        g.m_bNegPlusVar = 0;
        g.m_bSubNeg = 1;
        g.m_bAddNeg = 1;
        g.m_bNegInParen = 0;
        g.m_bAllPositive = 1;
    });
    const QByteArray expected = storeWith([](CArchive& ar) {
        // The leading 2 is the version, followed by the eleven options. Flags take a full 32-bit
        // integer like the numbers, which makes 12 values of 4 bytes, 48 in all. The fingerprint
        // holds this alone, without the part that MGenerator writes. Changing the order or width
        // of any value breaks files already stored.
        for (qint32 v : { 2, 1, 5, 2, 1, 0, 1, 0, 1, 1, 0, 1 })
            ar.writeInt32(v);
    });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
}

TEST(OneStepEquationsGenerator, VersionOneLoadsWithPositiveOnlyOff)
{
    SetPtr<G> old = newTopicSet<G>();
    const QByteArray bytes = storeWith([&](CArchive& ar) {
        // A whole record begins with the base class's part. It is written here by the base's own
        // Serialize, called by its qualified name so that the topic's current version is not
        // written along with it.
        old->MGenerator::Serialize(ar);
        ar.writeInt32(1);
        // Ten options only: version 1 ends with m_bNegInParen and has no value for positive only.
        for (qint32 v : { 1, 6, 1, 0, 1, 1, 0, 1, 1, 0 })
            ar.writeInt32(v);
    });
    // Positive only starts on, so the test can tell a load that clears it from one that merely
    // leaves it alone.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_bAllPositive = 1; });
    loadWith(bytes, [&](CArchive& ar) { set->Serialize(ar); });
    const qint32 loaded[] = { set->m_bMultipleChoice, set->m_nNumberSize, set->m_nNumberFormat, set->m_nVariableSide,
                              set->m_nComplexity,     set->m_bSubVar,     set->m_bNegPlusVar,   set->m_bSubNeg,
                              set->m_bAddNeg,         set->m_bNegInParen, set->m_bAllPositive };
    // The first ten are the values written above; the last 0 stands for the option that version 1
    // doesn't hold.
    const qint32 expected[] = { 1, 6, 1, 0, 1, 1, 0, 1, 1, 0, 0 };
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(loaded[i], expected[i]) << i;
    // The load hands the options to the dialog.
    EXPECT_EQ(set->options()->m_nNumberSize, 6);
    EXPECT_EQ(set->options()->m_bAllPositive, 0);
}

TEST(OneStepEquationsGenerator, AShortRecordChangesNoOption)
{
    SetPtr<G> stored = newTopicSet<G>([](G& g) {
        g.m_nNumberSize = 7;
        g.m_bAllPositive = 1;
    });
    // Size 7 and positive only differ from the defaults of the set that loads, so that a partly
    // applied record could be told from an untouched set.
    const QByteArray bytes = storeWith([&](CArchive& ar) { stored->Serialize(ar); });
    SetPtr<G> set = newTopicSet<G>();
    const QByteArray before = set->getOptionsFingerprint();
    // Cut inside the last option field.
    EXPECT_ANY_THROW(loadWith(bytes.left(bytes.size() - 2), [&](CArchive& ar) { set->Serialize(ar); }));
    // The size 7 lies well before the cut and can be read whole, yet the set must not keep it.
    // Loading is all or nothing: if fields were assigned as they were read, the set would be left
    // with a mixture of stored and old options.
    EXPECT_EQ(set->getOptionsFingerprint(), before);
    EXPECT_EQ(set->options()->m_nNumberSize, 3);
}

TEST(OneStepEquationsGenerator, QuestionTypeCodesSetTheMultipleChoiceFlag)
{
    struct Case
    {
        int code;
        qint32 before;
        qint32 after;
    };
    // Code 8 turns multiple choice on and 9 turns it off. The others tried, 10, 11 and 0, leave
    // the flag as it was, which is why 10 is tried from both states.
    for (const Case& c : { Case{ 8, 0, 1 }, Case{ 9, 1, 0 }, Case{ 10, 0, 0 }, Case{ 10, 1, 1 }, Case{ 11, 1, 1 },
                           Case{ 0, 0, 0 } }) {
        SetPtr<G> set = newTopicSet<G>([&c](G& g) { g.m_bMultipleChoice = c.before; });
        set->setQuestionType(c.code);
        EXPECT_EQ(set->m_bMultipleChoice, c.after) << c.code;
        EXPECT_EQ(set->options()->m_bMultipleChoice, c.after) << c.code;
        std::unique_ptr<MQuestion> question(set->makeQuestion());
        // The very next question already follows the flag, with no further call between.
        EXPECT_EQ(question->getQuestionType(), c.after ? kQuestionMultipleChoice : kQuestionFreeResponse) << c.code;
    }
}

TEST(OneStepEquationsGenerator, LargestNumberOfEachSizeIndex)
{
    // Pairs of size index and largest number. The indexes outside 0 to 8 tried here all give 13,
    // so a bad index still yields a usable range instead of reading past a table.
    const int expected[][2] = { { 0, 5 },    { 1, 10 },  { 2, 15 }, { 3, 20 },  { 4, 30 },  { 5, 40 },
                                { 6, 50 },   { 7, 100 }, { 8, 1000 }, { 9, 13 }, { -1, 13 }, { 1000000, 13 } };
    for (const auto& row : expected) {
        SetPtr<G> set = newTopicSet<G>([&row](G& g) { g.m_nNumberSize = row[0]; });
        EXPECT_EQ(set->largestNumber(), row[1]) << row[0];
    }
}

// --- questions ---------------------------------------------------------------------------------

TEST(OneStepEquationsGenerator, QuestionHoldsTheEquationItsAnswerAndItsSignature)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_bMultipleChoice = 1; });
    threadSrand(3);
    for (int i = 0; i < 200; ++i) {
        std::unique_ptr<MQuestion> made(set->makeQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->getInstructionText(), "Solve: ");
        // Five choices are built but four are shown, so a test that must cover every choice counts
        // with getNumChoices and not with the number shown.
        EXPECT_EQ(question->getNumChoices(), 5);
        EXPECT_EQ(question->getNumChoicesShown(), 4) << "the NumChoices preference";
        EXPECT_FALSE(question->isAnswerRevealed());
        const MQuestionSignature& s = question->getSignature();
        EXPECT_EQ(s[0], 122);
        // Slot 1 is the operation: 0 and 1 are addition and subtraction, 2 and 3 multiplication
        // and division, as the titles in the next test confirm.
        EXPECT_GE(s[1], 0);
        EXPECT_LE(s[1], 3);
        EXPECT_EQ(s[4], 0);
        EXPECT_EQ(s[5], 0);
        EXPECT_EQ(s[6], 0);
        // The solution value is the answer's.
        const auto& answer = *static_cast<const MSolutionSet*>(question->choiceAt(question->getCorrectIndex()).at(0)->getObject());
        MExpression solution;
        ASSERT_TRUE(answer.solutionAt(0, solution));
        // The solution is kept in thousandths, cut towards zero: 2/3 gives 666 and -2/3 gives
        // -666. Solutions less than a thousandth apart can therefore share the same value.
        EXPECT_EQ(s[3], int(std::trunc(valueOf(solution) * 1000))) << question->getQuestionText().constData();
    }
}

TEST(OneStepEquationsGenerator, ComplexityChoosesTheOperationsAndTheTitle)
{
    struct Case
    {
        qint32 complexity;
        qint32 format;
        // The lowest and highest operation codes that must turn up among the questions. Both ends
        // have to be reached, so a range that came out too narrow fails as well as one too wide.
        int lowestOp;
        int highestOp;
        const char* title;
    };
    const Case cases[] = {
        { 0, 0, 0, 1, "Solving One-Step Equations By Adding/Subtracting Integers" },
        { 1, 1, 2, 3, "Solving One-Step Equations By Multiplying/Dividing Fractions" },
        { 2, 2, 0, 3, "Solving One-Step Equations Containing Decimals" },
        // Any other complexity makes additions; any other format writes no kind of number.
        { 7, 5, 0, 0, "Solving One-Step Equations By Adding/Subtracting" },
    };
    for (const Case& c : cases) {
        SetPtr<G> set = newTopicSet<G>([&c](G& g) {
            g.m_nComplexity = c.complexity;
            g.m_nNumberFormat = c.format;
        });
        threadSrand(11);
        QSet<int> ops;
        // Kept to show that making questions, each with a title of its own, leaves the set's
        // description alone. Only accepting a question changes it, as the end of the test shows.
        const CString before = set->getDescription();
        for (int i = 0; i < 100; ++i) {
            std::unique_ptr<MQuestion> question(set->makeQuestion());
            ops << question->getSignature()[1];
            // The question carries the title; making it leaves the set's alone.
            ASSERT_NE(question->setTexts(), nullptr);
            EXPECT_EQ(question->setTexts()->description, c.title);
        }
        EXPECT_EQ(*std::min_element(ops.begin(), ops.end()), c.lowestOp) << c.title;
        EXPECT_EQ(*std::max_element(ops.begin(), ops.end()), c.highestOp) << c.title;
        EXPECT_EQ(set->getDescription(), before);
    }
    // The set takes the title, normalised, with the question it accepts.
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nComplexity = 0; });
    ASSERT_TRUE(set->acceptQuestion(set->makeValidQuestion()));
    // Normalising turns the "By" of the question's title into "by", so the two texts are not
    // interchangeable in a comparison.
    EXPECT_EQ(set->getDescription(), "Solving One-Step Equations by Adding/Subtracting Integers");
}

TEST(OneStepEquationsGenerator, DefaultsKeepNumbersWithinTwentyAndNeverMultiplyByOne)
{
    SetPtr<G> set = newTopicSet<G>();
    int wholeQuotients = 0;
    for (const Built& b : buildMany(*set, 2000)) {
        ASSERT_TRUE(b.made);
        // These values are in thousandths, so 20000 means 20, the largest number of the default
        // size index 3, and 1000 below means 1.
        EXPECT_LE(std::abs(b.constantValue), 20000);
        EXPECT_NE(b.constantValue, 0);
        if (b.operation == G::kMultiplication || b.operation == G::kDivision) {
            // Multiplying or dividing by 1 or -1 would leave next to nothing to solve. Additions
            // and subtractions may use these constants, so the check stays inside the condition.
            EXPECT_NE(std::abs(b.constantValue), 1000);
        }
        // A whole quotient's solution is the divisor times the quotient,
        // which is within twenty; every other solution is.
        const double r = valueOf(b.numberSide);
        // In x / a = r the solution is a times r, so with both up to 20 it can reach 400. The
        // limit is therefore checked on r for whole quotients and on the solution everywhere else.
        if (b.operation == G::kDivision && b.numberSide.isExactInteger()) {
            ++wholeQuotients;
            EXPECT_LE(std::fabs(r), 20);
        } else {
            EXPECT_LE(std::abs(b.solutionValue), 20000) << b.equation.toText().constData();
        }
    }
    // Makes sure the branch for whole quotients was taken at all; otherwise its check would pass
    // without having looked at anything.
    EXPECT_GT(wholeQuotients, 0);
}

TEST(OneStepEquationsGenerator, VariableSideFollowsTheOption)
{
    struct Case
    {
        qint32 side;
        bool left;
        bool right;
    };
    // Side 0 puts the variable on the left, 1 on the right and 2 on either side. A value outside
    // the three, 6 here, behaves like 1.
    for (const Case& c : { Case{ 0, true, false }, Case{ 1, false, true }, Case{ 2, true, true }, Case{ 6, false, true } }) {
        SetPtr<G> set = newTopicSet<G>([&c](G& g) { g.m_nVariableSide = c.side; });
        bool left = false;
        bool right = false;
        // Over 200 equations it is recorded only whether each side occurred. Side 2 must show
        // both, the other cases exactly one.
        for (const Built& b : buildMany(*set, 200)) {
            left = left || b.variableOnLeft();
            right = right || !b.variableOnLeft();
        }
        EXPECT_EQ(left, c.left) << c.side;
        EXPECT_EQ(right, c.right) << c.side;
    }
}

TEST(OneStepEquationsGenerator, PositiveOnlyKeepsConstantSolutionAndNumberSideFromNegatives)
{
    for (qint32 format : { 0, 1, 2 }) {
        SetPtr<G> set = newTopicSet<G>([format](G& g) {
            g.m_nNumberFormat = format;
            g.m_bAllPositive = 1;
            g.m_bNegPlusVar = 0;
        });
        QSet<int> ops;
        for (const Built& b : buildMany(*set, 1000)) {
            ASSERT_TRUE(b.made);
            ops << b.operation;
            EXPECT_GT(valueOf(b.constant), 0) << b.equation.toText().constData();
            // The solution and the number side may be zero, as in x + 3 = 3 or x - 3 = 0, while
            // the constant must be strictly positive.
            EXPECT_GE(b.solutionValue, 0) << b.equation.toText().constData();
            EXPECT_GE(valueOf(b.numberSide), 0) << b.equation.toText().constData();
        }
        // Guards against meeting the rule by dropping subtraction or division altogether: all four
        // operations must still appear in each number format.
        EXPECT_EQ(ops.size(), 4) << format;
    }
}

TEST(OneStepEquationsGenerator, AdditionShowsANegativeConstantOnlyWhereTheOptionsAllow)
{
    struct Case
    {
        qint32 addNeg;
        qint32 negPlusVar;
        qint32 negInParen;
    };
    // m_bAddNeg governs a negative constant after the variable, x + (-4), and m_bNegPlusVar one
    // before it, -6 + x. The four cases take the two in every combination, and the last also turns
    // the parentheses off.
    for (const Case& c : { Case{ 0, 0, 1 }, Case{ 1, 0, 1 }, Case{ 0, 1, 1 }, Case{ 1, 1, 0 } }) {
        SetPtr<G> set = newTopicSet<G>([&c](G& g) {
            g.m_nComplexity = 0;
            g.m_bAddNeg = c.addNeg;
            g.m_bNegPlusVar = c.negPlusVar;
            g.m_bNegInParen = c.negInParen;
        });
        int negativeVariableFirst = 0;
        int negativeNumberFirst = 0;
        for (const Built& b : buildMany(*set, 1000)) {
            if (b.operation != G::kAddition)
                continue;
            const MExpression& side = b.variableSide();
            ASSERT_EQ(side.kind(), kExpressionSum);
            const bool variableFirst = side.child(0).hasVariables(false);
            const bool negative = b.constantValue < 0;
            if (variableFirst) {
                // x + (1 * a): the constant stays a factor of its own.
                ASSERT_EQ(side.child(1).kind(), kExpressionProduct);
                negativeVariableFirst += negative;
                // Checked for positive constants too: the parenthesis setting is put on the sum
                // itself whatever the sign of its number, and follows the option alone.
                EXPECT_EQ(side.negativeNumberParens() == kNegativeParens, c.negInParen != 0);
            } else {
                negativeNumberFirst += negative;
            }
        }
        // Works in both directions: with the option off not one such equation may occur in the
        // run, with it on there must be at least one.
        EXPECT_EQ(negativeVariableFirst > 0, c.addNeg != 0) << c.addNeg << c.negPlusVar;
        EXPECT_EQ(negativeNumberFirst > 0, c.negPlusVar != 0) << c.addNeg << c.negPlusVar;
    }
}

TEST(OneStepEquationsGenerator, ReversedSubtractionsComeAsOftenAsTheOptionsSay)
{
    struct Case
    {
        qint32 subNeg;
        qint32 subVar;
        // Limits for the share of a - x among all subtractions. With both options on, 0.15 + 0.85
        // * 0.40 = 0.49 is expected, so 0.44 to 0.54 is allowed. Two zeros mean that none may
        // occur.
        double lowest;
        double highest;
    };
    // 15 % with negatives, 40 % for "10 - x = 20" problems, 15 % + 85 % of 40 % with both.
    for (const Case& c : { Case{ 0, 0, 0, 0 }, Case{ 1, 0, 0.11, 0.19 }, Case{ 0, 1, 0.35, 0.45 },
                           Case{ 1, 1, 0.44, 0.54 } }) {
        SetPtr<G> set = newTopicSet<G>([&c](G& g) {
            g.m_nComplexity = 0;
            g.m_bSubNeg = c.subNeg;
            g.m_bSubVar = c.subVar;
        });
        int subtractions = 0;
        int reversed = 0;
        for (const Built& b : buildMany(*set, 6000)) {
            if (b.operation != G::kSubtraction)
                continue;
            ++subtractions;
            // a - x: the variable is not the first part.
            reversed += !b.variableSide().child(0).hasVariables(false);
        }
        // The limits need a large sample. With 2000 subtractions and a share of 0.40 the standard
        // deviation is about 0.011, so a margin of 0.05 is more than four times that and chance
        // alone will hardly break it.
        ASSERT_GT(subtractions, 2000);
        const double share = double(reversed) / subtractions;
        EXPECT_GE(share, c.lowest) << c.subNeg << c.subVar;
        EXPECT_LE(share, c.highest) << c.subNeg << c.subVar;
    }
}

TEST(OneStepEquationsGenerator, DivisionMostlyGivesAWholeNumberSideAndAPositiveDivisor)
{
    SetPtr<G> integers = newTopicSet<G>([](G& g) { g.m_nComplexity = 1; });
    int divisions = 0;
    int whole = 0;
    for (const Built& b : buildMany(*integers, 3000)) {
        if (b.operation != G::kDivision)
            continue;
        ++divisions;
        // Holds for integers only; the fraction set further down does make negative divisors.
        EXPECT_GT(b.constantValue, 0);
        double r = valueOf(b.numberSide);
        // Quotients of 0, 1 and -1 are left out of the count, and 20 is the largest number of the
        // default size.
        if (b.numberSide.isExactInteger() && std::fabs(r) >= 2 && std::fabs(r) <= 20)
            ++whole;
    }
    ASSERT_GT(divisions, 1000);
    // 80 % by construction, and a few more whose quotient came out whole by itself.
    const double share = double(whole) / divisions;
    EXPECT_GE(share, 0.78);
    EXPECT_LE(share, 0.92);

    SetPtr<G> fractions = newTopicSet<G>([](G& g) {
        g.m_nComplexity = 1;
        g.m_nNumberFormat = 1;
    });
    int negativeDivisors = 0;
    for (const Built& b : buildMany(*fractions, 2000)) {
        if (b.operation != G::kDivision || b.constantValue > 0)
            continue;
        ++negativeDivisors;
        // A divisor may be negative only when it is written as a fraction; a negative whole
        // divisor fails here even in a fraction set.
        EXPECT_TRUE(b.constant.isSignedNumericFraction()) << b.equation.toText().constData();
    }
    EXPECT_GT(negativeDivisors, 0);
}

TEST(OneStepEquationsGenerator, DecimalProductsAndQuotientsKeepFewPlaces)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nComplexity = 1;
        g.m_nNumberFormat = 2;
    });
    int products = 0;
    int quotients = 0;
    for (const Built& b : buildMany(*set, 2000)) {
        ASSERT_TRUE(b.made);
        const double a = valueOf(b.constant);
        if (b.operation == G::kMultiplication) {
            ++products;
            // a x = a b.
            const double solution = valueOf(b.numberSide) / a;
            // The places of a product are at most the sum of the places of its factors. For 1.2 x
            // = 1.8 the constant has 1 and the solution 1.5 has 1, which makes 2; a sum of 3 is
            // the most allowed.
            EXPECT_LE(b.constant.getMaxDecimalPlaces() + placesOf(solution), 3) << b.equation.toText().constData();
        } else {
            ++quotients;
            // x / a = q with one-place a and q, not both whole.
            const double q = valueOf(b.numberSide);
            EXPECT_LE(placesOf(a), 1) << b.equation.toText().constData();
            EXPECT_LE(placesOf(q), 1) << b.equation.toText().constData();
            // x / 2.5 = 4 is accepted, since one of the two has a decimal place. x / 2 = 4 is not,
            // because a decimal question would then show no decimal.
            EXPECT_FALSE(placesOf(a) == 0 && placesOf(q) == 0) << b.equation.toText().constData();
        }
    }
    EXPECT_GT(products, 500);
    EXPECT_GT(quotients, 500);
}
TEST(OneStepEquationsGenerator, SumsAndDifferencesReadAsWrittenByHand)
{
    // The unit factors that keep the constant a number of its own never show;
    // a negative constant after the variable is parenthesised when asked.
    for (qint32 parens : { 0, 1 }) {
        SetPtr<G> set = newTopicSet<G>([parens](G& g) {
            g.m_nComplexity = 0;
            g.m_bAddNeg = g.m_bSubNeg = g.m_bSubVar = 1;
            g.m_bNegInParen = parens;
        });
        QSet<QString> seen;
        for (const Built& b : buildMany(*set, 400)) {
            // The division is exact because the default format writes integers: -4000 gives -4.
            const int a = b.constantValue / 1000;
            const QString n = QString::number(a);
            const QString bare = QString::number(std::abs(a));
            // For -4 this gives (-4) or -4 depending on the option. Only the place after the
            // variable is affected; a number that leads the expression is expected bare in both
            // runs.
            const QString afterVariable = a >= 0 ? bare : parens ? QStringLiteral("(-%1)").arg(bare) : n;
            const QStringList forms = b.operation == G::kAddition
                ? QStringList{ QStringLiteral("x+") + afterVariable, n + QStringLiteral("+x") }
                : QStringList{ QStringLiteral("x-") + afterVariable, n + QStringLiteral("-x") };
            // Spaces are dropped so that the comparison rests on the signs, digits and parentheses
            // and not on the spacing of the markup. A visible unit factor would match neither
            // form.
            const QString shown = b.variableSide().getMarkup(1).toQString().remove(QLatin1Char(' '));
            EXPECT_TRUE(forms.contains(shown)) << shown.toStdString() << " for the constant " << a;
            seen << shown.left(2);
        }
        // Both operations, both orders.
        EXPECT_TRUE(seen.contains(QStringLiteral("x+")) && seen.contains(QStringLiteral("x-"))) << parens;
    }
}

namespace {

// The forms in which the numbers of a value are written, a bit each: a
// fraction (a fraction number, or a quotient of two integers), a mixed
// number, a decimal. Integers are written alike in every form.
enum : unsigned { kFormFraction = 1, kFormMixed = 2, kFormDecimal = 4 };

// A bare number without variables whose coefficient is of the integer kind. A decimal that happens
// to be whole doesn't count, because the kind is tested and not the value.
bool isIntegerTerm(const MExpression& e)
{
    return e.kind() == kExpressionTerm && e.term().variables().count() == 0 && e.term().coefficient().isIntegerKind();
}

unsigned formsOf(const MExpression& e)
{
    // Has to come before the walk through the children: the parts of 3/4 are plain integers and
    // would add nothing, so the quotient would pass for a whole number. A quotient with any other
    // part falls through and is judged by its parts.
    if (e.kind() == kExpressionQuotient && e.childCount() == 2 && isIntegerTerm(e.child(0))
        && isIntegerTerm(e.child(1)))
        return kFormFraction;
    unsigned forms = 0;
    if (e.kind() == kExpressionTerm) {
        switch (e.term().coefficient().kind()) {
        case kNumberFraction:
            forms |= kFormFraction;
            break;
        case kNumberMixed:
            forms |= kFormMixed;
            break;
        case kNumberDecimal:
            forms |= kFormDecimal;
            break;
        default:
            break;
        }
    }
    // The forms of all parts are joined, so an expression that mixes a mixed number with a decimal
    // gives 2 | 4 = 6, which equals no single form and fails the tests below.
    for (int k = 0; k < e.childCount(); ++k)
        forms |= formsOf(e.child(k));
    return forms;
}

unsigned formsOfChoice(const MExpQuestion& question, int position)
{
    unsigned forms = 0;
    const MMathList& choice = question.choiceAt(position);
    for (int i = 0; i < choice.count(); ++i) {
        const MMathObject* object = choice.at(i);
        // Empty places and objects other than solution sets are passed over. A result of 0
        // therefore means that no fraction, mixed number or decimal was found, as with a whole
        // answer.
        if (!object || object->type() != kMathObjectSolutionSet)
            continue;
        const auto* set = static_cast<const MSolutionSet*>(object->getObject());
        MExpression value;
        for (int k = 0; k < set->count(); ++k)
            if (set->solutionAt(k, value))
                forms |= formsOf(value);
    }
    return forms;
}

} // namespace

// No choice gives itself away by its looks: a fraction question writes every
// choice in the form of its answer (a wrong mixed number beside an improper
// fraction as the answer would be the odd one out), and decimals stay
// decimals.
TEST(OneStepEquationsGenerator, EveryChoiceSharesTheAnswersNumberForm)
{
    struct Case
    {
        int numberFormat;
        int complexity;
        int numberSize;
        bool allPositive;
    };
    const Case cases[] = { { 1, 0, 3, false }, { 1, 1, 3, false }, { 1, 2, 1, false }, { 1, 2, 7, false },
                           { 1, 2, 3, true }, { 2, 2, 3, false } };
    for (const Case& c : cases) {
        // Packs the case into one number for the failure message: format 1, complexity 2, size 3
        // and positive only give 1231.
        SCOPED_TRACE(c.numberFormat * 1000 + c.complexity * 100 + c.numberSize * 10 + c.allPositive);
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_bMultipleChoice = 1;
            g.m_nNumberFormat = c.numberFormat;
            g.m_nComplexity = c.complexity;
            g.m_nNumberSize = c.numberSize;
            g.m_bAllPositive = c.allPositive ? 1 : 0;
        });
        threadSrand(11);
        for (int i = 0; i < 300; ++i) {
            std::unique_ptr<MQuestion> made(set->makeValidQuestion());
            auto* question = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(question, nullptr);
            const int correct = question->getCorrectIndex();
            const unsigned answer = formsOfChoice(*question, correct);
            unsigned all = 0;
            // Goes through all the choices built, including any that wouldn't be shown.
            for (int k = 0; k < question->getNumChoices(); ++k) {
                const unsigned forms = formsOfChoice(*question, k);
                all |= forms;
                // Whole numbers look the same in every form and give 0, so they may stand beside
                // any answer and are left out of the comparison.
                if (answer != 0 && forms != 0) {
                    EXPECT_EQ(forms, answer) << question->getChoiceText(k).constData() << " beside the answer "
                                             << question->getChoiceText(correct).constData();
                }
            }
            // Where the answer is whole, the others still share one form.
            EXPECT_TRUE(all == 0 || all == kFormFraction || all == kFormMixed || all == kFormDecimal)
                << question->getQuestionText().constData();
        }
    }
}

TEST(OneStepEquationsGenerator, RandomWrongChoicesAreWrittenAsTheAnswerIs)
{
    // "6" among 6.2 and 3.8, -70.11 among tenths, -17 among fractions: the
    // random wrong choices now take the answer's form.
    const std::function<void(G&)> cases[] = {
        [](G& g) { g.m_nNumberFormat = 1; },
        [](G& g) { g.m_nNumberFormat = 2; },
        [](G& g) {
            // Decimals once more, but with products and quotients of positive numbers only, where
            // the wrong choices are drawn under tighter conditions.
            g.m_nNumberFormat = 2;
            g.m_nComplexity = 1;
            g.m_bAllPositive = 1;
        },
    };
    for (const auto& options : cases) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            options(g);
            g.m_bMultipleChoice = 1;
        });
        // The faults come back as texts, so an empty list is a pass and the first entry is enough
        // to describe a failure.
        const QStringList faults = choiceFormAndTwinFaults(*set, 41, 150);
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << ": " << faults.value(0).toStdString();
    }
}

TEST(OneStepEquationsGenerator, NoChoiceStandsApartByItsSignOrABar)
{
    // On every preset the answer was the only choice of its sign among
    // slips of the other sign (22 among -13, -15 and -7) in 9 to 16 % of the
    // questions, and a quotient slip (41/7 beside 287) was a fraction that
    // no whole answer ever is, in more than half.
    expectNoCuesInLooks(oneStepTopic(), topicPresets(),
                        { QStringLiteral("a leading sign"), QStringLiteral("fraction bars"),
                          QStringLiteral("the count of numbers") },
                        5, 300);
}

}  // namespace monestepequationsgenerator_test
