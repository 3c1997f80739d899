// The ink rule on questions of a known shape: the quadratic formula's
// choices, whose radicals stand under a row of plain text, keep their rows
// apart on the page and on the answer sheet, and a row spaced one twip too
// tightly is caught, at a resolution of a twip a pixel; a plane keeps its
// arrowheads inside its box and apart from the sentence before it; and the
// rule's planted faults: an arrowhead past a figure's box, an extent that
// leaves half a radical's overbar out, a figure set against its label.

#include "inkrule.h"

#include "questions/mexpquestion.h"
#include "geometry/mgeometrygraph.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "util/fonts.h"
#include "util/mathmetrics.h"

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

// A plane of the side (twips) from -5 to 5 both ways, with its grid and
// arrowheads, set on a line of text as charts are: its top at the top of
// the text.
MGeometryGraph plane(int side)
{
    MGeometryGraph graph(-5, 5, -5, 5, side, side, 0, 1, 0, 1, CString(), 1, 1, 1);
    graph.alignToTextLine(MMathObject::kDefaultSize);
    return graph;
}

// A free-response question on a plane: the sentence before the plane as its
// shown instruction, or (a figure set against its label) as the body's text
// right before the plane.
MExpQuestion planeQuestion(int side, bool sentenceInBody)
{
    MExpQuestion question;
    question.setQuestionType(kQuestionFreeResponse);
    question.setSignature({ 9004, side, 0, 0, 0, 0, 0 });
    const char* const sentence = "Find the slope of the line.";
    MMathList body;
    if (sentenceInBody)
        body.append(MMathObject(sentence));
    else
        question.setInstruction(CString(sentence), true);
    body.append(MMathObject(plane(side)));
    question.setQuestion(body);
    question.setChoice(0, MMathList(MMathObject(MExpression("2/3"))), true);
    question.setNumber(1);
    return question;
}

QString joined(const QStringList& problems)
{
    return problems.join(QLatin1Char('\n'));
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

// The half of a radical's overbar stroke above the radicand's height, left
// out of every object's extent: the choices' radicals paint past their
// boxes, at the sweep's resolution and at a twip a pixel. Rows spaced by
// the short extents would still keep apart, so only the objects' own boxes
// show it.
TEST(InkRule, AnExtentLeavingHalfTheOverbarOutIsCaught)
{
    MExpQuestion question = quadraticFormulaQuestion(kQuestionMultipleChoice);
    const int halfStroke = (ruleWidth(defaultFont()) + 1) / 2;
    ASSERT_GT(halfStroke, 0);
    for (int dpi : { 240, kTwipAPixel }) {
        MInkRuleOptions planted;
        planted.dotsPerInch = dpi;
        planted.extentsTrimmedAbove = halfStroke;
        const QString problems = joined(checkQuestionInk(question, planted));
        for (int choice = 2; choice <= 4; ++choice) {
            EXPECT_TRUE(problems.contains(
                QStringLiteral("choice %1, object 1 (solution set), paints outside its measured box (top").arg(choice)))
                << dpi << " dpi, choice " << choice << ":\n" << problems.toStdString();
        }
        EXPECT_FALSE(problems.contains(QStringLiteral("choice 1,"))) << "no radical in \"No solution.\"";
    }
}

// A plane beside the sentence that asks about it: its arrowheads inside its
// box, and at least a word space between the sentence's full stop and the
// plane; too wide for the column beside it, it goes below the sentence.
TEST(InkRule, APlaneKeepsItsArrowheadsInsideAndStandsApartFromItsLabel)
{
    for (int side : { 1440, 3600 }) {
        MExpQuestion question = planeQuestion(side, false);
        for (int dpi : { 240, kTwipAPixel }) {
            MInkRuleOptions options;
            options.dotsPerInch = dpi;
            const QStringList problems = checkQuestionInk(question, options);
            EXPECT_TRUE(problems.isEmpty()) << side << " wide at " << dpi << " dpi:\n" << joined(problems).toStdString();
        }
    }
}

// The planted arrowhead: an axis's arrowhead drawn beside every figure the
// rule paints, its tip inside the box or past its right edge.
TEST(InkRule, AnArrowheadPastItsFiguresBoxIsCaught)
{
    MExpQuestion question = planeQuestion(1440, false);
    struct Case
    {
        int tipBeyond;
        bool caught;
    };
    for (int dpi : { 240, kTwipAPixel }) {
        for (const Case& c : { Case{ -120, false }, Case{ 12, true }, Case{ 60, true } }) {
            MInkRuleOptions planted;
            planted.dotsPerInch = dpi;
            planted.plantArrowhead = true;
            planted.arrowheadTipBeyond = c.tipBeyond;
            const QString problems = joined(checkQuestionInk(question, planted));
            EXPECT_EQ(problems.contains(QStringLiteral("the body, object 1 (figure), paints outside its measured box")),
                      c.caught)
                << "tip " << c.tipBeyond << " beyond at " << dpi << " dpi:\n" << problems.toStdString();
        }
    }
}

// The sentence written into the body right before the plane: nothing sets
// the plane apart from it, and the rule says so.
TEST(InkRule, AFigureSetAgainstItsLabelIsCaught)
{
    MExpQuestion question = planeQuestion(1440, true);
    for (int dpi : { 240, kTwipAPixel }) {
        MInkRuleOptions options;
        options.dotsPerInch = dpi;
        const QString problems = joined(checkQuestionInk(question, options));
        EXPECT_TRUE(problems.contains(QStringLiteral("on the first line: the figure (object 2) stands")))
            << dpi << " dpi:\n" << problems.toStdString();
    }
}

} // namespace inkrule_test
