/*
 * Flattens parts of a DOM tree into lists and answers simple questions about nodes. The subtree
 * lists come from one walk, elementsFrom, whose result the tag filter and the descendant list then
 * narrow down. The listed elements are handles to the live nodes, so a change made through a list
 * changes the tree.
 */
#include "svgdom.h"

#include <QDomNamedNodeMap>

QVector<QDomElement> elementsFrom(const QDomElement& element)
{
    QVector<QDomElement> list;
    if (element.isNull())
        return list;
    list << element;
    // Iterative preorder: the depth is capped, but a walk needs no stack.
    QDomNode node = element.firstChild();
    while (!node.isNull() && node != element) {
        if (node.isElement())
            list << node.toElement();
        if (node.isElement() && !node.firstChild().isNull()) {
            node = node.firstChild();
            continue;
        }
        // Climbs until a node has a next sibling, but stops at the starting element so that its
        // own siblings stay out. For g holding a (with b inside) and then c, the walk goes from b
        // up to a, on to c, up to g and ends: g, a, b, c.
        while (!node.isNull() && node != element && node.nextSibling().isNull())
            node = node.parentNode();
        if (node.isNull() || node == element)
            break;
        node = node.nextSibling();
    }
    return list;
}

QVector<QDomElement> elementsNamed(const QDomElement& element, const QString& tag)
{
    QVector<QDomElement> list;
    for (const QDomElement& e : elementsFrom(element)) {
        if (e.tagName() == tag)
            list << e;
    }
    return list;
}

QVector<QDomElement> descendantElements(const QDomElement& element)
{
    QVector<QDomElement> list = elementsFrom(element);
    // A null element gives an empty list, on which removeFirst must not be called.
    if (!list.isEmpty())
        list.removeFirst();
    return list;
}

QVector<QDomElement> childElements(const QDomElement& element)
{
    QVector<QDomElement> list;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        list << child;
    return list;
}

QStringList attributeNames(const QDomElement& element)
{
    QStringList names;
    const QDomNamedNodeMap attributes = element.attributes();
    const int count = attributes.count();
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names << attributes.item(i).nodeName();
    return names;
}

int childNodeCount(const QDomNode& node)
{
    int count = 0;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        ++count;
    return count;
}

bool haveSameAttributes(const QDomElement& a, const QDomElement& b, const QString& skipped)
{
    const QDomNamedNodeMap first = a.attributes();
    const QDomNamedNodeMap second = b.attributes();
    // Names are unique within an element, so equal counts plus every name of the first found on
    // the second mean the same set of names.
    if (first.count() != second.count())
        return false;
    for (int i = 0; i < first.count(); ++i) {
        const QDomNode attribute = first.item(i);
        const QString name = attribute.nodeName();
        if (!skipped.isEmpty() && name == skipped) {
            // The skipped attribute may differ in value but still has to be on both elements.
            if (!b.hasAttribute(name))
                return false;
            continue;
        }
        if (!b.hasAttribute(name) || b.attribute(name) != attribute.nodeValue())
            return false;
    }
    return true;
}

bool isAttached(const QDomNode& node)
{
    QDomNode n = node;
    while (!n.isNull()) {
        if (n.isDocument())
            return true;
        n = n.parentNode();
    }
    return false;
}
