#pragma once

// The vector payloads of expression nodes: a named vector (MVectorVar, kind
// 42) and vectors given by their components in two and three dimensions
// (MExpVector2D, kind 43, and MExpVector3D, kind 44). The components are a
// column matrix of expressions. Points and tuples are numeric companions set
// only when a vector is built from components; they are neither compared nor
// stored. Vectors are stored in place inside the expression record.
//
// Their layout and markup are built by later work; for now they draw nothing.

#include "math/mexpressionpayloads.h"
#include "math/morderedntuple.h"
#include "math/mprintable.h"
#include "math/mvariable.h"

#include "foundation/cobject.h"
#include "foundation/cstring.h"

class CArchive;
class MExpression;
class QFont;

// The numeric end of a 2-D vector arrow. It has the fields of the plane
// point, which replaces it here once the point class lands.
struct MExpVectorPoint
{
    double x = 0;
    double y = 0;
};

class MExpVectorBase : public CObject, public MPrintable
{
public:
    explicit MExpVectorBase(int dimension);
    MExpVectorBase(const MExpVectorBase& other);
    MExpVectorBase& operator=(const MExpVectorBase& other);
    ~MExpVectorBase() override;

    int dimension() const { return m_dimension; }
    const MMatrix& components() const { return m_components; }
    MMatrix& components() { return m_components; }
    // 0-based; null outside the vector.
    MExpression* component(int index) const { return m_components.entry(index + 1, 1); }
    void setComponent(int index, const MExpression& value);

    // Same components; dimensions, points and tuples are not compared.
    bool isEqual(const MExpVectorBase& other) const;
    int computeHash() const { return m_components.computeHash(); }

    MTextExtent draw(QPainter*, MIntPoint&, int) override { return MTextExtent(); }
    bool canWriteMarkup(int) const override { return false; }
    QList<MPrintable*> getChildren() const override { return m_components.getChildren(); }
    MTextExtent layout(QPainter*, MIntPoint&, const QFont&, int) { return MTextExtent(); }

protected:
    // Version 1, then the component matrix's record.
    void serializeComponents(CArchive& ar);

private:
    MMatrix m_components;
    int m_dimension;
};

class MExpVector2D : public MExpVectorBase
{
    M_DECLARE_SERIAL(MExpVector2D)
public:
    MExpVector2D();
    MExpVector2D(const MExpression& x, const MExpression& y);
    MExpVector2D(const MExpVector2D& other) = default;
    MExpVector2D& operator=(const MExpVector2D& other);
    ~MExpVector2D() override = default;

    const MExpVectorPoint& headPoint() const { return m_headPoint; }
    const MExpVectorPoint& tailPoint() const { return m_tailPoint; }
    void setHeadPoint(const MExpVectorPoint& p) { m_headPoint = p; }
    void setTailPoint(const MExpVectorPoint& p) { m_tailPoint = p; }

    void Serialize(CArchive& ar) override { serializeComponents(ar); }

private:
    MExpVectorPoint m_headPoint;
    MExpVectorPoint m_tailPoint;
};

class MExpVector3D : public MExpVectorBase
{
    M_DECLARE_SERIAL(MExpVector3D)
public:
    MExpVector3D();
    MExpVector3D(const MExpression& x, const MExpression& y, const MExpression& z);
    MExpVector3D(const MExpVector3D& other) = default;
    MExpVector3D& operator=(const MExpVector3D& other);
    ~MExpVector3D() override = default;

    const MOrderedNTuple& headTuple() const { return m_headTuple; }
    const MOrderedNTuple& tailTuple() const { return m_tailTuple; }
    MOrderedNTuple& headTuple() { return m_headTuple; }
    MOrderedNTuple& tailTuple() { return m_tailTuple; }

    void Serialize(CArchive& ar) override { serializeComponents(ar); }

private:
    MOrderedNTuple m_headTuple;
    MOrderedNTuple m_tailTuple;
};

class MVectorVar : public CObject, public MPrintable
{
public:
    // The symbol "0" to the power 1.
    MVectorVar();
    MVectorVar(const MVariable& name, const CString& text);
    MVectorVar(const MVectorVar& other) = default;
    MVectorVar& operator=(const MVectorVar& other) = default;
    ~MVectorVar() override = default;

    const MVariable& name() const { return m_name; }
    MVariable& name() { return m_name; }
    const CString& text() const { return m_text; }
    void setText(const CString& text) { m_text = text; }

    // The same variable; the texts are not compared.
    bool isEqual(const MVectorVar& other) const { return MVariable::isSameVariable(m_name, other.m_name); }
    int computeHash() const;

    MTextExtent draw(QPainter*, MIntPoint&, int) override { return MTextExtent(); }
    bool canWriteMarkup(int) const override { return false; }
    QList<MPrintable*> getChildren() const override { return m_name.subscriptChildren(); }
    MTextExtent layout(QPainter*, MIntPoint&, const QFont&, int) { return MTextExtent(); }

    // Version 1, the variable's record, the text.
    void Serialize(CArchive& ar) override;

private:
    MVariable m_name;
    CString m_text;
};
