// Layout and painting of a number in page units: digits and signs in the
// upright symbol font, fractions through the quotient layout of the
// expression engine, the imaginary unit as an italic "i".

#include "mnumber.h"

#include "math/mexpression.h"
#include "util/fonts.h"
#include "util/textrun.h"

#include <cstdlib>

namespace {

const char kUndefinedText[] = "ERROR 011.4";

// One text run; the origin advances only when painting.
MTextExtent run(QPainter* painter, const QFont& font, const QString& text, MIntPoint& origin,
                int flags)
{
    return drawTextRun(painter, font, text, origin, flags);
}

// The narrowing to int loses nothing for the values passed here. A proper remainder is below
// |denominator|, which is at most 2147483648, so it is at most 2147483647; the other arguments
// come straight from int fields.
MExpression fractionOfIntegers(long long numerator, long long denominator)
{
    return MExpression(kExpressionQuotient, MExpression(MTerm(MNumber(int(numerator), 0))),
                       MExpression(MTerm(MNumber(int(denominator), 0))));
}

} // namespace

MTextExtent MNumber::layout(QPainter* painter, MIntPoint& origin, const QFont& font,
                            bool omitSign, bool omitUnit, int flags) const
{
    const QFont digits = symbolFont(font, false);
    const QString minus = symbolText(kSymbolMinus);
    MTextExtent extent;
    switch (m_kind) {
    case kNumberDecimal:
        if (m_value < 0 && !omitSign)
            extent += run(painter, digits, minus, origin, flags);
        extent += run(painter, digits, decimalMagnitudeText().toQString(), origin, flags);
        break;
    case kNumberMixed: {
        // Division truncates toward zero, so -7/3 splits into whole -2 and proper 1, and the whole
        // part alone carries the minus. The numerator is widened first because -2147483648 / -1
        // does not fit an int.
        long long whole = m_denominator == 0 ? 0 : static_cast<long long>(m_numerator) / m_denominator;
        if (omitSign)
            whole = std::llabs(whole);
        const long long proper = m_denominator == 0 ? 0 : std::llabs(m_numerator) % std::llabs(m_denominator);
        // The whole part is built as a real number, so the "i" of an imaginary mixed number is
        // drawn once, after the fraction. The unit is kept: 4/3 must show as 1 1/3, not as 1/3.
        extent += MNumber(int(whole), 0).layout(painter, origin, font, omitSign, false, flags);
        const int gap = spaceWidth(painter, font) / 2;
        extent.grow(gap, 0, 0);
        // The extent counts the gap in both passes, but the origin moves only when painting, as it
        // does for the text runs.
        if (flags == 0)
            origin.x += gap;
        MExpression quotient = fractionOfIntegers(proper, m_denominator);
        extent += quotient.layout(painter, origin, font, MLayoutOptions::pass(flags != 0));
        break;
    }
    case kNumberFraction: {
        MExpression quotient = fractionOfIntegers(m_numerator, m_denominator);
        extent += quotient.layout(
            painter, origin, font, MLayoutOptions::pass(flags != 0).withoutSign(omitSign).withoutUnit(omitUnit));
        break;
    }
    case kNumberInteger:
        // An imaginary 1 or -1 shows no digit even when omitUnit is false: the result is "i" or
        // "-i".
        if (m_imaginary && (m_integer == 1 || m_integer == -1)) {
            if (m_integer == -1 && !omitSign)
                extent += run(painter, digits, minus, origin, flags);
        } else if (m_integer < 0) {
            if (!omitSign)
                extent += run(painter, digits, minus, origin, flags);
            // With omitUnit a coefficient of -1 leaves just its minus, and nothing at all if
            // omitSign is set too; -5 gives a minus run and then "5".
            if (!(omitUnit && m_integer == -1)) {
                const QString magnitude = QString::number(-static_cast<long long>(m_integer));
                extent += run(painter, digits, magnitude, origin, flags);
            }
        } else if (!(omitUnit && m_integer == 1)) {
            extent += run(painter, digits, QString::number(m_integer), origin, flags);
        }
        break;
    default:
        extent += run(painter, font, QString::fromLatin1(kUndefinedText), origin, flags);
        break;
    }
    // Placed after the switch so that the unit follows whichever form was drawn, fractions
    // included.
    if (m_imaginary)
        extent += run(painter, italicFont(font), QStringLiteral("i"), origin, flags);
    return extent;
}

MTextExtent MNumber::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    return layout(painter, origin, defaultFont(), false, false, flags);
}
