#pragma once

// MCircle: the figure of one circle, holding its MSimpleCircle as element 0
// (the circle notation uses it). Named n + " Group" with the circle named n.

#include "geometry/mshape.h"

class MSimpleCircle;

class MCircle : public MShape
{
    M_DECLARE_SERIAL(MCircle)
public:
    // Holds a default circle (centre (0, 0), radius 0).
    explicit MCircle(const CString& name = CString());
    MCircle(double cx, double cy, double radius, const CString& name);
    explicit MCircle(const MShape& other);
    MCircle(const MCircle& other);

    MSimpleCircle* circle() const { return m_circle; }

    void Serialize(CArchive& ar) override;

private:
    MSimpleCircle* m_circle = nullptr;
};
