// Attribute pruning: presentation attributes that equal their default or
// what the element inherits anyway are removed, properties that cannot
// apply (stroke details without a stroke, fill details without a fill, fonts
// without text) are dropped, and attributes that all children of a group
// share move onto the group. Everything rests on the table of defaults; a
// name that is not in it is never touched.

#include "msvgsimplifier.h"

#include "svgattributedefaults.h"
#include "svgdom.h"

#include <QSet>

namespace {

const char* const kFontAttributes[] = { "font-family", "font-size", "font-style", "font-variant", "font-weight" };
const char* const kStrokeDetails[] = { "stroke-dasharray", "stroke-dashoffset", "stroke-linecap", "stroke-linejoin",
                                       "stroke-miterlimit", "stroke-opacity", "stroke-width" };
const char* const kFillDetails[] = { "fill-rule", "fill-opacity" };

template <std::size_t N>
void removeAll(QDomElement& element, const char* const (&names)[N])
{
    for (const char* name : names)
        element.removeAttribute(QLatin1String(name));
}

bool isTextElement(const QDomElement& element)
{
    return element.tagName() == QLatin1String("text") || element.tagName() == QLatin1String("textarea");
}

bool hasTextBelow(const QDomElement& element)
{
    for (const QDomElement& e : descendantElements(element)) {
        if (isTextElement(e))
            return true;
    }
    return false;
}

} // namespace

void MSvgSimplifier::removeDefaultAttributes()
{
    QDomElement group = firstRootGroup();
    if (!group.isNull())
        removeDefaultAttributesBelow(group);
}

void MSvgSimplifier::removeDefaultAttributesBelow(QDomElement element)
{
    // A parent is handled before its children, so they compare with their
    // ancestors as these stand after their own removals.
    for (const QString& name : attributeNames(element)) {
        const SvgAttributeDefault* row = findSvgAttributeDefault(name);
        if (!row)
            continue;
        const QString value = element.attribute(name);
        const QString reference = row->inherited ? inheritedValue(element, *row) : QString(row->defaultValue);
        if (value == reference)
            element.removeAttribute(name);
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        removeDefaultAttributesBelow(child);
}

void MSvgSimplifier::removeFontsFromTextlessGroups()
{
    for (QDomElement group : elementsNamed(root(), QStringLiteral("g"))) {
        if (!hasTextBelow(group))
            removeAll(group, kFontAttributes);
    }
}

void MSvgSimplifier::hoistCommonAttributes()
{
    QDomElement group = firstRootGroup();
    if (!group.isNull())
        hoistCommonAttributesIn(group);
}

void MSvgSimplifier::hoistCommonAttributesIn(QDomElement group)
{
    for (QDomElement child = group.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("g"))
            hoistCommonAttributesIn(child);
    }
    if (childNodeCount(group) <= 1)
        return;
    QDomNode first = group.firstChild();
    QHash<QString, QString> candidates;
    if (first.isElement()) {
        const QDomElement element = first.toElement();
        for (const QString& name : attributeNames(element)) {
            const SvgAttributeDefault* row = findSvgAttributeDefault(name);
            if (row && row->inherited)
                candidates.insert(name, element.attribute(name));
        }
    }
    for (QDomNode node = first.nextSibling(); !node.isNull() && !candidates.isEmpty(); node = node.nextSibling()) {
        if (!node.isElement()) {
            candidates.clear();
            break;
        }
        const QDomElement element = node.toElement();
        for (auto it = candidates.begin(); it != candidates.end();) {
            if (!element.hasAttribute(it.key()) || element.attribute(it.key()) != it.value())
                it = candidates.erase(it);
            else
                ++it;
        }
    }
    for (auto it = candidates.constBegin(); it != candidates.constEnd(); ++it) {
        group.setAttribute(it.key(), it.value());
        for (QDomElement child = group.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            child.removeAttribute(it.key());
    }
}

void MSvgSimplifier::pruneFlatElements()
{
    for (QDomElement element : childElements(root())) {
        if (!isTextElement(element))
            removeAll(element, kFontAttributes);
        if (isStrokeNone(element))
            removeAll(element, kStrokeDetails);
        if (isFillNone(element))
            removeAll(element, kFillDetails);
        for (const QString& name : attributeNames(element)) {
            const SvgAttributeDefault* row = findSvgAttributeDefault(name);
            if (!row)
                continue;
            // An inherited value is compared with what the root would pass
            // down, which is the default unless the root sets the property.
            const QString reference = row->inherited ? inheritedValue(element, *row) : QString(row->defaultValue);
            if (element.attribute(name) == reference)
                element.removeAttribute(name);
        }
    }
}
