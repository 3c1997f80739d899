/*
 * Keeps the child pointers of an expression node in order while they are added, shifted, replaced
 * or removed, and rewrites product factors in the same array. Only entries below m_count are live;
 * a null among them is a hole that stays until compact closes it. Copying operations copy pointers
 * and never nodes, so after assign, appendAll or spliceChildAt two lists can name the same
 * children, and one must be cleared before both owners delete them. Operations that add entries
 * make room first, because growing replaces the array.
 */
#include "mexpressionchildlist.h"

#include "math/mexpression.h"

#include <cstring>

namespace {

bool isInteger(const MExpression* e, int n)
{
    return e && e->kind() == kExpressionTerm && e->term().equalsInteger(n);
}

// Matches the literal exponent only; an exponent that merely evaluates to n is not recognised.
bool isPowerWithIntegerExponent(const MExpression* e, int n)
{
    return e && e->kind() == kExpressionPower && e->childCount() == 2 && isInteger(e->getChild(1), n);
}

} // namespace

// The capacity must be at least m_count, as the old entries are copied over. Slots beyond the
// count stay uninitialised, and the inline slots are never passed to delete[].
void MExpressionChildList::growTo(int capacity)
{
    auto* entries = new MExpression*[size_t(capacity)];
    if (m_count > 0)
        std::memcpy(entries, m_entries, sizeof(MExpression*) * size_t(m_count));
    if (!isInline())
        delete[] m_entries;
    m_entries = entries;
    m_capacity = capacity;
}

void MExpressionChildList::moveConstruct(MExpressionChildList& source)
{
    init();
    moveAssign(source);
}

void MExpressionChildList::copyConstruct(const MExpressionChildList& source)
{
    init();
    assign(source);
}

void MExpressionChildList::moveAssign(MExpressionChildList& source)
{
    if (&source == this)
        return;
    // Inline slots live inside the source object, so their pointers are copied one by one instead
    // of taking over the array. At most two arrive, which fits any capacity, so append never grows
    // here.
    if (source.isInline()) {
        m_count = 0;
        for (int k = 0; k < source.m_count; ++k)
            append(source.m_inline[k]);
        source.init();
        return;
    }
    if (!isInline())
        delete[] m_entries;
    m_entries = source.m_entries;
    m_capacity = source.m_capacity;
    m_count = source.m_count;
    // Resetting the source makes it forget the heap array, which would otherwise be freed twice.
    source.init();
}

// Former entries are overwritten without being deleted, so their owner must have dealt with them
// before.
void MExpressionChildList::assign(const MExpressionChildList& source)
{
    if (&source == this)
        return;
    reserve(source.m_count);
    if (source.m_count > 0)
        std::memcpy(m_entries, source.m_entries, sizeof(MExpression*) * size_t(source.m_count));
    m_count = source.m_count;
}

int MExpressionChildList::indexOf(const MExpression* child) const
{
    for (int k = 0; k < m_count; ++k) {
        if (m_entries[k] == child)
            return k;
    }
    return -1;
}

void MExpressionChildList::appendAll(const MExpressionChildList& other)
{
    // Appending to itself needs a fixed count: the general loop would chase an m_count that rises
    // with each append. Two entries a, b become a, b, a, b.
    if (&other == this) {
        const int n = m_count;
        reserve(2 * n);
        for (int k = 0; k < n; ++k)
            m_entries[n + k] = m_entries[k];
        m_count = 2 * n;
        return;
    }
    reserve(m_count + other.m_count);
    for (int k = 0; k < other.m_count; ++k)
        append(other.m_entries[k]);
}

void MExpressionChildList::insertAt(int index, MExpression* child)
{
    if (index < 0 || index > m_count)
        return;
    // This append only secures room and raises the count; the shift then overwrites the last slot
    // unless the child belongs there.
    append(child);
    for (int k = m_count - 1; k > index; --k)
        m_entries[k] = m_entries[k - 1];
    m_entries[index] = child;
}

void MExpressionChildList::deleteAll()
{
    while (m_count > 0) {
        MExpression* c = m_entries[m_count - 1];
        // The entry leaves the list before its node is destroyed, so the list never shows a child
        // that is being deleted.
        m_entries[m_count - 1] = nullptr;
        --m_count;
        delete c;
    }
}

void MExpressionChildList::deleteAt(int index)
{
    if (index < 0 || index >= m_count)
        return;
    MExpression* c = m_entries[index];
    removeAt(index);
    delete c;
}

int MExpressionChildList::removeAt(int index)
{
    if (index < 0 || index >= m_count)
        return 0;
    for (int k = index; k + 1 < m_count; ++k)
        m_entries[k] = m_entries[k + 1];
    --m_count;
    m_entries[m_count] = nullptr;
    return 1;
}

int MExpressionChildList::removeValue(const MExpression* child)
{
    // A pointer that is not found gives index -1, which removeAt rejects with 0.
    return removeAt(indexOf(child));
}

// The caller takes over the returned old child. With an index out of range the result is null and
// the new child is not stored, so it remains the caller's.
MExpression* MExpressionChildList::replaceAt(int index, MExpression* child)
{
    if (index < 0 || index >= m_count)
        return nullptr;
    MExpression* old = m_entries[index];
    m_entries[index] = child;
    return old;
}

void MExpressionChildList::setNullAt(int index)
{
    if (index >= 0 && index < m_count)
        m_entries[index] = nullptr;
}

void MExpressionChildList::compact()
{
    int kept = 0;
    for (int k = 0; k < m_count; ++k) {
        // The write position never passes the read position, so order is kept in one pass: a,
        // null, b becomes a, b with count 2.
        if (m_entries[k])
            m_entries[kept++] = m_entries[k];
    }
    for (int k = kept; k < m_count; ++k)
        m_entries[k] = nullptr;
    m_count = kept;
}

void MExpressionChildList::moveToFront(int index)
{
    if (index <= 0 || index >= m_count)
        return;
    MExpression* moved = m_entries[index];
    for (int k = index; k > 0; --k)
        m_entries[k] = m_entries[k - 1];
    m_entries[0] = moved;
}

// The child's own list still names the spliced children afterwards; flattenSameKind clears that
// list before deleting the emptied node.
void MExpressionChildList::spliceChildAt(int index)
{
    MExpression* c = at(index);
    if (!c)
        return;
    const int k = c->childCount();
    if (k == 0) {
        removeValue(c);
        return;
    }
    reserve(m_count + k - 1);
    // Runs from the end so no entry is overwritten before it moves. Splicing three children at
    // index 1 of a list of three moves entry 2 to 4, fills 1 to 3 and leaves a count of 5.
    for (int j = m_count - 1; j > index; --j)
        m_entries[j + k - 1] = m_entries[j];
    for (int j = 0; j < k; ++j)
        m_entries[index + j] = c->getChild(j);
    m_count += k - 1;
}

int MExpressionChildList::removeUnitFactors()
{
    bool removed = false;
    for (int k = 0; k < m_count; ++k) {
        MExpression* e = m_entries[k];
        // A power with exponent 0 counts as 1 unless its base is the literal 0, so 0^0 stays in
        // the product.
        const bool unit = isInteger(e, 1)
            || (isPowerWithIntegerExponent(e, 0) && !isInteger(e->getChild(0), 0));
        if (unit) {
            m_entries[k] = nullptr;
            delete e;
            removed = true;
        }
    }
    if (removed)
        compact();
    return removed ? 1 : 0;
}

int MExpressionChildList::collapseUnitPowers()
{
    bool changed = false;
    for (int k = 0; k < m_count; ++k) {
        MExpression* e = m_entries[k];
        if (isPowerWithIntegerExponent(e, 1)) {
            e->replaceByChild(0);
            changed = true;
        }
    }
    return changed ? 1 : 0;
}

MExpression* MExpressionChildList::toProduct()
{
    if (m_count == 0)
        return new MExpression(1);
    // A single factor is returned itself, not copied; with more, the new product shares its
    // children with this list. Either way the list must give up its entries before the result is
    // owned elsewhere.
    if (m_count == 1)
        return m_entries[0];
    auto* product = new MExpression(kExpressionProduct, nullptr, nullptr);
    product->children().assign(*this);
    return product;
}

int MExpressionChildList::negate()
{
    // The first numeric factor takes the sign: 3, x becomes -3, x. With no such factor, x, y
    // becomes -1, x, y, and an empty list becomes just -1.
    for (int k = 0; k < m_count; ++k) {
        MExpression* e = m_entries[k];
        if (e && e->kind() == kExpressionTerm) {
            e->term().negate();
            e->markChanged();
            return 1;
        }
    }
    insertAt(0, new MExpression(-1));
    return 1;
}
