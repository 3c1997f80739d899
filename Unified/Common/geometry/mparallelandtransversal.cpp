// The parallel lines with a transversal: copies keep the value; the record
// is the shape's (MShape::Serialize).

#include "mparallelandtransversal.h"

M_IMPLEMENT_SERIAL(MParallelAndTransversal, MShape, 1)

MParallelAndTransversal::MParallelAndTransversal(const CString& name) : MShape(name + kGroupSuffix) {}

MParallelAndTransversal::MParallelAndTransversal(const MShape& other) : MShape(CString())
{
    copyFrom(other);
    if (const auto* figure = dynamic_cast<const MParallelAndTransversal*>(&other))
        m_value = figure->m_value;
}

MParallelAndTransversal::MParallelAndTransversal(const MParallelAndTransversal& other)
    : MParallelAndTransversal(static_cast<const MShape&>(other))
{
}
