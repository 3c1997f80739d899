#pragma once

// The start of the kit's own programs (the SymPy checks' line writers, the
// seed digests): the static set-up, the offscreen platform unless the
// environment names one, the application and the C locale for numbers.

#include <QApplication>

#include <memory>

std::unique_ptr<QApplication> startKitProgram(int& argc, char** argv);
