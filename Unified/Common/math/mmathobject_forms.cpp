// The outward forms of a math object: display and source text, drawing with
// the holder's style applied, markup (plain, and delimited with the style as
// an HTML span), children, and splitting a text object to a width.

#include "mmathobject.h"

#include "foundation/mintgeometry.h"
#include "math/mapproximation.h"
#include "math/mcompoundinequality.h"
#include "math/mequation.h"
#include "math/minequality.h"
#include "math/msolutionset.h"
#include "math/mexpression.h"
#include "math/morderedntuple.h"
#include "math/morderedpair.h"
#include "math/mfancytext.h"
#include "math/mmathlist.h"
#include "math/mverticallist.h"
#include "math/mfigureservices.h"
#include "math/mgraphservices.h"
#include "math/mmarkuphelpers.h"
#include "util/fonts.h"
#include "util/numerichelpers.h"
#include "util/textrun.h"
#include "util/textscan.h"
#include "util/textutilities.h"
#include "util/twipspainter.h"

#include <QImage>
#include <QPainter>

#include <optional>
#include <vector>

namespace {

const char* const kIllegalText = "ILLEGAL MMATHOBJECT (55.3)";
const char* const kNoSourceText = "Internal error 76.";

constexpr int kBoldWeight = 75;
constexpr int kNormalWeight = 50;

// A tiny twips painter for measuring without a device.
struct MeasuringPainter {
    MeasuringPainter() : image(5, 5, QImage::Format_ARGB32_Premultiplied), painter(&image)
    {
        setUpTwipsPainter(&painter, 0, 1.0);
    }
    QImage image;
    QPainter painter;
};

// What an HTML attribute value may not hold literally.
CString attributeEscaped(const CString& text)
{
    CString s(text);
    s.replace("&", "&amp;");
    s.replace("\"", "&quot;");
    s.replace("<", "&lt;");
    s.replace(">", "&gt;");
    return s;
}

} // namespace

CString MMathObject::toText() const
{
    switch (m_type) {
    case kMathObjectExpression:
        return m_expression ? m_expression->toText() : CString(kIllegalText);
    case kMathObjectText:
        return m_text ? *m_text : CString(kIllegalText);
    case kMathObjectEquation:
        return m_equation ? m_equation->toText() : CString(kIllegalText);
    case kMathObjectInequality:
        return m_inequality ? m_inequality->toText() : CString(kIllegalText);
    case kMathObjectSolutionSet:
        return m_solutionSet ? m_solutionSet->toText() : CString(kIllegalText);
    case kMathObjectCompoundInequality:
        return m_compound ? m_compound->toText() : CString(kIllegalText);
    case kMathObjectApproximation:
        return m_approximation ? m_approximation->toText() : CString(kIllegalText);
    case kMathObjectOrderedPair:
        return m_orderedPair ? m_orderedPair->toText() : CString(kIllegalText);
    case kMathObjectTuple:
        return m_tuple ? m_tuple->toText() : CString(kIllegalText);
    case kMathObjectGraph:
        return CString("(GRAPH)");
    case kMathObjectLineGraph:
        return CString("(LINE GRAPH)");
    case kMathObjectVerticalList:
        return CString("(VERTICAL LIST)");
    case kMathObjectFancyText:
        return m_fancyText ? m_fancyText->getText() : CString(kIllegalText);
    case kMathObjectShape:
        return CString("(Shape)");
    default:
        return CString(kIllegalText);
    }
}

CString MMathObject::toSourceText() const
{
    if (m_type == kMathObjectExpression && m_expression) {
        // An incomplete tree has no text the reader accepts; its display
        // text is kept rather than the writer's error marker. The source text
        // rewrites fraction coefficients in place, so it is taken from a copy.
        if (!m_expression->isComplete())
            return m_expression->toText();
        MExpression copy(*m_expression);
        return copy.toSourceText();
    }
    if (m_type == kMathObjectEquation && m_equation)
        return m_equation->toSourceText();
    if (m_type == kMathObjectInequality && m_inequality)
        return m_inequality->toSourceText();
    if (m_type == kMathObjectSolutionSet && m_solutionSet)
        return m_solutionSet->toSourceText();
    if (m_type == kMathObjectCompoundInequality && m_compound)
        return m_compound->toSourceText();
    if (m_type == kMathObjectApproximation && m_approximation)
        return m_approximation->toSourceText();
    if (m_type == kMathObjectOrderedPair && m_orderedPair)
        return m_orderedPair->toSourceText();
    if (m_type == kMathObjectTuple && m_tuple)
        return m_tuple->toSourceText();
    if (m_type == kMathObjectText && m_text) {
        // A bracket would open a math span when the text is read back.
        CString s(*m_text);
        s.replace("[", "\\[");
        return s;
    }
    if (m_type == kMathObjectVerticalList && m_verticalList)
        return m_verticalList->toSourceText();
    if (m_type == kMathObjectFancyText && m_fancyText)
        return m_fancyText->getText();
    if (m_type == kMathObjectShape && m_shape)
        return figureServices().sourceText(*m_shape);
    return CString(kNoSourceText);
}

QFont MMathObject::styledFont() const
{
    const bool defaultSize = m_fontSize == 0 || m_fontSize == kDefaultSize || m_fontSize == -kDefaultSize;
    const bool bold = m_weight > kDefaultWeight;
    QFont font = defaultFont();
    if (!defaultSize || bold || m_italic || m_underline) {
        font.setWeight(bold ? kBoldWeight : kNormalWeight);
        font.setItalic(m_italic != 0);
        font.setUnderline(m_underline != 0);
        if (!defaultSize)
            font.setPixelSize(boundedFontPixelSize(m_fontSize));
    }
    return font;
}

MTextExtent MMathObject::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    const bool measureOnly = flags != 0;
    // A caller's own pen colour (answer colours) wins over the style.
    const QColor styled(m_color & 0xFF, (m_color >> 8) & 0xFF, (m_color >> 16) & 0xFF, 255);
    const bool restyled = painter->pen().color() == QColor(Qt::black) && styled != QColor(Qt::black);
    const bool figure = (m_type == kMathObjectShape && m_shape) || (m_type == kMathObjectGraph && m_graph)
        || (m_type == kMathObjectLineGraph && m_lineGraph);
    if (figure) {
        // Figures draw through the layers above, which may leave any of the
        // painter's state changed and know nothing of waiting text runs.
        const MScopedPainterState state(painter);
        const MUnbatchedTextRuns unbatched(painter);
        if (restyled) {
            QPen pen = painter->pen();
            pen.setColor(styled);
            painter->setPen(pen);
        }
        MIntPoint pen = origin;
        MTextExtent extent;
        if (m_type == kMathObjectShape)
            extent = figureServices().layoutShape(*m_shape, painter, pen, measureOnly);
        else if (m_type == kMathObjectGraph)
            extent = drawGraph(painter, pen, measureOnly);
        else
            extent = drawLineGraph(painter, pen, measureOnly);
        extent = extent.figureBounded();
        if (!measureOnly)
            origin.x = MTextExtent::saturated(qint64(origin.x) + extent.width());
        return extent;
    }
    // The math kinds put back all they change but the pen, so only the pen
    // is kept: a whole saved state made a PDF writer write its graphics
    // state again for every object.
    std::optional<MScopedPainterPen> ink;
    if (restyled) {
        QPen pen = painter->pen();
        pen.setColor(styled);
        ink.emplace(painter, pen);
    }
    const QFont font = styledFont();
    MTextExtent extent;
    if (m_type == kMathObjectExpression && m_expression)
        extent = m_expression->layout(painter, origin, font, MLayoutOptions::pass(measureOnly));
    else if (m_type == kMathObjectText && m_text)
        extent = drawTextRun(painter, font, m_text->toQString(), origin, measureOnly ? 1 : 0);
    else if (m_type == kMathObjectEquation && m_equation)
        extent = m_equation->layoutEquation(painter, origin, font, measureOnly);
    else if (m_type == kMathObjectInequality && m_inequality)
        extent = m_inequality->layoutInequality(painter, origin, font, measureOnly);
    else if (m_type == kMathObjectSolutionSet && m_solutionSet)
        extent = m_solutionSet->layoutSet(painter, origin, font, measureOnly);
    else if (m_type == kMathObjectCompoundInequality && m_compound)
        extent = m_compound->layoutCompound(painter, origin, font, measureOnly);
    else if (m_type == kMathObjectApproximation && m_approximation)
        extent = m_approximation->layoutApproximation(painter, origin, font, measureOnly);
    else if (m_type == kMathObjectOrderedPair && m_orderedPair)
        m_orderedPair->layoutPair(extent, painter, origin, font, measureOnly);
    else if (m_type == kMathObjectTuple && m_tuple)
        m_tuple->layoutTuple(extent, painter, origin, font, measureOnly);
    else if (m_type == kMathObjectVerticalList && m_verticalList)
        extent = m_verticalList->draw(painter, origin, flags);
    else if (m_type == kMathObjectFancyText && m_fancyText)
        extent = m_fancyText->draw(painter, origin, flags);
    return extent;
}

MTextExtent MMathObject::drawGraph(QPainter* painter, MIntPoint& origin, bool measureOnly)
{
    // The graph hangs below the baseline; draw moves the pen on.
    const MTextExtent size = graphServices().drawGraph(*m_graph, painter, origin, measureOnly);
    return MTextExtent(size.width(), size.height(), size.height());
}

MTextExtent MMathObject::drawLineGraph(QPainter* painter, MIntPoint& origin, bool measureOnly)
{
    MeasuringPainter scratch;
    const MTextExtent extent = graphServices().drawLineGraph(*m_lineGraph, &scratch.painter, MIntPoint(0, 0), true);
    if (!measureOnly) {
        // The line's top sits on the pen line, so it is raised by its ascent
        // to stand on the baseline.
        const MIntPoint raised(origin.x, origin.y + extent.ascent());
        graphServices().drawLineGraph(*m_lineGraph, painter, raised, false);
    }
    return extent;
}

bool MMathObject::canWriteMarkup(int mode) const
{
    if (containsMath() && ((m_weight > kDefaultWeight && mode == 1) || m_italic || m_underline))
        return false;
    if (m_type == kMathObjectText)
        return true;
    if (m_type == kMathObjectExpression)
        return m_expression && m_expression->canWriteMarkup(mode);
    if (const MPrintable* held = heldRelationOrTuple())
        return held->canWriteMarkup(mode);
    if (m_type == kMathObjectVerticalList)
        return m_verticalList && m_verticalList->canWriteMarkup(mode);
    if (m_type == kMathObjectFancyText)
        return m_fancyText && m_fancyText->canWriteMarkup(mode);
    if (m_type == kMathObjectShape)
        return m_shape && figureServices().printable(*m_shape).canWriteMarkup(mode);
    return false;
}

CString MMathObject::getMarkup(int mode) const
{
    // Styled content is only written with its span (getDelimitedMarkup).
    if (!hasDefaultStyle())
        return CString();
    if (m_type == kMathObjectExpression && m_expression && m_expression->canWriteMarkup(mode))
        return m_expression->getMarkup(mode);
    // A set is written plainly only when it lists values.
    if (m_type == kMathObjectSolutionSet)
        return m_solutionSet && m_solutionSet->kind() == kSolutionList && m_solutionSet->count() > 0
            ? m_solutionSet->getMarkup(mode)
            : CString();
    if (const MPrintable* held = heldRelationOrTuple()) {
        if (held->canWriteMarkup(mode))
            return held->getMarkup(mode);
    }
    if (m_type == kMathObjectVerticalList && m_verticalList)
        return m_verticalList->getMarkup(mode);
    return CString();
}

CString MMathObject::styleText() const
{
    CString style;
    const bool defaultSize = m_fontSize == 0 || m_fontSize == kDefaultSize || m_fontSize == -kDefaultSize;
    if (!defaultSize) {
        CString piece;
        piece.format("font-size:%gpt;", roundToFraction(qAbs(qint64(m_fontSize)) / 20.0, 10));
        style += piece;
    }
    if (m_color != 0)
        style += CString("color:") + colorName(m_color) + ";";
    if (m_weight > kDefaultWeight)
        style += "font-weight:bold;";
    if (m_italic)
        style += "font-style:italic;";
    if (m_underline)
        style += "text-decoration:underline;";
    if (style.endsWith(";"))
        style.chop(1);
    return style;
}

CString MMathObject::getDelimitedMarkup(int mode) const
{
    if (containsMath()) {
        if (m_weight > kDefaultWeight) {
            if (mode == 1)
                return CString();
            if (mode == 2)
                mode = 0;
        }
        if (m_italic || m_underline)
            return CString();
    }
    CString content;
    if (m_type == kMathObjectText && m_text)
        content = escapeMarkup(*m_text);
    else if (m_type == kMathObjectExpression && m_expression)
        content = m_expression->getDelimitedMarkup(mode);
    else if (const MPrintable* held = heldRelationOrTuple())
        content = held->getDelimitedMarkup(mode);
    else if (m_type == kMathObjectVerticalList && m_verticalList)
        content = m_verticalList->getDelimitedMarkup(mode);
    else if (m_type == kMathObjectFancyText && m_fancyText)
        return m_fancyText->getDelimitedMarkup(mode); // carries its own style
    else if (m_type == kMathObjectShape && m_shape)
        content = figureServices().printable(*m_shape).getDelimitedMarkup(mode);
    else
        return CString(kNoSourceText);
    const CString style = styleText();
    if (style.isEmpty())
        return content;
    return CString("<span style=\"") + attributeEscaped(style) + "\">" + content + "</span>";
}

QList<MPrintable*> MMathObject::getChildren() const
{
    QList<MPrintable*> children;
    if (m_type == kMathObjectExpression && m_expression)
        children.append(m_expression);
    else if (MPrintable* held = heldRelationOrTuple())
        children.append(held);
    if (m_type == kMathObjectVerticalList && m_verticalList)
        children += m_verticalList->getChildren();
    if (m_type == kMathObjectShape && m_shape)
        children += figureServices().printable(*m_shape).getChildren();
    return children;
}

void MMathObject::splitLines(MMathList& target) const
{
    const bool plain = m_type == kMathObjectText && m_text;
    const bool styled = m_type == kMathObjectFancyText && m_fancyText;
    if (!plain && !styled) {
        target.append(*this);
        return;
    }
    const CString text = plain ? *m_text : m_fancyText->getText();
    int start = 0;
    for (;;) {
        const int feed = text.find('\n', start);
        const int end = feed < 0 ? text.getLength() : feed;
        if (end > start) {
            MMathObject piece(*this);
            const CString segment = text.mid(start, end - start);
            if (plain)
                *piece.m_text = segment;
            else
                piece.m_fancyText->setText(segment);
            target.append(piece);
        }
        if (feed < 0)
            break;
        target.append(MMathObject("\n"));
        start = feed + 1;
    }
}

bool MMathObject::splitAtWidth(int maxWidth, MMathObject*& first, MMathObject*& rest, bool keepFirstWord) const
{
    first = nullptr;
    rest = nullptr;
    MeasuringPainter scratch;
    const bool plain = m_type == kMathObjectText && m_text;
    const bool styled = m_type == kMathObjectFancyText && m_fancyText;
    if (!plain && !styled) {
        MIntPoint origin(0, 0);
        if (const_cast<MMathObject*>(this)->draw(&scratch.painter, origin, 1).width() < maxWidth) {
            first = new MMathObject(*this);
            return true;
        }
        return false;
    }
    // Measured in the font the text is drawn in, so that a styled line fits.
    const CString text = styled ? m_fancyText->getText() : *m_text;
    const QFont font = styled ? m_fancyText->getFont() : styledFont();
    auto runWidthOf = [&](const CString& run) {
        MIntPoint pen(0, 0);
        return drawTextRun(&scratch.painter, font, run.toQString(), pen, 1).width();
    };
    const int n = text.getLength();
    int b = keepFirstWord ? findWordBreak(text, 0) : 0;
    // The line ends at the last word break before the end whose prefix fits;
    // a longer prefix is never narrower. Shaping every prefix in turn, and
    // the whole rest before it, cost the square of a story's length, so the
    // break is first placed by the words' own widths (short runs, mostly
    // cached) and then confirmed on the prefix itself: the break fits and the
    // next one does not. Where kerning across a blank misleads the estimate,
    // the confirmation walks on from there.
    std::vector<int> breaks;
    for (int d = b; d < n;) {
        d = findWordBreak(text, d + 1);
        if (d >= n)
            break;
        breaks.push_back(d);
    }
    auto fits = [&](size_t k) { return runWidthOf(text.left(breaks[k])) <= maxWidth; };
    size_t guess = 0; // breaks before guess are estimated to fit
    int estimate = b > 0 ? runWidthOf(text.left(b)) : 0;
    for (int from = b; guess < breaks.size(); ++guess) {
        estimate += runWidthOf(text.mid(from, breaks[guess] - from));
        if (estimate > maxWidth)
            break;
        from = breaks[guess];
    }
    size_t fitting = guess; // breaks before fitting fit, the one at it does not
    while (fitting > 0 && !fits(fitting - 1))
        --fitting;
    if (fitting == guess) {
        while (fitting < breaks.size() && fits(fitting))
            ++fitting;
    }
    // A prefix that does not fit leaves the whole wider still; only when
    // every break fits may the whole.
    if (fitting == breaks.size() && runWidthOf(text) < maxWidth) {
        first = new MMathObject(*this);
        return true;
    }
    if (fitting > 0)
        b = breaks[fitting - 1];
    if (b <= 0)
        return false;
    // Pieces keep the kind and style of the whole.
    auto piece = [this, styled](const CString& part) {
        auto* object = new MMathObject(*this);
        if (styled)
            object->m_fancyText->setText(part);
        else
            *object->m_text = part;
        return object;
    };
    first = piece(text.left(b));
    const CString after = text.mid(b + 1);
    if (!after.isEmpty())
        rest = piece(after);
    return true;
}
