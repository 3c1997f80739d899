// The vector payloads: component vectors (text, markup, angle-bracket
// layout, hash and arithmetic over their column of components) and vector
// variables (reading a name, markup and layout in the bold or arrow style).
//
// The column is held in the matrix class, whose entry-wise sum, scaling,
// hash parts, completeness and markup test the vectors use.

#include "mexpvector.h"

#include "math/mexpression.h"
#include "math/mmarkuphelpers.h"
#include "math/mmathobject.h"
#include "math/mnotationstyles.h"
#include "math/mterm.h"
#include "math/mvariablelist.h"

#include "foundation/carchive.h"
#include "util/fonts.h"
#include "util/mathmetrics.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"
#include "util/textutilities.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qint32 kVectorVersion = 1;
// A new vector variable is the symbol "0" to the power 1.
constexpr quint8 kDefaultVectorSymbol = '0';
constexpr int kStyleBold = 0;
constexpr int kStyleArrow = 1;
// Qt's weight of the bold style.
constexpr int kBoldWeight = 75;
// Hash factors of vector variables and component vectors.
constexpr quint32 kNameHashFactor = 1001;
constexpr quint32 kCodeHashFactor = 100013;
constexpr quint32 kSubscriptHashFactor = 9;
constexpr quint32 kThirdPartFactor = 37;
constexpr quint32 kSecondPartFactor = 17;
// The raised ellipsis sits 21/100 of its ascent above the baseline.
constexpr int kRaisedEllipsisPercent = 21;
// The arrow reaches 7/12 of a blank past the text; its head is 2/5 of a blank long.
constexpr int kArrowOverhangNumerator = 7;
constexpr int kArrowOverhangDenominator = 12;
constexpr int kArrowHeadFifths = 2;

// The arrow over a vector variable: a rule from start to end with a filled
// head at the end, in the painter's pen colour.
void drawArrow(QPainter* painter, const QPointF& start, const QPointF& end, int headLength)
{
    // Read before the painter's pen is replaced, since the head is filled with the same colour as
    // the rule.
    const QColor colour = painter->pen().color();
    const MScopedPainterState state(painter);
    QPen pen(colour);
    pen.setWidth(qMax(1, headLength / 5));
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
    flushTextRuns(painter);
    // The rule stops half a head before the tip, so that its square end is hidden in the head.
    // With a head of 10 it ends 5 short, and the head is 8 high at its back.
    painter->drawLine(start, QPointF(end.x() - headLength / 2.0, end.y()));
    QPainterPath head;
    head.moveTo(end);
    head.lineTo(end.x() - headLength, end.y() + headLength / 2.5);
    head.lineTo(end.x() - headLength, end.y() - headLength / 2.5);
    head.closeSubpath();
    painter->fillPath(head, colour);
}

} // namespace

M_IMPLEMENT_SERIAL(MExpVector2D, CObject, 1)
M_IMPLEMENT_SERIAL(MExpVector3D, CObject, 1)
M_IMPLEMENT_SERIAL(MVectorVar, CObject, 1)

// ---- MExpVectorBase ----------------------------------------------------

MExpVectorBase::MExpVectorBase(int dimension) : m_components(dimension, 1), m_dimension(dimension) {}

// The base classes start fresh; only the components and the dimension come from other.
MExpVectorBase::MExpVectorBase(const MExpVectorBase& other)
    : CObject(), MPrintable(), m_components(other.m_components), m_dimension(other.m_dimension)
{
}

// The assignment shared by the derived classes, whose operators add their own points or tuples
// after calling it.
MExpVectorBase& MExpVectorBase::assign(const MExpVectorBase& other)
{
    if (this != &other) {
        m_dimension = other.m_dimension;
        m_components = other.m_components;
    }
    return *this;
}

MExpVectorBase::~MExpVectorBase() = default;

// Components count from 0 and matrix rows from 1, so component 0 is entry (1, 1). An index outside
// the vector is ignored by setEntry.
void MExpVectorBase::setComponent(int index, const MExpression& value)
{
    m_components.setEntry(index + 1, 1, value);
}

void MExpVectorBase::addInPlace(const MExpVectorBase& other)
{
    // The sum is built apart from the operands. If the addition fails, the vector becomes a column
    // of default expressions and does not keep its old components.
    MMatrix sum(m_dimension, 1);
    if (!addMatrices(m_components, other.m_components, sum))
        sum = MMatrix(m_dimension, 1);
    m_components = sum;
}

void MExpVectorBase::multiplyBy(const MExpression& k)
{
    m_components.multiplyEntriesBy(k);
}

// Builds the magnitude as an expression, not a number: for components 3 and 4 it squares each,
// adds the squares and puts the sum under a root.
MExpression MExpVectorBase::magnitudeExpression() const
{
    MExpression sum;
    for (int k = 0; k < m_components.rows(); ++k) {
        // The unique_ptr takes over the power that buildPower returns and frees it at the end of
        // each pass.
        std::unique_ptr<MExpression> square(component(k)->buildPower(MExpression(2)));
        // The first square replaces the default expression in sum; adding to it would bring that
        // default expression into the result.
        if (k == 0)
            sum = *square;
        else
            sum.addInPlace(*square);
    }
    MExpression root;
    buildSquareRoot(root, sum);
    return root;
}

bool MExpVectorBase::isEqual(const MExpVectorBase& other) const
{
    return m_components.isEqual(other.m_components);
}

bool MExpVectorBase::isComplete() const
{
    return m_components.isComplete();
}

bool MExpVectorBase::containsKind(int kind) const
{
    return m_components.containsKind(kind);
}

// One component that is not on a single line is enough for false, and getMarkup then writes
// brackets that stretch.
bool MExpVectorBase::isSingleLine() const
{
    for (int k = 0; k < m_components.rows(); ++k) {
        if (!component(k)->isSingleLine())
            return false;
    }
    return true;
}

void MExpVectorBase::invalidateLayout()
{
    m_components.invalidateLayout();
}

int MExpVectorBase::computeHash() const
{
    int p0 = 0;
    int p1 = 0;
    int p2 = 0;
    m_components.hashParts(p0, p1, p2);
    // Unsigned arithmetic, so that large parts wrap instead of overflowing. With parts 10, 3 and
    // 1, dimension 2 gives 20 + 37 - 51 = 6 and dimension 3 gives 16.
    return int(quint32(m_dimension) * quint32(p0) + kThirdPartFactor * quint32(p2) - kSecondPartFactor * quint32(p1));
}

CString MExpVectorBase::toText() const
{
    CString s = "<";
    for (int k = 0; k < m_components.rows(); ++k) {
        if (k > 0)
            s += ", ";
        s += component(k)->toText();
    }
    return s + ">";
}

CString MExpVectorBase::toSourceText() const
{
    CString s = "vector(";
    for (int k = 0; k < m_components.rows(); ++k) {
        if (k > 0)
            s += ", ";
        // The text is written from a copy, so that writing cannot change the stored component.
        MExpression copy(*component(k));
        s += copy.toSourceText(false);
    }
    return s + ")";
}

bool MExpVectorBase::canWriteMarkup(int mode) const
{
    return m_components.canWriteMarkup(mode);
}

// Mode 1 writes AsciiMath, other modes LaTeX. The stretching form of the LaTeX brackets is used
// only when a component needs more than one line.
CString MExpVectorBase::getMarkup(int mode) const
{
    const bool stretched = !isSingleLine();
    CString s = mode == 1 ? CString("(:") : CString(stretched ? "\\left\\langle" : "\\langle");
    for (int k = 0; k < m_components.rows(); ++k) {
        if (k > 0)
            s += ",";
        // Goes through joinMarkup because the bracket command directly followed by a letter would
        // read as one longer command name.
        s = joinMarkup(mode, s, component(k)->writeMarkup(mode));
    }
    if (mode == 1)
        return joinMarkup(mode, s, CString(":)"));
    // LaTeX requires each left sizing command to have its right partner, so this test must agree
    // with the one that chose the opening bracket.
    if (stretched)
        s += "\\right";
    return s + "\\rangle";
}

MTextExtent MExpVectorBase::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    return layout(painter, origin, defaultFont(), flags);
}

MTextExtent MExpVectorBase::layout(QPainter* painter, MIntPoint& position, const QFont& font, int flags)
{
    MTextExtent extent;
    return layoutVector(extent, painter, position, font, flags != 0);
}

// The brackets take their size from the components, so these are measured first, then the left
// bracket, the components and the right bracket are drawn in reading order. With measureOnly
// nothing is drawn and position comes back unchanged.
MTextExtent MExpVectorBase::layoutVector(MTextExtent& extent, QPainter* painter, MIntPoint& position,
                                         const QFont& font, bool measureOnly)
{
    const int flag = measureOnly ? 1 : 0;
    const MIntPoint start = position;
    // The run of components with their separators.
    auto run = [&](MIntPoint& at, bool measure) {
        MTextExtent e;
        for (int k = 0; k < m_components.rows(); ++k) {
            if (k > 0) {
                const MTextExtent comma = drawTextRun(painter, font, QStringLiteral(", "), at, measure ? 1 : 0);
                // A measuring call leaves the point where it is, so it is moved by hand here; in a
                // drawing pass the calls move it themselves. The same holds for the components
                // below.
                if (measure)
                    at.x += comma.width();
                e += comma;
            }
            const MTextExtent c = component(k)->layout(painter, at, font, MLayoutOptions::pass(measure));
            if (measure)
                at.x += c.width();
            e += c;
        }
        return e;
    };
    // Measuring runs on a copy, because position must still be at the left edge when the left
    // bracket is drawn.
    MIntPoint scratch = position;
    const MTextExtent inner = run(scratch, true);
    extent = drawAngleBracket(inner, true, painter, position, font, flag);
    if (!measureOnly)
        run(position, false);
    extent += inner;
    extent += drawAngleBracket(inner, false, painter, position, font, flag);
    if (measureOnly)
        position = start;
    return extent;
}

// The vector's version stands in front of the matrix record, which carries its own version, so the
// two can change independently.
void MExpVectorBase::serializeComponents(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kVectorVersion);
        m_components.Serialize(ar);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kVectorVersion)
        throwLoadingFutureVersion();
    m_components.Serialize(ar);
}

// ---- MExpVector2D and MExpVector3D -------------------------------------

MExpVector2D::MExpVector2D() : MExpVectorBase(2) {}

// The numeric end point is worked out once, from the arguments. A later setComponent changes the
// expression but not m_endPoint.
MExpVector2D::MExpVector2D(const MExpression& x, const MExpression& y) : MExpVectorBase(2)
{
    setComponent(0, x);
    setComponent(1, y);
    double vx = 0;
    double vy = 0;
    x.evaluate(&vx);
    y.evaluate(&vy);
    m_endPoint = MPoint(vx, vy);
}

MExpVector2D& MExpVector2D::operator=(const MExpVector2D& other)
{
    assign(other);
    m_endPoint = other.m_endPoint;
    m_startPoint = other.m_startPoint;
    return *this;
}

// On failure the result is the zero vector, so a caller that must tell this from a real zero
// vector has to pass ok. It may be null. The second component is not evaluated when the first
// fails.
MVector MExpVector2D::numericValue(bool* ok) const
{
    double x = 0;
    double y = 0;
    const bool both = component(0)->evaluate(&x) && component(1)->evaluate(&y);
    if (ok)
        *ok = both;
    return both ? MVector(x, y) : MVector(0, 0);
}

MExpVector3D::MExpVector3D() : MExpVectorBase(3) {}

// Sets the components only; unlike the two-component constructor it evaluates nothing and leaves
// both tuples at their defaults.
MExpVector3D::MExpVector3D(const MExpression& x, const MExpression& y, const MExpression& z)
    : MExpVectorBase(3)
{
    setComponent(0, x);
    setComponent(1, y);
    setComponent(2, z);
}

MExpVector3D& MExpVector3D::operator=(const MExpVector3D& other)
{
    assign(other);
    m_endTuple = other.m_endTuple;
    m_startTuple = other.m_startTuple;
    return *this;
}

// ---- MVectorVar --------------------------------------------------------

MVectorVar::MVectorVar() : m_variable(kDefaultVectorSymbol, 1) {}

MVectorVar::MVectorVar(quint8 code, MMathObject* subscript) : m_variable(code, 1, subscript) {}

MVectorVar& MVectorVar::assign(const MVectorVar& other)
{
    if (this != &other) {
        m_variable = other.m_variable;
        m_name = other.m_name;
    }
    return *this;
}

// Tries three readings in turn: a single letter, a term that is exactly one variable, and a longer
// name that starts with a letter. On false nothing has been changed.
bool MVectorVar::readName(const CString& text)
{
    if (text.getLength() == 1 && isAsciiLetter(text.getAt(0))) {
        m_variable = MVariable(quint8(text.getAt(0)), 1);
        // A name takes precedence over the variable in the text and markup methods, so one left
        // from an earlier reading has to go.
        m_name = CString();
        return true;
    }
    MTerm term;
    // The term must be one bare variable. The text 2x fails here through its coefficient and below
    // because it starts with a digit, so it is refused.
    if (term.parse(text.constData()) && term.coefficient().isInteger(1) && term.variables().count() == 1
        && term.variables().at(0).exponent() == 1) {
        m_variable = term.variables().at(0);
        m_name = CString();
        return true;
    }
    // Reached by texts such as AB when they do not read as one variable. Only m_name is set;
    // m_variable keeps what it held before.
    if (text.getLength() >= 2 && isAsciiLetter(text.getAt(0))) {
        m_name = text;
        return true;
    }
    return false;
}

bool MVectorVar::needsSimplifying() const
{
    return !isNamed() && m_variable.hasSubscript();
}

CString MVectorVar::toText() const
{
    return isNamed() ? m_name : m_variable.toText();
}

CString MVectorVar::toSourceText() const
{
    if (isNamed())
        return CString("vector(") + m_name + ")";
    // The braces matter: with parentheses this line would declare a function that takes an MTerm.
    MExpression term{ MTerm(m_variable) };
    return CString("vector(") + term.toSourceText(false) + ")";
}

bool MVectorVar::isComplete() const
{
    // The code is taken as a signed byte, so 0 and the codes from 128 up, such as 200, which
    // becomes -56, count as incomplete.
    return isNamed() || (qint8(m_variable.code()) > 0 && m_variable.exponent() == 1);
}

bool MVectorVar::containsKind(int kind) const
{
    return m_variable.subscriptContainsNodeKind(kind);
}

// Without a subscript the answer is 0 and success, not a failure.
bool MVectorVar::getMaxConstantValue(double& out) const
{
    if (MMathObject* subscript = m_variable.subscript())
        return subscript->getMaxConstantValue(out);
    out = 0;
    return true;
}

int MVectorVar::computeHash() const
{
    if (isNamed())
        return int(quint32(textHash(m_name)) * kNameHashFactor);
    // Sign-extended from a byte before the unsigned arithmetic, so codes from 128 up hash as
    // negative numbers. The letter a, 97, gives 97 * 100013 = 9701261; a subscript with hash 5
    // takes 45 off that.
    const quint32 code = quint32(qint32(qint8(m_variable.code())));
    quint32 h = code * kCodeHashFactor;
    if (MMathObject* subscript = m_variable.subscript())
        h -= kSubscriptHashFactor * quint32(subscript->getHash());
    return int(h);
}

// An arrow stands above the letter and takes extra height, so only the bold style with a flat
// variable counts as one line.
bool MVectorVar::isSingleLine() const
{
    return !isNamed() && vectorStyle() == kStyleBold && m_variable.isFlat();
}

bool MVectorVar::isEqual(const MVectorVar& other) const
{
    // As soon as either side is named only the names decide, and the variables, which may be left
    // over from before, are not looked at.
    if (isNamed() || other.isNamed())
        return m_name == other.m_name;
    return MVariable::isSameVariable(m_variable, other.m_variable);
}

// Only a name can be refused; the variable's own markup is not tested.
bool MVectorVar::canWriteMarkup(int mode) const
{
    return !isNamed() || isMarkupBracketFree(mode, m_name);
}

CString MVectorVar::getMarkup(int mode) const
{
    const int style = vectorStyle();
    // A name gets an arrow whatever the style is; the style is consulted only for variables.
    if (isNamed()) {
        // The name is the reader's or the file's text: escaped, so that it
        // cannot open a tag or close the markup's delimiters.
        const CString name = escapeMarkup(m_name);
        if (mode == 1)
            return isAsciiMathAtom(name, 0, 0) ? joinMarkup(1, CString("vec"), name)
                                               : CString("vec(") + name + ")";
        // The lengths are those of the name itself, because escaping can make the written form
        // longer. Names from readName have two characters or more, but one from an archive can be
        // shorter.
        if (m_name.getLength() == 1)
            return joinMarkup(0, CString("\\vec"), name);
        if (m_name.getLength() == 2)
            return CString("\\vec{") + name + "}";
        return CString("\\overrightarrow{") + name + "}";
    }
    const CString v = m_variable.markup(mode);
    if (mode == 1) {
        const char* accent = style == kStyleArrow ? "vec" : "bb";
        return isAsciiMathAtom(v, 0, 0) ? joinMarkup(1, CString(accent), v) : CString(accent) + "(" + v + ")";
    }
    if (style == kStyleArrow)
        return v.getLength() == 1 ? joinMarkup(0, CString("\\vec"), v) : CString("\\vec{") + v + "}";
    // The bold font switch used for letters has no effect on lowercase Greek in LaTeX math, so
    // named symbols get the command that also covers symbols.
    if (m_variable.isNamedSymbol())
        return CString("\\boldsymbol{") + v + "}";
    // The group opened in the first piece is closed at the end of the second, which keeps the bold
    // switch from reaching what follows.
    return joinMarkup(0, CString("{\\bf"), v + "}");
}

MTextExtent MVectorVar::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    return layout(painter, origin, defaultFont(), flags);
}

MTextExtent MVectorVar::layout(QPainter* painter, MIntPoint& position, const QFont& font, int flags)
{
    MTextExtent extent;
    return layoutVectorVar(extent, painter, position, font, flags != 0);
}

// Places, from left to right, leading space, text, trailing space and subscript, with the arrow
// above the text. Each piece is added to extent in both modes, but position moves only when
// drawing, so the two have to be kept in step in every branch.
MTextExtent MVectorVar::layoutVectorVar(MTextExtent& extent, QPainter* painter, MIntPoint& position,
                                        const QFont& font, bool measureOnly)
{
    const int flag = measureOnly ? 1 : 0;
    const MIntPoint start = position;
    const int preference = vectorStyle();
    // A name is always drawn with an arrow, while the spacing below still goes by preference. The
    // two differ for a name under the bold style.
    const int style = isNamed() ? kStyleArrow : preference;
    const int code = m_variable.code();

    // Fonts.
    const QFont symbols = symbolFont(font, false);
    QFont letters = font;
    QFont symbolFace = symbols;
    if (style != kStyleBold) {
        letters = italicFont(font);
    } else {
        letters.setWeight(kBoldWeight);
        symbolFace.setWeight(kBoldWeight);
    }

    // Leading space.
    const int sp = spaceWidth(painter, letters);
    int lead = 0;
    // For a blank of 10, a bold j gets 2 in front; other letters get nothing in the bold style.
    if (preference != 0)
        lead = letterLeadingSpace(sp, char(code));
    else if (!isNamed() && code == 'j')
        lead = sp / 5;
    if (!measureOnly)
        position.x += lead;
    extent.set(lead, 0, 0);

    // The text and its font.
    QString text;
    QFont textFont = letters;
    if (isNamed()) {
        text = m_name.toQString();
    } else if (!m_variable.isNamedSymbol()) {
        text = m_variable.glyph();
    } else {
        text = m_variable.glyph();
        textFont = style == kStyleArrow && (code == kNamedTheta || code == kNamedPhi) ? symbolFont(font, true)
                                                                                       : symbolFace;
    }
    MTextExtent e;
    if (!isNamed() && code == kNamedRaisedEllipsis) {
        text = symbolText(kSymbolEllipsis);
        textFont = symbolFace;
        // The ellipsis is measured at a spare point first, since its ascent decides how far it is
        // raised.
        MIntPoint probe(0, 0);
        e = drawTextRun(painter, textFont, text, probe, 1);
        if (!measureOnly) {
            // Here y grows upwards, so adding lifts the text: an ascent of 50 gives 50 * 21 / 100
            // = 10.
            MIntPoint raised(position.x, position.y + e.ascent() * kRaisedEllipsisPercent / 100);
            drawTextRun(painter, textFont, text, raised, 0);
            // The drawing call moved only the local point, so position has to be advanced by hand.
            position.x += e.width();
        }
    } else {
        e = drawTextRun(painter, textFont, text, position, flag);
    }

    // The arrow over the text.
    int minimumWidth = 0;
    if (style == kStyleArrow) {
        const QFontMetrics metrics(glyphFontFor(textFont));
        const QString shown = glyphTextFor(textFont, text);
        QRect box = metrics.boundingRect(shown);
        // For several characters the box is widened to hold the box of each one, so the arrow
        // clears the tallest. Qt's tops are negative above the baseline, so the smallest top is
        // the highest.
        if (shown.size() >= 2) {
            int top = box.top();
            int bottom = box.bottom();
            for (const QChar c : shown) {
                const QRect r = metrics.boundingRect(c);
                top = qMin(top, r.top());
                bottom = qMax(bottom, r.bottom());
            }
            box.setTop(top);
            box.setBottom(bottom);
        }
        const int overhang = sp * kArrowOverhangNumerator / kArrowOverhangDenominator;
        // The width up to the arrow's tip, counted from before the leading space. It is applied at
        // the end, when the trailing space and the subscript are known.
        minimumWidth = box.right() + overhang + lead;
        if (!measureOnly) {
            // The text has already moved position to its right end, so its width is taken off
            // again to find where it began. The arrow lies one blank above the top of the text.
            const QPointF from(position.x - e.width() + box.left(), position.y + qAbs(box.top()) + sp);
            // With a box from 1 to 20 and an overhang of 7, the arrow is 20 + 7 - 1 + 1 = 27 long.
            const QPointF to(from.x() + box.right() + overhang - box.left() + 1, from.y());
            // For a blank of 12 the head is 24 / 5 = 4 long; a very small font still gets 1.
            drawArrow(painter, from, to, qMax(1, sp * kArrowHeadFifths / 5));
        }
    }

    // Every name piece takes the box of a "+".
    MIntPoint probe(0, 0);
    const MTextExtent plus = drawTextRun(painter, symbols, QStringLiteral("+"), probe, 1);
    // The width stays that of the real text; only height and depth are replaced, so they do not
    // depend on the letter.
    e.set(e.width(), plus.height(), plus.depth());
    extent += e;

    // Trailing space.
    int trail = 0;
    // For a blank of 10, a bold f gets 4 behind it, and K, R and k get 1.
    if (preference != 0)
        trail = letterTrailingSpace(sp, char(code));
    else if (!isNamed() && (code == 14 || code == 'K' || code == 'R' || code == 'k'))
        trail = sp / 10;
    else if (!isNamed() && code == 'f')
        trail = 2 * sp / 5;
    if (!measureOnly)
        position.x += trail;
    extent.grow(trail, 0, 0);

    // The subscript.
    if (MMathObject* subscript = isNamed() ? nullptr : m_variable.subscript()) {
        const int sq = spaceWidth(painter, scriptFont(symbols));
        // The size has to be set before the subscript is measured, or the extent would belong to
        // another font size.
        subscript->setFontSize(subscriptPixelSize(font));
        const MTextExtent x = subscript->measure();
        if (!measureOnly) {
            // With y upwards, the subscript sits its ascent less sq below the baseline: ascent 9
            // and sq 3 put it 6 down.
            MIntPoint at(position.x, position.y + sq - x.ascent());
            subscript->draw(painter, at, 0);
            position.x += x.width();
        }
        // The part hanging below the line, the subscript's height less sq, is merged without any
        // width; the width is added by the next call.
        extent += MTextExtent(0, 0, x.height() - sq);
        extent.grow(x.width(), 0, 0);
    }

    // Widens a narrow letter so that what follows starts after the arrow's tip. With extent 20 and
    // minimum 27, position moves on by 7; this must come before setWidth, which would make the
    // difference 0.
    if (style == kStyleArrow && extent.width() < minimumWidth) {
        if (!measureOnly)
            position.x += minimumWidth - extent.width();
        extent.setWidth(minimumWidth);
    }
    // A measuring call hands position back as it came, so that callers can measure and then draw
    // from the same point.
    if (measureOnly)
        position = start;
    return extent;
}

// The variable is stored even when a name is set, so every record has the same layout: version,
// variable, name.
void MVectorVar::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kVectorVersion);
        m_variable.writeToArchive(ar);
        ar << m_name;
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kVectorVersion)
        throwLoadingFutureVersion();
    m_variable.readFromArchive(ar);
    ar >> m_name;
}
