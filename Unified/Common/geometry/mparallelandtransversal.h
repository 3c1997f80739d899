#pragma once

// MParallelAndTransversal: the figure of parallel lines cut by a
// transversal, as assignment files hold it. This system has no builder for
// it: its drawing is the stored element list, and its record is exactly the
// shape record. Named name + " Group".

#include "geometry/mshape.h"

class MParallelAndTransversal : public MShape
{
    M_DECLARE_SERIAL(MParallelAndTransversal)
public:
    explicit MParallelAndTransversal(const CString& name = CString());
    explicit MParallelAndTransversal(const MShape& other);
    MParallelAndTransversal(const MParallelAndTransversal& other);

    // Copied, never stored: 0 after a load.
    int value() const { return m_value; }
    void setValue(int value) { m_value = value; }

private:
    int m_value = 0;
};
