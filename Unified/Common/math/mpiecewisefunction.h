#pragma once

// MPiecewiseFunction: a short-lived working object for functions such as
// f(x) = x^2 for x < 0 and 2x for x >= 0. It is read from its text form
// ("[piecewise function [x^2] if [x < 0], [2x] if [x >= 0]]"), written back,
// marked up as TeX cases or AsciiMath, turned into a display shape (a braced
// two-column table whose name tag carries the source text, so that the
// shape's markup can rebuild the function), evaluated, tested for
// continuity, and plotted piece by piece with open and closed end points.
// It is not persistent.
//
// Files: mpiecewisefunction.cpp (reading, writing, markup, display, value),
// mpiecewisefunction_plot.cpp (end points and plotting).

#include "foundation/cptrlist.h"
#include "foundation/cstring.h"

class MExpression;
class MMathList;
class MMathSet;
class MOrderedPair;
struct MSimpleInterval;

// What plotting a piecewise function needs of a coordinate graph: its x
// range, a curve over an optional domain, and the two kinds of end mark.
// The function graph of the graphing layer implements it; tests record.
class MPiecewisePlotTarget
{
public:
    virtual ~MPiecewisePlotTarget() = default;
    virtual void getRange(int& xMin, int& xMax, int& yMin, int& yMax) const = 0;
    // Plots y = f(x), over the domain when one is given (flags as the
    // graph's function plotter takes them); true when a curve was made.
    virtual bool plotFunction(const MExpression& function, int colour, const MSimpleInterval* domain) = 0;
    // An open circle at the point.
    virtual void plotOpenPoint(const MOrderedPair& point, int colour) = 0;
    // A closed dot at the point, coloured opaque.
    virtual void plotClosedPoint(const MOrderedPair& point, int colour) = 0;
};

// Classifies f's end at x: 0 none (undefined there), 1 a hole, 2 a defined
// end point; the point gets x and the value (the hole's limit for 1).
int classifyEndpoint(const MExpression& function, const MExpression& x, MOrderedPair& point);

class MPiecewiseFunction
{
public:
    MPiecewiseFunction();
    MPiecewiseFunction(const MPiecewiseFunction&) = delete;
    MPiecewiseFunction& operator=(const MPiecewiseFunction&) = delete;
    ~MPiecewiseFunction();

    void clear();
    // Appends copies of both.
    void addPiece(const MExpression& function, const MMathList& condition);
    int pieceCount() const { return m_functions.getCount(); }
    MExpression* functionAt(int index) const;
    MMathList* conditionAt(int index) const;

    // Reads "piecewise [f] if [c] ..." (brackets around the whole optional,
    // commas between pieces optional); false without the prefix or a first
    // piece. Pieces read before a malformed one stay.
    bool parse(CString text);
    bool isTextRepresentable() const;
    // "[piecewise function [ f ] if c, ...]", or "" when a condition has no text.
    CString toSourceText() const;
    // Mode 0 TeX cases, any other mode AsciiMath; mode 2 tested as 0.
    bool canWriteMarkup(int mode) const;
    CString getMarkup(int mode) const;
    // The list becomes one shape: the pieces in a braced two-column table.
    void toMathList(MMathList& out) const;

    // The first piece whose one condition holds at variable = x gives the
    // value (simplified); false when none applies.
    bool evaluate(const MExpression& x, const MExpression& variable, MExpression& out) const;
    // Values at x and 0.01 either side exist and differ from the middle one
    // by at most 0.1.
    bool isContinuousAt(const MExpression& x, const MExpression& variable) const;
    // The option on every function and its nodes (the graph's angle unit).
    void setOption(int option);

    // Plotting (mpiecewisefunction_plot.cpp): every piece, then the end
    // marks, a closed dot winning over an open circle at the same point and a
    // point where the function is continuous getting no mark.
    void plot(MPiecewisePlotTarget& graph, int colour) const;
    // One piece; the sets (of ordered pairs) receive its open and closed end
    // points. False for a condition it cannot draw.
    bool drawPiece(MPiecewisePlotTarget& graph, const MExpression& function, const MMathList& condition,
                   MMathSet& open, MMathSet& closed, int colour) const;

private:
    CPtrList m_functions;  // MExpression*, owned
    CPtrList m_conditions; // MMathList*, owned
};
