#pragma once

// Rewrites an SVG document that Qt's generator painted into a smaller one
// that draws the same picture: metadata, empty groups and attributes that
// change nothing are dropped, colours, transforms and path data shortened,
// and the generator's groups either tidied (the nested pipeline) or
// dissolved and rebuilt where a shared attribute saves bytes (the flat one).
// The result is written with sorted attributes and no layout.
//
// One simplifier serves one picture on one thread: construct it from the
// bytes, then prepare, simplify, setSize, setViewBox and toByteArray. Bytes
// that do not parse, nest deeper than kMaxDepth or exceed kMaxBytes are kept
// as they are and come back unchanged, with a warning in the log: the passes
// recurse along the tree, and an empty picture must never pass for a good one.
// A document with a value that the passes cannot read (svgsyntax.h) is not
// prepared or simplified: it only takes its size and view box.

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QString>

struct MIntRect;

class MSvgSimplifier
{
public:
    static constexpr int kMaxDepth = 256;
    static constexpr int kMaxBytes = 32 * 1024 * 1024;
    // Regrouping measures runs again and again; past these, it keeps the
    // groups built so far (the picture stays right, only larger).
    static constexpr int kMaxRunMeasurements = 100000;
    static constexpr qint64 kMaxMeasuredElements = 1000000;

    explicit MSvgSimplifier(const QByteArray& svg);

    void prepare();
    void simplify();
    void setSize(int width, int height);
    void setViewBox(const MIntRect& rect);
    QByteArray toByteArray(int indent) const;

    // False when the bytes were kept as they came (see above).
    bool isParsed() const { return m_parsed; }
    // False when a value does not read (see above): prepare and simplify
    // leave the document as it is.
    bool isReadable() const { return m_readable; }
    // True once regrouping has used up its measurements.
    bool regroupBudgetSpent() const { return !regroupBudgetLeft(); }
    const QDomDocument& document() const { return m_document; }

    // The choice between the pipelines.
    bool groupsHaveOnlyInheritedAttributes() const;
    bool hasNoNestedTransforms() const;
    bool groupsHaveOnlyElementChildren() const;
    void simplifyFlat();
    void simplifyNested();

    // Passes on the whole tree.
    void removeEmptyGroups();
    void removeMetadata();
    void shortenColors();
    void compactPaths();
    void convertPolylines();
    void simplifyTransforms();
    void removeNeedlessXmlSpace();
    void mergeAdjacentPaths(QDomElement start = QDomElement());

    // Attribute pruning.
    void removeDefaultAttributes();
    void removeFontsFromTextlessGroups();
    void hoistCommonAttributes();
    void pruneFlatElements();

    // Group restructuring.
    void mergeAdjacentGroups();
    void unwrapSingleChildGroups();
    void flattenGroup(QDomElement element = QDomElement());
    // Ordered maps, so that ties between equal savings always fall the same way
    // and a picture always gives the same bytes.
    using ValueCounts = QMap<QString, QMap<QString, int>>;
    ValueCounts collectAttributeValues(const QDomElement& first, int limit) const;
    int regroupRun(QDomElement first, int limit, bool measureOnly);
    int regroupChildren(QDomElement parent = QDomElement());

private:
    QDomElement root() const { return m_document.documentElement(); }
    QDomElement firstRootGroup() const;
    void removeDefaultAttributesBelow(QDomElement element);
    void hoistCommonAttributesIn(QDomElement group);
    void mergeAdjacentGroupsFrom(QDomElement start, bool siblingsDone);
    bool regroupBudgetLeft() const;
    int regroupChildrenAt(QDomElement parent, int depth);
    QByteArray writeNode(const QDomNode& node, const QByteArray& indentation, const QByteArray& unit) const;

    QDomDocument m_document;
    QByteArray m_original;
    bool m_parsed = false;
    bool m_readable = false;
    int m_runMeasurements = 0;
    qint64 m_measuredElements = 0;
};
