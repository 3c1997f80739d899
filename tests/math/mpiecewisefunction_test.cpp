// Piecewise functions: reading and writing the text form, markup, the
// braced display shape and its markup rebuilt from the name tag, the math
// list notation handing spans over, values and continuity, end-point
// classification, and the curves and end marks a plot asks the graph for.

#include "mathtesting.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "geometry/mlabel.h"
#include "geometry/mshape.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mmathset.h"
#include "math/morderedpair.h"
#include "math/mpiecewisefunction.h"
#include "math/msimpleinterval.h"
#include "math/mverticallist.h"
#include "support/archivetesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace mpiecewisefunction_test {

namespace {

using Mark = std::pair<double, double>;
using Marks = std::vector<Mark>;

double valueOf(const MExpression& e)
{
    double v = 0;
    EXPECT_TRUE(e.evaluate(&v)) << e.toText().constData();
    return v;
}

Mark markOf(const MOrderedPair& pair)
{
    return { valueOf(pair.first()), valueOf(pair.second()) };
}

Marks sorted(Marks m)
{
    std::sort(m.begin(), m.end());
    return m;
}

// Records what a plot asks of the graph, over x from -10 to 5.
class RecordingGraph : public MPiecewisePlotTarget
{
public:
    struct Curve
    {
        CString function;
        bool hasDomain;
        MSimpleInterval domain;
    };

    void getRange(int& xMin, int& xMax, int& yMin, int& yMax) const override
    {
        xMin = -10;
        xMax = 5;
        yMin = -10;
        yMax = 10;
    }
    bool plotFunction(const MExpression& function, int colour, const MSimpleInterval* domain) override
    {
        EXPECT_EQ(colour, kColour);
        curves.push_back({ MExpression(function).toSourceText(), domain != nullptr, domain ? *domain : MSimpleInterval() });
        return true;
    }
    void plotOpenPoint(const MOrderedPair& point, int colour) override
    {
        EXPECT_EQ(colour, kColour);
        open.push_back(markOf(point));
    }
    void plotClosedPoint(const MOrderedPair& point, int colour) override
    {
        EXPECT_EQ(colour, kColour);
        closed.push_back(markOf(point));
    }

    static constexpr int kColour = 0x00C000;
    std::vector<Curve> curves;
    Marks open;
    Marks closed;
};

MPiecewiseFunction* read(MPiecewiseFunction& f, const char* text)
{
    EXPECT_TRUE(f.parse(text)) << text;
    return &f;
}

Marks marksIn(const MMathSet& set)
{
    Marks out;
    for (int i = 0; i < set.count(); ++i)
        out.push_back(markOf(*static_cast<const MOrderedPair*>(set.at(i)->getObject())));
    return sorted(out);
}

} // namespace

// ---- text form -----------------------------------------------------------------------

TEST(MPiecewiseFunctionTest, ReadsTheTextFormAndWritesItBack)
{
    struct Case
    {
        const char* text;
        int pieces; // 0: refused
        const char* written;
    };
    const Case cases[] = {
        { "[Piecewise Function [x + 1] if [x < 0], [2x] if [x >= 0]]", 2,
          "[piecewise function [ x + 1 ] if [x < 0], [ 2x ] if [x >= 0]]" },
        // No commas needed; the keyword in any case; blanks collapse.
        { "piecewise [1] if [x < 0] [2] if [x > 1]", 2, "[piecewise function [ 1 ] if [x < 0], [ 2 ] if [x > 1]]" },
        { "  [  PIECEWISE    [1]    if   [x < 0]  ]  ", 1, "[piecewise function [ 1 ] if [x < 0]]" },
        // The function after the condition when no span stands before "if".
        { "piecewise if [x < 0] [1]", 1, "[piecewise function [ 1 ] if [x < 0]]" },
        { "piecewise if [x < 0] [1], if [x > 2] [x]", 2, "[piecewise function [ 1 ] if [x < 0], [ x ] if [x > 2]]" },
        // A later malformed piece ends the reading; the earlier pieces stay.
        { "piecewise [1] if [x < 0], [2] if [x > 1", 1, "[piecewise function [ 1 ] if [x < 0]]" },
        { "piecewise [1] if [x < 0], [2]", 1, "[piecewise function [ 1 ] if [x < 0]]" },
        // Refused: no prefix, no condition, no function, unclosed spans.
        { "function [1] if [x < 0]", 0, "" },
        { "piecewise [1]", 0, "" },
        { "piecewise [1] if x < 0", 0, "" },
        { "piecewise if [x < 0]", 0, "" },
        { "piecewise [1] if [x < 0", 0, "" },
        { "piecewise [1 if [x < 0]", 0, "" },
        { "", 0, "" },
        { "[]", 0, "" },
    };
    for (const Case& c : cases) {
        MPiecewiseFunction f;
        f.addPiece(MExpression(9), MMathList(MMathObject("stale")));
        EXPECT_EQ(f.parse(c.text), c.pieces > 0) << c.text;
        EXPECT_EQ(f.pieceCount(), c.pieces) << c.text;
        if (c.pieces == 0)
            continue;
        EXPECT_EQ(f.toSourceText(), CString(c.written)) << c.text;
        // The written form reads back to itself.
        MPiecewiseFunction again;
        ASSERT_TRUE(again.parse(f.toSourceText())) << c.text;
        EXPECT_EQ(again.toSourceText(), f.toSourceText());
    }
}

TEST(MPiecewiseFunctionTest, PiecesHoldASimplifiedFunctionAndTheConditionsMath)
{
    MPiecewiseFunction f;
    read(f, "piecewise [x^2] if [x < 0], [2 + 3] if [x = 3], [x] if [-1 < x <= 2], [0] if [x < -1 or x > 4]");
    ASSERT_EQ(f.pieceCount(), 4);
    EXPECT_TRUE(f.functionAt(0)->isEquivalentTo(MExpression("x^2")));
    // Reading only tidies the terms; nothing is added up.
    EXPECT_EQ(f.functionAt(1)->toSourceText(), CString("2 + 3"));
    const int kinds[] = { kMathObjectInequality, kMathObjectEquation, kMathObjectCompoundInequality,
                          kMathObjectCompoundInequality };
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(f.conditionAt(i)->count(), 1) << i;
        EXPECT_EQ(f.conditionAt(i)->at(0)->type(), kinds[i]) << i;
    }
    EXPECT_EQ(f.functionAt(4), nullptr);
    EXPECT_EQ(f.conditionAt(-1), nullptr);

    // Text the expression reader refuses stays as an invalid function.
    MPiecewiseFunction bad;
    read(bad, "piecewise [2x +] if [x < 0]");
    ASSERT_EQ(bad.pieceCount(), 1);
    EXPECT_FALSE(bad.functionAt(0)->isValid());
    // Its markup text is an error marker, which must not reach a document.
    EXPECT_FALSE(bad.functionAt(0)->getMarkup(0).isEmpty());
    EXPECT_FALSE(bad.canWriteMarkup(0));
    EXPECT_FALSE(bad.canWriteMarkup(1));
}

TEST(MPiecewiseFunctionTest, AConditionWithoutTextGivesNoSourceText)
{
    MPiecewiseFunction f;
    f.addPiece(MExpression(1), MMathList(MMathObject()));
    EXPECT_FALSE(f.isTextRepresentable());
    EXPECT_EQ(f.toSourceText(), CString());
    // The display then carries no name tag, so its markup cannot be rebuilt.
    MMathList display;
    f.toMathList(display);
    ASSERT_EQ(display.count(), 1);
    EXPECT_EQ(display.at(0)->toSourceText(), CString());
    EXPECT_FALSE(display.at(0)->canWriteMarkup(0));
}

// ---- markup ---------------------------------------------------------------------------

TEST(MPiecewiseFunctionTest, MarkupIsTexCasesOrAsciiMathBraces)
{
    MPiecewiseFunction f;
    read(f, "piecewise [1] if [x < 0] [2] if [x > 1]");
    for (int mode : { 0, 1, 2 })
        EXPECT_TRUE(f.canWriteMarkup(mode)) << mode;
    EXPECT_EQ(f.getMarkup(0), CString("\\begin{cases}1,&x\\lt0\\\\2,&x>1\\end{cases}"));
    EXPECT_EQ(f.getMarkup(1), CString("{(1text(,),xlt0),(2text(,),x>1):}"));

    MPiecewiseFunction one;
    read(one, "piecewise [x + 1] if [x <> 7]");
    EXPECT_EQ(one.getMarkup(0), CString("\\begin{cases}x+1,&x\\ne7\\end{cases}"));
    EXPECT_EQ(one.getMarkup(1), CString("{(x+1text(,),x!=7):}"));
}

// ---- display --------------------------------------------------------------------------

TEST(MPiecewiseFunctionTest, TheDisplayIsABracedTableInAShapeThatRebuildsTheMarkup)
{
    MPiecewiseFunction f;
    read(f, "piecewise [1] if [x < 0] [2] if [x > 1]");
    MMathList display(MMathObject("old"));
    f.toMathList(display);
    ASSERT_EQ(display.count(), 1);
    const MMathObject* object = display.at(0);
    ASSERT_EQ(object->type(), kMathObjectShape);
    EXPECT_EQ(object->toSourceText(), f.toSourceText());
    EXPECT_TRUE(object->isTextRepresentable());
    EXPECT_TRUE(object->canWriteMarkup(0));
    EXPECT_EQ(object->getDelimitedMarkup(0), CString("\\(") + f.getMarkup(0) + "\\)");
    EXPECT_EQ(object->getDelimitedMarkup(1), CString("`") + f.getMarkup(1) + "`");

    const auto* shape = static_cast<const MShape*>(object->getObject());
    EXPECT_EQ(shape->layoutMode(), 3);
    EXPECT_EQ(shape->name(), CString("ManualEdit=") + f.toSourceText());
    ASSERT_EQ(shape->elementCount(), 1);
    const auto* label = dynamic_cast<const MLabel*>(shape->elementAt(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->anchor(), 17);
    EXPECT_EQ(label->position().x, 0);
    EXPECT_EQ(label->position().y, 0);
    ASSERT_EQ(label->content().count(), 1);
    ASSERT_EQ(label->content().at(0)->type(), kMathObjectVerticalList);
    const auto* braced = static_cast<const MVerticalList*>(label->content().at(0)->getObject());
    EXPECT_EQ(braced->bracketCode, 5);
    ASSERT_EQ(braced->count(), 1);
    ASSERT_EQ(braced->row(0)->count(), 1);
    ASSERT_EQ(braced->row(0)->at(0)->type(), kMathObjectShape);
    const auto* table = static_cast<const MShape*>(braced->row(0)->at(0)->getObject());
    EXPECT_EQ(table->layoutMode(), 3);
    EXPECT_EQ(table->elementCount(), 4); // two rows of two cells, no borders

    // The table's middle sits at the math axis: the two rows share the line's
    // height about a point above the baseline.
    const MIntRect b = table->bounds();
    EXPECT_GT(b.top, 0);
    EXPECT_LT(b.bottom, 0);
    EXPECT_GT(b.top + b.bottom, 0);
    EXPECT_GT(display.measure(nullptr).width(), b.right - b.left);

    // The display is stored and read back with its figure, which rebuilds
    // the same markup from its tag.
    const QByteArray bytes = storeWith([&](CArchive& ar) { display.Serialize(ar); });
    MMathList back;
    loadWith(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(back.count(), 1);
    EXPECT_TRUE(back.isEqual(display));
    EXPECT_EQ(back.at(0)->getDelimitedMarkup(0), object->getDelimitedMarkup(0));
    EXPECT_EQ(back.toSourceText(), display.toSourceText());
}

TEST(MPiecewiseFunctionTest, TheNotationHandsPiecewiseSpansOverAndWritesThemBack)
{
    MMathList list;
    list.parseText("Graph [piecewise [x] if [x<1], [3] if [x>=1]] now.", 8640, nullptr);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0)->type(), kMathObjectText);
    EXPECT_EQ(list.at(1)->type(), kMathObjectShape);
    EXPECT_EQ(list.at(2)->type(), kMathObjectText);
    const CString written = list.toSourceText();
    EXPECT_EQ(written, CString("Graph [piecewise function [ x ] if [x < 1], [ 3 ] if [x >= 1]] now."));
    MMathList again;
    again.parseText(written, 8640, nullptr);
    EXPECT_EQ(again.toSourceText(), written);
    EXPECT_TRUE(again.at(1)->isEqual(*list.at(1)));

    // A span the piecewise reader refuses is read like any other.
    for (const char* text : { "[piecewise]", "[piecewise [1]]", "[x if [x < 1]]" }) {
        MMathList other;
        other.parseText(text, 8640, nullptr);
        ASSERT_GE(other.count(), 1) << text;
        EXPECT_NE(other.at(0)->type(), kMathObjectShape) << text;
    }
}

// ---- value and continuity ---------------------------------------------------------------

TEST(MPiecewiseFunctionTest, TheFirstPieceWhoseConditionHoldsGivesTheValue)
{
    MPiecewiseFunction step;
    read(step, "piecewise [x] if [x < 1], [3] if [x >= 1]");
    MPiecewiseFunction mixed;
    read(mixed, "piecewise [5] if [x = 3], [x + 1] if [-1 < x <= 2], [2x] if [x < -4 or x > 6]");
    struct Case
    {
        const MPiecewiseFunction* f;
        double x;
        bool applies;
        double value;
    };
    const Case cases[] = {
        { &step, 1, true, 3 },     { &step, 0.5, true, 0.5 }, { &step, -2, true, -2 },
        { &mixed, 3, true, 5 },    { &mixed, 2, true, 3 },    { &mixed, 0, true, 1 },
        { &mixed, -1, false, 0 },  { &mixed, 7, true, 14 },   { &mixed, 4, false, 0 },
    };
    const MExpression variable("x");
    for (const Case& c : cases) {
        MExpression out;
        ASSERT_EQ(c.f->evaluate(MExpression(c.x), variable, out), c.applies) << c.x;
        if (c.applies) {
            EXPECT_DOUBLE_EQ(valueOf(out), c.value) << c.x;
        }
    }
    // Another variable satisfies no condition.
    MExpression out;
    EXPECT_FALSE(mixed.evaluate(MExpression(3), MExpression("y"), out));
}

TEST(MPiecewiseFunctionTest, ContinuityComparesTheValuesAHundredthEitherSide)
{
    MPiecewiseFunction step;
    read(step, "piecewise [x] if [x < 1], [3] if [x >= 1]");
    MPiecewiseFunction meeting;
    read(meeting, "piecewise [x] if [x < 1], [2 - x] if [x >= 1]");
    MPiecewiseFunction partial;
    read(partial, "piecewise [x] if [x < 1]");
    const MExpression variable("x");
    EXPECT_FALSE(step.isContinuousAt(MExpression(1), variable)); // a jump of 2
    EXPECT_TRUE(step.isContinuousAt(MExpression(0.5), variable));
    EXPECT_TRUE(meeting.isContinuousAt(MExpression(1), variable));
    EXPECT_FALSE(partial.isContinuousAt(MExpression(1), variable)); // no value at 1
}

// ---- plotting ----------------------------------------------------------------------------

TEST(MPiecewiseFunctionTest, EndPointsAreHolesDefinedPointsOrNone)
{
    struct Case
    {
        const char* function;
        int x;
        int expected;
        Mark point;
    };
    const Case cases[] = {
        { "x^2", 3, 2, { 3, 9 } },
        { "(x^2 - 1)/(x - 1)", 1, 1, { 1, 2 } }, // the common factor cancels: a hole
        { "1/(x - 1)", 1, 0, { 0, 0 } },         // an asymptote
        { "7", -2, 2, { -2, 7 } },
    };
    for (const Case& c : cases) {
        MOrderedPair point;
        EXPECT_EQ(classifyEndpoint(MExpression(c.function), MExpression(c.x), point), c.expected) << c.function;
        if (c.expected != 0) {
            EXPECT_EQ(markOf(point), c.point) << c.function;
        }
    }
    MOrderedPair point;
    EXPECT_EQ(classifyEndpoint(MExpression("x"), MExpression("y"), point), 0);
}

TEST(MPiecewiseFunctionTest, PlotDrawsEachPieceOverItsDomainWithItsEndMarks)
{
    struct Curve
    {
        bool hasDomain;
        double low, high;
        int lowClosed, highClosed;
    };
    struct Case
    {
        const char* text;
        std::vector<Curve> curves;
        Marks open;
        Marks closed;
    };
    const Case cases[] = {
        // Pieces that meet with the same value: no marks.
        { "piecewise [x] if [x < 1], [x] if [x >= 1]", { { true, -10, 1, 1, 1 }, { true, 1, 5, 1, 1 } }, {}, {} },
        // A jump: the owning piece's dot and the other's circle.
        { "piecewise [0] if [x < 0], [1] if [x >= 0]", { { true, -10, 0, 1, 1 }, { true, 0, 5, 1, 1 } }, { { 0, 0 } }, { { 0, 1 } } },
        // Both pieces own the point: one dot.
        { "piecewise [x] if [x <= 1], [x] if [x >= 1]", { { true, -10, 1, 1, 1 }, { true, 1, 5, 1, 1 } }, {}, { { 1, 1 } } },
        // Beyond the graph's range: nothing drawn.
        { "piecewise [x] if [x > 7]", {}, {}, {} },
        // Variable on the right: the sides are exchanged.
        { "piecewise [x] if [2 > x]", { { true, -10, 2, 1, 1 } }, { { 2, 2 } }, {} },
        // A single point, and a curve with one point left out.
        { "piecewise [5] if [x = 2]", {}, {}, { { 2, 5 } } },
        { "piecewise [x] if [x <> 2]", { { false, 0, 0, 0, 0 } }, { { 2, 2 } }, {} },
        // Between two bounds (clipped to the range, the marks at the bounds).
        { "piecewise [x] if [-1 < x <= 2]", { { true, -1, 2, 0, 0 } }, { { -1, -1 } }, { { 2, 2 } } },
        { "piecewise [x] if [-20 <= x < 3]", { { true, -10, 3, 0, 0 } }, { { 3, 3 } }, { { -20, -20 } } },
        { "piecewise [x] if [x < -1 or x >= 4]", { { true, -10, -1, 1, 1 }, { true, 4, 5, 1, 1 } }, { { -1, -1 } }, { { 4, 4 } } },
    };
    for (const Case& c : cases) {
        MPiecewiseFunction f;
        read(f, c.text);
        RecordingGraph graph;
        f.plot(graph, RecordingGraph::kColour);
        ASSERT_EQ(graph.curves.size(), c.curves.size()) << c.text;
        for (size_t i = 0; i < c.curves.size(); ++i) {
            const RecordingGraph::Curve& got = graph.curves[i];
            EXPECT_EQ(got.hasDomain, c.curves[i].hasDomain) << c.text << " " << i;
            if (!got.hasDomain)
                continue;
            EXPECT_DOUBLE_EQ(got.domain.low, c.curves[i].low) << c.text << " " << i;
            EXPECT_DOUBLE_EQ(got.domain.high, c.curves[i].high) << c.text << " " << i;
            EXPECT_EQ(got.domain.lowClosed, c.curves[i].lowClosed) << c.text << " " << i;
            EXPECT_EQ(got.domain.highClosed, c.curves[i].highClosed) << c.text << " " << i;
        }
        EXPECT_EQ(sorted(graph.open), c.open) << c.text;
        EXPECT_EQ(sorted(graph.closed), c.closed) << c.text;
    }
}

TEST(MPiecewiseFunctionTest, ConditionsAPieceCannotDrawAreRefused)
{
    const MExpression function("x");
    struct Case
    {
        const char* condition;
        bool drawn;
    };
    const Case cases[] = {
        { "[x < 1]", true },
        { "[x > 7]", true },             // outside the range: nothing to draw, still fine
        { "[2x = 4]", false },           // the variable side has a coefficient
        { "[1 < 2]", false },            // no variable side
        { "[x > 1 and x > 2]", false },  // not one greater and one less bound
        { "[1/(x - 1) = 1]", false },
        { "[x = 1/0]", false },          // no value at the bound
    };
    MPiecewiseFunction f;
    for (const Case& c : cases) {
        MMathList condition;
        condition.parseText(c.condition, 8640, nullptr);
        RecordingGraph graph;
        MMathSet open;
        MMathSet closed;
        open.add(MMathObject(MOrderedPair(MExpression(9), MExpression(9))));
        EXPECT_EQ(f.drawPiece(graph, function, condition, open, closed, RecordingGraph::kColour), c.drawn)
            << c.condition;
        // The sets are emptied first.
        const Marks left = marksIn(open);
        EXPECT_EQ(std::count(left.begin(), left.end(), Mark(9, 9)), 0) << c.condition;
    }
    // A condition of two elements.
    MMathList two;
    two.parseText("[x < 1] and [x > 0]", 8640, nullptr);
    ASSERT_GT(two.count(), 1);
    RecordingGraph graph;
    MMathSet open;
    MMathSet closed;
    EXPECT_FALSE(f.drawPiece(graph, function, two, open, closed, RecordingGraph::kColour));
    EXPECT_TRUE(graph.curves.empty());
}

TEST(MPiecewiseFunctionTest, NestingInConditionsIsCapped)
{
    // A typed text may nest piecewise functions in their own conditions;
    // past eight levels a span is read as ordinary math, so reading stays
    // short and the stack safe however deep the text goes.
    auto nested = [](int levels) {
        CString text("piecewise [1] if [x < 0]");
        for (int i = 0; i < levels; ++i)
            text = CString("piecewise [1] if [") + text + "]";
        return CString("[") + text + "]";
    };
    // How deep shapes nest in a display: a piecewise function is three
    // levels (its shape, the table, the cell).
    std::function<int(const MMathList&)> shapeDepth = [&shapeDepth](const MMathList& list) {
        int deepest = 0;
        for (int i = 0; i < list.count(); ++i) {
            const MMathObject* object = list.at(i);
            if (object->type() == kMathObjectVerticalList) {
                const auto* rows = static_cast<const MVerticalList*>(object->getObject());
                for (int r = 0; r < rows->count(); ++r)
                    deepest = std::max(deepest, shapeDepth(*rows->row(r)));
            } else if (object->type() == kMathObjectShape) {
                std::function<int(const MShape&)> inShape = [&](const MShape& shape) {
                    int inner = 0;
                    for (int e = 0; e < shape.elementCount(); ++e) {
                        const MGeometryElement* element = shape.elementAt(e);
                        if (const auto* sub = dynamic_cast<const MShape*>(element))
                            inner = std::max(inner, inShape(*sub));
                        else if (const auto* label = dynamic_cast<const MLabel*>(element))
                            inner = std::max(inner, shapeDepth(label->content()));
                    }
                    return 1 + inner;
                };
                deepest = std::max(deepest, inShape(*static_cast<const MShape*>(object->getObject())));
            }
        }
        return deepest;
    };
    MMathList shallow;
    shallow.parseText(nested(3), 8640, nullptr);
    ASSERT_EQ(shallow.count(), 1);
    ASSERT_EQ(shallow.at(0)->type(), kMathObjectShape);
    EXPECT_EQ(shapeDepth(shallow), 3 * 4);

    MMathList deep;
    deep.parseText(nested(60), 8640, nullptr);
    ASSERT_EQ(deep.count(), 1);
    EXPECT_EQ(deep.at(0)->type(), kMathObjectShape);
    EXPECT_EQ(shapeDepth(deep), 3 * 8);
}

}  // namespace mpiecewisefunction_test
