// The approximation: its text constructor, text forms, markup, layout, hash
// and archive record; the rest is the equation's.

#include "mapproximation.h"

#include "math/mmarkuphelpers.h"
#include "foundation/carchive.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"

#include <string>

namespace {

constexpr int kApproximationVersion = 1;
constexpr int kApproximationHashFactor = 91;

} // namespace

MApproximation::MApproximation(const char* text)
{
    // Reduces the sign to a plain "=" and lets MEquation read the rest: "x ~= 3" has "~=" at
    // position 2 and loses that character, "x =~ 3" loses the one after its "=", and both become
    // "x = 3". With null text, or no sign after the first character, the sides keep their
    // defaults.
    std::string s = text ? text : "";
    const size_t a = s.find("~=");
    const size_t b = s.find("=~");
    if (a != std::string::npos && a > 0)
        s.erase(a, 1);
    else if (b != std::string::npos && b > 0)
        s.erase(b + 1, 1);
    else
        return;
    const MEquation equation(s.c_str());
    m_left = equation.left();
    m_right = equation.right();
}

CString MApproximation::toText() const
{
    return m_left.toText() + " ~= " + m_right.toText();
}

CString MApproximation::toSourceText() const
{
    MExpression left(m_left);
    MExpression right(m_right);
    return CString("[") + left.toSourceText(false) + " ~= " + right.toSourceText(false) + "]";
}

int MApproximation::getHash() const
{
    return relationHash(m_left.computeHash(), m_right.computeHash(), kApproximationHashFactor);
}

MTextExtent MApproximation::layoutApproximation(QPainter* painter, MIntPoint& origin, const QFont& font,
                                                bool measureOnly)
{
    // Left side, sign and right side are laid out in reading order over the same origin, each
    // extent joined beside what came before. measureOnly has to reach the three calls alike, or
    // one pass would mix measuring with drawing.
    MTextExtent extent = m_left.layout(painter, origin, font, MLayoutOptions::pass(measureOnly));
    const QString sign = QStringLiteral(" ") + symbolText(kSymbolAlmostEqual) + QStringLiteral(" ");
    extent = MTextExtent::beside(extent, drawTextRun(painter, symbolFont(font, false), sign, origin,
                                                     measureOnly ? 1 : 0));
    return MTextExtent::beside(extent, m_right.layout(painter, origin, font, MLayoutOptions::pass(measureOnly)));
}

MTextExtent MApproximation::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    // A nonzero flags value asks for measuring only.
    return layoutApproximation(painter, origin, defaultFont(), flags != 0);
}

CString MApproximation::getMarkup(int mode) const
{
    const CString sign(mode == kMarkupTeX ? "\\approx" : "~~");
    return joinMarkup3(mode, m_left.getMarkup(mode), sign, m_right.getMarkup(mode));
}

void writeApproximation(CArchive& ar, const MApproximation& approximation)
{
    ar.writeInt32(kApproximationVersion);
    writeEquation(ar, approximation);
}

void readApproximation(CArchive& ar, MApproximation& approximation)
{
    qint32 version = 0;
    ar.readInt32(version);
    // The outer version stands first in the record, so a newer one is refused before any of the
    // equation is read.
    if (version > kApproximationVersion)
        throwLoadingFutureVersion();
    readEquation(ar, approximation);
}
