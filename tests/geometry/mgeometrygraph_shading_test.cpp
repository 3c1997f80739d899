// Inequalities and systems on the plane: which boundary and side, the shape
// trees and their styles, the shaded bands, and the picture of a plane with
// a parabola and a shaded inequality against its reference.

#include "geometrytesting.h"

#include "../ui/referenceimage.h"
#include "support/archivetesting.h"

#include "geometry/mgeometrygraph.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"

#include "math/mexpression.h"
#include "math/minequality.h"
#include "math/msimpleinterval.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include "support/sourcetree.h"

namespace mgeometrygraph_shading_test {

namespace {

constexpr double kUnit = 144;
constexpr int kGrey = 0x323232;

MGeometryGraph plane()
{
    return MGeometryGraph(-10, 10, -10, 10, 2880, 2880, 0, 0, 0, 0, CString(), 1, 1, 0);
}

MShape* graphOne(MGeometryGraph& graph, const char* text)
{
    const MInequality inequality(text);
    return graph.plotInequality(&inequality, 0xFF0000, 0xFF0000, kGrey, 50, MCurveOptions::bare());
}

MShape* child(const MShape* shape, const char* name)
{
    if (!shape)
        return nullptr;
    for (int i = 0; i < shape->elementCount(); ++i) {
        if (shape->elementAt(i)->name() == name)
            return dynamic_cast<MShape*>(shape->elementAt(i));
    }
    return nullptr;
}

std::vector<MSimplePolygon*> polygons(const MShape* shading)
{
    std::vector<MSimplePolygon*> out;
    for (int i = 0; shading && i < shading->elementCount(); ++i) {
        if (auto* p = dynamic_cast<MSimplePolygon*>(shading->elementAt(i)))
            out.push_back(p);
    }
    return out;
}

// The polygon's extent in graph units.
struct Box {
    double left, right, bottom, top;
};

Box extent(const MSimplePolygon& polygon)
{
    Box b{ 1e9, -1e9, 1e9, -1e9 };
    MPoint p;
    for (int i = 0; polygon.pointAt(i, p); ++i) {
        b.left = std::min(b.left, p.x / kUnit);
        b.right = std::max(b.right, p.x / kUnit);
        b.bottom = std::min(b.bottom, p.y / kUnit);
        b.top = std::max(b.top, p.y / kUnit);
    }
    return b;
}

} // namespace

TEST(InequalityShadingTest, TheBoundaryIsFoundOnEitherSideInEitherCase)
{
    struct Case {
        const char* text;
        int graphable;
        const char* boundary;
        int direction;
        int ofX;
    };
    const Case cases[] = {
        { "y < 2x + 1", 1, "2x + 1", 1, 1 },   { "3 > y", 1, "3", 1, 1 },
        { "x^2 - 1 <= y", 1, "x^2 - 1", 0, 1 }, { "x <= 2", 1, "2", 1, 0 },
        { "Y <= 2X", 1, "2X", 1, 1 },          { "X < 2Y", 1, "2Y", 1, 0 },
        { "X > Y", 1, "X", 1, 1 },             { "x + y < 5", 0, "", 0, 0 },
        { "y < y + x", 0, "", 0, 0 },
    };
    MGeometryGraph graph = plane();
    for (const Case& c : cases) {
        MExpression boundary;
        int direction = -1, ofX = -1;
        ASSERT_EQ(graph.getInequalityBoundary(MInequality(c.text), &boundary, &direction, &ofX), c.graphable)
            << c.text;
        if (!c.graphable)
            continue;
        EXPECT_TRUE(boundary.isEquivalentTo(MExpression(c.boundary))) << c.text << ": " << boundary.toText().constData();
        EXPECT_EQ(direction, c.direction) << c.text;
        EXPECT_EQ(ofX, c.ofX) << c.text;
    }
}

TEST(InequalityShadingTest, AStrictInequalityHasADashedBoundaryAndShadingBelowIt)
{
    MGeometryGraph graph = plane();
    MShape* result = graphOne(graph, "y < 2x + 1");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->name(), "Inequality");
    ASSERT_EQ(result->elementCount(), 2);
    EXPECT_EQ(result->elementAt(0)->name(), "Boundary");
    EXPECT_EQ(result->elementAt(1)->name(), "Shading");
    EXPECT_EQ(graph.elementAt(graph.elementCount() - 1), result);

    MShape* boundary = child(result, "Boundary");
    ASSERT_EQ(boundary->elementCount(), 3);
    MShape* curves = child(boundary, "Curve Group");
    MShape* heads = child(boundary, "Arrowhead Group");
    ASSERT_TRUE(curves && heads && child(boundary, "Point Elements Group"));
    ASSERT_EQ(curves->elementCount(), 1);
    EXPECT_NE(dynamic_cast<MSimplePolyLine*>(curves->elementAt(0)), nullptr);
    EXPECT_EQ(curves->elementAt(0)->style().width(), 30);
    EXPECT_EQ(curves->elementAt(0)->style().lineStyle(), kLineBigDash);
    EXPECT_EQ(heads->elementCount(), 2);
    EXPECT_EQ(heads->elementAt(0)->style().width(), 25);

    const std::vector<MSimplePolygon*> bands = polygons(child(result, "Shading"));
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0]->filled(), 1);
    EXPECT_EQ(bands[0]->style().width(), 0);
    EXPECT_EQ(bands[0]->style().alpha(), 50);
    EXPECT_EQ(bands[0]->style().color(), kGrey);
    // The band starts where the line leaves the plane at the bottom
    // (x = -5.5) and reaches the right edge; it goes down to y = -10.
    const Box box = extent(*bands[0]);
    EXPECT_NEAR(box.left, -5.5, 0.011);
    EXPECT_NEAR(box.right, 10, 1e-9);
    EXPECT_NEAR(box.bottom, -10, 1e-9);
    EXPECT_NEAR(box.top, 10, 1e-9);
    // Straight edges cost only their corners.
    EXPECT_LE(bands[0]->rawPointCount(), 8);
}

TEST(InequalityShadingTest, SidesAndOrientations)
{
    struct Case {
        const char* text;
        int lineStyle;
        size_t bands;
        Box box;
    };
    const Case cases[] = {
        { "y >= x^2", kLineSolid, 1, { -3.16, 3.16, 0, 10 } },
        { "3 > y", kLineBigDash, 1, { -10, 10, -10, 3 } },
        { "x <= 2", kLineSolid, 1, { -10, 2, -10, 10 } },
        { "y > 1/x", kLineBigDash, 2, { -10, 10, -10, 10 } },
    };
    for (const Case& c : cases) {
        MGeometryGraph graph = plane();
        MShape* result = graphOne(graph, c.text);
        ASSERT_NE(result, nullptr) << c.text;
        MShape* curves = child(child(result, "Boundary"), "Curve Group");
        ASSERT_GT(curves->elementCount(), 0);
        EXPECT_EQ(curves->elementAt(0)->style().lineStyle(), c.lineStyle) << c.text;
        const std::vector<MSimplePolygon*> bands = polygons(child(result, "Shading"));
        ASSERT_EQ(bands.size(), c.bands) << c.text;
        Box all{ 1e9, -1e9, 1e9, -1e9 };
        for (MSimplePolygon* p : bands) {
            const Box b = extent(*p);
            all = { std::min(all.left, b.left), std::max(all.right, b.right), std::min(all.bottom, b.bottom),
                    std::max(all.top, b.top) };
        }
        EXPECT_NEAR(all.left, c.box.left, 0.02) << c.text;
        EXPECT_NEAR(all.right, c.box.right, 0.02) << c.text;
        EXPECT_NEAR(all.bottom, c.box.bottom, 0.02) << c.text;
        EXPECT_NEAR(all.top, c.box.top, 0.02) << c.text;
    }
    // Right of the y axis, 1/x is above the top edge until x = 0.1.
    MGeometryGraph graph = plane();
    const std::vector<MSimplePolygon*> bands = polygons(child(graphOne(graph, "y > 1/x"), "Shading"));
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_NEAR(extent(*bands[1]).left, 0.1, 0.011);
    EXPECT_LT(extent(*bands[0]).right, 0);
}

TEST(InequalityShadingTest, SystemsShadeOnlyWhereEveryInequalityHolds)
{
    struct Case {
        std::vector<const char*> texts;
        bool graphed;
        size_t bands;
        double left, right;
    };
    const Case cases[] = {
        { { "y > x", "y < 4" }, true, 1, -10, 4 },
        { { "y > x", "y < 4", "x > -2" }, true, 1, -2, 4 },
        { { "y > x", "y < 4", "3 > x" }, true, 1, -10, 3 },
        { { "y > x", "y < 4", "x > -2", "x < -3" }, true, 0, 0, 0 },
        { { "y > x", "x + y < 5" }, false, 0, 0, 0 },
        { { "y > x", "x < y^2" }, false, 0, 0, 0 },
        { {}, true, 1, -10, 10 },
    };
    for (const Case& c : cases) {
        MGeometryGraph graph = plane();
        const int axes = graph.elementCount();
        std::vector<MInequality> list;
        for (const char* t : c.texts)
            list.emplace_back(t);
        MShape* system = graph.plotInequalitySystem(list.data(), int(list.size()), 0xFF0000, 0xFF0000, kGrey, 50,
                                                    MCurveOptions::bare(), 1);
        ASSERT_EQ(system != nullptr, c.graphed) << c.texts.size();
        if (!system) {
            EXPECT_EQ(graph.elementCount(), axes);
            continue;
        }
        EXPECT_EQ(system->name(), "System of Inequalities");
        ASSERT_EQ(system->elementCount(), 3);
        MShape* curves = child(system, "Curve Group");
        ASSERT_NE(curves, nullptr);
        EXPECT_EQ(curves->elementCount(), int(c.texts.size()));
        if (!c.texts.empty()) {
            MShape* first = child(curves, "Boundary 1 Curve");
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->elementAt(0)->style().lineStyle(), kLineBigDash);
            EXPECT_NE(child(child(system, "Arrowhead Group"), "Boundary 1 Arrowheads"), nullptr);
        }
        const std::vector<MSimplePolygon*> bands = polygons(child(system, "Shading"));
        ASSERT_EQ(bands.size(), c.bands);
        EXPECT_EQ(system->elementAt(2)->name(), "Shading");
        if (c.bands == 0)
            continue;
        const Box box = extent(*bands[0]);
        EXPECT_NEAR(box.left, c.left, 0.011);
        EXPECT_NEAR(box.right, c.right, 0.011);
        // The curves were moved out; only the system is left on the graph.
        EXPECT_EQ(graph.elementCount(), axes + 1);
    }
}

TEST(InequalityShadingTest, ShadingBetweenCurvesAndEmptyRanges)
{
    MGeometryGraph graph = plane();
    const MExpression top("4"), bottom("x^2");
    MShape* between = graph.shadeBetween(&top, &bottom, 1, kGrey, 50);
    ASSERT_NE(between, nullptr);
    const std::vector<MSimplePolygon*> bands = polygons(between);
    // The smaller value stays below the top edge everywhere, so the band
    // runs across the plane, from the parabola up to 4 and from 4 up to the
    // top edge where the parabola leaves the plane.
    ASSERT_EQ(bands.size(), 1u);
    const Box box = extent(*bands[0]);
    EXPECT_NEAR(box.left, -10, 1e-9);
    EXPECT_NEAR(box.right, 10, 0.011);
    EXPECT_NEAR(box.bottom, 0, 1e-3);
    EXPECT_NEAR(box.top, 10, 1e-9);
    EXPECT_EQ(graph.shadeToEdge(MExpression("x"), 1, 3, 3, 1, kGrey, 50), nullptr);
    EXPECT_EQ(graph.shadeToEdge(MExpression("x + y"), 1, -10, 10, 1, kGrey, 50), nullptr);
    const int direction = 3;
    const MExpression line("x");
    EXPECT_EQ(graph.shadeSystem(&line, &direction, 1, -10, 10, 1, kGrey, 50), nullptr);
    // A reversed range is put in order before it is clamped to the plane.
    double low = 5, high = -20, dMin = 0, dMax = 0;
    ASSERT_EQ(graph.clampShadingRange(&low, &high, &dMin, &dMax, 0), 1);
    EXPECT_EQ(low, -10);
    EXPECT_EQ(high, 5);
}

TEST(InequalityShadingTest, APlaneWithAParabolaAndAShadedInequalityMatchesItsReference)
{
    const std::string reference = sourceTreePath("/tests/geometry/references/plane.png").toStdString();
    // -5..5 on 2 x 2 inches with grid, numbers and names; the picture has a
    // margin of 210 page units round the plane for the overshooting axes.
    MGeometryGraph graph(-5, 5, -5, 5, 2880, 2880, 1, 1, 1, 1, CString("P"), 1, 1, 0);
    const MExpression parabola("x^2 - 3");
    ASSERT_NE(graph.plotFunction(&parabola, 0xFF0000, 0xFF0000, MCurveOptions::bare()), nullptr);
    const MInequality inequality("y < x - 1");
    ASSERT_NE(graph.plotInequality(&inequality, 0x0000FF, 0x0000FF, kGrey, 50, MCurveOptions::bare()), nullptr);
    constexpr int kSide = 220; // pixels, 15 page units each
    const MIntPoint origin(1650, -1650);
    const QImage painted = paintedImage(graph, kSide, kSide, origin).convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIsSet("OMNARO_WRITE_REFERENCES")) {
        ASSERT_TRUE(painted.save(QString::fromStdString(reference)));
        return;
    }
    const QImage expected = QImage(QString::fromStdString(reference)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(expected.size(), painted.size()) << reference;
    EXPECT_LE(countDifferentPixels(painted, expected, 48), kSide * kSide / 100);

    // Exact geometry: the parabola's vertex at (0, -3) is blue, a point well
    // inside the shading is grey, one above the boundary is white.
    auto pixelAt = [&](double gx, double gy) {
        const int px = int(std::floor((origin.x + gx * 288) / 15));
        const int py = int(std::floor(-(origin.y + gy * 288) / 15));
        return painted.pixel(px, py);
    };
    const QRgb vertex = pixelAt(0, -3);
    EXPECT_GT(qBlue(vertex), 200);
    EXPECT_LT(qRed(vertex), 100);
    const QRgb shaded = pixelAt(3.5, -3.5);
    EXPECT_LT(qGray(shaded), 240);
    EXPECT_GT(qGray(shaded), 150);
    EXPECT_EQ(qGray(pixelAt(-3.5, 3.5)), 255);
}

TEST(InequalityShadingTest, TheInequalityDecidesWhatItsBoundaryIsAFunctionOfAndWhereItRuns)
{
    // A plain curve's options say x or y and a domain; a boundary takes both
    // from its inequality and the plane, whatever the options say.
    const MSimpleInterval narrow(-1, 1, 1, 1);
    const MCurveOptions asked[] = { MCurveOptions::bare().ofY(), MCurveOptions::bare().within(&narrow) };
    for (const char* text : { "y < x - 1", "x >= 2" }) {
        const MInequality inequality(text);
        MGeometryGraph plain = plane();
        ASSERT_NE(plain.plotInequality(&inequality, 0xFF0000, 0xFF0000, kGrey, 50, MCurveOptions::bare()), nullptr);
        const QByteArray expected = storeObject(&plain);
        for (const MCurveOptions& options : asked) {
            MGeometryGraph graph = plane();
            ASSERT_NE(graph.plotInequality(&inequality, 0xFF0000, 0xFF0000, kGrey, 50, options), nullptr) << text;
            EXPECT_EQ(storeObject(&graph), expected) << text;
        }
    }
}

TEST(InequalityShadingTest, AWideRangeIsShadedWithABoundedNumberOfColumns)
{
    // Two hundred thousand units: a column every 0.01 would be twenty
    // million; the columns are spread to stay within twenty thousand.
    MGeometryGraph graph(-100000, 100000, -10, 10, 2880, 2880, 0, 0, 0, 0, CString(), 1, 1, 0);
    const MExpression boundary("x^2/1000000000");
    MShape* shading = graph.shadeToEdge(boundary, 1, -100000, 100000, 1, kGrey, 50);
    ASSERT_NE(shading, nullptr);
    const std::vector<MSimplePolygon*> bands = polygons(shading);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_LE(bands[0]->rawPointCount(), 2 * 20002);
    EXPECT_GT(bands[0]->rawPointCount(), 4);
    const Box box = extent(*bands[0]);
    EXPECT_NEAR(box.left * kUnit / (2880.0 / 200000), -100000, 1e-6);
}

// Each thread keeps the column values of its last sweeps, so a boundary
// shaded again (on the next plane of a set of choices) is not evaluated
// again: the plane shaded from kept values must be, byte for byte, the
// plane shaded from values worked out afresh. Between the cases more
// sweeps than are kept are made, so every first shading is a fresh one.
TEST(InequalityShadingTest, BoundariesShadedAgainFromKeptValuesMatchFreshOnes)
{
    const std::vector<std::vector<const char*>> systems = {
        { "y > 2/3x + 1", "y <= -4x - 3" },
        { "y < 1/x", "y > -5" },
        { "y >= x^2 - 4", "x < 3" },
        { "y < 2^x", "y > x/(x - 2)" },
        { "y > (x + 1)(x - 3)/4" },
        { "y < abs(x) - 2", "y > sqrt(x + 9)" },
        { "Y <= 2X", "X > -7/2" },
    };
    auto shaded = [](const std::vector<const char*>& texts, int width) {
        MGeometryGraph graph(-10, 10, -10, 10, width, width, 0, 0, 0, 0, CString(), 1, 1, 0);
        std::vector<MInequality> list;
        for (const char* t : texts)
            list.emplace_back(t);
        graph.plotInequalitySystem(list.data(), int(list.size()), 0xFF0000, 0xFF0000, kGrey, 50, MCurveOptions(), 0);
        return storeObject(&graph);
    };
    auto flush = [&]() {
        for (int k = 1; k <= 12; ++k) {
            const QByteArray text = QByteArray("y < x + ") + QByteArray::number(k);
            shaded({ text.constData() }, 1872);
        }
    };
    for (const std::vector<const char*>& texts : systems) {
        flush();
        const QByteArray fresh = shaded(texts, 1872);
        EXPECT_EQ(shaded(texts, 1872), fresh) << texts.front();
        // A plane of another size has its own page points but the same columns.
        flush();
        const QByteArray freshWide = shaded(texts, 3600);
        EXPECT_EQ(shaded(texts, 3600), freshWide) << texts.front();
        EXPECT_NE(freshWide, fresh);
    }
}

}  // namespace mgeometrygraph_shading_test
