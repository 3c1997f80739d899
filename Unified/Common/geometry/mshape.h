#pragma once

// MShape: the container of the drawing layer and the base of every figure,
// graph, number-line axis and chart. It owns an ordered list of elements
// (simple elements, labels, dots and further shapes) and draws, measures,
// transforms, copies and stores them as one; a drawing is a tree whose inner
// nodes are shapes. A leaf is an element that is not itself a shape;
// counting, searching and comparing look through sub-shapes to the leaves.
//
// Ownership: a shape owns every element in its list and an element is in at
// most one list; the operations that take an element out hand it to the
// caller. Loading appends the stored elements to those already there, so a
// figure whose constructor makes elements removes them before its base
// record is read.
//
// Files: mshape.cpp (container, copies by class, archive), mshape_queries.cpp
// (tree queries, styling, comparison), mshape_layout.cpp (painting, the
// text-line layout, sizing), mshape_marks.cpp (arrowheads, brackets, angle
// arcs, placed labels), mshape_markup.cpp (the notation a tag stands for).

#include "geometry/mgeometryelement.h"

#include <QList>

class MLabel;
class MPoint;
class MRectangle;
class MSimpleLineSegment;
class MSimplePolygon;
class MSimplePolyLine;
class MTriangle;
class MVector;

// How a shape laid out as a math object sits on a text line: hanging below
// the baseline (the default), standing on it, or with its own y = 0 on it.
enum MShapeLayoutMode : int {
    kLayoutHanging = 1,
    kLayoutStanding = 2,
    kLayoutOwnBaseline = 3
};

// Figures made with a name n are named n + " Group".
constexpr const char* kGroupSuffix = " Group";

// Label placement modes of the label operations (any other code acts as 40).
enum MLabelPlacement : int {
    kPlaceCentreToward = 40, // anchor 128, pushed out along the direction
    kPlaceCentred = 45,      // anchor 0x44, beyond the point by half the diagonal
    kPlaceChosenAnchor = 50, // the anchor chosen from the direction
    kPlaceInAngle = 60,      // the label's box fitted into the angle
    kPlaceInAngleByInk = 65  // fitted by the ink of the content, centred on it
};

class MShape : public MGeometryElement
{
    M_DECLARE_SERIAL(MShape)
public:
    explicit MShape(const CString& name = CString());
    // Appends the element (ownership passes).
    MShape(MGeometryElement* element, const CString& name);
    MShape(const MShape& other);
    ~MShape() override;
    // Style, name, deep copies of the other's elements (by class) in place
    // of the own, and its layout mode.
    MShape& copyFrom(const MShape& other);

    // ---- the element list (0-based, in drawing order) ------------------------
    int elementCount() const { return m_elements.size(); }
    MGeometryElement* addElement(MGeometryElement* element);
    // Before the element at the index; past the end or negative appends.
    MGeometryElement* insertElementAt(int index, MGeometryElement* element);
    MGeometryElement* elementAt(int index) const;
    MGeometryElement* takeElementAt(int index);
    // Found here or in a sub-shape, taken out and returned (not deleted);
    // null for the shape itself or an element it does not hold.
    MGeometryElement* detachElement(MGeometryElement* element);
    int deleteElement(MGeometryElement* element);
    MGeometryElement* detachElementByName(const CString& name, bool ignoreCase);
    // Every element here or in a sub-shape whose name contains the text
    // (case-sensitive) moves, whole and in drawing order, to the end of the
    // target; returns how many moved. A moved shape is not searched further.
    int moveElementsNamed(const CString& text, MShape& target);
    void deleteAllElements();
    // Moves the other's elements here; the other ends empty.
    void takeElementsFrom(MShape& other);
    // Appends a deep copy of each of the other's elements, each copied as its
    // own class (or as the nearest class the copy knows).
    void copyElementsFrom(const MShape& other);
    MSimplePolyLine* addPolyLineCopy(const MSimplePolyLine& polyLine);
    MShape* addShapeCopy(const MShape& shape);
    // Copies of a triangle and of a rectangle as their own class (mshape_copy.cpp).
    MTriangle* addTriangleCopy(const MTriangle& triangle);
    MRectangle* addRectangleCopy(const MRectangle& rectangle);

    int layoutMode() const { return m_layoutMode; }
    void setLayoutMode(int mode) { m_layoutMode = mode; }

    // ---- styling (mshape_queries.cpp) ------------------------------------------
    // Every element at every depth gets this shape's style.
    void applyStyleToElements();
    void setStyle(const MElementStyle& style);
    // The colour (0x00BBGGRR) on the shape and its elements, except elements
    // of the excluded colour; keepAlpha keeps each element's alpha.
    void setColor(int colour, const int* excludedColour, bool keepAlpha);
    // Every leaf's width times the factor; sub-shapes keep their own.
    void scaleLineWidths(double factor);

    // ---- queries over the tree (depth first, in list order) ---------------------
    int leafElementCount() const;
    bool containsArc() const;
    bool containsBezierFigure() const;
    bool containsCircle() const;
    bool containsEllipse() const;
    bool containsLineSegment() const;
    bool containsPolyLine() const;
    bool containsPolygon() const;
    // Any of the seven above: labels and dots alone draw no strokes.
    bool hasStrokeElements() const;
    // Appends every label (segment) to the caller's list; not owned.
    void collectLabels(QList<MLabel*>& out) const;
    void collectSimpleSegments(QList<MSimpleLineSegment*>& out) const;
    bool hasInvalidLabel() const;
    bool labelsContainNodeKind(int kind) const;
    // The largest value over the labels and sub-shapes; false when one of
    // them has none or there is none.
    bool getMaxConstantValue(double& out) const;
    // Lets every label lay its content out afresh.
    void resetLabels();

    // ---- comparison ----------------------------------------------------------------
    // A leaf of the same class that passes that class's equality.
    bool containsEquivalentElement(const MGeometryElement& leaf) const;
    bool removeEquivalentElements(const MGeometryElement& leaf);
    // Deletes here every leaf equivalent to one of the other's; true when
    // each of the other's leaves was found.
    bool removeElementsOf(const MShape& other);
    // Same leaf count and every leaf matched both ways.
    virtual bool isEquivalent(const MShape& other) const;
    virtual bool differsFrom(const MShape& other) const;

    // ---- painting and layout (mshape_layout.cpp) ---------------------------------
    MIntPoint paint(QPainter* painter, const MIntPoint& origin, int measure) override;
    bool getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int precise) const override;
    // Paints with the top-left corner of the bounding box on the point.
    virtual MIntPoint paintAt(QPainter* painter, const MIntPoint& point, int measure);
    // The box of what painting at the origin colours: the bounds widened on
    // every side by how far the pens paint past them (half a stroke, a
    // square cap's corner, an arrowhead's mitred tip). Empty (all 0) for a
    // shape without bounds.
    MIntRect inkBounds() const;
    // Paints with the top-left corner of the ink box on the point.
    void paintInkAt(QPainter* painter, const MIntPoint& point);
    // The shape as an object in a line of math text, by its layout mode;
    // paints unless measuring and moves pen.x on by the width.
    MTextExtent layoutShape(QPainter* painter, MIntPoint& pen, bool measureOnly);
    void scaleToWidth(double width);
    void scaleToHeight(double height);
    void scaleToArea(double area);
    // Shrinks to each positive limit in turn (area, height, width); never
    // enlarges.
    void shrinkToLimits(double maxArea, double maxHeight, double maxWidth);
    // The top level with the top of text of the pixel size on a baseline at
    // y = 0, and layout mode 3.
    int alignToTextLine(int pixelSize);

    // ---- marks and labels (mshape_marks.cpp) ---------------------------------------
    // A filled, swept-back arrowhead with its tip at the point, pointing along
    // the direction (normalised first), in black at width 10.
    MSimplePolygon* addArrowhead(const MPoint& tip, const MVector& direction, double size, const CString& name);
    // Two legs of 140 x factor at the vertex V of the angle A V B.
    MShape* addRightAngleBracket(const MPoint& a, const MPoint& v, const MPoint& b, double factor, int colour,
                                 const CString& name);
    // count concentric arcs about V on the angle A V B; returns the outer
    // radius (0 and nothing added for count < 1).
    double addAngleArcs(int count, const MPoint& a, const MPoint& v, const MPoint& b, double radius, bool reflex,
                        double radiusFactor, const CString& name, int colour);
    // Copies of the template, named and placed; the caller keeps the template.
    MLabel* addPointLabelAt(const MLabel& label, const MPoint& a, const MPoint& v, const MPoint& b, double distance,
                            int mode, const CString& name, bool inside);
    MLabel* addAngleLabelAt(const MLabel& label, const MPoint& a, const MPoint& v, const MPoint& b, double distance,
                            int mode, const CString& name, bool reflex, bool hasArc);
    MLabel* addLabelAlong(const MLabel& label, const MPoint& point, const MVector& direction, double distance,
                          int mode, const CString& name);

    // ---- the element interface ---------------------------------------------------------
    void scale(double factor) override;
    void rotate(const MPoint& centre, double angle) override;
    void translate(double dx, double dy) override;
    void applyTransform(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double angle1, double angle2) override;
    void mapLinear(const MVector& u, const MVector& v) override;
    // Sum of the leaves' fingerprints x 21 + the leaf count.
    int fingerprint() const override;
    CString describe(int depth) const override;

    // ---- printable (mshape_markup.cpp) ----------------------------------------------------
    // The notation of the shape's tag ("[segment AB]" and the others), TeX
    // or AsciiMath; empty without a recognised tag.
    CString getMarkup(int mode) const override;
    bool canWriteMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override;

    // Version 2: the element list, then the layout mode.
    void Serialize(CArchive& ar) override;

protected:
    // For figures that keep a pointer to their element 0: takes out and
    // deletes that element (before the base record is read into the list).
    void removeOwnElement(MGeometryElement* element);
    // The record of such a figure: the shape record, then the figure's own
    // version (a newer one raises the future-version exception). Loading
    // drops the element the figure's constructor made and points own at
    // the loaded element 0 (null when that is not a T).
    template <typename T>
    void serializeWithOwnElement(CArchive& ar, T*& own, int version)
    {
        const bool loading = isLoadingArchive(ar);
        if (loading) {
            removeOwnElement(own);
            own = nullptr;
        }
        serializeFigureRecord(ar, version);
        if (loading)
            own = dynamic_cast<T*>(elementAt(0));
    }
    void serializeFigureRecord(CArchive& ar, int version);
    // A class's own version alone: written, or read and refused when newer
    // (the classes that write it ahead of their base's record).
    static void serializeVersion(CArchive& ar, int version);
    static bool isLoadingArchive(const CArchive& ar);

private:
    // The leaf fingerprints summed in 32-bit arithmetic.
    quint32 leafFingerprintSum() const;
    bool matchesLeaf(const MGeometryElement& leaf) const;

    QList<MGeometryElement*> m_elements;
    int m_layoutMode = kLayoutHanging;
};

// A deep copy of the element as its own class, or as the nearest base class
// the copy knows; null for an element of no known class.
MGeometryElement* copyElementByClass(const MGeometryElement& element);
// A copy of the shape by class (an MShape at least).
MShape* copyShapeByClass(const MShape& shape);
// The same class and that class's equality, for two leaves.
bool leavesMatch(const MGeometryElement& a, const MGeometryElement& b);
