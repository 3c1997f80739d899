#pragma once

// The object model shared by every persistent class: a polymorphic root and
// a class record that names the class in archives and creates instances of
// it by name.

#include "cstring.h"

class CArchive;
class CObject;
class CRuntimeClass;

class CObject
{
public:
    CObject() = default;
    // A copy is a new object: it was loaded by no archive.
    CObject(const CObject&) noexcept {}
    CObject& operator=(const CObject&) noexcept { return *this; }
    // Tells the archives open on this thread that the object is gone, so
    // that none of them ever hands out or writes back its address.
    virtual ~CObject();
    virtual void Serialize(CArchive& ar);
    virtual CRuntimeClass* getRuntimeClass() const;
    // No class gives this hook a body; it keeps the root's operation list whole.
    virtual void emptyHook() {}

    static CRuntimeClass* classRecord();

    bool isKindOf(const CRuntimeClass* cls) const;

private:
    friend class CArchive;
    // The loading archive that created the object, and its entry there, so
    // that the archive forgets it in constant time when it dies. The
    // archive clears both when it goes first.
    const CArchive* m_loadedBy = nullptr;
    qint32 m_loadSlot = -1;
};

class CRuntimeClass
{
public:
    using Factory = CObject* (*)();

    // Only the low 16 bits are ever stored. 0xFFFF marks a class that cannot
    // be stored; the top bit marks a versionable class.
    static constexpr qint32 kNotSerializable = 0xFFFF;
    static constexpr qint32 kVersionableBit = qint32(0x80000000u);

    CRuntimeClass(const char* className, const char* baseClassName, Factory factory, qint32 schema);
    virtual ~CRuntimeClass() = default;
    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;

    virtual CString getClassName() const { return m_className; }
    virtual CString getBaseClassName() const { return m_baseClassName; }
    virtual CObject* CreateObject() const;

    const CString& className() const { return m_className; }
    qint32 schema() const { return m_schema; }
    bool hasFactory() const { return m_factory != nullptr; }

    // Walks the base-class names through the registry.
    bool isDerivedFrom(const CRuntimeClass* base) const;

private:
    CString m_className;
    CString m_baseClassName;
    qint32 m_schema;
    Factory m_factory;
};

// The process-wide registry of class records by exact, case-sensitive name.
void registerRuntimeClass(const CString& name, CRuntimeClass* record);
CRuntimeClass* findRuntimeClass(const CString& name);
// Drops the registry; every later look-up yields null until something registers again.
void releaseRuntimeClassRegistry();

// Declares the record, its accessor and the factory of a registered class.
#define M_DECLARE_SERIAL(ClassName)                                   \
public:                                                               \
    static CRuntimeClass* classRecord();                              \
    CRuntimeClass* getRuntimeClass() const override;                  \
    static CObject* createObject();

// Defines them; the record is built, and registered, on first use, which the
// static set-up triggers in its table's order.
#define M_IMPLEMENT_SERIAL(ClassName, BaseName, Schema)               \
    CRuntimeClass* ClassName::classRecord()                           \
    {                                                                 \
        static CRuntimeClass record(#ClassName, #BaseName,            \
                                    &ClassName::createObject, Schema);\
        return &record;                                               \
    }                                                                 \
    CRuntimeClass* ClassName::getRuntimeClass() const                 \
    {                                                                 \
        return ClassName::classRecord();                              \
    }                                                                 \
    CObject* ClassName::createObject() { return new ClassName; }
