/*
 * Implements the root object class and the records that describe its descendants. Building a
 * record enters it into a global table under its class name, and the ancestry test follows base
 * names from record to record through that table, so a base class must be registered for the walk
 * to go past it. Destroying an object notifies the archives.
 */
#include "cobject.h"

#include "carchive.h"

#include <QHash>

namespace {

// Filled during the static set-up on the main thread and only read
// afterwards, so it takes no lock.
QHash<CString, CRuntimeClass*>* g_registry = nullptr;

} // namespace

CObject::~CObject()
{
    CArchive::forgetDestroyedObject(this);
}

void CObject::Serialize(CArchive&) {}

CRuntimeClass* CObject::classRecord()
{
    // The low 16 bits of schema -1 are 0xFFFF, which equals kNotSerializable, and the null factory
    // makes CreateObject return null.
    static CRuntimeClass record("CObject", nullptr, nullptr, -1);
    return &record;
}

CRuntimeClass* CObject::getRuntimeClass() const
{
    return CObject::classRecord();
}

bool CObject::isKindOf(const CRuntimeClass* cls) const
{
    const CRuntimeClass* own = getRuntimeClass();
    return own && own->isDerivedFrom(cls);
}

CRuntimeClass::CRuntimeClass(const char* className, const char* baseClassName, Factory factory,
                             qint32 schema)
    : m_className(className)
    , m_baseClassName(baseClassName)
    , m_schema(schema)
    , m_factory(factory)
{
    registerRuntimeClass(m_className, this);
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_factory ? m_factory() : nullptr;
}

bool CRuntimeClass::isDerivedFrom(const CRuntimeClass* base) const
{
    if (!base)
        return false;
    const CRuntimeClass* cls = this;
    // The chain of a registered class is short; the bound guards against a
    // registry whose names form a loop.
    for (int steps = 0; cls && steps < 64; ++steps) {
        if (cls == base || cls->m_className == base->m_className)
            return true;
        if (cls->m_baseClassName.isEmpty())
            return false;
        // A direct base matches by name alone, so this step needs no look-up.
        if (cls->m_baseClassName == base->m_className)
            return true;
        cls = findRuntimeClass(cls->m_baseClassName);
    }
    return false;
}

void registerRuntimeClass(const CString& name, CRuntimeClass* record)
{
    if (!g_registry)
        g_registry = new QHash<CString, CRuntimeClass*>;
    // A second record under the same name replaces the first.
    g_registry->insert(name, record);
}

CRuntimeClass* findRuntimeClass(const CString& name)
{
    if (!g_registry)
        return nullptr;
    return g_registry->value(name, nullptr);
}

void releaseRuntimeClassRegistry()
{
    // Only the table is freed; the records it points to are not owned by it.
    delete g_registry;
    g_registry = nullptr;
}
