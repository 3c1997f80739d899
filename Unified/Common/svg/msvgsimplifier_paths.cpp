// The passes that rewrite attribute values: path data, polylines, joined
// paths, transforms, colours and the text's "xml:space".
//
// Joining two paths into one must not change the picture. Overlapping
// filled or translucent pieces joined into one path would turn their overlap
// into a hole under "evenodd" or lose the darker overlap, so two paths are
// joined only when both are unfilled with an opaque stroke, or when their
// boxes (widened by what the stroke adds) do not meet. Dashes, markers,
// paint servers and opacity, which depend on the path as a whole, keep
// paths apart.

#include "msvgsimplifier.h"

#include "svgattributedefaults.h"
#include "svgdom.h"
#include "svgpathbounds.h"
#include "svgsyntax.h"
#include "svgvalues.h"

#include <cmath>

namespace {

const QString kD = QStringLiteral("d");
const QString kPath = QStringLiteral("path");

bool isPathWithData(const QDomElement& element)
{
    return !element.isNull() && element.tagName() == kPath && element.hasAttribute(kD);
}

bool hasClosePath(const QString& data)
{
    return data.contains(QLatin1Char('z')) || data.contains(QLatin1Char('Z'));
}

QString effectiveValue(const QDomElement& element, const char* name)
{
    const QString key = QLatin1String(name);
    if (element.hasAttribute(key))
        return element.attribute(key);
    const SvgAttributeDefault* row = findSvgAttributeDefault(key);
    return row ? inheritedValue(element, *row) : QString();
}

bool readsAsNumber(const QString& text, double* value)
{
    bool ok = false;
    *value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(*value);
}

// Attributes whose effect depends on the path as a whole.
bool hasWholePathEffects(const QDomElement& element)
{
    for (const QString& name : attributeNames(element)) {
        if (name.startsWith(QLatin1String("marker")) || name == QLatin1String("opacity") ||
            name == QLatin1String("filter") || name == QLatin1String("mask") || name == QLatin1String("clip-path"))
            return true;
    }
    for (const char* paint : { "fill", "stroke" }) {
        if (effectiveValue(element, paint).contains(QLatin1String("url(")))
            return true;
    }
    return !isStrokeNone(element) && effectiveValue(element, "stroke-dasharray") != QLatin1String("none");
}

bool hasOpaqueStroke(const QDomElement& element)
{
    const QString stroke = effectiveValue(element, "stroke");
    if (stroke.contains(QLatin1String("rgba")) || stroke.contains(QLatin1String("hsla")) ||
        stroke == QLatin1String("transparent"))
        return false;
    double opacity = 0;
    return readsAsNumber(effectiveValue(element, "stroke-opacity"), &opacity) && opacity >= 1;
}

// How far, in the path's own units, paint can reach beyond its coordinates,
// plus a device pixel for antialiasing; false when that is unknown.
bool paintReach(const QDomElement& element, double* reach)
{
    double leastScale = 1;
    for (QDomNode node = element; node.isElement(); node = node.parentNode()) {
        const QDomElement e = node.toElement();
        if (!e.hasAttribute(QStringLiteral("transform")))
            continue;
        double s = 1;
        if (!transformLeastScale(e.attribute(QStringLiteral("transform")), &s))
            return false;
        leastScale *= s;
    }
    if (!(leastScale > 1e-9))
        return false;
    double width = 0;
    if (!isStrokeNone(element)) {
        double miterLimit = 4;
        if (!readsAsNumber(effectiveValue(element, "stroke-width"), &width) || width < 0 ||
            !readsAsNumber(effectiveValue(element, "stroke-miterlimit"), &miterLimit))
            return false;
        // A miter reaches at most half the width times the limit; a square
        // cap half the width times the root of two.
        width *= std::max(std::max(miterLimit, 1.5), 1.0) / 2;
        if (effectiveValue(element, "vector-effect") == QLatin1String("non-scaling-stroke"))
            width /= leastScale;
    }
    *reach = width + 1 / leastScale;
    return std::isfinite(*reach);
}

// The path being extended and what is known of it so far.
struct JoinTarget
{
    QDomElement element;
    QString data;
    // Data that does not read draws up to its fault: what is joined after
    // it would not be drawn, or drawn from a wrong point.
    bool readable = false;
    bool changed = false;
    bool boundsKnown = false;
    QRectF bounds;

    void take(const QDomElement& e)
    {
        flush();
        element = e;
        data = isPathWithData(e) ? e.attribute(kD) : QString();
        readable = isReadablePathData(data);
        changed = false;
        boundsKnown = !data.isEmpty() && pathDataBounds(data, &bounds);
    }
    void flush()
    {
        if (changed)
            element.setAttribute(kD, data);
        changed = false;
    }
};

bool joinKeepsPicture(const JoinTarget& target, const QDomElement& next, const QString& nextData)
{
    const QDomElement& element = target.element;
    if (hasWholePathEffects(element))
        return false;
    if (isFillNone(element) && (isStrokeNone(element) || hasOpaqueStroke(element)))
        return true;
    QRectF nextBounds;
    double reach = 0;
    if (!target.boundsKnown || !pathDataBounds(nextData, &nextBounds) || !paintReach(element, &reach))
        return false;
    const QRectF a = target.bounds.adjusted(-reach, -reach, reach, reach);
    const QRectF b = nextBounds.adjusted(-reach, -reach, reach, reach);
    return a.right() < b.left() || b.right() < a.left() || a.bottom() < b.top() || b.bottom() < a.top();
}

} // namespace

void MSvgSimplifier::compactPaths()
{
    for (QDomElement path : elementsNamed(root(), kPath)) {
        if (path.hasAttribute(kD))
            path.setAttribute(kD, compactPathData(path.attribute(kD), true));
    }
}

namespace {

// Points of the generator's shape, "x,y" pairs with single blanks; others
// are left to the polyline, which draws them as they are.
bool hasPlainPoints(const QString& points)
{
    const QStringList items = points.trimmed().split(QLatin1Char(' '));
    for (const QString& item : items) {
        const QStringList xy = item.split(QLatin1Char(','));
        double value = 0;
        if (xy.size() != 2 || !readsAsNumber(xy[0], &value) || !readsAsNumber(xy[1], &value) ||
            xy[0].trimmed() != xy[0] || xy[1].trimmed() != xy[1])
            return false;
    }
    return true;
}

} // namespace

void MSvgSimplifier::convertPolylines()
{
    const QString points = QStringLiteral("points");
    for (QDomElement polyline : elementsNamed(root(), QStringLiteral("polyline"))) {
        if (!hasPlainPoints(polyline.attribute(points)))
            continue;
        const QString data = compactPathData(pointsToPathData(polyline.attribute(points)), false);
        polyline.removeAttribute(points);
        polyline.setAttribute(kD, data);
        polyline.setTagName(kPath);
    }
}

void MSvgSimplifier::mergeAdjacentPaths(QDomElement start)
{
    if (start.isNull())
        start = root().firstChildElement();
    if (start.isNull())
        return;
    JoinTarget target;
    target.take(start);
    QDomElement next = target.element.nextSiblingElement();
    while (!next.isNull()) {
        if (!isPathWithData(next)) {
            QDomElement path = next.nextSiblingElement();
            while (!path.isNull() && path.tagName() != kPath)
                path = path.nextSiblingElement();
            target.take(path);
            next = path.isNull() ? QDomElement() : path.nextSiblingElement();
            continue;
        }
        const QString nextData = next.attribute(kD);
        // A leading "m" is absolute only at the start of its own data.
        if (isPathWithData(target.element) && haveSameAttributes(target.element, next, kD) &&
            !hasClosePath(target.data) && !hasClosePath(nextData) && nextData.startsWith(QLatin1Char('M')) &&
            target.readable && isReadablePathData(nextData) && joinKeepsPicture(target, next, nextData)) {
            target.data += nextData;
            target.changed = true;
            QRectF nextBounds;
            if (target.boundsKnown && pathDataBounds(nextData, &nextBounds))
                target.bounds = target.bounds.united(nextBounds);
            else
                target.boundsKnown = false;
            next.parentNode().removeChild(next);
            next = target.element.nextSiblingElement();
        } else {
            target.take(next);
            next = target.element.nextSiblingElement();
        }
    }
    target.flush();

    const QDomNode parent = start.parentNode();
    for (QDomElement group = parent.firstChildElement(QStringLiteral("g")); !group.isNull();
         group = group.nextSiblingElement(QStringLiteral("g"))) {
        const QDomElement first = group.firstChildElement();
        if (!first.isNull())
            mergeAdjacentPaths(first);
    }
}

void MSvgSimplifier::simplifyTransforms()
{
    const QString name = QStringLiteral("transform");
    for (QDomElement element : elementsFrom(root())) {
        if (element.hasAttribute(name))
            element.setAttribute(name, simplifyTransform(element.attribute(name)));
    }
}

void MSvgSimplifier::shortenColors()
{
    for (QDomElement element : elementsFrom(root())) {
        for (const char* name : { "stroke", "fill" }) {
            const QString key = QLatin1String(name);
            if (element.hasAttribute(key))
                element.setAttribute(key, shortenColor(element.attribute(key)));
        }
    }
}

void MSvgSimplifier::removeNeedlessXmlSpace()
{
    const QString name = QStringLiteral("xml:space");
    for (QDomElement text : elementsNamed(root(), QStringLiteral("text"))) {
        if (text.hasAttribute(name) && !needsPreservedSpace(text.text()))
            text.removeAttribute(name);
    }
}
