#pragma once

// Helpers for tests that store objects and read them back through an archive.

#include "foundation/carchive.h"

#include <QByteArray>

#include <functional>
#include <random>

// Runs fn on a storing archive over a memory buffer and returns the bytes.
QByteArray storeWith(const std::function<void(CArchive&)>& fn);
// Runs fn on a loading archive over the bytes.
void loadWith(const QByteArray& bytes, const std::function<void(CArchive&)>& fn);

QByteArray storeObject(const CObject* obj);
CObject* loadObject(const QByteArray& bytes, CRuntimeClass* expected = nullptr);

// "FF FF 00 00" style text of bytes, for readable byte-for-byte checks.
QByteArray hexBytes(const QByteArray& bytes);
QByteArray fromHex(const char* spacedHex);

// A damaged copy of valid archive bytes: the number of random edits (a byte
// changed, up to four removed, or one inserted); never empty.
QByteArray mutatedBytes(const QByteArray& valid, int edits, std::mt19937& rng);
