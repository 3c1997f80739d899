// The 3-D graph: copies and the record of its stored fields.

#include "m3dgraph.h"

#include "foundation/carchive.h"

M_IMPLEMENT_SERIAL(M3DGraph, MShape, 1)

namespace {

constexpr int kGraphVersion = 1;

} // namespace

M3DGraph::M3DGraph(const CString& name) : MShape(name) {}

M3DGraph::M3DGraph(const MShape& other) : MShape(CString())
{
    copyFrom(other);
    // A plain shape has none of these fields, so the cast gives null and the value, flag and
    // vectors keep their zero defaults.
    if (const auto* graph = dynamic_cast<const M3DGraph*>(&other)) {
        m_value1 = graph->m_value1;
        m_flag = graph->m_flag;
        for (int i = 0; i < 3; ++i)
            m_vectors[i].assign(graph->m_vectors[i]);
    }
}

M3DGraph::M3DGraph(const M3DGraph& other) : M3DGraph(static_cast<const MShape&>(other)) {}

void M3DGraph::Serialize(CArchive& ar)
{
    // Stored elements are read back by the record below, so the old ones must go first or the
    // graph would hold both.
    if (!ar.isStoring())
        deleteAllElements();
    serializeFigureRecord(ar, kGraphVersion);
    if (ar.isStoring())
        ar.writeDouble(m_value1).writeInt32(m_flag);
    else
        ar.readDouble(m_value1).readInt32(m_flag);
    for (MVector& v : m_vectors)
        v.Serialize(ar);
}
