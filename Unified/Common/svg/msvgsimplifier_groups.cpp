// Group restructuring. The generator wraps every run of drawing elements in
// a group that repeats the painter's whole state. The nested pipeline keeps
// those groups, merging equal neighbours and dissolving groups around a
// single node; the flat pipeline dissolves every group and then builds new
// ones only where a shared attribute value saves more bytes than the group
// costs. Runs are measured from scratch each time; a budget of measurements
// per document stops the search early on pictures with very many siblings.

#include "msvgsimplifier.h"

#include "svgattributedefaults.h"
#include "svgdom.h"

#include <QDomNamedNodeMap>

#include <climits>

namespace {

const QString kInherited = QStringLiteral("tw-Inherited");
const QString kTransform = QStringLiteral("transform");
// A blank, the name "transform", the equals sign and two quotes.
constexpr int kTransformAttributeCost = 13;
// A blank, the equals sign and two quotes.
constexpr int kAttributeCost = 4;
// "<g>" and "</g>".
constexpr int kEmptyGroupCost = 7;

struct RunMember
{
    bool noStroke;
    bool noFill;
    bool textOrGroup;

    explicit RunMember(const QDomElement& element)
        : noStroke(isStrokeNone(element))
        , noFill(isFillNone(element))
        , textOrGroup(element.tagName() == QLatin1String("text") || element.tagName() == QLatin1String("textarea") ||
                      element.tagName() == QLatin1String("g"))
    {
    }

    // Properties that cannot apply to the element are neither counted nor
    // changed.
    bool excludes(const QString& name) const
    {
        return (noStroke && name.startsWith(QLatin1String("stroke-"))) ||
               (!textOrGroup && name.startsWith(QLatin1String("font-"))) ||
               (noFill && name.startsWith(QLatin1String("fill-")));
    }
};

bool isGroup(const QDomElement& element)
{
    return element.tagName() == QLatin1String("g");
}

// Nesting a group's transform list before the child's own is the same as
// the child inside the group.
void pushAttributesDown(const QDomElement& group)
{
    const QStringList names = attributeNames(group);
    for (QDomElement child = group.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        for (const QString& name : names) {
            const QString value = group.attribute(name);
            if (!child.hasAttribute(name)) {
                child.setAttribute(name, value);
            } else if (name == kTransform && value != QLatin1String("none") &&
                       child.attribute(name) != QLatin1String("none")) {
                child.setAttribute(name, value + QLatin1Char(' ') + child.attribute(name));
            }
        }
    }
}

} // namespace

void MSvgSimplifier::mergeAdjacentGroups()
{
    QDomElement group = firstRootGroup();
    if (!group.isNull())
        mergeAdjacentGroupsFrom(group, false);
}

void MSvgSimplifier::mergeAdjacentGroupsFrom(QDomElement start, bool siblingsDone)
{
    // Once the run of siblings from the first child has been merged, no two
    // neighbours among them can merge any more; the later children only need
    // their own children handled.
    if (!siblingsDone) {
        QDomElement current = start;
        for (QDomElement next = current.nextSiblingElement(); !next.isNull(); next = current.nextSiblingElement()) {
            if (isGroup(current) && isGroup(next) && haveSameAttributes(current, next)) {
                while (!next.firstChild().isNull())
                    current.appendChild(next.firstChild());
                next.parentNode().removeChild(next);
            } else {
                current = next;
            }
        }
    }
    bool first = true;
    for (QDomElement child = start.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        mergeAdjacentGroupsFrom(child, !first);
        first = false;
    }
}

void MSvgSimplifier::unwrapSingleChildGroups()
{
    for (const QDomElement& group : elementsNamed(root(), QStringLiteral("g"))) {
        if (isAttached(group) && childNodeCount(group) == 1)
            flattenGroup(group);
    }
}

void MSvgSimplifier::flattenGroup(QDomElement element)
{
    if (element.isNull())
        element = root();
    if (element.isNull())
        return;
    for (QDomElement child = element.firstChildElement(QStringLiteral("g")); !child.isNull();
         child = element.firstChildElement(QStringLiteral("g")))
        flattenGroup(child);
    QDomNode parent = element.parentNode();
    // The document element stays even when it is a group.
    if (!isGroup(element) || !parent.isElement())
        return;
    pushAttributesDown(element);
    while (!element.firstChild().isNull())
        parent.insertBefore(element.firstChild(), element);
    parent.removeChild(element);
}

MSvgSimplifier::ValueCounts MSvgSimplifier::collectAttributeValues(const QDomElement& first, int limit) const
{
    struct Property
    {
        QString name;
        QString inherited;
        QHash<QString, int> counts;
    };
    // The run's elements are siblings: they all inherit the same values.
    QVector<Property> properties;
    for (const SvgAttributeDefault& row : svgAttributeDefaults) {
        if (row.inherited)
            properties.append({ QString(row.name), inheritedValue(first, row), {} });
    }
    QHash<QString, int> transforms;
    int taken = 0;
    for (QDomElement element = first; !element.isNull() && (limit <= 0 || taken < limit);
         element = element.nextSiblingElement(), ++taken) {
        const RunMember member(element);
        transforms[element.attribute(kTransform, QStringLiteral("none"))] += 1;
        for (Property& property : properties) {
            if (member.excludes(property.name))
                continue;
            const QString value = element.attribute(property.name, property.inherited);
            if (value == property.inherited || !element.hasAttribute(property.name))
                property.counts[kInherited] += 1;
            else
                property.counts[value] += 1;
        }
    }
    ValueCounts counts;
    auto ordered = [](const QHash<QString, int>& hash) {
        QMap<QString, int> map;
        for (auto it = hash.constBegin(); it != hash.constEnd(); ++it)
            map.insert(it.key(), it.value());
        return map;
    };
    counts.insert(kTransform, ordered(transforms));
    for (const Property& property : qAsConst(properties))
        counts.insert(property.name, ordered(property.counts));
    return counts;
}

bool MSvgSimplifier::regroupBudgetLeft() const
{
    return m_runMeasurements < kMaxRunMeasurements && m_measuredElements < kMaxMeasuredElements;
}

int MSvgSimplifier::regroupRun(QDomElement first, int limit, bool measureOnly)
{
    if (first.isNull())
        first = root().firstChildElement();
    if (first.isNull() || (first.previousSiblingElement().isNull() && first.nextSiblingElement().isNull()))
        return 0;
    if (measureOnly) {
        if (!regroupBudgetLeft())
            return 0;
        ++m_runMeasurements;
    }
    const ValueCounts counts = collectAttributeValues(first, limit);
    int runLength = 0;
    for (auto it = counts.constFind(kTransform)->constBegin(); it != counts.constFind(kTransform)->constEnd(); ++it)
        runLength += it.value();
    m_measuredElements += runLength;

    QMap<QString, QString> chosen;
    QMap<QString, QString> parentValues;
    qint64 total = 0;
    for (auto property = counts.constBegin(); property != counts.constEnd(); ++property) {
        const QString& name = property.key();
        const QMap<QString, int>& values = property.value();
        if (name == kTransform) {
            if (values.size() == 1 && values.firstKey() != QLatin1String("none")) {
                chosen.insert(name, values.firstKey());
                total += qint64(values.firstKey().size() + kTransformAttributeCost) * (values.first() - 1);
            }
            continue;
        }
        const SvgAttributeDefault* row = findSvgAttributeDefault(name);
        if (!row)
            continue;
        const int inheriting = values.value(kInherited, 0);
        qint64 best = 0;
        for (auto value = values.constBegin(); value != values.constEnd(); ++value) {
            if (value.key() == kInherited || value.value() <= 1)
                continue;
            if (!parentValues.contains(name))
                parentValues.insert(name, inheritedValue(first, *row));
            const QString& inheritedText = parentValues[name];
            const qint64 saving = qint64(name.size() + value.key().size() + kAttributeCost) * (value.value() - 1) -
                                  qint64(name.size() + inheritedText.size() + kAttributeCost) * inheriting;
            if (saving > best) {
                best = saving;
                chosen.insert(name, value.key());
            }
        }
        total += best;
    }
    total = qBound<qint64>(0, total - kEmptyGroupCost, INT_MAX);
    if (measureOnly || total == 0)
        return int(total);

    QDomElement group = m_document.createElement(QStringLiteral("g"));
    first.parentNode().insertBefore(group, first);
    for (auto it = chosen.constBegin(); it != chosen.constEnd(); ++it)
        group.setAttribute(it.key(), it.value());
    int taken = 0;
    for (QDomElement element = first; !element.isNull() && (limit <= 0 || taken < limit); ++taken) {
        const QDomElement next = element.nextSiblingElement();
        const RunMember member(element);
        for (auto it = chosen.constBegin(); it != chosen.constEnd(); ++it) {
            if (member.excludes(it.key()))
                continue;
            if (element.hasAttribute(it.key())) {
                if (element.attribute(it.key()) == it.value())
                    element.removeAttribute(it.key());
            } else if (parentValues.contains(it.key())) {
                // It keeps what it inherited before.
                element.setAttribute(it.key(), parentValues.value(it.key()));
            }
        }
        group.appendChild(element);
        element = next;
    }
    return int(total);
}

int MSvgSimplifier::regroupChildren(QDomElement parent)
{
    if (parent.isNull()) {
        parent = root();
        if (parent.isNull())
            return 0;
        const QDomNode only = parent.firstChild();
        if (!only.isNull() && only.nextSibling().isNull() && only.nodeName() == QLatin1String("g"))
            parent = only.toElement();
    }
    return regroupChildrenAt(parent, 0);
}

int MSvgSimplifier::regroupChildrenAt(QDomElement parent, int depth)
{
    // Runs are taken among the element children; the flat pipeline has no
    // other kind of child here, and a comment must not end up as a run's start.
    QVector<QDomElement> children = childElements(parent);
    int n = children.size();
    if (n < 2)
        return 0;
    qint64 total = 0;
    for (;;) {
        qint64 sweep = 0;
        for (int i = 0; i < n - 1; ++i) {
            if (!regroupBudgetLeft())
                return int(qMin<qint64>(total, INT_MAX));
            int length = 2;
            int saving = regroupRun(children[i], length, true);
            int best = 0;
            int bestLength = 1;
            while (saving > best && length + 1 + i <= n) {
                best = saving;
                bestLength = length;
                ++length;
                saving = regroupRun(children[i], length, true);
            }
            if (saving > best) {
                best = saving;
                bestLength = length;
            }
            if (best <= 0)
                continue;
            sweep += best;
            total += best;
            const QDomElement start = children[i];
            regroupRun(start, bestLength, false);
            const QDomElement group = start.parentNode().toElement();
            children.remove(i + 1, bestLength - 1);
            children[i] = group;
            n = children.size();
            if (bestLength > 2 && depth < kMaxDepth)
                total += regroupChildrenAt(group, depth + 1);
        }
        if (sweep == 0)
            break;
    }
    return int(qMin<qint64>(total, INT_MAX));
}
