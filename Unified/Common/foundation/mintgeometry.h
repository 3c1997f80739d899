/*
 * Plain value types that start at zero and store coordinates exactly as given. A rectangle's
 * corners are never put in order, so code that depends on their order has to allow for that
 * itself, as contains() does.
 */
#pragma once

// Integer point and rectangle in page units, with their archive forms.

#include <QPoint>
#include <QPointF>
#include <QtGlobal>

class CArchive;

struct MIntPoint
{
    qint32 x = 0;
    qint32 y = 0;

    MIntPoint() = default;
    MIntPoint(qint32 px, qint32 py) : x(px), y(py) {}
    explicit MIntPoint(const QPoint& p) : x(p.x()), y(p.y()) {}

    void set(qint32 px, qint32 py)
    {
        x = px;
        y = py;
    }
    // Plain 32-bit additions, so both sums must stay within the qint32 range.
    MIntPoint& operator+=(const MIntPoint& other)
    {
        x += other.x;
        y += other.y;
        return *this;
    }
    bool operator==(const MIntPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const MIntPoint& other) const { return !(*this == other); }
    QPointF toQPointF() const { return QPointF(x, y); }
};

struct MIntRect
{
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    MIntRect() = default;
    MIntRect(qint32 l, qint32 t, qint32 r, qint32 b) : left(l), top(t), right(r), bottom(b) {}

    void set(qint32 l, qint32 t, qint32 r, qint32 b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    void setEmpty() { set(0, 0, 0, 0); }
    // Compares the stored corners, so the same area with its corners swapped counts as different.
    bool operator==(const MIntRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const MIntRect& o) const { return !(*this == o); }
    // Halves round away from zero.
    qint32 centerX() const;
    qint32 centerY() const;
    // Turns outer edges into the last covered units: 0, 0, 10, 10 becomes 0, 0, 9, 9. It expects
    // ordered corners, and a zero width leaves right one below left.
    MIntRect inclusive() const { return MIntRect(left, top, right - 1, bottom - 1); }
    // The right and bottom edges lie outside; the corners may come in either order.
    bool contains(qint32 x, qint32 y) const;
};

CArchive& operator<<(CArchive& ar, const MIntPoint& p);
CArchive& operator>>(CArchive& ar, MIntPoint& p);
CArchive& operator<<(CArchive& ar, const MIntRect& r);
CArchive& operator>>(CArchive& ar, MIntRect& r);
