#pragma once

// MLabel: a piece of math or text (a math list) set at a point of a figure or
// graph: vertex and side labels, angle measures, axis numbers and names,
// chart titles and captions. Anchor bits say which point of the content's box
// lies on the position; the label can choose them itself from a direction
// (a label to the upper right of a vertex), turn with the figure, and
// measure its content exactly for bounds. Transforms move only its points,
// its offset and its anchor, never the content.
//
// Measuring uses image-backed painters only: labels are measured on the
// worker threads that make questions.

#include "geometry/mgeometryelement.h"

#include "math/mmathlist.h"
#include "math/mpoint.h"

class MMathObject;

// Anchor bits (MLabelAnchor), applied in the order 0x08, 0x20, 0x40, 0x02,
// 0x04; without any, the left end of the baseline lies on the position.
enum MLabelAnchor : int {
    kAnchorLeft = 0x01,      // the left edge on the point (no shift)
    kAnchorRight = 0x02,     // the right edge on the point
    kAnchorCentreX = 0x04,   // centred horizontally
    kAnchorTop = 0x08,       // the top on the point
    kAnchorBottom = 0x20,    // the bottom of the descent on the point
    kAnchorCentreY = 0x40,   // centred vertically
    kAnchorCentred = 0x44,   // centred both ways
    kAnchorCentrePoint = 0x80 // the whole value: centred on centerPoint
};

class MLabel : public MGeometryElement
{
    M_DECLARE_SERIAL(MLabel)
public:
    // At (0, 0), anchor 0x44, empty name and content.
    MLabel();
    MLabel(const MPoint& position, int anchor, const CString& name);
    // A styled text run of the text in "Arial" at 8 points.
    MLabel(const char* text, const MPoint& position, int anchor, const CString& name);
    MLabel(const CString& text, const MPoint& position, int anchor, const CString& name);
    MLabel(const MMathObject& object, const MPoint& position, int anchor, const CString& name);
    MLabel(const MMathList& content, const MPoint& position, int anchor, const CString& name);
    // The anchor chosen from the offset's direction.
    MLabel(const MMathObject& object, const MPoint& position, const MVector& offset, const CString& name);
    // An empty name, then everything of the other.
    MLabel(const MLabel& other);
    ~MLabel() override;

    // ---- queries ------------------------------------------------------------------
    MMathList& content() const { return m_content; }
    const MPoint& position() const { return m_position; }
    const MPoint& centerPoint() const { return m_centerPoint; }
    int anchor() const { return m_anchor; }
    const MVector& offset() const { return m_offset; }
    const MPoint& referencePoint() const { return m_referencePoint; }
    bool hasReferencePoint() const { return m_hasReferencePoint != 0; }
    int rotation() const { return m_rotation; }
    // Positions equal and contents equal.
    bool isEqual(const MLabel& other) const;
    // The content holds an object that reports itself invalid.
    bool hasInvalidContent() const;
    bool maxContentValue(double& out) const;
    // The left end of the content's baseline for the extent, by the anchor.
    MPoint textOrigin(const MTextExtent& extent) const;

    // ---- placement ----------------------------------------------------------------
    void setPosition(const MPoint& position) { m_position = position; }
    // Sets the anchor and clears the offset, so later transforms keep it.
    void setAnchor(int anchor);
    // Keeps the direction and chooses the anchor from its angle.
    void setDirection(const MVector& direction);
    // The sector of the angle picks one of eight anchors; anchor 128 places
    // the centre point toward the angle instead.
    void chooseAnchor(double angle);
    void placeCenterToward(double angle);
    void setReferencePoint(const MPoint& point);
    void setRotation(int degrees) { m_rotation = degrees; }

    // ---- content ------------------------------------------------------------------
    void copyFrom(const MLabel& other);
    void setContent(const MMathList& content);
    // Styled text and vertical lists take the colour directly, other objects
    // through their own colour.
    void setContentColor(int colour);
    // Clears the content's layout caches, its objects' included.
    void resetContent();

    // ---- element ------------------------------------------------------------------
    void scale(double factor) override;
    void rotate(const MPoint& centre, double angle) override;
    void translate(double dx, double dy) override;
    void applyTransform(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double angle1, double angle2) override;
    void mapLinear(const MVector& u, const MVector& v) override;
    MIntPoint paint(QPainter* painter, const MIntPoint& origin, int measure) override;
    // precise measures the pixels the content actually draws.
    bool getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int precise) const override;
    // The box (left, top = larger y, right, bottom) of the pixels the
    // content paints at its place, glyphs that overhang their advance or dip
    // below the baseline included, held together with the bounds; false
    // when there is no content. The bounds alone serve for content that
    // holds a figure (whose extent holds its ink) and for a label well inside
    // the room (by more than a glyph can overhang), whose glyphs cannot
    // reach its edges.
    bool inkBounds(MIntRect& box, const MIntRect& room) const;
    int fingerprint() const override;
    QList<MPrintable*> getChildren() const override;

    // Version 3 when turned, else 2.
    void Serialize(CArchive& ar) override;

private:
    // The content's extent measured on a scratch image painter.
    MTextExtent contentExtent() const;
    // The pivot of a turned label: the centre point for anchor 128.
    const MPoint& pivot() const;
    // Moves every point of the label through f, re-choosing the anchor from
    // the offset when there is one (3-D turns and linear maps).
    template <typename F>
    void mapPoints(F&& f);

    // Laying out the content caches its extent, which a const query may do.
    mutable MMathList m_content;
    MPoint m_position;
    MPoint m_centerPoint;
    int m_anchor = kAnchorCentred;
    MPoint m_referencePoint;
    int m_hasReferencePoint = 0;
    int m_rotation = 0;
    MVector m_offset;
};
