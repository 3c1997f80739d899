#pragma once

// Small shared routines on byte arrays, buffers and devices: joining, the
// byte-array and device blocks of the object archive, copying a memory
// buffer, deep copies through the archive, and the UTF-8 sequence test by
// index.
//
// The block readers treat the archive as untrusted: a stated length is
// checked against the bytes the archive still holds before anything is
// allocated or changed, and a short stream raises the archive's exception.

#include <QByteArray>

class CArchive;
class CObject;
class QBuffer;
class QIODevice;

// first followed by second; neither input changes.
QByteArray joinByteArrays(const QByteArray& first, const QByteArray& second);

// Byte-array block: int32 length, then the bytes (an empty or null array
// writes only the length 0).
void writeByteArray(CArchive& ar, const QByteArray& bytes);
// Replaces bytes with a block read from the archive. A negative stored
// length gives an empty array; a length the archive cannot hold raises
// MArchiveException and leaves bytes as they were.
void readByteArray(CArchive& ar, QByteArray& bytes);

// Device block: int64 size, then the device's contents from position 0. The
// device must be open for reading and seekable; its position is the same
// afterwards. A device that delivers less than its size raises
// MArchiveException.
void writeDeviceBlock(CArchive& ar, QIODevice* device);
// Reads a device block into the device of the holder, creating a QBuffer
// (owned by the holder's owner) when the holder is null.
void readDeviceBlock(CArchive& ar, QIODevice*& holder);
// The same into an existing device, opened read-write when it is closed;
// the bytes are written at its current position.
void readDeviceBlockInto(CArchive& ar, QIODevice* device);

// A new parentless buffer holding a copy of the buffer's bytes, open
// read-write at position 0; the caller owns it.
QBuffer* openBufferOn(const QBuffer& buffer);

// A new object of the same class and stored state, made by storing the
// object into a memory archive and loading it back; null for null. The
// caller owns it. Exceptions of the archive or of a Serialize reach the
// caller.
CObject* cloneByArchive(const CObject* object);

// The UTF-8 test on text[index] with end one past the last byte that may be
// examined: 0 for ASCII (or no room at all), 2 to 6 for a whole sequence, -1
// for a stray continuation byte, 0xFE/0xFF or a sequence cut short. Overlong
// and five- or six-byte forms count as whole.
int utf8SequenceLengthAt(const char* text, int index, int end);
