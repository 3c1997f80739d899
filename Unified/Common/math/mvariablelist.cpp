/*
 * Holds the variables of one term, each entry pairing a variable with an exponent, and does the
 * exponent arithmetic for multiplying, cancelling, taking roots and comparing such products. New
 * factors go in as raw entries with the normalised flag cleared; normalize() later simplifies
 * subscripts, adds the exponents of like variables and drops those that reach 0. Const methods
 * cannot merge in place, so they either work on a copy or read the entries as they stand. Entries
 * sit inside the object until the capacity outgrows that room, then in one heap array that the
 * list owns and frees.
 */
#include "mvariablelist.h"

#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "util/mloadingfutureversionexception.h"

#include <climits>
#include <cstring>

namespace {

// A valid count is not negative, so -100 in its place tells the form with a version apart from the
// earliest form, which starts with the count.
constexpr int kListMarker = -100;
constexpr int kListVersion = 2;
constexpr int kCodeE = 'e';
// Smallest stored entries: a code and an exponent (earliest form), and the
// version, code, exponent and flag of the current form.
constexpr int kEarliestEntryBytes = 5;
constexpr int kEntryBytes = 13;

// Exponent sums saturate instead of wrapping.
int addExponents(int a, int b)
{
    const qint64 s = qint64(a) + b;
    return s > INT_MAX ? INT_MAX : (s < INT_MIN ? INT_MIN : int(s));
}

// The remainder with the sign of the dividend; n == 0 divides nothing.
bool dividesExponent(int e, int n)
{
    return n != 0 && qint64(e) % n == 0;
}

} // namespace

// ---- construction ----------------------------------------------------------

// The capacity counts as if every entry were allocated, as the stored form
// and the callers know it; only while it is at most kInlineCapacity do the
// entries live inside the list.

MVariableList::MVariableList() : m_capacity(0), m_count(0), m_entries(m_inline), m_normalized(1) {}

// Spare room is not carried over: a source with capacity 8 and 3 entries gives an array of 3. A
// short copy points at its own m_inline, because the source's would dangle once the source is
// gone.
MVariableList::MVariableList(const MVariableList& other)
    : m_capacity(other.m_count), m_count(other.m_count),
      m_entries(other.m_count > kInlineCapacity ? new MVariable[other.m_count] : m_inline),
      m_normalized(other.m_normalized)
{
    for (int k = 0; k < m_count; ++k)
        m_entries[k] = other.m_entries[k];
}

MVariableList::MVariableList(MVariableList&& other) noexcept
    : m_capacity(0), m_count(0), m_entries(m_inline), m_normalized(1)
{
    takeFrom(other);
}

MVariableList& MVariableList::operator=(const MVariableList& other)
{
    if (this == &other)
        return *this;
    // The copy is built before anything here is given up, so a failed allocation leaves this list
    // as it was. takeFrom() then leaves the copy inline, and its destructor has nothing to free.
    if (other.m_count > kInlineCapacity) {
        MVariableList copy(other);
        takeFrom(copy);
        return *this;
    }
    // Few entries: they are assigned into the room inside the list, and the
    // capacity is the source's count, as a fresh copy's would be.
    if (!isInline()) {
        delete[] m_entries;
        m_entries = m_inline;
        m_count = 0;
    }
    for (int k = 0; k < other.m_count; ++k)
        m_entries[k] = other.m_entries[k];
    for (int k = other.m_count; k < m_count; ++k)
        m_entries[k] = MVariable();
    m_capacity = other.m_count;
    m_count = other.m_count;
    m_normalized = other.m_normalized;
    return *this;
}

MVariableList::~MVariableList()
{
    if (!isInline())
        delete[] m_entries;
}

// Leaves the other list empty, inline and usable. A heap array changes owner by pointer, but
// inline entries have to be copied one by one, because they live and die with the other object.
void MVariableList::takeFrom(MVariableList& other)
{
    if (this == &other)
        return;
    if (!isInline()) {
        delete[] m_entries;
        m_entries = m_inline;
        m_count = 0;
    }
    if (other.isInline()) {
        // Entries inside the other list are copied over, then emptied there.
        for (int k = 0; k < other.m_count; ++k) {
            m_entries[k] = other.m_entries[k];
            other.m_entries[k] = MVariable();
        }
        for (int k = other.m_count; k < m_count; ++k)
            m_entries[k] = MVariable();
    } else {
        for (int k = 0; k < m_count; ++k)
            m_inline[k] = MVariable();
        m_entries = other.m_entries;
        // Without this both lists would own the array and free it twice.
        other.m_entries = other.m_inline;
    }
    m_capacity = other.m_capacity;
    m_count = other.m_count;
    m_normalized = other.m_normalized;
    other.m_capacity = 0;
    other.m_count = 0;
    other.m_normalized = 1;
}

void MVariableList::clear()
{
    // The entries stay allocated; the ones beyond the count are leftovers.
    for (int k = 0; k < m_count; ++k)
        m_entries[k] = MVariable();
    m_count = 0;
    m_normalized = 1;
}

// Adds exactly n to the capacity, with no doubling. Three appends to a new list pass through
// capacities 1 and 2 inline and move to a heap array of 3 at the third, so call reserve() first
// when the number is known.
void MVariableList::growBy(int n)
{
    if (n <= 0)
        return;
    // A capacity that the room inside the list holds needs no array.
    if (isInline() && m_capacity + n <= kInlineCapacity) {
        m_capacity += n;
        return;
    }
    auto* grown = new MVariable[m_capacity + n];
    for (int k = 0; k < m_capacity; ++k)
        grown[k] = m_entries[k];
    if (isInline()) {
        for (int k = 0; k < m_count; ++k)
            m_inline[k] = MVariable();
    } else {
        delete[] m_entries;
    }
    m_entries = grown;
    m_capacity += n;
}

void MVariableList::reserve(int n)
{
    if (n > m_capacity)
        growBy(n - m_capacity);
}

void MVariableList::append(const MVariable& variable)
{
    if (m_count == m_capacity)
        growBy(1);
    m_entries[m_count++] = variable;
    m_normalized = 0;
}

// Shifts the later entries down by one, which keeps their order; index must be below the count.
// The normalised flag stays as it is, since removing an entry cannot create like variables.
void MVariableList::removeAt(int index)
{
    for (int k = index; k + 1 < m_count; ++k)
        m_entries[k] = m_entries[k + 1];
    m_entries[m_count - 1] = MVariable();
    --m_count;
}

// ---- normal form -----------------------------------------------------------

void MVariableList::normalize(int mode)
{
    // Code that writes entries or exponents directly has to clear the flag first, or this return
    // skips both the merge and the removal of zeros.
    if (m_normalized)
        return;
    // Subscripts come first, so that two written differently can match once they are simplified.
    for (int k = 0; k < m_count; ++k) {
        if (MExpression* e = subscriptExpression(m_entries[k].subscript()))
            e->simplify(mode);
    }
    for (int k = 0; k + 1 < m_count; ++k) {
        if (m_entries[k].exponent() == 0)
            continue;
        // Entry k collects its later matches, whose exponents go to 0. It may pass through 0
        // itself and recover: x^2, x^-2, x^3 gives 0 and then 3, so the loop must not stop early.
        for (int j = k + 1; j < m_count; ++j) {
            if (m_entries[j].exponent() != 0
                && MVariable::isSameVariable(m_entries[k], m_entries[j])) {
                m_entries[k].setExponent(addExponents(m_entries[k].exponent(), m_entries[j].exponent()));
                m_entries[j].setExponent(0);
            }
        }
    }
    // Compacts in place; kept never runs ahead of k, so no unread entry is overwritten. x^3, x^0,
    // y becomes x^3, y with a count of 2, and the third place is emptied.
    int kept = 0;
    for (int k = 0; k < m_count; ++k) {
        if (m_entries[k].exponent() == 0)
            continue;
        if (kept != k)
            m_entries[kept] = m_entries[k];
        ++kept;
    }
    for (int k = kept; k < m_count; ++k)
        m_entries[k] = MVariable();
    m_count = kept;
    m_normalized = 1;
}

int MVariableList::getExponentOf(MVariable& variable)
{
    normalize(kSimplifySmallest);
    for (int k = 0; k < m_count; ++k) {
        if (MVariable::isSameVariable(m_entries[k], variable)) {
            variable.setExponent(m_entries[k].exponent());
            return m_entries[k].exponent();
        }
    }
    variable.setExponent(0);
    return 0;
}

// Replaces the exponent, where append() would multiply. Exponent 0 removes the variable, and false
// comes back only when there was none to remove.
bool MVariableList::setExponent(const MVariable& variable)
{
    normalize(kSimplifySmallest);
    for (int k = 0; k < m_count; ++k) {
        if (MVariable::isSameVariable(m_entries[k], variable)) {
            if (variable.exponent() != 0)
                m_entries[k].setExponent(variable.exponent());
            else
                removeAt(k);
            return true;
        }
    }
    if (variable.exponent() == 0)
        return false;
    append(variable);
    return true;
}

bool MVariableList::setExponentOf(int code, int exponent)
{
    return setExponent(MVariable(quint8(code), exponent));
}

void MVariableList::multiplyBy(const MVariableList& other)
{
    if (m_count == 1 && other.m_count == 1
        && MVariable::isSameVariable(m_entries[0], other.m_entries[0])) {
        const int e = addExponents(m_entries[0].exponent(), other.m_entries[0].exponent());
        if (e == 0)
            clear();
        else
            m_entries[0].setExponent(e);
        m_normalized = 1;
        return;
    }
    // Room for both counts is made at once, so the raw copies below need no capacity check.
    // Clearing the flag afterwards makes normalize() merge them.
    reserve(m_count + other.m_count);
    for (int k = 0; k < other.m_count; ++k)
        m_entries[m_count++] = other.m_entries[k];
    m_normalized = 0;
    normalize(kSimplifySmallest);
}

// Subtracts the smaller exponent from both sides: x^5 over x^2 leaves x^3 above and nothing below,
// x^2 over x^5 leaves x^3 below. Negative exponents follow the same rule, so x^-2 over x^3 leaves
// x^5 below.
void MVariableList::cancelCommonVariables(MVariableList& a, MVariableList& b)
{
    a.normalize(kSimplifySmallest);
    b.normalize(kSimplifySmallest);
    if (a.isEmpty() || b.isEmpty())
        return;
    bool aDropped = false;
    bool bDropped = false;
    for (int i = 0; i < a.m_count; ++i) {
        for (int j = 0; j < b.m_count; ++j) {
            MVariable& x = a.m_entries[i];
            MVariable& y = b.m_entries[j];
            if (x.exponent() == 0 || y.exponent() == 0 || !MVariable::isSameVariable(x, y))
                continue;
            const int e = x.exponent();
            const int f = y.exponent();
            if (e < f) {
                y.setExponent(f - e);
                x.setExponent(0);
                aDropped = true;
            } else if (f < e) {
                x.setExponent(e - f);
                y.setExponent(0);
                bDropped = true;
            } else {
                x.setExponent(0);
                y.setExponent(0);
                aDropped = bDropped = true;
            }
        }
    }
    // A cancelled variable is still an entry with exponent 0; clearing the flag makes normalize()
    // run and take it out.
    if (aDropped) {
        a.m_normalized = 0;
        a.normalize(kSimplifySmallest);
    }
    if (bDropped) {
        b.m_normalized = 0;
        b.normalize(kSimplifySmallest);
    }
}

// Divides each exponent by n: x^4*y^6 with n = 2 gives x^2*y^3, while x^3 gives false. After
// false, out holds only the roots found before the failing variable. With n = 0 only an empty list
// succeeds. The work copy is made before out is cleared, so out may be this very list.
bool MVariableList::takeRoot(int n, MVariableList& out) const
{
    MVariableList work(*this);
    work.normalize(kSimplifySmallest);
    out.clear();
    for (int k = 0; k < work.m_count; ++k) {
        const MVariable& v = work.m_entries[k];
        if (!dividesExponent(v.exponent(), n))
            return false;
        MVariable root(v);
        root.setExponent(v.exponent() / n);
        out.append(root);
    }
    return true;
}

// Fills out with the factor that brings each exponent to a multiple of n: with n = 3, x^4 gives 3
// - 1 = 2, and 4 + 2 = 6. An exponent that is already a multiple gives n itself, not 0, so x^6
// yields x^3. With n = 0, out is just the merged copy.
void MVariableList::complementExponents(MVariableList& out, int n) const
{
    out = *this;
    out.normalize(kSimplifySmallest);
    if (n == 0)
        return;
    for (int k = 0; k < out.m_count; ++k) {
        const int e = out.m_entries[k].exponent();
        out.m_entries[k].setExponent(int(n - qint64(e) % n));
    }
    out.m_normalized = 0;
    out.normalize(kSimplifySmallest);
}

// Keeps the higher power of each variable, as a least common multiple does: x^2*y with x^3*z
// becomes x^3*y*z. Neither list is merged first, so only the first match in this list is compared.
void MVariableList::mergeMax(const MVariableList& other)
{
    for (int k = 0; k < other.m_count; ++k) {
        const MVariable& v = other.m_entries[k];
        int index = 0;
        if (indexOf(v, index)) {
            if (v.exponent() > m_entries[index].exponent())
                m_entries[index].setExponent(v.exponent());
        } else {
            append(v);
        }
    }
}

// ---- comparison and queries --------------------------------------------------

bool MVariableList::isEqual(const MVariableList& other) const
{
    // Order does not count, so x*y equals y*x. A merged list holds each variable once, so with
    // equal counts it is enough to find every entry of one side in the other.
    if (m_normalized && other.m_normalized) {
        if (m_count != other.m_count)
            return false;
        if (m_count == 0)
            return true;
        if (!hasSubscripts() && !other.hasSubscripts()) {
            for (int k = 0; k < m_count; ++k) {
                int j = 0;
                while (j < other.m_count && other.m_entries[j].code() != m_entries[k].code())
                    ++j;
                if (j == other.m_count || other.m_entries[j].exponent() != m_entries[k].exponent())
                    return false;
            }
            return true;
        }
        for (int k = 0; k < m_count; ++k) {
            int j = 0;
            if (!other.indexOf(m_entries[k], j)
                || other.m_entries[j].exponent() != m_entries[k].exponent())
                return false;
        }
        return true;
    }
    // The method is const, so merging happens on copies and both lists keep their entries and
    // flags.
    MVariableList a(*this);
    MVariableList b(other);
    a.normalize(kSimplifySmallest);
    b.normalize(kSimplifySmallest);
    if (a.m_count != b.m_count)
        return false;
    for (int k = 0; k < a.m_count; ++k) {
        int j = 0;
        if (!b.indexOf(a.m_entries[k], j) || b.m_entries[j].exponent() != a.m_entries[k].exponent())
            return false;
    }
    return true;
}

bool MVariableList::isSkipped(const MVariable& v, bool skipE, bool skipPi)
{
    return (skipE && v.isPlain(kCodeE)) || (skipPi && v.isPlain(kNamedPi));
}

int MVariableList::countVariables(bool skipE, bool skipPi) const
{
    int n = 0;
    for (int k = 0; k < m_count; ++k) {
        if (!isSkipped(m_entries[k], skipE, skipPi))
            ++n;
    }
    return n;
}

// buffer needs room for count() + 1 chars, the last for the terminating 0. Subscripts are not
// written, so two variables that differ only there give the same letter twice.
void MVariableList::getLetters(int& count, char* buffer, bool skipE, bool skipPi)
{
    normalize(kSimplifySmallest);
    count = 0;
    for (int k = 0; k < m_count; ++k) {
        if (!isSkipped(m_entries[k], skipE, skipPi))
            buffer[count++] = char(m_entries[k].code());
    }
    buffer[count] = 0;
}

int MVariableList::sumOfExponents(bool skipE) const
{
    int total = 0;
    for (int k = 0; k < m_count; ++k) {
        if (!isSkipped(m_entries[k], skipE, false))
            total = addExponents(total, m_entries[k].exponent());
    }
    return total;
}

// best starts at 0, so only positive exponents qualify, and x^-2 alone yields a default MVariable.
// The strict comparison lets the first of equal powers win.
MVariable MVariableList::highestPowerVariable(bool skipE) const
{
    int best = 0;
    int index = -1;
    for (int k = 0; k < m_count; ++k) {
        if (isSkipped(m_entries[k], skipE, false))
            continue;
        if (m_entries[k].exponent() > best) {
            best = m_entries[k].exponent();
            index = k;
        }
    }
    return index >= 0 ? m_entries[index] : MVariable();
}

// Merging has to come first, because x*x must count as x^2; hence the method is not const.
bool MVariableList::hasExponentAtLeast(int n)
{
    normalize(kSimplifySmallest);
    for (int k = 0; k < m_count; ++k) {
        if (m_entries[k].exponent() >= n)
            return true;
    }
    return false;
}

// The test is against 0 and not 1, because -3 % 2 is -1. An empty list gives true.
bool MVariableList::allExponentsEven() const
{
    for (int k = 0; k < m_count; ++k) {
        if (m_entries[k].exponent() % 2 != 0)
            return false;
    }
    return true;
}

// Being a product, it does not depend on the order of the entries: exponents 2 and 1 give 55 * 53
// = 2915 either way. Letters do not enter, and an empty list gives 1. Each factor is odd, so
// wrapping cannot bring the result to 0.
int MVariableList::exponentHash() const
{
    // Defined by 32-bit wrap-around, so computed unsigned.
    quint32 h = 1;
    for (int k = 0; k < m_count; ++k)
        h *= 2u * quint32(m_entries[k].exponent()) + 51u;
    return int(h);
}

bool MVariableList::hasSubscripts() const
{
    for (int k = 0; k < m_count; ++k) {
        if (m_entries[k].hasSubscript())
            return true;
    }
    return false;
}

bool MVariableList::subscriptsContainNodeKind(int kind) const
{
    for (int k = 0; k < m_count; ++k) {
        if (m_entries[k].subscriptContainsNodeKind(kind))
            return true;
    }
    return false;
}

void MVariableList::substituteInSubscripts(char letter, const MExpression& expression, int flag)
{
    for (int k = 0; k < m_count; ++k) {
        if (MExpression* e = subscriptExpression(m_entries[k].subscript()))
            e->substituteVariable(letter, expression, flag);
    }
    // A substitution can make two subscripts alike, as when n becomes m in a_n*a_m, so the entries
    // may need merging again.
    m_normalized = 0;
}

MVariable MVariableList::getVariable(int index) const
{
    if (index < 0 || index >= m_count)
        return MVariable();
    return m_entries[index];
}

// On a miss, index is set to the count, which is no usable position; test the result first.
bool MVariableList::indexOf(const MVariable& variable, int& index) const
{
    for (int k = 0; k < m_count; ++k) {
        if (MVariable::isSameVariable(m_entries[k], variable)) {
            index = k;
            return true;
        }
    }
    index = m_count;
    return false;
}

bool MVariableList::containsPlainLetter(int code) const
{
    for (int k = 0; k < m_count; ++k) {
        if (m_entries[k].isPlain(code))
            return true;
    }
    return false;
}

bool MVariableList::isSingleVariable(int code, int exponent) const
{
    return m_count == 1 && m_entries[0].code() == code && m_entries[0].exponent() == exponent;
}

// The caller frees the array with delete[]; when nothing passes the filter the result is null and
// count is 0. Both loops must test the same condition, since the first sizes the array that the
// second fills.
MVariable* MVariableList::getVariableArray(int& count, bool skipE, bool skipPi,
                                           bool skipZeroExponents) const
{
    count = 0;
    for (int k = 0; k < m_count; ++k) {
        const MVariable& v = m_entries[k];
        if (!isSkipped(v, skipE, skipPi) && !(skipZeroExponents && v.exponent() == 0))
            ++count;
    }
    if (count == 0)
        return nullptr;
    auto* array = new MVariable[count];
    int n = 0;
    for (int k = 0; k < m_count; ++k) {
        const MVariable& v = m_entries[k];
        if (!isSkipped(v, skipE, skipPi) && !(skipZeroExponents && v.exponent() == 0))
            array[n++] = v;
    }
    return array;
}

int MVariableList::getMaxDigitsWithExponents() const
{
    int best = 0;
    for (int k = 0; k < m_count; ++k)
        best = qMax(best, m_entries[k].getMaxDigits());
    return best;
}

int MVariableList::getMaxDecimalPlacesOfSubscripts() const
{
    int best = 0;
    for (int k = 0; k < m_count; ++k)
        best = qMax(best, m_entries[k].getMaxDecimalPlaces());
    return best;
}

bool MVariableList::cancelSubscriptNegatives()
{
    bool changed = false;
    // The call stands left of || so that it runs for every entry, even after one has changed.
    for (int k = 0; k < m_count; ++k)
        changed = m_entries[k].cancelSubscriptNegatives() || changed;
    return changed;
}

QList<MPrintable*> MVariableList::getChildren() const
{
    QList<MPrintable*> children;
    for (int k = 0; k < m_count; ++k)
        children += m_entries[k].subscriptChildren();
    return children;
}

// ---- archive ---------------------------------------------------------------

void MVariableList::writeToArchive(CArchive& ar) const
{
    ar.writeInt32(kListMarker);
    ar.writeInt32(kListVersion);
    ar.writeInt32(m_count);
    for (int k = 0; k < m_count; ++k)
        m_entries[k].writeToArchive(ar);
}

// Reads two forms. If the first number is 3, three bare entries follow, each a one-byte code and a
// four-byte exponent. If it is the marker, a version and the real count follow, and the version
// decides how entries are read.
void MVariableList::readFromArchive(CArchive& ar)
{
    clear();
    qint32 first = 0;
    ar.readInt32(first);
    int version = 1;
    qint32 count = first;
    if (first == kListMarker) {
        qint32 v = 0;
        ar.readInt32(v);
        if (v > kListVersion)
            throwLoadingFutureVersion();
        version = v;
        ar.readInt32(count);
    }
    if (count < 0)
        throw MArchiveException(QStringLiteral("Negative variable count in the archive"));
    const int entryBytes = version >= 2 ? kEntryBytes : kEarliestEntryBytes;
    // The least size the entries can take is passed on before reserve() allocates by the stored
    // count: 10 entries of the current form ask for 130 bytes.
    ar.ensureReadable(qint64(count) * entryBytes, CArchive::kMaxCount);
    // All room is made before the loop, because growing during it would copy entries already read
    // and change their addresses.
    reserve(count);
    for (qint32 k = 0; k < count; ++k) {
        if (version >= 2) {
            // Read in place: a subscript holds lists that the archive knows
            // by their addresses, so it is never copied while loading.
            m_entries[m_count].readFromArchive(ar);
            ++m_count;
            m_normalized = 0;
            continue;
        }
        MVariable v;
        {
            qint8 code = 0;
            qint32 exponent = 0;
            ar.readInt8(code);
            ar.readInt32(exponent);
            v = MVariable(quint8(code), exponent);
        }
        append(v);
    }
}
