#pragma once

// Math objects hold figures (the figure kind, 1208), and tables, piecewise
// functions and the geometry notation of custom text are shown as figures,
// but the figure classes live in the geometry library, which is built on
// this one (labels hold math lists). Math reaches figures through this one
// interface instead: it names MShape without knowing it, and the geometry
// library installs the implementation during the static set-up, before any
// object is made. Nothing in math dereferences an MShape itself.

#include "math/geometrynotation.h"

#include "foundation/cstring.h"
#include "foundation/mintgeometry.h"
#include "foundation/mtextextent.h"

class CArchive;
class MMathList;
class MMathObject;
class MPrintable;
class MShape;
class MTable;
class QPainter;

class MFigureServices
{
public:
    virtual ~MFigureServices();

    // ---- a figure held by a math object -------------------------------------------
    // An empty figure with an empty name, for loading into.
    virtual MShape* createShape() const = 0;
    // A deep copy as the figure's own class (or the nearest one copies know).
    virtual MShape* copyShape(const MShape& shape) const = 0;
    virtual void destroyShape(MShape* shape) const = 0;
    // The figure's own record, in place.
    virtual void serializeShape(MShape& shape, CArchive& ar) const = 0;
    virtual MPrintable& printable(MShape& shape) const = 0;
    // The figure on a line of text by its layout mode; paints unless
    // measuring and moves pen.x on by the width.
    virtual MTextExtent layoutShape(MShape& shape, QPainter* painter, MIntPoint& pen, bool measureOnly) const = 0;
    virtual bool isEquivalent(const MShape& a, const MShape& b) const = 0;
    // The text after "ManualEdit=" in the figure's name, or empty.
    virtual CString sourceText(const MShape& shape) const = 0;
    virtual bool hasStrokeElements(const MShape& shape) const = 0;
    // The colour (0x00BBGGRR) on the figure and every element, except
    // elements of the excluded colour; keepAlpha keeps each element's alpha.
    virtual void setColor(MShape& shape, int colour, const int* excludedColour, bool keepAlpha) const = 0;
    virtual void resetLabels(MShape& shape) const = 0;
    virtual bool hasInvalidLabel(const MShape& shape) const = 0;
    virtual bool labelsContainNodeKind(const MShape& shape, int kind) const = 0;
    virtual bool getMaxConstantValue(const MShape& shape, double& out) const = 0;

    // ---- figures that math content is shown as --------------------------------------
    // The laid-out table (cell labels and border segments), the caller's; null
    // for a table without rows.
    virtual MShape* tableShape(MTable& table) const = 0;
    // One label of the content at the origin with the anchor, on its own
    // baseline, carrying the tag (a source text).
    virtual MShape* taggedLabelShape(const MMathList& content, int anchor, const CString& tag) const = 0;
    // The figure of a geometry phrase, as a list of one math object.
    virtual MMathList notationFigure(GeometryNotation notation, const CString& name) const = 0;
    // The congruence sign, as a figure held by a math object.
    virtual MMathObject congruenceSign() const = 0;
};

// Called once by the static set-up; the services live as long as the program.
void installFigureServices(const MFigureServices* services);
// The installed services. Calling before the static set-up has run is a
// programming error and stops the program with a message.
const MFigureServices& figureServices();
