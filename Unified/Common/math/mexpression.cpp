// TEMPORARY STAND-IN: see mexpression.h.

#include "mexpression.h"

#include "foundation/carchive.h"
#include "math/mmarkuphelpers.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"

namespace {

constexpr int kRecordMarker = 50;
constexpr int kRecordVersion = 3;
const int kDefaultOptions[5] = { 101, 201, 302, 402, 90 };
// The smallest child record: the five int32 fields of the older layout.
constexpr int kSmallestRecordBytes = 20;

bool hasCountField(int kind)
{
    return kind == 10 || kind == 11 || kind == 29 || kind == 30 || kind == 32;
}

// Child records that a kind without a count field carries; -1 for payload kinds.
int fixedChildRecords(int kind)
{
    switch (kind) {
    case 33:
        return 3;
    case 12: case 13: case 16: case 17: case 40: case 41:
        return 2;
    case 15: case 20: case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 28:
    case 34: case 35: case 36: case 38: case 39: case 45:
        return 1;
    case 18: case 19: case 31: case 37: case 42: case 43: case 44:
        return -1;
    default:
        return 0;
    }
}

} // namespace

MExpression::MExpression() : m_kind(kExpressionTerm), m_status(kStatusSimplified), m_term(0)
{
    std::copy(kDefaultOptions, kDefaultOptions + 5, m_options);
}

MExpression::MExpression(const char* text) : MExpression()
{
    CString work(text ? text : "");
    work.removeChar(' ');
    if (work.isEmpty())
        return;
    m_status = kStatusChanged;
    if (!parseSum(work)) {
        m_kind = kExpressionInvalid;
        m_children.clear();
    }
}

MExpression::MExpression(const MTerm& term) : MExpression()
{
    m_term = term;
    m_status = kStatusChanged;
}

MExpression::MExpression(int kind, const MExpression& a, const MExpression& b) : MExpression()
{
    m_kind = kind;
    m_status = kStatusChanged;
    m_children.push_back(a);
    m_children.push_back(b);
}

// A sum of terms; a blank-free text is split at every sign outside a
// subscript written with a bare underscore (which takes the rest of the text).
bool MExpression::parseSum(const CString& text)
{
    std::vector<CString> pieces;
    int start = 0;
    bool rest = false;
    for (int k = 0; k < text.getLength() && !rest; ++k) {
        const char c = text.getAt(k);
        if (c == '_' && k + 1 < text.getLength() && text.getAt(k + 1) != '['
            && text.getAt(k + 1) != '"')
            rest = true;
        else if ((c == '+' || c == '-') && k > start) {
            pieces.push_back(text.mid(start, k - start));
            start = c == '+' ? k + 1 : k;
        }
    }
    pieces.push_back(text.mid(start));
    for (const CString& piece : pieces) {
        MTerm t;
        if (piece.isEmpty() || !t.parse(piece.constData()))
            return false;
        if (pieces.size() == 1) {
            m_term = t;
            m_kind = kExpressionTerm;
            return true;
        }
        m_children.push_back(MExpression(t));
    }
    m_kind = kExpressionSum;
    return true;
}

bool MExpression::isEquivalentTo(const MExpression& other) const
{
    MExpression a(*this);
    MExpression b(other);
    a.simplify(600, nullptr, 0);
    b.simplify(600, nullptr, 0);
    if (a.m_kind != b.m_kind || a.m_children.size() != b.m_children.size())
        return false;
    if (a.m_kind == kExpressionTerm)
        return a.m_term.isEqual(b.m_term);
    for (size_t k = 0; k < a.m_children.size(); ++k) {
        if (!a.m_children[k].isEquivalentTo(b.m_children[k]))
            return false;
    }
    return true;
}

void MExpression::simplify(int mode, const MSimplifyOptions* options, int)
{
    if (m_kind == kExpressionTerm)
        m_term.simplify(MTerm::kTermMode);
    for (MExpression& c : m_children)
        c.simplify(mode, options, 0);
    if (m_kind != kExpressionInvalid)
        m_status = kStatusSimplified;
}

bool MExpression::substituteVariable(char, const MExpression&, int)
{
    return false;
}

bool MExpression::containsKind(int kind) const
{
    if (m_kind == kind)
        return true;
    for (const MExpression& c : m_children) {
        if (c.containsKind(kind))
            return true;
    }
    return false;
}

bool MExpression::isComplete() const
{
    if (m_kind == kExpressionInvalid)
        return false;
    for (const MExpression& c : m_children) {
        if (!c.isComplete())
            return false;
    }
    return true;
}

bool MExpression::getInteger(int& out) const
{
    return m_kind == kExpressionTerm && m_term.getInteger(out);
}

bool MExpression::isSingleLine() const
{
    if (m_kind == kExpressionQuotient || m_kind == kExpressionPower || m_kind == kExpressionInvalid)
        return false;
    if (m_kind == kExpressionTerm)
        return m_term.isSingleLine();
    for (const MExpression& c : m_children) {
        if (!c.isSingleLine())
            return false;
    }
    return true;
}

bool MExpression::hasBigOperator() const
{
    return containsKind(kExpressionSummation) || containsKind(kExpressionIntegral)
        || containsKind(kExpressionLimit);
}

int MExpression::countVariables(bool ignoreE, bool ignorePi) const
{
    MVariableList all;
    std::vector<const MExpression*> stack { this };
    while (!stack.empty()) {
        const MExpression* e = stack.back();
        stack.pop_back();
        if (e->m_kind == kExpressionTerm)
            all.multiplyBy(e->m_term.variables());
        for (const MExpression& c : e->m_children)
            stack.push_back(&c);
    }
    return all.countVariables(ignoreE, ignorePi);
}

int MExpression::computeHash() const
{
    if (m_kind == kExpressionTerm)
        return m_term.getHash();
    quint32 h = quint32(m_kind);
    for (size_t k = 0; k < m_children.size(); ++k) {
        const quint32 c = quint32(m_children[k].computeHash());
        h = m_kind == kExpressionSum || m_kind == kExpressionProduct ? h + c : h * 31u + c;
    }
    return int(h);
}

CString MExpression::toText() const
{
    if (m_kind == kExpressionTerm)
        return m_term.toText();
    if (m_kind == kExpressionSum) {
        CString s;
        for (size_t k = 0; k < m_children.size(); ++k) {
            const CString t = m_children[k].toText();
            if (k == 0)
                s = t;
            else if (t.startsWith("-"))
                s += CString(" - ") + t.mid(1);
            else
                s += CString(" + ") + t;
        }
        return s;
    }
    if (m_kind == kExpressionQuotient && m_children.size() == 2)
        return m_children[0].toText() + "/" + m_children[1].toText();
    return CString("?");
}

CString MExpression::writeMarkup(int mode, bool parenthesise, bool omitSign, bool omitUnit) const
{
    CString s;
    if (m_kind == kExpressionTerm) {
        s = m_term.writeMarkup(mode, omitSign, omitUnit);
    } else if (m_kind == kExpressionSum) {
        for (size_t k = 0; k < m_children.size(); ++k) {
            const MExpression& c = m_children[k];
            const bool negative = c.m_kind == kExpressionTerm && c.m_term.coefficient().isNegative();
            if (k == 0)
                s = c.writeMarkup(mode, false, false, false);
            else
                s += CString(negative ? "-" : "+") + c.writeMarkup(mode, false, negative, false);
        }
    } else if (m_kind == kExpressionQuotient && m_children.size() == 2) {
        const CString a = m_children[0].writeMarkup(mode, false, false, false);
        const CString b = m_children[1].writeMarkup(mode, false, false, false);
        s = mode == 1 ? a + "/" + b : CString("\\frac{") + a + "}{" + b + "}";
    } else {
        s = mode == 1 ? "text(Illegal Expression)" : "\\text(Illegal Expression)";
    }
    if (parenthesise && m_kind != kExpressionTerm)
        s = CString("(") + s + ")";
    return s;
}

bool MExpression::canWriteMarkup(int mode) const
{
    if (m_kind == kExpressionTerm)
        return m_term.canWriteMarkup(mode);
    for (const MExpression& c : m_children) {
        if (!c.canWriteMarkup(mode))
            return false;
    }
    return m_kind == kExpressionSum || m_kind == kExpressionQuotient;
}

CString MExpression::getMarkup(int mode) const
{
    return writeMarkup(mode, false, false, false);
}

MTextExtent MExpression::layout(QPainter* painter, MIntPoint& origin, const QFont& font,
                                bool parenthesise, bool omitSign, bool omitUnit, bool measureOnly,
                                int)
{
    // Inline only: a quotient is drawn as numerator, slash, denominator.
    const int flags = measureOnly ? 1 : 0;
    const QFont symbols = symbolFont(font, false);
    MIntPoint pen = origin;
    MTextExtent extent;
    if (m_kind == kExpressionTerm) {
        extent = m_term.layout(painter, pen, font, omitSign, omitUnit, measureOnly);
        if (measureOnly)
            pen.x += extent.width();
    } else if (m_kind == kExpressionSum || m_kind == kExpressionQuotient) {
        for (size_t k = 0; k < m_children.size(); ++k) {
            MExpression& c = m_children[k];
            bool negative = false;
            if (k > 0) {
                negative = m_kind == kExpressionSum && c.m_kind == kExpressionTerm
                    && c.m_term.coefficient().isNegative();
                const QString sign = m_kind == kExpressionQuotient
                    ? QStringLiteral("/")
                    : symbolText(negative ? kSymbolMinus : kSymbolPlus);
                const MTextExtent s = drawTextRun(painter, m_kind == kExpressionQuotient ? font : symbols,
                                                  sign, pen, flags);
                if (measureOnly)
                    pen.x += s.width();
                extent += s;
            }
            const MTextExtent e =
                c.layout(painter, pen, font, false, k == 0 ? omitSign : negative, k == 0 && omitUnit,
                         measureOnly, 0);
            if (measureOnly)
                pen.x += e.width();
            extent += e;
        }
    } else {
        extent = drawTextRun(painter, font, QStringLiteral("Illegal Expression"), pen, flags);
    }
    (void)parenthesise;
    if (!measureOnly)
        origin = pen;
    return extent;
}

MTextExtent MExpression::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    return layout(painter, origin, defaultFont(), false, false, false, flags != 0, 0);
}

int MExpression::getMaxDigits() const
{
    int best = m_kind == kExpressionTerm ? m_term.getTermMaxDigits() : 0;
    for (const MExpression& c : m_children)
        best = qMax(best, c.getMaxDigits());
    return best;
}

int MExpression::getMaxDecimalPlaces() const
{
    int best = m_kind == kExpressionTerm ? m_term.getTermMaxDecimalPlaces() : 0;
    for (const MExpression& c : m_children)
        best = qMax(best, c.getMaxDecimalPlaces());
    return best;
}

void MExpression::writeToArchive(CArchive& ar) const
{
    ar.writeInt32(kRecordMarker);
    ar.writeInt32(kRecordVersion);
    for (int option : m_options)
        ar.writeInt32(option);
    ar.writeInt32(m_kind);
    ar.writeInt32(m_status);
    if (hasCountField(m_kind))
        ar.writeInt32(qint32(m_children.size()));
    if (m_kind == kExpressionTerm) {
        ar << m_term;
        return;
    }
    for (const MExpression& c : m_children)
        c.writeToArchive(ar);
}

void MExpression::readFromArchive(CArchive& ar)
{
    m_children.clear();
    m_kind = kExpressionInvalid;
    m_status = kStatusChanged;
    qint32 first = 0;
    ar.readInt32(first);
    if (first == kRecordMarker) {
        qint32 version = 0;
        ar.readInt32(version);
        if (version > kRecordVersion)
            throwLoadingFutureVersion();
        for (int& option : m_options) {
            qint32 v = 0;
            ar.readInt32(v);
            option = v;
        }
    } else {
        qint32 product = 0, parentheses = 0;
        ar.readInt32(product);
        ar.readInt32(parentheses);
        m_options[0] = first;
        m_options[1] = product;
        if (parentheses > 1000) {
            m_options[2] = parentheses / 1000;
            m_options[3] = parentheses % 1000;
        } else {
            m_options[2] = parentheses;
        }
    }
    qint32 kind = 0, status = 0;
    ar.readInt32(kind);
    ar.readInt32(status);
    int children = fixedChildRecords(kind);
    if (hasCountField(kind)) {
        qint32 count = 0;
        ar.readInt32(count);
        if (count < 0)
            throw MArchiveException(QStringLiteral("Negative child count in the archive"));
        ar.ensureReadable(qint64(count) * kSmallestRecordBytes, CArchive::kMaxCount);
        children = count;
    }
    if (children < 0)
        throw MArchiveException(QStringLiteral("Expression payload of kind %1 not readable here").arg(kind));
    if (kind == kExpressionTerm) {
        ar >> m_term;
    } else {
        for (int k = 0; k < children; ++k) {
            CArchive::NestingGuard guard(ar);
            MExpression c;
            c.readFromArchive(ar);
            m_children.push_back(c);
        }
    }
    m_kind = kind;
    m_status = status;
}
