#pragma once

// MStoredValues: the numbered parameters (value 1 .. N) that some solids
// keep only to store, copy and scale them: the system gives them no meaning
// of its own, and a file keeps them exactly as it holds them.

#include "foundation/carchive.h"

template <int N>
class MStoredValues
{
public:
    // 0 for a number outside 1 .. N.
    double value(int k) const { return k >= 1 && k <= N ? m_values[k - 1] : 0; }
    void setValue(int k, double v)
    {
        if (k >= 1 && k <= N)
            m_values[k - 1] = v;
    }
    void scale(double factor)
    {
        for (double& v : m_values)
            v *= factor;
    }
    // Value 1 to value N as doubles.
    void serialize(CArchive& ar)
    {
        for (double& v : m_values) {
            if (ar.isStoring())
                ar.writeDouble(v);
            else
                ar.readDouble(v);
        }
    }

private:
    double m_values[N] = {};
};
