#pragma once

// MExpressionChildList: the ordered child pointers of an expression node.
// Most nodes have one or two children, so the list keeps two slots inside
// itself and moves to a heap array only when a third child arrives; the heap
// array then grows in steps of four. The list owns only its heap array: the
// children belong to the node that holds the list, and the list deletes them
// only where an operation says so (deleteAll, deleteAt, removeUnitFactors).
// A list is never copied implicitly; use the explicit operations.

class MExpression;

class MExpressionChildList
{
public:
    static constexpr int kInlineCapacity = 2;
    static constexpr int kGrowthStep = 4;

    MExpressionChildList() { init(); }
    ~MExpressionChildList() { free(); }
    MExpressionChildList(const MExpressionChildList&) = delete;
    MExpressionChildList& operator=(const MExpressionChildList&) = delete;

    // init, free, append and reserve are inline: every node made or copied
    // runs through them.
    void init()
    {
        m_capacity = kInlineCapacity;
        m_count = 0;
        m_entries = m_inline;
        m_inline[0] = nullptr;
        m_inline[1] = nullptr;
    }
    void free()
    {
        if (!isInline())
            delete[] m_entries;
        init();
    }
    void moveConstruct(MExpressionChildList& source);
    void copyConstruct(const MExpressionChildList& source);
    void moveAssign(MExpressionChildList& source);
    void assign(const MExpressionChildList& source);

    int count() const { return m_count; }
    int capacity() const { return m_capacity; }
    bool isEmpty() const { return m_count == 0; }
    bool isInline() const { return m_entries == m_inline; }
    // Null for an index out of range. Inline: every walk over a tree reads
    // its children through here.
    MExpression* at(int index) const { return index >= 0 && index < m_count ? m_entries[index] : nullptr; }
    MExpression* operator[](int index) const { return at(index); }
    MExpression* first() const { return at(0); }
    MExpression* last() const { return at(m_count - 1); }
    int indexOf(const MExpression* child) const;

    int append(MExpression* child)
    {
        if (m_count == m_capacity)
            growTo(m_capacity + kGrowthStep);
        m_entries[m_count] = child;
        return m_count++;
    }
    void appendAll(const MExpressionChildList& other);
    void insertAt(int index, MExpression* child);
    void reserve(int n)
    {
        if (m_capacity < n)
            growTo(n);
    }
    void clear() { m_count = 0; }
    void deleteAll();
    void deleteAt(int index);
    int removeAt(int index);
    int removeValue(const MExpression* child);
    MExpression* replaceAt(int index, MExpression* child);
    void setNullAt(int index);
    void compact();
    void moveToFront(int index);
    void spliceChildAt(int index);

    // Rewrites of a product's factors.
    int removeUnitFactors();
    int collapseUnitPowers();
    MExpression* toProduct();
    int negate();

private:
    void growTo(int capacity);

    int m_capacity;
    int m_count;
    MExpression** m_entries;
    MExpression* m_inline[kInlineCapacity];
};
