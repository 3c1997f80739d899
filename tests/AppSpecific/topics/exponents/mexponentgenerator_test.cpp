// "Properties of exponents": the topic kit for every preset and option case,
// the registration, the stored record, the number limits, the dialog's rules
// and the shapes of the questions it makes.

#include "exponentstopics.h"
#include "choicelooks.h"
#include "choicerules.h"
#include "lookcues.h"
#include "topicclasssets.h"
#include "twinrule.h"

#include "topics/exponents/mexponentgenerator.h"
#include "topics/exponents/mexponentoptions.h"
#include "topicsupport/choiceforms.h"

#include "ui_mexponentoptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/msimplifymode.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <memory>

namespace mexponentgenerator_test {

namespace {

using G = MExponentGenerator;

// Borrows the expression from the question's first body item, so the MExpQuestion must outlive the
// reference; the tests below hold the question in a local while they use it. The cast is
// unchecked: it is valid only while item 0 of the body is an MExpression.
const MExpression& bodyOf(const MExpQuestion& q)
{
    return *static_cast<const MExpression*>(q.bodyList().at(0)->getObject());
}

} // namespace

// --- the topic kit --------------------------------------------------------------------------

TEST(ExponentKit, EveryPresetAndCaseSweepsCleanly)
{
    const MTopicKitTopic topic = exponentTopic();
    for (const MTopicOptions& options : exponentCases())
        expectSweepPasses(topic, options, 1000);
}

// Products that differ just in their letters or in the order of their factors count as one
// question and must carry one signature. Each call also has to return more than 0, so a run that
// comes back with nothing does not pass.
TEST(ExponentKit, OneProductSignsAlikeWhateverItsLettersAndTheOrderOfItsFactors)
{
    // Easy asked 3x² · x³ · x and x · x³ · 3x², a² · 3a³ · 2a and
    // 3b³ · b² · 2b; the defaults y³ · 4xy⁴ and 4yx⁴ · x³: one question each.
    EXPECT_GT(printedTwinsSignAlike("MExponentGenerator", topicPreset(MTopicPreset::kEasy), 41, 3000), 0);
    EXPECT_GT(printedTwinsSignAlike("MExponentGenerator", topicPreset(MTopicPreset::kDefaults), 487, 3000), 0);
    // A product over a quotient's bar: (2^3)((2^-3)^-4) / 2 and ((2^-3)^-4)(2^3) / 2.
    EXPECT_GT(printedTwinsSignAlike("MExponentGenerator", topicCase<G>("numeric, all properties", [](G& g) {
                                        g.m_nComplexity = 0;
                                        g.m_bPowerProp = g.m_bQuotientProp = 1;
                                        // With the power property on, numeric mode holds the
                                        // number limit at 4 for the larger sizes: size 5 would
                                        // give 7 without that property, but G::numberLimit returns
                                        // 4 here.
                                        g.m_nNumRange = 5;
                                    }),
                                    22, 3000),
              0);
}

TEST(ExponentKit, OptionsStoredByTheDialogLoadBackUnchanged)
{
    for (const MTopicOptions& options : exponentCases())
        expectOptionsRoundTrip(exponentTopic(), options);
}

TEST(ExponentKit, OutOfRangeValuesLoadInRangeAndStillMakeValidQuestions)
{
    expectOutOfRangeLoadsCleanly(exponentTopic());
}

TEST(ExponentKit, FillsSetsOnWorkerThreads)
{
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(exponentTopic(), options, 50);
}

TEST(ExponentKit, TooFewDistinctQuestionsReportExhaustion)
{
    // Products of 2 and 2 squared: a handful of questions.
    expectExhaustionReported(exponentTopic(), topicCase<G>("numeric products of small powers of 2", [](G& g) {
                                 g.m_nComplexity = 0;
                                 // Size 0 gives a number limit of 2, the lowest in the table of
                                 // sizes. With numeric mode and neither negative nor zero
                                 // exponents, too few different products remain to fill what is
                                 // asked for.
                                 g.m_nNumRange = 0;
                                 g.m_bUseNeg = g.m_bUseZero = 0;
                                 g.m_bNoNeg = 1;
                             }),
                             40);
}

// --- registration and the stored record ---------------------------------------------------------

TEST(ExponentGenerator, IsMadeByClassNameWithItsTexts)
{
    // Registration has to come before the lookup, since findRuntimeClass goes by the name alone.
    // The ASSERT after it ends the test before a null record could be used.
    registerAlgebra1Topics();
    CRuntimeClass* record = findRuntimeClass("MExponentGenerator");
    ASSERT_NE(record, nullptr);
    // SetPtr holds the created object for the rest of the test. A failed cast would leave it null,
    // and the check on the next line stops on that as well as on an object of some other generator
    // class.
    SetPtr<MGenerator> made(dynamic_cast<MGenerator*>(record->CreateObject()));
    ASSERT_NE(dynamic_cast<G*>(made.get()), nullptr);
    EXPECT_EQ(made->getDirections(), "Simplify.  Your answer should contain only positive exponents.");
    EXPECT_EQ(made->getDescription(), "Applying the Properties of Exponents");
    EXPECT_EQ(made->getOptionsDialog()->windowTitle(), "The Properties Of Exponents");
    EXPECT_EQ(made->getOptionsDialog()->objectName(), "MExponentOptions");
}

TEST(ExponentGenerator, StoresVersionOneAndTheTenFieldsInStoredOrder)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bMultipleChoice = 1;
        g.m_nNumRange = 4;
        g.m_nComplexity = 0;
        g.m_nNumVariables = 2;
        g.m_bProductProp = 0;
        g.m_bPowerProp = 1;
        g.m_bQuotientProp = 1;
        g.m_bUseNeg = 0;
        g.m_bUseZero = 0;
        g.m_bNoNeg = 1;
    });
    // The first number is the version, the other ten are the fields. Stored order is not the order
    // of the assignments above: the 4 of m_nNumRange comes third, but the 2 of m_nNumVariables
    // comes seventh, after two flags. Moving a field changes these bytes.
    const QByteArray expected = storedInts({ 1, 1, 4, 0, 1, 1, 2, 0, 0, 1, 0 });
    EXPECT_EQ(set->getOptionsFingerprint(), expected);
}

// --- number limits and the rules of the options --------------------------------------------------

TEST(ExponentGenerator, NumberLimitOfEachSize)
{
    MExponentFields f;
    // Both tables are indexed by m_nNumRange, sizes 0 to 8. They agree up to size 4 and part at
    // size 5, where algebraic questions go to 8 and numeric ones to 7.
    const int algebraic[] = { 2, 3, 4, 5, 6, 8, 10, 15, 30 };
    const int numeric[] = { 2, 3, 4, 5, 6, 7, 8, 9, 10 };
    for (int size = 0; size < 9; ++size) {
        f.m_nNumRange = size;
        f.m_nComplexity = 1;
        f.m_bPowerProp = 1;
        EXPECT_EQ(G::numberLimit(f), algebraic[size]);
        f.m_nComplexity = 0;
        // The power property cuts the numeric limit to 4 from size 3 on: size 2 keeps its own 4,
        // size 3 would give 5 and is held at 4. The algebraic limit above is not cut by the same
        // flag.
        EXPECT_EQ(G::numberLimit(f), size > 2 ? 4 : numeric[size]);
        f.m_bPowerProp = 0;
        EXPECT_EQ(G::numberLimit(f), numeric[size]);
    }
    // Complexity and the power property are still 0 from the last pass of the loop. A size past
    // the end is not clamped to the nearest entry: 9 gives 13, not the 10 of size 8. Below, -1
    // gives 13 in algebraic mode too.
    f.m_nNumRange = 9;
    EXPECT_EQ(G::numberLimit(f), 13);
    f.m_nComplexity = 1;
    f.m_nNumRange = -1;
    EXPECT_EQ(G::numberLimit(f), 13);

    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_nNumRange = 7; });
    // The set's fields go into the widgets first, then optionsChanged writes the label from them.
    // Size 7 is 15 in the algebraic table, so the label has to show the same limit that
    // numberLimit returns.
    set->options()->updateData(false);
    set->options()->optionsChanged();
    EXPECT_EQ(set->options()->form()->rangeLabel->text(), QString::fromUtf8("\u00b115"));
}

TEST(ExponentGenerator, ARecordWithNothingToUseMakesProductsAsTheDialogWould)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bProductProp = g.m_bPowerProp = g.m_bQuotientProp = g.m_bUseNeg = 0;
    });
    // The fallback shows in effectiveFields: the product property comes back as 1 although the
    // lambda set it to 0. The loop below then checks that drawing follows these corrected fields,
    // by asking for a product at the top of each body.
    EXPECT_EQ(G::effectiveFields(*set).m_bProductProp, 1);
    threadSrand(4);
    for (int i = 0; i < 50; ++i) {
        const auto made = question(*set);
        EXPECT_FALSE(made->isRejected());
        EXPECT_EQ(bodyOf(*made).kind(), kExpressionProduct);
    }
}

TEST(ExponentOptions, UntickingEverythingTicksTheProductPropertyAgain)
{
    SetPtr<G> set = newTopicSet<G>();
    auto* dialog = set->options();
    Ui::MExponentOptions& ui = *dialog->form();
    // Loads the widgets from the set's fields. It must run before the ticks are cleared, because a
    // later call would put the stored values back over them.
    dialog->updateData(false);
    ui.IDC_PRODUCTPROP->setChecked(false);
    ui.IDC_POWERPROP->setChecked(false);
    ui.IDC_QUOTIENTPROP->setChecked(false);
    ui.IDC_USENEG->setChecked(false);
    dialog->optionsChanged();
    // The tick has to return in the widget and in the dialog's field alike, or the page would show
    // one option while the dialog held another.
    EXPECT_TRUE(ui.IDC_PRODUCTPROP->isChecked());
    EXPECT_EQ(dialog->m_bProductProp, 1);
    // Numeric expressions have no variables to count.
    ui.IDC_NUMERIC->setChecked(true);
    dialog->optionsChanged();
    EXPECT_FALSE(ui.IDC_2->isEnabled());
    ui.IDC_ALGEBRAIC->setChecked(true);
    dialog->optionsChanged();
    EXPECT_TRUE(ui.IDC_2->isEnabled());
}

TEST(ExponentOptions, PresetsSetTheirFieldsAndKeepTheQuestionType)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) { g.m_bMultipleChoice = 1; });
    auto* dialog = set->options();
    dialog->updateData(false);
    dialog->onHardClicked();
    // The dialog is itself an MExponentFields, so this reference follows it: the checks after
    // onHardClicked and after onEasyClicked read the current values without fetching them again.
    const MExponentFields& f = *dialog;
    EXPECT_EQ(f.m_nNumRange, 2);
    EXPECT_EQ(f.m_nNumVariables, 1);
    EXPECT_EQ(f.m_bProductProp + f.m_bPowerProp + f.m_bQuotientProp, 3);
    EXPECT_EQ(f.m_bNoNeg, 0);
    EXPECT_EQ(f.m_bMultipleChoice, 1);
    // Easy runs on top of Hard on purpose of the checks below: the power property that Hard turned
    // on must be 0 again, so a preset has to write the fields it wants off and not just those it
    // wants on.
    dialog->onEasyClicked();
    EXPECT_EQ(f.m_nNumRange, 1);
    EXPECT_EQ(f.m_nNumVariables, 0);
    EXPECT_EQ(f.m_bPowerProp, 0);
    EXPECT_EQ(f.m_bUseNeg, 0);
    EXPECT_FALSE(dialog->form()->IDC_USENEG->isChecked());
}

// --- the questions ----------------------------------------------------------------------------------

TEST(ExponentGenerator, NegativeExponentsAloneGiveOneTermWithANegativeExponent)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_bProductProp = 0;
        // With this flag on, the record still has something to use, so the fallback to products
        // does not apply and a lone power such as b^-1 may be the whole body.
        g.m_bUseNeg = 1;
    });
    threadSrand(6);
    for (int i = 0; i < 100; ++i) {
        const auto made = question(*set);
        ASSERT_FALSE(made->isRejected());
        const MExpression& body = bodyOf(*made);
        EXPECT_TRUE(body.kind() == kExpressionProduct || body.kind() == kExpressionPower) << body.kind();
        EXPECT_TRUE(body.toText().toQString().contains(QLatin1Char('-')));
    }
}

TEST(ExponentGenerator, NumericModeHidesItsBaseLetterAndAvoidsUnitBases)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nComplexity = 0;
        g.m_bPowerProp = 1;
        g.m_nNumRange = 1;
        g.m_bNoNeg = 0;
    });
    threadSrand(12);
    for (int i = 0; i < 200; ++i) {
        const auto made = question(*set);
        ASSERT_FALSE(made->isRejected());
        const MExpression& body = bodyOf(*made);
        EXPECT_FALSE(body.hasVariables(false)) << body.toText().toQString().toStdString();
        // The choices are checked as well as the body, because a base letter could be left in a
        // wrong choice while the question itself shows numbers alone.
        for (int c = 0; c < made->getNumChoices(); ++c) {
            const auto* e = static_cast<const MExpression*>(made->choiceAt(c).at(0)->getObject());
            EXPECT_FALSE(e->hasVariables(false));
        }
    }
}

TEST(ExponentGenerator, OneQuestionInAnotherLetterOrFactorOrderIsADuplicate)
{
    // These sets once held "(n^2)(3 n^0)" beside "(3 x^0)(x^2)" and "b^-1"
    // beside "x^-1".
    const MTopicSweep easy = sweepTopic(exponentTopic(), topicPreset(MTopicPreset::kEasy), 40, 20, 24);
    EXPECT_TRUE(easy.problems.isEmpty()) << easy.problems.join(QLatin1Char('\n')).toStdString();
    for (const MTopicOptions& options : exponentCases()) {
        // Cases are picked by name alone, so this string must stay equal to the one exponentCases
        // gives, or the loop has nothing to sweep.
        if (options.name != QLatin1String("negative exponents only"))
            continue;
        for (unsigned seed : { 3u, 8u, 10u, 12u }) {
            const MTopicSweep sweep = sweepTopic(exponentTopic(), options, 20, 20, seed);
            EXPECT_TRUE(sweep.problems.isEmpty()) << sweep.problems.join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST(ExponentGenerator, OneQuestionInOtherLettersSignsAlikeWhateverTheLettersOrderItsFactors)
{
    // A set held "2x (2y x^4)" beside "2y (2x y^4)", and "y^3 (4y x^3)"
    // beside "x^3 (4x y^3)": the factors alike but for their letters were
    // put in the order of the letters drawn.
    const char* const kTwins[][2] = {
        { "2x (2y ((x) ^ 4))", "2y (2x ((y) ^ 4))" },
        { "((y) ^ 3) (4y ((x) ^ 3))", "((x) ^ 3) (4x ((y) ^ 3))" },
        { "(3a (3b ((c) ^ 2))) (3c)", "(3c (3a ((b) ^ 2))) (3b)" },
    };
    // Each pair is one question under a renaming of its letters. In the third, a, b and c become
    // c, a and b: the products are 27abc^3 and 27ab^3c, and all six signature numbers must agree.
    for (const auto& twins : kTwins) {
        qint32 first[6] = {};
        qint32 second[6] = {};
        const MExpression one(twins[0]);
        const MExpression other(twins[1]);
        // The answer is a simplified copy, because simplify works in place and signatureOf needs
        // the question as asked beside its answer. For the first pair the answers are 4x^5y and
        // 4xy^5.
        MExpression oneAnswer(one);
        oneAnswer.simplify(kSimplifyStandard);
        MExpression otherAnswer(other);
        otherAnswer.simplify(kSimplifyStandard);
        G::signatureOf(one, oneAnswer, first);
        G::signatureOf(other, otherAnswer, second);
        EXPECT_EQ(QList<qint32>(first, first + 6), QList<qint32>(second, second + 6)) << twins[0];
    }
}

TEST(ExponentGenerator, TheAnswerHasAWrongChoiceOfItsLook)
{
    // "(4 m^-1 n^-3)(4 m^-1 n^0)" once answered 16 / (m^2 n^3) among four
    // products, and "(6^4)(6^-5)" 1 / 6 among powers of 6.
    for (const MTopicOptions& options : exponentCases()) {
        if (options.name != QLatin1String("Defaults") && !options.name.startsWith(QLatin1String("numeric")))
            continue;
        int alone = 0;
        // The callback adds a truth value, so alone counts the questions whose answer gives itself
        // away; one such question per case is tolerated below.
        forEachTopicQuestion(exponentTopic(), options, 3, 60,
                             [&](const MExpQuestion& q) { alone += answerGivesItselfAway(q); }, true);
        EXPECT_LE(alone, 1) << options.name.toStdString();
    }
}

TEST(ExponentGenerator, AnAnswerWithoutANumberOrOfTwoNumbersHasAWrongChoiceOfItsLook)
{
    // Easy answered "((n)^2)((n)^2)" with nnnn among 9nnnnn, 6nnn, 6nn and
    // 9nnnn, every wrong choice carrying a coefficient; on Hard the answer
    // alone had two numbers.
    for (const MTopicOptions& options : topicPresets()) {
        for (const int look : { choiceforms::kLookNumber, choiceforms::kLookNumberedTerms }) {
            // Declared inside the loop so that a failure message can only quote a question from
            // its own preset and look. The call fills it through the pointer before the message is
            // put together.
            QString example;
            EXPECT_EQ(kitAnswersAloneInLook(exponentTopic(), options, 7, 300, choiceforms::printedLookName(look),
                                            &example),
                      0)
                << options.name.toStdString() << ": " << example.toStdString();
        }
    }
}

TEST(ExponentGenerator, AnAnswerWithoutALetterOrAPowerHasAWrongChoiceOfItsLook)
{
    // A zero exponent takes a letter away and cancelled exponents the power:
    // 24n^5 stood among choices that each held an m (15 % of the defaults),
    // 3x among powers, and numeric answers 1 or -3 among powers of -3 with
    // their parentheses (10 % of those cases).
    const QStringList kLooks = { QStringLiteral("letters"), QStringLiteral("each letter"),
                                 QStringLiteral("exponents"), QStringLiteral("parentheses"),
                                 QStringLiteral("a leading sign") };
    for (const MTopicOptions& options : exponentCases()) {
        int alone = 0;
        QString example;
        forEachTopicQuestion(exponentTopic(), options, 5, 300, [&](const MExpQuestion& q) {
            // A question may stand alone in several looks at once, say letters and parentheses.
            // The break counts it once, so alone is a number of questions and can be held against
            // the limit of 6 below.
            for (const QString& look : answerAloneInLooks(q)) {
                if (!kLooks.contains(look))
                    continue;
                ++alone;
                example = look + QStringLiteral(": ") + q.getQuestionText().toQString();
                break;
            }
        }, true);
        EXPECT_LE(alone, 6) << options.name.toStdString() << ": " << example.toStdString();
    }
}

}  // namespace mexponentgenerator_test
