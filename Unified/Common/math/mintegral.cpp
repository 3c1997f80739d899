// The integral payload: construction from the call and phrase forms, text,
// markup, comparison, archive, and the layout of the slanted integral sign
// with its bounds, the integrand and the differential.

#include "mintegral.h"

#include "math/mexpression.h"
#include "math/mfancytext.h"
#include "math/mmarkuphelpers.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mpayloadparts.h"
#include "math/mpoint.h"
#include "math/pointgeometry.h"

#include "foundation/carchive.h"
#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"
#include "util/textrun.h"

#include <QPainter>

#include <cmath>
#include <memory>

using namespace payloadparts;

namespace {

// Written first in the record. A record with a higher number is refused on reading, so the number
// has to grow when the record layout changes.
constexpr qint32 kIntegralVersion = 1;
// Bounds are set at 25/36 of the font's size.
constexpr int kBoundSizeNumerator = 25;
// Integer division rounds down: a 48 pixel font gives bounds of 33.
constexpr int kBoundSizeDenominator = 36;
// The sign is drawn 29/12 of the font's size.
constexpr int kSignScaleNumerator = 29;
constexpr int kSignScaleDenominator = 12;
// The width the stretched sign is measured against, and its growth with height.
constexpr int kSignTargetWidth = 1977;
constexpr int kSignStretch = 5;
// The sign leans 12 degrees to the right.
constexpr double kSignSlantDegrees = 12.0;
// The drawn sign is 104/100 of its slanted box and sits a 40th of it lower.
constexpr int kSignDrawPercent = 104;
constexpr int kSignDropDivisor = 40;
// The lower bound starts 4/10 of the sign's width left of the sign's end.
constexpr int kLowerBoundBackTenths = 4;
const char* const kInvalidText = "Invalid integral (AM77)";
const char* const kInvalidLayoutText = "Invalid Integral (XN2)";
constexpr int kErrorRed = 255;

// The caller owns the result. The unique_ptr holds the half-read expression, so a read that throws
// does not leak it, and the guard lives for the whole nested read.
MExpression* readExpressionPart(CArchive& ar)
{
    CArchive::NestingGuard guard(ar);
    auto e = std::make_unique<MExpression>();
    e->readFromArchive(ar);
    return e.release();
}

MMathList* readListPart(CArchive& ar)
{
    CArchive::NestingGuard guard(ar);
    auto list = std::make_unique<MMathList>();
    archiveMathList(ar, *list);
    return list.release();
}

// Both lists must be non-null. A list that yields no single expression compares unequal, even with
// itself.
bool singleExpressionsEqual(const MMathList* a, const MMathList* b)
{
    const MExpression* x = a->singleExpression();
    const MExpression* y = b->singleExpression();
    return x && y && x->isStructurallyEqual(*y);
}

bool listsEqual(const MMathList* a, const MMathList* b)
{
    if (!a || !b)
        return a == b;
    return a->isEqual(*b);
}

MExpression differentialLetter()
{
    return MExpression(MTerm('d', 1));
}

// The sign glyph drawn (or measured) stretched to the target and, when
// drawn, turned clockwise by the angle about the middle of its box.
MTextExtent drawSign(QPainter* painter, const QFont& font, MIntPoint& position, const MTextExtent& target,
                     double angle, bool measureOnly)
{
    const QString glyph = symbolText(kSymbolIntegral);
    if (measureOnly || angle == 0)
        return drawStretchedDelimiter(painter, font, glyph, position, target, 0, measureOnly ? 1 : 0,
                                      kSignStretch);
    MIntPoint scratch = position;
    const MTextExtent size = drawStretchedDelimiter(painter, font, glyph, scratch, target, 0, 1, kSignStretch);
    // y grows upwards: with position.y = 100, depth 30 and height 80 the box runs from 70 to 150
    // and its middle is 110.
    const QPointF centre(position.x + size.width() / 2.0, position.y - target.depth() + target.height() / 2.0);
    MTextExtent drawn;
    {
        const MScopedPainterState state(painter);
        painter->translate(centre);
        // Page units have y up, so a clockwise turn is a negative angle.
        painter->rotate(-angle);
        // Moving back makes the turn pivot on the centre. The saved painter state is restored at
        // the end of the block, so the parts after the sign are drawn upright.
        painter->translate(-centre);
        drawn = drawStretchedDelimiter(painter, font, glyph, position, target, 0, 0, kSignStretch);
    }
    return drawn;
}

} // namespace

M_IMPLEMENT_SERIAL(MIntegral, CObject, 1)

// ---- construction --------------------------------------------------------

MIntegral::MIntegral() = default;

MIntegral::MIntegral(const MExpression& integrand, const MExpression& variable, const MExpression& lower,
                     const MExpression& upper)
    : m_integrand(new MExpression(integrand)), m_variable(new MExpression(variable)),
      m_lowerBound(listOf(lower)), m_upperBound(listOf(upper))
{
}

MIntegral::MIntegral(const MExpression& integrand, const MExpression& lower, const MExpression& upper)
    : m_integrand(new MExpression(integrand)), m_lowerBound(listOf(lower)), m_upperBound(listOf(upper))
{
    chooseVariable();
}

MIntegral::MIntegral(const MExpression& integrand) : m_integrand(new MExpression(integrand))
{
    chooseVariable();
}

// Reads a phrase such as "integral of x with respect to x from 0 to 1", starting with integrate or
// integral in either case. Without that start or an "of" part it returns early and sets no
// integrand. Without a "respect to" part the variable is picked from the integrand; missing bounds
// stay unset.
MIntegral::MIntegral(const char* text)
{
    CString s = stripPhraseBrackets(text);
    // One pass over four blanks leaves two, so the replacement repeats until it finds none.
    while (s.replace("  ", " ") > 0) {
    }
    if (s.left(9).compareNoCase("integrate") != 0 && s.left(8).compareNoCase("integral") != 0)
        return;
    CString of;
    CString respect;
    CString from;
    CString to;
    const bool hasOf = keywordPart(s, "of", of);
    const bool hasRespect = keywordPart(s, "respect to", respect);
    const bool hasFrom = keywordPart(s, "from", from);
    // Masked so that the "to" of "respect to" is never taken for the upper bound.
    s.replaceNoCase("respect to", "####### ##");
    const bool hasTo = keywordPart(s, "to", to);
    if (!hasOf)
        return;
    m_integrand = new MExpression(of.constData());
    m_integrand->simplify(kSimplifyTidyTerms);
    if (hasRespect) {
        m_variable = new MExpression(respect.constData());
        m_variable->simplify(kSimplifyTidyTerms);
    } else {
        chooseVariable();
    }
    if (hasFrom)
        m_lowerBound = readValueList(from, kSimplifyTidyTerms);
    if (hasTo)
        m_upperBound = readValueList(to, kSimplifyTidyTerms);
}

// An integral deletes its four parts in the destructor, so a copy needs parts of its own.
MIntegral::MIntegral(const MIntegral& other)
    : CObject(), MPrintable(), m_integrand(copyPart(other.m_integrand)), m_variable(copyPart(other.m_variable)),
      m_lowerBound(copyOf(other.m_lowerBound)), m_upperBound(copyOf(other.m_upperBound))
{
}

MIntegral::~MIntegral()
{
    deleteParts();
}

// The pointers are cleared as well because Serialize refills them one at a time: if a read throws
// midway, the destructor must find null in the slots not yet filled.
void MIntegral::deleteParts()
{
    delete m_integrand;
    delete m_variable;
    delete m_lowerBound;
    delete m_upperBound;
    m_integrand = m_variable = nullptr;
    m_lowerBound = m_upperBound = nullptr;
}

// Without the self test, deleteParts would destroy the very parts about to be copied.
MIntegral& MIntegral::assign(const MIntegral& other)
{
    if (this == &other)
        return *this;
    deleteParts();
    m_integrand = copyPart(other.m_integrand);
    m_variable = copyPart(other.m_variable);
    m_lowerBound = copyOf(other.m_lowerBound);
    m_upperBound = copyOf(other.m_upperBound);
    return *this;
}

// Takes ownership of both arguments and deletes what they replace. Passing the pointer already
// held in a slot keeps that part alive, so one of the two can be exchanged alone.
void MIntegral::setIntegrand(MExpression* integrand, MExpression* variable)
{
    if (integrand != m_integrand)
        delete m_integrand;
    if (variable != m_variable)
        delete m_variable;
    m_integrand = integrand;
    m_variable = variable;
}

void MIntegral::chooseVariable()
{
    if (!m_integrand)
        return;
    MExpression chosen = variableTerm(*m_integrand);
    if (m_variable)
        *m_variable = std::move(chosen);
    else
        m_variable = new MExpression(std::move(chosen));
}

// ---- queries -------------------------------------------------------------

bool MIntegral::isComplete() const
{
    // An absent bound is acceptable, so an indefinite integral can be complete; a bound that is
    // present must be free of errors.
    return hasIntegrand() && m_integrand->isComplete() && m_variable->isComplete()
        && (!m_lowerBound || !m_lowerBound->hasError()) && (!m_upperBound || !m_upperBound->hasError());
}

bool MIntegral::containsKind(int kind) const
{
    return (m_integrand && m_integrand->containsKind(kind)) || (m_variable && m_variable->containsKind(kind))
        || (m_lowerBound && m_lowerBound->containsNodeKind(kind))
        || (m_upperBound && m_upperBound->containsNodeKind(kind));
}

void MIntegral::invalidateLayout()
{
    if (m_integrand)
        m_integrand->invalidateLayout();
    if (m_variable)
        m_variable->invalidateLayout();
    if (m_lowerBound)
        m_lowerBound->invalidateLayout(1);
    if (m_upperBound)
        m_upperBound->invalidateLayout(1);
}

// Gives the largest absolute value among the integrand and the bounds; the variable does not
// count. Integrand -7 with bounds 0 and 3 gives 7. One part that is not constant makes the whole
// query fail, with out left untouched.
bool MIntegral::getMaxConstantValue(double& out) const
{
    if (!m_integrand && !m_lowerBound && !m_upperBound)
        return false;
    double best = 0;
    bool any = false;
    auto take = [&](double v) {
        best = any ? qMax(best, std::fabs(v)) : std::fabs(v);
        any = true;
    };
    if (m_integrand) {
        double v = 0;
        if (!m_integrand->getConstantValue(&v))
            return false;
        take(v);
    }
    for (const MMathList* bound : { m_lowerBound, m_upperBound }) {
        if (!bound)
            continue;
        double v = 0;
        if (!bound->getMaxConstantValue(v))
            return false;
        take(v);
    }
    out = best;
    return true;
}

// Different weights make the order of the parts matter: part hashes 3, 5, 1, 2 give 30000 + 500 +
// 10 + 2 = 30512. The sum is unsigned so that large hashes wrap instead of overflowing.
int MIntegral::computeHash() const
{
    const quint32 h = hashOf(m_integrand) * 10000u + hashOf(m_variable) * 100u + hashOf(m_lowerBound) * 10u
        + hashOf(m_upperBound);
    return int(h);
}

// A bound counts as equal when it is absent on both sides or when both are single expressions of
// the same structure. Without an integrand the answer is false, even for an object compared with
// itself.
bool MIntegral::isStructurallyEqual(const MIntegral& other) const
{
    if (!hasIntegrand() || !other.hasIntegrand())
        return false;
    if (!m_integrand->isStructurallyEqual(*other.m_integrand) || !m_variable->isStructurallyEqual(*other.m_variable))
        return false;
    const MMathList* mine[] = { m_lowerBound, m_upperBound };
    const MMathList* theirs[] = { other.m_lowerBound, other.m_upperBound };
    for (int k = 0; k < 2; ++k) {
        if (!mine[k] && !theirs[k])
            continue;
        if (!mine[k] || !theirs[k] || !singleExpressionsEqual(mine[k], theirs[k]))
            return false;
    }
    return true;
}

// Unlike the structural comparison, this one compares the bound lists as wholes, so it is not
// limited to bounds that are single expressions.
bool MIntegral::isEquivalentTo(const MIntegral& other) const
{
    if (!hasIntegrand() || !other.hasIntegrand())
        return false;
    return m_integrand->isEquivalentTo(*other.m_integrand) && m_variable->isEquivalentTo(*other.m_variable)
        && listsEqual(m_lowerBound, other.m_lowerBound) && listsEqual(m_upperBound, other.m_upperBound);
}

bool MIntegral::cancelDoubleNegatives()
{
    if (!hasIntegrand())
        return false;
    bool changed = m_integrand->cancelDoubleNegatives();
    // The call stands to the left of || so that it is not skipped when an earlier part has already
    // changed.
    changed = m_variable->cancelDoubleNegatives() || changed;
    for (MMathList* bound : { m_lowerBound, m_upperBound }) {
        if (MExpression* single = bound ? bound->singleExpression() : nullptr)
            changed = single->cancelDoubleNegatives() || changed;
    }
    return changed;
}

// When true, toText and toSourceText leave the variable out; the phrase constructor then picks one
// from the integrand again.
bool MIntegral::variableIsImplied() const
{
    return hasIntegrand() && isOnlyVariable(*m_integrand, *m_variable);
}

bool MIntegral::isPlainVariable() const
{
    return m_variable && m_variable->isLinearMonomial(false, true);
}

// Builds d times the variable as one simplified product, which the caller owns. It is null when
// the variable is not plain, and the callers then set d and the variable next to each other.
MExpression* MIntegral::differentialProduct() const
{
    if (!isPlainVariable())
        return nullptr;
    MExpression* product = differentialLetter().buildProduct(*m_variable);
    product->simplify(kSimplifyStandard);
    return product;
}

// ---- text ----------------------------------------------------------------

CString MIntegral::toText() const
{
    if (!hasIntegrand())
        return CString(kInvalidText);
    CString s = CString("Integral of ") + sourceText(*m_integrand, true);
    if (!variableIsImplied())
        s += CString(" with respect to ") + sourceText(*m_variable, true);
    if (m_lowerBound)
        s += CString(" from [") + m_lowerBound->toSourceText() + "]";
    if (m_upperBound)
        s += CString(" to [") + m_upperBound->toSourceText() + "]";
    return s;
}

// Gives integral(f, x), or integral(f, x, a, b) when both bounds are single expressions, leaving x
// out when it is implied. An integral with just one bound, or with a bound that is no single
// expression, does not fit the call form and falls back to the bracketed phrase of toText.
CString MIntegral::toSourceText() const
{
    if (hasIntegrand()) {
        const bool implied = variableIsImplied();
        const MExpression* lower = m_lowerBound ? m_lowerBound->singleExpression() : nullptr;
        const MExpression* upper = m_upperBound ? m_upperBound->singleExpression() : nullptr;
        const CString integrand = sourceText(*m_integrand, false);
        const CString variable = implied ? CString() : CString(", ") + sourceText(*m_variable, false);
        if (!m_lowerBound && !m_upperBound)
            return CString("integral(") + integrand + variable + ")";
        if (lower && upper)
            return CString("integral(") + integrand + variable + ", " + sourceText(*lower, false) + ", "
                + sourceText(*upper, false) + ")";
    }
    return CString("[") + toText() + "]";
}

// ---- markup --------------------------------------------------------------

bool MIntegral::canWriteMarkup(int mode) const
{
    if (!isComplete() || !m_integrand->canWriteMarkup(mode) || !m_variable->canWriteMarkup(mode))
        return false;
    const int m = mode == 2 ? 0 : mode;
    // A bound whose listMarkup comes back empty cannot be written, and one such bound rules out
    // markup for the whole integral.
    if (m_lowerBound && listMarkup(m_lowerBound, m).isEmpty())
        return false;
    return !m_upperBound || !listMarkup(m_upperBound, m).isEmpty();
}

CString MIntegral::getMarkup(int mode) const
{
    if (!hasIntegrand())
        return CString();
    // A sum is put in parentheses so that the differential visibly applies to all of it and not
    // just to its last term.
    const CString integrand
        = m_integrand->writeMarkup(mode, MMarkupOptions().inParentheses(m_integrand->kind() == kExpressionSum));
    CString s;
    if (mode == 0) {
        CString head = "\\int";
        if (m_lowerBound) {
            const CString l = listMarkup(m_lowerBound, mode);
            // TeX's _ and ^ take only the next token, so anything longer than an atom needs
            // braces: ^10 would raise just the 1.
            head += CString("_") + (isTexAtom(l) ? l : CString("{") + l + "}");
        }
        if (m_upperBound) {
            const CString u = listMarkup(m_upperBound, mode);
            head += CString("^") + (isTexAtom(u) ? u : CString("{") + u + "}");
        }
        s = joinMarkup(0, head, integrand + "\\,");
    } else {
        CString lower;
        CString upper;
        if (m_lowerBound) {
            const CString l = listMarkup(m_lowerBound, mode);
            lower = CString("_") + (isAsciiMathAtom(l, 0, 0) ? l : CString("(") + l + ")");
        }
        if (m_upperBound) {
            const CString u = listMarkup(m_upperBound, mode);
            upper = CString("^") + (isAsciiMathAtom(u, 0, 0) ? u : CString("(") + u + ")");
        }
        s = CString("int");
        for (const CString& piece : { lower, upper, integrand, CString("\\ ") })
            s = joinMarkup(1, s, piece);
    }
    std::unique_ptr<MExpression> product(differentialProduct());
    if (product)
        return joinMarkup(mode, s, product->writeMarkup(mode));
    s = joinMarkup(mode, s, CString("d"));
    return joinMarkup(mode, s, m_variable->writeMarkup(mode));
}

// The pointers still belong to the integral. A bound contributes its own children, not itself, and
// the order is integrand, variable, lower, upper.
QList<MPrintable*> MIntegral::getChildren() const
{
    QList<MPrintable*> list;
    if (!hasIntegrand())
        return list;
    list << m_integrand << m_variable;
    if (m_lowerBound)
        list += m_lowerBound->getChildren();
    if (m_upperBound)
        list += m_upperBound->getChildren();
    return list;
}

// ---- layout and painting ----------------------------------------------------

QFont MIntegral::signFont(const QFont& font)
{
    return scaledFont(symbolFont(font, false), kSignScaleNumerator, kSignScaleDenominator);
}

MTextExtent MIntegral::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    return layout(painter, origin, defaultFont(), flags);
}

MTextExtent MIntegral::layout(QPainter* painter, MIntPoint& position, const QFont& font, int flags)
{
    MTextExtent extent;
    return layoutIntegral(extent, painter, position, font, flags != 0);
}

// Measures the parts first, since the size of the sign depends on the integrand, then places sign,
// bounds, integrand and differential from left to right, with y growing upwards. Drawing leaves
// position behind the differential; measuring puts it back where it started. Without an integrand
// an error text takes the place of the integral.
MTextExtent MIntegral::layoutIntegral(MTextExtent& extent, QPainter* painter, MIntPoint& position,
                                      const QFont& font, bool measureOnly)
{
    const int flag = measureOnly ? 1 : 0;
    if (!hasIntegrand()) {
        MFancyText error(CString(kInvalidLayoutText), font);
        error.setColor(kErrorRed);
        extent = error.draw(painter, position, flag);
        return extent;
    }
    const MIntPoint start = position;
    MIntPoint scratch = position;
    const bool parenthesise = m_integrand->kind() == kExpressionSum;
    const int boundSize = fontPixelSize(font) * kBoundSizeNumerator / kBoundSizeDenominator;

    // Measures.
    const MTextExtent e
        = m_integrand->layout(painter, scratch, font, MLayoutOptions::measure().inParentheses(parenthesise));
    const int b = spaceWidth(painter, font);
    std::unique_ptr<MExpression> product(differentialProduct());
    MExpression d = differentialLetter();
    MTextExtent dx;
    if (product) {
        dx = product->layout(painter, scratch, font, MLayoutOptions::measure());
    } else {
        dx = MTextExtent::beside(d.layout(painter, scratch, font, MLayoutOptions::measure()),
                                 m_variable->layout(painter, scratch, font, MLayoutOptions::measure()));
    }
    MTextExtent lo;
    MTextExtent up;
    MTextExtent xExtent;
    if (m_lowerBound) {
        // The size is set on the list itself and still holds when the bound is drawn further down.
        m_lowerBound->setFontSize(boundSize);
        lo = m_lowerBound->draw(painter, scratch, 1);
    }
    if (m_upperBound) {
        m_upperBound->setFontSize(boundSize);
        up = m_upperBound->draw(painter, scratch, 1);
    }
    // The ascent of a plain x at bound size serves as the overlap of the bounds with the sign,
    // whatever their own height.
    if (m_lowerBound || m_upperBound) {
        const QFont boundFont = scaledFont(font, kBoundSizeNumerator, kBoundSizeDenominator);
        MExpression x("x");
        xExtent = x.layout(painter, scratch, boundFont, MLayoutOptions::measure());
    }
    // The quotient 1/x, enlarged by a tenth, sets a minimum for the sign, so that a low integrand
    // such as x still gets a tall one.
    MExpression reference(kExpressionQuotient, new MExpression(1), new MExpression("x"));
    MTextExtent f = reference.layout(painter, scratch, font, MLayoutOptions::measure());
    f.set(f.width(), f.height() + f.height() / 10, f.depth() + f.depth() / 10);
    const int a = qMax(e.ascent(), f.ascent());
    const int depth = qMax(e.depth(), f.depth());

    // The sign and its slanted box.
    const QFont sf = signFont(font);
    const QString glyph = symbolText(kSymbolIntegral);
    const MTextExtent target(kSignTargetWidth, a + depth, depth);
    const MTextExtent r = drawStretchedDelimiter(painter, sf, glyph, scratch, target, 0, 1, kSignStretch);
    const MPoint origin(0, 0);
    // Three corners of the upright box are turned by the slant; their coordinates give the width
    // and height of the box around the leaning sign.
    const MPoint c1 = rotatePointAbout(MPoint(r.width(), 0), origin, -kSignSlantDegrees);
    const MPoint c2 = rotatePointAbout(MPoint(0, -r.height()), origin, -kSignSlantDegrees);
    const MPoint c3 = rotatePointAbout(MPoint(r.width(), -r.height()), origin, -kSignSlantDegrees);
    const int slantWidth = int(std::lround(c1.x - c2.x));
    const int slantHeight = int(std::lround(-c3.y));
    // The height gained is shared equally above and below. With a + depth = 200, depth = 80 and
    // slantHeight = 240, slantDepth is 20 + 80 = 100, so the sign reaches 140 above the baseline
    // and 100 below.
    const int slantDepth = (slantHeight - (a + depth)) / 2 + depth;
    const MTextExtent drawTarget(slantWidth, mulDiv(slantHeight, kSignDrawPercent, 100), slantDepth);

    int x = position.x;
    const int y = position.y;
    // The sign turns about the middle of its box and overhangs by half the extra width on each
    // side, so it starts that much further right.
    const int shift = (slantWidth - r.width()) / 2;
    MIntPoint signAt(x + shift, y - slantHeight / kSignDropDivisor);
    const MTextExtent sign = drawSign(painter, sf, signAt, drawTarget, kSignSlantDegrees, measureOnly);
    x += shift + sign.width();
    x += b / 4;
    const int signTop = y + (slantHeight - slantDepth);
    const int signBottom = y - slantDepth;

    // The bounds.
    int top = signTop;
    int bottom = signBottom;
    int right = x;
    if (m_lowerBound) {
        // Pulled left towards the leaning foot: with slantWidth 160 it moves back 64. Its upper
        // edge lies one x ascent above the bottom of the sign, so a taller bound grows downwards.
        MIntPoint at(x - kLowerBoundBackTenths * slantWidth / 10, signBottom + xExtent.ascent() - lo.ascent());
        if (!measureOnly)
            m_lowerBound->draw(painter, at, 0);
        bottom = qMin(bottom, at.y - lo.depth());
        right = qMax(right, x - kLowerBoundBackTenths * slantWidth / 10 + lo.width());
    }
    if (m_upperBound) {
        // The lower edge lies one x ascent below the top of the sign, so a taller bound grows
        // upwards.
        MIntPoint at(x, signTop - xExtent.ascent() + up.depth());
        if (!measureOnly)
            m_upperBound->draw(painter, at, 0);
        top = qMax(top, at.y + up.ascent());
        right = qMax(right, x + up.width());
    }
    // The integrand starts behind whichever reaches furthest right, the sign with its gap or a
    // bound.
    x = right;

    // The integrand and the differential.
    position.x = x;
    m_integrand->layout(painter, position, font, MLayoutOptions::pass(measureOnly).inParentheses(parenthesise));
    // When measuring, the width taken earlier is added by hand; when drawing, the layout call
    // itself moves the position on.
    if (measureOnly)
        position.x += e.width();
    position.x += b;
    if (product) {
        product->layout(painter, position, font, MLayoutOptions::pass(measureOnly));
    } else {
        d.layout(painter, position, font, MLayoutOptions::pass(measureOnly));
        m_variable->layout(painter, position, font, MLayoutOptions::pass(measureOnly));
    }
    if (measureOnly)
        position.x += dx.width();

    // The height spans the sign and both bounds. The integrand has no term of its own because its
    // ascent and depth already went into the sign's target.
    extent.set(position.x - start.x, top - bottom, y - bottom);
    if (measureOnly)
        position = start;
    return extent;
}

// ---- archive -------------------------------------------------------------

void MIntegral::Serialize(CArchive& ar)
{
    // The record is the version, then integrand, variable, lower and upper bound, each preceded by
    // 1 or 0 for present or absent. Reading must follow the same order.
    if (ar.isStoring()) {
        ar.writeInt32(kIntegralVersion);
        for (const MExpression* part : { m_integrand, m_variable }) {
            ar.writeInt32(part ? 1 : 0);
            if (part)
                part->writeToArchive(ar);
        }
        for (MMathList* bound : { m_lowerBound, m_upperBound }) {
            ar.writeInt32(bound ? 1 : 0);
            if (bound)
                archiveMathList(ar, *bound);
        }
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // Tested before deleteParts, so a newer record leaves this integral as it was.
    if (version > kIntegralVersion)
        throwLoadingFutureVersion();
    deleteParts();
    for (MExpression** part : { &m_integrand, &m_variable }) {
        qint32 present = 0;
        ar.readInt32(present);
        // The slot is assigned only after the part has been read completely; until then it stays
        // null.
        if (present)
            *part = readExpressionPart(ar);
    }
    for (MMathList** bound : { &m_lowerBound, &m_upperBound }) {
        qint32 present = 0;
        ar.readInt32(present);
        if (present)
            *bound = readListPart(ar);
    }
}
