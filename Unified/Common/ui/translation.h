#pragma once

// The program's translation, embedded in the resource folder ":/Lang/".

#include <QString>

// Loads the translation file name from ":/Lang/" (exactly that name: no
// suffix added, no delimiters searched) into a translator owned by the Qt
// application and installs it. On failure nothing is installed, the source
// texts stay in force and the result is false.
bool loadTranslation(const QString& name);
