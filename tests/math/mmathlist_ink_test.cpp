// The ink of math lists: the margins a thread keeps for lists it has painted
// before must give the very box that painting the list again gives, since
// figures place their labels by it.

#include "foundation/mintgeometry.h"
#include "math/melementstyle.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mfancytext.h"
#include "math/mmathlist.h"
#include "math/mmathlist_ink.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"

#include <gtest/gtest.h>

#include <vector>

namespace mmathlist_ink_test {

namespace {

MMathList line(const char* text)
{
    return MMathList(MMathObject(CString(text)));
}

MMathList expressionLine(const char* text)
{
    return MMathList(MMathObject(MExpression(text)));
}

MMathList equationLine(const char* left, double right)
{
    return MMathList(MMathObject(MEquation(MExpression(left), MExpression(right))));
}

// Axis numbers, answer texts, equations and lists of lines in several
// styles: the kinds of content that labels hold.
std::vector<MMathList> corpus()
{
    std::vector<MMathList> lists;
    for (int n = -20; n <= 120; n += 7)
        lists.push_back(MMathList(MMathObject(MExpression(n))));
    for (double x : { 0.1, 2.5, 1234.5, -0.037, 21000000.0 })
        lists.push_back(MMathList(MMathObject(MExpression(x))));
    for (const char* text : { "Positive correlation", "Negative correlation", "No correlation", "Linear",
                              "Quadratic", "Exponential", "Frequency", "Stem | Leaf", "g", "Ty" })
        lists.push_back(line(text));
    for (const char* text : { "x^2", "(x+1)/2", "3x-7", "sqrt(x)", "y" })
        lists.push_back(expressionLine(text));
    lists.push_back(equationLine("y", 1.2345));
    lists.push_back(equationLine("r^2", 0.987));
    MMathList lines;
    lines.appendLine(line("Negative correlation"));
    lines.appendLine(line("Exponential"));
    lines.appendLine(equationLine("y", -0.5));
    lists.push_back(lines);
    const int count = int(lists.size());
    for (int i = 0; i < count; i += 3) {
        MMathList styled = lists[i];
        styled.setFontSize(180 + 20 * (i % 4));
        styled.setItalic(i % 2);
        styled.setWeight(i % 3 == 0 ? 75 : 50);
        styled.setColor(i % 2 ? 255 : 0x808080);
        lists.push_back(styled);
    }
    return lists;
}

void expectSameBox(const MIntRect& kept, const MIntRect& painted)
{
    EXPECT_EQ(kept.left, painted.left);
    EXPECT_EQ(kept.top, painted.top);
    EXPECT_EQ(kept.right, painted.right);
    EXPECT_EQ(kept.bottom, painted.bottom);
}

} // namespace

TEST(MMathListInkTest, KeptMarginsGiveThePaintedBoxAtEveryScale)
{
    std::vector<MMathList> lists = corpus();
    for (double scale : { 1.0, 0.5, 1.5 }) {
        for (size_t i = 0; i < lists.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "list " << i << " at scale " << scale);
            const MIntRect painted = measurePaintedInk(lists[i], scale);
            // The first call paints and keeps, the second finds what was kept.
            expectSameBox(lists[i].measureTightExtent2(scale), painted);
            expectSameBox(lists[i].measureTightExtent2(scale), painted);
            // A copy has the same bytes and finds the same entry.
            MMathList copy(lists[i]);
            expectSameBox(copy.measureTightExtent2(scale), painted);
        }
    }
}

TEST(MMathListInkTest, TheTightExtentFollowsThePaintedBox)
{
    std::vector<MMathList> lists = corpus();
    for (size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "list " << i);
        const MIntRect painted = measurePaintedInk(lists[i], 1.0);
        for (int pass = 0; pass < 2; ++pass) {
            const MTextExtent tight = lists[i].measureTightExtent();
            EXPECT_EQ(tight.width(), painted.right);
            EXPECT_EQ(tight.ascent(), painted.top);
            EXPECT_EQ(tight.depth(), -painted.bottom);
        }
    }
}

// A change of style or of the drawing switches gives another box, never the
// one kept for the list as it was.
TEST(MMathListInkTest, AChangedListOrLineThicknessIsPaintedAgain)
{
    MMathList list = expressionLine("(x+1)/2");
    const MIntRect before = list.measureTightExtent2(1.0);
    list.setFontSize(480);
    const MIntRect larger = list.measureTightExtent2(1.0);
    expectSameBox(larger, measurePaintedInk(list, 1.0));
    EXPECT_GT(larger.top - larger.bottom, before.top - before.bottom);

    const double kept = lineThicknessFactor();
    setLineThicknessFactor(6.0);
    const MIntRect thick = list.measureTightExtent2(1.0);
    const MIntRect thickPainted = measurePaintedInk(list, 1.0);
    setLineThicknessFactor(kept);
    expectSameBox(thick, thickPainted);
    expectSameBox(list.measureTightExtent2(1.0), measurePaintedInk(list, 1.0));
}

} // namespace mmathlist_ink_test
