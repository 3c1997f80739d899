#pragma once

// MUserGraphInterpreter: the command language in which a teacher draws on a
// coordinate plane, one short command per entry of a user graph list:
// shapes ("circle(2, 1, 3)", "rectangle(-1, -1, 3, 5)", "arc(2, 2, 5, 180,
// 270)"), systems of inequalities ("system(y < x+1, y >= -2x)"), functions
// over a domain ("function(x^2, x > 0)"), piecewise functions, shading
// between two curves ("ShadeBetween(sqrt(64-xx), abs(x))"), and anything else
// read as a math object and plotted (expressions, equations, inequalities,
// ordered pairs).
//
// The interpreter works on one graph it does not own; everything it draws is
// appended to that graph's element list in page units, so the graph owns it.
// Each command either draws or leaves exactly one message for the user. The
// forms are tried in a fixed order; a form that does not recognise the text
// leaves the message empty and the next form is tried, a form that
// recognises it but cannot draw it sets the message and ends the chain.
//
// Coordinates in commands are graph units. Angles in number arguments follow
// the x axis: radians on a radian axis, degrees otherwise.
//
// Files: musergraphinterpreter.cpp (dispatch, systems, functions, piecewise,
// shading between curves, plotted math objects), musergraphinterpreter_shapes.cpp
// (the six shape commands).

#include "foundation/cstring.h"

#include <memory>

class MGeometryElement;
class MGeometryGraph;
class MMathObject;
class MShape;
class MUserGraphElement;

class MUserGraphInterpreter
{
public:
    // Constants of the language.
    static constexpr int kShapeLineWidth = 20;
    static constexpr int kShapePenStyle = 0;
    static constexpr int kShapeAlpha = 255;
    static constexpr int kInequalityShadeAlpha = 50;
    static constexpr int kShadeBetweenAlpha = 64;
    static constexpr double kMinStep = 0.01;
    // Width factors outside this range (stored files, typed values) would
    // make pens no painter can draw in reasonable time.
    static constexpr double kMaxWidthFactor = 20;

    explicit MUserGraphInterpreter(MGeometryGraph& graph) : m_graph(graph) {}

    // The entry point: one command in the colour (0x00BBGGRR) with the width
    // factor; the name goes to what the system, ShadeBetween and plotted
    // forms draw. Returns the drawn object (owned by the graph) or null;
    // errorText is empty or the one message for the user.
    MGeometryElement* drawCommand(CString text, int color, double widthFactor, const CString& name,
                                  CString& errorText);

    // Draws one entry of a user graph list and records the outcome (the
    // drawn object and the message) in the entry; the message also goes to
    // the string when one is given.
    MGeometryElement* drawUserElement(MUserGraphElement* element, CString* message);

    // ---- the forms, in the order drawCommand tries them -----------------------------
    MGeometryElement* drawShapeCommand(CString text, int color, double widthFactor, CString& errorText);
    MGeometryElement* drawSystemCommand(CString text, int color, double widthFactor, const CString& name,
                                        CString& errorText);
    // True when the text was a function command and was drawn; the drawing
    // is several elements, so none is returned.
    bool drawFunctionCommand(CString text, int color, double widthFactor, CString& errorText);
    bool drawPiecewiseCommand(CString text, int color, double widthFactor, CString& errorText);
    MGeometryElement* drawShadeBetweenCommand(CString text, int color, double widthFactor, const CString& name,
                                              CString& errorText);
    // Reports nothing: what it cannot draw gives null.
    MGeometryElement* plotMathObject(const MMathObject& mathObject, int color, double widthFactor);

    // ---- the six shape commands: the numbers the call was read into (null
    // when an argument had no value) and how many there were --------------------------
    using Values = std::unique_ptr<double[]>;
    MGeometryElement* drawLineCommand(Values values, int count, int color, double widthFactor, CString& errorText);
    MGeometryElement* drawRectCommand(Values values, int count, int color, double widthFactor, CString& errorText);
    MGeometryElement* drawTriangleCommand(Values values, int count, int color, double widthFactor,
                                          CString& errorText);
    MGeometryElement* drawCircleCommand(Values values, int count, int color, double widthFactor,
                                        CString& errorText);
    MGeometryElement* drawEllipseCommand(Values values, int count, int color, double widthFactor,
                                         CString& errorText);
    MGeometryElement* drawArcCommand(Values values, int count, int color, double widthFactor, CString& errorText);

    // The factor the drawing uses: a value that is not a finite number gives
    // 1, the rest is held to 0 .. kMaxWidthFactor.
    static double usableWidthFactor(double widthFactor);

private:
    // The angle option (degrees or radians) of the x axis, or of the y axis.
    int xAngleOption() const;
    int yAngleOption() const;
    static void styleShapeElement(MGeometryElement& element, int color, double widthFactor);
    // Styles a shape command's element and appends it in a shape of its own.
    MGeometryElement* addShapeElement(MGeometryElement* element, int color, double widthFactor);
    // Plots the piecewise function read from the text onto a scratch copy of
    // the graph and moves only what the plot added onto the graph; false
    // when the text is not a piecewise function.
    bool plotPiecewiseText(const CString& text, int color, double widthFactor);

    MGeometryGraph& m_graph;
};
