#pragma once

// The refusal of a stored object whose version is newer than any this build
// writes: the file comes from a later release. Loaders call
// throwLoadingFutureVersion before reading any further field.

#include "foundation/mexception.h"

class CArchive;

class MLoadingFutureVersionException : public MException
{
public:
    explicit MLoadingFutureVersionException(const QString& message) : MException(message) {}
    MLoadingFutureVersionException(const MLoadingFutureVersionException& other) = default;

    void raise() const override { throw *this; }
    MLoadingFutureVersionException* clone() const override
    {
        return new MLoadingFutureVersionException(*this);
    }
};

// Throws the exception with the translated "Loading an assignment saved with
// a more recent version".
[[noreturn]] void throwLoadingFutureVersion();

// Reads a stored object's version (a 32-bit number) and throws as above when
// it is newer than known, the newest this build writes.
void readVersion(CArchive& ar, int known);
