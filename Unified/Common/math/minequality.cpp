// The inequality: reading from text, text forms, markup, layout, hash, the
// truth tests and the solver of linear inequalities in one variable.
//
// Solving moves everything to one side, D = left - right, and solves D
// <relation> 0. The sign turns over when D is divided by a negative number:
// once for a negative constant denominator of D and once for a negative
// coefficient of the variable.

#include "minequality.h"

#include "math/expressionshorthands.h"
#include "math/mmarkuphelpers.h"
#include "math/msolutionset.h"
#include "foundation/carchive.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/numerichelpers.h"
#include "util/textrun.h"

#include <algorithm>
#include <string>

using expressionshorthands::difference;

namespace {

constexpr int kInequalityVersion = 1;
constexpr int kHashFactor = 7;
// Added for <= and >= so that x < 3 and x <= 3, which have the same sides, get hashes 59 apart.
constexpr int kInclusiveHashOffset = 59;
constexpr int kNotEqualHashFactor = 11;
constexpr int kInvalidHash = -1;
constexpr int kUnknownHash = 99;

// kRelationInvalid is not among the five, so an inequality that carries it fails isValid and
// canWriteMarkup.
bool isKnownRelation(int code)
{
    return code == kRelationLess || code == kRelationGreater || code == kRelationLessOrEqual
        || code == kRelationGreaterOrEqual || code == kRelationNotEqual;
}

} // namespace

// ---- construction ------------------------------------------------------------

MInequality::MInequality() : MBinaryRelation(MExpression(0), MExpression(0)), m_relation(kRelationLessOrEqual) {}

// An unknown code is not kept but becomes kRelationInvalid, so a bad argument shows later through
// isValid instead of failing here.
MInequality::MInequality(const MExpression& left, int relation, const MExpression& right)
    : MBinaryRelation(left, right), m_relation(isKnownRelation(relation) ? relation : kRelationInvalid)
{
}

// Starts from the default 0 <= 0, which remains when the text is null or has no usable sign.
// Spaces are removed first, so "x < = 3" reads like "x<=3".
MInequality::MInequality(const char* text) : MInequality()
{
    std::string s = text ? text : "";
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    // The search starts at index 1 so that the left side has at least one character; a sign in the
    // first place is not taken as the relation.
    const size_t sign = s.size() >= 2 ? s.find_first_of("<>", 1) : std::string::npos;
    if (sign != std::string::npos) {
        const bool less = s[sign] == '<';
        size_t rightStart = sign + 1;
        // The two-character signs are tried before the plain ones. In "2x<=6" the sign is at index
        // 2 and rightStart goes from 3 to 4, leaving "2x" and "6"; without that step the '=' would
        // end up in the right side.
        if (less && rightStart < s.size() && s[rightStart] == '>') {
            m_relation = kRelationNotEqual;
            ++rightStart;
        } else if (rightStart < s.size() && s[rightStart] == '=') {
            m_relation = less ? kRelationLessOrEqual : kRelationGreaterOrEqual;
            ++rightStart;
        } else {
            m_relation = less ? kRelationLess : kRelationGreater;
        }
        m_left = MExpression(s.substr(0, sign).c_str());
        m_right = MExpression(s.substr(rightStart).c_str());
    }
    simplify(kSimplifyTidyTerms, nullptr);
}

void MInequality::assign(const MInequality& other)
{
    if (this == &other)
        return;
    MBinaryRelation::assign(other);
    m_relation = other.m_relation;
}

void MInequality::setToZero()
{
    m_left = MExpression(0);
    m_right = MExpression(0);
    // Together with the zero sides this gives 0 <= 0, the same state as the default constructor.
    m_relation = kRelationLessOrEqual;
}

// Takes only the four ordering codes; any other, kRelationNotEqual included, leaves m_relation
// unchanged. The argument is returned in both cases, so the result does not tell whether it was
// stored.
int MInequality::setRelation(int code)
{
    if (code == kRelationLess || code == kRelationGreater || code == kRelationLessOrEqual
        || code == kRelationGreaterOrEqual)
        m_relation = code;
    return code;
}

// ---- queries --------------------------------------------------------------------

bool MInequality::getDirection(int& direction) const
{
    // The answer is 1 for a less relation and 0 for a greater one. When neither holds, direction
    // is left untouched, so a caller must look at the returned bool first.
    if (isLessRelation()) {
        direction = 1;
        return true;
    }
    if (isGreaterRelation()) {
        direction = 0;
        return true;
    }
    return false;
}

// Turns the sign over as multiplying by a negative number does, keeping strict relations strict
// and inclusive ones inclusive. It leaves <> alone, since that relation reads the same from both
// sides. The solver uses it for its sign changes.
void MInequality::reverseRelation()
{
    switch (m_relation) {
    case kRelationLess:
        m_relation = kRelationGreater;
        break;
    case kRelationGreater:
        m_relation = kRelationLess;
        break;
    case kRelationLessOrEqual:
        m_relation = kRelationGreaterOrEqual;
        break;
    case kRelationGreaterOrEqual:
        m_relation = kRelationLessOrEqual;
        break;
    default:
        break;
    }
}

void MInequality::swapSides()
{
    swapExpressions(m_left, m_right);
    // Exchanging the sides alone would change the meaning: 2 < x has to become x > 2.
    reverseRelation();
}

bool MInequality::isValid() const
{
    return m_left.isValid() && m_right.isValid() && isKnownRelation(m_relation);
}

bool MInequality::isEqual(const MInequality& other) const
{
    // The sides are compared in their places, so x < 3 and 3 > x are not equal here although they
    // say the same.
    return m_relation == other.m_relation && MBinaryRelation::isEqual(other);
}

// Mirrored inequalities get the same hash, because the factor 7 goes with the smaller side
// whichever way it is written. With side hashes 2 and 3, "<" gives 3 - 7 * 2 = -11, and the
// swapped ">" with 3 and 2 gives 3 - 7 * 2 = -11 too.
int MInequality::getHash() const
{
    // The arithmetic is done in quint32 so that large hashes wrap around; overflow in signed int
    // would be undefined behaviour.
    const quint32 a = quint32(m_left.computeHash());
    const quint32 b = quint32(m_right.computeHash());
    const quint32 seven = kHashFactor;
    switch (m_relation) {
    case kRelationLess:
        return int(b - seven * a);
    case kRelationGreater:
        return int(a - seven * b);
    case kRelationLessOrEqual:
        return int(b - seven * a + quint32(kInclusiveHashOffset));
    case kRelationGreaterOrEqual:
        return int(a - seven * b + quint32(kInclusiveHashOffset));
    case kRelationInvalid:
        return kInvalidHash;
    case kRelationNotEqual:
        // The sum does not depend on the order of the sides, which suits a relation that is
        // symmetric: hashes 2 and 3 give 55 either way.
        return int(quint32(kNotEqualHashFactor) * (a + b));
    default:
        return kUnknownHash;
    }
}

// ---- text forms --------------------------------------------------------------

CString MInequality::relationText(int code)
{
    switch (code) {
    case kRelationLess:
        return CString("<");
    case kRelationGreater:
        return CString(">");
    case kRelationLessOrEqual:
        return CString("<=");
    case kRelationGreaterOrEqual:
        return CString(">=");
    case kRelationNotEqual:
        return CString("<>");
    default:
        return CString("?");
    }
}

// The counterpart of relationText for drawing: it returns symbol characters, which
// layoutInequality sets in the symbol font, where relationText gives plain ASCII signs.
QString MInequality::relationGlyph(int code)
{
    switch (code) {
    case kRelationLess:
        return symbolText(kSymbolLess);
    case kRelationGreater:
        return symbolText(kSymbolGreater);
    case kRelationLessOrEqual:
        return symbolText(kSymbolLessOrEqual);
    case kRelationGreaterOrEqual:
        return symbolText(kSymbolGreaterOrEqual);
    case kRelationNotEqual:
        return symbolText(kSymbolNotEqual);
    default:
        return QStringLiteral("?");
    }
}

CString MInequality::toText() const
{
    // An unknown relation replaces the whole text, sides included, with an error message.
    if (!isKnownRelation(m_relation))
        return CString("Error with type.");
    return m_left.toText() + " " + relationText(m_relation) + " " + m_right.toText();
}

CString MInequality::toSourceText() const
{
    // The writer rewrites fraction coefficients in place: write copies.
    MExpression left(m_left);
    MExpression right(m_right);
    return CString("[") + left.toSourceText(false) + " " + relationText(m_relation) + " "
        + right.toSourceText(false) + "]";
}

bool MInequality::canWriteMarkup(int mode) const
{
    return m_left.isValid() && m_right.isValid() && isKnownRelation(m_relation) && MBinaryRelation::canWriteMarkup(mode);
}

CString MInequality::getMarkup(int mode) const
{
    return joinMarkup3(mode, m_left.getMarkup(mode), relationMarkup(mode, m_relation), m_right.getMarkup(mode));
}

// ---- truth -----------------------------------------------------------------------

int MInequality::constantTruth() const
{
    MExpression d = difference(m_left, m_right);
    d.simplify(kSimplifyStandard);
    // pi and e are numbers: pi < 4 is always true.
    if (d.getDegree(true, true) != 0)
        return kNotConstant;
    double v = 0;
    // A constant difference that has no value is reported as kNotConstant, not as false.
    if (!d.evaluate(&v))
        return kNotConstant;
    bool holds = false;
    switch (m_relation) {
    case kRelationLess:
        holds = v < 0;
        break;
    case kRelationGreater:
        holds = v > 0;
        break;
    case kRelationLessOrEqual:
        holds = v <= 0;
        break;
    case kRelationGreaterOrEqual:
        holds = v >= 0;
        break;
    case kRelationNotEqual:
        holds = !isApproxZero(v);
        break;
    default:
        return kNotConstant;
    }
    return holds ? kAlwaysTrue : kAlwaysFalse;
}

// Puts value in the place of part within the simplified difference and tests the sign of the
// result. A difference that still has no value afterwards, for example because another variable
// remains, counts as not satisfied.
bool MInequality::isSatisfiedBy(const MExpression& value, const MExpression& part) const
{
    MExpression d = difference(m_left, m_right);
    d.simplify(kSimplifyStandard);
    d.replaceSubexpression(part, value);
    d.simplify(kSimplifyStandard);
    double v = 0;
    if (!d.evaluate(&v))
        return false;
    switch (m_relation) {
    case kRelationLess:
        return v < 0;
    case kRelationGreater:
        return v > 0;
    case kRelationLessOrEqual:
        // Rounding can leave a tiny positive remainder at the boundary, so near zero counts as
        // zero. For 2x <= 6 with x = 3 the difference is 0 and the inequality holds.
        return v < 0 || isApproxZero(v);
    case kRelationGreaterOrEqual:
        return v > 0 || isApproxZero(v);
    default:
        return !isApproxZero(v);
    }
}

// ---- solving ---------------------------------------------------------------------

bool solveLinearDifference(const MExpression& difference, char letter, int relation, MInequality& out)
{
    // Works on a copy, because the denominator is stripped below, and writes out only on success;
    // after a false answer the caller's object is unchanged.
    MExpression d(difference);
    bool reverse = false;
    if (d.kind() == kExpressionQuotient) {
        MExpression denominator;
        // The denominator must be fetched before replaceByNumerator drops it. One that contains a
        // variable is refused, since its sign would depend on the value of that variable.
        d.getDenominator(denominator);
        if (denominator.countVariables(true, true) > 0)
            return false;
        // Multiplying both sides by the denominator turns the sign over when
        // the denominator is negative; one whose sign is unknown is refused.
        double value = 0;
        if (!denominator.evaluate(&value) || isApproxZero(value))
            return false;
        // For (6 - 2x) / (-4) < 0 the value is -4, so reverse becomes true and the work goes on
        // with 6 - 2x.
        reverse = value < 0;
        d.replaceByNumerator();
    }
    // Only a numerator of degree 1 has the single root used as the boundary; constants and higher
    // powers are refused.
    if (d.getDegree(true, true) != 1)
        return false;
    MSolutionSet roots;
    const int solved = d.solveLinear(roots);
    MExpression root;
    if (solved == 0 || !roots.solutionAt(0, root))
        return false;
    // The letter is turned into a terminated string because MExpression is built from text.
    const char name[2] = { letter, 0 };
    MInequality result(MExpression(name), relation, root);
    // The result 2 from solveLinear stands for a negative coefficient. It toggles the flag instead
    // of setting it, so two sign changes cancel: 6 - 2x < 0 gives x > 3, but (6 - 2x) / (-4) < 0
    // gives x < 3.
    if (solved == 2)
        reverse = !reverse;
    if (reverse)
        result.reverseRelation();
    out = result;
    return true;
}

bool MInequality::solve(MInequality& out) const
{
    // The difference is formed apart from both sides and the relation is passed by value, so out
    // may be this same inequality.
    MExpression d = difference(m_left, m_right);
    // Exactly one variable is allowed, which also bounds what getVariableLetters has to put into
    // the small buffer below.
    if (d.countVariables(true, true) != 1)
        return false;
    int count = 0;
    char letters[8] = {};
    d.getVariableLetters(count, letters, true, true);
    if (count < 1)
        return false;
    // Simplified before the call because solveLinearDifference looks at the form it is given: it
    // checks for a quotient at the top and for degree 1.
    d.simplify(kSimplifyStandard);
    return solveLinearDifference(d, letters[0], m_relation, out);
}

// ---- layout ------------------------------------------------------------------------

MTextExtent MInequality::layoutInequality(QPainter* painter, MIntPoint& origin, const QFont& font, bool measureOnly)
{
    // Left side, sign and right side share one origin passed by reference and must be laid out in
    // reading order. Measuring takes the same path as drawing, so both give the same extent.
    MTextExtent extent = m_left.layout(painter, origin, font, MLayoutOptions::pass(measureOnly));
    const QString sign = QStringLiteral(" ") + relationGlyph(m_relation) + QStringLiteral(" ");
    extent = MTextExtent::beside(extent, drawTextRun(painter, symbolFont(font, false), sign, origin,
                                                     measureOnly ? 1 : 0));
    return MTextExtent::beside(extent, m_right.layout(painter, origin, font, MLayoutOptions::pass(measureOnly)));
}

MTextExtent MInequality::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    // Any nonzero flags value means measuring only.
    return layoutInequality(painter, origin, defaultFont(), flags != 0);
}

// ---- archive -----------------------------------------------------------------------

void writeInequality(CArchive& ar, const MInequality& inequality)
{
    // The order version, left, right, relation is what readInequality expects; a change to it
    // needs a new version number.
    ar.writeInt32(kInequalityVersion);
    inequality.left().writeToArchive(ar);
    inequality.right().writeToArchive(ar);
    ar.writeInt32(inequality.relation());
}

// Exchanges the contents without copying an expression. The relation has to go along with the
// sides, or each pair would be read with the other's sign.
void MInequality::swapWith(MInequality& other) noexcept
{
    swapExpressions(m_left, other.m_left);
    swapExpressions(m_right, other.m_right);
    std::swap(m_relation, other.m_relation);
}

void readInequality(CArchive& ar, MInequality& inequality)
{
    qint32 version = 0;
    ar.readInt32(version);
    // Only a version above the current one is refused, and this happens before any side is read.
    if (version > kInequalityVersion)
        throwLoadingFutureVersion();
    // The sides and the relation are read into locals, so a throw in the middle leaves the
    // inequality as it was.
    MExpression left;
    MExpression right;
    left.readFromArchive(ar);
    right.readFromArchive(ar);
    qint32 relation = 0;
    ar.readInt32(relation);
    // The stored code is kept as it is, even one outside the five. The sides
    // are moved, not copied: the archive knows the lists inside by their
    // addresses.
    inequality.left() = std::move(left);
    inequality.right() = std::move(right);
    // Written to the member directly because setRelation would drop kRelationNotEqual and any
    // unknown code.
    inequality.m_relation = relation;
}
