// The member is built by hand around zlib: zlib writes the raw deflate
// stream (window bits -15: no zlib header and no Adler-32, which a gzip
// member does not carry) and computes the CRC-32. The header is the fixed
// ten bytes the service has always received: no flags, no time stamp, XFL 0,
// OS 11.
#include "gzipmember.h"

#include "bytes.h"

#include <QCoreApplication>

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace {

constexpr int kHeaderSize = 10;
constexpr int kTrailerSize = 8;
constexpr unsigned char kHeader[kHeaderSize] = {0x1F, 0x8B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0B};
constexpr int kRawDeflateWindowBits = -MAX_WBITS;
constexpr int kDefaultMemLevel = 8;
constexpr int kChunk = 64 * 1024;
// Header flag bits that move the data (FHCRC, FEXTRA, FNAME, FCOMMENT); the
// upper three are reserved and must be zero.
constexpr unsigned char kFlagHeaderCrc = 0x02, kFlagExtra = 0x04, kFlagName = 0x08,
                        kFlagComment = 0x10, kFlagReserved = 0xE0;

void appendLittleEndian32(QByteArray& bytes, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((value >> shift) & 0xFF));
}

quint32 readLittleEndian32(const char* p)
{
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

QString gzipText(const char* text)
{
    return QCoreApplication::translate("MGzip", text);
}

bool gzipFailure(CString& error, const char* text)
{
    error = CString(gzipText(text));
    return false;
}

// The raw deflate stream of the data at the level.
QByteArray rawDeflate(const QByteArray& data, int level)
{
    z_stream stream = {};
    if (deflateInit2(&stream, level, Z_DEFLATED, kRawDeflateWindowBits, kDefaultMemLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    const uLong bound = deflateBound(&stream, uLong(data.size()));
    if (bound > uLong(std::numeric_limits<int>::max())) {
        deflateEnd(&stream);
        return QByteArray();
    }
    QByteArray out;
    out.resize(int(bound));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    // The bound holds the whole stream, so one call finishes it.
    const int rc = deflate(&stream, Z_FINISH);
    out.resize(int(stream.total_out));
    deflateEnd(&stream);
    return rc == Z_STREAM_END ? out : QByteArray();
}

} // namespace

QByteArray gzipCompress(const QByteArray& data, int level)
{
    if (level < -1 || level > 9)
        level = Z_DEFAULT_COMPRESSION;
    const QByteArray deflated = rawDeflate(data, level);
    // Even empty input deflates to a final block, so no data means failure.
    if (deflated.isEmpty())
        return QByteArray();
    QByteArray header(reinterpret_cast<const char*>(kHeader), kHeaderSize);
    QByteArray trailer;
    appendLittleEndian32(trailer, crc32Of(data));
    appendLittleEndian32(trailer, quint32(data.size()));
    return joinByteArrays(joinByteArrays(header, deflated), trailer);
}

quint32 crc32(unsigned byte, quint32 crc)
{
    // zlib works on the finished value: undo its complement on the way in and
    // out so that one call is exactly one table step of the running value.
    const Bytef b = Bytef(byte & 0xFF);
    return quint32(::crc32(uLong(crc ^ 0xFFFFFFFFu), &b, 1)) ^ 0xFFFFFFFFu;
}

quint32 crc32Of(const QByteArray& bytes)
{
    return quint32(::crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
}

bool gzipUncompress(const QByteArray& member, QByteArray& output, CString& error, qint64 maxOutput)
{
    error = CString();
    maxOutput = std::min<qint64>(maxOutput, std::numeric_limits<int>::max() - kChunk);
    const int n = member.size();
    if (n < kHeaderSize + kTrailerSize)
        return gzipFailure(error, "The compressed data is too short to be a gzip member");
    const unsigned char* u = reinterpret_cast<const unsigned char*>(member.constData());
    if (u[0] != 0x1F || u[1] != 0x8B)
        return gzipFailure(error, "The data is not gzip-compressed");
    if (u[2] != Z_DEFLATED)
        return gzipFailure(error, "The gzip member uses an unknown compression method");
    const unsigned char flags = u[3];
    if (flags & kFlagReserved)
        return gzipFailure(error, "The gzip member has reserved flags set");

    // Optional header fields, each checked against the bytes left.
    int pos = kHeaderSize;
    if (flags & kFlagExtra) {
        if (pos + 2 > n)
            return gzipFailure(error, "The gzip member is truncated");
        pos += 2 + (int(u[pos]) | int(u[pos + 1]) << 8);
    }
    for (const unsigned char textField : {kFlagName, kFlagComment}) {
        if (!(flags & textField))
            continue;
        while (pos < n && u[pos] != 0)
            ++pos;
        ++pos; // the terminator
    }
    if (flags & kFlagHeaderCrc)
        pos += 2;
    if (pos > n - kTrailerSize)
        return gzipFailure(error, "The gzip member is truncated");

    z_stream stream = {};
    if (inflateInit2(&stream, kRawDeflateWindowBits) != Z_OK)
        return gzipFailure(error, "Could not start decompressing");
    stream.next_in = const_cast<Bytef*>(u + pos);
    stream.avail_in = uInt(n - kTrailerSize - pos);
    QByteArray out;
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (qint64(out.size()) >= maxOutput) {
            inflateEnd(&stream);
            return gzipFailure(error, "The gzip member inflates beyond the allowed size");
        }
        const int had = out.size();
        const int room = int(std::min<qint64>(kChunk, maxOutput - had));
        out.resize(had + room);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + had);
        stream.avail_out = uInt(room);
        rc = inflate(&stream, Z_NO_FLUSH);
        out.resize(had + room - int(stream.avail_out));
        // Out of input before the end of the stream: inflate makes no
        // progress and says so, which ends the loop.
        if (rc == Z_BUF_ERROR)
            break;
    }
    const uInt unused = stream.avail_in;
    inflateEnd(&stream);
    if (rc != Z_STREAM_END)
        return gzipFailure(error, rc == Z_DATA_ERROR ? "The gzip member's compressed data is damaged"
                                              : "The gzip member is truncated");
    if (unused != 0)
        return gzipFailure(error, "The gzip member is followed by other data");
    const char* trailer = member.constData() + n - kTrailerSize;
    if (readLittleEndian32(trailer) != crc32Of(out))
        return gzipFailure(error, "The gzip member fails its CRC-32 check");
    if (readLittleEndian32(trailer + 4) != quint32(out.size()))
        return gzipFailure(error, "The gzip member's stated length does not match its data");
    output = out;
    return true;
}
