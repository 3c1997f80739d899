// The element base: names and tags, the derived bounds operations, the
// default fingerprint, the description line, the printable side and the
// element part of every record (version 1).

#include "mgeometryelement.h"

#include "geometry/geometrynumbers.h"
#include "geometry/mshape.h"

#include "foundation/carchive.h"
#include "math/mpoint.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"

#include <QBuffer>

// Supplies the behaviour that elements share whatever their shape, building size, fingerprint,
// placement and drawing in a text line on the subclass's getBounds, translate and paint. The
// manual-edit tag has no field of its own but lives in the name, so setting either one replaces
// the other. Serialize here covers just the version, name and style, and describe calls the full
// virtual Serialize to measure an element.
const char* const kElementNameBlanks = " \t\n";

namespace {

constexpr int kElementVersion = 1;
const char* const kManualEditTag = "ManualEdit=";
// Must equal the length of the tag above, because getManualEdit uses it both to compare the prefix
// and to cut it off.
constexpr int kManualEditTagLength = 11;

// Fingerprint weights of the default (bounds) fingerprint.
constexpr quint32 kLeftWeight = 10300000;
constexpr quint32 kBottomWeight = 115000;
constexpr quint32 kRightWeight = 7000;

CString trimmedName(const CString& name)
{
    CString trimmed(name);
    trimmed.trim(kElementNameBlanks);
    return trimmed;
}

// The styles whose elements the description tags with their role.
struct RoleStyle
{
    int colour;
    int width;
    int lineStyle;
    const char* tag;
};

// The first two rows differ only in line style, so colour and width alone would not tell them
// apart.
const RoleStyle kRoleStyles[] = {
    { 0xFF3232, 10, 1, "  - Work Element" },
    { 0xFF3232, 10, 0, "  - Arc Element" },
    { 200, 15, 0, "  - Answer Element" },
    { 0xFA2D2D, 10, 0, "  - Auxiliary Element" },
};

} // namespace

// ---- construction ----------------------------------------------------------

MGeometryElement::MGeometryElement(const CString& name) : m_name(trimmedName(name)) {}

MGeometryElement::MGeometryElement(const MGeometryElement& other)
    : CObject(), MPrintable(), m_style(other.m_style), m_name(other.m_name)
{
}

MGeometryElement::~MGeometryElement() = default;

// ---- name and style ----------------------------------------------------------

void MGeometryElement::setName(const CString& name)
{
    m_name = trimmedName(name);
}

bool MGeometryElement::hasName(const CString& text, bool ignoreCase) const
{
    return ignoreCase ? m_name.compareNoCase(text.constData()) == 0 : m_name == text;
}

void MGeometryElement::copyStyleAndName(const MGeometryElement& other)
{
    m_style.assign(other.m_style);
    m_name = other.m_name;
}

// setName trims the joined text, so a tag of blanks alone leaves just "ManualEdit=", which
// getManualEdit reports as empty.
void MGeometryElement::setManualEdit(const CString& text)
{
    if (!text.isEmpty())
        setName(CString(kManualEditTag) + text);
}

CString MGeometryElement::getManualEdit() const
{
    if (m_name.getLength() < kManualEditTagLength + 1
        || m_name.left(kManualEditTagLength).compareNoCase(kManualEditTag) != 0)
        return CString();
    return m_name.mid(kManualEditTagLength);
}

// ---- derived geometry ------------------------------------------------------------

void MGeometryElement::translateBy(const MVector& v)
{
    translate(v.x, v.y);
}

MIntRect MGeometryElement::bounds(const MIntPoint& origin) const
{
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    if (!getBounds(origin.x, origin.y, xMin, xMax, yMin, yMax, 0))
        return MIntRect();
    return MIntRect(xMin, yMax, xMax, yMin);
}

// Bounds include both end units, hence the added 1: 0 to 99 measures 100. The saturating helpers
// keep extreme bounds from overflowing int.
MIntPoint MGeometryElement::size() const
{
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    if (!getBounds(0, 0, xMin, xMax, yMin, yMax, 0))
        return MIntPoint();
    using geometrynumbers::addSaturated;
    using geometrynumbers::subSaturated;
    return MIntPoint(addSaturated(subSaturated(xMax, xMin), 1), addSaturated(subSaturated(yMax, yMin), 1));
}

// The bounds become doubles before the sign changes, because negating the smallest int would
// overflow. Without bounds the rectangle is all zero and the element stays where it is.
void MGeometryElement::moveCornerToOrigin(int corner)
{
    const MIntRect b = bounds();
    switch (corner) {
    case 1:
        translate(-double(b.left), -double(b.bottom));
        break;
    case 2:
        translate(-double(b.right), -double(b.bottom));
        break;
    case 3:
        translate(-double(b.right), -double(b.top));
        break;
    case 4:
        translate(-double(b.left), -double(b.top));
        break;
    default:
        break;
    }
}

// The sum runs in unsigned arithmetic, where overflow wraps instead of being undefined as for int.
// Left 1, top 10, bottom 0 and right 20 give 10300000 + 10 + 0 + 140000 = 10440010. Only the
// bounds enter, so different drawings with equal bounds share a value.
int MGeometryElement::fingerprint() const
{
    const MIntRect b = bounds();
    using geometrynumbers::wrap;
    // The bounds are whole numbers already, so rounding them changes nothing.
    const quint32 h = wrap(b.left) * kLeftWeight + wrap(b.top) + wrap(b.bottom) * kBottomWeight
        + wrap(b.right) * kRightWeight;
    return geometrynumbers::unwrap(h);
}

// ---- description -------------------------------------------------------------

CString MGeometryElement::describe(int depth) const
{
    CString line;
    for (int i = 0; i < depth; ++i)
        line += " |";
    line += " ";
    if (!m_name.isEmpty())
        line += m_name + " ";
    line += "(" + getRuntimeClass()->className() + ")";
    for (const RoleStyle& role : kRoleStyles) {
        if (m_style.isEqual(MElementStyle(role.colour, role.width, role.lineStyle)))
            line += role.tag;
    }
    if (dynamic_cast<const MShape*>(this))
        line += "\t *" + m_style.describe() + "*";
    else
        line += "\t [" + m_style.describe() + "]";
    CString size;
    // The size comes from serializing the whole element into memory, so each description line
    // costs a full store.
    size.format("   %i bytes", int(toByteArray(this).size()));
    line += size + "\n";
    return line;
}

QByteArray MGeometryElement::toByteArray(const CObject* object, bool compress, int level)
{
    QByteArray bytes;
    {
        // The inner block ends the archive and the buffer before the bytes are compressed or
        // returned.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        CArchive ar(&buffer, kArchiveStore);
        // Serialize is non-const because it also loads; the cast relies on a storing archive
        // leaving the object unchanged.
        const_cast<CObject*>(object)->Serialize(ar);
        ar.close();
    }
    return compress ? qCompressBytes(bytes, level) : bytes;
}

// ---- printable -----------------------------------------------------------------

MTextExtent MGeometryElement::draw(QPainter* painter, MIntPoint& pen, int flags)
{
    // The flags double as paint's measure argument: 0 paints and then advances the pen, while
    // other values measure and leave it in place.
    const MIntPoint covered = paint(painter, pen, flags);
    if (flags == 0)
        pen.x = geometrynumbers::addSaturated(pen.x, covered.x);
    return MTextExtent(covered.x, covered.y, covered.y);
}

bool MGeometryElement::canWriteMarkup(int) const
{
    return false;
}

CString MGeometryElement::getMarkup(int) const
{
    return CString();
}

// ---- archive ---------------------------------------------------------------------

void MGeometryElement::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kElementVersion);
        ar << m_name;
        m_style.Serialize(ar);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kElementVersion)
        throwLoadingFutureVersion();
    ar >> m_name;
    m_style.Serialize(ar);
}

// ---- placement -------------------------------------------------------------------

void centerVerticallyOn(const MGeometryElement& reference, MGeometryElement& element)
{
    const MIntRect r = reference.bounds();
    const MIntRect e = element.bounds();
    // Subtracting the doubled middles leaves a single halving, and 64 bits keep the sums from
    // overflowing. A reference from 0 to 100 and an element from 10 to 20 give (100 - 30) / 2 =
    // 35, which moves the element to 45 to 55.
    const qint64 shift = ((qint64(r.top) + r.bottom) - (qint64(e.top) + e.bottom)) / 2;
    element.translate(0, double(shift));
}

void placeToRightOf(const MGeometryElement& reference, MGeometryElement& element, double gap)
{
    centerVerticallyOn(reference, element);
    const MIntRect r = reference.bounds();
    const MIntRect e = element.bounds();
    // With the reference's right edge at 100, the element's left edge at 10 and a gap of 20, the
    // shift is 110 and the left edge lands at 120.
    element.translate(double(r.right) - double(e.left) + gap, 0);
}
