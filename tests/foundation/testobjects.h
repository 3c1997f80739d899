#pragma once

// Small registered classes for archive tests. None of them owns another
// object, so a test can release everything an archive created in one sweep.

#include "foundation/carchive.h"
#include "foundation/cptrlist.h"

class MTestRecord : public CObject
{
    M_DECLARE_SERIAL(MTestRecord)

public:
    qint32 number = 0;
    double ratio = 0.0;
    bool flag = false;
    CString text;
    CObject* link = nullptr; // not owned
    CObList children;        // elements not owned
    int loadedSchema = -1;

    void Serialize(CArchive& ar) override;
};

// Registered with the versionable bit set.
class MTestVersioned : public CObject
{
    M_DECLARE_SERIAL(MTestVersioned)

public:
    int loadedSchema = -1;
    void Serialize(CArchive& ar) override;
};

// Registered as not serialisable.
class MTestTransient : public CObject
{
    M_DECLARE_SERIAL(MTestTransient)
};

void registerTestObjects();
// Deletes every object the archive created while loading.
void releaseCreated(CArchive& ar);
