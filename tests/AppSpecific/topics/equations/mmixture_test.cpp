// "Mixture word problems": the topic kit on every preset and on each kind,
// scenario and number format, and each story solved again from the numbers
// it states: r1·a1 + r2·a2 = mix·(a1 + a2). Also the template and goods
// tables with their directives, the answer texts, the whole-percent and
// two-amount rules, the bronze row, the pure-substance option and the
// dialog's presets and selection rules.

#include "equationstopics.h"
#include "lookcues.h"

#include "topics/equations/mmixturegenerator.h"
#include "topics/equations/mmixtureoptions.h"

#include "ui_mmixtureoptions.h"

#include "questions/mexpquestion.h"
#include "math/mmathlist.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"
#include "util/wordvocabulary.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace mmixture_test {

namespace {

using G = MMixtureGenerator;

// The value is written with %g, the same format the sentence templates use for their amounts, so
// 20.0 is looked for as "20" and 7.5 as "7.5".
bool contains(const QString& story, double value)
{
    CString s;
    s.format("%g", value);
    return story.contains(QString::fromLatin1(s.constData()));
}

// The tolerance is relative to b, the reference value, but never falls below 1e-4 itself: against
// 0.35 the two may differ by 0.0001, against 250 by 0.025. Pass the expected value second.
bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(b));
}

// The answer text's value in the working state's terms (a fraction for a
// percent, dollars for a price, the first amount of two).
double valueOf(const G::Story& g, const QString& text)
{
    // Kinds 0 and 2 ask for a rate, so "35%" is brought back to 0.35 before it is compared with a
    // solved fraction. A unit cost such as "$6.50/lb" stays 6.5, and the amounts of kinds 1 and 3
    // are taken as they stand.
    const double n = leadingNumber(text);
    const bool rate = g.m_nProblemKind == 0 || g.m_nProblemKind == 2;
    return rate && g.m_nScenario != G::kUnitCost ? n / 100 : n;
}

// The story solved again from the numbers it states; empty when the answer
// agrees and no wrong choice does.
QString checkStory(const G::Story& g, const MExpQuestion& q)
{
    const QString story = QString::fromUtf8(g.m_strQuestion.constData());
    // This comes before any arithmetic, because numbers read from a badly filled template would
    // only give a misleading reason for the failure.
    if (story.contains(QLatin1String(kFillMismatch)))
        return QStringLiteral("a template was filled with values of the wrong kind");
    const bool cost = g.m_nScenario == G::kUnitCost;
    const double a1 = g.m_dAmount1, a2 = g.m_dAmount2, r1 = g.m_dRate1, r2 = g.m_dRate2, mix = g.m_dMixRate;
    const double total = a1 + a2;
    // Rates are kept as fractions or as dollars, but the story words them differently: 0.2 is
    // looked for as 20, and a price in the form formatMoney gives it.
    auto rateStated = [&](double r) {
        return cost ? story.contains(QString::fromUtf8(formatMoney(r).constData())) : contains(story, r * 100);
    };
    double solved = 0;
    double second = 0;
    bool stated = true;
    switch (g.m_nProblemKind) {
    case 0:
        // A second rate of 0 or 1 may be missing from the text, because the story then names a
        // pure substance, as in "mixed with 5 L of pure water", and gives no percent for it.
        stated = contains(story, a1) && contains(story, a2) && rateStated(r1) && (rateStated(r2) || r2 == 0 || r2 == 1);
        solved = (r1 * a1 + r2 * a2) / total;
        break;
    case 1:
        // Dirt stories of kind 1 ask for the other unknown, so the equation is solved for a2 here
        // and for a1 in the branch below.
        if (g.m_nScenario == G::kDirt) {
            // The second amount is asked for.
            stated = contains(story, a1) && rateStated(r1) && rateStated(mix);
            // From r1·a1 + r2·a2 = mix·(a1 + a2): with 2 units at 0.5, a second rate of 0.1 and a
            // mix of 0.2, a2 = 2 · 0.3 / 0.1 = 6.
            solved = a1 * (r1 - mix) / (mix - r2);
        } else {
            // The first substance is the unknown amount, and it may be pure; a rate of 1 therefore
            // need not appear as "100".
            stated = contains(story, a2) && rateStated(mix) && (rateStated(r1) || r1 == 1);
            // The same mixture seen from the other side: 6 units at 0.1 brought to 0.2 by a
            // substance at 0.5 need a1 = 6 · 0.1 / 0.3 = 2.
            solved = a2 * (mix - r2) / (r1 - mix);
        }
        break;
    case 2:
        stated = contains(story, a1) && contains(story, a2) && rateStated(mix);
        // What the second part contributes is taken from the whole, and the rest is spread over
        // the first amount: (0.2 · 8 - 0.1 · 6) / 2 = 0.5.
        solved = (mix * total - r2 * a2) / a1;
        break;
    default:
        // Only the total is given for the amounts, so neither a1 nor a2 is looked for in the
        // story; they are what is asked.
        stated = contains(story, total) && rateStated(mix) && rateStated(r1);
        // Putting a2 = total - a1 into the equation leaves one unknown: for 8 units at 0.2 made
        // from 0.5 and 0.1, a1 = 8 · 0.1 / 0.4 = 2 and the second amount is 6.
        solved = total * (mix - r2) / (r1 - r2);
        second = total - solved;
        break;
    }
    // Reported before the answers are compared, so that a story lacking a number fails for that
    // reason and not for a difference in the result.
    if (!stated)
        return QStringLiteral("a value of the working state is not in the story");
    // The answer is read back from the choice the student sees, not from the story's answer
    // fields, so rounding and formatting are checked along with the arithmetic.
    const QString answerText = q.getChoiceText(q.getCorrectIndex()).toQString();
    const double answer = valueOf(g, answerText);
    if (!near(answer, solved))
        return QStringLiteral("answer %1, the story gives %2").arg(answerText).arg(solved);
    // The second amount as written (with its tenths beside an answer that has them).
    const int comma = answerText.indexOf(QStringLiteral(", "));
    // In "3 L of 20% solution, 5 L of pure water" the text after the comma up to the next space is
    // "5". The -1 for a text without a comma matters only to kind 3, where it makes the comparison
    // below fail.
    const double written = comma < 0 ? -1 : answerText.mid(comma + 2).section(QLatin1Char(' '), 0, 0).toDouble();
    if (g.m_nProblemKind == 3 && !near(written, second))
        return QStringLiteral("answer %1, the second amount is %2").arg(answerText).arg(second);
    for (int i = 0; i < q.getNumChoices(); ++i) {
        if (i == q.getCorrectIndex())
            continue;
        const QString wrongText = q.getChoiceText(i).toQString();
        const double wrong = valueOf(g, wrongText);
        // Only the leading number counts here, so in a two-amount question a wrong choice that
        // repeats the right first amount is reported even if its second amount differs.
        if (near(wrong, solved))
            return QStringLiteral("wrong choice %1 is right").arg(wrongText);
        // A concentration of 100% or more could be struck out without solving anything. Prices are
        // exempt because their values are dollars, where 1 or more is ordinary.
        if (!cost && (g.m_nProblemKind == 0 || g.m_nProblemKind == 2) && wrong >= 1)
            return QStringLiteral("wrong choice %1 reaches 100%").arg(wrongText);
    }
    // An empty string means the story passed; callers test it with isEmpty().
    return QString();
}

// Questions made one at a time on a set of the options, each visited with
// the working state it was made from.
void forEachStory(const MTopicOptions& options, int count, unsigned seed,
                  const std::function<void(const G::Story&, const MExpQuestion&)>& visit)
{
    // Both lambdas below share this one object: the first fills it while making a question and the
    // second hands it to the visitor. It therefore holds the right state only until the next
    // question is made.
    G::Story story;
    forEachWordProblem(
        "MMixtureGenerator", options, count, seed,
        [&story](const MGenerator& set) {
            // Starting from a fresh Story keeps a field that one kind leaves unset from carrying
            // the value of the question before.
            story = G::Story();
            // The cast is unchecked and relies on the class name passed above, so the name and G
            // have to be changed together.
            return static_cast<const G&>(set).makeQuestionTold(story);
        },
        [&](const MExpQuestion& q) { visit(story, q); });
}

} // namespace

TEST(MixtureKit, EveryPresetAndCaseSweepsCleanly)
{
    for (const MTopicOptions& options : topicPresets())
        expectSweepPasses(mixtureTopic(), options, 1000);
    for (const MTopicOptions& options : mixtureCases())
        expectSweepPasses(mixtureTopic(), options, 200);
}

TEST(MixtureKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    QList<MTopicOptions> cases = topicPresets();
    // The last entry is the case without pure substances, which
    // WithoutPureSubstancesNoStoryMentionsOne also takes by position. A case appended to
    // mixtureCases() would change what both tests look at.
    cases << mixtureCases().mid(0, 4) << mixtureCases().last();
    for (const MTopicOptions& options : cases)
        expectOptionsRoundTrip(mixtureTopic(), options);
}

TEST(MixtureKit, NoKindOrScenarioLoadsAsAllAllowed)
{
    expectOutOfRangeLoadsCleanly(mixtureTopic());
}

TEST(MixtureKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(mixtureTopic(), options, 30);
}

TEST(MixtureGenerator, EveryStorySolvesToItsAnswer)
{
    QList<MTopicOptions> cases = topicPresets();
    cases << mixtureCases();
    for (const MTopicOptions& options : cases) {
        SCOPED_TRACE(options.name.toStdString());
        int failures = 0;
        forEachStory(options, 150, 31, [&](const G::Story& g, const MExpQuestion& q) {
            const QString why = checkStory(g, q);
            // Failures are counted only for stories that have a reason, and at most five are
            // printed for each set of options, so one broken rule does not flood the log.
            if (!why.isEmpty() && ++failures <= 5) {
                ADD_FAILURE() << g.m_strQuestion.constData() << " -> "
                              << q.getChoiceText(q.getCorrectIndex()).constData() << ": " << why.toStdString();
            }
        });
    }
}

TEST(MixtureGenerator, IntegerConcentrationsAreWholePercentsAndTwoAmountsAddUpToSix)
{
    int whole = 0;
    int count = 0;
    forEachStory(topicCase<G>("kind 0", [](G& g) { onlyKind(g, 0); }), 600, 5, [&](const G::Story& g, const MExpQuestion&) {
        if (g.m_nScenario == G::kUnitCost)
            return;
        ++count;
        const double percent = g.m_dAnswer1 * 100;
        // The product with 100 is seldom exact in binary (0.29 · 100 comes out just below 29),
        // hence the small tolerance. The comparison adds 1 for a whole percent and 0 otherwise.
        whole += std::fabs(percent - std::round(percent)) < 1e-9;
    });
    // At least 99 in 100, written without a division: of 500 concentration questions, 495 must be
    // whole percents.
    EXPECT_GE(whole * 100, count * 99) << whole << " of " << count;
    forEachStory(topicCase<G>("kind 3", [](G& g) { onlyKind(g, 3); }), 300, 6, [&](const G::Story& g, const MExpQuestion& q) {
        EXPECT_GE(g.m_dAmount1 + g.m_dAmount2, 6) << q.getChoiceText(q.getCorrectIndex()).constData();
    });
}

TEST(MixtureGenerator, BronzeHasTinNoCheaperAndAtLeastSixtyPercentCopper)
{
    int bronze = 0;
    forEachStory(topicCase<G>("unit cost", [](G& g) {
                     onlyScenario(g, G::kUnitCost);
                     // The other three kinds are switched on as well, so the bronze rule is tried
                     // with different quantities as the unknown.
                     g.m_bFindAmount = g.m_bFindConcentration = g.m_bFindTwoAmounts = 1;
                 }),
                 600, 9, [&](const G::Story& g, const MExpQuestion&) {
                     if (!QString::fromUtf8(g.m_strQuestion.constData()).contains(QStringLiteral("bronze")))
                         return;
                     ++bronze;
                     // In unit cost stories the rates are prices. Copper is the first item and tin
                     // the second, so 6 parts of copper with 4 of tin just meet the 0.6 on the
                     // next line.
                     EXPECT_GE(g.m_dRate2, g.m_dRate1);
                     EXPECT_GE(g.m_dAmount1 / (g.m_dAmount1 + g.m_dAmount2), 0.6);
                 });
    // The checks above run only for bronze stories; without this count the test would pass even if
    // none had been made.
    EXPECT_GT(bronze, 10);
}

TEST(MixtureGenerator, WithoutPureSubstancesNoStoryMentionsOne)
{
    forEachStory(mixtureCases().last(), 400, 12, [&](const G::Story& g, const MExpQuestion&) {
        // Cost stories are skipped because their goods use the same words without meaning a pure
        // substance: "peanuts" is itself one of the items sold.
        if (g.m_nScenario == G::kUnitCost)
            return;
        const QString story = QString::fromUtf8(g.m_strQuestion.constData());
        // The phrase is " of peanuts" because a nut story without pure peanuts still says
        // "containing 30% peanuts"; only an amount of peanuts alone reads "5 lb of peanuts".
        for (const char* word : { "pure", "apple juice", "grape juice", " of peanuts" })
            EXPECT_FALSE(story.contains(QLatin1String(word))) << story.toStdString();
    });
}

TEST(MixtureGenerator, AnswerTexts)
{
    // The set is needed only for the description and the stored record at the end; formatAnswer
    // works from the fields of the Story filled by hand below.
    SetPtr<G> set = newTopicSet<G>();
    G::Story g;
    g.m_nScenario = G::kChemistry;
    g.m_nProblemKind = 3;
    g.m_strUnit = "L of 20% solution";
    g.m_strLabel2 = "L of pure water";
    EXPECT_EQ(g.formatAnswer(3, 5), "3 L of 20% solution, 5 L of pure water");
    // A rate answer has one value, so the second argument leaves no trace in the text and 0 is
    // passed for it.
    g.m_nProblemKind = 0;
    EXPECT_EQ(g.formatAnswer(0.35, 0), "35%");
    g.m_nScenario = G::kUnitCost;
    g.m_strUnit = "lb";
    EXPECT_EQ(g.formatAnswer(6.5, 0), "$6.50/lb");
    // A whole-dollar cost keeps its cents: "$2/kg" stood alone among wrong
    // choices with cents in 25 of 31 cost questions.
    EXPECT_EQ(g.formatAnswer(2, 0), "$2.00/lb");
    // The scenario is still unit cost, but kind 1 asks for an amount, so the text has no dollar
    // sign and the unit follows the number: "3 lbs" but "1 lb".
    g.m_nProblemKind = 1;
    EXPECT_EQ(g.formatAnswer(3, 0), "3 lbs");
    EXPECT_EQ(g.formatAnswer(1, 0), "1 lb");
    EXPECT_EQ(set->getDescription(), "Mixture Problems");
    // The record of a fresh set is compared value by value and in order, so a changed default, an
    // added option or a moved field shows up here.
    EXPECT_EQ(topicRecord(*set), storedInts({ 1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1 }));
}

TEST(MixtureGenerator, NoAmountEndsInAZeroThatOnlyOneChoiceShows)
{
    // "7.5 gal. fruit punch, 6.0 gal. grape juice" was the only choice with
    // a 0 after its point (Hard 3.5 %), and "6.0 mg" a wrong amount beside
    // answers that never end in one ("kind 1, format 1", 20 %).
    QList<MTopicOptions> cases = topicPresets();
    cases << casesNamed(mixtureCases(), { QStringLiteral("kind 1, format 1"), QStringLiteral("kind 3, format 1") });
    // The two extra cases are picked by name. If one were renamed, the test would go on with fewer
    // cases and watch less than it claims, so the count is checked first.
    ASSERT_EQ(cases.size(), topicPresets().size() + 2);
    expectNoCuesInLooks(mixtureTopic(), cases, { QStringLiteral("trailing zeros") }, 5, 300);
}

TEST(MixtureGenerator, NoPriceStandsApartByItsLastZero)
{
    // "$6.00/lb" stood alone by its 0 among "$5.37/lb" and "$7.14/lb" (22
    // of 400 questions in either format); the letters, exponents and
    // numbers of these cases are watched beside it.
    QList<MTopicOptions> cases;
    for (const MTopicOptions& c : mixtureCases()) {
        // The comma is part of the prefix so that only scenario 11 itself matches, in each of its
        // number formats.
        if (c.name.startsWith(QLatin1String("scenario 11,")))
            cases << c;
    }
    // One case for each of the two number formats; a change in the naming of the cases stops the
    // test here.
    ASSERT_EQ(cases.size(), 2);
    expectNoCuesInLooks(mixtureTopic(), cases,
                        { QStringLiteral("trailing zeros"), QStringLiteral("letters"), QStringLiteral("exponents"),
                          QStringLiteral("the count of numbers") },
                        5, 400);
}

TEST(MixtureGenerator, DecimalAmountsAreWrittenWithTheirTenthsWhereTheAnswerHasThem)
{
    // "7.5 gal. fruit punch, 6 gal. grape juice" stood alone among wrong
    // choices that all had tenths; a whole answer keeps whole amounts.
    G::Story g;
    g.m_current.m_nNumberFormat = 1;
    g.m_nScenario = G::kJuices;
    g.m_nProblemKind = 3;
    g.m_strUnit = "gal. fruit punch";
    g.m_strLabel2 = "gal. grape juice";
    g.m_dAnswer1 = 7.5;
    g.m_dAnswer2 = 6;
    // The stored answer of 7.5 decides the form, not the amount being written, so the whole 6 also
    // gets its tenth.
    EXPECT_EQ(g.formatAnswer(7.5, 6), "7.5 gal. fruit punch, 6.0 gal. grape juice");
    EXPECT_EQ(g.formatAnswer(10.8, 2.7), "10.8 gal. fruit punch, 2.7 gal. grape juice");
    g.m_dAnswer1 = 7;
    g.m_dAnswer2 = 6;
    // These are the amounts of a wrong choice. They follow the stored answer, now 7 and 6, and so
    // stay whole.
    EXPECT_EQ(g.formatAnswer(8, 5), "8 gal. fruit punch, 5 gal. grape juice");
    g.m_nProblemKind = 1;
    g.m_strUnit = "gal.";
    g.m_dAnswer1 = 2.5;
    // The single amount keeps the same rule: beside an answer of 2.5, a wrong choice of 3 is
    // written "3.0".
    EXPECT_EQ(g.formatAnswer(3, 0), "3.0 gal.");
}

TEST(MixtureGenerator, TheSetHasNoDirectionsSoItPrintsNone)
{
    // The stories ask their own questions: the set has no directions, and a
    // set without directions lays out no directions line at all.
    SetPtr<G> set = newTopicSet<G>();
    // A fixed seed for this thread's random numbers makes the same question come up on every run.
    threadSrand(3);
    std::unique_ptr<MQuestion> q(set->makeQuestion());
    EXPECT_TRUE(set->getDirections().isEmpty());
    EXPECT_FALSE(set->hasDirections());
    EXPECT_TRUE(q->getInstructionText().isEmpty());
}

TEST(MixtureGenerator, TablesHoldThePhrasesWithMatchingDirectives)
{
    // The sizes are fixed because the checks below address the last entry of several tables by
    // number, such as 10 for the solutions and 11 for the nuts.
    EXPECT_EQ(G::kSolutionSentenceCount, 11);
    EXPECT_EQ(G::kAlloySentenceCount, 8);
    EXPECT_EQ(G::kPunchSentenceCount, 8);
    EXPECT_EQ(G::kSoilSentenceCount, 8);
    EXPECT_EQ(G::kNutSentenceCount, 12);
    EXPECT_EQ(G::kCostSentenceCount, 6);
    EXPECT_EQ(G::kClosingCount, 2);
    // This one stops the test, since kGoods[11] is read further down and would lie outside a
    // shorter table.
    ASSERT_EQ(G::kGoodsCount, 12);
    EXPECT_STREQ(G::kSolutionSentences[0].text, "%g %s of a %g%% %s solution was mixed with %g %s of pure water.");
    EXPECT_STREQ(G::kSolutionSentences[10].text,
                 "%s wants to make %g %s of a %g%% %s solution by mixing together a %g%% %s solution and a %g%% %s "
                 "solution.  How much of each solution must %s use?");
    EXPECT_TRUE(QString::fromLatin1(G::kAlloySentences[0].text).startsWith(QStringLiteral("A metal alloy weighing")));
    EXPECT_TRUE(QString::fromLatin1(G::kAlloySentences[7].text).endsWith(QStringLiteral("How much of each should %s use?")));
    EXPECT_TRUE(QString::fromLatin1(G::kPunchSentences[0].text).startsWith(QStringLiteral("For %s birthday party")));
    EXPECT_TRUE(QString::fromLatin1(G::kPunchSentences[7].text).endsWith(QStringLiteral("How much of each do you need?")));
    EXPECT_TRUE(QString::fromLatin1(G::kSoilSentences[0].text).startsWith(QStringLiteral("%g %s of %s was mixed into")));
    EXPECT_TRUE(QString::fromLatin1(G::kSoilSentences[7].text).endsWith(QStringLiteral("How much of each soil should you use?")));
    EXPECT_STREQ(G::kNutSentences[0].text, "%s mixed %g %s of peanuts with %g %s of mixed nuts containing %g%% peanuts.");
    EXPECT_TRUE(QString::fromLatin1(G::kNutSentences[11].text).startsWith(QStringLiteral("Farmer %s%s Produce Stand")));
    EXPECT_TRUE(QString::fromLatin1(G::kCostSentences[0].text).startsWith(QStringLiteral("%g %s of %s which %s %s/%s %s combined")));
    EXPECT_TRUE(QString::fromLatin1(G::kCostSentences[5].text).endsWith(QStringLiteral("required to make %g %s of %s.")));
    EXPECT_STREQ(G::kGoods[0].item1, "brand X coffee");
    EXPECT_STREQ(G::kGoods[11].item1, "peanuts");
    EXPECT_STREQ(G::kGoods[11].item2, "spices");
    // The name of the mixture is itself a template with two slots, so it has to be filled before
    // it goes into a sentence.
    EXPECT_STREQ(G::kGoods[11].mixture, "%s%s Red Hot Peanuts");
    // kGoods is left out of this list: its rows are names of items and mixtures, not
    // MStorySentence entries.
    const struct
    {
        const MStorySentence* table;
        int count;
    } tables[] = {
        { G::kSolutionSentences, G::kSolutionSentenceCount }, { G::kSolutionClosings, G::kClosingCount },
        { G::kAlloySentences, G::kAlloySentenceCount },       { G::kPunchSentences, G::kPunchSentenceCount },
        { G::kSoilSentences, G::kSoilSentenceCount },         { G::kNutSentences, G::kNutSentenceCount },
        { G::kNutClosings, G::kClosingCount },                { G::kCostSentences, G::kCostSentenceCount },
        { G::kLabels, G::kLabelCount },
    };
    // checkSentenceTable returns a description of what is wrong, so comparing it with "" prints
    // that description when a table fails.
    for (const auto& t : tables)
        EXPECT_EQ(checkSentenceTable(t.table, t.count).toStdString(), "");
}

TEST(MixtureOptions, SelectionRulesAndPresets)
{
    SetPtr<G> set = newTopicSet<G>();
    MMixtureOptions& dialog = *set->options();
    EXPECT_EQ(dialog.windowTitle(), "Mixture Word Problems");
    Ui::MMixtureOptions& ui = *dialog.form();
    // With false, values go from the dialog's fields to the form. The boxes must show the defaults
    // before one is cleared by hand.
    dialog.updateData(false);
    ui.IDC_TYPE1->setChecked(false);
    // At least one kind has to stay selected: clearing the only one in use brings it back, both in
    // the box and in the field.
    dialog.optionsChanged();
    EXPECT_TRUE(ui.IDC_TYPE1->isChecked());
    EXPECT_EQ(dialog.m_bFindMixConcentration, 1);
    for (QCheckBox* box : { ui.IDC_SCENARIO1, ui.IDC_SCENARIO2, ui.IDC_SCENARIO3, ui.IDC_SCENARIO4, ui.IDC_SCENARIO5,
                            ui.IDC_SCENARIO11 })
        box->setChecked(false);
    // With every scenario cleared, only the first returns, not the whole list; the second box is
    // checked to show the difference.
    dialog.optionsChanged();
    EXPECT_TRUE(ui.IDC_SCENARIO1->isChecked());
    EXPECT_FALSE(ui.IDC_SCENARIO2->isChecked());
    EXPECT_EQ(dialog.m_bChemistry, 1);

    dialog.setEasyOptions();
    EXPECT_EQ(dialog.m_bAllowPure, 0);
    EXPECT_EQ(dialog.m_bFindMixConcentration, 1);
    EXPECT_EQ(dialog.m_bMetals, 1);
    dialog.setMediumOptions();
    EXPECT_EQ(dialog.m_bAllowPure, 1);
    // The flags are 0 or 1, so a sum of 2 means both are on; in the Hard preset below, a sum of 0
    // means that all three are off.
    EXPECT_EQ(dialog.m_bFindAmount + dialog.m_bFindConcentration, 2);
    dialog.setHardOptions();
    EXPECT_EQ(dialog.m_nNumberFormat, 1);
    EXPECT_EQ(dialog.m_bFindTwoAmounts, 1);
    EXPECT_EQ(dialog.m_bFindMixConcentration + dialog.m_bFindAmount + dialog.m_bFindConcentration, 0);
    // The presets were read from the fields so far; this copies them to the form, where format 1
    // must show as the decimals button.
    dialog.updateData(false);
    EXPECT_TRUE(ui.IDC_DECIMALS->isChecked());
}

}  // namespace mmixture_test
