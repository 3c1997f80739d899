// The ink rule on questions of a known shape: the quadratic formula's
// choices, whose radicals stand under a row of plain text, keep their rows
// apart on the page and on the answer sheet, and a row spaced one twip too
// tightly is caught, at a resolution of a twip a pixel.

#include "inkrule.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"

#include <gtest/gtest.h>

namespace inkrule_test {

namespace {

constexpr int kTwipAPixel = 1440; // dots per inch
constexpr int kFirstChoiceRow = MExpQuestion::kFirstChoiceRow;

MMathList roots(const char* first, const char* second)
{
    MSolutionSet set;
    set.appendSolution(MExpression(first), 1);
    set.appendSolution(MExpression(second), 1);
    return MMathList(MMathObject(set));
}

// "No solution." above a pair of radicals, and a denominator above the next
// pair, as the quadratic formula's choices stand, one to a line: the
// radicals' overbars rise above the text of their row.
MExpQuestion quadraticFormulaQuestion(int type)
{
    MExpQuestion question;
    question.setQuestionType(type);
    question.setSignature({ 9003, 4, 3, -5, 0, 0, 0 });
    MMathList body(MMathObject("Use the quadratic formula: "));
    body.append(MMathObject(MEquation(MExpression("4x^2 + 10x"), MExpression("-1"))));
    question.setQuestion(body);
    question.setChoice(0, MMathList(MMathObject(MSolutionSet())), false);
    question.setChoice(1, roots("(-5 + sqrt(89))/8", "(-5 - sqrt(89))/8"), false);
    question.setChoice(2, roots("(-5 + sqrt(21))/4", "(-5 - sqrt(21))/4"), true);
    question.setChoice(3, roots("(-5 + sqrt(269))/3", "(-5 - sqrt(269))/3"), false);
    question.setNumber(1);
    return question;
}

const MRowInk* rowInk(const QList<MRowInk>& inks, int row)
{
    for (const MRowInk& ink : inks) {
        if (ink.row == row)
            return &ink;
    }
    return nullptr;
}

} // namespace

TEST(InkRule, TheQuadraticFormulasRadicalsKeepToTheirRows)
{
    for (int type : { kQuestionMultipleChoice, kQuestionFreeResponse }) {
        MExpQuestion question = quadraticFormulaQuestion(type);
        for (int dpi : { 240, kTwipAPixel }) {
            MInkRuleOptions options;
            options.dotsPerInch = dpi;
            const QStringList problems = checkQuestionInk(question, options);
            EXPECT_TRUE(problems.isEmpty()) << "type " << type << " at " << dpi << " dpi:\n"
                                            << problems.join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST(InkRule, ARowSpacedOneTwipTooTightlyMeetsTheRowAbove)
{
    MExpQuestion question = quadraticFormulaQuestion(kQuestionMultipleChoice);
    MInkRuleOptions precise;
    precise.dotsPerInch = kTwipAPixel;
    const QList<MRowInk> inks = questionRowInks(question, precise);
    const MRowInk* above = rowInk(inks, kFirstChoiceRow);
    const MRowInk* radicals = rowInk(inks, kFirstChoiceRow + 1);
    ASSERT_TRUE(above && radicals) << "the choices stand in one line";
    // The clear twips between the text of the first row and the overbars
    // below it: raised by all of them the rows touch, which the rule counts
    // as meeting; one twip less, and one clear twip is left.
    const int clear = above->bottom - radicals->top;
    ASSERT_GT(clear, 1);
    struct Case
    {
        int raisedBy;
        bool meets;
    };
    for (const Case& c : { Case{ clear - 1, false }, Case{ clear, true }, Case{ clear + 1, true } }) {
        MInkRuleOptions planted = precise;
        planted.raisedRow = kFirstChoiceRow + 1;
        planted.raisedBy = c.raisedBy;
        const QStringList problems = checkQuestionInk(question, planted);
        const bool meets = problems.join(QLatin1Char('\n')).contains(QStringLiteral("meets that of choice row 1"));
        EXPECT_EQ(meets, c.meets) << "raised by " << c.raisedBy << " of " << clear << " clear twips:\n"
                                  << problems.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(InkRule, AFirstLineRaisedOutOfItsBlockLeavesIt)
{
    MExpQuestion question = quadraticFormulaQuestion(kQuestionFreeResponse);
    MInkRuleOptions precise;
    precise.dotsPerInch = kTwipAPixel;
    const QList<MRowInk> inks = questionRowInks(question, precise);
    const MRowInk* line = rowInk(inks, MExpQuestion::kFirstLineRow);
    ASSERT_TRUE(line);
    // The block's top is its corner's y, 0.
    MInkRuleOptions planted = precise;
    planted.raisedRow = MExpQuestion::kFirstLineRow;
    planted.raisedBy = -line->top;
    EXPECT_TRUE(checkQuestionInk(question, planted).isEmpty());
    planted.raisedBy = -line->top + 1;
    const QString problems = checkQuestionInk(question, planted).join(QLatin1Char('\n'));
    EXPECT_TRUE(problems.contains(QStringLiteral("the first line leaves the question's block by 1 twips")))
        << line->top << "\n" << problems.toStdString();
}

TEST(InkRule, PaintingOneRowLeavesTheQuestionPaintingAllOfThem)
{
    MExpQuestion question = quadraticFormulaQuestion(kQuestionMultipleChoice);
    const QList<MRowInk> inks = questionRowInks(question);
    QList<int> rows;
    for (const MRowInk& ink : inks)
        rows << ink.row;
    // The choices one to a line; no figures and no answer in context.
    EXPECT_EQ(rows, (QList<int>{ MExpQuestion::kFirstLineRow, kFirstChoiceRow, kFirstChoiceRow + 1,
                                 kFirstChoiceRow + 2, kFirstChoiceRow + 3 }));
    EXPECT_EQ(question.getPaintedRow(), int(MExpQuestion::kAllRows));
}

} // namespace inkrule_test
