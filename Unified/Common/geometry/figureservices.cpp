// The geometry library's side of the interface through which math objects
// hold, copy, store, draw and query figures and through which tables,
// piecewise functions and the geometry notation are laid out into figures.

#include "figureservices.h"

#include "geometry/mlabel.h"
#include "geometry/mshape.h"
#include "geometry/notationfigures.h"
#include "geometry/tableshape.h"

#include "foundation/carchive.h"
#include "math/mfigureservices.h"

namespace {

class GeometryFigureServices final : public MFigureServices
{
public:
    MShape* createShape() const override { return new MShape(CString()); }
    MShape* copyShape(const MShape& shape) const override { return copyShapeByClass(shape); }
    void destroyShape(MShape* shape) const override { delete shape; }
    void serializeShape(MShape& shape, CArchive& ar) const override
    {
        // The record of a held figure sits in place inside its holder's, and
        // takes part in the archive's nesting cap like a nested object. It
        // names no class, and the holder reads it into a plain shape, so a
        // figure class's own fields after the shape record are left out:
        // what is written is exactly what is read back.
        CArchive::NestingGuard nesting(ar);
        shape.MShape::Serialize(ar);
    }
    MPrintable& printable(MShape& shape) const override { return shape; }
    MTextExtent layoutShape(MShape& shape, QPainter* painter, MIntPoint& pen, bool measureOnly) const override
    {
        return shape.layoutShape(painter, pen, measureOnly);
    }
    bool isEquivalent(const MShape& a, const MShape& b) const override { return a.isEquivalent(b); }
    CString sourceText(const MShape& shape) const override { return shape.getManualEdit(); }
    bool hasStrokeElements(const MShape& shape) const override { return shape.hasStrokeElements(); }
    void setColor(MShape& shape, int colour, const int* excludedColour, bool keepAlpha) const override
    {
        shape.setColor(colour, excludedColour, keepAlpha);
    }
    void resetLabels(MShape& shape) const override { shape.resetLabels(); }
    bool hasInvalidLabel(const MShape& shape) const override { return shape.hasInvalidLabel(); }
    bool labelsContainNodeKind(const MShape& shape, int kind) const override
    {
        return shape.labelsContainNodeKind(kind);
    }
    bool getMaxConstantValue(const MShape& shape, double& out) const override
    {
        return shape.getMaxConstantValue(out);
    }

    MShape* tableShape(MTable& table) const override { return buildTableShape(table); }
    MShape* taggedLabelShape(const MMathList& content, int anchor, const CString& tag) const override
    {
        auto* shape = new MShape(CString());
        shape->setLayoutMode(kLayoutOwnBaseline);
        shape->addElement(new MLabel(content, MPoint(), anchor, CString()));
        shape->setManualEdit(tag);
        return shape;
    }
    MMathList notationFigure(GeometryNotation notation, const CString& name) const override
    {
        return ::notationFigure(notation, name);
    }
    MMathObject congruenceSign() const override { return ::congruenceSign(); }
};

} // namespace

void installGeometryFigureServices()
{
    static const GeometryFigureServices services;
    installFigureServices(&services);
}
