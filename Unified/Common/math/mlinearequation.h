#pragma once

// MLinearEquation: a straight line held as three integers, a x + b y = c.
// Lines are built from slopes, points and intercepts, compared, and written
// as equations in standard, slope-intercept and point-slope form; the line
// itself is never printed or drawn, only the equations made from it.
// MLinearInequality adds a relation and stands for the half-plane
// a x + b y < c (or >, <=, >=).
//
// The random makers of lines and the two random operations of the class
// (toScrambledEquation, makeDistractor) live in mrandomlines.cpp.

#include "math/maxesoptions.h"
#include "math/mequation.h"
#include "math/minequality.h"

#include "foundation/cobject.h"

class CArchive;
class CString;
class MGeometryGraph;
class MOrderedPair;

class MLinearEquation : public CObject
{
    M_DECLARE_SERIAL(MLinearEquation)
public:
    // The line 0 x + 0 y = 0.
    MLinearEquation();
    MLinearEquation(const MLinearEquation& other);
    MLinearEquation& operator=(const MLinearEquation& other);
    // Stores the three values; reduces them when reduceNow is non-zero.
    MLinearEquation(int a, int b, int c, int reduceNow);
    // setFromCoefficients of the three.
    MLinearEquation(const MExpression& a, const MExpression& b, const MExpression& c);
    // y = m x + k; an undefined slope gives the line x = 0 whatever k is.
    MLinearEquation(const MExpression& slope, const MExpression& yIntercept);
    // Through the point with the slope; an undefined slope gives x = x0.
    MLinearEquation(const MOrderedPair& point, const MExpression& slope);
    // Through p and q; equal x coordinates give the vertical line x = xp.
    MLinearEquation(const MOrderedPair& p, const MOrderedPair& q);
    ~MLinearEquation() override;

    void assign(const MLinearEquation& other);
    void coefficients(int& a, int& b, int& c) const;
    int a() const { return m_a; }
    int b() const { return m_b; }
    int c() const { return m_c; }
    bool isVertical() const { return m_b == 0; }
    bool isHorizontal() const { return m_a == 0; }
    // a = b = 0: no line at all (the failure value of the capped makers).
    bool isDegenerate() const { return m_a == 0 && m_b == 0; }

    // Sets the line from three numeric expressions (integers or fractions):
    // each is simplified, all are scaled by the product of their
    // denominators, read as integers and reduced. An expression with a
    // variable (e counts, pi does not), an imaginary part or a root, or one
    // that does not come out as an integer leaves the line unchanged; the
    // answer says whether the line was set.
    bool setFromCoefficients(const MExpression& a, const MExpression& b, const MExpression& c);
    // Divides by the common divisor of the coefficients and makes a >= 0.
    void reduce();

    // a and b equal, and c equal too unless a = b = 0. Compares the stored
    // coefficients as they are; callers compare reduced lines.
    bool isEqual(const MLinearEquation& other) const;
    // The same set of points: neither line degenerate and the coefficient
    // triples proportional, so 2x + 4y = 6 and -x - 2y = -3 are one line.
    bool isSameLine(const MLinearEquation& other) const;

    // -a / b simplified; the invalid expression for a vertical line.
    MExpression slope() const;
    // c / b simplified.
    MExpression yIntercept() const;

    // a x + b y = c with the left side simplified.
    MEquation toStandardEquation() const;
    // y = m x + k, written with a copy of replacement in place of x when one
    // is given; a vertical line gives x = c / a.
    MEquation toSlopeInterceptEquation(const MExpression* replacement = nullptr) const;
    // y - y0 = m (x - x0); y - y0 = 0 for slope 0; 0 = x - x0 for a
    // vertical line.
    MEquation toPointSlopeEquation(const MOrderedPair& point) const;

    // A new coordinate plane (the caller owns it) of the ranges and size in
    // page units, its axes, grid and labels as the options say, with this
    // line plotted over it in the colour (0x00BBGGRR).
    MGeometryGraph* makeGraph(double height, double width, int colour, int xMin, int xMax, int yMin, int yMax,
                              const MAxesOptions& axes, const CString& name) const;

    // A random equation equivalent to the line: its terms negated, divided
    // or multiplied, shuffled and spread over both sides (mrandomlines.cpp).
    MEquation toScrambledEquation() const;
    // A plausible wrong line for multiple choice, reduced, never this line
    // in any form and never degenerate (mrandomlines.cpp). The mode flag
    // chooses the small set of changes that keep the look of the line.
    MLinearEquation makeDistractor(int modeFlag) const;

    void Serialize(CArchive& ar) override;

protected:
    // Version 1, a, b, c: the line's part of both archive records.
    void writeLineFields(CArchive& ar) const;

    int m_a;
    int m_b;
    int m_c;
};

class MLinearInequality : public MLinearEquation
{
    M_DECLARE_SERIAL(MLinearInequality)
public:
    // 0 x + 0 y < 0.
    MLinearInequality();
    // The relation is stored as given.
    MLinearInequality(const MLinearEquation& line, int relation);
    MLinearInequality(const MLinearInequality& other);
    MLinearInequality& operator=(const MLinearInequality& other);
    ~MLinearInequality() override;

    void assign(const MLinearInequality& other);
    int relation() const { return m_relation; }
    // Stores 40, 50, 60 or 70 and answers true; refuses any other code.
    bool setRelation(int code);

    // a x + b y relation c.
    MInequality toStandardInequality() const;
    // y relation' m x + k, the relation mirrored when b < 0; a vertical line
    // gives x relation c / a.
    MInequality toSlopeInterceptInequality() const;

    void Serialize(CArchive& ar) override;

private:
    int m_relation;
};

// < and > exchanged, <= and >= exchanged; any other code gives 80.
int mirrorRelationCode(int code);
// Whether the point (x, y) satisfies a x + b y = c exactly (in 64 bits).
bool liesOn(const MLinearEquation& line, int x, int y);
