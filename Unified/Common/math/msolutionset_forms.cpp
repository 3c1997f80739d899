// The outward forms of a solution set: display text, source text, markup in
// TeX and AsciiMath, and the layout that draws the listed values between
// braces stretched to their height.

#include "msolutionset.h"

#include "math/mmarkuphelpers.h"
#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/textrun.h"

namespace {

// Turns a solution set into display text, source text, TeX or AsciiMath markup, and painted
// output. The text and layout forms branch on the kind first: fixed wording covers all reals, the
// empty list has its own text, and other sets write their values in list order between braces. A
// multiplicity follows its value only when a list tracks it and it exceeds 1. For markup, the
// delimited form adds the words that a kind needs around the bare list. Layout measures the values
// before painting, because the braces are stretched to fit them, and keeps the extent for later
// measuring.
const char* const kAllRealsText = "{ All real numbers. }";
const char* const kExceptText = "All reals except ";
const char* const kNoSolutionsText = "NO SOLUTIONS";
const char* const kBadKindText = "ERROR 33.112";
const char* const kBadKindSourceText = "# Illegal meaning-Error 87 #";
const char* const kValueSeparator = ", ";

// The braces are stretched with the glyph fitted to the values and grow
// wider by this percentage of their stretch.
constexpr int kBraceFitGlyph = 1;
constexpr int kBraceWidthPercent = 18;

// The format must hold exactly one %i, as the multiplicity is the single argument; " mult. %i"
// with 3 gives " mult. 3".
CString multiplicityText(const char* format, int multiplicity)
{
    CString s;
    s.format(format, multiplicity);
    return s;
}

} // namespace

// ---- text forms ---------------------------------------------------------------

CString MSolutionSet::toText() const
{
    if (m_kind == kSolutionAllReals)
        return CString(kAllRealsText);
    if (m_kind != kSolutionList && m_kind != kSolutionAllRealsExcept)
        return CString(kBadKindText);
    // An unsolved set (no empty-set text) claims nothing.
    if (m_kind == kSolutionList && m_values.isEmpty())
        return m_emptySetText.isEmpty() ? CString() : CString(kNoSolutionsText);
    // An exception set without values also comes this way and reads "All reals except {}", because
    // only an empty list has returned by now.
    CString s(m_kind == kSolutionAllRealsExcept ? kExceptText : "");
    s += "{";
    for (int k = 0; k < m_values.size(); ++k) {
        if (k > 0)
            s += kValueSeparator;
        s += m_values.at(k).value.toText();
        // A multiplicity of 1 is left unsaid: the value 2 counted three times and 5 counted once
        // read "{2 mult. 3, 5}". Exceptions have no multiplicity worth showing, hence the test of
        // the kind.
        if (m_kind == kSolutionList && m_trackMultiplicity && m_values.at(k).multiplicity > 1)
            s += multiplicityText(" mult. %i", m_values.at(k).multiplicity);
    }
    s += "}";
    return s;
}

CString MSolutionSet::toSourceText() const
{
    if (m_kind == kSolutionAllReals)
        return CString(kAllRealsText);
    if (m_kind != kSolutionList && m_kind != kSolutionAllRealsExcept)
        return CString(kBadKindSourceText);
    // Unlike toText, which prints a fixed phrase, this returns the stored text itself, so an
    // unsolved set gives an empty string without a separate test.
    if (m_kind == kSolutionList && m_values.isEmpty())
        return m_emptySetText;
    CString s(m_kind == kSolutionAllRealsExcept ? kExceptText : "");
    s += "{";
    for (int k = 0; k < m_values.size(); ++k) {
        if (k > 0)
            s += kValueSeparator;
        // The writer rewrites fraction coefficients in place: write a copy.
        MExpression copy(m_values.at(k).value);
        s += copy.toSourceText(true);
        if (m_kind == kSolutionList && m_trackMultiplicity && m_values.at(k).multiplicity > 1)
            s += multiplicityText(" mult. %i", m_values.at(k).multiplicity);
    }
    s += "}";
    return s;
}

// ---- markup ---------------------------------------------------------------------

CString MSolutionSet::buildMarkup(int mode, bool delimited) const
{
    if (mode == kMarkupShorter) {
        const CString tex = canWriteMarkup(kMarkupTeX) ? buildMarkup(kMarkupTeX, true) : CString();
        const CString ascii = canWriteMarkup(kMarkupAsciiMath) ? buildMarkup(kMarkupAsciiMath, true) : CString();
        // A mode that cannot be written leaves its candidate empty and so loses to the other. On
        // equal length TeX wins, and when both are empty the result is empty.
        if (!tex.isEmpty() && (ascii.isEmpty() || tex.getLength() <= ascii.getLength()))
            return tex;
        return ascii;
    }
    CString list;
    for (int k = 0; k < m_values.size(); ++k) {
        const CString value = m_values.at(k).value.getMarkup(mode);
        list = k == 0 ? value : joinMarkup3(mode, list, CString(","), value);
        const int multiplicity = m_values.at(k).multiplicity;
        if (m_kind == kSolutionList && m_trackMultiplicity && multiplicity > 1) {
            if (mode == kMarkupAsciiMath)
                list = joinMarkup(mode, list,
                                  joinMarkup(mode, CString("\\ "),
                                             textMarkup(mode, multiplicityText("mult. %i", multiplicity))));
            else
                list = joinMarkup(mode, list, textMarkup(mode, multiplicityText(" mult. %i", multiplicity)));
        }
    }
    if (mode == kMarkupAsciiMath) {
        const CString enclosed = CString("{") + list + "}";
        return delimited ? CString("`") + enclosed + "`" : enclosed;
    }
    // Plain braces are enough for values on one line; taller values need \left and \right, which
    // TeX requires as a pair, so one flag decides both ends.
    const bool single = isSingleLine();
    const CString enclosed = CString(single ? "\\{" : "\\left\\{") + list + (single ? "\\}" : "\\right\\}");
    return delimited ? CString("\\(") + enclosed + "\\)" : enclosed;
}

bool MSolutionSet::canWriteMarkup(int mode) const
{
    // These states are written from words rather than from values, so they are writable in any
    // mode. With values present, a single one that cannot be written refuses the whole set.
    if (m_kind == kSolutionAllReals || isEmpty())
        return true;
    if (m_kind != kSolutionList && m_kind != kSolutionAllRealsExcept)
        return false;
    for (const Value& v : m_values) {
        if (!v.value.canWriteMarkup(mode))
            return false;
    }
    return true;
}

CString MSolutionSet::getDelimitedMarkup(int mode) const
{
    if (m_kind == kSolutionAllReals)
        return escapeMarkup(CString(kAllRealsText));
    // The words stay outside the math delimiters; buildMarkup wraps just the braces and the
    // values.
    if (m_kind == kSolutionAllRealsExcept)
        return CString(kExceptText) + buildMarkup(mode, true);
    if (m_kind == kSolutionList)
        return m_values.isEmpty() ? escapeMarkup(m_emptySetText) : buildMarkup(mode, true);
    return CString();
}

CString MSolutionSet::getMarkup(int mode) const
{
    // Only a list with values has a form without delimiters. The other states depend on words,
    // which getDelimitedMarkup supplies, so they give an empty string here.
    if (m_kind == kSolutionList && !m_values.isEmpty())
        return buildMarkup(mode, false);
    return CString();
}

// ---- layout and painting -----------------------------------------------------

MTextExtent MSolutionSet::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    return layoutSet(painter, origin, defaultFont(), flags != 0);
}

MTextExtent MSolutionSet::layoutSet(QPainter* painter, MIntPoint& origin, const QFont& font, bool measureOnly)
{
    // Painting never takes this shortcut, since the runs must be drawn even when the extent is
    // known. A cached measure returns without touching origin.
    if (measureOnly && m_layoutCached)
        return m_extent;
    const int runFlag = measureOnly ? 1 : 0;
    MTextExtent extent;
    if (m_kind == kSolutionAllReals) {
        extent = drawTextRun(painter, font, QString::fromLatin1(kAllRealsText), origin, runFlag);
    } else if (isEmpty()) {
        extent = drawTextRun(painter, font, m_emptySetText.toQString(), origin, runFlag);
    } else if (m_kind == kSolutionList || m_kind == kSolutionAllRealsExcept) {
        if (m_kind == kSolutionAllRealsExcept)
            extent = drawTextRun(painter, font, QString::fromLatin1(kExceptText), origin, runFlag);
        const QFont braceFont = symbolFont(font, false);
        MIntPoint at = origin;
        // The opening brace is drawn before the values but needs their extent, so they are
        // measured first. The measuring pass works on a copy of the origin, which keeps the real
        // one in place for the brace.
        const MTextExtent values = layoutValues(painter, at, font, true);
        extent = MTextExtent::beside(extent, drawStretchedDelimiter(painter, braceFont, QStringLiteral("{"), origin,
                                                                    values, kBraceFitGlyph, runFlag,
                                                                    kBraceWidthPercent));
        extent = MTextExtent::beside(extent, layoutValues(painter, origin, font, measureOnly));
        extent = MTextExtent::beside(extent, drawStretchedDelimiter(painter, braceFont, QStringLiteral("}"), origin,
                                                                    values, kBraceFitGlyph, runFlag,
                                                                    kBraceWidthPercent));
    }
    // The first pass fills the cache whether it measures or paints; later paint passes leave the
    // stored extent alone.
    if (!m_layoutCached) {
        m_extent = extent;
        m_layoutCached = 1;
    }
    return extent;
}

// While painting, layoutSet calls this twice, first to measure and then to draw. Both passes must
// produce the same runs in the same order, or the braces would be fitted to something other than
// what is painted.
MTextExtent MSolutionSet::layoutValues(QPainter* painter, MIntPoint& origin, const QFont& font, bool measureOnly)
{
    const int runFlag = measureOnly ? 1 : 0;
    MTextExtent extent;
    for (int k = 0; k < m_values.size(); ++k) {
        if (k > 0)
            extent = MTextExtent::beside(
                extent, drawTextRun(painter, font, QString::fromLatin1(kValueSeparator), origin, runFlag));
        extent = MTextExtent::beside(
            extent, m_values[k].value.layout(painter, origin, font, MLayoutOptions::pass(measureOnly)));
        const int multiplicity = m_values.at(k).multiplicity;
        if (m_kind == kSolutionList && m_trackMultiplicity && multiplicity > 1)
            extent = MTextExtent::beside(
                extent, drawTextRun(painter, font, multiplicityText(" mult. %i", multiplicity).toQString(), origin,
                                    runFlag));
    }
    return extent;
}
