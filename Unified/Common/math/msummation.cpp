// MSummation: construction and reading, queries, text forms, markup and the
// archive record. The layout lives in msummation_layout.cpp.

#include "msummation.h"

#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmarkuphelpers.h"
#include "math/mpayloadparts.h"

#include "foundation/carchive.h"
#include "util/mloadingfutureversionexception.h"
#include "util/syntaxchecks.h"

#include <QtGlobal>

#include <memory>

// Holds a summation as an index equation, an upper bound and a summand, which it owns through raw
// pointers that are either all set or all null. Text reading, copying and archive loading build
// the new parts in smart pointers and hand them over only when all are ready, so a failure on the
// way leaves the members as they were. Queries and output forms test for the parts first and give
// a neutral answer without them. The source text has the same bracketed shape that the text reader
// accepts.
M_IMPLEMENT_SERIAL(MSummation, CObject, 1)

namespace {

// Written at the head of each record; a reader that meets a higher number refuses it, so the
// number must rise when the record's layout changes.
constexpr qint32 kSummationVersion = 1;
// The hash multipliers of the index and of the upper bound.
constexpr quint32 kIndexHashFactor = 150;
constexpr quint32 kBoundHashFactor = 200;

// The length test comes first, so a text shorter than the prefix is refused.
bool startsWithIgnoringLatin1Case(const CString& text, const char* prefix)
{
    const int n = CString(prefix).getLength();
    return text.getLength() >= n && text.left(n).compareNoCase(prefix) == 0;
}

// The bracketed source text of an expression, written from a copy.
CString bracketedSource(const MExpression& e)
{
    // Writing source text can rewrite fraction coefficients in place, so a copy keeps a const
    // query from altering the stored tree.
    MExpression copy(e);
    return copy.toSourceText(true);
}

} // namespace

// ---- construction -----------------------------------------------------------

MSummation::MSummation() : m_index(nullptr), m_upperBound(nullptr), m_summand(nullptr) {}

// Delegating first sets the pointers to null, so a text that readText refuses leaves a summation
// without parts. It also means that the destructor runs if the reading throws.
MSummation::MSummation(const char* text) : MSummation()
{
    readText(text);
}

MSummation::MSummation(const MEquation& index, const MExpression& upperBound, const MExpression& summand)
    : m_index(new MEquation(index)), m_upperBound(new MExpression(upperBound)), m_summand(new MExpression(summand))
{
}

MSummation::MSummation(const MExpression& index, const MExpression& start, const MExpression& upperBound,
                       const MExpression& summand)
    : MSummation(MEquation(index, start), upperBound, summand)
{
}

// assign begins by deleting the current parts once its copies are made, so the pointers must
// already be null here; the delegated constructor sees to that.
MSummation::MSummation(const MSummation& other) : MSummation()
{
    assign(other);
}

MSummation& MSummation::operator=(const MSummation& other)
{
    return assign(other);
}

MSummation::~MSummation()
{
    deleteParts();
}

MSummation& MSummation::assign(const MSummation& other)
{
    if (this == &other)
        return *this;
    // Copied first: the other may be a part of this summation's own tree.
    std::unique_ptr<MEquation> index;
    std::unique_ptr<MExpression> bound;
    std::unique_ptr<MExpression> summand;
    if (other.hasParts()) {
        index = std::make_unique<MEquation>(*other.m_index);
        bound = std::make_unique<MExpression>(*other.m_upperBound);
        summand = std::make_unique<MExpression>(*other.m_summand);
    }
    // All copying is done by now; an exception earlier would have freed the copies and left this
    // summation as it was. When the other has no parts, the three releases give null and this one
    // becomes empty too.
    deleteParts();
    m_index = index.release();
    m_upperBound = bound.release();
    m_summand = summand.release();
    return *this;
}

void MSummation::deleteParts()
{
    delete m_index;
    delete m_upperBound;
    delete m_summand;
    // The pointers are cleared because the object lives on after this call: assign and Serialize
    // also use it, and a later delete of null does nothing.
    m_index = nullptr;
    m_upperBound = nullptr;
    m_summand = nullptr;
}

// Returns without a report when the text does not fit, leaving the members alone. It stores new
// parts without freeing old ones, so it must run on a summation that has none, as in the
// constructor.
void MSummation::readText(const char* source)
{
    CString text(source ? source : "");
    text.trim(' ');
    // One outer pair of brackets is dropped, and only when both ends have it, so "[sum from k=1 to
    // 5 of k]" and the same text without brackets are read alike.
    if (text.getLength() >= 2 && text.getAt(0) == '[' && text.getAt(text.getLength() - 1) == ']')
        text = text.mid(1, text.getLength() - 2);
    if (!startsWithIgnoringLatin1Case(text, "sum") && !startsWithIgnoringLatin1Case(text, "the sum")
        && !startsWithIgnoringLatin1Case(text, "thesum"))
        return;
    CString from;
    CString to;
    CString of;
    using payloadparts::keywordPart;
    // All three keywords must yield a part before anything is built, so a partial text never
    // creates a partial summation.
    if (!keywordPart(text, "from", from) || !keywordPart(text, "to", to) || !keywordPart(text, "of", of))
        return;
    auto index = std::make_unique<MEquation>(from.constData());
    auto bound = std::make_unique<MExpression>(to.constData());
    auto summand = std::make_unique<MExpression>(of.constData());
    // The parts are tidied while the smart pointers still own them, so an exception here frees
    // them.
    index->simplify(kSimplifyTidyTerms, nullptr);
    bound->simplify(kSimplifyTidyTerms);
    summand->simplify(kSimplifyTidyTerms);
    m_index = index.release();
    m_upperBound = bound.release();
    m_summand = summand.release();
}

// ---- queries ----------------------------------------------------------------

bool MSummation::isComplete() const
{
    return hasParts() && !m_index->hasError() && m_upperBound->isComplete() && m_summand->isComplete();
}

bool MSummation::containsKind(int kind) const
{
    if (!hasParts())
        return false;
    return m_summand->containsKind(kind) || m_index->containsNodeKind(kind) || m_upperBound->containsKind(kind);
}

void MSummation::invalidateLayout()
{
    if (m_summand)
        m_summand->invalidateLayout();
    if (m_index)
        m_index->invalidateLayout();
    if (m_upperBound)
        m_upperBound->invalidateLayout();
}

bool MSummation::getMaxConstantValue(double& out) const
{
    if (!hasParts())
        return false;
    double index = 0;
    double bound = 0;
    double summand = 0;
    // Each part must give a number, otherwise the answer is false and out stays unwritten. With 1
    // from the index, 10 from the bound and 3 from the summand the result is 10.
    if (!m_index->getMaxConstantValue(index) || !m_upperBound->getConstantValue(&bound)
        || !m_summand->getConstantValue(&summand))
        return false;
    out = qMax(index, qMax(bound, summand));
    return true;
}

int MSummation::computeHash() const
{
    if (!hasParts())
        return 0;
    const quint32 index = quint32(m_index->getHash());
    const quint32 bound = quint32(m_upperBound->computeHash());
    const quint32 summand = quint32(m_summand->computeHash());
    // Unsigned arithmetic makes overflow wrap around, where signed overflow would be undefined.
    // Part hashes of 2, 3 and 4 give (2 * 150 + 3) * 200 + 4 = 60604, so the order of the parts
    // affects the result.
    return int((index * kIndexHashFactor + bound) * kBoundHashFactor + summand);
}

bool MSummation::isEqual(const MSummation& other) const
{
    // A summation that lost its parts matches only another such: treating it
    // as equal to every summation would let a wrong answer pass as equivalent.
    if (!hasParts() || !other.hasParts())
        return !hasParts() && !other.hasParts();
    return m_index->isEqual(*other.m_index) && m_upperBound->isEquivalentTo(*other.m_upperBound)
        && m_summand->isEquivalentTo(*other.m_summand);
}

QList<MPrintable*> MSummation::getChildren() const
{
    QList<MPrintable*> list;
    if (!hasParts())
        return list;
    // The children of the index equation are listed in place of the equation itself. The pointers
    // still belong to this summation and become invalid when its parts are replaced.
    list << m_index->getChildren();
    list << m_upperBound << m_summand;
    return list;
}

// ---- text forms and markup --------------------------------------------------

CString MSummation::toText() const
{
    if (!hasParts())
        return CString("Invalid Summation");
    CString s;
    // The pointers passed to format come from temporary strings, which live until the end of this
    // statement; storing such a pointer for later use would leave it dangling.
    s.format("sum from %s to %s of %s", m_index->toSourceText().constData(),
             bracketedSource(*m_upperBound).constData(), bracketedSource(*m_summand).constData());
    return s;
}

CString MSummation::toSourceText() const
{
    // Without parts this gives "[Invalid Summation]", which readText refuses because it lacks the
    // opening word, so reading it back again gives a summation without parts.
    return CString("[") + toText() + "]";
}

bool MSummation::canWriteMarkup(int mode) const
{
    return isComplete() && m_index->canWriteMarkup(mode) && m_upperBound->canWriteMarkup(mode)
        && m_summand->canWriteMarkup(mode);
}

CString MSummation::getMarkup(int mode) const
{
    if (!hasParts())
        return CString();
    CString index = m_index->getMarkup(mode);
    CString bound = m_upperBound->getMarkup(mode);
    // A summand that is itself a sum needs parentheses: without them, in "k + 1" the 1 would read
    // as standing after the summation instead of inside it.
    const CString summand
        = m_summand->writeMarkup(mode, MMarkupOptions().inParentheses(m_summand->kind() == kExpressionSum));
    if (mode == kMarkupAsciiMath) {
        index = CString("(") + index + ")";
        // The index always gets its parentheses, but the bound only when it is not a single atom,
        // since otherwise just its first piece would be raised, as in "^n+1" for "^(n+1)".
        if (!isAsciiMathAtom(bound, 1, 1))
            bound = CString("(") + bound + ")";
        return joinMarkup(mode, CString("sum_") + index + "^" + bound, summand);
    }
    index = CString("{") + index + "}";
    if (!isTexAtom(bound))
        bound = CString("{") + bound + "}";
    return CString("\\sum_") + index + "^" + bound + summand;
}

// ---- archive ----------------------------------------------------------------

void MSummation::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kSummationVersion);
        // The flag tells the reader whether the parts follow. The index, bound and summand are
        // then written in the same order in which they are read below.
        ar.writeInt32(hasParts() ? 1 : 0);
        if (!hasParts())
            return;
        writeEquation(ar, *m_index);
        m_upperBound->writeToArchive(ar);
        m_summand->writeToArchive(ar);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // Tested before anything else is read or changed, so a record from a newer version leaves this
    // summation as it was.
    if (version > kSummationVersion)
        throwLoadingFutureVersion();
    qint32 present = 0;
    ar.readInt32(present);
    // A record without parts is valid and replaces what was here, so the existing parts are
    // removed.
    if (!present) {
        deleteParts();
        return;
    }
    // Read into new parts, so that a failure leaves this summation as it was.
    auto index = std::make_unique<MEquation>();
    auto bound = std::make_unique<MExpression>();
    auto summand = std::make_unique<MExpression>();
    {
        CArchive::NestingGuard guard(ar);
        readEquation(ar, *index);
        bound->readFromArchive(ar);
        summand->readFromArchive(ar);
    }
    // The old parts go only after all three reads have succeeded; from here on only pointers
    // change hands.
    deleteParts();
    m_index = index.release();
    m_upperBound = bound.release();
    m_summand = summand.release();
}
