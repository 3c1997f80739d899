// Vertical lists: rows, queries over every row, stacking the rows with
// their delimiters, the markup of multi-row content and the archive record
// (version 3).

#include "mverticallist.h"

#include "foundation/carchive.h"
#include "foundation/mintgeometry.h"
#include "math/mmathlist.h"
#include "math/mmarkuphelpers.h"
#include "math/mmathobject.h"
#include "math/ownedobjectlist.h"
#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"

#include <QPainter>

#include <algorithm>

M_IMPLEMENT_SERIAL(MVerticalList, CObject, 1)

namespace {

constexpr int kVersion = 3;
constexpr int kAnswerColor = 255;

// Opening and closing glyphs are looked up separately, so one code can mix or omit sides: 10 gives
// "[" with ")", 11 gives "(" with "]", 2 opens without closing and 3 closes without opening. Null
// means that side has no delimiter, as with code 0.
const char* openingGlyph(int code)
{
    switch (code) {
    case 1: case 2: case 11:
        return "(";
    case 8: case 9: case 10:
        return "[";
    case 4: case 5:
        return "{";
    default:
        return nullptr;
    }
}

const char* closingGlyph(int code)
{
    switch (code) {
    case 1: case 3: case 10:
        return ")";
    case 7: case 9: case 11:
        return "]";
    case 4: case 6:
        return "}";
    default:
        return nullptr;
    }
}

// One delimiter stretched over the rows; braces reach a little further.
int drawDelimiter(QPainter* painter, const char* glyph, MIntPoint& at, const MTextExtent& rows, int colour,
                  bool measureOnly)
{
    painter->save();
    if (!measureOnly) {
        QPen pen = painter->pen();
        // The colour holds red in its lowest byte, then green, then blue, so kAnswerColor, 255,
        // paints pure red. The pen is changed between save() and restore(), so the rows keep
        // theirs.
        pen.setColor(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, 255));
        painter->setPen(pen);
    }
    const bool brace = glyph[0] == '{' || glyph[0] == '}';
    MTextExtent target = rows;
    // Multiplying before dividing keeps the integer arithmetic exact enough: rows 200 high get a
    // brace of 230.
    if (brace)
        target.setHeight(rows.height() * 230 / 200);
    const MTextExtent e = drawStretchedDelimiter(painter, defaultFont(), QString::fromLatin1(glyph), at, target,
                                                 brace ? 0 : 1, measureOnly ? 1 : 0, 15);
    painter->restore();
    return e.width();
}

} // namespace

MVerticalList::MVerticalList() = default;

MVerticalList::MVerticalList(const MVerticalList& other) : CObject(), MPrintable()
{
    copyFrom(other);
}

MVerticalList& MVerticalList::operator=(const MVerticalList& other)
{
    // On self-assignment clear() would delete the very rows that are to be copied.
    if (this != &other) {
        clear();
        copyFrom(other);
    }
    return *this;
}

MVerticalList::~MVerticalList()
{
    clear();
}

// Appends deep copies and does not remove rows already there, so the list must be empty when this
// is called.
void MVerticalList::copyFrom(const MVerticalList& other)
{
    for (const MMathList* r : other.m_rows)
        m_rows.append(new MMathList(*r));
    bracketCode = other.bracketCode;
    bracketColor = other.bracketColor;
    rowSpacing = other.rowSpacing;
}

void MVerticalList::clear()
{
    qDeleteAll(m_rows);
    m_rows.clear();
}

void MVerticalList::appendList(const MMathList& list)
{
    m_rows.append(new MMathList(list));
}

void MVerticalList::appendObject(const MMathObject& object)
{
    m_rows.append(new MMathList(object));
}

// With create set, missing rows up to index are added empty: index 3 in a list of one row appends
// three. A negative index gives null even then. The row stays owned by the list, so the pointer is
// good only until clear().
MMathList* MVerticalList::rowAt(int index, int create)
{
    if (create && index >= 0)
        ensureRows(index + 1);
    return index >= 0 && index < m_rows.size() ? m_rows.at(index) : nullptr;
}

void MVerticalList::ensureRows(int n)
{
    while (m_rows.size() < n)
        m_rows.append(new MMathList);
}

int MVerticalList::getRow(int index, MMathList& out) const
{
    if (index < 0 || index >= m_rows.size())
        return 0;
    out = *m_rows.at(index);
    return 1;
}

// Bracket colour and row spacing are left out, so lists that differ only in those are equal.
bool MVerticalList::isEqual(const MVerticalList& other) const
{
    if (m_rows.size() != other.m_rows.size() || bracketCode != other.bracketCode)
        return false;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (!m_rows.at(i)->isEqual(*other.m_rows.at(i)))
            return false;
    }
    return true;
}

// Row order matters: row hashes 5 and 7 give 7 - 15 = -8, while 7 and 5 give 5 - 21 = -16. The
// steps are unsigned, so overflow wraps in a defined way.
int MVerticalList::getHash() const
{
    quint32 h = 0;
    for (const MMathList* r : m_rows)
        h = quint32(r->getHash()) - 3u * h;
    return int(h);
}

bool MVerticalList::isTextRepresentable() const
{
    return bracketCode == 0
        && std::all_of(m_rows.begin(), m_rows.end(), [](const MMathList* r) { return r->isTextRepresentable(); });
}

CString MVerticalList::toSourceText() const
{
    CString s;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (i > 0)
            s += "\r\n";
        s += m_rows.at(i)->toSourceText();
    }
    return s;
}

void MVerticalList::setFontSize(int size)
{
    for (MMathList* r : m_rows)
        r->setFontSize(size);
}

void MVerticalList::setWeight(int weight)
{
    for (MMathList* r : m_rows)
        r->setWeight(weight);
}

void MVerticalList::setItalic(int italic)
{
    for (MMathList* r : m_rows)
        r->setItalic(italic);
}

void MVerticalList::setUnderline(int underline)
{
    for (MMathList* r : m_rows)
        r->setUnderline(underline);
}

void MVerticalList::setColor(int color)
{
    for (MMathList* r : m_rows)
        r->setColor(color);
    bracketColor = color;
}

void MVerticalList::setAnswerStyle()
{
    for (MMathList* r : m_rows)
        r->setAnswerStyle();
    bracketColor = kAnswerColor;
}

void MVerticalList::invalidateLayout()
{
    for (MMathList* r : m_rows)
        r->invalidateLayout(1);
}

bool MVerticalList::hasError() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const MMathList* r) { return r->hasError(); });
}

bool MVerticalList::containsNodeKind(int kind) const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [kind](const MMathList* r) { return r->containsNodeKind(kind); });
}

bool MVerticalList::containsShape() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const MMathList* r) { return r->containsShape(); });
}

bool MVerticalList::containsMath() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const MMathList* r) { return r->containsMath(); });
}

bool MVerticalList::getMaxConstantValue(double& out) const
{
    return maxConstantValueOf(m_rows, out);
}

// Stacks the rows downwards from the first row's baseline and sets the delimiters beside them.
// With flags 1 nothing is painted and origin stays put; otherwise origin.x ends right of the whole
// list. A delimiter needs the height of all rows before it can be stretched, so with an opening
// one the method first calls itself with innerOnly set, which skips the delimiters and returns the
// rows' extent alone.
MTextExtent MVerticalList::layoutRows(QPainter* painter, MIntPoint& origin, int flags, int innerOnly)
{
    const bool measureOnly = flags == 1;
    const char* opening = innerOnly ? nullptr : openingGlyph(bracketCode);
    const char* closing = innerOnly ? nullptr : closingGlyph(bracketCode);
    MTextExtent rows;
    int maxWidth = 0;
    int openingWidth = 0;
    bool rowsDone = false;
    if (opening) {
        MIntPoint zero(origin);
        rows = layoutRows(painter, zero, 1, 1);
        MIntPoint at(origin);
        openingWidth = drawDelimiter(painter, opening, at, rows, bracketColor, measureOnly);
        if (!measureOnly)
            origin.x += openingWidth;
        else {
            // The inner call has already measured the rows, so when only measuring they need no
            // second pass. When painting, the loop below still has to draw them.
            maxWidth = rows.width();
            rowsDone = true;
        }
    }
    if (!rowsDone) {
        MIntPoint p(origin);
        for (int i = 0; i < m_rows.size(); ++i) {
            MIntPoint zero(0, 0);
            const MTextExtent q = m_rows.at(i)->draw(painter, zero, 1);
            p.x = origin.x;
            // y grows upwards, so rows further down have smaller values. With a baseline at 100, a
            // first row of depth 4, a spacing of 3 and a second row of ascent 12, the second
            // baseline is 100 - 4 - 12 - 3 = 81.
            if (i > 0)
                p.y -= q.ascent() + rowSpacing;
            if (!measureOnly) {
                MIntPoint pen(p);
                m_rows.at(i)->draw(painter, pen, 0);
            }
            if (i == 0) {
                rows = q;
                maxWidth = q.width();
            } else {
                // Height and depth grow by the same amount, so the ascent stays that of the first
                // row and the list lines up with its neighbours on that row's baseline.
                rows.grow(0, q.height() + rowSpacing, q.height() + rowSpacing);
                maxWidth = std::max(maxWidth, q.width());
            }
            p.y -= q.depth();
        }
    }
    if (innerOnly) {
        rows.setWidth(maxWidth);
        return rows;
    }
    int closingWidth = 0;
    if (closing) {
        MIntPoint at(origin.x + maxWidth, origin.y);
        closingWidth = drawDelimiter(painter, closing, at, rows, bracketColor, measureOnly);
    }
    rows.setWidth(openingWidth + maxWidth + closingWidth);
    // origin.x already moved past the opening delimiter before the rows were drawn, so its width
    // is not added again.
    if (!measureOnly)
        origin.x += maxWidth + closingWidth;
    return rows;
}

MTextExtent MVerticalList::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    return layoutRows(painter, origin, flags, 0);
}

bool MVerticalList::canWriteMarkup(int mode) const
{
    if (bracketCode != 0 || rowSpacing != 0)
        return false;
    return std::all_of(m_rows.begin(), m_rows.end(), [mode](const MMathList* r) { return r->canWriteMarkup(mode); });
}

CString MVerticalList::getMarkup(int mode) const
{
    // Several rows give an empty string here; getDelimitedMarkup() is the one that writes them.
    return m_rows.size() == 1 ? m_rows.first()->getMarkup(mode) : CString();
}

CString MVerticalList::getDelimitedMarkup(int mode) const
{
    if (m_rows.isEmpty())
        return CString();
    if (m_rows.size() == 1)
        return m_rows.first()->getDelimitedMarkup(mode);
    // The V tag carries a number derived from the measured ascent: an ascent of 79 gives 137 / 274
    // = 0.5, and one of 216 gives 0, for which the number is left out. The cast is there because
    // measure() is not const.
    const MTextExtent e = const_cast<MVerticalList*>(this)->measure();
    const double v = roundToFraction((216 - e.ascent()) / 274.0, 100);
    CString s;
    if (isApproxEqual(v, 0.0, 4)) {
        s = "<V>";
    } else {
        CString number;
        number.format("%.2f", v);
        number = withoutLeadingZero(number);
        s = CString("<V") + number + ">";
    }
    for (const MMathList* r : m_rows)
        s += CString("<L>") + r->getDelimitedMarkup(mode) + "</L>";
    s += "</V>";
    return s;
}

QList<MPrintable*> MVerticalList::getChildren() const
{
    QList<MPrintable*> children;
    for (const MMathList* r : m_rows)
        children += r->getChildren();
    return children;
}

void MVerticalList::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kVersion);
        storeOwnedObjects(ar, m_rows);
        ar.writeInt32(bracketCode);
        ar.writeInt32(bracketColor);
        ar.writeInt32(rowSpacing);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kVersion)
        throwLoadingFutureVersion();
    // Everything is read into locals first and the members are replaced only at the end, so an
    // exception while reading the fields leaves this list unchanged. The catch block frees the
    // loaded rows, which nothing else owns yet.
    QList<MMathList*> rows;
    loadOwnedObjects(ar, rows);
    qint32 code = 0, colour = 0, spacing = 0;
    try {
        // Version 1 holds rows only, version 2 adds the bracket code and colour, version 3 the row
        // spacing. What an older record lacks stays 0, meaning no brackets and no extra spacing.
        if (version >= 2) {
            ar.readInt32(code);
            ar.readInt32(colour);
        }
        if (version >= 3)
            ar.readInt32(spacing);
    } catch (...) {
        qDeleteAll(rows);
        throw;
    }
    clear();
    m_rows = rows;
    bracketCode = code;
    bracketColor = colour;
    rowSpacing = spacing;
}
