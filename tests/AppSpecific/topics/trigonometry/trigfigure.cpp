/*
 * Reads a question's right triangle back from its shapes and checks how it is drawn. The triangle
 * is searched for in the body, also inside vertical lists, and label texts are gathered by walking
 * the nested elements. Corners are worked out from where neighbouring sides meet, and both the
 * search for vertex letters and the geometry check rest on them. The geometry check returns the
 * first broken rule as text, or an empty string. Nothing is stored between calls, and the figures
 * are only read.
 */
#include "trigfigure.h"

#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "geometry/mtriangle.h"
#include "math/mfancytext.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "questions/mexpquestion.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Joins the pieces of a label without blanks, so a number and a degree sign kept as separate
// objects read as "37°". Null objects are skipped.
QString labelText(const MLabel& label)
{
    QStringList parts;
    const MMathList& content = label.content();
    for (int i = 0; i < content.count(); ++i) {
        const MMathObject* object = content.at(i);
        if (!object)
            continue;
        if (object->type() == kMathObjectFancyText)
            parts << static_cast<const MFancyText*>(object->getObject())->getText().toQString();
        else
            parts << object->toText().toQString();
    }
    return parts.join(QString());
}

// Goes down into nested shapes, since a side is itself a figure that holds its labels. Labels come
// in element order, and elements that are neither label nor shape are passed over.
void forEachLabel(const MShape& shape, const std::function<void(const MLabel&)>& visit)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (const auto* label = dynamic_cast<const MLabel*>(element))
            visit(*label);
        else if (const auto* inner = dynamic_cast<const MShape*>(element))
            forEachLabel(*inner, visit);
    }
}

const MTriangle* triangleIn(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list.at(i);
        if (!object)
            continue;
        // The first shape in a list settles the search there: if it is not a triangle the cast
        // gives null. Inside a vertical list a null only moves the search on to the next row.
        if (object->type() == kMathObjectShape)
            return dynamic_cast<const MTriangle*>(static_cast<const MShape*>(object->getObject()));
        if (object->type() == kMathObjectVerticalList) {
            const auto* rows = static_cast<const MVerticalList*>(object->getObject());
            for (int r = 0; r < rows->count(); ++r) {
                if (const MTriangle* t = triangleIn(*rows->row(r)))
                    return t;
            }
        }
    }
    return nullptr;
}

double distance(const MPoint& a, const MPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Vertex n as the corner shared by side n - 1 (side 3 for vertex 1) and
// side n: a reflection reverses the sides, so the polygon's own start
// points move on by one while the corners stay.
MPoint corner(const MTriangle& t, int n)
{
    // Side numbers wrap around, so vertex 1 lies between side 3 and side 1.
    const MLineSegment* before = t.sideAt(n == 1 ? 3 : n - 1);
    const MLineSegment* after = t.sideAt(n);
    if (!before || !after)
        return MPoint();
    // The four pairings of end points are compared and the closest pair is taken as the shared
    // corner, whichever way either side runs. For sides (0,0)-(4,0) and (4,0)-(4,3) the pair at
    // distance 0 gives (4,0).
    const MPoint ends[] = { after->pointAt(0), after->pointAt(1) };
    const MPoint others[] = { before->pointAt(0), before->pointAt(1) };
    MPoint best = ends[0];
    double nearest = 1e300;
    for (const MPoint& e : ends) {
        for (const MPoint& o : others) {
            if (distance(e, o) < nearest) {
                nearest = distance(e, o);
                best = e;
            }
        }
    }
    return best;
}

} // namespace

const MTriangle* bodyTriangle(const MExpQuestion& question)
{
    return triangleIn(question.bodyList());
}

QString sideLabel(const MTriangle& t, int side)
{
    QStringList texts;
    // A missing side gives an empty text. Two labels on one side give something like "3 4", which
    // fails to convert to a number instead of passing as 34.
    if (const MLineSegment* s = t.sideAt(side))
        forEachLabel(*s, [&](const MLabel& label) { texts << labelText(label); });
    return texts.join(QLatin1Char(' '));
}

QString vertexLetter(const MTriangle& t, int vertex)
{
    const MPoint v = corner(t, vertex);
    QString best;
    double nearest = 1e300;
    // Only the polygon's own labels: side and angle labels sit in the side figures.
    for (int i = 0; i < t.elementCount(); ++i) {
        const auto* label = dynamic_cast<const MLabel*>(t.elementAt(i));
        if (!label)
            continue;
        const QString text = labelText(*label);
        // Only single letters count as vertex names; numbers and longer texts are ignored. When
        // none is found the result is empty.
        if (text.size() != 1 || !text.at(0).isLetter())
            continue;
        const double d = distance(label->position(), v);
        if (d < nearest) {
            nearest = d;
            best = text;
        }
    }
    return best;
}

MPoint triangleCorner(const MTriangle& t, int n)
{
    return corner(t, n);
}

QStringList figureLabelTexts(const MShape& shape)
{
    QStringList texts;
    forEachLabel(shape, [&](const MLabel& label) { texts << labelText(label); });
    return texts;
}

bool hasLabelText(const MShape& shape, const QString& text)
{
    bool found = false;
    // The walk cannot stop early, so found keeps its value once it is true.
    forEachLabel(shape, [&](const MLabel& label) { found = found || labelText(label) == text; });
    return found;
}

QString triangleGeometryProblem(const MTriangle& t, double hypotenuse, double leg1, double leg2, int markedVertex,
                                bool simple)
{
    const MPoint v1 = corner(t, 1);
    const MPoint v2 = corner(t, 2);
    const MPoint v3 = corner(t, 3);
    // Indexed by side number less one: the two legs, then the hypotenuse.
    const double drawn[] = { distance(v1, v2), distance(v2, v3), distance(v3, v1) };
    // The scale: width 1800, then shrunk to the area of the bounding box and to the height.
    double scale = 1800 / hypotenuse;
    const double altitude = leg1 * leg2 / hypotenuse;
    // For a 3-4-5 triangle the scale starts at 360 and the altitude of 2.4 is drawn 864 high. The
    // box of 1800 by 864 is over a million, so the scale shrinks by about 0.80 and the hypotenuse
    // is expected to be about 1443 long.
    const double box = hypotenuse * scale * altitude * scale;
    if (box > 1000000)
        scale *= std::sqrt(1000000 / box);
    if (altitude * scale > 1400)
        scale *= 1400 / (altitude * scale);
    const double expected = hypotenuse * scale;
    if (std::fabs(drawn[2] - expected) > 0.01 * expected)
        return QStringLiteral("the hypotenuse is drawn %1 long, not %2").arg(drawn[2]).arg(expected);
    // The dot product of the two legs seen from vertex 2 is zero for a right angle. The tolerance
    // grows with the legs, so it bounds the cosine of the angle and does not depend on the
    // figure's size.
    const double dot = (v1.x - v2.x) * (v3.x - v2.x) + (v1.y - v2.y) * (v3.y - v2.y);
    if (std::fabs(dot) > 1e-6 * drawn[0] * drawn[1])
        return QStringLiteral("the angle at vertex 2 is not right");
    // Labelled sides: the number over the drawn length is one scale.
    double ratio = 0;
    for (int side = 1; side <= 3; ++side) {
        bool isNumber = false;
        const double value = sideLabel(t, side).toDouble(&isNumber);
        // Sides without a label or marked "x" take no part. The first number sets the scale, and
        // later ones may differ from it by one percent.
        if (!isNumber)
            continue;
        const double r = value / drawn[side - 1];
        if (ratio == 0)
            ratio = r;
        else if (std::fabs(r - ratio) > 0.01 * ratio)
            return QStringLiteral("the label of side %1 (%2) is not in proportion").arg(side).arg(value);
    }
    if (simple) {
        // The marked vertex must lie level with the right angle and to its left, and the other one
        // straight above the right angle. Any markedVertex other than 1 is taken as 3.
        const MPoint marked = markedVertex == 1 ? v1 : v3;
        const MPoint other = markedVertex == 1 ? v3 : v1;
        const double tolerance = 1;
        if (std::fabs(marked.y - v2.y) > tolerance || marked.x >= v2.x || std::fabs(other.x - v2.x) > tolerance
            || other.y <= v2.y)
            return QStringLiteral("not the simple orientation: (%1, %2) (%3, %4) (%5, %6)")
                .arg(v1.x).arg(v1.y).arg(v2.x).arg(v2.y).arg(v3.x).arg(v3.y);
    }
    return QString();
}
