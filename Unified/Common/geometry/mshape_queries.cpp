// Queries over a shape's tree (depth first, in list order), recursive
// styling and recolouring, and the comparison of figures leaf by leaf.

#include "geometry/mshape.h"

#include "geometry/mlabel.h"
#include "geometry/mpointelement.h"
#include "geometry/mpolyline.h"
#include "geometry/msimplearc.h"
#include "geometry/msimplebezierfigure.h"
#include "geometry/msimplecircle.h"
#include "geometry/msimpleellipse.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"
#include "geometry/msimplepolyline.h"

#include "util/numerichelpers.h"

#include <QVector>

#include <algorithm>

namespace {

// Walks a figure's tree of nested shapes, mostly through anyLeaf, which hands leaves to a callback
// and stops once the callback answers true. Searches use that early stop, while counting,
// collecting and resetting answer false so that the whole tree is visited. Styling, width scaling,
// the maximum and removal loop over m_elements themselves, because they treat nested shapes
// specially or change the list. Comparison rests on leavesMatch, which pairs leaves by kind and
// equality, so the nesting of a figure plays no part in it.
constexpr int kOpaque = 255;
constexpr double kFuzz = 4;

// f(leaf) for every leaf at any depth; stops when f answers true, and
// answers whether it did.
template <typename F>
bool anyLeaf(const MShape& shape, F&& f)
{
    // Nested shapes are entered but not passed to f, so an empty one contributes nothing.
    for (int i = 0; i < shape.elementCount(); ++i) {
        MGeometryElement* e = shape.elementAt(i);
        if (auto* sub = dynamic_cast<MShape*>(e)) {
            // The same callable goes down by reference, so state it captures, such as a counter,
            // carries on across levels.
            if (anyLeaf(*sub, f))
                return true;
        } else if (f(e)) {
            return true;
        }
    }
    return false;
}

template <typename T>
bool containsLeafOf(const MShape& shape)
{
    return anyLeaf(shape, [](MGeometryElement* e) { return dynamic_cast<T*>(e) != nullptr; });
}

template <typename T>
bool sameKindAndEqual(const MGeometryElement& a, const MGeometryElement& b, bool& decided)
{
    const T* ta = dynamic_cast<const T*>(&a);
    const T* tb = dynamic_cast<const T*>(&b);
    // With neither element a T, decided stays false and the caller tries the next kind. Once
    // either is a T the answer is final: an arc against a circle is unequal without any isEqual
    // call.
    if (!ta && !tb)
        return false;
    decided = true;
    return ta && tb && ta->isEqual(*tb);
}

} // namespace

bool leavesMatch(const MGeometryElement& a, const MGeometryElement& b)
{
    using Test = bool (*)(const MGeometryElement&, const MGeometryElement&, bool&);
    // A leaf whose kind is not in this table matches nothing, not even itself, so a new leaf class
    // needs an entry here before comparison and removal can find it.
    const Test tests[] = {
        sameKindAndEqual<MLabel>,         sameKindAndEqual<MPointElement>,       sameKindAndEqual<MSimpleLineSegment>,
        sameKindAndEqual<MSimpleArc>,     sameKindAndEqual<MSimpleCircle>,       sameKindAndEqual<MSimpleEllipse>,
        sameKindAndEqual<MSimplePolygon>, sameKindAndEqual<MSimpleBezierFigure>, sameKindAndEqual<MSimplePolyLine>,
    };
    bool decided = false;
    for (Test test : tests) {
        const bool equal = test(a, b, decided);
        if (decided)
            return equal;
    }
    return false;
}

// ---- styling -----------------------------------------------------------------------------

void MShape::applyStyleToElements()
{
    for (MGeometryElement* e : m_elements) {
        // The style is assigned before descending because the nested call hands on the nested
        // shape's own style; the other way round, the deeper levels would receive the old one.
        e->style().assign(style());
        if (auto* sub = dynamic_cast<MShape*>(e))
            sub->applyStyleToElements();
    }
}

void MShape::setStyle(const MElementStyle& newStyle)
{
    // The shape's own style must change first, since applyStyleToElements reads it as the source.
    style().assign(newStyle);
    applyStyleToElements();
}

void MShape::setColor(int colour, const int* excludedColour, bool keepAlpha)
{
    // The shape's own style takes the colour at full opacity whatever the two options say; they
    // are consulted for the elements below.
    style().setColor(colour, kOpaque);
    for (MGeometryElement* e : m_elements) {
        // A null excludedColour excludes nothing. Otherwise an element whose style has exactly
        // that colour is passed over here.
        if (!excludedColour || e->style().color() != *excludedColour)
            e->style().setColor(colour, keepAlpha ? e->style().alpha() : kOpaque);
        // This runs for passed-over elements too: nested shapes are still entered, and a label's
        // content is recoloured even where its style was not.
        if (auto* sub = dynamic_cast<MShape*>(e))
            sub->setColor(colour, excludedColour, keepAlpha);
        else if (auto* label = dynamic_cast<MLabel*>(e))
            label->setContentColor(colour);
    }
}

void MShape::scaleLineWidths(double factor)
{
    // A factor of about 1 would change nothing, so the walk is skipped.
    if (isApproxEqual(factor, 1, kFuzz))
        return;
    for (MGeometryElement* e : m_elements) {
        if (auto* sub = dynamic_cast<MShape*>(e)) {
            // A polyline is a shape for its arrowheads but draws with its own pen too.
            if (dynamic_cast<MPolyLine*>(sub))
                sub->style().scaleWidth(factor);
            // Apart from polylines, a nested shape's own width stays as it is and the factor
            // reaches only what lies inside it. The shape the call starts on is not scaled itself
            // either.
            sub->scaleLineWidths(factor);
        } else
            e->style().scaleWidth(factor);
    }
}

// ---- queries -----------------------------------------------------------------------------

int MShape::leafElementCount() const
{
    int count = 0;
    // Answering false keeps the walk going to the end. Two leaves beside a nested shape of three
    // give 5; the nested shape itself is not counted.
    anyLeaf(*this, [&count](MGeometryElement*) {
        ++count;
        return false;
    });
    return count;
}

bool MShape::containsArc() const
{
    return containsLeafOf<MSimpleArc>(*this);
}

bool MShape::containsBezierFigure() const
{
    return containsLeafOf<MSimpleBezierFigure>(*this);
}

bool MShape::containsCircle() const
{
    return containsLeafOf<MSimpleCircle>(*this);
}

bool MShape::containsEllipse() const
{
    return containsLeafOf<MSimpleEllipse>(*this);
}

bool MShape::containsLineSegment() const
{
    return containsLeafOf<MSimpleLineSegment>(*this);
}

bool MShape::containsPolyLine() const
{
    return containsLeafOf<MSimplePolyLine>(*this);
}

bool MShape::containsPolygon() const
{
    return containsLeafOf<MSimplePolygon>(*this);
}

bool MShape::hasStrokeElements() const
{
    // Labels and point elements do not count as strokes. Each test is a walk of its own, so a
    // figure without strokes is traversed seven times.
    return containsArc() || containsBezierFigure() || containsCircle() || containsEllipse() || containsLineSegment()
        || containsPolyLine() || containsPolygon();
}

void MShape::collectLabels(QList<MLabel*>& out) const
{
    // Labels are appended to what the list already holds, and the pointers still belong to the
    // tree: removing elements leaves them dangling.
    anyLeaf(*this, [&out](MGeometryElement* e) {
        if (auto* label = dynamic_cast<MLabel*>(e))
            out.append(label);
        return false;
    });
}

void MShape::collectSimpleSegments(QList<MSimpleLineSegment*>& out) const
{
    anyLeaf(*this, [&out](MGeometryElement* e) {
        if (auto* segment = dynamic_cast<MSimpleLineSegment*>(e))
            out.append(segment);
        return false;
    });
}

bool MShape::hasInvalidLabel() const
{
    return anyLeaf(*this, [](MGeometryElement* e) {
        auto* label = dynamic_cast<MLabel*>(e);
        return label && label->hasInvalidContent();
    });
}

bool MShape::labelsContainNodeKind(int kind) const
{
    return anyLeaf(*this, [kind](MGeometryElement* e) {
        auto* label = dynamic_cast<MLabel*>(e);
        return label && label->content().containsNodeKind(kind);
    });
}

bool MShape::getMaxConstantValue(double& out) const
{
    bool found = false;
    double best = 0;
    // All labels at any depth must yield a value: one that does not makes the whole call fail, as
    // does a nested shape with no labels. Other elements are ignored, and out is written only on
    // success.
    for (const MGeometryElement* e : m_elements) {
        double value = 0;
        if (const auto* label = dynamic_cast<const MLabel*>(e)) {
            if (!label->maxContentValue(value))
                return false;
        } else if (const auto* sub = dynamic_cast<const MShape*>(e)) {
            if (!sub->getMaxConstantValue(value))
                return false;
        } else {
            continue;
        }
        // The first value replaces the initial 0 instead of being compared with it, so -5 and -2
        // give -2.
        best = found ? std::max(best, value) : value;
        found = true;
    }
    if (found)
        out = best;
    return found;
}

void MShape::resetLabels()
{
    anyLeaf(*this, [](MGeometryElement* e) {
        if (auto* label = dynamic_cast<MLabel*>(e))
            label->resetContent();
        return false;
    });
}

// ---- comparison ---------------------------------------------------------------------------

bool MShape::containsEquivalentElement(const MGeometryElement& leaf) const
{
    return anyLeaf(*this, [&leaf](MGeometryElement* e) { return leavesMatch(*e, leaf); });
}

bool MShape::removeEquivalentElements(const MGeometryElement& leaf)
{
    bool removed = false;
    for (int i = 0; i < m_elements.size();) {
        MGeometryElement* e = m_elements.at(i);
        if (auto* sub = dynamic_cast<MShape*>(e)) {
            // The recursive call stands before the || so that it runs even when something was
            // already removed. A nested shape stays in the list even if this empties it.
            removed = sub->removeEquivalentElements(leaf) || removed;
            ++i;
        } else if (e != &leaf && leavesMatch(*e, leaf)) {
            // takeAt moves the next element into place i, so i is not advanced; doing so would
            // skip that element.
            delete m_elements.takeAt(i);
            removed = true;
        } else {
            ++i;
        }
    }
    return removed;
}

bool MShape::removeElementsOf(const MShape& other)
{
    // The other's leaves are read from a copy: the other may be this shape or
    // lie inside it, and loses leaves as this one does.
    const MShape snapshot(other);
    bool allFound = true;
    // Each leaf removes all its equals at once. If the other holds two equal segments, the second
    // finds none left and the answer is false, though the removal is complete. An empty other
    // answers true.
    anyLeaf(snapshot, [this, &allFound](MGeometryElement* leaf) {
        if (!removeEquivalentElements(*leaf))
            allFound = false;
        return false;
    });
    return allFound;
}

bool MShape::matchesLeaf(const MGeometryElement& leaf) const
{
    return containsEquivalentElement(leaf);
}

namespace {

QVector<const MGeometryElement*> leavesInOrder(const MShape& shape)
{
    // The pointers are borrowed from the shape and hold only while its tree is unchanged.
    QVector<const MGeometryElement*> leaves;
    anyLeaf(shape, [&leaves](MGeometryElement* e) {
        leaves.append(e);
        return false;
    });
    return leaves;
}

// Whether each leaf of the first list has an equal leaf in the second. The
// leaf at the same place is tried first: figures built alike hold their
// equal leaves in the same order, and which equal leaf is found does not
// change the answer.
bool everyLeafMatched(const QVector<const MGeometryElement*>& leaves, const QVector<const MGeometryElement*>& among)
{
    for (int i = 0; i < leaves.size(); ++i) {
        const MGeometryElement& leaf = *leaves.at(i);
        // Only when the same place fails is the whole second list searched, which keeps figures
        // built alike from costing a full search per leaf.
        if (i < among.size() && leavesMatch(*among.at(i), leaf))
            continue;
        const bool found = std::any_of(among.begin(), among.end(),
                                       [&leaf](const MGeometryElement* e) { return leavesMatch(*e, leaf); });
        if (!found)
            return false;
    }
    return true;
}

} // namespace

bool MShape::isEquivalent(const MShape& other) const
{
    const QVector<const MGeometryElement*> mine = leavesInOrder(*this);
    const QVector<const MGeometryElement*> theirs = leavesInOrder(other);
    if (mine.size() != theirs.size())
        return false;
    // Both directions are needed: A, A against A, B passes the first, and only the second finds B
    // unmatched. Repeats are not counted, so A, A, B and A, B, B are equivalent, as are two empty
    // shapes.
    return everyLeafMatched(mine, theirs) && everyLeafMatched(theirs, mine);
}

bool MShape::differsFrom(const MShape& other) const
{
    return !isEquivalent(other);
}
