/*
 * Cleans up an SVG document held as a DOM tree and writes it back as compact XML. The constructor
 * checks size, nesting depth and every attribute value before any pass may run. Input that fails
 * to parse comes back byte for byte from toByteArray, while a parsed tree with an unreadable value
 * can still be resized and written but is not simplified. The editing steps change the one shared
 * tree in place, so their order matters. simplify does not call prepare, so a caller that wants
 * the blanks and miter limits normalised calls it separately. Output goes through a recursive
 * writer, with the DOM's own serialiser as fallback.
 */
#include "msvgsimplifier.h"

#include "svgattributedefaults.h"
#include "svgdom.h"
#include "svgsyntax.h"

#include "foundation/cstring.h"
#include "foundation/mintgeometry.h"
#include "foundation/mlogfile.h"

#include <QDomNamedNodeMap>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdarg>

namespace {

// prepare puts this in place of ordinary blanks, because renderers do not collapse it.
const QChar kNoBreakSpace(0x00A0);

// GCC does not take the format attribute on a function definition, so this separate declaration
// carries it and lets the compiler check the arguments against the format.
void logSvgWarning(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

void logSvgWarning(const char* format, ...)
{
    // Without a message target the warning is dropped before any formatting is done.
    MLogFile* log = MLogFile::messageTarget();
    if (!log)
        return;
    va_list args;
    va_start(args, format);
    const QString text = QString::vasprintf(format, args);
    va_end(args);
    log->add(kLogWarning, CString(text), false);
}

// Checks the bytes with a streaming reader before the DOM is built: the
// passes and the DOM's own clean-up recurse along the tree.
bool isTooDeep(const QByteArray& svg, QString* error)
{
    // Malformed XML also yields true, with the parser's message in error, so the caller treats
    // both cases alike and never builds a DOM from such input.
    QXmlStreamReader reader(svg);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Depth counts the root as 1, so a tree of exactly kMaxDepth levels still passes.
            if (++depth > MSvgSimplifier::kMaxDepth) {
                *error = QStringLiteral("nested deeper than %1 levels").arg(MSvgSimplifier::kMaxDepth);
                return true;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError()) {
        *error = QStringLiteral("%1 at line %2").arg(reader.errorString()).arg(reader.lineNumber());
        return true;
    }
    return false;
}

// The first value that the passes could not reason about: a presentation
// value, a transform or path data that does not read, or a style sheet or
// style attribute (which the passes do not read at all). Empty when every
// value reads.
QString firstUnreadableValue(const QDomElement& root)
{
    for (const QDomElement& element : elementsFrom(root)) {
        if (element.tagName() == QLatin1String("style"))
            return QStringLiteral("a style sheet");
        for (const QString& name : attributeNames(element)) {
            const QString value = element.attribute(name);
            bool readable;
            if (name == QLatin1String("style"))
                readable = false;
            else if (name == QLatin1String("d") && element.tagName() == QLatin1String("path"))
                readable = isReadablePathData(value);
            else
                readable = isReadablePresentationValue(name, value);
            // Only the first 80 characters of the value are quoted, since path data can be very
            // long and this text ends up in the log.
            if (!readable)
                return QStringLiteral("%1=\"%2\" of <%3>").arg(name, value.left(80), element.tagName());
        }
    }
    return QString();
}

} // namespace

// Each early return leaves m_parsed unset, and toByteArray then hands back m_original. The checks
// run from cheap to costly: byte count, streaming depth check, DOM parse, then the scan of the
// values.
MSvgSimplifier::MSvgSimplifier(const QByteArray& svg)
    : m_original(svg)
{
    QString error;
    if (svg.size() > kMaxBytes) {
        logSvgWarning("SVG left as it is: %d bytes, more than %d", svg.size(), kMaxBytes);
        return;
    }
    if (isTooDeep(svg, &error)) {
        logSvgWarning("SVG left as it is: %s", error.toLocal8Bit().constData());
        return;
    }
    int line = 0;
    int column = 0;
    // Namespace processing is off (the false), so names keep their prefix as written; usesXlink
    // relies on that when it looks for "xlink:".
    if (!m_document.setContent(svg, false, &error, &line, &column) || m_document.documentElement().isNull()) {
        logSvgWarning("SVG left as it is: %s at line %d", error.toLocal8Bit().constData(), line);
        m_document.clear();
        return;
    }
    m_parsed = true;
    // A renderer ignores a value it cannot read and takes the inherited one
    // instead, so moving or merging what carries it would change the picture.
    const QString unreadable = firstUnreadableValue(root());
    m_readable = unreadable.isEmpty();
    if (!m_readable)
        logSvgWarning("SVG simplified no further: %s cannot be read", unreadable.toLocal8Bit().constData());
}

// Looks only at direct children of the root and gives a null element when none is a group, which
// callers must test for.
QDomElement MSvgSimplifier::firstRootGroup() const
{
    return root().firstChildElement(QStringLiteral("g"));
}

void MSvgSimplifier::prepare()
{
    if (!m_parsed || !m_readable)
        return;
    // Renderers collapse runs of blanks that the painter drew on purpose.
    for (QDomElement text : elementsNamed(root(), QStringLiteral("text"))) {
        if (!text.hasChildNodes()) {
            text.parentNode().removeChild(text);
            continue;
        }
        // Only a leading text node is treated; a text element that begins with a child element
        // keeps its blanks as they are.
        QDomNode first = text.firstChild();
        if (!first.isText())
            continue;
        QString value = first.nodeValue();
        if (value.startsWith(QLatin1Char(' ')))
            value[0] = kNoBreakSpace;
        // Every second blank of a run is replaced, so no two ordinary blanks stay side by side:
        // three blanks between words become blank, no-break space, blank. A leading blank has
        // already been replaced above, so two leading blanks become no-break space, blank.
        for (int i = 0; i + 1 < value.size(); ++i) {
            if (value.at(i) == QLatin1Char(' ') && value.at(i + 1) == QLatin1Char(' ')) {
                value[i + 1] = kNoBreakSpace;
                ++i;
            }
        }
        first.setNodeValue(value);
    }

    QDomElement group = firstRootGroup();
    if (group.isNull())
        return;
    const QString miterLimit = QStringLiteral("stroke-miterlimit");
    // stroke-miterlimit is inherited, so one value on the group serves everything below once the
    // descendants drop their own.
    group.setAttribute(miterLimit, QStringLiteral("5"));
    for (QDomElement element : descendantElements(group))
        element.removeAttribute(miterLimit);
}

// An attribute that is not in the defaults table fails the test just like one that is not
// inherited. transform is exempt here because hasNoNestedTransforms judges it. A document without
// groups passes.
bool MSvgSimplifier::groupsHaveOnlyInheritedAttributes() const
{
    for (const QDomElement& group : elementsNamed(root(), QStringLiteral("g"))) {
        for (const QString& name : attributeNames(group)) {
            if (name == QLatin1String("transform"))
                continue;
            const SvgAttributeDefault* row = findSvgAttributeDefault(name);
            if (!row || !row->inherited)
                return false;
        }
    }
    return true;
}

namespace {

bool carriesTransform(const QDomElement& element)
{
    const QString name = QStringLiteral("transform");
    return element.hasAttribute(name) && element.attribute(name) != QLatin1String("none");
}

// above tells whether some ancestor carries a transform. Two siblings may each have one, but a
// group and a path inside it may not. The recursion is bounded by the depth check made in the
// constructor.
bool hasNoTransformBelow(const QDomElement& element, bool above)
{
    const bool own = carriesTransform(element);
    if (above && own)
        return false;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (!hasNoTransformBelow(child, above || own))
            return false;
    }
    return true;
}

} // namespace

bool MSvgSimplifier::hasNoNestedTransforms() const
{
    return root().isNull() || hasNoTransformBelow(root(), false);
}

// Text or even a comment directly inside a group makes this false and so sends the document to
// simplifyNested.
bool MSvgSimplifier::groupsHaveOnlyElementChildren() const
{
    for (const QDomElement& group : elementsNamed(root(), QStringLiteral("g"))) {
        for (QDomNode child = group.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (!child.isElement())
                return false;
        }
    }
    return true;
}

// The three conditions are tested once, on the tree before any pass. An empty group with a
// disqualifying attribute therefore still selects the nested route, although the first pass would
// remove it.
void MSvgSimplifier::simplify()
{
    if (!m_parsed || !m_readable)
        return;
    if (groupsHaveOnlyInheritedAttributes() && hasNoNestedTransforms() && groupsHaveOnlyElementChildren())
        simplifyFlat();
    else
        simplifyNested();
}

// The first seven passes are the same, in the same order, as in simplifyNested; a change to that
// common part has to be made in both. removeEmptyGroups comes before removeMetadata, so
// definitions that held nothing but an empty group are already empty when they are looked at.
void MSvgSimplifier::simplifyFlat()
{
    removeEmptyGroups();
    removeMetadata();
    shortenColors();
    compactPaths();
    convertPolylines();
    simplifyTransforms();
    removeNeedlessXmlSpace();
    flattenGroup();
    pruneFlatElements();
    mergeAdjacentPaths();
    regroupRun(QDomElement(), 0, false);
    regroupChildren();
}

// Used when a group carries something that cannot simply be handed down to its children, when
// transforms nest, or when a group has children other than elements. After the common passes only
// mergeAdjacentPaths is shared with simplifyFlat.
void MSvgSimplifier::simplifyNested()
{
    removeEmptyGroups();
    removeMetadata();
    shortenColors();
    compactPaths();
    convertPolylines();
    simplifyTransforms();
    removeNeedlessXmlSpace();
    removeDefaultAttributes();
    removeFontsFromTextlessGroups();
    mergeAdjacentGroups();
    mergeAdjacentPaths();
    hoistCommonAttributes();
    unwrapSingleChildGroups();
}

void MSvgSimplifier::removeEmptyGroups()
{
    // One walk: a group left empty by the removal of its own empty groups stays.
    for (QDomElement group : elementsNamed(root(), QStringLiteral("g"))) {
        if (!group.hasChildNodes())
            group.parentNode().removeChild(group);
    }
}

namespace {

bool usesXlink(const QDomElement& root)
{
    for (const QDomElement& element : elementsFrom(root)) {
        if (element.tagName().startsWith(QLatin1String("xlink:")))
            return true;
        for (const QString& name : attributeNames(element)) {
            if (name.startsWith(QLatin1String("xlink:")))
                return true;
        }
    }
    return false;
}

} // namespace

void MSvgSimplifier::removeMetadata()
{
    QDomElement svg = root();
    if (svg.isNull())
        return;
    // Images refer to their data by "xlink:href"; without the prefix's
    // declaration the document would no longer parse.
    if (!usesXlink(svg))
        svg.removeAttribute(QStringLiteral("xmlns:xlink"));
    // Only the first direct child of the root with each tag is considered, so a title inside a
    // group stays. Definitions count as empty when they hold no element, even if they hold text or
    // a comment.
    for (const char* tag : { "title", "desc", "defs" }) {
        QDomElement element = svg.firstChildElement(QLatin1String(tag));
        // The generator keeps its gradients in the definitions; those stay.
        if (element.isNull() || (tag == QLatin1String("defs") && !element.firstChildElement().isNull()))
            continue;
        svg.removeChild(element);
    }
}

// A missing root (no parse) takes no attributes: both setters do nothing then.
void MSvgSimplifier::setSize(int width, int height)
{
    // QDomElement is a handle on the shared node, so setting attributes on this local copy changes
    // the document.
    QDomElement svg = root();
    svg.setAttribute(QStringLiteral("width"), QString::number(width));
    svg.setAttribute(QStringLiteral("height"), QString::number(height));
}

void MSvgSimplifier::setViewBox(const MIntRect& rect)
{
    QDomElement svg = root();
    // The right and bottom edges belong to the rectangle, hence the + 1: left 0 and right 99 give
    // a width of 100. The 64-bit arithmetic keeps the difference of two extreme int values from
    // overflowing.
    const qint64 width = qint64(rect.right) - rect.left + 1;
    const qint64 height = qint64(rect.bottom) - rect.top + 1;
    svg.setAttribute(QStringLiteral("viewBox"),
                     QStringLiteral("%1 %2 %3 %4").arg(rect.left).arg(rect.top).arg(width).arg(height));
}

namespace {

// Characters that XML 1.0 does not allow anywhere are dropped, so the output
// always parses.
QString withoutForbiddenCharacters(const QString& text)
{
    QString result;
    bool changed = false;
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        bool keep;
        if (QChar::isHighSurrogate(c)) {
            // A surrogate pair is copied as a unit and the index moves past both halves; a high
            // half without its partner, also at the end of the text, is dropped.
            keep = i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode());
            if (keep) {
                result += text.at(i);
                result += text.at(++i);
                continue;
            }
        } else if (QChar::isLowSurrogate(c)) {
            keep = false;
        } else {
            keep = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
        }
        if (keep)
            result += text.at(i);
        else
            changed = true;
    }
    return changed ? result : text;
}

QByteArray escapedAttribute(const QString& value)
{
    QString text = withoutForbiddenCharacters(value);
    // The ampersand has to go first: replaced later, it would also hit the entities just written
    // and turn "&lt;" into "&amp;lt;".
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    text.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return text.toUtf8();
}

// Quotes need no escaping in character data, and ">" is left to appendText, which can see what
// precedes it.
QByteArray escapedText(const QString& value)
{
    QString text = withoutForbiddenCharacters(value);
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return text.toUtf8();
}

// Appends character data; a ">" that would close a "]]" (also one begun by
// the text before it) is written as "&gt;".
void appendText(QByteArray& out, const QByteArray& text)
{
    // Starting two bytes before the new text is enough to find a "]]" that was already there: "]]"
    // followed by ">a" becomes "]]&gt;a".
    int from = std::max(0, out.size() - 2);
    out += text;
    for (int at = out.indexOf("]]>", from); at >= 0; at = out.indexOf("]]>", at + 2))
        out.replace(at + 2, 1, "&gt;");
}

} // namespace

// A null result means that the node or something below it cannot be written, and it travels up to
// toByteArray; an empty but non-null result means there is nothing to write. The two must stay
// distinct. indentation already contains the line break, if there is one, so it can be put
// directly before a tag.
QByteArray MSvgSimplifier::writeNode(const QDomNode& node, const QByteArray& indentation,
                                     const QByteArray& unit) const
{
    if (node.isElement()) {
        const QDomElement element = node.toElement();
        const QByteArray tag = element.tagName().toUtf8();
        QByteArray out = indentation + '<' + tag;
        QStringList names = attributeNames(element);
        // QDomNamedNodeMap promises no order, so sorting keeps the output the same from run to
        // run.
        std::sort(names.begin(), names.end());
        for (const QString& name : qAsConst(names))
            out += ' ' + name.toUtf8() + "=\"" + escapedAttribute(element.attribute(name)) + '"';
        if (!element.hasChildNodes())
            return out + "/>";
        out += '>';
        const QByteArray inner = indentation + unit;
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            if (child.isText()) {
                appendText(out, escapedText(child.nodeValue()));
                continue;
            }
            const QByteArray written = writeNode(child, inner, unit);
            if (written.isNull())
                return QByteArray();
            out += written;
        }
        // The closing tag of a text follows its content directly, so no blank
        // joins the text.
        if (tag != "text")
            out += indentation;
        return out + "</" + tag + '>';
    }
    if (node.isText()) {
        QByteArray out("");
        appendText(out, escapedText(node.nodeValue()));
        return out;
    }
    // Comments are left out of the output without failing the write, hence the non-null empty
    // array.
    if (node.isComment())
        return QByteArray("");
    // Reached for nodes such as processing instructions; the null result makes toByteArray fall
    // back to the DOM's serialiser.
    logSvgWarning("Unexpected SVG node type: %i, nodeName='%s', nodeValue='%s'", int(node.nodeType()),
                  node.nodeName().toLocal8Bit().constData(), node.nodeValue().toLocal8Bit().constData());
    return QByteArray();
}

// A negative indent puts everything on one line, 0 gives line breaks without indentation, and a
// positive one adds that many blanks per level.
QByteArray MSvgSimplifier::toByteArray(int indent) const
{
    if (!m_parsed)
        return m_original;
    const QByteArray lineBreak = indent < 0 ? QByteArray("") : QByteArray("\n");
    const QByteArray unit = indent > 0 ? QByteArray(indent, ' ') : QByteArray("");
    const QByteArray written = writeNode(root(), lineBreak, unit);
    // written begins with the line break passed as the root's indentation, which separates it from
    // the XML declaration.
    if (!written.isNull())
        return QByteArray("<?xml version='1.0' encoding='UTF-8'?>") + written;
    QByteArray dom = m_document.toByteArray(indent);
    const QByteArray standalone(" standalone='no'");
    const int at = dom.indexOf(standalone);
    // The limit confines the removal to the XML declaration: after version='1.0' and
    // encoding='UTF-8' the text starts at offset 36, while the same words further down would be
    // content.
    if (at >= 0 && at < 40)
        dom.remove(at, standalone.size());
    return dom;
}
