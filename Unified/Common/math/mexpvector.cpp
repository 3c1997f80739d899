#include "mexpvector.h"

#include "math/mexpression.h"

#include "foundation/carchive.h"
#include "util/mloadingfutureversionexception.h"

namespace {

constexpr qint32 kVectorVersion = 1;
// A new vector variable is the symbol "0" to the power 1.
constexpr quint8 kDefaultVectorSymbol = '0';

} // namespace

M_IMPLEMENT_SERIAL(MExpVector2D, CObject, 1)
M_IMPLEMENT_SERIAL(MExpVector3D, CObject, 1)

// ---- MExpVectorBase ----------------------------------------------------

MExpVectorBase::MExpVectorBase(int dimension) : m_components(dimension, 1), m_dimension(dimension) {}

MExpVectorBase::MExpVectorBase(const MExpVectorBase& other)
    : CObject(), MPrintable(), m_components(other.m_components), m_dimension(other.m_dimension)
{
}

MExpVectorBase& MExpVectorBase::operator=(const MExpVectorBase& other)
{
    if (this != &other) {
        m_dimension = other.m_dimension;
        m_components = other.m_components;
    }
    return *this;
}

MExpVectorBase::~MExpVectorBase() = default;

void MExpVectorBase::setComponent(int index, const MExpression& value)
{
    m_components.setEntry(index + 1, 1, value);
}

bool MExpVectorBase::isEqual(const MExpVectorBase& other) const
{
    return m_components.isStructurallyEqual(other.m_components);
}

void MExpVectorBase::serializeComponents(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kVectorVersion);
        m_components.Serialize(ar);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kVectorVersion)
        throwLoadingFutureVersion();
    m_components.Serialize(ar);
}

// ---- MExpVector2D and MExpVector3D -------------------------------------

MExpVector2D::MExpVector2D() : MExpVectorBase(2) {}

MExpVector2D::MExpVector2D(const MExpression& x, const MExpression& y) : MExpVectorBase(2)
{
    setComponent(0, x);
    setComponent(1, y);
}

MExpVector2D& MExpVector2D::operator=(const MExpVector2D& other)
{
    MExpVectorBase::operator=(other);
    setHeadPoint(other.m_headPoint);
    setTailPoint(other.m_tailPoint);
    return *this;
}

MExpVector3D::MExpVector3D() : MExpVectorBase(3) {}

MExpVector3D::MExpVector3D(const MExpression& x, const MExpression& y, const MExpression& z)
    : MExpVectorBase(3)
{
    setComponent(0, x);
    setComponent(1, y);
    setComponent(2, z);
}

MExpVector3D& MExpVector3D::operator=(const MExpVector3D& other)
{
    MExpVectorBase::operator=(other);
    m_headTuple = other.m_headTuple;
    m_tailTuple = other.m_tailTuple;
    return *this;
}

// ---- MVectorVar --------------------------------------------------------

MVectorVar::MVectorVar() : m_name(kDefaultVectorSymbol, 1) {}

MVectorVar::MVectorVar(const MVariable& name, const CString& text) : m_name(name), m_text(text) {}

int MVectorVar::computeHash() const
{
    // TEMPORARY: the symbol code alone, until the vector variable's own hash lands.
    return int(m_name.code()) * 31;
}

void MVectorVar::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kVectorVersion);
        m_name.writeToArchive(ar);
        ar << m_text;
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kVectorVersion)
        throwLoadingFutureVersion();
    m_name.readFromArchive(ar);
    ar >> m_text;
}
