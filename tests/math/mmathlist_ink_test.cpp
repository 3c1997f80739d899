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
#include "util/textrun.h"
#include "util/twipspainter.h"

#include <QImage>
#include <QPainter>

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

// The letters repeated to the length, in italics, as a geometry name is set.
MMathList longName(int letters)
{
    CString text;
    for (int i = 0; i < letters; ++i)
        text += CString(QString(QChar('A' + i % 10)));
    MMathList list{ MMathObject(text) };
    list.setItalic(1);
    return list;
}

// The ink box as one painting of the list on an image of its whole size
// finds it: the box that bounding the image and painting it in strips must
// keep.
MIntRect wholeImageInk(MMathList& list, double scale)
{
    const int border = 50;
    const MTextExtent e = list.measure(nullptr);
    QImage image(e.width() + 2 * border, e.height() + 2 * border, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setUpTwipsPainter(&painter, 0, scale);
        const QRect viewport = painter.viewport();
        painter.setWindow(0, 0, viewport.width(), -viewport.height() - 2);
        MIntPoint origin(border, -e.ascent() - border);
        list.draw(&painter, origin, 0);
    }
    int top = 0, bottom = 0, left = 0, right = 0;
    findContentBounds(image, top, bottom, left, right, 0xFFFFFFFFu);
    return MIntRect(left - border, e.ascent() + border - top, e.width() + border - right,
                    bottom - e.depth() - border);
}

} // namespace

// The kinds of labels, and lists too wide for one painting: painted in
// strips, and past the width the raster engine paints at all, where the ink
// of a long text run stops.
TEST(MMathListInkTest, ListsGiveTheBoxOfOneWholePainting)
{
    std::vector<MMathList> labels = corpus();
    for (size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "list " << i);
        expectSameBox(measurePaintedInk(labels[i], 1.0), wholeImageInk(labels[i], 1.0));
    }

    struct Case
    {
        const char* what;
        MMathList list;
        double scale;
    };
    MMathList blanks{ MMathObject(CString(std::string(700, ' ').c_str())) };
    MMathList largeName = longName(90);
    largeName.setFontSize(720);
    MMathList sums;
    sums.parseText(CString("[(x+1)/2 + sqrt(x^2+3)/7 - (3x-7)/(x+2) + (5x^2-1)/(x-4) + (2x+9)/(3x-1) + x^3/8] and "
                           "[(x-1)/5 - sqrt(2x^2+1)/9 + (4x+7)/(x-3) - (x^2+6)/(x+5) + (7x-2)/(2x+1) - x^4/3]"),
                   1000000, nullptr);
    const Case cases[] = {
        { "a short name, one strip", longName(20), 1.0 },
        { "a name in strips", longName(60), 0.5 },
        { "a large name past the raster's width", largeName, 1.0 },
        { "fractions and roots in strips", sums, 1.5 },
        { "blanks past the raster's width", blanks, 1.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MMathList list = c.list;
        const MIntRect whole = wholeImageInk(list, c.scale);
        expectSameBox(measurePaintedInk(list, c.scale), whole);
    }
}

// The work of one painting ends at the raster engine's width however long
// the text, and each distinct arc name of a question is painted once.
TEST(MMathListInkTest, PaintingWorkIsBoundedByTheRasterAndPaidOncePerName)
{
    constexpr qint64 kRasterLimit = 32767;
    constexpr qint64 kStripsAtMost = (kRasterLimit + 1023) / 1024;
    for (int letters : { 300, 3000 }) {
        SCOPED_TRACE(letters);
        MMathList list = longName(letters);
        const MTextExtent e = list.measure(nullptr);
        const MInkWork before = inkWork();
        measurePaintedInk(list, 1.0);
        const MInkWork after = inkWork();
        EXPECT_EQ(after.paintings - before.paintings, 1);
        EXPECT_LE(after.strips - before.strips, kStripsAtMost);
        EXPECT_EQ(after.pixels - before.pixels, kRasterLimit * (e.height() + 100));
    }

    auto arcsText = [](int first, int count) {
        CString text("Find");
        for (int i = first; i < first + count; ++i)
            text += CString(QString(" [m arc W%1] and").arg(i));
        return text;
    };
    for (int count : { 8, 16, 32 }) {
        SCOPED_TRACE(count);
        // Names met nowhere else in the run, each painted once and found
        // again when the same text is read a second time.
        const CString text = arcsText(1000 * count, count);
        const MInkWork before = inkWork();
        MMathList first;
        first.parseText(text, 1000000, nullptr);
        const MInkWork read = inkWork();
        MMathList again;
        again.parseText(text, 1000000, nullptr);
        const MInkWork after = inkWork();
        EXPECT_EQ(read.paintings - before.paintings, count);
        EXPECT_EQ(read.strips - before.strips, count);
        EXPECT_EQ(after.paintings, read.paintings);
    }
}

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
