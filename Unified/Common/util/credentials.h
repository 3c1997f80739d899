#pragma once

// Byte routines around signing in to the online service: the keyed block
// scrambler applied to the e-mail address and the password, the wipes that
// overwrite a credential in memory before it is released, and the byte cycle
// of request signing.
//
// Nothing here logs, shows or keeps a credential; every buffer that held one
// is wiped before it is released.

#include "foundation/cstring.h"

#include <QByteArray>
#include <QString>

class QSettings;

// The scrambler's key is 25 bytes, read as a 5 x 5 matrix M with
// M[r][c] = key[r + 5c]. The service decodes with the inverse matrix, so the
// key's determinant must be odd (invertible modulo 256).
constexpr int kScramblerKeySize = 25;
// The setting that holds the key as 50 hexadecimal digits. When it is absent
// or not a usable key, the key the service has always expected is used.
extern const char* const kCredentialScramblerKeySetting;

QByteArray defaultCredentialScramblerKey();
// The key from the setting in the user's settings (or the given ones), else
// the default.
QByteArray credentialScramblerKey();
QByteArray credentialScramblerKey(const QSettings& settings);
// True for 25 bytes whose matrix is invertible modulo 256.
bool isUsableScramblerKey(const QByteArray& key);

// Scrambles n bytes into 5 * (n / 4 + 1) bytes: a fill count byte
// (12 + 3 - n % 4), the data and the filler bytes, cut into groups of four,
// each group with one more random byte multiplied by M. The random bytes
// come from the system's cryptographic source, so the same input gives a
// different output every time. An unusable key, or more than 16 MiB of
// data, gives an empty array.
QByteArray scrambleBlock(const QByteArray& data, const QByteArray& key);
// The inverse, as the service applies it: false, with the reason in error
// and data untouched, for a blob whose length is not a positive multiple of
// 5, an unusable key, or a fill count that does not fit the blob.
bool unscrambleBlock(const QByteArray& blob, const QByteArray& key, QByteArray& data, CString& error);

// Overwrite every character (byte) in three interleaved passes with a fixed
// three-character filler, then clear. A buffer shared with another copy is
// only released: the other holder keeps its copy and must wipe it itself.
void wipeString(QString& text);
void wipeByteArray(QByteArray& bytes);
// The overwrite passes alone, without the clear.
void overwriteWithFiller(QString& text);
void overwriteWithFiller(QByteArray& bytes);

// Moves each byte on the cycle of positions through s (i -> (b + a * i) mod
// n) one step back along the cycle; bytes off the cycle stay. Returns false
// and changes nothing unless n > 0, 0 <= s < n, a >= 0, b >= 0 and a and n
// share no factor (otherwise the walk would never come back to s).
bool permuteBytesCycle(QByteArray& bytes, int a, int b, int s);
