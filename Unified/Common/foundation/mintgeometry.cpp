/*
 * Computes rectangle centres and hit tests, and moves points and rectangles through an archive as
 * plain 32-bit fields.
 */
#include "mintgeometry.h"

#include "carchive.h"

#include <algorithm>

namespace {

// A sum of 3 gives 4 / 2 = 2 and -3 gives -2; plain division would truncate both towards zero.
qint32 halfAwayFromZero(qint64 sum)
{
    // sum / 2 with halves rounded away from zero.
    return qint32(sum >= 0 ? (sum + 1) / 2 : -((-sum + 1) / 2));
}

} // namespace

qint32 MIntRect::centerX() const
{
    // Widened before adding, since two large edges can overflow 32 bits.
    return halfAwayFromZero(qint64(left) + right);
}

qint32 MIntRect::centerY() const
{
    return halfAwayFromZero(qint64(top) + bottom);
}

bool MIntRect::contains(qint32 x, qint32 y) const
{
    return std::min(left, right) <= x && x < std::max(left, right)
        && std::min(top, bottom) <= y && y < std::max(top, bottom);
}

CArchive& operator<<(CArchive& ar, const MIntPoint& p)
{
    return ar.writeInt32(p.x).writeInt32(p.y);
}

CArchive& operator>>(CArchive& ar, MIntPoint& p)
{
    return ar.readInt32(p.x).readInt32(p.y);
}

CArchive& operator<<(CArchive& ar, const MIntRect& r)
{
    return ar.writeInt32(r.left).writeInt32(r.top).writeInt32(r.right).writeInt32(r.bottom);
}

CArchive& operator>>(CArchive& ar, MIntRect& r)
{
    // Must match the order of writing.
    return ar.readInt32(r.left).readInt32(r.top).readInt32(r.right).readInt32(r.bottom);
}
