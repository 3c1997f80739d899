/*
 * Holds the default values of SVG presentation attributes and tells whether an element ends up
 * with no stroke or no fill. Lookups by name go through a hash of pointers into the constant table
 * and find nothing until indexSvgAttributeDefaults has run. The paint tests take their rows by
 * position instead, look at the element itself and then climb its ancestors.
 */
#include "svgattributedefaults.h"

#include <QDomElement>

namespace {

// Positions in the alphabetical table below: stroke is its ninth row, hence 8. A row inserted
// before it shifts this number, and svgStrokeDefault would then return another attribute's row.
constexpr int kStrokeRow = 8;
constexpr int kFillRow = 0;

} // namespace

// The default of "font-family" is a placeholder that no real value equals,
// so a font family is never dropped for being the default.
const SvgAttributeDefault svgAttributeDefaults[19] = {
    { QLatin1String("fill"), QLatin1String("#000"), true },
    { QLatin1String("fill-opacity"), QLatin1String("1"), true },
    { QLatin1String("fill-rule"), QLatin1String("nonzero"), true },
    { QLatin1String("font-family"), QLatin1String("<Depends>"), true },
    { QLatin1String("font-size"), QLatin1String("medium"), true },
    { QLatin1String("font-style"), QLatin1String("normal"), true },
    { QLatin1String("font-variant"), QLatin1String("normal"), true },
    { QLatin1String("font-weight"), QLatin1String("400"), true },
    { QLatin1String("stroke"), QLatin1String("none"), true },
    { QLatin1String("stroke-dasharray"), QLatin1String("none"), true },
    { QLatin1String("stroke-dashoffset"), QLatin1String("0"), true },
    { QLatin1String("stroke-linecap"), QLatin1String("butt"), true },
    { QLatin1String("stroke-linejoin"), QLatin1String("miter"), true },
    { QLatin1String("stroke-miterlimit"), QLatin1String("4"), true },
    { QLatin1String("stroke-opacity"), QLatin1String("1"), true },
    { QLatin1String("stroke-width"), QLatin1String("1"), true },
    { QLatin1String("transform"), QLatin1String("none"), false },
    { QLatin1String("vector-effect"), QLatin1String("none"), false },
    { QLatin1String("xml:space"), QLatin1String("default"), false },
};

QHash<QString, const SvgAttributeDefault*> svgAttributeDefaultsIndex;

void indexSvgAttributeDefaults()
{
    if (!svgAttributeDefaultsIndex.isEmpty())
        return;
    // The loop has to bind by reference, because the stored pointers must lead to the table's own
    // rows and not to a loop copy.
    for (const SvgAttributeDefault& row : svgAttributeDefaults)
        svgAttributeDefaultsIndex.insert(QString(row.name), &row);
}

const SvgAttributeDefault* findSvgAttributeDefault(const QString& name)
{
    const auto it = svgAttributeDefaultsIndex.constFind(name);
    return it == svgAttributeDefaultsIndex.constEnd() ? nullptr : it.value();
}

const SvgAttributeDefault& svgStrokeDefault()
{
    return svgAttributeDefaults[kStrokeRow];
}

const SvgAttributeDefault& svgFillDefault()
{
    return svgAttributeDefaults[kFillRow];
}

QString inheritedValue(const QDomElement& element, const SvgAttributeDefault& row)
{
    const QString name(row.name);
    // The document node is not an element, so the climb ends above the root. The row's inherited
    // flag is not consulted; the result is meaningful only for rows that have it set.
    for (QDomNode node = element.parentNode(); node.isElement(); node = node.parentNode()) {
        const QDomElement ancestor = node.toElement();
        if (ancestor.hasAttribute(name))
            return ancestor.attribute(name);
    }
    return QString(row.defaultValue);
}

namespace {

bool isPaintNone(const QDomElement& element, const SvgAttributeDefault& row)
{
    const QString name(row.name);
    // The element's own value wins over its ancestors. With neither, stroke falls back to none,
    // while fill falls back to #000 and counts as painted.
    if (element.hasAttribute(name))
        return element.attribute(name) == QLatin1String("none");
    return inheritedValue(element, row) == QLatin1String("none");
}

} // namespace

bool isStrokeNone(const QDomElement& element)
{
    return isPaintNone(element, svgStrokeDefault());
}

bool isFillNone(const QDomElement& element)
{
    return isPaintNone(element, svgFillDefault());
}
