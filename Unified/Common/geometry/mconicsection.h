#pragma once

// MConicSection: the base of the conic sections with axes parallel to the
// coordinate axes, held as the exact coefficients of
//   A x^2 + B xy + C y^2 + D x + E y + F = 0
// so that vertices, centres, axes and equations come out as exact
// expressions for questions and answers, while fit tests and drawing work
// on their values as doubles. B is kept and stored but read by nothing.
//
// A coefficient or derived quantity that does not evaluate to a number
// counts as NaN: every fit test then fails and no graph is drawn.

#include "foundation/cobject.h"
#include "math/expressionshorthands.h"
#include "math/maxesoptions.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/morderedpair.h"
#include "math/mpoint.h"

#include <initializer_list>

class MGeometryElement;
class MGeometryGraph;

namespace conichelpers {
// The expression's value, NaN when it has none.
double valueOf(const MExpression& e);
} // namespace conichelpers

class MConicSection : public CObject
{
public:
    MConicSection();
    ~MConicSection() override;
    MConicSection(const MConicSection&) = delete;
    MConicSection& operator=(const MConicSection&) = delete;

    // Every coefficient becomes the integer 0.
    void reset();

    const MExpression& xSquaredCoefficient() const { return m_xSquared; }
    const MExpression& xCoefficient() const { return m_x; }
    const MExpression& ySquaredCoefficient() const { return m_ySquared; }
    const MExpression& yCoefficient() const { return m_y; }
    const MExpression& constantTerm() const { return m_constant; }
    const MExpression& xyCoefficient() const { return m_xy; }

    // Three integers that tell conics apart: D*100 + A*100000,
    // E*100 + C*100000 and F*1000, each rounded half away from zero (a
    // coefficient without a value counts 0).
    virtual void fingerprint(int& first, int& second, int& third) const;
    virtual bool isValid() const = 0;
    // Whether the figure with its margin fits the square -limit..limit.
    virtual bool fitsInRange(int limit) const = 0;
    virtual CString getTypeName() const = 0;
    virtual MEquation getEquation() const = 0;
    virtual MExpression getEccentricity() const = 0;

    // A new graph on -limit..limit both ways, size by size page units, with
    // axis names, grid, equal scale and number labels, and the conic drawn on
    // it; null (and no graph left behind) when the conic does not draw.
    MGeometryGraph* makeSymmetricGraph(int limit, double size);
    MGeometryGraph* makeGraph(int xMin, int xMax, int yMin, int yMax, double height, double width,
                              const MAxesOptions& axes);
    // Adds the conic's figure to the graph and returns it (owned by the
    // graph); null, adding nothing, when it is invalid or does not fit.
    virtual MGeometryElement* drawOnGraph(MGeometryGraph* graph) = 0;
    // A new graph whose window is fitted around the figure; null when invalid.
    virtual MGeometryGraph* makeFittedGraph(double size) = 0;

    // Version 2, then A, D, C, E, F and B. A version-1 record has no B (it
    // loads as 0). A failed load leaves the coefficients as they were.
    void Serialize(CArchive& ar) override;

protected:
    // The base record followed by the subclass's own int32 version; nothing
    // changes unless both load whole. The caches are dropped after a load.
    void serializeWithOwnVersion(CArchive& ar, int ownVersion);
    // Drops every cached derived quantity (after a load).
    virtual void clearCaches() {}

    // (-D / 2A, -E / 2C), each simplified: the centre of the hyperbola and
    // the ellipse.
    MOrderedPair centreFromCoefficients() const;
    // N = C D^2 + A E^2 - 4 A C F, and N / (4 A A C) and N / (4 A C C), not
    // simplified: the squared semi-axes up to sign.
    MExpression nondegeneracyTerm() const;
    MExpression xQuotient() const;
    MExpression yQuotient() const;

    // The coefficient's value, NaN when it has none.
    static double valueOf(const MExpression& e) { return conichelpers::valueOf(e); }
    double a() const { return valueOf(m_xSquared); }
    double d() const { return valueOf(m_x); }
    double c() const { return valueOf(m_ySquared); }
    double e() const { return valueOf(m_y); }
    double f() const { return valueOf(m_constant); }

    MExpression m_xSquared; // A
    MExpression m_x;        // D
    MExpression m_ySquared; // C
    MExpression m_y;        // E
    MExpression m_constant; // F
    MExpression m_xy;       // B

private:
    bool serializeBase(CArchive& ar, int ownVersion, bool withOwnVersion);
};

// Shared by the conics' derived quantities and drawing.
namespace conichelpers {

// Copies simplified (in the standard mode unless told), and the tests for
// 0 and 1.
using expressionshorthands::isOne;
using expressionshorthands::simplified;
bool isZero(const MExpression& e);
// The cached quantity: computed and simplified on first use (flag 0).
template <typename Compute>
const MExpression& cached(int& flag, MExpression& field, Compute compute)
{
    if (!flag) {
        field = simplified(compute());
        flag = 1;
    }
    return field;
}
// a / b and the square root, as new nodes (the other builders are in
// math/expressionshorthands.h too).
using expressionshorthands::quotient;
using expressionshorthands::squareRoot;
// The standard-form square of a variable shifted by a centre coordinate:
// v^2 when -centre is 0, else (v + (-centre))^2.
MExpression shiftedSquare(const char* variable, const MExpression& centre);
// Applies the blue 20-unit curve style of conic drawings.
void styleAsCurve(MGeometryElement& element);
bool allFinite(std::initializer_list<double> values);
// The control points of the straight cubic from P0 to P3 (at a third and
// two thirds of the chord): the stand-in for a segment that cannot be fitted.
void straightCubic(const MPoint& p0, const MPoint& p3, MPoint& c1, MPoint& c2);

} // namespace conichelpers
