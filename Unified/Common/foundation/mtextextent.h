#pragma once

#include "cstring.h"

#include <QSize>

// The measured extent of a run of text or mathematics: height is the whole
// height and depth the part below the baseline, so ascent = height - depth.
struct MTextExtent
{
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
    qint32 ascent() const { return m_height - m_depth; }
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

    // Both extents side by side on one baseline.
    static MTextExtent beside(const MTextExtent& a, const MTextExtent& b)
    {
        const qint32 depth = qMax(a.m_depth, b.m_depth);
        return MTextExtent(a.m_width + b.m_width, qMax(a.ascent(), b.ascent()) + depth, depth);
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

    CString toString() const
    {
        CString s;
        s.format("H:%i (%i/%i)  W:%i", m_height, ascent(), m_depth, m_width);
        return s;
    }
};
