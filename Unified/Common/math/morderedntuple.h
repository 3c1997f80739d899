#pragma once

// MOrderedNTuple: any number of expressions in parentheses with commas
// between. Held by a math object under the n-tuple kind and, as a pair of
// empty tuples, by the 3-D component vector.

#include "math/mprintable.h"

#include "foundation/cobject.h"
#include "foundation/cstring.h"

#include <vector>

class MExpression;
class MOrderedPair;
class QFont;

class MOrderedNTuple : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MOrderedNTuple)
public:
    MOrderedNTuple() = default;
    MOrderedNTuple(const MExpression& a, const MExpression& b, const MExpression& c);
    MOrderedNTuple(const MOrderedNTuple& other);
    MOrderedNTuple& operator=(const MOrderedNTuple& other);
    ~MOrderedNTuple() override;

    void Serialize(CArchive& ar) override;

    void assign(const MOrderedNTuple& other) { *this = other; }
    int count() const { return int(m_entries.size()); }
    void setThree(const MExpression& a, const MExpression& b, const MExpression& c);
    // Replaces the entries by n default expressions (the term 0); n < 0 empties.
    void setCount(int n);
    // False for an index outside 0 .. count - 1.
    bool setEntry(int index, const MExpression& value);
    const MExpression* entry(int index) const;
    // Only with exactly two entries.
    bool toOrderedPair(MOrderedPair& pair) const;

    // Same count and every pair of entries equivalent.
    bool isEqual(const MOrderedNTuple& other) const;
    // "(a, b, c)" in display text; "(Empty n-tuple)" when empty.
    CString toText() const;
    // "[(a, b, c)]" with each entry in source text.
    CString toSourceText() const;
    // h = hash(entry) - 3 h over the entries in order, 32-bit wrap-around.
    int getHash() const;
    void invalidateLayout();
    bool hasError() const;
    bool containsNodeKind(int kind) const;
    bool getMaxConstantValue(double& out) const;
    void layoutTuple(MTextExtent& extent, QPainter* painter, MIntPoint& position, const QFont& font,
                     bool measureOnly);

    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override;

private:
    void deleteEntries();

    std::vector<MExpression*> m_entries;
};
