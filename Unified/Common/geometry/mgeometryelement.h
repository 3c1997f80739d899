#pragma once

// MGeometryElement: the abstract base of everything a figure, graph, number
// line or chart is drawn from, the simple elements and the shape container
// alike. It fixes the interface that containers and figures use without
// knowing the concrete class: geometric transforms, painting and measuring
// at an origin, integer bounds, a fingerprint that recognises equal
// drawings, and a one-line description for debugging. Every element has a
// style and a name and is printable, so that a figure can stand in a line of
// math text.
//
// Coordinates are doubles in page units (twips) with y up, relative to the
// origin the painter passes in; bounds and sizes are ints (a size is
// xMax - xMin + 1 by yMax - yMin + 1). Angles are degrees, counter-clockwise.
//
// Names are how figures find their parts again (exactly, case-insensitively
// or by fragments such as " Group"); they never start or end with blanks,
// tabs or line feeds. A name "ManualEdit=" + text carries text as the
// element's tag (the notation a figure stands for).

#include "math/melementstyle.h"
#include "math/mprintable.h"

#include "foundation/cobject.h"
#include "foundation/cstring.h"
#include "foundation/mintgeometry.h"

#include <QByteArray>

class CArchive;
class MPoint;
class MSimpleLineSegment;
class MVector;
class QPainter;

class MGeometryElement : public CObject, public MPrintable
{
public:
    explicit MGeometryElement(const CString& name = CString());
    MGeometryElement(const MGeometryElement& other);
    MGeometryElement& operator=(const MGeometryElement&) = delete;
    ~MGeometryElement() override;

    // ---- transforms (each element moves its defining points) ----------------
    // About the page origin (0, 0).
    virtual void scale(double factor) = 0;
    virtual void rotate(const MPoint& centre, double angle) = 0;
    virtual void translateBy(const MVector& v);
    virtual void translate(double dx, double dy) = 0;
    // Reflection in the line through the mirror's start and end.
    virtual void applyTransform(const MSimpleLineSegment& mirror) = 0;
    // The turn about the x axis, then the y axis, seen in perspective from
    // 9000 units away (projectPoint); z is the depth of the page.
    virtual void rotate3D(double z, double angle1, double angle2) = 0;
    // Every point p to p.x u + p.y v.
    virtual void mapLinear(const MVector& u, const MVector& v) = 0;

    // ---- painting and measuring -----------------------------------------------
    // Draws at origin plus the element's coordinates unless measure is set;
    // returns the width and height it covers.
    virtual MIntPoint paint(QPainter* painter, const MIntPoint& origin, int measure) = 0;
    // The integer bounds drawn at the origin; false when there is nothing to
    // bound. precise asks for the inked extent where an element knows one.
    virtual bool getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int precise) const = 0;
    // getBounds at the origin packed as left = xMin, top = yMax, right = xMax,
    // bottom = yMin; all zero when there is nothing to bound.
    virtual MIntRect bounds(const MIntPoint& origin = MIntPoint()) const;
    // (xMax - xMin + 1, yMax - yMin + 1) at (0, 0); (0, 0) without bounds.
    virtual MIntPoint size() const;
    // 1 bottom-left, 2 bottom-right, 3 top-right, 4 top-left corner of the
    // bounds to the origin; any other code does nothing.
    virtual void moveCornerToOrigin(int corner);
    // Equal drawings give equal fingerprints; never stored, never changes
    // the element.
    virtual int fingerprint() const;
    // One line: indentation, name, class, role, style and stored size.
    virtual CString describe(int depth) const;

    // ---- printable: an element stands in a line of text hanging below it -----
    // Paints (flags 0) or measures through paint; flags 0 moves pen.x on.
    // The extent is {width, height, height}.
    MTextExtent draw(QPainter* painter, MIntPoint& pen, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;

    // ---- style and name ---------------------------------------------------------
    MElementStyle& style() { return m_style; }
    const MElementStyle& style() const { return m_style; }
    const CString& name() const { return m_name; }
    // Trimmed of blanks, tabs and line feeds at both ends.
    void setName(const CString& name);
    bool hasName(const CString& text, bool ignoreCase) const;
    void copyStyleAndName(const MGeometryElement& other);

    // The tag: a non-empty text names the element "ManualEdit=" + text; an
    // empty text changes nothing.
    void setManualEdit(const CString& text);
    // The text after "ManualEdit=" (any case) in a name of at least 12
    // characters; otherwise empty.
    CString getManualEdit() const;
    bool hasManualEdit() const { return !getManualEdit().isEmpty(); }

    // The bytes an object's Serialize writes, compressed with qCompress at the
    // level when compress is set.
    static QByteArray toByteArray(const CObject* object, bool compress = false, int level = -1);

    // The element part of every element's record: version 1, the name, the
    // style (in place).
    void Serialize(CArchive& ar) override;

private:
    MElementStyle m_style;
    CString m_name;
};

// Placement of one element beside another (captions beside charts).
// Moves the element vertically so that both bounding boxes share a middle
// (integer halves toward zero).
void centerVerticallyOn(const MGeometryElement& reference, MGeometryElement& element);
// centerVerticallyOn, then the element's left edge gap to the right of the
// reference's right edge.
void placeToRightOf(const MGeometryElement& reference, MGeometryElement& element, double gap);

// Names are trimmed of these at both ends.
extern const char* const kElementNameBlanks;
