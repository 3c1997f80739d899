#pragma once

// MOrderedPair: two expressions written in parentheses with a comma between
// (a point given as an answer, a vertex, an intercept, the solution of a
// system). Held by a math object under the ordered-pair kind.

#include "math/mexpression.h"
#include "math/mprintable.h"

#include "foundation/cobject.h"
#include "foundation/cstring.h"

#include <functional>

class MPoint;

class MOrderedPair : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MOrderedPair)
public:
    MOrderedPair();
    MOrderedPair(const MOrderedPair& other);
    MOrderedPair(const MExpression& x, const MExpression& y);
    // Each coordinate a number term (an almost integral value becomes an integer).
    explicit MOrderedPair(const MPoint& p);
    MOrderedPair& operator=(const MOrderedPair& other);
    ~MOrderedPair() override;

    void Serialize(CArchive& ar) override;

    MExpression& first() { return m_first; }
    MExpression& second() { return m_second; }
    const MExpression& first() const { return m_first; }
    const MExpression& second() const { return m_second; }

    // "(x, y)" in display text.
    CString toText() const;
    // "[(x, y)]" with each coordinate in source text.
    CString toSourceText() const;
    // 5 h(first) + h(second), 32-bit wrap-around.
    int getHash() const;
    bool isEqual(const MOrderedPair& other) const;
    bool hasError() const;
    bool containsNodeKind(int kind) const;
    // Both coordinates need a value; the larger, the first on a tie.
    bool getMaxConstantValue(double& out) const;
    void invalidateLayout();
    void layoutPair(MTextExtent& extent, QPainter* painter, MIntPoint& position, const QFont& font,
                    bool measureOnly);

    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override;

private:
    MExpression m_first;
    MExpression m_second;
};

// The parentheses around an inner run laid out by innerRun (which receives
// the position and the measure-only flag): measure the run, draw the left
// parenthesis stretched to it, the run unless measuring, the right one.
MTextExtent drawParenthesisedRun(QPainter* painter, MIntPoint& position, const QFont& font,
                                 bool measureOnly, const std::function<MTextExtent(MIntPoint&, bool)>& innerRun);

// Markup of a comma list already joined (inner), enclosed in parentheses;
// TeX uses \left( \right) when some part is not single-line.
CString encloseTupleMarkup(int mode, const CString& inner, bool allSingleLine);
