#pragma once

// One gzip member (RFC 1952) around zlib's raw deflate data: the header
// without name, time stamp or flags (OS byte 11), the deflate data, and the
// trailer of the CRC-32 and the input length. The online service accepts
// its uploads in exactly this framing. The CRC-32 is zlib's (the reflected
// IEEE 802.3 polynomial, the CRC of gzip and zlib).
//
// gzipUncompress reads such a member back for checks on our own output; it
// refuses anything else with a message instead of guessing.

#include "foundation/cstring.h"

#include <QByteArray>

// level as zlib takes it: 0 to 9, or -1 for zlib's default; anything else
// counts as -1. An empty input gives a member with one empty final block.
// An empty result means zlib could not compress the data (too large).
QByteArray gzipCompress(const QByteArray& data, int level = -1);

// One running step of the CRC-32: only the low 8 bits of byte count. Start
// at 0xFFFFFFFF and complement the value after the last byte.
quint32 crc32(unsigned byte, quint32 crc);
// The finished CRC-32 of the bytes (start and complement included).
quint32 crc32Of(const QByteArray& bytes);

// Restores the input of a single gzip member. False, with the reason in
// error, for a member that is damaged, truncated, followed by other bytes,
// fails its CRC or length check, or would inflate past maxOutput bytes.
bool gzipUncompress(const QByteArray& member, QByteArray& output, CString& error,
                    qint64 maxOutput = 256 * 1024 * 1024);
