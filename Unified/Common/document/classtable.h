#pragma once

// Every persistent class by the name stored in saved files, in registration
// order: reading any file needs it, so it lives beside the document, below
// the program's windows. The names are the stored identity of every object
// and never change; the order is the order of registration.

class CRuntimeClass;

// One row of the registration table. A row's record is null for a class
// that a higher layer registers itself (the topics, the custom questions).
struct MClassTableRow
{
    const char* name;
    CRuntimeClass* (*record)();
};

int classTableSize();
const MClassTableRow& classTableRow(int index);

// Builds (and so registers) the records of the rows from first to last,
// inclusive, skipping rows without a record.
void registerClassTableRows(const char* first, const char* last);

// Enters every built record into the registry again (after it was released).
void registerClassRecords();
