#pragma once

// A painter in page units on a tiny scratch image, for measuring. Images,
// unlike pixmaps, may be painted on worker threads, where questions are
// measured while they are made. The shared one of util serves here.

#include "util/twipspainter.h"

using MScratchPainter = MScratchTwipsPainter;
