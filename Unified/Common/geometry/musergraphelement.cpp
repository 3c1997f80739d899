// The user graph list: its entries, their stored form and drawing them all.
// Loading reads into new objects first and takes them over only when the
// whole record has been read, so a damaged or newer record changes nothing.

#include "musergraphelement.h"
#include "mgeometrygraph.h"

#include "geometry/mgeometrygraph.h"

#include "foundation/carchive.h"
#include "util/mloadingfutureversionexception.h"

#include <memory>
#include <vector>

namespace {

// The least a stored element takes: version, two one-byte string lengths,
// colour and width factor.
constexpr qint64 kMinElementBytes = 4 + 1 + 4 + 8 + 1;

} // namespace

// ---- one element ----------------------------------------------------------------------------

MGeometryElement* MUserGraphElement::drawnObject(const MShape& graph) const
{
    // The index may come from another graph or from one that has since lost elements, so it is
    // tested against the graph handed in. The -1 of an element without a drawing fails the same
    // test.
    if (m_drawnIndex < 0 || m_drawnIndex >= graph.elementCount())
        return nullptr;
    return graph.elementAt(m_drawnIndex);
}

// The drawn pointer serves only to find the index and is not kept. The message is recorded even
// when no object was drawn.
void MUserGraphElement::setOutcome(const MShape& graph, const MGeometryElement* drawn, const CString& message)
{
    m_errorText = message;
    m_drawnIndex = -1;
    // Searched from the end, where newly appended elements stand. A null drawn skips the loop, and
    // an object that is not a top-level element of the graph is not found; both leave the index at
    // -1.
    for (int k = graph.elementCount() - 1; drawn && k >= 0; --k) {
        if (graph.elementAt(k) == drawn) {
            m_drawnIndex = k;
            break;
        }
    }
}

void MUserGraphElement::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kVersion);
        m_text.Serialize(ar);
        ar.writeInt32(m_color);
        ar.writeDouble(m_widthFactor);
        m_name.Serialize(ar);
        return;
    }
    // From here to the last read, only locals are filled. The reads must keep the order of the
    // writes above: text, colour, width factor, name.
    readVersion(ar, kVersion);
    CString text, name;
    qint32 color = 0;
    double widthFactor = 0;
    text.Serialize(ar);
    ar.readInt32(color);
    ar.readDouble(widthFactor);
    name.Serialize(ar);
    m_text = text;
    m_color = color;
    m_widthFactor = widthFactor;
    m_name = name;
    // The old outcome belonged to the replaced command, so its index must not survive the load.
    m_errorText = "";
    m_drawnIndex = -1;
}

// ---- the list -------------------------------------------------------------------------------

MUserGraphElementList::MUserGraphElementList(const MUserGraphElementList& other)
{
    assign(other);
}

MUserGraphElementList::~MUserGraphElementList()
{
    deleteAll();
}

MUserGraphElementList& MUserGraphElementList::assign(const MUserGraphElementList& other)
{
    // Without this test, deleteAll would destroy the very elements about to be copied.
    if (&other == this)
        return *this;
    deleteAll();
    // Each copy is a separate object and takes the recorded message and index along with the
    // command.
    for (POSITION pos = other.m_elements.getHeadPosition(); pos;)
        append(new MUserGraphElement(*static_cast<const MUserGraphElement*>(other.m_elements.getNext(pos))));
    return *this;
}

MUserGraphElement* MUserGraphElementList::elementAt(int index) const
{
    if (index < 0 || index >= m_elements.getCount())
        return nullptr;
    return static_cast<MUserGraphElement*>(m_elements.getAt(m_elements.findIndex(index)));
}

MUserGraphElement* MUserGraphElementList::append(MUserGraphElement* element)
{
    // A null is dropped and handed back, so the loops over the list can use each entry untested.
    if (element)
        m_elements.addTail(element);
    return element;
}

void MUserGraphElementList::setColor(int color)
{
    for (POSITION pos = m_elements.getHeadPosition(); pos;)
        static_cast<MUserGraphElement*>(m_elements.getNext(pos))->setColor(color);
}

void MUserGraphElementList::setCommandText(const CString& text)
{
    for (POSITION pos = m_elements.getHeadPosition(); pos;)
        static_cast<MUserGraphElement*>(m_elements.getNext(pos))->setText(text);
}

void MUserGraphElementList::setWidthFactor(double factor)
{
    for (POSITION pos = m_elements.getHeadPosition(); pos;)
        static_cast<MUserGraphElement*>(m_elements.getNext(pos))->setWidthFactor(factor);
}

void MUserGraphElementList::ensureCount(int n)
{
    // With 2 elements and n = 5, three are added; an n at or below the count, negative ones
    // included, adds nothing.
    while (m_elements.getCount() < n)
        append(new MUserGraphElement);
}

void MUserGraphElementList::removeAll()
{
    // The destructor deletes whatever is still listed, so a holder that only borrows its elements
    // must call this before the list goes.
    m_elements.removeAll();
}

void MUserGraphElementList::deleteAll()
{
    while (!m_elements.isEmpty())
        delete static_cast<MUserGraphElement*>(m_elements.removeHead());
}

int MUserGraphElementList::drawAll(MGeometryGraph* graph)
{
    if (!graph)
        return 0;
    // Passed to each drawing and then discarded; the message of an entry stays readable through
    // its own errorText.
    CString message;
    int drawn = 0;
    for (POSITION pos = m_elements.getHeadPosition(); pos;) {
        if (graph->drawUserElement(static_cast<MUserGraphElement*>(m_elements.getNext(pos)), &message))
            ++drawn;
    }
    return drawn;
}

void MUserGraphElementList::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kVersion);
        ar.writeInt32(qint32(m_elements.getCount()));
        for (POSITION pos = m_elements.getHeadPosition(); pos;)
            static_cast<MUserGraphElement*>(m_elements.getNext(pos))->Serialize(ar);
        return;
    }
    readVersion(ar, kVersion);
    qint32 count = 0;
    ar.readInt32(count);
    std::vector<std::unique_ptr<MUserGraphElement>> loaded;
    // A count of 3 asks for at least 3 * 18 = 54 bytes. A zero or negative count skips both the
    // reserve and the loop, which leaves the list empty.
    if (count > 0) {
        // Checked against the bytes left before anything is made.
        ar.ensureReadable(qint64(count) * kMinElementBytes, CArchive::kMaxCount);
        loaded.reserve(size_t(count));
    }
    // If an element raises while being read, the vector frees those made so far and the list keeps
    // its old elements.
    for (qint32 k = 0; k < count; ++k) {
        loaded.push_back(std::make_unique<MUserGraphElement>());
        loaded.back()->Serialize(ar);
    }
    // The old elements must go before the new ones are appended, or deleteAll would take both.
    // Each release passes ownership from the vector to the list.
    deleteAll();
    for (auto& element : loaded)
        append(element.release());
}
