// Layout and painting of a term: the coefficient, unless it is a unit next
// to variables (then nothing, or only the minus sign), directly followed by
// the variables. The degree sign counts as a unit, not a variable, so "1°"
// keeps its 1. Measuring reuses the cached extent; painting always lays out.

#include "mterm.h"

#include "util/fonts.h"
#include "util/textrun.h"

MTextExtent MTerm::layout(QPainter* painter, MIntPoint& origin, const QFont& font, bool omitSign,
                          bool omitUnit, bool measureOnly)
{
    if (m_extentValid && measureOnly)
        return m_cachedExtent;
    const int flags = measureOnly ? 1 : 0;
    const bool hasVariables = !m_variables.isEmpty();
    const bool unitNextToVariables = hasVariables && !isDegreeUnit();
    MTextExtent extent;
    // A unit that a product writes before its other factors is left out
    // (as in its markup), so that -1 times x reads "−x", never "−1x".
    if (m_coefficient.isInteger(1)) {
        if (!unitNextToVariables)
            extent = m_coefficient.layout(painter, origin, font, omitSign, omitUnit, flags);
    } else if (m_coefficient.isInteger(-1)) {
        if (!unitNextToVariables)
            extent = m_coefficient.layout(painter, origin, font, omitSign, omitUnit, flags);
        else if (!omitSign)
            extent = drawTextRun(painter, symbolFont(font, false), symbolText(kSymbolMinus), origin, flags);
    } else {
        extent = m_coefficient.layout(painter, origin, font, omitSign, omitUnit, flags);
    }
    extent = MTextExtent::beside(extent, m_variables.layout(painter, origin, font, flags));
    if (!m_extentValid) {
        m_cachedExtent = extent;
        m_extentValid = 1;
    }
    return m_cachedExtent;
}

MTextExtent MTerm::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    return layout(painter, origin, defaultFont(), false, false, flags != 0);
}
