// "Multiplying rational numbers": the topic kit for every preset and option
// case, the stored form, the factors, and the dialog's label.

#include "beginningalgebratopics.h"

#include "topics/beginning-algebra/mmultiplyrationalgenerator.h"
#include "topics/beginning-algebra/mmultiplyrationaloptions.h"

#include "ui_mmultiplyrationaloptions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"
#include "topics/algebra1topics.h"
#include "util/mrandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>

#include <cstring>
#include <memory>

namespace mmultiplyrationalgenerator_test {

namespace {

using G = MMultiplyRationalGenerator;

} // namespace

TEST(MultiplyRationalKit, EveryPresetAndCasePassesTheKitAlsoOnThreadsWithBothPositiveOptions)
{
    // Two whole factors of 2 to 10 make only 45 products in any order, fewer
    // than the threaded set asks for: the next size leaves enough.
    expectKitChecks(multiplyRationalTopic(), multiplyRationalCases(),
                    beginningAlgebraKitChecks({ topicCase<G>("both positive options", [](G& g) {
                        g.m_bAllPositive = 1;
                        g.m_bAvoidAllPositive = 1;
                        // Index 4 stands for 12. The eleven numbers from 2 to 12 make 11 * 12 / 2
                        // = 66 products in any order, against 9 * 10 / 2 = 45 for index 3.
                        g.m_nNumberSize = 4;
                    }) }));
}

TEST(MultiplyRationalGenerator, StoresTheFieldsInItsOwnOrderAndTheSizeRow)
{
    SetPtr<G> set = newTopicSet<G>([](G& g) {
        g.m_nNumberSize = 5;
        g.m_nNumberFormat = 2;
        g.m_nMultiplicationStyle = 0;
        g.m_nComplexity = 2;
        g.m_bAvoidAllPositive = 0;
        g.m_bCanUseZero = 1;
        g.m_bAllPositive = 1;
    });
    // After the version 2 come multiple choice 0, size 5 and format 2. Complexity, the second to
    // last value, stands after can use zero and before all positive, so the order differs from
    // that of the division set.
    const QByteArray expected = storedInts({ 2, 0, 5, 2, 0, 0, 1, 2, 1 });
    EXPECT_EQ(hexBytes(set->getOptionsFingerprint()), hexBytes(expected));
    // These sizes are not those of the division set: index 5 means 14 here and 20 there. Index 9
    // is past the last size and gives 13.
    const int largest[] = { 4, 6, 8, 10, 12, 14, 20, 50, 100, 13 };
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(G::largestNumberOfIndex(i), largest[i]) << i;
    EXPECT_EQ(set->getDirections(), "Find each product.");
    EXPECT_EQ(set->getDescription(), "Multiplying Rational Numbers");
}

TEST(MultiplyRationalGenerator, NoFactorIsOneAndFractionsComeLast)
{
    for (int format = 0; format < 3; ++format) {
        SetPtr<G> set = newTopicSet<G>([&](G& g) {
            g.m_nNumberFormat = format;
            g.m_nComplexity = 2;
            // The smallest size, up to 4, leaves few numbers to draw from, so a factor of 1 that
            // slipped through would soon show up in 500 questions.
            g.m_nNumberSize = 0;
        });
        threadSrand(31);
        for (int i = 0; i < 500; ++i) {
            std::unique_ptr<MQuestion> made(set->makeQuestion());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_FALSE(q->isRejected());
            const MQuestionSignature& s = q->getSignature();
            EXPECT_EQ(s[0], 105);
            // Signature values are in thousandths, so 1000 would be a factor of 1.
            for (int f = 1; f <= 4; ++f)
                EXPECT_NE(s[f], 1000) << format;
            const auto& product = *static_cast<const MExpression*>(q->bodyList().at(0)->getObject());
            ASSERT_EQ(product.getKind(), kExpressionProduct);
            // Once a quotient has been passed, a later factor that is not a quotient fails the
            // check. 5 times 3/4 passes; 3/4 times 5 fails at its second factor. Only the
            // product's direct children are looked at.
            bool quotientSeen = false;
            for (int c = 0; c < product.childCount(); ++c) {
                const bool quotient = product.child(c).getKind() == kExpressionQuotient;
                // 3/4 drawn before 5 reads 5 times 3/4.
                EXPECT_FALSE(quotientSeen && !quotient) << product.toText().constData();
                quotientSeen = quotientSeen || quotient;
            }
            // Format 1 is the fraction format, so at least one factor must be a quotient. The
            // other formats are held to the order alone.
            if (format == 1) {
                EXPECT_TRUE(quotientSeen) << product.toText().constData();
            }
        }
    }
}

TEST(MultiplyRationalOptions, TheLabelShowsTheLargestAndTheBoxesExcludeEachOther)
{
    SetPtr<G> set = newTopicSet<G>();
    MMultiplyRationalOptions& dialog = *set->options();
    Ui::MMultiplyRationalOptions& ui = *dialog.form();
    dialog.updateData(false);
    EXPECT_EQ(dialog.windowTitle(), "Multiplying Rational Numbers");
    ui.numRange->setValue(3);
    // The click also refreshes the label, which then shows 10 for the slider's index 3.
    ui.IDC_ALLPOSITIVE->click();
    EXPECT_EQ(ui.rangeLabel->text(), QString::fromUtf8("\u00b110"));
    EXPECT_FALSE(ui.IDC_AVOIDMULTPOS->isChecked());
    ui.IDC_AVOIDMULTPOS->click();
    EXPECT_FALSE(ui.IDC_ALLPOSITIVE->isChecked());
    dialog.m_bMultipleChoice = 1;
    dialog.updateData(false);
    dialog.onMediumClicked();
    // Multiple choice keeps the 1 set just before, while the preset moves the size from index 3 to
    // 6, which stands for 20. All positive, the last value, is 0 because the click on the other
    // box had cleared it.
    const qint32 medium[] = { 1, 6, 0, 1, 0, 1, 1, 0 };
    EXPECT_EQ(std::memcmp(static_cast<const MMultiplyRationalFields*>(&dialog), medium, sizeof(medium)), 0);
}

TEST(MultiplyRationalChoices, TheAnswerHasAWrongChoiceOfItsForm)
{
    // A whole product once stood among fractions of three factors.
    expectAnswersShareTheirForm(multiplyRationalTopic(), multiplyRationalCases());
}

TEST(MultiplyRationalChoices, AProductInAnotherOrderOfItsFactorsIsADuplicate)
{
    // This set once held "2 (1 / 2) (4 / 3)" twice, drawn as 2, 1/2, 4/3
    // and as 1/2, 2, 4/3 (a whole factor moves in front of a fraction).
    for (const MTopicOptions& options : multiplyRationalCases()) {
        // This text must match the case's name in multiplyRationalCases() letter for letter, as
        // the sweep runs for that case only. Rename both together.
        if (options.name != QLatin1String("format 1, all positive, three factors"))
            continue;
        const MTopicSweep sweep = sweepTopic(multiplyRationalTopic(), options, 20, 20, 6);
        // Both checks are needed: the count shows that the set was filled with 20 questions, and
        // the empty problem list that the sweep had nothing to report about them.
        EXPECT_EQ(sweep.questions, 20);
        EXPECT_TRUE(sweep.problems.isEmpty()) << sweep.problems.join(QLatin1Char('\n')).toStdString();
    }
}

// Only the sign is compared here. The number of decimal places or a decimal point is not part of
// this check, unlike in the division test.
TEST(MultiplyRationalChoices, TheAnswerSharesItsSign)
{
    // A positive product once stood among three negative wrong choices.
    expectLooksWithoutCues(multiplyRationalTopic(), topicPresets(), { "a leading sign" }, 1000);
}

}  // namespace mmultiplyrationalgenerator_test
