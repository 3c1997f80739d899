// The shape commands of the user graph language: line, rect (rectangle),
// triangle, circle, ellipse and arc, each a function call with number
// arguments in graph units. The keyword is the call's whole function name,
// compared ignoring case, so that arctan(x) or linear-looking names are left
// to the later forms and plot as math; a text that starts with a keyword but
// is no well-formed call ("line (1, 2, 3, 4)", "arc") gets that command's
// usage message. Every check runs before anything is built, so a rejected
// command adds nothing to the graph.

#include "usergraphlanguage.h"

#include "geometry/mgeometrygraph.h"
#include "geometry/msimpleellipse.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"
#include "geometry/mspiral.h"

#include "math/mexpression.h"
#include "math/mexpressionparse.h"
#include "math/mpoint.h"
#include "util/syntaxchecks.h"
#include "util/textutilities.h"

#include <cmath>

using namespace userGraph;

namespace {

enum class ShapeKind { None, Line, Rect, Triangle, Circle, Ellipse, Arc };

struct Keyword
{
    const char* word;
    ShapeKind kind;
};

const Keyword kKeywords[] = {
    { "line", ShapeKind::Line },       { "rect", ShapeKind::Rect },     { "rectangle", ShapeKind::Rect },
    { "triangle", ShapeKind::Triangle }, { "circle", ShapeKind::Circle }, { "ellipse", ShapeKind::Ellipse },
    { "arc", ShapeKind::Arc },
};

ShapeKind kindOf(const CString& word)
{
    for (const Keyword& k : kKeywords) {
        if (word.compareNoCase(k.word) == 0)
            return k.kind;
    }
    return ShapeKind::None;
}

// The run of letters the text starts with.
CString leadingWord(const CString& text)
{
    int n = 0;
    while (n < text.getLength() && isAsciiLetter(text.getAt(n)))
        ++n;
    return text.left(n);
}

bool isRefusedSweep(double startAngle, double endAngle)
{
    if (!std::isfinite(startAngle) || !std::isfinite(endAngle))
        return true;
    const double sweep = std::fabs(endAngle - startAngle);
    return sweep == 0 || sweep > MSpiral::kMaxSweep;
}

const char* const kLineUsage = "line(x1, y1, x2, y2)\nExactly four values required.";
const char* const kRectUsage = "rect(xCorner1, yCorner1, xCorner2, yCorner2)\nExactly four values required.";
const char* const kTriangleUsage = "triangle(x1, y1, x2, y2, x3, y3)\nExactly six values required.";
const char* const kCircleUsage = "circle(xCenter, yCenter, radius)\nExactly three values required.";
const char* const kEllipseUsage = "ellipse(xCenter, yCenter, xRadius, yRadius)\nExactly four values required.";
const char* const kArcUsage = "arc(xCenter, yCenter, radius, startAngle, endAngle)\nExactly five values required.";
// A spiral of more than ten turns is not built (and a zero sweep draws
// nothing): refused before anything is made.
const char* const kArcSweepMessage = "arc(xCenter, yCenter, radius, startAngle, endAngle)\n"
                                     "The angles must differ by more than 0 and at most 3600 degrees.";

const char* const kFirstPointOff = "First point is not on graph";
const char* const kSecondPointOff = "Second point is not on graph";
const char* const kThirdPointOff = "Third point is not on graph";

// The points (x, y pairs in order) must all be on the graph; the first that
// is not names itself in the message.
bool pointsOnGraph(MGeometryGraph& graph, const double* v, int points, CString& errorText)
{
    const char* const messages[] = { kFirstPointOff, kSecondPointOff, kThirdPointOff };
    for (int k = 0; k < points; ++k) {
        if (!graph.containsXY(&v[2 * k], &v[2 * k + 1])) {
            errorText = messages[k];
            return false;
        }
    }
    return true;
}

// The four ends of the axes of a circle or an ellipse must be on the graph.
bool extremesOnGraph(MGeometryGraph& graph, double x, double y, double rx, double ry, const char* offMessage,
                     CString& errorText)
{
    const double xs[] = { x + rx, x - rx, x, x };
    const double ys[] = { y, y, y + ry, y - ry };
    for (int k = 0; k < 4; ++k) {
        if (!graph.containsXY(&xs[k], &ys[k])) {
            errorText = offMessage;
            return false;
        }
    }
    return true;
}

// Steps shared by the six commands: the count first (its usage message wins
// over any message of the number reader), then the values themselves.
bool acceptValues(const MGeometryGraph::CommandValues& values, int count, int expected, const char* usage,
                  CString& errorText)
{
    if (count != expected) {
        errorText = usage;
        return false;
    }
    return values != nullptr;
}

} // namespace

MGeometryElement* MGeometryGraph::drawShapeCommand(CString text, int color, double widthFactor,
                                                   CString& errorText)
{
    text.trim(' ');
    CString syntaxError;
    const CString name = checkFunctionCallSyntax(text, syntaxError);
    const ShapeKind kind = kindOf(name.isEmpty() ? leadingWord(text) : name);
    if (kind == ShapeKind::None) {
        errorText = "";
        return nullptr;
    }
    // Read the arguments as expressions, then as numbers: the count stays
    // known when an argument parses but has no value, so that message can
    // be told apart from a wrong count.
    int count = 0;
    CommandValues values;
    errorText = "";
    if (!name.isEmpty()) {
        std::unique_ptr<MExpression[]> expressions(parseExpressionList(text, count, errorText, xAngleOption()));
        if (expressions)
            values.reset(approximateExpressionList(expressions.get(), count, errorText));
        else
            count = 0;
    }
    switch (kind) {
    case ShapeKind::Line:
        return drawLineCommand(std::move(values), count, color, widthFactor, errorText);
    case ShapeKind::Rect:
        return drawRectCommand(std::move(values), count, color, widthFactor, errorText);
    case ShapeKind::Triangle:
        return drawTriangleCommand(std::move(values), count, color, widthFactor, errorText);
    case ShapeKind::Circle:
        return drawCircleCommand(std::move(values), count, color, widthFactor, errorText);
    case ShapeKind::Ellipse:
        return drawEllipseCommand(std::move(values), count, color, widthFactor, errorText);
    case ShapeKind::Arc:
        return drawArcCommand(std::move(values), count, color, widthFactor, errorText);
    case ShapeKind::None:
        break;
    }
    return nullptr;
}

void MGeometryGraph::styleShapeElement(MGeometryElement& element, int color, double widthFactor)
{
    element.style()
        .setWidth(kShapeLineWidth)
        .setColor(color, kShapeAlpha)
        .scaleWidth(usableWidthFactor(widthFactor))
        .setPenStyle(kShapePenStyle);
}

MGeometryElement* MGeometryGraph::addShapeElement(MGeometryElement* element, int color, double widthFactor)
{
    styleShapeElement(*element, color, widthFactor);
    return addElementInGraphUnits(new MShape(element, name()));
}

MGeometryElement* MGeometryGraph::drawLineCommand(CommandValues values, int count, int color, double widthFactor,
                                                  CString& errorText)
{
    if (!acceptValues(values, count, 4, kLineUsage, errorText))
        return nullptr;
    const double* v = values.get();
    if (!pointsOnGraph(*this, v, 2, errorText))
        return nullptr;
    return addShapeElement(new MSimpleLineSegment(v[0], v[1], v[2], v[3], CString()), color, widthFactor);
}

MGeometryElement* MGeometryGraph::drawRectCommand(CommandValues values, int count, int color, double widthFactor,
                                                  CString& errorText)
{
    if (!acceptValues(values, count, 4, kRectUsage, errorText))
        return nullptr;
    const double* v = values.get();
    if (!pointsOnGraph(*this, v, 2, errorText))
        return nullptr;
    auto* polygon = new MSimplePolygon(0, CString());
    polygon->addPoint(MPoint(v[0], v[1]));
    polygon->addPoint(MPoint(v[2], v[1]));
    polygon->addPoint(MPoint(v[2], v[3]));
    polygon->addPoint(MPoint(v[0], v[3]));
    return addShapeElement(polygon, color, widthFactor);
}

MGeometryElement* MGeometryGraph::drawTriangleCommand(CommandValues values, int count, int color,
                                                      double widthFactor, CString& errorText)
{
    if (!acceptValues(values, count, 6, kTriangleUsage, errorText))
        return nullptr;
    const double* v = values.get();
    if (!pointsOnGraph(*this, v, 3, errorText))
        return nullptr;
    auto* polygon = new MSimplePolygon(0, CString());
    for (int k = 0; k < 3; ++k)
        polygon->addPoint(MPoint(v[2 * k], v[2 * k + 1]));
    return addShapeElement(polygon, color, widthFactor);
}

MGeometryElement* MGeometryGraph::drawCircleCommand(CommandValues values, int count, int color, double widthFactor,
                                                    CString& errorText)
{
    if (!acceptValues(values, count, 3, kCircleUsage, errorText))
        return nullptr;
    const double x = values[0], y = values[1], r = values[2];
    if (!containsXY(&x, &y)) {
        errorText = "Center is not on graph";
        return nullptr;
    }
    if (!(r > 0)) {
        errorText = "Radius must be positive";
        return nullptr;
    }
    if (!extremesOnGraph(*this, x, y, r, r, "Circle goes off graph", errorText))
        return nullptr;
    return addShapeElement(new MSimpleEllipse(MPoint(x, y), 2 * r, 2 * r, CString()), color, widthFactor);
}

MGeometryElement* MGeometryGraph::drawEllipseCommand(CommandValues values, int count, int color,
                                                     double widthFactor, CString& errorText)
{
    if (!acceptValues(values, count, 4, kEllipseUsage, errorText))
        return nullptr;
    const double x = values[0], y = values[1], rx = values[2], ry = values[3];
    if (!containsXY(&x, &y)) {
        errorText = "Center is not on graph";
        return nullptr;
    }
    if (!(rx > 0) || !(ry > 0)) {
        errorText = "Radii must be positive";
        return nullptr;
    }
    if (!extremesOnGraph(*this, x, y, rx, ry, "Ellipse goes off graph", errorText))
        return nullptr;
    return addShapeElement(new MSimpleEllipse(MPoint(x, y), 2 * ry, 2 * rx, CString()), color, widthFactor);
}

MGeometryElement* MGeometryGraph::drawArcCommand(CommandValues values, int count, int color, double widthFactor,
                                                 CString& errorText)
{
    if (!acceptValues(values, count, 5, kArcUsage, errorText))
        return nullptr;
    const double x = values[0], y = values[1], r = values[2], start = values[3], end = values[4];
    // The centre is not tested: an arc of a circle centred off the plane
    // may still lie on it.
    if (!(r > 0) || !std::isfinite(r)) {
        errorText = "Radius must be positive";
        return nullptr;
    }
    if (isRefusedSweep(start, end)) {
        errorText = kArcSweepMessage;
        return nullptr;
    }
    std::unique_ptr<MSpiral> spiral(new MSpiral(start, end, r, r, name()));
    spiral->translate(x, y);
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    if (!spiral->getBounds(0, 0, xMin, xMax, yMin, yMax, 0)) {
        errorText = "Internal error";
        return nullptr;
    }
    const double lowX = xMin, lowY = yMin, highX = xMax, highY = yMax;
    if (!containsXY(&lowX, &lowY) || !containsXY(&highX, &highY)) {
        errorText = "Arc goes off graph";
        return nullptr;
    }
    styleShapeElement(*spiral, color, widthFactor);
    spiral->applyStyleToElements();
    return addElementInGraphUnits(spiral.release());
}
