/*
 * Registers three small classes for archive tests, stores and loads the fields of MTestRecord in
 * one fixed order, and deletes what a load created.
 */
#include "testobjects.h"

M_IMPLEMENT_SERIAL(MTestRecord, CObject, 1)
M_IMPLEMENT_SERIAL(MTestVersioned, CObject, qint32(0x80000001u))
M_IMPLEMENT_SERIAL(MTestTransient, CObject, 0xFFFF)

void MTestRecord::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(number).writeDouble(ratio).writeBool(flag);
        ar << text;
        ar.WriteObject(link);
    } else {
        loadedSchema = ar.getObjectSchema();
        // The reads repeat the order of the writes above, since each value is taken back by its
        // position.
        ar.readInt32(number).readDouble(ratio).readBool(flag);
        ar >> text;
        link = ar.ReadObject(nullptr);
    }
    children.Serialize(ar);
}

void MTestVersioned::Serialize(CArchive& ar)
{
    if (ar.isLoading())
        loadedSchema = ar.getObjectSchema();
}

void registerTestObjects()
{
    MTestRecord::classRecord();
    MTestVersioned::classRecord();
    MTestTransient::classRecord();
}

void releaseCreated(CArchive& ar)
{
    for (CObject* obj : ar.createdObjects())
        delete obj;
}
