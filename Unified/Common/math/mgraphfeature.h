#pragma once

// The things a function graph draws on its axes: vertical lines, function
// curves and points. Each feature knows its colour (0x00BBGGRR), pen width
// in page units and line style, hands the painter a ready pen and brush,
// compares itself with another feature of its kind and stores itself inside
// the graph's archive record. The graph owns its features; a feature owns
// only its expression or point.

#include "math/mexpression.h"
#include "math/morderedpair.h"

#include "foundation/cobject.h"

#include <QBrush>
#include <QPen>

class CArchive;
class MLinearEquation;

// The style value of a solid pen; any other value (20 is the one used) draws
// dashed with a cross-hatched brush.
constexpr int kFeatureStyleSolid = 10;
constexpr int kFeatureStyleDashed = 20;
// The relation of a plain line or curve that shades nothing.
constexpr int kFeatureRelationNone = 90;

class MGraphFeature : public CObject
{
    M_DECLARE_SERIAL(MGraphFeature)
public:
    // Blue, width 18, solid.
    MGraphFeature();
    MGraphFeature(unsigned color, int width, int style);
    MGraphFeature(const MGraphFeature& other);
    MGraphFeature& operator=(const MGraphFeature& other);
    ~MGraphFeature() override;

    unsigned color() const { return m_color; }
    int width() const { return m_width; }
    int style() const { return m_style; }
    // Answer displays recolour features in place.
    void setColor(unsigned color) { m_color = color; }

    // Opaque pen of the colour and width, mitred joins and flat caps, dashed
    // unless the style is solid.
    virtual QPen makePen() const;
    // Solid brush of the colour, cross-hatched unless the style is solid.
    virtual QBrush makeBrush() const;

    void Serialize(CArchive& ar) override;

protected:
    // The base part of every feature's record: version 1, colour, width,
    // style. Subclasses read it aside and set it once their own part is read,
    // so that a failed read leaves the feature as it was.
    void writeFeaturePart(CArchive& ar) const;
    static MGraphFeature readFeaturePart(CArchive& ar);
    void setFeaturePart(const MGraphFeature& part);

    unsigned m_color;
    int m_width;
    int m_style;
};

class MVerticalLine : public MGraphFeature
{
    M_DECLARE_SERIAL(MVerticalLine)
public:
    // x = -1, plain.
    MVerticalLine();
    // A strict relation (40, 50) always draws dashed, whatever style is given.
    MVerticalLine(double x, unsigned color, int width, int style, int relation);
    MVerticalLine(const MVerticalLine& other);
    MVerticalLine& operator=(const MVerticalLine& other);
    ~MVerticalLine() override;

    double x() const { return m_x; }
    int relation() const { return m_relation; }
    // The positions are exactly equal; nothing else is compared.
    bool isEqual(const MVerticalLine& other) const;

    void Serialize(CArchive& ar) override;

private:
    double m_x;
    int m_relation;
};

class MGraphFunction : public MGraphFeature
{
    M_DECLARE_SERIAL(MGraphFunction)
public:
    // The constant 1, plain.
    MGraphFunction();
    // The relation stands even when the function is refused.
    MGraphFunction(const MExpression& function, unsigned color, int width, int style, int relation);
    MGraphFunction(const MGraphFunction& other);
    MGraphFunction& operator=(const MGraphFunction& other);
    ~MGraphFunction() override;

    const MExpression& function() const { return m_function; }
    // The symbol code of the function's variable; 0 for a constant function.
    char variable() const { return m_variable; }
    int relation() const { return m_relation; }

    // Keeps a copy of a function of at most one variable (e and pi are
    // constants). A function of more variables is refused: the feature
    // becomes the plain constant 1 and the answer is false.
    bool setFunction(const MExpression& function);
    // The function's value at x into y; false where it has none.
    bool evaluate(double x, double& y) const;
    // Same relation, and the functions equivalent once both are written in
    // x, so 2t and 2x are one curve.
    bool isEqual(const MGraphFunction& other) const;

    void Serialize(CArchive& ar) override;

private:
    MExpression m_function;
    char m_variable;
    int m_relation;
};

class MGraphPoint : public MGraphFeature
{
    M_DECLARE_SERIAL(MGraphPoint)
public:
    // (0, 0).
    MGraphPoint();
    MGraphPoint(const MOrderedPair& point, unsigned color, int width, int style);
    MGraphPoint(const MGraphPoint& other);
    MGraphPoint& operator=(const MGraphPoint& other);
    ~MGraphPoint() override;

    const MOrderedPair& point() const { return m_point; }
    // Both coordinates equivalent.
    bool isEqual(const MGraphPoint& other) const;

    void Serialize(CArchive& ar) override;

private:
    MOrderedPair m_point;
};

// How a function graph shows a line: the curve of the right side of its
// slope-intercept form, or for b = 0 the vertical line at x = c / a, in the
// line colour 0xD20000, width 25, solid and plain. A new feature that the
// caller owns; null for a degenerate line (a = b = 0).
MGraphFeature* makeGraphFeatureOfLine(const MLinearEquation& line);
