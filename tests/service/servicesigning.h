#pragma once

// The signing values of the service tests' own deployment, and the
// signature recomputed from them independently of the client.

#include "util/credentials.h"

#include <QByteArray>
#include <QMessageAuthenticationCode>
#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

namespace {

// Deployment values of the tests' own; the signature is recomputed below
// from them, independently of the client.
const char kKeyBlock[] = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f2021222324";
const char kSuffixBlock[] = "f0e1d2c3b4a5968778695a4b3c2d1e0f00112233445566778899aabbccddeeff0102030405";
const int kCycles[9] = { 5, 3, 7, 11, 2, 0, 2, 9, 20 };
const int kTailAt = 12;

inline void configureSigning()
{
    QByteArray cycles;
    for (int value : kCycles)
        cycles.append(char(value));
    QSettings settings;
    settings.setValue("Orrel/SigningKeyBlock", kKeyBlock);
    settings.setValue("Orrel/SigningSuffixBlock", kSuffixBlock);
    settings.setValue("Orrel/SigningCycles", QString::fromLatin1(cycles.toHex()));
    settings.setValue("Orrel/SigningTailAt", QString::fromLatin1(QByteArray(1, char(kTailAt)).toHex()));
}

inline QByteArray expectedSignature(const QByteArray& bytes)
{
    QByteArray key = QByteArray::fromHex(kKeyBlock);
    QByteArray suffix = QByteArray::fromHex(kSuffixBlock);
    EXPECT_TRUE(permuteBytesCycle(key, kCycles[0], kCycles[1], kCycles[2]));
    EXPECT_TRUE(permuteBytesCycle(suffix, kCycles[3], kCycles[4], kCycles[5]));
    const QByteArray macKey = key;
    EXPECT_TRUE(permuteBytesCycle(key, kCycles[6], kCycles[7], kCycles[8]));
    return QMessageAuthenticationCode::hash(bytes + suffix + key.mid(kTailAt, 7), macKey, QCryptographicHash::Sha256);
}

} // namespace
