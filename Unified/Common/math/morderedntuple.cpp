/*
 * Keeps an ordered list of expressions and copies, archives, compares, hashes, draws and writes
 * them as one parenthesised tuple. The shared state is a vector of raw pointers that the tuple
 * owns, so copies are deep and replacing the list frees the old entries through deleteEntries.
 * Most operations walk the vector in order, hand the work to each expression and combine the
 * results. An empty tuple is a legal state with special handling: it shows a placeholder text when
 * drawn and refuses markup.
 */
#include "morderedntuple.h"

#include "math/mexpression.h"
#include "math/mmarkuphelpers.h"
#include "math/morderedpair.h"
#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"

M_IMPLEMENT_SERIAL(MOrderedNTuple, CObject, 1)

namespace {

constexpr int kTupleVersion = 1;
const char* const kSeparator = ", ";

} // namespace

MOrderedNTuple::MOrderedNTuple(const MExpression& a, const MExpression& b, const MExpression& c)
{
    setThree(a, b, c);
}

// The vector starts out empty, so the assignment has nothing to free and simply makes the deep
// copy.
MOrderedNTuple::MOrderedNTuple(const MOrderedNTuple& other) : CObject(), MPrintable()
{
    *this = other;
}

MOrderedNTuple& MOrderedNTuple::operator=(const MOrderedNTuple& other)
{
    if (this == &other)
        return *this;
    // The copies are made before the old entries are deleted, so an exception thrown while copying
    // leaves the current entries in place.
    std::vector<MExpression*> entries;
    for (const MExpression* e : other.m_entries)
        entries.push_back(new MExpression(*e));
    deleteEntries();
    m_entries.swap(entries);
    return *this;
}

MOrderedNTuple::~MOrderedNTuple()
{
    deleteEntries();
}

void MOrderedNTuple::deleteEntries()
{
    for (MExpression* e : m_entries)
        delete e;
    // Clearing the vector drops the dangling pointers, so the tuple can be refilled or this method
    // called again without a double delete.
    m_entries.clear();
}

void MOrderedNTuple::setThree(const MExpression& a, const MExpression& b, const MExpression& c)
{
    // The arguments may refer to entries of this very tuple, for example when reordering them, so
    // they must be copied before deleteEntries destroys the originals.
    std::vector<MExpression*> entries{ new MExpression(a), new MExpression(b), new MExpression(c) };
    deleteEntries();
    m_entries.swap(entries);
}

void MOrderedNTuple::setCount(int n)
{
    deleteEntries();
    for (int k = 0; k < n; ++k)
        m_entries.push_back(new MExpression);
}

// Assigns into the existing expression object, so a pointer obtained earlier from entry() stays
// valid and sees the new value.
bool MOrderedNTuple::setEntry(int index, const MExpression& value)
{
    if (index < 0 || index >= count())
        return false;
    *m_entries[size_t(index)] = value;
    return true;
}

// The tuple keeps ownership of the result. The pointer dies when the entries are replaced by
// setCount, setThree, assignment or loading. A bad index gives null.
const MExpression* MOrderedNTuple::entry(int index) const
{
    return index >= 0 && index < count() ? m_entries[size_t(index)] : nullptr;
}

// Copies both expressions into the pair; with any other count the pair is left untouched.
bool MOrderedNTuple::toOrderedPair(MOrderedPair& pair) const
{
    if (count() != 2)
        return false;
    pair.first() = *m_entries[0];
    pair.second() = *m_entries[1];
    return true;
}

// The record is the version, the entry count and then the entries in order; loading must read them
// in the same sequence.
void MOrderedNTuple::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kTupleVersion);
        ar.writeInt32(count());
        for (const MExpression* e : m_entries)
            e->writeToArchive(ar);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    // Checked before the current entries are deleted, so a record of a newer version is refused
    // while the tuple still holds its old contents.
    if (version > kTupleVersion)
        throwLoadingFutureVersion();
    deleteEntries();
    qint32 n = 0;
    ar.readInt32(n);
    // The old entries are already gone at this point, so a negative count leaves the tuple empty
    // when the exception is thrown.
    if (n < 0)
        throw MArchiveException(QStringLiteral("N-tuple with %1 entries in the archive").arg(n));
    // Every expression record takes at least one byte.
    ar.ensureReadable(qint64(n), CArchive::kMaxCount);
    for (qint32 k = 0; k < n; ++k) {
        // The entry joins the vector before it is read, so if reading throws, the tuple already
        // owns it and will free it.
        m_entries.push_back(new MExpression);
        m_entries.back()->readFromArchive(ar);
    }
}

bool MOrderedNTuple::isEqual(const MOrderedNTuple& other) const
{
    // Equal counts also make it valid to index the other tuple with k below.
    if (count() != other.count())
        return false;
    for (size_t k = 0; k < m_entries.size(); ++k) {
        if (m_entries[k]->isNotEquivalentTo(*other.m_entries[k]))
            return false;
    }
    return true;
}

CString MOrderedNTuple::toText() const
{
    if (m_entries.empty())
        return CString("(Empty n-tuple)");
    CString text("(");
    for (size_t k = 0; k < m_entries.size(); ++k) {
        if (k > 0)
            text += CString(kSeparator);
        text += m_entries[k]->toText();
    }
    return text + CString(")");
}

CString MOrderedNTuple::toSourceText() const
{
    if (m_entries.empty())
        return CString("[") + toText() + CString("]");
    CString text("[(");
    for (size_t k = 0; k < m_entries.size(); ++k) {
        if (k > 0)
            text += CString(kSeparator);
        text += m_entries[k]->toSourceText(false);
    }
    return text + CString(")]");
}

int MOrderedNTuple::getHash() const
{
    // Unsigned arithmetic makes the wrap-around well defined. The result depends on order: entry
    // hashes 5 and 7 give 7 - 15 = -8, while 7 and 5 give 5 - 21 = -16. An empty tuple hashes to
    // 0.
    quint32 h = 0;
    for (const MExpression* e : m_entries)
        h = quint32(e->computeHash()) - 3u * h;
    return int(h);
}

void MOrderedNTuple::invalidateLayout()
{
    for (MExpression* e : m_entries)
        e->invalidateLayout();
}

// One incomplete entry is enough; an empty tuple reports no error.
bool MOrderedNTuple::hasError() const
{
    for (const MExpression* e : m_entries) {
        if (!e->isComplete())
            return true;
    }
    return false;
}

bool MOrderedNTuple::containsNodeKind(int kind) const
{
    for (const MExpression* e : m_entries) {
        if (e->containsKind(kind))
            return true;
    }
    return false;
}

// All or nothing: an entry without a constant value, or an empty tuple, returns false and leaves
// out unchanged.
bool MOrderedNTuple::getMaxConstantValue(double& out) const
{
    if (m_entries.empty())
        return false;
    double best = 0;
    for (size_t k = 0; k < m_entries.size(); ++k) {
        double value = 0;
        if (!m_entries[k]->getConstantValue(&value))
            return false;
        // The first entry seeds the maximum, so a tuple of negatives such as (-5, -2) gives -2
        // rather than the initial 0.
        if (k == 0 || value > best)
            best = value;
    }
    out = best;
    return true;
}

void MOrderedNTuple::layoutTuple(MTextExtent& extent, QPainter* painter, MIntPoint& position, const QFont& font,
                                 bool measureOnly)
{
    if (m_entries.empty()) {
        extent = drawTextRun(painter, font, QStringLiteral("(Empty N-Tuple)"), position, measureOnly ? 1 : 0);
        return;
    }
    // The entries draw themselves in the default font whatever the font
    // given; only the parentheses follow it.
    extent = drawParenthesisedRun(painter, position, font, measureOnly, [&](MIntPoint& at, bool measure) {
        // Uses the measure flag passed to the lambda, not measureOnly, so the parenthesis helper
        // decides for each call whether the entries are painted or just measured.
        MTextExtent run;
        for (size_t k = 0; k < m_entries.size(); ++k) {
            if (k > 0)
                run = MTextExtent::beside(
                    run, drawTextRun(painter, defaultFont(), QString(kSeparator), at, measure ? 1 : 0));
            run = MTextExtent::beside(run, m_entries[k]->draw(painter, at, measure ? 1 : 0));
        }
        return run;
    });
}

MTextExtent MOrderedNTuple::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    MTextExtent extent;
    layoutTuple(extent, painter, origin, defaultFont(), flags != 0);
    return extent;
}

// A single entry that cannot be written in this mode rules out the whole tuple.
bool MOrderedNTuple::canWriteMarkup(int mode) const
{
    if (m_entries.empty())
        return false;
    for (const MExpression* e : m_entries) {
        if (!e->canWriteMarkup(mode))
            return false;
    }
    return true;
}

CString MOrderedNTuple::getMarkup(int mode) const
{
    CString inner;
    // Becomes false as soon as one entry is not single-line; the helper that adds the parentheses
    // receives it along with the joined entries.
    bool allSingleLine = true;
    for (size_t k = 0; k < m_entries.size(); ++k) {
        if (k > 0)
            inner = joinMarkup(mode, inner, CString(","));
        inner = joinMarkup(mode, inner, m_entries[k]->getMarkup(mode));
        allSingleLine = allSingleLine && m_entries[k]->isSingleLine();
    }
    return encloseTupleMarkup(mode, inner, allSingleLine);
}

// The list borrows the pointers: the tuple still owns the expressions, so callers must not delete
// them or keep them after the entries are replaced.
QList<MPrintable*> MOrderedNTuple::getChildren() const
{
    QList<MPrintable*> children;
    for (MExpression* e : m_entries)
        children.append(e);
    return children;
}
