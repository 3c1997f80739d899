// The pages of constructed objects: styled text, small math objects,
// function graphs, number lines, figures, vertical lists, coordinate-plane
// graphs and a table. The arguments below fix what each page shows; every
// page owns what it builds and releases it when it returns.

#include "printtestpages.h"

#include "geometry/marc.h"
#include "geometry/mgeometrygraph.h"
#include "geometry/mgraph.h"
#include "geometry/minterval.h"
#include "geometry/mlabel.h"
#include "geometry/mlinegraph.h"
#include "geometry/mlinesegment.h"
#include "geometry/mpointelement.h"
#include "geometry/mpolygon.h"
#include "geometry/mquadrilaterals.h"
#include "geometry/mroundsolids.h"
#include "geometry/mshape.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolyline.h"
#include "geometry/mspiral.h"
#include "geometry/mtriangle.h"
#include "geometry/mtriangularprismex.h"
#include "math/mapproximation.h"
#include "math/mcompoundinequality.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mfancytext.h"
#include "math/mgraphfeature.h"
#include "math/minequality.h"
#include "math/mlinearequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/morderedntuple.h"
#include "math/morderedpair.h"
#include "math/msolutionset.h"
#include "math/mtable.h"
#include "math/mverticallist.h"
#include "util/fonts.h"
#include "util/textrun.h"

#include <QPainter>

#include <cmath>
#include <memory>

using namespace printtest;

namespace {

// Colours are integers with red in the low byte and blue in the high one, as the samples that name
// their colour show: red is 0x0000FF and blue 0xFF0000. The brown 0x13458B is thus red 0x8B, green
// 0x45, blue 0x13, the reverse of web notation.
constexpr int kBlack = 0x000000;
// The corner codes of moveCornerToOrigin.
constexpr int kBottomLeft = 1;
constexpr int kBottomRight = 2;
constexpr int kTopLeft = 4;
// A graph feature that shades nothing.
constexpr int kRelationNone = kFeatureRelationNone;
// Number-line ends that stand for no end.
constexpr double kUnboundedLow = -9999999.9;
constexpr int kAnchorLabel = 68;
constexpr int kAnchorOpenArc = 65;

// The flags add up from single bits. The sample texts give 1 for bold and 3 for bold-italic, so
// italic is 2; 6 for italic-underline, so underline is 4; and 8 for overline.
// Bold-italic-underline is then 1 + 2 + 4 = 7.
MFancyText fancy(const char* text, int flags, int size, const char* family, int colour)
{
    return MFancyText(CString(text), flags, size, CString(family), colour);
}

// A figure is drawn from the top-left corner of its bounds.
void drawFigure(QPainter& painter, MGeometryElement& figure, MIntPoint& cursor)
{
    // This moves the figure itself, not a copy, so anything that changes its bounds (arrows,
    // labels, added elements) has to be in place before drawFigure is called.
    figure.moveCornerToOrigin(kTopLeft);
    drawPrintableSample(painter, figure, cursor);
}

// Plotted with the four plotting switches on and the 0.01 step.
void plotCurve(MGeometryGraph& graph, const char* text, int curve, int mark)
{
    // The curve that plotFunction returns is dropped here. A caller that needs it afterwards, or
    // that must set options on the expression first, calls plotFunction itself, as
    // printGeoGraphsTestPage does.
    const MExpression expression(text);
    graph.plotFunction(&expression, curve, mark, MCurveOptions());
}

// The caller owns the result and holds it in a unique_ptr. Height comes before width: the radian
// graph passes 2880, 3600 and is therefore wider than tall.
MGeometryGraph* newGeometryGraph(int xMin, int xMax, int yMin, int yMax, double height, double width, int equalScale,
                                 int xKind, int wholeSteps)
{
    return new MGeometryGraph(xMin, xMax, yMin, yMax, height, width, 1, 1, equalScale, 1, CString(), xKind, 1,
                              wholeSteps);
}

// The position is fixed at the origin, so this suits labels handed to a figure method that takes a
// label. The open arc builds its MLabel directly because that one needs a position of its own.
MLabel label(const char* text, int anchor)
{
    return MLabel(text, MPoint(0, 0), anchor, CString());
}

} // namespace

void printFancyTextTestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - Fancy Text Print Test", cursor);
    // Samples appear from the top of the page down in array order. The array cannot be const,
    // because drawPrintableSample takes its object by non-const reference.
    MFancyText samples[] = {
        fancy("Times New Roman, 12pt, black", 0, 12, "Times New Roman", kBlack),
        fancy("Times New Roman, 12pt, black, bold-italic", 3, 12, "Times New Roman", kBlack),
        fancy("Times New Roman, 14pt, red", 0, 14, "Times New Roman", 0x0000FF),
        fancy("Arial, 12pt, blue, bold", 1, 12, "Arial", 0xFF0000),
        fancy("Arial, 16pt, green, italic-underline", 6, 16, "Arial", 0x00FF00),
        fancy("Symbol, 6pt, black, bold-italic-underline", 7, 6, "Symbol", kBlack),
        fancy("Times New Roman, 10pt, black, overline", 8, 10, "Times New Roman", kBlack),
        fancy("Times New Roman, 24pt, black, overline", 8, 24, "Times New Roman", kBlack),
        fancy("AB", 8, 12, "Times New Roman", kBlack),
        fancy("PQ", 8, 12, "Times New Roman", kBlack),
        fancy("Aj", 8, 12, "Times New Roman", kBlack),
    };
    for (MFancyText& sample : samples)
        drawPrintableSample(painter, sample, cursor);
}

void printSimpleMathObjectsTestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - Simple MMathObjects Print Test", cursor);
    MSolutionSet two;
    for (const char* text : { "1", "2" })
        two.appendSolution(MExpression(text), 1);
    MSolutionSet three;
    for (const char* text : { "-3/4", "pi", "sqrt(2)/2" })
        three.appendSolution(MExpression(text), 1);
    MApproximation approximation1("y ~= 6.2");
    MApproximation approximation2("(x+1)/2 ~= x/2 + 1");
    MOrderedPair pair1(MExpression(8), MExpression(-10));
    MOrderedPair pair2(MExpression("1/2"), MExpression("1/(2/3)"));
    MOrderedNTuple tuple1(MExpression("2x"), MExpression("3y"), MExpression("4z"));
    MOrderedNTuple tuple2(MExpression("1/2"), MExpression("(1/2)/3"), MExpression("4/(5/6)+1"));
    MFancyText brown = fancy("This sentence is brown, 14 points.", 0, 14, "Times New Roman", 0x13458B);
    MMathObject text(CString("This is a CString"));
    // These are pointers to locals of different types, drawn through their common base. The order
    // here sets the order on the page, and a new sample needs both a declaration above and an
    // entry in this list.
    MPrintable* samples[] = { &two, &three, &approximation1, &approximation2, &pair1, &pair2, &tuple1, &tuple2,
                              &brown, &text };
    for (MPrintable* sample : samples)
        drawPrintableSample(painter, *sample, cursor);
}

void printGraphTestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - MGraph Print Test", cursor);
    // The first four numbers are the window: x from -10 to 10, y from -10 to 10. The parabola xx/2
    // - 3 (xx is x squared) reaches y = 10 where xx = 26, near x = -5.1 and 5.1, and leaves the
    // window there.
    MGraph first(-10, 10, -10, 10, 2.0, 2.0);
    first.addFunction(MGraphFunction(MExpression("xx/2 - 3"), 0x0000FF, 25, 10, kRelationNone));
    first.addFunction(MGraphFunction(MExpression("root(3, x^2-5x+5)"), 0xFF0000, 10, 20, kRelationNone));
    first.addVerticalLine(MVerticalLine(-6, 0x00AA00, 25, 10, kRelationNone));
    MGraph second(0, 10, 0, 6, 1.5, 1.5);
    // Unlike the curves of the other two graphs, these two carry a relation. Their ranges overlap
    // inside the window of y from 0 to 6: 2sin(65x) + 2 runs from 0 to 4, and cos(160x) + 3 from 2
    // to 4.
    second.addFunction(MGraphFunction(MExpression("2sin(65x) + 2"), 0x0000FF, 20, 10, kRelationGreaterOrEqual));
    second.addFunction(MGraphFunction(MExpression("cos(160x) + 3"), 0x0505F0, 20, 20, kRelationLess));
    MGraph third(-10, 10, -10, 0, 3.0, 5.0);
    // The window ends at y = 0. The curve stays above -7 and crosses that top edge where e^x = 7,
    // near x = 1.95, so the part to the right of it falls outside.
    third.addFunction(MGraphFunction(MExpression("e^x - 7"), 0x00FF00, 35, 10, kRelationNone));
    third.addLinearEquation(MLinearEquation(MExpression("-1/2"), MExpression("-3")));
    third.addPoint(MGraphPoint(MOrderedPair(MExpression(7), MExpression(-8)), 0x969696, 60, 10));
    for (MGraph* graph : { &first, &second, &third })
        drawPrintableSample(painter, *graph, cursor);
}

void printLineGraphTestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - Line Graph Print Test", cursor);
    // Each line is given by its two end values and a size. The fourth gets no interval below and
    // so prints as a bare number line, next to the third with the same arguments.
    MLineGraph lines[] = { MLineGraph(0, 10, 4.0), MLineGraph(-10, 10, 5.0), MLineGraph(-10, 0, 3.0),
                           MLineGraph(-10, 0, 3.0), MLineGraph(-5, 5, 3.0) };
    lines[0].addInterval(MInterval(1, 1, 6, 0));
    lines[1].addInterval(MInterval(1, kUnboundedLow, 6, 0));
    // Negating kUnboundedLow gives +9999999.9, the matching value for an open upper end. It lies
    // far beyond this line's range of -10 to 0, so the interval runs from -8.5 off the right side.
    // The fifth line uses both values and has no end on either side.
    lines[2].addInterval(MInterval(1, -8.5, -kUnboundedLow, 0));
    lines[4].addInterval(MInterval(1, kUnboundedLow, -kUnboundedLow, 0));
    for (MLineGraph& line : lines)
        drawPrintableSample(painter, line, cursor);
    // The chained form puts one expression between two relations, here 10 <= x < 20, since
    // sqrt(400) is 20. The two after it join complete inequalities with a connector instead.
    MCompoundInequality between(MExpression("10"), kRelationLessOrEqual, MExpression("x"), kRelationLess,
                                MExpression("sqrt(400)"));
    MCompoundInequality both(MInequality("2x > x - 1"), kConnectorAnd, MInequality("xx > x/4"));
    MCompoundInequality either(MInequality("2y < 10"), kConnectorOr, MInequality("-y < 5"));
    for (MCompoundInequality* compound : { &between, &both, &either })
        drawPrintableSample(painter, *compound, cursor);
}

void printShapeTestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - Shape Print Test", cursor);

    // The arguments follow the side, angle, side order: 1400 and 2000 enclose 60 degrees. The law
    // of cosines gives the third side as the root of 1400^2 + 2000^2 - 1400 * 2000, about 1778.
    // Divided by 100, the labels start from 14, 20 and about 17.8 before they are rounded.
    MTriangle triangle(kSideAngleSide, 1400, 60, 2000, CString());
    // Lengths in hundreds of twips, whole numbers.
    triangle.addSideLengthLabels(1.0, 100.0);
    drawFigure(painter, triangle, cursor);

    MSpiral spiral(0, 720, 180, 2100, CString());
    spiral.addEndArrow(1.0);
    spiral.showControlPoints();
    drawFigure(painter, spiral, cursor);

    std::unique_ptr<MGeometryGraph> graph(newGeometryGraph(-8, 8, -8, 8, 4320, 4320, 1, 1, 0));
    // The bell curve peaks at y = 5 for x = 0 and stays above zero, while the boundary x/20 - 4
    // below runs from -4.4 at x = -8 to -3.6 at x = 8. Curve and shaded region therefore do not
    // meet.
    plotCurve(*graph, "5e^-(xx/6)", 0xF020A0, 0xF020A0);
    const MInequality below("y < x/20 - 4");
    graph->plotInequality(&below, 0x00AA00, 0x00AA00, 0x00AA00, 50, MCurveOptions());
    drawFigure(painter, *graph, cursor);

    MCone cone(1600, 400, 65, CString());
    cone.labelSlantHeight(label("Slant Height", kAnchorLabel));
    cone.labelRadius(label("Radius", kAnchorLabel));
    drawFigure(painter, cone, cursor);
}

namespace {

// The builders return a new shape that the caller must release. Children passed to addElement are
// handed over with it and are not released here.
MShape* buildOpenArc()
{
    auto* arc = new MArc(MPoint(0, 0), 1440, 30, -30, false, CString());
    arc->addStartSide();
    arc->addEndSide();
    auto* eye = new MPointElement(250, 900, CString());
    eye->style().setWidth(eye->style().width() * 2);
    arc->addElement(eye);
    arc->addElement(new MLabel("Open arc", MPoint(1440, 0), kAnchorOpenArc, CString()));
    // The scaling comes last because the label was placed at 1440, the same figure as the arc's
    // own size argument. Scaling the arc earlier would leave point and label positions that no
    // longer match it.
    arc->scale(0.8);
    return arc;
}

MShape* buildPentagon()
{
    auto* pentagon = new MPolygon(5, 500, CString());
    // Vertices are numbered from 1. Joining 1 and 3 skips vertex 2, which makes this an inner
    // diagonal and not a side.
    auto* diagonal = new MLineSegment(pentagon->vertex(1), pentagon->vertex(3), CString());
    // The line is styled directly and applyStyleToElements is not called on the pentagon, so the
    // diagonal keeps a look of its own.
    diagonal->style().setWidth(40);
    diagonal->style().setColor(0x00FF00, 255);
    pentagon->addElement(diagonal);
    pentagon->addRightAngleMark(4, 0.5, 0);
    return pentagon;
}

void centreOnOrigin(MPolygon& polygon)
{
    // The centroid is read into a copy before the polygon moves. With a centroid of (250, 430) the
    // shift is (-250, -430), which lands it on (0, 0). The hexagons need this to share a centre,
    // and the square spiral needs it because it turns about the origin.
    const MPoint centre = polygon.centroid();
    polygon.translate(-centre.x, -centre.y);
}

MShape* buildHexagons()
{
    auto* inner = new MPolygon(6, 500, CString());
    auto* outer = new MPolygon(6, 900, CString());
    centreOnOrigin(*inner);
    centreOnOrigin(*outer);
    // Both hexagons must be centred before this loop reads their vertices. Then vertex n of the
    // inner one and vertex n of the outer one lie in the same direction from the origin, and the
    // six spokes run straight outwards.
    for (int n = 1; n <= 6; ++n)
        outer->addElement(new MLineSegment(inner->vertex(n), outer->vertex(n), CString()));
    // From here the outer hexagon holds the inner one; the raw pointer stays in use below to style
    // it in place.
    outer->addElement(inner);
    outer->style().setWidth(int(outer->style().width() * 4.0));
    // This has to precede the inner styling. The outer style is spread to the spokes and the inner
    // hexagon first, so that the inner hexagon's doubled width is the last one written and is not
    // overwritten.
    outer->applyStyleToElements();
    inner->style().setWidth(int(inner->style().width() * 2.0));
    inner->applyStyleToElements();
    return outer;
}

MShape* buildPrismAndNet()
{
    auto* prism = new MTriangularPrismEx(700, 1680, 1820, 1400, CString());
    // The net is a separate shape and belongs to this function until addElement hands it to the
    // prism.
    MShape* net = prism->buildNet(label("Side 1", kAnchorLabel), label("Side 2", kAnchorLabel),
                                  label("Side 3", kAnchorLabel), label("Height", kAnchorLabel),
                                  label("Base", kAnchorLabel), 0, nullptr);
    // Layout along the line y = 0. With its bottom-right corner at the origin a prism of height h
    // covers y from 0 to h; moving it down h/2 centres it on the line, and -600 puts its right
    // edge at x = -600. This must happen before the arrow and net are added, or they would count
    // in its size and move with it.
    prism->moveCornerToOrigin(kBottomRight);
    prism->translate(-600, -(prism->size().y / 2));
    // The arrow covers x from 0 to 600. The prism ends at -600 and the net starts at 1200, which
    // leaves a gap of 600 on both sides.
    auto* arrow = new MLineSegment(0, 0, 600, 0, CString());
    arrow->addEndArrow(1.0, false);
    prism->addElement(arrow);
    // Without a net the figure is still returned, with the prism and the arrow alone.
    if (net) {
        net->moveCornerToOrigin(kBottomLeft);
        net->translate(1200, -(net->size().y / 2));
        prism->addElement(net);
    }
    return prism;
}

// Tells whether t lies within 0.01 of a multiple of step. Both sides need a test because rounding
// can put the remainder just under step instead of at 0: for t = 15.5 and step 3.1, fmod gives
// about 3.0999999999999996. The tolerance must stay well below the 0.1 between calls, or
// neighbouring values would match too. t must not be negative, since a negative remainder passes
// the first test.
bool nearMultiple(double t, double step)
{
    const double rest = std::fmod(t, step);
    return rest < 0.01 || step - rest < 0.01;
}

MMathList tableText(const char* text, int flags)
{
    return MMathList(MMathObject(MFancyText(CString(text), flags, 10, CString("Times New Roman"), kBlack)));
}

MShape* buildTable()
{
    MTable table;
    // Three rows by twelve columns: row 0 holds the column heads and column 0 the row labels. The
    // corner (0, 0) and the score cells get no entry.
    table.ensureSize(3, 12);
    const char* const rowLabels[] = { "Score", "Points" };
    for (int row = 1; row <= 2; ++row) {
        // setEntry hands back the stored entry, and the settings below change it in place.
        MTableEntry* entry = table.setEntry(row, 0, tableText(rowLabels[row - 1], MFancyText::kBold));
        entry->verticalAlignment = 2;
        entry->horizontalAlignment = 1;
        entry->padding.top = 200;
        entry->padding.bottom = 200;
        if (row == 1)
            entry->padding.right = 150;
        entry->background = 0xF5FFFF;
    }
    for (int column = 1; column <= 11; ++column) {
        // The text needs a named variable, since constData points into it and it must live through
        // the tableText call. Columns 1 to 10 read as numbers and column 11 as "Total".
        const QByteArray text = column <= 10 ? QByteArray::number(column) : QByteArray("Total");
        MTableEntry* entry = table.setEntry(0, column, tableText(text.constData(), 0));
        entry->verticalAlignment = 2;
        entry->horizontalAlignment = 2;
        const int room = column <= 10 ? 680 : 750;
        // Pads the text out to a common column width. The extent has to be taken before the side
        // paddings are set, as it includes them. A text 100 wide in a room of 680 gets (680 - 100)
        // / 2 = 290 on either side. The text must be narrower than the room, or the padding turns
        // negative.
        const int side = (room - entry->paddedExtent().width()) / 2;
        entry->padding.left = side;
        entry->padding.right = side;
    }
    // The thin borders go on first and cover the whole table. The heavy ones below then replace
    // some of them; in the opposite order they would be lost.
    table.setAllBorders(MElementStyle(kBlack, 5, kLineSolid));
    const MElementStyle heavy(kBlack, 20, kLineSolid);
    table.setHorizontalBorder(0, 1, 12, heavy);
    table.setVerticalBorder(11, 0, 3, heavy);
    table.setVerticalBorder(1, 0, 3, heavy);
    for (int column = 0; column < 12; ++column) {
        // The loop starts at the corner, which was not filled, so the entry may be null.
        if (MTableEntry* entry = table.entryAt(0, column))
            entry->background = 0xFFF5F5;
    }
    return table.buildShape();
}

} // namespace

namespace printtest {

MShape* buildSquareSpiral()
{
    auto* spiral = new MShape(CString());
    // A working square on the stack: the spiral receives copies, so one object can be shrunk and
    // turned again for the next step.
    MSquare square(1200, CString());
    centreOnOrigin(square);
    for (int i = 0; i < 10; ++i) {
        // Shrinking and turning add up from step to step. The starting size of 1200 is not itself
        // drawn: the first copy has side 1080, the second 972, and the tenth about 418 after a
        // total turn of -100 degrees.
        square.scale(0.9);
        square.rotate(MPoint(0, 0), -10);
        spiral->addRectangleCopy(square);
    }
    return spiral;
}

MShape* buildBraid()
{
    auto* braid = new MShape(CString());
    MSimplePolyLine p;
    p.style().setWidth(70);
    p.style().setColor(0x0505F0, 255);
    p.style().setPenStyle(0x2100);
    MSimplePolyLine q;
    q.style().setWidth(75);
    q.style().setColor(0xAA0000, 255);
    q.style().setPenStyle(0x2100);
    int rungColour = 0x2AB5FD;
    bool pFirst = true;
    // Counted in tenths, so that the steps do not drift.
    for (int tenth = 0; tenth < 249; ++tenth) {
        const double t = tenth / 10.0;
        // The strands are two waves of equal height. They cross where sin(t - 0.75) = cos(t), at t
        // = 1.16 and then at steps of pi, which puts one crossing in each stretch of 3.1 cut
        // below.
        const MPoint onP(310 * t, 300 * std::sin(t - 0.75));
        const MPoint onQ(310 * t, 300 * std::cos(t));
        p.addPoint(onP);
        q.addPoint(onQ);
        // Rungs fall on t = 0, 0.5, 1.0 and so on up to 24.5. They go into the braid at once,
        // ahead of the strands of their stretch, which are added when it ends.
        if (nearMultiple(t, 0.5)) {
            auto* rung = new MSimpleLineSegment(onP, onQ, CString());
            rung->style().setPenStyle(0x200);
            rung->style().setWidth(20);
            // The running colour is kept unmasked and cut to 24 bits here. It goes from 0x2AB5FD
            // to 0x4CE952 on the second rung and passes 0xFFFFFF by the eighth, where the mask
            // starts to matter.
            rung->style().setColor(rungColour & 0xFFFFFF, 255);
            braid->addElement(rung);
            rungColour += 0x223355;
        }
        // Strands are cut at t = 3.1, 6.2 and on to 24.8. The test against 0.01 skips t = 0, also
        // a multiple, where the strands hold a single point. The loop's last value, 248 tenths, is
        // exactly the eighth cut; a different bound would leave points collected but not added.
        if (t > 0.01 && nearMultiple(t, 3.1)) {
            braid->addPolyLineCopy(pFirst ? p : q);
            braid->addPolyLineCopy(pFirst ? q : p);
            // Swapping the order in which the strands are added, with one crossing per stretch, is
            // what makes them pass over and under in turn.
            pFirst = !pFirst;
            // The braid took copies, so p and q can be emptied and used again; they keep their
            // style for the next stretch.
            p.deleteAllPoints();
            q.deleteAllPoints();
        }
    }
    return braid;
}

} // namespace printtest

void printShape2TestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - Shape 2 Print Test", cursor);
    // The table gives the page order. A new figure needs a function that takes nothing and returns
    // a shape for the caller to release.
    MShape* (*const builders[])() = { buildOpenArc,      buildPentagon, buildHexagons, buildSquareSpiral,
                                      buildPrismAndNet, buildBraid,    buildTable };
    for (auto build : builders) {
        // The figure is released at the end of each round, before the next one is built. A builder
        // that returns null leaves no gap on the page.
        std::unique_ptr<MShape> figure(build());
        if (figure)
            drawFigure(painter, *figure, cursor);
    }
}

void printVerticalListTestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - Vertical List Print Test", cursor);
    // The index doubles as the surround code passed to setBracket, so texts must stay in code
    // order and match the loop bound of 7. Index 0 is the list without a surround.
    const char* const middles[] = { "Line 2",
                                    "Surround style: PAREN_BOTH",
                                    "Surround style: PAREN_LEFT",
                                    "Surround style: PAREN_RIGHT",
                                    "Surround style: BRACE_BOTH",
                                    "Surround style: BRACE_LEFT",
                                    "Surround style: BRACE_RIGHT" };
    for (int style = 0; style < 7; ++style) {
        MVerticalList list;
        for (const char* row : { "Line 1", middles[style], "Line 3" })
            list.appendObject(MMathObject(row));
        // Surround codes 1 to 6: ( ), (, ), { }, {, }.
        list.setBracket(style);
        drawPrintableSample(painter, list, cursor);
    }
    // Rows of very different height in one list: an equation, a line of 16-point text, a whole
    // graph and a triple of fractions.
    MVerticalList mixed;
    mixed.appendObject(MMathObject(MEquation("E = mc^2")));
    mixed.appendObject(MMathObject(fancy("Tarvel Software LLC", 0, 16, "Times New Roman", kBlack)));
    mixed.appendObject(MMathObject(MGraph(-4, 4, -4, 4, 1.5, 1.5)));
    mixed.appendObject(MMathObject(MOrderedNTuple(MExpression("1/x"), MExpression("1/x^2"), MExpression("1/x^3"))));
    drawPrintableSample(painter, mixed, cursor);
}

void printGeoGraphsTestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - Geo Graphs Print Test", cursor);

    // A rational curve, and beside it a damped sine on a radian axis.
    std::unique_ptr<MGeometryGraph> a(newGeometryGraph(-10, 10, -10, 10, 2880, 2880, 1, 1, 0));
    // The numerator is x(x+1)(x+2) and the denominator 4(x+1)(x+4). The curve thus breaks at x =
    // -4, while at x = -1 both are zero and there is just a missing point.
    plotCurve(*a, "(xxx+3xx+2x)/(4xx+20x+16)", 0xAA0000, 0xAA0000);
    // The last two arguments choose the axis: kind 3 with whole steps 1 for radians here, kind 2
    // for degrees further down, and kind 1 for the plain graphs.
    std::unique_ptr<MGeometryGraph> b(newGeometryGraph(-4, 4, -2, 2, 2880, 3600, 1, 3, 1));
    MExpression damped("1.5sin(4x)/4x");
    // Must be set before plotting. plotCurve sets no angle option and its sines go on the degree
    // axis, so an expression for the radian axis has to ask for radians itself.
    damped.setOptionRecursive(kAngleRadians);
    b->plotFunction(&damped, 0x2AB5FD, 0x2AB5FD, MCurveOptions());
    // Places the graphs side by side: the first ends 300 left of the origin, and the second starts
    // at the origin, raised by a quarter of its height.
    a->moveCornerToOrigin(kBottomRight);
    a->translate(-300, 0);
    b->moveCornerToOrigin(kBottomLeft);
    b->translate(0, b->size().y / 4);
    // A copy goes in, so the second graph must be fully plotted and placed by now; its original is
    // still released by its own pointer.
    a->addShapeCopy(*b);
    drawFigure(painter, *a, cursor);

    // Five trigonometric curves on a degree axis.
    std::unique_ptr<MGeometryGraph> c(newGeometryGraph(-720, 720, -4, 4, 2880, 5760, 0, 2, 0));
    // The curves fit the window of y from -4 to 4: 2cos(x) - 1 runs from -3 to 1, and
    // atan(x/80)/25 ends near 3.35 at x = 720, where atan(9) is about 83.7 degrees.
    const int mark = 0xFF0000;
    plotCurve(*c, "sin(x)", 0xAA0000, mark);
    plotCurve(*c, "2cos(x) - 1", 0x00AA00, mark);
    plotCurve(*c, "cos(3x+90)/2 + 2", 0x0505F0, mark);
    // Takes 1440 degrees for one wave, exactly the width of the axis, and touches both the top and
    // the bottom of the window.
    const MExpression wide("4cos(x/4)");
    // plotFunction can return null, so the curve is tested before its lines are thinned to 0.6. It
    // is not released here.
    if (MShape* curve = c->plotFunction(&wide, 0x2AB5FD, mark, MCurveOptions()))
        curve->scaleLineWidths(0.6);
    plotCurve(*c, "atan(x/80)/25", 0xF020A0, mark);
    drawFigure(painter, *c, cursor);

    // Circles, logarithms and a shaded system.
    std::unique_ptr<MGeometryGraph> d(newGeometryGraph(0, 4, -4, 0, 4320, 4320, 1, 1, 0));
    // Arcs of radius 2.83 and 3 about the origin. The window shows x from 0 to 4 and y from -4 to
    // 0, which leaves the lower right quarter; beyond the radius the root has no real value.
    plotCurve(*d, "-sqrt(8-xx)", 0xFF0000, mark);
    plotCurve(*d, "-sqrt(9-xx)", 0xAA0000, mark);
    // The base is the first argument. This curve exists for x > 0.25 and passes y = -1 at x =
    // 0.75, where the logarithm is 0; the next exists for x > 0.5 and passes -1.25 at x = 1.
    plotCurve(*d, "log(10, 2(x - 0.25)) - 1", 0x0505F0, mark);
    plotCurve(*d, "log(10, 2(x - 0.50)) - 1.25", 0x0000FF, mark);
    // The solution is the band under the line and on or above the parabola. At x = 3 it covers y
    // from -2.5 up to, but not including, -2. The count passed below must match this array.
    const MInequality system[2] = { MInequality("y < x - 5"), MInequality("y >= -(x-2)(x-6)/2 - 4") };
    d->plotInequalitySystem(system, 2, 0x00AA00, 0x00AA00, 0x00FF00, 50, MCurveOptions(), 0);
    drawFigure(painter, *d, cursor);
}
