#pragma once

#include "cstring.h"

#include <QSize>

#include <limits>

// The measured extent of a run of text or mathematics: height is the whole
// height and depth the part below the baseline, so ascent = height - depth.
//
// Layout adds extents to positions and to each other in 32 bits. What a
// layout takes from one measured piece is kept within kMaxLayoutExtent
// (bounded()): about 11,650 inches, beyond any page, yet far enough below
// 2^31 that the sums of a block's few dozen pieces cannot overflow. Pieces
// side by side add with saturation, so that a damaged piece cannot wrap.
struct MTextExtent
{
    static constexpr qint32 kMaxLayoutExtent = 1 << 24;
    // No figure (a graph, a number line, a shape) takes more room than this
    // a side: a thousand inches. A damaged figure (axes far outside its
    // range, a shape of absurd coordinates) still draws what it holds, but
    // the layout around it keeps to sizes whose sums cannot overflow.
    static constexpr qint32 kMaxFigureExtent = 1440 * 1000;

    qint32 m_width = 0;
    qint32 m_height = 0;
    qint32 m_depth = 0;

    MTextExtent() = default;
    MTextExtent(qint32 w, qint32 h, qint32 d) : m_width(w), m_height(h), m_depth(d) {}

    void clear() { set(0, 0, 0); }
    void set(qint32 w, qint32 h, qint32 d)
    {
        m_width = w;
        m_height = h;
        m_depth = d;
    }
    qint32 width() const { return m_width; }
    qint32 height() const { return m_height; }
    qint32 depth() const { return m_depth; }
    qint32 ascent() const { return saturated(qint64(m_height) - m_depth); }
    void setWidth(qint32 w) { m_width = w; }
    void setHeight(qint32 h) { m_height = h; }
    void setDepth(qint32 d) { m_depth = d; }
    void setAscent(qint32 a) { m_height = a + m_depth; }
    void grow(qint32 dw, qint32 dh, qint32 dd)
    {
        m_width += dw;
        m_height += dh;
        m_depth += dd;
    }
    QSize size() const { return QSize(m_width, m_height); }

    // The value within -kMaxLayoutExtent .. kMaxLayoutExtent.
    static qint32 boundedSize(qint64 v)
    {
        return qint32(qBound<qint64>(-kMaxLayoutExtent, v, kMaxLayoutExtent));
    }
    // The extent with its width, height and depth each so bounded.
    MTextExtent bounded() const
    {
        return MTextExtent(boundedSize(m_width), boundedSize(m_height), boundedSize(m_depth));
    }

    // The extent of a figure, each part within -kMaxFigureExtent .. kMaxFigureExtent.
    MTextExtent figureBounded() const
    {
        return MTextExtent(figurePart(m_width), figurePart(m_height), figurePart(m_depth));
    }
    // A figure's measured size so bounded.
    static QSize figureSize(qint64 width, qint64 height) { return QSize(figurePart(width), figurePart(height)); }
    static qint32 figurePart(qint64 v) { return qint32(qBound<qint64>(-kMaxFigureExtent, v, kMaxFigureExtent)); }

    // Both extents side by side on one baseline.
    static MTextExtent beside(const MTextExtent& a, const MTextExtent& b)
    {
        const qint64 depth = qMax(a.m_depth, b.m_depth);
        const qint64 ascent = qMax(qint64(a.m_height) - a.m_depth, qint64(b.m_height) - b.m_depth);
        return MTextExtent(saturated(qint64(a.m_width) + b.m_width), saturated(ascent + depth), qint32(depth));
    }
    MTextExtent& operator+=(const MTextExtent& other)
    {
        *this = beside(*this, other);
        return *this;
    }
    bool operator==(const MTextExtent& o) const
    {
        return m_width == o.m_width && m_height == o.m_height && m_depth == o.m_depth;
    }
    bool operator!=(const MTextExtent& o) const { return !(*this == o); }

    // The value within the range of qint32.
    static qint32 saturated(qint64 v)
    {
        return qint32(qBound<qint64>(std::numeric_limits<qint32>::min(), v, std::numeric_limits<qint32>::max()));
    }

    CString toString() const
    {
        CString s;
        s.format("H:%i (%i/%i)  W:%i", m_height, ascent(), m_depth, m_width);
        return s;
    }
};
