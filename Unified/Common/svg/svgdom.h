#pragma once

// Small walks over the simplifier's DOM. The passes change the tree while
// they go, so they work on copies of the element lists taken before they
// start, never on the DOM's live lists (which rebuild on every change).

#include <QDomElement>
#include <QString>
#include <QStringList>
#include <QVector>

// The element and all elements below it, in document order.
QVector<QDomElement> elementsFrom(const QDomElement& element);
// Those of them with the tag name.
QVector<QDomElement> elementsNamed(const QDomElement& element, const QString& tag);
// The elements below the element (not itself), in document order.
QVector<QDomElement> descendantElements(const QDomElement& element);
QVector<QDomElement> childElements(const QDomElement& element);
QStringList attributeNames(const QDomElement& element);
int childNodeCount(const QDomNode& node);
// The same number of attributes, and equal values for every name but the
// one skipped (none when empty).
bool haveSameAttributes(const QDomElement& a, const QDomElement& b, const QString& skipped = QString());
// Whether the node is still part of the document (a pass may have removed it
// or an ancestor of it).
bool isAttached(const QDomNode& node);
