// What a math list paints lies inside the extent it measures: rows of
// questions and choices are spaced by the extents, so a radical's overbar, a
// brace's tip or a figure's arrowhead that reached past its extent would
// reach into the row above or below, and a figure's into its neighbour
// beside it. The ink is found on an image at one
// twip a pixel, with a wide border so that ink past the extent shows.

#include "geometry/mgeometrygraph.h"
#include "geometry/mlinegraph.h"
#include "geometry/mlinesegment.h"
#include "geometry/mshape.h"
#include "geometry/msimplepolygon.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "util/textrun.h"
#include "util/twipspainter.h"
#include "../util/paintingtesting.h"

#include <gtest/gtest.h>

#include <vector>

namespace mmathlist_extent_test {

namespace {

constexpr int kBorderTwips = 400;

struct Sample
{
    const char* name;
    MMathList list;
    // A drawing of strokes keeps inside its ends too; the glyphs of text and
    // math may overhang their advance, as type does.
    bool drawing = false;
};

// How far the ink rises above the ascent, sinks below the depth and
// reaches past the left and right ends, in twips (0 or less when it keeps
// inside).
struct Overshoot
{
    int above = 0;
    int below = 0;
    int before = 0;
    int after = 0;
};

Overshoot overshootOf(MMathList& list)
{
    MScratchTwipsPainter scratch;
    const MTextExtent e = list.measure(scratch.painter());
    const int columns = e.width() + 2 * kBorderTwips;
    const int rows = e.height() + 2 * kBorderTwips;
    const QImage image = paintedTwipsWindow(-kBorderTwips, e.ascent() + kBorderTwips, columns, rows, 1,
                                            [&list](QPainter* painter) {
                                                MIntPoint origin(0, 0);
                                                list.draw(painter, origin, 0);
                                            });
    int top = 0, bottom = 0, left = 0, right = 0;
    findContentBounds(image, top, bottom, left, right, 0xFFFFFFFFu);
    EXPECT_LT(top, rows) << "nothing painted";
    return Overshoot{ kBorderTwips - top, kBorderTwips - bottom, kBorderTwips - left, kBorderTwips - right };
}

MMathList expression(const char* text)
{
    return MMathList(MMathObject(MExpression(text)));
}

MMathList solutionSet(const std::vector<const char*>& values)
{
    MSolutionSet set;
    for (const char* value : values)
        set.addSolution(MExpression(value));
    return MMathList(MMathObject(set));
}

MMathList figure(MShape* shape)
{
    shape->setLayoutMode(3);
    MMathList list;
    list.appendShape(shape);
    return list;
}

std::vector<Sample> samples()
{
    std::vector<Sample> out;
    for (const char* text : { "sqrt(89)", "sqrt(x)", "(-5 + sqrt(89))/8", "3sqrt(2x^3)", "root(3, x)", "root(3, 54x^4)",
                              "sqrt(x/2)", "sqrt(x^2 + 1)", "abs(x - 1)", "abs(x/2)", "floor(n)", "x^2", "e^(x^2)",
                              "(x + 1)/(x - 1)", "sqrt(sqrt(x))" })
        out.push_back({ text, expression(text) });
    out.push_back({ "set of two values", solutionSet({ "1", "2" }) });
    out.push_back({ "set of radicals", solutionSet({ "(-5 + sqrt(89))/8", "(-5 - sqrt(89))/8" }) });
    out.push_back({ "set of fractions", solutionSet({ "3/4", "-1/2" }) });

    auto* arrow = new MLineSegment(0, 0, 100, 30, CString("arrow"));
    arrow->addArrows(10, false);
    out.push_back({ "segment with arrowheads", figure(arrow), true });
    auto* shape = new MShape;
    auto* triangle = new MSimplePolygon;
    triangle->addPoint(MPoint(0, 0));
    triangle->addPoint(MPoint(100, 1000));
    triangle->addPoint(MPoint(200, 0));
    triangle->style().setWidth(40);
    shape->addElement(triangle);
    out.push_back({ "sharp triangle", figure(shape), true });
    // An axis arrowhead's mitred tip reaches past the axis's end, at each
    // side of a plane and of a number line.
    out.push_back({ "plane", figure(new MGeometryGraph(-5, 5, -5, 5, 1440, 1440, 1, 1, 0, 1, CString(), 1, 1, 1)),
                    true });
    out.push_back({ "number line", figure(MLineGraph(-5, 5, 2.0).buildAxis(0, 255, 7, 0)), true });
    return out;
}

} // namespace

TEST(MMathListExtentTest, WhatAListPaintsLiesInsideItsExtent)
{
    for (int size : { 240, 180, 360 }) {
        for (Sample& sample : samples()) {
            sample.list.setFontSize(size);
            const Overshoot o = overshootOf(sample.list);
            EXPECT_LE(o.above, 0) << sample.name << " at " << size << ": ink above the ascent";
            EXPECT_LE(o.below, 0) << sample.name << " at " << size << ": ink below the depth";
            if (sample.drawing) {
                EXPECT_LE(o.before, 0) << sample.name << " at " << size << ": ink before the left end";
                EXPECT_LE(o.after, 0) << sample.name << " at " << size << ": ink after the right end";
            }
        }
    }
}

} // namespace mmathlist_extent_test
