// TEMPORARY STAND-INS: see mexpressionpayloads.h.

#include "mexpressionpayloads.h"

#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "util/mloadingfutureversionexception.h"

#include <initializer_list>

namespace {

constexpr qint32 kPartsVersion = 1;

MExpression* copyOf(const MExpression* e)
{
    return e ? new MExpression(*e) : nullptr;
}

void assignPart(MExpression*& target, const MExpression* source)
{
    if (target == source)
        return;
    MExpression* copy = copyOf(source);
    delete target;
    target = copy;
}

bool partsEquivalent(const MExpression* a, const MExpression* b)
{
    if (!a || !b)
        return a == b;
    return a->isEquivalentTo(*b);
}

quint32 partHash(const MExpression* e)
{
    return e ? quint32(e->computeHash()) : 0u;
}

// Position-dependent mix of part hashes.
quint32 mixHashes(std::initializer_list<quint32> hashes)
{
    quint32 v = 0;
    quint32 i = 1;
    for (quint32 h : hashes)
        v = (v * 31u) ^ (i++ * h);
    return v;
}

MExpression* readExpression(CArchive& ar)
{
    CArchive::NestingGuard guard(ar);
    auto* e = new MExpression;
    try {
        e->readFromArchive(ar);
    } catch (...) {
        delete e;
        throw;
    }
    return e;
}

void readFutureVersionGuard(CArchive& ar, qint32 newest)
{
    qint32 version = 0;
    ar.readInt32(version);
    if (version > newest)
        throwLoadingFutureVersion();
}

// Bounds and values are math lists in the stored form; the stand-ins hold
// the single expression such a list holds as a rule.
// The archive knows stored objects by address, so each list written is kept
// by its payload until the next store: a freed one could share its address
// with a later one and be written as a reference back to it.
void writeListPart(CArchive& ar, const MExpression& part, QList<MMathList*>& kept)
{
    auto* list = new MMathList(MMathObject(part));
    kept.append(list);
    archiveMathList(ar, *list);
}

MExpression* readListPart(CArchive& ar, const char* what)
{
    CArchive::NestingGuard guard(ar);
    MMathList list;
    archiveMathList(ar, list);
    const MExpression* single = list.singleExpression();
    if (!single)
        throw MArchiveException(
            QStringLiteral("%1 with a bound or value other than one expression cannot be read yet").arg(what));
    return new MExpression(*single);
}

// The parts that are there, in order.
QList<MPrintable*> presentParts(std::initializer_list<MExpression*> parts)
{
    QList<MPrintable*> list;
    for (MExpression* e : parts) {
        if (e)
            list << e;
    }
    return list;
}

} // namespace

// ---- MEvaluation -------------------------------------------------------

MEvaluation::MEvaluation() : m_barKind(1), m_expression(nullptr), m_atOrFrom(nullptr), m_to(nullptr) {}

MEvaluation::MEvaluation(const MExpression& expression, const MExpression& value, int form)
    : m_barKind(form), m_expression(new MExpression(expression)), m_atOrFrom(new MExpression(value)),
      m_to(nullptr)
{
}

MEvaluation::MEvaluation(const MExpression& expression, const MExpression& from, const MExpression& to)
    : m_barKind(2), m_expression(new MExpression(expression)), m_atOrFrom(new MExpression(from)),
      m_to(new MExpression(to))
{
}

MEvaluation::MEvaluation(const MEvaluation& other) : MEvaluation()
{
    *this = other;
}

MEvaluation& MEvaluation::operator=(const MEvaluation& other)
{
    m_barKind = other.m_barKind;
    assignPart(m_expression, other.m_expression);
    assignPart(m_atOrFrom, other.m_atOrFrom);
    assignPart(m_to, other.m_to);
    return *this;
}

MEvaluation::~MEvaluation()
{
    qDeleteAll(m_storedLists);
    deleteParts();
}

void MEvaluation::deleteParts()
{
    delete m_expression;
    delete m_atOrFrom;
    delete m_to;
    m_expression = m_atOrFrom = m_to = nullptr;
}

bool MEvaluation::isEqual(const MEvaluation& other) const
{
    return m_barKind == other.m_barKind && partsEquivalent(m_expression, other.m_expression)
        && partsEquivalent(m_atOrFrom, other.m_atOrFrom) && partsEquivalent(m_to, other.m_to);
}

int MEvaluation::computeHash() const
{
    return int(mixHashes({ quint32(m_barKind), partHash(m_expression), partHash(m_atOrFrom), partHash(m_to) }));
}

QList<MPrintable*> MEvaluation::getChildren() const
{
    return presentParts({ m_expression, m_atOrFrom, m_to });
}

void MEvaluation::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kPartsVersion);
        const bool parts = m_expression && m_atOrFrom && (m_barKind == 1 || m_barKind == 2);
        ar.writeInt32(parts ? 1 : 0);
        if (!parts)
            return;
        ar.writeInt32(m_barKind);
        m_expression->writeToArchive(ar);
        qDeleteAll(m_storedLists);
        m_storedLists.clear();
        writeListPart(ar, *m_atOrFrom, m_storedLists);
        ar.writeInt32(m_to ? 1 : 0);
        if (m_to)
            writeListPart(ar, *m_to, m_storedLists);
        return;
    }
    readFutureVersionGuard(ar, kPartsVersion);
    qint32 present = 0;
    ar.readInt32(present);
    deleteParts();
    if (!present)
        return;
    try {
        qint32 kind = 0;
        ar.readInt32(kind);
        m_barKind = kind;
        m_expression = readExpression(ar);
        m_atOrFrom = readListPart(ar, "An evaluation");
        qint32 hasTo = 0;
        ar.readInt32(hasTo);
        if (hasTo)
            m_to = readListPart(ar, "An evaluation");
    } catch (...) {
        deleteParts();
        throw;
    }
}

// ---- MIntegral ---------------------------------------------------------

MIntegral::MIntegral() : m_integrand(nullptr), m_variable(nullptr), m_lower(nullptr), m_upper(nullptr) {}

MIntegral::MIntegral(const MExpression& integrand, const MExpression& variable) : MIntegral()
{
    setIntegrand(new MExpression(integrand), new MExpression(variable));
}

MIntegral::MIntegral(const MIntegral& other) : MIntegral()
{
    *this = other;
}

MIntegral& MIntegral::operator=(const MIntegral& other)
{
    assignPart(m_integrand, other.m_integrand);
    assignPart(m_variable, other.m_variable);
    assignPart(m_lower, other.m_lower);
    assignPart(m_upper, other.m_upper);
    return *this;
}

MIntegral::~MIntegral()
{
    qDeleteAll(m_storedLists);
    deleteParts();
}

void MIntegral::deleteParts()
{
    delete m_integrand;
    delete m_variable;
    delete m_lower;
    delete m_upper;
    m_integrand = m_variable = m_lower = m_upper = nullptr;
}

void MIntegral::setIntegrand(MExpression* integrand, MExpression* variable)
{
    if (integrand != m_integrand)
        delete m_integrand;
    if (variable != m_variable)
        delete m_variable;
    m_integrand = integrand;
    m_variable = variable;
}

void MIntegral::setBounds(const MExpression& lower, const MExpression& upper)
{
    assignPart(m_lower, &lower);
    assignPart(m_upper, &upper);
}

bool MIntegral::isEqual(const MIntegral& other) const
{
    return partsEquivalent(m_integrand, other.m_integrand) && partsEquivalent(m_variable, other.m_variable)
        && partsEquivalent(m_lower, other.m_lower) && partsEquivalent(m_upper, other.m_upper);
}

int MIntegral::computeHash() const
{
    return int(mixHashes({ partHash(m_integrand), partHash(m_variable), partHash(m_lower), partHash(m_upper) }));
}

QList<MPrintable*> MIntegral::getChildren() const
{
    return presentParts({ m_integrand, m_variable, m_lower, m_upper });
}

void MIntegral::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kPartsVersion);
        for (const MExpression* part : { m_integrand, m_variable }) {
            ar.writeInt32(part ? 1 : 0);
            if (part)
                part->writeToArchive(ar);
        }
        qDeleteAll(m_storedLists);
        m_storedLists.clear();
        for (const MExpression* bound : { m_lower, m_upper }) {
            ar.writeInt32(bound ? 1 : 0);
            if (bound)
                writeListPart(ar, *bound, m_storedLists);
        }
        return;
    }
    readFutureVersionGuard(ar, kPartsVersion);
    deleteParts();
    try {
        for (MExpression** part : { &m_integrand, &m_variable }) {
            qint32 present = 0;
            ar.readInt32(present);
            if (present)
                *part = readExpression(ar);
        }
        for (MExpression** bound : { &m_lower, &m_upper }) {
            qint32 present = 0;
            ar.readInt32(present);
            if (present)
                *bound = readListPart(ar, "An integral");
        }
    } catch (...) {
        deleteParts();
        throw;
    }
}
