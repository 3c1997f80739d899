#pragma once

// TEMPORARY STAND-INS for the payload classes of expression nodes
// (evaluation, integral). Later work builds each in full under these names,
// in its own files, with layout, markup and text forms; the node only needs
// to own, copy, compare, hash and store them now. The matrix and the
// summation are built in full in their own files (mmatrix.h, msummation.h),
// included here for the node's files that use every payload.
//
// What these stand-ins do:
// - MEvaluation, MIntegral: their expression parts; the bounds and values
//   that the real classes keep as math lists are held as expressions here;
//   they are stored as math lists of that one expression, and a stored list
//   that holds anything else is refused with an archive exception.
// None of them lays itself out or writes markup yet (empty extent, no markup).

#include "math/mmatrix.h"
#include "math/mprintable.h"
#include "math/msummation.h"

#include "foundation/cobject.h"

#include <QList>

#include <vector>

class CArchive;
class MExpression;
class MMathList;
class QFont;
class QPainter;
struct MIntPoint;

// The shared behaviour of the stand-in payloads: no drawing, no markup.
class MPayloadStandIn : public CObject, public MPrintable
{
public:
    MTextExtent draw(QPainter*, MIntPoint&, int) override { return MTextExtent(); }
    bool canWriteMarkup(int) const override { return false; }
    MTextExtent layout(QPainter*, MIntPoint&, const QFont&, int) { return MTextExtent(); }
};

class MEvaluation : public MPayloadStandIn
{
public:
    MEvaluation();
    // At a value: bar form 1.
    MEvaluation(const MExpression& expression, const MExpression& value, int form);
    // From a lower to an upper bound: bar form 2.
    MEvaluation(const MExpression& expression, const MExpression& from, const MExpression& to);
    MEvaluation(const MEvaluation& other);
    MEvaluation& operator=(const MEvaluation& other);
    ~MEvaluation() override;

    bool hasParts() const { return m_expression != nullptr; }
    int barKind() const { return m_barKind; }
    const MExpression* expression() const { return m_expression; }
    const MExpression* atOrFrom() const { return m_atOrFrom; }
    const MExpression* to() const { return m_to; }
    bool isEqual(const MEvaluation& other) const;
    int computeHash() const;
    QList<MPrintable*> getChildren() const override;
    void Serialize(CArchive& ar) override;

private:
    void deleteParts();

    int m_barKind;
    MExpression* m_expression;
    MExpression* m_atOrFrom;
    MExpression* m_to;
    // The value lists of the last store, alive while the archive may refer to them.
    QList<MMathList*> m_storedLists;
};

class MIntegral : public MPayloadStandIn
{
public:
    MIntegral();
    MIntegral(const MExpression& integrand, const MExpression& variable);
    MIntegral(const MIntegral& other);
    MIntegral& operator=(const MIntegral& other);
    ~MIntegral() override;

    bool hasIntegrand() const { return m_integrand != nullptr; }
    const MExpression* integrand() const { return m_integrand; }
    const MExpression* variable() const { return m_variable; }
    // Takes ownership of both.
    void setIntegrand(MExpression* integrand, MExpression* variable);
    void setBounds(const MExpression& lower, const MExpression& upper);
    bool isEqual(const MIntegral& other) const;
    int computeHash() const;
    QList<MPrintable*> getChildren() const override;
    void Serialize(CArchive& ar) override;

private:
    void deleteParts();

    MExpression* m_integrand;
    MExpression* m_variable;
    MExpression* m_lower;
    MExpression* m_upper;
    // The bound lists of the last store, alive while the archive may refer to them.
    QList<MMathList*> m_storedLists;
};

