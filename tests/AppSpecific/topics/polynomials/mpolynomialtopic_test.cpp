// What the polynomial topics share: the counts their last place shown
// watches are the counts the kit reads from the printed choices.

#include "polynomialstopics.h"
#include "choicelooks.h"

#include "topics/polynomials/mpolynomialtopic.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"

#include <gtest/gtest.h>

namespace mpolynomialtopic_test {

TEST(PolynomialTopic, PrintedCountsAreTheCountsTheChoicesPrint)
{
    // Fractions (two numbers each), decimals of several places beside whole
    // coefficients, unit coefficients before letters, cancelled terms: the
    // choices of every case of the three topics that watch them.
    const QList<QPair<MTopicKitTopic, QList<MTopicOptions>>> topics{ { addPolynomialTopic(), addPolynomialCases() },
                                                                     { multiplyPolyTopic(), multiplyPolyCases() },
                                                                     { specialProductTopic(), specialProductCases() } };
    const int looks[] = { kLookTermCount, kLookNumberCount, kLookDecimalPlaces };
    int compared = 0;
    for (const auto& topic : topics) {
        for (const MTopicOptions& options : topic.second) {
            forEachTopicQuestion(topic.first, options, 9, 40, [&](const MExpQuestion& q) {
                for (int i = 0; i < q.getNumChoices(); ++i) {
                    const MExpression* choice = onlyExpression(q.choiceAt(i));
                    if (!choice)
                        continue;
                    const QList<QString> counts = polynomialtopic::printedPolynomialCounts(*choice);
                    for (MChoiceFormat format : { MChoiceFormat::kText, MChoiceFormat::kLayout }) {
                        const MChoiceLooks read = choiceLooks(q.choiceAt(i), format);
                        ASSERT_TRUE(read.read);
                        for (int k = 0; k < 3; ++k)
                            EXPECT_EQ(counts.value(k), read.values.value(looks[k]))
                                << options.name.toStdString() << ", " << choiceLookName(looks[k]).toStdString()
                                << ": " << q.getChoiceText(i).toQString().toStdString();
                    }
                    ++compared;
                }
            }, true);
        }
    }
    EXPECT_GT(compared, 1000);
}

} // namespace mpolynomialtopic_test
