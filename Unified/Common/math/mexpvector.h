#pragma once

// The vector payloads of expression nodes: a vector variable (MVectorVar,
// kind 42), written as a letter with a vector accent or as a name of two or
// more characters, and vectors given by their components in two and three
// dimensions (MExpVector2D, kind 43, and MExpVector3D, kind 44). The
// components are a column matrix of expressions. Points and tuples are
// numeric companions set only when a vector is built from components; they
// are neither compared nor stored.
//
// How a vector variable is marked (bold or arrow) follows the vector-style
// preference (vectorStyle, mnotationstyles.h).

#include "math/mmatrix.h"
#include "math/morderedntuple.h"
#include "math/mpoint.h"
#include "math/mprintable.h"
#include "math/mvariable.h"

#include "foundation/cobject.h"
#include "foundation/cstring.h"

class CArchive;
class MExpression;
class MMathObject;
class QFont;

class MExpVectorBase : public CObject, public MPrintable
{
public:
    explicit MExpVectorBase(int dimension);
    MExpVectorBase(const MExpVectorBase& other);
    MExpVectorBase& operator=(const MExpVectorBase& other) { return assign(other); }
    MExpVectorBase& assign(const MExpVectorBase& other);
    ~MExpVectorBase() override;

    int dimension() const { return m_dimension; }
    const MMatrix& components() const { return m_components; }
    MMatrix& components() { return m_components; }
    // 0-based; null outside the vector.
    MExpression* component(int index) const { return m_components.entry(index + 1, 1); }
    void setComponent(int index, const MExpression& value);

    // Arithmetic in place. Vectors of different dimension add to default
    // (zero) components.
    void addInPlace(const MExpVectorBase& other);
    void multiplyBy(const MExpression& k);
    // root(2, c1^2 + c2^2 [+ c3^2]).
    MExpression magnitudeExpression() const;

    // Same components; dimensions, points and tuples are not compared.
    bool isEqual(const MExpVectorBase& other) const;
    bool isComplete() const;
    bool containsKind(int kind) const;
    bool isSingleLine() const;
    void invalidateLayout();
    int computeHash() const;

    // "<a, b>" and "vector(a, b)".
    CString toText() const;
    CString toSourceText() const;

    MTextExtent layoutVector(MTextExtent& extent, QPainter* painter, MIntPoint& position, const QFont& font,
                             bool measureOnly);
    // The node's entry: flags 1 measure only, 0 paint.
    MTextExtent layout(QPainter* painter, MIntPoint& position, const QFont& font, int flags);

    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override { return m_components.getChildren(); }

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
    // endPoint becomes the components' values, startPoint the origin.
    MExpVector2D(const MExpression& x, const MExpression& y);
    MExpVector2D(const MExpVector2D& other) = default;
    MExpVector2D& operator=(const MExpVector2D& other);
    ~MExpVector2D() override = default;

    const MPoint& endPoint() const { return m_endPoint; }
    const MPoint& startPoint() const { return m_startPoint; }
    // The components' values, or (0, 0) with ok false when one does not evaluate.
    MVector numericValue(bool* ok = nullptr) const;

    void Serialize(CArchive& ar) override { serializeComponents(ar); }

private:
    MPoint m_endPoint;
    MPoint m_startPoint;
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

    const MOrderedNTuple& endTuple() const { return m_endTuple; }
    const MOrderedNTuple& startTuple() const { return m_startTuple; }

    void Serialize(CArchive& ar) override { serializeComponents(ar); }

private:
    MOrderedNTuple m_endTuple;
    MOrderedNTuple m_startTuple;
};

class MVectorVar : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MVectorVar)
public:
    // The symbol "0" to the power 1, no name.
    MVectorVar();
    // The symbol with exponent 1; takes ownership of the subscript (may be null).
    MVectorVar(quint8 code, MMathObject* subscript);
    MVectorVar(const MVectorVar& other) = default;
    MVectorVar& operator=(const MVectorVar& other) { return assign(other); }
    MVectorVar& assign(const MVectorVar& other);
    ~MVectorVar() override = default;

    const MVariable& variable() const { return m_variable; }
    MVariable& variable() { return m_variable; }
    const CString& name() const { return m_name; }
    void setName(const CString& name) { m_name = name; }
    // A named vector shows its name alone and ignores its variable.
    bool isNamed() const { return !m_name.isEmpty(); }

    // Reads the text between "vector(" and ")"; false when it is refused.
    bool readName(const CString& text);
    bool needsSimplifying() const;

    CString toText() const;
    CString toSourceText() const;
    bool isComplete() const;
    bool containsKind(int kind) const;
    bool getMaxConstantValue(double& out) const;
    int computeHash() const;
    bool isSingleLine() const;
    // Named vectors compare by name, unnamed ones by their variable.
    bool isEqual(const MVectorVar& other) const;

    MTextExtent layoutVectorVar(MTextExtent& extent, QPainter* painter, MIntPoint& position, const QFont& font,
                                bool measureOnly);
    // The node's entry: flags 1 measure only, 0 paint.
    MTextExtent layout(QPainter* painter, MIntPoint& position, const QFont& font, int flags);

    MTextExtent draw(QPainter* painter, MIntPoint& origin, int flags) override;
    bool canWriteMarkup(int mode) const override;
    CString getMarkup(int mode) const override;
    QList<MPrintable*> getChildren() const override { return m_variable.subscriptChildren(); }

    // Version 1, the variable's record, the name.
    void Serialize(CArchive& ar) override;

private:
    MVariable m_variable;
    CString m_name;
};
