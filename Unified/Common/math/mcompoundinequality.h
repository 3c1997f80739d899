#pragma once

// MCompoundInequality: two inequalities joined by "and" or "or" (2 < x and
// x < 5, x < -1 or x > 3), printed as a chain a < x < b when it is one. It
// reads itself from text, solves itself into the simplest object that
// describes the same numbers (all reals, no solution, one inequality, one
// equation or a compound written as a chain) and archives itself.

#include "math/minequality.h"
#include "math/mprintable.h"

#include "foundation/cobject.h"
#include "foundation/cstring.h"

class CArchive;
class MLineGraph;
class MMathObject;

enum MCompoundConnector { kConnectorNone = 0, kConnectorAnd = 55, kConnectorOr = 56 };

class MCompoundInequality : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MCompoundInequality)
public:
    // 1 < 1 and 1 > 1.
    MCompoundInequality();
    // A connector other than 55 and 56 is stored as 0.
    MCompoundInequality(const MInequality& first, int connector, const MInequality& second);
    // a <relation1> b and b <relation2> c.
    MCompoundInequality(const MExpression& a, int relation1, const MExpression& b, int relation2,
                        const MExpression& c);
    MCompoundInequality(const MCompoundInequality& other);
    MCompoundInequality& operator=(const MCompoundInequality& other);
    // "... or ...", "... and ..." or the chain a < x < b; connector 0 otherwise.
    explicit MCompoundInequality(const char* text);
    ~MCompoundInequality() override;

    void assign(const MCompoundInequality& other) { *this = other; }
    void setToDefault();
    bool setConnector(int connector);
    int connector() const { return m_connector; }
    MInequality& first() { return m_first; }
    MInequality& second() { return m_second; }
    const MInequality& first() const { return m_first; }
    const MInequality& second() const { return m_second; }
    // Both relations reversed, "and" and "or" exchanged.
    void mirror();

    // Queries.
    bool isValid() const;
    // The halves equal in order or crosswise; the connector is not compared.
    bool isEqual(const MCompoundInequality& other) const;
    int getHash() const;
    // a < x and x < b (one direction, the inner sides equivalent).
    bool isChain() const;
    bool isSatisfiedBy(const MExpression& value, const MExpression& part) const;
    void invalidateLayout();
    bool hasError() const;
    bool containsNodeKind(int kind) const;
    bool isSingleLine() const;
    bool getMaxConstantValue(double& out) const;

    // Text forms. The source text writes both halves with their sides'
    // source text, so that the reader gives back the same compound.
    CString toText() const;
    CString toSourceText() const;

    // Solving into the simplest equal object; see the source for the result.
    int solve(MMathObject& out) const;
    bool isReducible() const;
    // Solves into out and shows the solution on the number line: its
    // intervals replaced, its range set around the solution's ends with a
    // small random margin. False when the solution is of no kind a line
    // shows. Number lines belong to the geometry library, which defines
    // this (geometry/mcompoundinequality_numberline.cpp).
    bool makeNumberLine(MLineGraph& line, MMathObject& out) const;
    // Turns "x > 2 and x < 5" into "2 < x and x < 5".
    void arrangeAsChain();
    // x > a and x < b, or x < a or x > b, with a < b drawn by randomNumber.
    // False when no two different values came out within the redraw cap.
    bool makeRandom(const MExpression& variable, int minimum, int maximum, int kind);

    MTextExtent layoutCompound(QPainter* painter, MIntPoint& origin, const QFont& font, bool measureOnly);
    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override;

    void Serialize(CArchive& ar) override;

    // makeRandom gives up after this many pairs of equal values.
    static constexpr int kMaxRandomDraws = 100;

private:
    bool halvesEqual() const;

    MInequality m_first;
    MInequality m_second;
    int m_connector;
};

// Both of the less kind or both of the greater kind.
bool haveSameDirection(const MInequality& a, const MInequality& b);
