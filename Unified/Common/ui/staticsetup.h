#pragma once

// The start-up sequence that builds the class records, constants, locks and
// the application object in their fixed order. main and every test program
// call runStaticSetUp() first; calling it again does nothing.

// The registration table that the set-up builds from; included here for
// the programs and tests that read it.
#include "document/classtable.h"

void runStaticSetUp();
