// Graph features: pens and brushes from the stored colour and style, the
// comparisons the graph uses to refuse duplicates, and the archive records
// (each class writes the base part first, then its own version and fields).

#include "mgraphfeature.h"

#include "math/mlinearequation.h"
#include "math/mnumber.h"
#include "math/mterm.h"
#include "foundation/carchive.h"
#include "util/mloadingfutureversionexception.h"

#include <QColor>

// Each class needs its entry here to match the M_DECLARE_SERIAL in its declaration. The second
// name is its direct base, so the three concrete features hang under MGraphFeature.
M_IMPLEMENT_SERIAL(MGraphFeature, CObject, 1)
M_IMPLEMENT_SERIAL(MVerticalLine, MGraphFeature, 1)
M_IMPLEMENT_SERIAL(MGraphFunction, MGraphFeature, 1)
M_IMPLEMENT_SERIAL(MGraphPoint, MGraphFeature, 1)

namespace {

// Each class has a version of its own, so a subclass record holds two: the base one ahead of
// colour, width and style, and the subclass one ahead of its own fields.
constexpr int kFeatureVersion = 1;
constexpr int kVerticalLineVersion = 1;
constexpr int kGraphFunctionVersion = 1;
constexpr int kGraphPointVersion = 1;

constexpr unsigned kDefaultFeatureColor = 0xFF0000; // blue in 0x00BBGGRR
constexpr int kDefaultFeatureWidth = 18;
constexpr double kDefaultVerticalLineX = -1.0;

// How a graph shows a line of integer coefficients.
constexpr unsigned kLineFeatureColor = 0xD20000;
constexpr int kLineFeatureWidth = 25;

// Takes the bytes from the low end up, red first, because the stored form is 0x00BBGGRR while
// QColor wants red, green, blue. For 0xD20000 the low two bytes are 0 and the third is 0xD2,
// giving (0, 0, 210). The top byte is ignored and alpha is fixed at 255.
QColor colorOf(unsigned bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF), 255);
}

// The inclusive relations and kFeatureRelationNone are not strict, so a line with one of them
// keeps the style it was given.
bool isStrictRelation(int relation)
{
    return relation == kRelationLess || relation == kRelationGreater;
}

} // namespace

// ---- MGraphFeature --------------------------------------------------------

MGraphFeature::MGraphFeature()
    : m_color(kDefaultFeatureColor), m_width(kDefaultFeatureWidth), m_style(kFeatureStyleSolid)
{
}

MGraphFeature::MGraphFeature(unsigned color, int width, int style) : m_color(color), m_width(width), m_style(style)
{
}

MGraphFeature::MGraphFeature(const MGraphFeature& other)
    : CObject(), m_color(other.m_color), m_width(other.m_width), m_style(other.m_style)
{
}

MGraphFeature& MGraphFeature::operator=(const MGraphFeature& other)
{
    m_color = other.m_color;
    m_width = other.m_width;
    m_style = other.m_style;
    return *this;
}

MGraphFeature::~MGraphFeature() = default;

// Builds a new pen on each call from the current fields, so a change through setColor shows in the
// next pen without any cache to refresh.
QPen MGraphFeature::makePen() const
{
    QPen pen(colorOf(m_color));
    pen.setWidth(m_width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    if (m_style != kFeatureStyleSolid)
        pen.setStyle(Qt::DashLine);
    return pen;
}

QBrush MGraphFeature::makeBrush() const
{
    return QBrush(colorOf(m_color), m_style != kFeatureStyleSolid ? Qt::CrossPattern : Qt::SolidPattern);
}

// Serves a plain feature only. The subclasses call writeFeaturePart and readFeaturePart themselves
// instead of this method, because its loading branch sets the base fields at once, before their
// own part has been read.
void MGraphFeature::Serialize(CArchive& ar)
{
    if (ar.isStoring())
        writeFeaturePart(ar);
    else
        setFeaturePart(readFeaturePart(ar));
}

void MGraphFeature::writeFeaturePart(CArchive& ar) const
{
    ar.writeInt32(kFeatureVersion);
    // The cast stores the colour's 32 bits as a signed number, and readFeaturePart casts them
    // back. The order colour, width, style must stay the same in both methods.
    ar.writeInt32(qint32(m_color));
    ar.writeInt32(m_width);
    ar.writeInt32(m_style);
}

// Static, so that it cannot touch the feature being loaded: the values come back in a temporary
// MGraphFeature which the caller applies with setFeaturePart.
MGraphFeature MGraphFeature::readFeaturePart(CArchive& ar)
{
    readVersion(ar, kFeatureVersion);
    qint32 color = 0, width = 0, style = 0;
    ar.readInt32(color).readInt32(width).readInt32(style);
    return MGraphFeature(unsigned(color), width, style);
}

void MGraphFeature::setFeaturePart(const MGraphFeature& part)
{
    // The qualified call assigns only the three base fields; the subclass fields stay as they are.
    MGraphFeature::operator=(part);
}

// ---- MVerticalLine --------------------------------------------------------

MVerticalLine::MVerticalLine() : m_x(kDefaultVerticalLineX), m_relation(kFeatureRelationNone) {}

// The dashed style is chosen before the base is built, so style() also reports kFeatureStyleDashed
// for a strict relation. A line x < 2 given kFeatureStyleSolid ends up with style 20, while x <= 2
// keeps style 10.
MVerticalLine::MVerticalLine(double x, unsigned color, int width, int style, int relation)
    : MGraphFeature(color, width, isStrictRelation(relation) ? kFeatureStyleDashed : style), m_x(x),
      m_relation(relation)
{
}

MVerticalLine::MVerticalLine(const MVerticalLine& other)
    : MGraphFeature(other), m_x(other.m_x), m_relation(other.m_relation)
{
}

MVerticalLine& MVerticalLine::operator=(const MVerticalLine& other)
{
    MGraphFeature::operator=(other);
    m_x = other.m_x;
    m_relation = other.m_relation;
    return *this;
}

MVerticalLine::~MVerticalLine() = default;

bool MVerticalLine::isEqual(const MVerticalLine& other) const
{
    // No tolerance is applied, so two positions that differ in the last bit are different lines. A
    // line x = 2 and a line with relation x < 2 count as equal.
    return m_x == other.m_x;
}

void MVerticalLine::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        writeFeaturePart(ar);
        ar.writeInt32(kVerticalLineVersion);
        ar.writeDouble(m_x);
        ar.writeInt32(m_relation);
        return;
    }
    // Everything is read into locals first, and the members are set only after the last read.
    // Moving an assignment up would leave a half-loaded line when a later read throws.
    const MGraphFeature base = readFeaturePart(ar);
    readVersion(ar, kVerticalLineVersion);
    double x = 0;
    qint32 relation = 0;
    ar.readDouble(x).readInt32(relation);
    // The stored style is taken as it is; the constructor's rule that a strict relation draws
    // dashed is not applied again on loading.
    setFeaturePart(base);
    m_x = x;
    m_relation = relation;
}

// ---- MGraphFunction -------------------------------------------------------

MGraphFunction::MGraphFunction() : m_function(1), m_variable(0), m_relation(kFeatureRelationNone) {}

MGraphFunction::MGraphFunction(const MExpression& function, unsigned color, int width, int style, int relation)
    : MGraphFeature(color, width, style), m_function(1), m_variable(0), m_relation(kFeatureRelationNone)
{
    // setFunction must run before the relation is stored, since a refusal resets m_relation to
    // kFeatureRelationNone and would wipe out the caller's value.
    setFunction(function);
    m_relation = relation;
}

MGraphFunction::MGraphFunction(const MGraphFunction& other)
    : MGraphFeature(other), m_function(other.m_function), m_variable(other.m_variable),
      m_relation(other.m_relation)
{
}

MGraphFunction& MGraphFunction::operator=(const MGraphFunction& other)
{
    MGraphFeature::operator=(other);
    m_function = other.m_function;
    m_variable = other.m_variable;
    m_relation = other.m_relation;
    return *this;
}

MGraphFunction::~MGraphFunction() = default;

// Keeps m_function and m_variable in step: m_variable is the one letter found in the function, or
// 0 when there is none. The methods evaluate and isEqual rely on this pair to know what to
// substitute.
bool MGraphFunction::setFunction(const MExpression& function)
{
    m_function = function;
    const int count = m_function.countVariables(true, true);
    if (count == 0) {
        m_variable = 0;
        return true;
    }
    if (count == 1) {
        // One entry per distinct symbol code at the most, and the terminator.
        char letters[257] = {};
        // With 2t + 1 the count is 1, letters[0] is 't' and m_variable becomes 't'.
        int found = 0;
        m_function.getVariableLetters(found, letters, true, true);
        m_variable = found > 0 ? letters[0] : 0;
        return true;
    }
    // A function such as x + t has two variables and no single curve. All three fields are reset
    // together, so that no letter or relation of the earlier function remains.
    m_function = MExpression(1);
    m_variable = 0;
    m_relation = kFeatureRelationNone;
    return false;
}

bool MGraphFunction::evaluate(double x, double& y) const
{
    // Substitution rewrites the expression in place, so it is done on a copy and m_function keeps
    // its variable for the next x. For 2t at x = 3 the copy has t replaced by 3 and y becomes 6.
    MExpression copy(m_function);
    if (m_variable != 0)
        copy.substituteVariable(m_variable, MExpression(MTerm(MNumber(x))), 0);
    return copy.evaluate(&y) != 0;
}

bool MGraphFunction::isEqual(const MGraphFunction& other) const
{
    // The relation is compared first because it is cheap and spares both copies and the
    // equivalence test. Colour, width and style play no part, so recolouring a curve does not make
    // it a different one.
    if (m_relation != other.m_relation)
        return false;
    const MExpression x("x");
    MExpression mine(m_function);
    MExpression theirs(other.m_function);
    // Both sides are brought to the same letter before the test. A constant has m_variable 0 and
    // nothing to substitute, so its copy is compared as it stands.
    if (m_variable != 0)
        mine.substituteVariable(m_variable, x, 0);
    if (other.m_variable != 0)
        theirs.substituteVariable(other.m_variable, x, 0);
    return mine.isEquivalentTo(theirs);
}

void MGraphFunction::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        writeFeaturePart(ar);
        ar.writeInt32(kGraphFunctionVersion);
        m_function.writeToArchive(ar);
        // The letter is stored beside the function and taken back on loading without being worked
        // out again, so the reading branch must keep the order function, letter, relation.
        ar.writeInt8(qint8(m_variable));
        ar.writeInt32(m_relation);
        return;
    }
    const MGraphFeature base = readFeaturePart(ar);
    readVersion(ar, kGraphFunctionVersion);
    MExpression function;
    function.readFromArchive(ar);
    qint8 variable = 0;
    qint32 relation = 0;
    ar.readInt8(variable).readInt32(relation);
    setFeaturePart(base);
    // The members change only from here on, after the last read. The move keeps the lists inside
    // the expression at the addresses the archive has noted; a copy would put them elsewhere.
    m_function = std::move(function);
    m_variable = char(variable);
    m_relation = relation;
}

// ---- MGraphPoint ----------------------------------------------------------

MGraphPoint::MGraphPoint() : m_point(MExpression(0), MExpression(0)) {}

MGraphPoint::MGraphPoint(const MOrderedPair& point, unsigned color, int width, int style)
    : MGraphFeature(color, width, style), m_point(point)
{
}

MGraphPoint::MGraphPoint(const MGraphPoint& other) : MGraphFeature(other), m_point(other.m_point) {}

MGraphPoint& MGraphPoint::operator=(const MGraphPoint& other)
{
    MGraphFeature::operator=(other);
    m_point = other.m_point;
    return *this;
}

MGraphPoint::~MGraphPoint() = default;

bool MGraphPoint::isEqual(const MGraphPoint& other) const
{
    // Leaves the comparison to the ordered pair; two points that differ only in colour, width or
    // style are equal.
    return m_point.isEqual(other.m_point);
}

void MGraphPoint::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        writeFeaturePart(ar);
        ar.writeInt32(kGraphPointVersion);
        // The pair writes and reads its own record through the same Serialize call, so the point
        // adds only the base part and its version number ahead of it.
        m_point.Serialize(ar);
        return;
    }
    const MGraphFeature base = readFeaturePart(ar);
    readVersion(ar, kGraphPointVersion);
    // The pair is loaded aside, like the base part, so that a throw while reading leaves both
    // m_point and the drawing fields untouched.
    MOrderedPair point;
    point.Serialize(ar);
    setFeaturePart(base);
    // Moved, not copied: the archive knows the lists inside by their addresses.
    swapExpressions(m_point.first(), point.first());
    swapExpressions(m_point.second(), point.second());
}

// ---- Lines on a function graph ---------------------------------------------

MGraphFeature* makeGraphFeatureOfLine(const MLinearEquation& line)
{
    // This test has to come first: with a = b = 0 there is no line to draw, and the division by a
    // below needs a nonzero a.
    if (line.isDegenerate())
        return nullptr;
    if (line.isVertical()) {
        // Both coefficients are converted before dividing, which keeps the fraction: 2x = 3 gives
        // x = 1.5, where integer division would give 1.
        return new MVerticalLine(double(line.c()) / double(line.a()), kLineFeatureColor, kLineFeatureWidth,
                                 kFeatureStyleSolid, kFeatureRelationNone);
    }
    const MEquation form = line.toSlopeInterceptEquation(nullptr);
    // Only the right side is kept, as the function of the curve. A horizontal line has a constant
    // there, which setFunction accepts with variable 0.
    return new MGraphFunction(form.right(), kLineFeatureColor, kLineFeatureWidth, kFeatureStyleSolid,
                              kFeatureRelationNone);
}
