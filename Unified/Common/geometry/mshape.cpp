// The shape container: construction and copies, the element list, the
// transforms forwarded to every element, the fingerprint and description of
// the tree, and the record (version 2).

#include "mshape.h"

#include "geometry/msimplepolyline.h"

#include "foundation/carchive.h"
#include "math/ownedobjectlist.h"
#include "util/mloadingfutureversionexception.h"

M_IMPLEMENT_SERIAL(MShape, CObject, 1)

namespace {

constexpr int kShapeVersion = 2;
// First record version that stores the layout mode; older records end after the element list.
constexpr int kLayoutModeSince = 2;
constexpr quint32 kFingerprintWeight = 21;

} // namespace

// ---- construction ------------------------------------------------------------------

MShape::MShape(const CString& name) : MGeometryElement(name) {}

MShape::MShape(MGeometryElement* element, const CString& name) : MGeometryElement(name)
{
    addElement(element);
}

// The base starts with an empty name because copyFrom sets the name and style along with the
// elements.
MShape::MShape(const MShape& other) : MGeometryElement(CString())
{
    copyFrom(other);
}

MShape::~MShape()
{
    deleteAllElements();
}

MShape& MShape::copyFrom(const MShape& other)
{
    // Without this test, copying a shape onto itself would delete its elements before they could
    // be copied.
    if (&other == this)
        return *this;
    copyStyleAndName(other);
    deleteAllElements();
    copyElementsFrom(other);
    m_layoutMode = other.m_layoutMode;
    return *this;
}

// ---- the element list ----------------------------------------------------------------

MGeometryElement* MShape::addElement(MGeometryElement* element)
{
    // Null and the shape itself are not added, yet the pointer is returned in every case, so a
    // return value does not prove that the element was taken.
    if (element && element != this)
        m_elements.append(element);
    return element;
}

MGeometryElement* MShape::insertElementAt(int index, MGeometryElement* element)
{
    if (!element || element == this)
        return element;
    // An index equal to the count also appends, as there is no element to put it before.
    if (index < 0 || index >= m_elements.size())
        m_elements.append(element);
    else
        m_elements.insert(index, element);
    return element;
}

MGeometryElement* MShape::elementAt(int index) const
{
    return index >= 0 && index < m_elements.size() ? m_elements.at(index) : nullptr;
}

MGeometryElement* MShape::takeElementAt(int index)
{
    return index >= 0 && index < m_elements.size() ? m_elements.takeAt(index) : nullptr;
}

MGeometryElement* MShape::detachElement(MGeometryElement* element)
{
    if (!element || element == this)
        return nullptr;
    // The shape's own list is checked in full before any sub-shape is entered. The match is by
    // pointer, not by content.
    const int index = m_elements.indexOf(element);
    if (index >= 0)
        return m_elements.takeAt(index);
    for (MGeometryElement* e : m_elements) {
        if (auto* sub = dynamic_cast<MShape*>(e)) {
            if (MGeometryElement* found = sub->detachElement(element))
                return found;
        }
    }
    return nullptr;
}

int MShape::deleteElement(MGeometryElement* element)
{
    MGeometryElement* found = detachElement(element);
    delete found;
    return found ? 1 : 0;
}

MGeometryElement* MShape::detachElementByName(const CString& name, bool ignoreCase)
{
    // The shape cannot be taken out of itself, so a match on its own name ends the search.
    // Sub-shapes do not stop here during the recursion, since their names are tested just before
    // they are entered.
    if (hasName(name, ignoreCase))
        return nullptr;
    for (int i = 0; i < m_elements.size(); ++i) {
        MGeometryElement* e = m_elements.at(i);
        if (e->hasName(name, ignoreCase))
            return m_elements.takeAt(i);
        // Each sub-shape is searched before the next sibling is looked at, so among equal names
        // the first in depth-first order is taken.
        if (auto* sub = dynamic_cast<MShape*>(e)) {
            if (MGeometryElement* found = sub->detachElementByName(name, ignoreCase))
                return found;
        }
    }
    return nullptr;
}

int MShape::moveElementsNamed(const CString& text, MShape& target)
{
    if (&target == this || text.isEmpty())
        return 0;
    int moved = 0;
    for (int i = 0; i < m_elements.size();) {
        MGeometryElement* e = m_elements.at(i);
        // The target may be one of the elements searched: it is not moved into itself, and the
        // call on it returns 0 at once.
        if (e != &target && e->name().find(text.constData()) >= 0) {
            target.addElement(m_elements.takeAt(i));
            ++moved;
            // The index stays put, because the next element has slid into the place of the one
            // taken.
            continue;
        }
        if (auto* sub = dynamic_cast<MShape*>(e))
            moved += sub->moveElementsNamed(text, target);
        ++i;
    }
    return moved;
}

void MShape::deleteAllElements()
{
    while (!m_elements.isEmpty())
        delete m_elements.takeFirst();
}

void MShape::takeElementsFrom(MShape& other)
{
    // For the same shape, the append followed by the clear would leave an empty list and elements
    // that no one owns.
    if (&other == this)
        return;
    m_elements.append(other.m_elements);
    other.m_elements.clear();
}

void MShape::copyElementsFrom(const MShape& other)
{
    // Copied from a snapshot, so that copying a shape into itself ends.
    const QList<MGeometryElement*> source = other.m_elements;
    for (const MGeometryElement* e : source) {
        // An element whose class the copy does not know gives null and is left out, so the copy
        // can hold fewer elements than the source.
        if (MGeometryElement* copy = copyElementByClass(*e))
            m_elements.append(copy);
    }
}

MSimplePolyLine* MShape::addPolyLineCopy(const MSimplePolyLine& polyLine)
{
    // The cast holds because addElement returns the very pointer it was given.
    return static_cast<MSimplePolyLine*>(addElement(new MSimplePolyLine(polyLine)));
}

MShape* MShape::addShapeCopy(const MShape& shape)
{
    return static_cast<MShape*>(addElement(new MShape(shape)));
}

// Looks in the shape's own list alone, without entering sub-shapes.
void MShape::removeOwnElement(MGeometryElement* element)
{
    const int index = m_elements.indexOf(element);
    if (index >= 0)
        delete m_elements.takeAt(index);
}

bool MShape::isLoadingArchive(const CArchive& ar)
{
    return ar.isLoading();
}

void MShape::serializeFigureRecord(CArchive& ar, int version)
{
    // Named with its class so that a figure's own Serialize override is not entered again from
    // inside its record.
    MShape::Serialize(ar);
    serializeVersion(ar, version);
}

void MShape::serializeVersion(CArchive& ar, int version)
{
    if (ar.isStoring()) {
        ar.writeInt32(version);
        return;
    }
    // An older version is accepted without being reported to the caller; just a newer one raises
    // the exception.
    qint32 stored = 0;
    ar.readInt32(stored);
    if (stored > version)
        throwLoadingFutureVersion();
}

// ---- transforms ------------------------------------------------------------------------

void MShape::scale(double factor)
{
    for (MGeometryElement* e : m_elements)
        e->scale(factor);
}

void MShape::rotate(const MPoint& centre, double angle)
{
    // Every element turns about the same centre, which keeps their positions relative to each
    // other.
    for (MGeometryElement* e : m_elements)
        e->rotate(centre, angle);
}

void MShape::translate(double dx, double dy)
{
    for (MGeometryElement* e : m_elements)
        e->translate(dx, dy);
}

void MShape::applyTransform(const MSimpleLineSegment& mirror)
{
    for (MGeometryElement* e : m_elements)
        e->applyTransform(mirror);
}

void MShape::rotate3D(double z, double angle1, double angle2)
{
    for (MGeometryElement* e : m_elements)
        e->rotate3D(z, angle1, angle2);
}

void MShape::mapLinear(const MVector& u, const MVector& v)
{
    for (MGeometryElement* e : m_elements)
        e->mapLinear(u, v);
}

// ---- fingerprint and description ---------------------------------------------------------

quint32 MShape::leafFingerprintSum() const
{
    // Unsigned arithmetic lets a large sum wrap around in a defined way, which a signed one would
    // not.
    quint32 sum = 0;
    for (const MGeometryElement* e : m_elements) {
        if (const auto* sub = dynamic_cast<const MShape*>(e))
            sum += sub->leafFingerprintSum();
        else
            sum += quint32(e->fingerprint());
    }
    return sum;
}

int MShape::fingerprint() const
{
    // Two leaves with fingerprints 5 and 7 give 12 * 21 + 2 = 254. Being a sum over leaves, the
    // result depends neither on their order nor on how they are nested.
    return int(leafFingerprintSum() * kFingerprintWeight + quint32(leafElementCount()));
}

CString MShape::describe(int depth) const
{
    CString text = MGeometryElement::describe(depth);
    // Each level passes its depth plus one, so an element's depth in the tree reaches its
    // description.
    for (const MGeometryElement* e : m_elements)
        text += e->describe(depth + 1);
    return text;
}

QList<MPrintable*> MShape::getChildren() const
{
    QList<MPrintable*> children;
    for (const MGeometryElement* e : m_elements)
        children += e->getChildren();
    return children;
}

// ---- archive --------------------------------------------------------------------------------

void MShape::Serialize(CArchive& ar)
{
    MGeometryElement::Serialize(ar);
    // Writing and reading must keep the same order: version, elements, layout mode.
    if (ar.isStoring()) {
        ar.writeInt32(kShapeVersion);
        storeOwnedObjects(ar, m_elements);
        ar.writeInt32(m_layoutMode);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kShapeVersion)
        throwLoadingFutureVersion();
    // Loaded into a separate list first, then placed after the elements the shape already has.
    QList<MGeometryElement*> loaded;
    // Elements are shapes again; the archive's nesting cap bounds the depth.
    loadOwnedObjects(ar, loaded, nullptr);
    m_elements.append(loaded);
    // Records from before the mode was stored get the hanging layout, whatever mode the shape had
    // until then.
    qint32 mode = kLayoutHanging;
    if (version >= kLayoutModeSince)
        ar.readInt32(mode);
    m_layoutMode = mode;
}
