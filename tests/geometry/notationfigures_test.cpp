// The geometry notation printers: which figure each phrase becomes, the
// overline's geometry, the tags the figures record, and how the figures
// take part in math lists (source text, markup, storing).

#include "geometrytesting.h"

#include "geometry/mcircle.h"
#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/mpointelement.h"
#include "geometry/mshape.h"
#include "geometry/msimplecircle.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/notationfigures.h"

#include "foundation/carchive.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"

#include <gtest/gtest.h>

namespace notationfigures_test {

namespace {

// Turns geometry phrases into math lists and checks both directions. The notation functions give a
// list that holds one figure, which figureOf takes out so that its class, recorded text, labels
// and geometry can be examined. The last two tests start from text instead: splitNotation cuts it
// into objects, and toSourceText must give the same text back, also after storing and loading. The
// figure is reached through its list, so the tests keep the list alive for as long as they use the
// pointer.
MShape* figureOf(const MMathList& list)
{
    return list.shapeIfSingle();
}

} // namespace

TEST(NotationFiguresTest, EveryNotationRecordsItsTextOnItsOwnBaseline)
{
    struct Case
    {
        GeometryNotation notation;
        const char* text;
        const char* figureClass;
    };
    const Case cases[] = {
        { kNotationLine, "[line AB]", "MLineSegment" },
        { kNotationRay, "[ray AB]", "MLineSegment" },
        { kNotationSegment, "[segment AB]", "MLineSegment" },
        { kNotationSegmentMeasure, "[measure of segment AB]", "MShape" },
        { kNotationArc, "[arc AB]", "MBezierFigure" },
        { kNotationArcMeasure, "[measure of arc AB]", "MBezierFigure" },
        { kNotationArcLength, "[length of arc AB]", "MBezierFigure" },
        { kNotationTriangle, "[triangle AB]", "MShape" },
        { kNotationAngle, "[angle AB]", "MShape" },
        { kNotationAngleMeasure, "[measure of angle AB]", "MShape" },
        { kNotationCircle, "[circle AB]", "MCircle" },
    };
    for (const Case& c : cases) {
        const MMathList list = notationFigure(c.notation, CString("AB"));
        const MShape* figure = figureOf(list);
        ASSERT_NE(figure, nullptr) << c.text;
        EXPECT_EQ(figure->getRuntimeClass()->className(), CString(c.figureClass)) << c.text;
        EXPECT_EQ(figure->getManualEdit(), CString(c.text));
        EXPECT_EQ(figure->layoutMode(), 3) << c.text;
        EXPECT_EQ(list.toSourceText(), CString(c.text));
        EXPECT_TRUE(list.isTextRepresentable());
        // The segment's measure may answer either way here; for the other notations containsShape
        // must be true.
        EXPECT_TRUE(list.containsShape() || c.notation == kNotationSegmentMeasure) << c.text;
        QList<MLabel*> labels;
        figure->collectLabels(labels);
        // The measures of an arc and of an angle and the length of an arc carry a second label
        // beside the name. The segment's measure does not, so it stays at one.
        const int expectedLabels = c.notation == kNotationArcMeasure || c.notation == kNotationArcLength
                || c.notation == kNotationAngleMeasure
            ? 2
            : 1;
        EXPECT_EQ(labels.size(), expectedLabels) << c.text;
    }
}

TEST(NotationFiguresTest, OverlinesWidenForShortNames)
{
    // The same name is laid out here on its own, so the expected positions follow from its
    // measured size and not from numbers tied to one font.
    const MLabel name(italicNameList(CString("i")), MPoint(), 0x11, CString());
    const MIntPoint size = name.size();
    ASSERT_LT(size.x, 100);
    // Half of what the name lacks to a width of 100 is added at each end. A name 40 wide gives d =
    // 30, and the bar runs from 6 - 30 = -24 to 40 + 20 + 30 = 90. Integer division drops the odd
    // unit: a width of 41 gives d = 29.
    const int d = (100 - size.x) / 2;
    const MMathList segment = segmentNotation(CString("i"));
    const auto* bar = static_cast<const MLineSegment*>(figureOf(segment));
    expectNear(bar->startPoint(), MPoint(6 - d, size.y - 60), 0, "segment start");
    expectNear(bar->endPoint(), MPoint(size.x + 20 + d, size.y - 60), 0, "segment end");
    EXPECT_EQ(bar->segment()->style().penWord(), 0x100);
    const MMathList line = lineNotation(CString("i"));
    const auto* arrowed = static_cast<const MLineSegment*>(figureOf(line));
    EXPECT_EQ(arrowed->startPoint().x - bar->startPoint().x, 15);
    EXPECT_EQ(arrowed->elementCount(), 4); // the bar, two arrowheads and the name
    // A ray has one arrowhead, so one element fewer than the line. The temporary list lives until
    // the end of this full expression, which is long enough for the figure to be read.
    EXPECT_EQ(static_cast<const MLineSegment*>(figureOf(rayNotation(CString("i"))))->elementCount(), 3);
}

TEST(NotationFiguresTest, MarksAndPrefixes)
{
    const MMathList angle = angleNotation(CString("B"), false);
    EXPECT_EQ(figureOf(angle)->elementCount(), 2); // the mark and the name, no "m"
    const MMathList measure = angleNotation(CString("B"), true);
    EXPECT_EQ(figureOf(measure)->elementCount(), 3);
    const MMathList arc = arcNotation(CString("AB"), CString());
    // With an empty second argument the arc gets no prefix label, which leaves two elements.
    EXPECT_EQ(figureOf(arc)->elementCount(), 2);

    const MMathList circle = circleNotation(CString("O"));
    const auto* ring = static_cast<const MCircle*>(figureOf(circle));
    EXPECT_EQ(ring->circle()->style().width(), 8);
    ASSERT_EQ(ring->elementCount(), 3);
    const auto* dot = dynamic_cast<const MPointElement*>(ring->elementAt(1));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->style().width(), 12);
}

TEST(NotationFiguresTest, TheCongruenceSignIsWrittenBack)
{
    MMathList list;
    list.splitNotation(CString("A [is congruent to] B"));
    // The text before the sign, the sign itself and the text after it.
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(1)->type(), kMathObjectShape);
    EXPECT_EQ(list.toSourceText(), CString("A [is congruent to] B"));
    // The sign can be written back as source text but not as markup, unlike the segment in the
    // next test, which becomes an overline.
    EXPECT_FALSE(list.at(1)->canWriteMarkup(0));
}

TEST(NotationFiguresTest, FiguresInTextMeasureWriteAndStore)
{
    MMathList list;
    list.splitNotation(CString("Name [segment AB] and [line CD]."));
    // Three pieces of text, the last of them the full stop, with the two figures between them.
    ASSERT_EQ(list.count(), 5);
    EXPECT_GE(list.getDelimitedMarkup(0).find("\\overline"), 0);
    EXPECT_GT(list.measure(nullptr).width(), 0);

    const QByteArray bytes = storeWith([&](CArchive& ar) { list.Serialize(ar); });
    MMathList back;
    loadWith(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_TRUE(back.isEqual(list));
    EXPECT_EQ(back.toSourceText(), list.toSourceText());
    // The loaded figures must also take up the same room in a line, which equal source text alone
    // would not show.
    EXPECT_EQ(back.measure(nullptr), list.measure(nullptr));
}

}  // namespace notationfigures_test
