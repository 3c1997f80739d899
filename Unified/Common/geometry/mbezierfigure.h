#pragma once

// MBezierFigure: a shape holding one MSimpleBezierFigure (a chain of cubic
// segments) as element 0, so that a curve can be named, styled, given
// arrowheads and labels, and stored like any figure. Conic sections, the
// cone and the arc notation build their curves with it.
//
// A figure made with the name N is named N + " Group" and its curve N; its
// arrowheads are named with the figure's name + " Start Arrow" and
// " End Arrow".

#include "geometry/mshape.h"

#include "math/mpoint.h"

class MLabel;
class MSimpleBezierFigure;
class MSimplePolygon;

class MBezierFigure : public MShape
{
    M_DECLARE_SERIAL(MBezierFigure)
public:
    // Holds one empty curve.
    explicit MBezierFigure(const CString& name = CString());
    explicit MBezierFigure(const MShape& other);
    MBezierFigure(const MBezierFigure& other);

    MSimpleBezierFigure* curve() const { return m_curve; }
    void appendSegment(const MPoint& p0, const MPoint& c1, const MPoint& c2, const MPoint& p3);
    void curveTo(const MPoint& c1, const MPoint& c2, const MPoint& p3);
    void clearPoints();
    int segmentCount() const;

    // Arrowheads at the ends, along the curve's own direction there; null
    // without a curve.
    MSimplePolygon* addStartArrow(double size);
    MSimplePolygon* addEndArrow(double size);
    MSimplePolygon* addArrows(double size);

    // A copy of the label beyond anchor point index (the ends and the points
    // where segments meet): along the curve at the ends, outside a bend, and
    // across the curve where it runs straight. Null without such an anchor.
    MLabel* labelAnchor(int index, const MLabel& label, double gap, int mode, const CString& name);
    MLabel* labelLastAnchor(const MLabel& label, double gap, int mode, const CString& name);
    // Dots and dashed lines that show the control polygon (print tests).
    void showControlPoints();

    void Serialize(CArchive& ar) override;

protected:
    // After a copy or a load: the curve is element 0.
    void adoptCurve();

private:
    MSimpleBezierFigure* m_curve = nullptr;
};
