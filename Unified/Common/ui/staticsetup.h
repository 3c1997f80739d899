#pragma once

// The start-up sequence that builds the class records, constants, locks and
// the application object in their fixed order. main and every test program
// call runStaticSetUp() first; calling it again does nothing.

class CRuntimeClass;

void runStaticSetUp();

// One row of the registration table: every persistent class by its stored
// name, in registration order. A row's record is null until its class is built.
struct MClassTableRow
{
    const char* name;
    CRuntimeClass* (*record)();
};

int classTableSize();
const MClassTableRow& classTableRow(int index);

// Enters every built record into the registry again (after it was released).
void registerClassRecords();
