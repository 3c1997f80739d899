// "Verbal expressions": the topic kit for every preset and option case, the
// registration, the stored form, the phrase table and the rules of the
// questions it writes.

#include "beginningalgebratopics.h"
#include "choicerules.h"
#include "lookcues.h"
#include "twinrule.h"

#include "topics/beginning-algebra/mverbalexpressiongenerator.h"
#include "topics/beginning-algebra/mverbalexpressionoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mequation.h"
#include "math/minequality.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"

#include <QRegularExpression>
#include "util/mrandom.h"

#include <QHash>

#include <cmath>
#include <cstring>
#include <memory>

namespace mverbalexpressiongenerator_test {

namespace {

using G = MVerbalExpressionGenerator;

QString textOf(const MMathObject& object)
{
    return object.type() == kMathObjectText ? static_cast<const CString*>(object.getObject())->toQString() : QString();
}

double valueAt(const MExpression& e, double x)
{
    double v = 0;
    EXPECT_TRUE(e.evaluate(&v, e.getSingleVariable(), x));
    return v;
}

void clearVocabulary(G& g)
{
    g.m_bSum = g.m_bMoreThan = g.m_bIncreasedBy = g.m_bPlus = g.m_bQuotient = g.m_bDividedBy = g.m_bHalf = 0;
    g.m_bDifference = g.m_bLessThan = g.m_bDecreasedBy = g.m_bMinus = g.m_bProduct = g.m_bTimes = 0;
    g.m_bTwice = g.m_bSquared = g.m_bCubed = g.m_bNthPowerOf = g.m_bToTheNth = 0;
}

void everyPhrase(G& g)
{
    g.m_bSum = g.m_bMoreThan = g.m_bIncreasedBy = g.m_bPlus = g.m_bQuotient = g.m_bDividedBy = g.m_bHalf = 1;
    g.m_bDifference = g.m_bLessThan = g.m_bDecreasedBy = g.m_bMinus = g.m_bProduct = g.m_bTimes = 1;
    g.m_bTwice = g.m_bSquared = g.m_bCubed = g.m_bNthPowerOf = g.m_bToTheNth = 1;
}

// count questions of the set, made on the seed.
void forEachQuestion(G& set, int count, const std::function<void(const MExpQuestion&)>& visit, unsigned seed = 5)
{
    threadSrand(seed);
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<MQuestion> made(set.makeQuestion());
        auto* question = dynamic_cast<MExpQuestion*>(made.get());
        ASSERT_NE(question, nullptr);
        visit(*question);
    }
}

const MMathObject& answerOf(const MExpQuestion& q)
{
    return *q.choiceAt(q.getCorrectIndex()).at(0);
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(VerbalExpressionsKit, EveryPresetAndCasePassesTheKit)
{
    expectKitChecks(verbalTopic(), verbalCases(), beginningAlgebraKitChecks());
}

TEST(VerbalExpressionsKit, TooFewDistinctQuestionsReportExhaustion)
{
    // "twice" of the numbers 2 to 12: eleven questions.
    expectExhaustionReported(verbalTopic(), topicCase<G>("twice a number, evaluated", [](G& g) {
                                 clearVocabulary(g);
                                 g.m_bTwice = 1;
                                 g.m_nComplexity = G::kEvaluate;
                             }),
                             20);
}

TEST(VerbalExpressionsKit, OneAlgebraInWordsSignsAlikeWhateverItsPhrase)
{
    // Medium wrote n - 7 once for "a number minus 7" and once for "7 less
    // than n", t + 11 and c + 11, 11n and n · 11: each pair one question.
    EXPECT_GT(printedTwinsSignAlike("MVerbalExpressionGenerator", topicPreset(MTopicPreset::kMedium), 11, 3000), 0);
    const MTopicOptions everyPhraseInWords = topicCase<G>("every phrase, in words", [](G& g) {
        everyPhrase(g);
        g.m_nComplexity = G::kToWords;
        g.m_nVariableForm = 2;
    });
    EXPECT_GT(printedTwinsSignAlike("MVerbalExpressionGenerator", everyPhraseInWords, 3, 3000), 0);
}

TEST(VerbalExpressionsKit, NoPhraseAdmittedMakesQuestionsThatRejectThemselves)
{
    // So generation adds none and reports its possibilities exhausted, instead of blank questions.
    SetPtr<G> set = newTopicSet<G>(clearVocabulary);
    std::unique_ptr<MQuestion> question(set->makeQuestion());
    EXPECT_TRUE(question->isRejected());
    std::unique_ptr<MQuestion> remade(set->makeValidQuestion());
    EXPECT_TRUE(remade->isRejected());
}

// --- registration, construction and the stored form ------------------------------------------

TEST(VerbalExpressionsGenerator, IsMadeByClassNameWithItsDialogAndTexts)
{
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MVerbalExpressionGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getBaseClassName(), "CObject");
    EXPECT_EQ(record->schema(), 1);
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    auto* set = dynamic_cast<G*>(made.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getRuntimeClass(), record);
    // The default options' directions; the title names the topic.
    EXPECT_EQ(set->getDirections(), "Write each as an algebraic expression.");
    EXPECT_EQ(set->getDescription(), "Writing Verbal Expressions");
    EXPECT_EQ(set->getTrailingSpace(), 750);
    ASSERT_NE(set->options(), nullptr);
    EXPECT_EQ(set->options()->m_pGenerator, set);
    EXPECT_EQ(set->options()->windowTitle(), "Verbal Expressions");
    const MVerbalExpressionFields defaults;
    const qint32 expected[] = { 0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0 };
    static_assert(sizeof(defaults) == sizeof(expected), "twenty-four fields");
    EXPECT_EQ(std::memcmp(&defaults, expected, sizeof(expected)), 0);
    EXPECT_EQ(std::memcmp(static_cast<const MVerbalExpressionFields*>(set->options()), expected, sizeof(expected)), 0);
}

TEST(VerbalExpressionsGenerator, StoresVersionOneAndTheTwentyFourFieldsInOrder)
{
    qint32 values[24];
    for (int i = 0; i < 24; ++i)
        values[i] = i % 2;
    values[19] = 1;
    values[23] = 2;
    SetPtr<G> set = newTopicSet<G>([&](G& g) {
        std::memcpy(static_cast<MVerbalExpressionFields*>(&g), values, sizeof(values));
    });
    const QByteArray expected = storedInts({ 1 }) + storedInts(values);
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));

    // Loading hands the fields to the dialog; a later version is refused and changes nothing.
    const QByteArray bytes = storeWith([&](CArchive& ar) { set->Serialize(ar); });
    SetPtr<G> loaded = newTopicSet<G>();
    loadWith(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
    EXPECT_EQ(std::memcmp(static_cast<const MVerbalExpressionFields*>(loaded->options()), values, sizeof(values)), 0);
    SetPtr<G> fresh = newTopicSet<G>();
    expectFutureVersionRefused(*set, bytes, *fresh, 2);
    EXPECT_EQ(fresh->m_nComplexity, 0);
}

TEST(VerbalExpressionsGenerator, QuestionTypeCodesSetTheMultipleChoiceFlag)
{
    for (const auto& c : { std::make_pair(8, 1), std::make_pair(9, 0), std::make_pair(10, 0) }) {
        SetPtr<G> set = newTopicSet<G>();
        set->setQuestionType(c.first);
        EXPECT_EQ(set->m_bMultipleChoice, c.second) << c.first;
        EXPECT_EQ(set->options()->m_bMultipleChoice, c.second) << c.first;
    }
}

// --- the vocabulary ------------------------------------------------------------------------

TEST(VerbalExpressionsVocabulary, EveryPhraseCodeReadsAndMeansAsTheTable)
{
    struct Row
    {
        const char* text;
        double meaning;
    };
    const double x = 1.37;
    const Row rows[G::kPhraseCount] = {
        { "x increased by 5", x + 5 },   { "5 more than x", x + 5 },
        { "x plus 5", x + 5 },           { "the sum of x and 5", x + 5 },
        { "the product of x and 5", x * 5 }, { "x times 5", x * 5 },
        { "twice x", 2 * x },            { "x decreased by 5", x - 5 },
        { "the difference of x and 5", x - 5 }, { "5 less than x", x - 5 },
        { "x minus 5", x - 5 },          { "the quotient of x and 5", x / 5 },
        { "x divided by 5", x / 5 },     { "half of x", x / 2 },
        { "x squared", x * x },          { "x cubed", x * x * x },
        { "the 5 power of x", std::pow(x, 5) }, { "x to the 5", std::pow(x, 5) },
    };
    for (int code = 0; code < G::kPhraseCount; ++code) {
        CString text;
        MExpression e;
        G::makePhrase(text, e, code, CString("x"), CString("5"), MExpression("x"), MExpression(5));
        EXPECT_EQ(text, rows[code].text) << code;
        EXPECT_NEAR(valueAt(e, x), rows[code].meaning, 1e-9) << code;
        // The test's own reader agrees.
        const MReadPhrase read = readVerbalPhrase(text.toQString());
        EXPECT_EQ(read.code, code) << text.constData();
        EXPECT_NEAR(read.value, rows[code].meaning, 1e-9) << code;
    }
    CString text;
    MExpression e;
    G::makePhrase(text, e, 9, CString("20"), CString("7"), MExpression(20), MExpression(7));
    EXPECT_EQ(text, "7 less than 20");
    EXPECT_EQ(valueAt(e, 0), 13);
    G::makePhrase(text, e, 17, CString("x"), CString("4th"), MExpression("x"), MExpression(4));
    EXPECT_EQ(text, "x to the 4th");
    EXPECT_NEAR(valueAt(e, 1.5), std::pow(1.5, 4), 1e-9);
    G::makePhrase(text, e, 16, CString("x"), CString("4th"), MExpression("x"), MExpression(4));
    EXPECT_EQ(text, "the 4th power of x");
    G::makePhrase(text, e, 13, CString("18"), CString("99"), MExpression(18), MExpression(99));
    EXPECT_EQ(text, "half of 18");
    EXPECT_EQ(valueAt(e, 0), 9);
    // Nothing is simplified.
    EXPECT_EQ(e.getKind(), kExpressionQuotient);
    G::makePhrase(text, e, 18, CString("x"), CString("5"), MExpression("x"), MExpression(5));
    EXPECT_EQ(text, "UNDEFINED PHRASE (ERROR 59)");
}

TEST(VerbalExpressionsVocabulary, OrdinalsAndOtherGroups)
{
    const std::pair<int, const char*> ordinals[] = { { 2, "2nd" }, { 3, "3rd" }, { 4, "4th" },
                                                     { 10, "10th" }, { 11, "11th" }, { 1, "1th" } };
    for (const auto& o : ordinals)
        EXPECT_EQ(G::ordinal(o.first), o.second) << o.first;
    auto group = [](int code) { return code <= 3 ? 0 : code <= 6 ? 1 : code <= 10 ? 2 : code <= 13 ? 3 : 4; };
    threadSrand(3);
    for (int code = 0; code < G::kPhraseCount; ++code) {
        for (int i = 0; i < 200; ++i) {
            const int other = G::otherGroupPhrase(code);
            EXPECT_GE(other, 0);
            EXPECT_LT(other, G::kPhraseCount);
            EXPECT_NE(group(other), group(code)) << code << " gave " << other;
        }
    }
}

TEST(VerbalExpressionsVocabulary, RelationsFollowTheAdmittedKinds)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bCanBeExpression = 0;
        g.m_bCanBeInequality = 1;
    });
    threadSrand(9);
    int counts[7] = {};
    for (int i = 0; i < 4000; ++i) {
        CString words;
        int chance = 0;
        const int kind = G::chooseRelation(*set->options(), words, chance);
        ASSERT_GE(kind, 2);
        ASSERT_LE(kind, 5);
        EXPECT_EQ(chance, 100);
        ++counts[kind];
    }
    for (int kind = 2; kind <= 5; ++kind)
        EXPECT_NEAR(counts[kind], 1000, 150) << kind;

    CString phrase("the sum of x and 7");
    MMathObject out;
    int number = 23;
    G::attachRelation(phrase, CString("is"), MExpression("x"), out, G::kRelationEquals, number);
    EXPECT_EQ(phrase, "the sum of x and 7 is 23");
    EXPECT_EQ(out.type(), kMathObjectEquation);
    phrase = "x squared";
    number = 17;
    G::attachRelation(phrase, CString("is less than or equal to"), MExpression("x"), out, 4, number);
    EXPECT_EQ(phrase, "x squared is less than or equal to 17");
    ASSERT_EQ(out.type(), kMathObjectInequality);
    EXPECT_EQ(static_cast<const MInequality*>(out.getObject())->relation(), kRelationLessOrEqual);
    G::attachRelation(phrase = "twice x", CString(), MExpression("x"), out, G::kRelationNone, number);
    EXPECT_EQ(phrase, "twice x");
    EXPECT_EQ(number, 0);
    EXPECT_EQ(out.type(), kMathObjectExpression);
}

// --- questions ---------------------------------------------------------------------------------

TEST(VerbalExpressionsGenerator, EvaluatePhrasesHoldNumbersOnlyAndWholeAnswers)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        everyPhrase(g);
        g.m_nComplexity = G::kEvaluate;
        g.m_bMultipleChoice = 1;
    });
    int divisions = 0;
    forEachQuestion(*set, 1500, [&](const MExpQuestion& q) {
        ASSERT_FALSE(q.isRejected());
        EXPECT_EQ(q.getInstructionText(), "Evaluate: ");
        const MReadPhrase read = readVerbalPhrase(textOf(*q.bodyList().at(0)));
        ASSERT_TRUE(read.read) << textOf(*q.bodyList().at(0)).toStdString();
        EXPECT_FALSE(read.hasVariable);
        EXPECT_EQ(read.relation, 6);
        const auto& answer = *static_cast<const MExpression*>(answerOf(q).getObject());
        EXPECT_TRUE(answer.isExactInteger());
        if (read.code >= 11 && read.code <= 13) {
            ++divisions;
            EXPECT_GE(read.value, 2);
            EXPECT_LE(read.value, 12);
        }
        if (read.code >= 16) {
            EXPECT_LE(read.value, 100);
        }
        // The wrong choices are whole numbers too.
        for (int i = 0; i < q.getNumChoices(); ++i)
            EXPECT_TRUE(static_cast<const MExpression*>(q.choiceAt(i).at(0)->getObject())->isExactInteger());
    });
    EXPECT_GT(divisions, 100);
    // The set takes the texts with the question it accepts.
    ASSERT_TRUE(set->acceptQuestion(set->makeValidQuestion()));
    EXPECT_EQ(set->getDirections(), "Evaluate each expression.");
}

TEST(VerbalExpressionsGenerator, EquationsOnlyMakeSentencesWithAVariable)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        everyPhrase(g);
        g.m_bCanBeEquation = 1;
        g.m_bCanBeExpression = 0;
    });
    forEachQuestion(*set, 800, [&](const MExpQuestion& q) {
        const MReadPhrase read = readVerbalPhrase(textOf(*q.bodyList().at(0)));
        ASSERT_TRUE(read.read);
        EXPECT_EQ(read.relation, 1);
        EXPECT_TRUE(read.hasVariable) << textOf(*q.bodyList().at(0)).toStdString();
        ASSERT_EQ(answerOf(q).type(), kMathObjectEquation);
        const auto& equation = *static_cast<const MEquation*>(answerOf(q).getObject());
        double n = 0;
        ASSERT_TRUE(equation.right().evaluate(&n));
        EXPECT_GE(n, 5);
        EXPECT_LE(n, 50);
    });
    // The set takes the texts with the question it accepts.
    ASSERT_TRUE(set->acceptQuestion(set->makeValidQuestion()));
    EXPECT_EQ(set->getDirections(), "Write each as an algebraic expression.");
}

TEST(VerbalExpressionsGenerator, OperandsStayInTheirRanges)
{
    // Subtraction: A in 10-30 and B in 3 to A - 1; "half of" an even 4-24.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        clearVocabulary(g);
        g.m_bMinus = g.m_bHalf = 1;
        g.m_nComplexity = G::kEvaluate;
    });
    forEachQuestion(*set, 500, [&](const MExpQuestion& q) {
        const MQuestionSignature& s = q.getSignature();
        EXPECT_EQ(s[0], 101);
        if (s[1] == 10) {
            EXPECT_GE(s[3], 10);
            EXPECT_LE(s[3], 30);
            EXPECT_GE(s[4], 3);
            EXPECT_LT(s[4], s[3]);
        } else {
            EXPECT_EQ(s[1], 13);
            EXPECT_EQ(s[3] % 2, 0);
            EXPECT_GE(s[3], 4);
            EXPECT_LE(s[3], 24);
            EXPECT_EQ(s[4], 2);
        }
    });
}

TEST(VerbalExpressionsGenerator, WordsForVariablesFollowTheVariableForm)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        everyPhrase(g);
        g.m_nVariableForm = 1;
        g.m_bCanBeEquation = 1;
        g.m_bCanBeExpression = 0;
    });
    int words = 0;
    forEachQuestion(*set, 600, [&](const MExpQuestion& q) {
        const QString text = textOf(*q.bodyList().at(0));
        const MReadPhrase read = readVerbalPhrase(text);
        // "... less than ..." and the phrases by ordinal always take a letter.
        if (read.code == 9 || read.code >= 16) {
            EXPECT_FALSE(text.contains(QLatin1String("a number"))) << text.toStdString();
        } else if (read.code != 1 || !text.startsWith(QLatin1Char('n'))) {
            EXPECT_TRUE(text.contains(QLatin1String("a number"))) << text.toStdString();
            ++words;
        }
        EXPECT_FALSE(text.contains(QLatin1String("a number more than")));
    });
    EXPECT_GT(words, 300);
}

TEST(VerbalExpressionsGenerator, InWordsTheBodyIsTheAlgebraAndTheChoicesArePhrases)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        everyPhrase(g);
        g.m_nComplexity = G::kToWords;
        g.m_bMultipleChoice = 1;
    });
    forEachQuestion(*set, 300, [&](const MExpQuestion& q) {
        EXPECT_EQ(q.getInstructionText(), "Write as a verbal expression: ");
        EXPECT_NE(q.bodyList().at(0)->type(), kMathObjectText);
        for (int i = 0; i < q.getNumChoices(); ++i)
            EXPECT_EQ(q.choiceAt(i).at(0)->type(), kMathObjectText);
    });
    // The set takes the texts with the question it accepts.
    ASSERT_TRUE(set->acceptQuestion(set->makeValidQuestion()));
    EXPECT_EQ(set->getDirections(), "Write each as a verbal expression.");
}

TEST(VerbalExpressionsGenerator, EqualPhrasesShareOneSignature)
{
    // "6 squared" came twice in a set when its unprinted operand B had
    // become a variable: questions that read alike are one question.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        clearVocabulary(g);
        g.m_bSquared = g.m_bCubed = g.m_bTwice = g.m_bHalf = 1;
        g.m_bSum = 1;
    });
    QHash<QString, MQuestionSignature> seen;
    int twins = 0;
    forEachQuestion(*set, 2000, [&](const MExpQuestion& q) {
        const QString body = textOf(*q.bodyList().at(0));
        ASSERT_FALSE(body.isEmpty());
        const auto found = seen.constFind(body);
        if (found == seen.constEnd()) {
            seen.insert(body, q.getSignature());
            return;
        }
        ++twins;
        EXPECT_EQ(found.value(), q.getSignature()) << body.toStdString();
    });
    EXPECT_GT(twins, 0);
}

TEST(VerbalExpressionsGenerator, AQuotientAnswerHasAQuotientBesideIt)
{
    // "the quotient of t and 5" once stood alone as t / 5 among sums,
    // products and powers, and "half of n is less than 44" as n / 2 < 44
    // beside 2 / 2 < 44 and sums.
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        clearVocabulary(g);
        g.m_bQuotient = g.m_bHalf = 1;
        g.m_nComplexity = G::kToAlgebra;
        g.m_bMultipleChoice = 1;
        g.m_bCanBeEquation = g.m_bCanBeInequality = g.m_bCanBeExpression = 1;
    });
    int withLetter = 0;
    forEachQuestion(*set, 200, [&](const MExpQuestion& q) {
        EXPECT_FALSE(answerGivesItselfAway(q)) << q.getQuestionText().constData();
        withLetter += q.getChoiceText(q.getCorrectIndex()).toQString().contains(QRegularExpression(QStringLiteral("[a-z] / ")));
    });
    EXPECT_GT(withLetter, 0);
}

TEST(VerbalExpressionsGenerator, ANumericPowerIsNotTheOneChoiceWithoutAVariable)
{
    // "5 ^ 3", written "5 cubed", was the only choice without a letter or
    // "a number" (Medium 2.0 %): its exponent had been drawn as a variable
    // the phrase never shows, and the wrong answers read it.
    static const QRegularExpression variable(QStringLiteral("\\ba number\\b|(?<![A-Za-z])[a-z](?![A-Za-z])"));
    const auto hasVariable = [](const MExpQuestion& q, int i) {
        return q.getChoiceText(i).toQString().contains(variable);
    };
    for (const MTopicOptions& options : topicPresets()) {
        int alone = 0;
        QString example;
        forEachTopicQuestion(verbalTopic(), options, 5, 500, [&](const MExpQuestion& q) {
            const int answer = q.getCorrectIndex();
            int sharing = 0;
            for (int i = 0; i < shownChoiceCount(q); ++i)
                sharing += i != answer && hasVariable(q, i) == hasVariable(q, answer) ? 1 : 0;
            if (sharing == 0 && !hasVariable(q, answer)) {
                ++alone;
                example = q.getQuestionText().toQString() + QStringLiteral(" => ") + q.getChoiceText(answer).toQString();
            }
        }, true);
        EXPECT_EQ(alone, 0) << options.name.toStdString() << ": " << example.toStdString();
    }
}

TEST(VerbalExpressionsGenerator, EvaluatingHasNoNegativeWrongValue)
{
    // "27 minus 18" had -9 (the operands exchanged) among its wrong values
    // and "8 squared" -6, in 37 % of the Easy questions, where no answer is
    // negative: each struck out at sight. A table: Easy and the evaluating
    // option case.
    QList<MTopicOptions> cases{ topicPreset(MTopicPreset::kEasy) };
    for (const MTopicOptions& options : verbalCases()) {
        if (options.name.startsWith("kind 2"))
            cases << options;
    }
    ASSERT_EQ(cases.size(), 2);
    expectNoCuesInLooks(verbalTopic(), cases, { "a leading sign", "digits", "the count of numbers" }, 3, 300);
}

TEST(VerbalExpressionsGenerator, WrongAlgebraKeepsTheLetterAndThePower)
{
    // "14 to the t is less than 11" had 14/2 < 11 among its wrong choices
    // (the letter's operand read as its number), and "x squared" 2 squared:
    // a wrong choice without the letter in 34 % of the Hard questions, and
    // x^2 the only power beside them (Hard 8 %). A table: the presets and the
    // option cases in algebra that showed them.
    QList<MTopicOptions> cases = topicPresets();
    for (const MTopicOptions& options : verbalCases()) {
        if (options.name.startsWith("kind 0") || options.name.endsWith("as algebra"))
            cases << options;
    }
    ASSERT_EQ(cases.size(), 4 + 3);
    expectNoCuesInLooks(verbalTopic(), cases, { "letters", "each letter", "exponents", "a minus between terms" }, 5,
                        300);
}

TEST(VerbalExpressionsGenerator, EachReadingHasACompanionOfItsLook)
{
    // "x more than 11" was 11 + x among 11 - x, x / 11 and 11x, the one sum
    // (Defaults 29 %, Hard 23 %); a phrase without "is" had equations among
    // its wrong choices, and a sentence bare expressions (the count of
    // terms, 24 %); "x cubed" was x^3 among 3x, 3^x and 3 - x, the one
    // choice without a number; in words, "a number more than 7" and "the n
    // power of 8" were phrases no answer writes, and "the quotient of n and
    // 5" stood beside "the quotient of 5 and n" (words, Medium 28 %). A
    // table: the presets and the option cases in algebra and in words. A
    // letter to a power by ordinal writes its number as an exponent (the
    // kit's table of reasons), so those questions do not count for the
    // answer's side.
    QList<MTopicOptions> cases = topicPresets();
    for (const MTopicOptions& options : verbalCases()) {
        if (options.name.startsWith("kind 0") || options.name.startsWith("kind 1") || options.name.endsWith("as algebra")
            || options.name.endsWith("in words"))
            cases << options;
    }
    ASSERT_EQ(cases.size(), 4 + 5);
    static const QRegularExpression byOrdinal(QStringLiteral("\\d(st|nd|rd|th) power of|\\bto the \\d"));
    expectNoCuesInLooks(verbalTopic(), cases, { "a plus between terms", "the count of terms", "the count of numbers",
                                                "words" },
                        5, 300, 0.02, [](const MExpQuestion& q) {
                            return q.getQuestionText().toQString().contains(byOrdinal);
                        });
}

}  // namespace mverbalexpressiongenerator_test
