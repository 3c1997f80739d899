#pragma once

// TEMPORARY STAND-INS for the drawing elements that tables and piecewise
// functions lay themselves out into: an element style, line segments,
// filled polygons, labels holding math and the shape that owns them. The
// drawing layer (geometry) brings the real, persistent classes under these
// names; when it lands this file and its source go, the callers keep their
// calls, and the math-object holder keeps its shape through the real class.
//
// What they do now: hold their geometry in page units (twips, y up), move,
// report integer bounds, paint with plain pens and fills, and, for the shape,
// lay itself out on a text line in its own-baseline mode (3). None of them is
// archived; a math object holding a shape refuses to be stored.

#include "math/mpoint.h"
#include "math/mprintable.h"

#include "foundation/cstring.h"
#include "foundation/mtextextent.h"

#include <QList>

class MMathList;
class MPiecewiseFunction;
class QPainter;
struct MIntPoint;

// Integer bounds of a drawing in page units, y up; empty until a point joins.
struct MShapeBounds
{
    int xMin = 0;
    int yMin = 0;
    int xMax = 0;
    int yMax = 0;
    bool empty = true;

    void include(double x, double y);
    void include(const MShapeBounds& other);
};

class MElementStyle
{
public:
    // Black, alpha 255, width 10, pen word 0x2000.
    MElementStyle();
    // colour 0x00BBGGRR with alpha 255; line style 0 is solid.
    MElementStyle(int colour, int width, int lineStyle);

    void setColor(int colour, int alpha);
    void setPenStyle(int lineStyle) { m_penStyle = lineStyle; }
    void setWidth(int width) { m_width = width; }
    void assign(const MElementStyle& other) { *this = other; }
    bool operator==(const MElementStyle& other) const;

    int color() const { return m_color; }
    int alpha() const { return m_alpha; }
    int width() const { return m_width; }
    int penStyle() const { return m_penStyle; }

private:
    int m_color;
    int m_alpha;
    int m_width;
    int m_penStyle;
};

// The kinds the stand-ins tell apart without runtime classes.
enum MStandInElementKind { kElementSegment, kElementPolygon, kElementLabel, kElementShape };

class MGeometryElement
{
public:
    explicit MGeometryElement(const CString& name) : m_name(name) {}
    virtual ~MGeometryElement() = default;

    virtual int elementKind() const = 0;
    virtual MGeometryElement* clone() const = 0;
    virtual void translate(double dx, double dy) = 0;
    virtual MShapeBounds bounds() const = 0;
    // Paints with the element's (0, 0) at the origin, y up.
    virtual void paint(QPainter* painter, const MIntPoint& origin) = 0;

    const CString& name() const { return m_name; }
    void setName(const CString& name) { m_name = name; }
    // A non-empty text names the element "ManualEdit=" + text.
    void setManualEdit(const CString& text);
    // The text after "ManualEdit=" (any case), or empty.
    CString manualEditText() const;
    MElementStyle style;

private:
    CString m_name;
};

class MSimpleLineSegment : public MGeometryElement
{
public:
    MSimpleLineSegment(const MPoint& from, const MPoint& to, const CString& name);
    int elementKind() const override { return kElementSegment; }
    MGeometryElement* clone() const override { return new MSimpleLineSegment(*this); }
    void translate(double dx, double dy) override;
    MShapeBounds bounds() const override;
    void paint(QPainter* painter, const MIntPoint& origin) override;

    MPoint from;
    MPoint to;
};

class MSimplePolygon : public MGeometryElement
{
public:
    // Fill mode 1 fills with the style colour.
    MSimplePolygon(int fillMode, const CString& name);
    int elementKind() const override { return kElementPolygon; }
    MGeometryElement* clone() const override { return new MSimplePolygon(*this); }
    void translate(double dx, double dy) override;
    MShapeBounds bounds() const override;
    void paint(QPainter* painter, const MIntPoint& origin) override;

    void addPoint(const MPoint& point) { points.append(point); }
    int fillMode;
    QList<MPoint> points;
};

// Anchor bits: 2 right edge at the position, 4 centred horizontally, 8 top
// at the position, 0x20 bottom, 0x40 centred vertically; without them the
// left end of the baseline is at the position. 0x01 and 0x10 move nothing.
class MLabel : public MGeometryElement
{
public:
    MLabel(const MMathList& content, const MPoint& position, int anchor, const CString& name);
    MLabel(const MLabel& other);
    MLabel& operator=(const MLabel&) = delete;
    ~MLabel() override;
    int elementKind() const override { return kElementLabel; }
    MGeometryElement* clone() const override { return new MLabel(*this); }
    void translate(double dx, double dy) override;
    MShapeBounds bounds() const override;
    void paint(QPainter* painter, const MIntPoint& origin) override;

    MMathList& content() const { return *m_content; }
    const MPoint& position() const { return m_position; }
    int anchor() const { return m_anchor; }
    // The left end of the content's baseline relative to the shape's origin.
    MIntPoint baselineStart() const;

private:
    MTextExtent contentExtent() const;

    MMathList* m_content;
    MPoint m_position;
    int m_anchor;
};

class MShape : public MGeometryElement, public MPrintable
{
public:
    explicit MShape(const CString& name);
    MShape(const MShape& other);
    MShape& operator=(const MShape&) = delete;
    ~MShape() override;
    int elementKind() const override { return kElementShape; }
    MGeometryElement* clone() const override { return new MShape(*this); }
    void translate(double dx, double dy) override;
    MShapeBounds bounds() const override;
    void paint(QPainter* painter, const MIntPoint& origin) override;

    // Takes ownership.
    MGeometryElement* addElement(MGeometryElement* element);
    int elementCount() const { return m_elements.size(); }
    MGeometryElement* elementAt(int index) const;
    void deleteAllElements();
    bool hasStrokeElements() const;

    // The extent on a text line: layout mode 3 puts the shape's y = 0 on the
    // baseline; any other mode hangs the bounding box below it. Paints unless
    // measuring, with the left of the bounds at the pen, and advances it.
    MTextExtent layoutShape(QPainter* painter, MIntPoint& pen, bool measureOnly);

    // The printable side: the text-line layout, and markup, which is written
    // only for a shape that carries a piecewise function's source text in its
    // name tag; the function is rebuilt from that text.
    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;

    int layoutMode = 1;

private:
    bool readPiecewiseTag(MPiecewiseFunction& function) const;

    QList<MGeometryElement*> m_elements;
};
