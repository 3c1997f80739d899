/*
 * Implements a pair of expressions joined by a relation, and the equation built on that pair. The
 * base class answers questions about the pair by asking each side and combining the answers, or by
 * asking a temporary sum of both. The equation adds the equals sign: it splits text at it, writes
 * it between the sides in text and markup, and lays it out between them. Archiving is done by two
 * free functions that must agree on the order of version, left side and right side.
 */
#include "mequation.h"

#include "math/mmarkuphelpers.h"
#include "foundation/carchive.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"

#include <string>

namespace {

constexpr int kEquationVersion = 1;
constexpr int kEquationHashFactor = 97;

MExpression sumOfSides(const MExpression& left, const MExpression& right)
{
    // Puts copies of both sides into one expression, so that a query made for a single expression
    // covers the whole relation. The relation itself is not changed.
    return MExpression(kExpressionSum, left, right);
}

} // namespace

// The smaller hash is always the one multiplied, so exchanging the sides does not change the
// result: 3 and 5 with multiplier 97 give 3 * 97 + 5 = 296 in either order.
int relationHash(int leftHash, int rightHash, int multiplier)
{
    // Unsigned arithmetic wraps on overflow, which signed arithmetic may not do. The comparison
    // below still uses the signed values.
    quint32 a = quint32(leftHash);
    quint32 b = quint32(rightHash);
    if (rightHash < leftHash) {
        a = quint32(rightHash);
        b = quint32(leftHash);
    }
    return int(a * quint32(multiplier) + b);
}

// ---- MBinaryRelation ---------------------------------------------------

MBinaryRelation::MBinaryRelation(const MExpression& left, const MExpression& right) : m_left(left), m_right(right)
{
}

MBinaryRelation::MBinaryRelation(const MBinaryRelation& other)
    : MPrintable(), m_left(other.m_left), m_right(other.m_right)
{
}

MBinaryRelation& MBinaryRelation::operator=(const MBinaryRelation& other)
{
    assign(other);
    return *this;
}

MBinaryRelation::~MBinaryRelation() = default;

void MBinaryRelation::assign(const MBinaryRelation& other)
{
    // Nothing to copy when a relation is assigned to itself.
    if (this == &other)
        return;
    m_left = other.m_left;
    m_right = other.m_right;
}

int MBinaryRelation::countVariables(bool skipE, bool skipPi) const
{
    return sumOfSides(m_left, m_right).countVariables(skipE, skipPi);
}

void MBinaryRelation::getVariableLetters(int& count, char* letters, bool flagA, bool flagB) const
{
    sumOfSides(m_left, m_right).getVariableLetters(count, letters, flagA, flagB);
}

bool MBinaryRelation::getMaxConstantValue(double& out) const
{
    double a = 0;
    double b = 0;
    // Both sides must have a constant value; otherwise the result is false and out is left alone.
    if (!m_left.getConstantValue(&a) || !m_right.getConstantValue(&b))
        return false;
    // The larger by value, not by magnitude: sides of -9 and 2 give 2.
    out = b > a ? b : a;
    return true;
}

void MBinaryRelation::simplify(int mode, MSimplifyOptions* options)
{
    // Each side is simplified on its own, with the same mode and options; no term moves across the
    // relation.
    m_left.simplify(mode, options);
    m_right.simplify(mode, options);
}

void MBinaryRelation::invalidateLayout()
{
    m_left.invalidateLayout();
    m_right.invalidateLayout();
}

bool MBinaryRelation::hasError() const
{
    return !m_left.isComplete() || !m_right.isComplete();
}

bool MBinaryRelation::containsNodeKind(int kind) const
{
    return m_left.containsKind(kind) || m_right.containsKind(kind);
}

bool MBinaryRelation::isSingleLine() const
{
    return m_left.isSingleLine() && m_right.isSingleLine();
}

bool MBinaryRelation::isEqual(const MBinaryRelation& other) const
{
    // Compares left with left and right with right. Exchanged sides are not tried, although
    // relationHash gives them the same hash.
    return m_left.isEquivalentTo(other.m_left) && m_right.isEquivalentTo(other.m_right);
}

bool MBinaryRelation::canWriteMarkup(int mode) const
{
    return m_left.canWriteMarkup(mode) && m_right.canWriteMarkup(mode);
}

QList<MPrintable*> MBinaryRelation::getChildren() const
{
    // The pointers lead to this relation's own sides. They are valid only while it lives, and a
    // change made through them changes it, even though the method is const.
    return { const_cast<MExpression*>(&m_left), const_cast<MExpression*>(&m_right) };
}

int MBinaryRelation::getMaxDecimalPlaces() const
{
    const int a = m_left.getMaxDecimalPlaces();
    const int b = m_right.getMaxDecimalPlaces();
    return b > a ? b : a;
}

// ---- MEquation ---------------------------------------------------------

MEquation::MEquation() : MBinaryRelation(MExpression(0), MExpression(0)) {}

MEquation::MEquation(const MExpression& left, const MExpression& right) : MBinaryRelation(left, right) {}

// Takes only the two sides, whatever relation the other object stands for.
MEquation::MEquation(const MBinaryRelation& other) : MBinaryRelation(other) {}

MEquation::MEquation(const char* text) : MBinaryRelation(MExpression(0), MExpression(0))
{
    // A null pointer is read as empty text, which leaves 0 = 0.
    const std::string s = text ? text : "";
    // An equals sign counts only outside brackets, parentheses and quotes, so "[a = b] = c" splits
    // at the second sign.
    int brackets = 0;
    int parentheses = 0;
    int quotes = 0;
    int signs = 0;
    size_t sign = 0;
    for (size_t k = 0; k < s.size(); ++k) {
        const char c = s[k];
        if (c == '[')
            ++brackets;
        else if (c == ']')
            --brackets;
        else if (c == '(')
            ++parentheses;
        else if (c == ')')
            --parentheses;
        else if (c == '"')
            quotes ^= 1;
        else if (c == '=' && brackets == 0 && parentheses == 0 && quotes == 0) {
            // "a = b = c" counts two signs, and the sides then stay 0 = 0, just as with no sign at
            // all.
            ++signs;
            sign = k;
        }
    }
    if (signs == 1) {
        // The sign itself goes to neither side: "x = 2" has it at position 2 and gives "x " and "
        // 2".
        m_left = MExpression(s.substr(0, sign).c_str());
        m_right = MExpression(s.substr(sign + 1).c_str());
    }
    simplify(kSimplifyTidyTerms, nullptr);
}

void MEquation::setToZero()
{
    m_left = MExpression(0);
    m_right = MExpression(0);
}

CString MEquation::toText() const
{
    return m_left.toText() + CString(" = ") + m_right.toText();
}

CString MEquation::toSourceText() const
{
    // Works on copies, so that writing the source text cannot alter the sides of this const
    // equation.
    MExpression left(m_left);
    MExpression right(m_right);
    return CString("[") + left.toSourceText(false) + CString(" = ") + right.toSourceText(false) + CString("]");
}

int MEquation::getHash() const
{
    return relationHash(m_left.computeHash(), m_right.computeHash(), kEquationHashFactor);
}

MTextExtent MEquation::layoutEquation(QPainter* painter, MIntPoint& origin, const QFont& font, bool measureOnly)
{
    // Left side, sign and right side are handled in reading order, with the same origin passed by
    // reference to each, and the extents are joined in that order too.
    MTextExtent extent = m_left.layout(painter, origin, font, MLayoutOptions::pass(measureOnly));
    const QString sign = QStringLiteral(" ") + symbolText(kSymbolEquals) + QStringLiteral(" ");
    extent = MTextExtent::beside(extent, drawTextRun(painter, symbolFont(font, false), sign, origin,
                                                     measureOnly ? 1 : 0));
    return MTextExtent::beside(extent, m_right.layout(painter, origin, font, MLayoutOptions::pass(measureOnly)));
}

MTextExtent MEquation::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    // Any flags value other than 0 means measuring without drawing.
    return layoutEquation(painter, origin, defaultFont(), flags != 0);
}

CString MEquation::getMarkup(int mode) const
{
    return joinMarkup3(mode, m_left.getMarkup(mode), CString("="), m_right.getMarkup(mode));
}

void writeEquation(CArchive& ar, const MEquation& equation)
{
    // readEquation expects this order: version, left, right. A change to it needs a new version
    // number.
    ar.writeInt32(kEquationVersion);
    equation.left().writeToArchive(ar);
    equation.right().writeToArchive(ar);
}

void readEquation(CArchive& ar, MEquation& equation)
{
    qint32 version = 0;
    ar.readInt32(version);
    // Stops before the sides are read, as a newer record may be laid out differently.
    if (version > kEquationVersion)
        throwLoadingFutureVersion();
    // Read into scratch sides so a failed read leaves the equation whole.
    MExpression left;
    MExpression right;
    left.readFromArchive(ar);
    right.readFromArchive(ar);
    // Moved, not copied: the archive knows the lists inside by their addresses.
    equation.left() = std::move(left);
    equation.right() = std::move(right);
}
