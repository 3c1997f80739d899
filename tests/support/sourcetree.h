#pragma once
// Paths into the source checkout (reference pictures, fuzz seeds, scripts).
// The checkout's folder is compiled into one file only, so that the test
// objects do not depend on where the clone lies and a compiler cache can
// share them between clones.

#include <QString>

// The absolute path of `relative` (which starts with '/') in the checkout.
QString sourceTreePath(const char* relative);
