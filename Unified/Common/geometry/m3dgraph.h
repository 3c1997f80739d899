#pragma once

// M3DGraph: a 3-D graph as assignment files hold it. This system has no
// builder for it: its drawing is the stored element list, and it keeps a
// value, a flag and three vectors only to copy and store them exactly.

#include "geometry/mshape.h"

#include "math/mpoint.h"

class M3DGraph : public MShape
{
    M_DECLARE_SERIAL(M3DGraph)
public:
    explicit M3DGraph(const CString& name = CString());
    explicit M3DGraph(const MShape& other);
    M3DGraph(const M3DGraph& other);

    double value1() const { return m_value1; }
    void setValue1(double value) { m_value1 = value; }
    int flag() const { return m_flag; }
    void setFlag(int flag) { m_flag = flag; }
    // Vectors 1 to 3; vector(k) for another k is vector 1.
    MVector& vector(int k) { return m_vectors[k >= 1 && k <= 3 ? k - 1 : 0]; }
    const MVector& vector(int k) const { return m_vectors[k >= 1 && k <= 3 ? k - 1 : 0]; }

    // The shape record, version 1, the value, the flag, the three vectors'
    // records. Loading replaces what the graph held.
    void Serialize(CArchive& ar) override;

private:
    double m_value1 = 0;
    qint32 m_flag = 0;
    MVector m_vectors[3];
};
