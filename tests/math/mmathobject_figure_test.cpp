// Math objects holding figures (kind 1208) and math lists holding them:
// copies by class, the stored record, answer colours, comparison and the
// queries that reach into the figure's labels, layout on the text line.

#include "expressiontesting.h"
#include "../util/paintingtesting.h"

#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/mshape.h"
#include "geometry/msimplelinesegment.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "math/mmathlist.h"
#include "math/mequation.h"
#include "math/mmathobject.h"
#include "support/archivetesting.h"

#include <gtest/gtest.h>

#include <memory>

namespace mmathobject_figure_test {

namespace {

// A segment figure with a label that shows 7 and a near-white element.
MLineSegment* labelledSegment()
{
    auto* figure = new MLineSegment(0, 0, 600, 0, CString("AB"));
    figure->addElement(new MLabel(MMathObject(MExpression("7")), MPoint(300, 100), 0x44, CString("seven")));
    auto* hidden = new MSimpleLineSegment(0, -50, 600, -50, CString("hidden"));
    hidden->style().setColor(0xFFFEFE, 200);
    figure->addElement(hidden);
    figure->style().setColor(0xFF0000, 255);
    return figure;
}

const MShape* heldShape(const MMathObject& object)
{
    return object.type() == kMathObjectShape ? static_cast<const MShape*>(object.getObject()) : nullptr;
}

} // namespace

TEST(MMathObjectFigureTest, CopiesKeepTheFigureClass)
{
    const std::unique_ptr<MLineSegment> figure(labelledSegment());
    const MMathObject object(*figure);
    EXPECT_EQ(heldShape(object)->getRuntimeClass()->className(), CString("MLineSegment"));
    EXPECT_NE(heldShape(object), figure.get());
    const MMathObject copy(object);
    EXPECT_EQ(heldShape(copy)->getRuntimeClass()->className(), CString("MLineSegment"));
    EXPECT_TRUE(copy.isEqual(object));
    EXPECT_EQ(copy.getHash(), kMathObjectShape);

    MShape* owned = new MShape(CString("owned"));
    const MMathObject taking(owned);
    EXPECT_EQ(heldShape(taking), owned);
}

TEST(MMathObjectFigureTest, TheRecordHoldsThePlainShapeAndTheStyleAfterIt)
{
    MMathObject object(labelledSegment());
    object.setFontSize(300);
    object.setColor(0x0000FF);
    object.setWeight(700);
    MMathList list;
    list.append(object);
    list.append(MMathObject("after"));
    const QByteArray bytes = storeWith([&](CArchive& ar) { list.Serialize(ar); });
    MMathList back;
    loadWith(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(back.count(), 2);
    // Stored again, it writes the same bytes.
    EXPECT_EQ(storeWith([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    const MShape* shape = heldShape(*back.at(0));
    ASSERT_NE(shape, nullptr);
    // The record names no class: the figure comes back as a plain shape
    // with all its elements and its name.
    EXPECT_EQ(shape->getRuntimeClass()->className(), CString("MShape"));
    EXPECT_EQ(shape->name(), CString("AB Group"));
    EXPECT_EQ(shape->elementCount(), 3);
    EXPECT_TRUE(back.at(0)->isEqual(object));
    EXPECT_EQ(back.at(0)->fontSize(), 300);
    EXPECT_EQ(back.at(0)->color(), 0x0000FF);
    EXPECT_EQ(back.at(0)->weight(), 700);
    EXPECT_EQ(back.at(1)->toText(), CString("after"));
}

TEST(MMathObjectFigureTest, ADamagedFigureRecordLeavesTheObjectAsItWas)
{
    const MMathObject object(labelledSegment());
    const QByteArray bytes = storeWith([&](CArchive& ar) { const_cast<MMathObject&>(object).Serialize(ar); });
    for (int n = 0; n < bytes.size(); ++n) {
        MMathObject target("kept");
        bool threw = false;
        loadWith(bytes.left(n), [&](CArchive& ar) {
            try {
                target.Serialize(ar);
            } catch (const MException&) {
                threw = true;
            }
        });
        EXPECT_TRUE(threw) << n;
        EXPECT_EQ(target.toText(), CString("kept")) << n;
    }
}

TEST(MMathObjectFigureTest, AnswerColoursSpareTheNearWhite)
{
    MMathObject object(labelledSegment());
    object.setAnswerColors();
    const MShape* shape = heldShape(object);
    EXPECT_EQ(shape->style().color(), 0x0000F0);
    EXPECT_EQ(shape->elementAt(0)->style().color(), 0x0000F0);
    const auto* label = static_cast<const MLabel*>(shape->elementAt(1));
    EXPECT_EQ(label->content().at(0)->color(), 0x0000F0);
    EXPECT_EQ(shape->elementAt(2)->style().color(), 0xFFFEFE);
    EXPECT_EQ(shape->elementAt(2)->style().alpha(), 200);
}

TEST(MMathObjectFigureTest, QueriesReachTheLabels)
{
    const MMathObject object(labelledSegment());
    double largest = 0;
    EXPECT_TRUE(object.getMaxConstantValue(largest));
    EXPECT_EQ(largest, 7);
    EXPECT_FALSE(object.hasError());
    EXPECT_TRUE(object.containsShape());
    EXPECT_FALSE(object.isTextRepresentable()); // no tag
    EXPECT_FALSE(object.canWriteMarkup(0));

    MShape labelsOnly;
    labelsOnly.addElement(new MLabel(MMathObject(MEquation("x = 1/")), MPoint(), 0x44, CString()));
    const MMathObject unfinished(labelsOnly);
    EXPECT_FALSE(unfinished.containsShape());
    EXPECT_TRUE(unfinished.hasError());

    MShape tagged;
    tagged.setManualEdit(CString("[segment AB]"));
    const MMathObject phrase(tagged);
    EXPECT_TRUE(phrase.isTextRepresentable());
    EXPECT_EQ(phrase.toSourceText(), CString("[segment AB]"));
    EXPECT_TRUE(phrase.canWriteMarkup(0));
    EXPECT_FALSE(phrase.isEqual(object));
}

TEST(MMathObjectFigureTest, FiguresSitOnTheTextLineByTheirLayoutMode)
{
    auto* figure = new MShape;
    figure->addElement(new MSimpleLineSegment(0, -100, 500, 200, CString()));
    figure->setLayoutMode(3);
    MMathList list;
    list.appendShape(figure);
    EXPECT_EQ(list.shapeIfSingle(), figure); // taken over, not copied
    // The bounds, the 5 twips the round-capped pen paints past each end, and
    // a twip on every side, where an edge may lie past the whole-twip bounds.
    EXPECT_EQ(list.measure(nullptr), MTextExtent(513, 313, 106));
    list.append(MMathObject("x"));
    EXPECT_EQ(list.shapeIfSingle(), nullptr);
    EXPECT_EQ(MMathList(MMathObject("x")).shapeIfSingle(), nullptr);
}

TEST(MMathObjectFigureTest, AFigureOfAbsurdSizeTakesBoundedRoomOnTheLine)
{
    MMathList list;
    for (int i = 0; i < 2; ++i) {
        auto* figure = new MShape;
        figure->addElement(new MSimpleLineSegment(-2000000000, 0, 2000000000, 10, CString()));
        figure->setLayoutMode(3);
        list.appendShape(figure);
    }
    const qint32 cap = MTextExtent::kMaxFigureExtent;
    // The height keeps the pen's 5 twips past each end and a twip more; the
    // width is capped.
    EXPECT_EQ(list.measure(nullptr), MTextExtent(2 * cap, 23, 6));
    TwipsCanvas canvas(40, 40);
    MIntPoint pen(100, 100);
    EXPECT_EQ(list.draw(canvas.get(), pen, 0).width(), 2 * cap);
    EXPECT_EQ(pen.x, 100 + 2 * cap);
}

// Figures each at their own cap, enough of them that their widths add up
// past what a list may take: the list measures exactly the layout's cap,
// while the pen still moves past every figure it drew.
TEST(MMathObjectFigureTest, AListOfFiguresAtTheirCapMeasuresTheLayoutsCap)
{
    const qint32 figureCap = MTextExtent::kMaxFigureExtent;
    const qint32 listCap = MTextExtent::kMaxLayoutExtent;
    const int count = listCap / figureCap + 1;
    auto absurdFigure = [] {
        auto* figure = new MShape;
        figure->addElement(new MSimpleLineSegment(-2000000000, 0, 2000000000, 10, CString()));
        figure->setLayoutMode(3);
        return figure;
    };
    MMathList one;
    one.appendShape(absurdFigure());
    const MTextExtent single = one.measure(nullptr);
    ASSERT_EQ(single.width(), figureCap);
    MMathList list;
    for (int i = 0; i < count; ++i)
        list.appendShape(absurdFigure());
    ASSERT_GT(qint64(count) * figureCap, listCap);
    const MTextExtent capped(listCap, single.height(), single.depth());
    EXPECT_EQ(list.measure(nullptr), capped);
    TwipsCanvas canvas(40, 40);
    MIntPoint pen(100, 100);
    EXPECT_EQ(list.draw(canvas.get(), pen, 0), capped);
    EXPECT_EQ(pen.x, 100 + count * figureCap);
}

TEST(MMathListTest, TheInkBoxLiesInsideTheMeasuredBox)
{
    MMathList list(MMathObject(MExpression("x^2")));
    const MTextExtent e = list.measure(nullptr);
    const MIntRect ink = list.measureTightExtent2(1.0);
    EXPECT_GE(ink.left, -1);
    EXPECT_LE(ink.right, e.width() + 1);
    EXPECT_LE(ink.top, e.ascent() + 1);
    EXPECT_GE(ink.bottom, -e.depth() - 1);
    EXPECT_GT(ink.right - ink.left, 0);
    EXPECT_GT(ink.top, ink.bottom);
    // The same ink as the tight extent measures.
    const MTextExtent tight = list.measureTightExtent();
    EXPECT_EQ(tight.width(), ink.right);
    EXPECT_EQ(tight.ascent(), ink.top);
}

}  // namespace mmathobject_figure_test
