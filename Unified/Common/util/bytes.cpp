#include "bytes.h"

#include "foundation/carchive.h"
#include "foundation/cstring.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <limits>

namespace {

// Devices are copied through a small fixed chunk, as the stored form was
// always written.
constexpr int kDeviceChunk = 2048;
// Growth step while reading from an archive that cannot tell how much is
// left, so a damaged length never reserves more than the data delivers.
constexpr int kUnknownLengthChunk = 64 * 1024;
constexpr qint64 kMaxBufferBytes = std::numeric_limits<int>::max();

QString bytesText(const char* text)
{
    return QCoreApplication::translate("MBytes", text);
}

[[noreturn]] void raiseArchive(const char* text)
{
    MArchiveException(bytesText(text)).raise();
    Q_UNREACHABLE();
}

// Puts the device back where it was, also when the copy fails.
class DevicePositionGuard
{
public:
    explicit DevicePositionGuard(QIODevice* device) : m_device(device), m_position(device->pos()) {}
    ~DevicePositionGuard() { m_device->seek(m_position); }
    DevicePositionGuard(const DevicePositionGuard&) = delete;
    DevicePositionGuard& operator=(const DevicePositionGuard&) = delete;

private:
    QIODevice* m_device;
    qint64 m_position;
};

// Reads the int64 length of a device block and checks that the archive can
// still hold it.
qint64 readDeviceLength(CArchive& ar)
{
    qint64 stored;
    ar.readInt64(stored);
    // Stored as unsigned: anything past the signed range is damage.
    ar.ensureReadable(stored, std::numeric_limits<qint64>::max());
    return stored;
}

void copyArchiveToDevice(CArchive& ar, QIODevice* device, qint64 length)
{
    if (!device->isOpen() && !device->open(QIODevice::ReadWrite))
        raiseArchive("Could not open the device for the stored data");
    char chunk[kDeviceChunk];
    qint64 remaining = length;
    while (remaining > 0) {
        const int n = int(std::min<qint64>(remaining, kDeviceChunk));
        // A short archive raises here, so the copy always ends.
        ar.readRawData(chunk, n);
        if (device->write(chunk, n) != n)
            raiseArchive("Could not write the stored data to its device");
        remaining -= n;
    }
}

} // namespace

QByteArray joinByteArrays(const QByteArray& first, const QByteArray& second)
{
    QByteArray joined;
    joined.reserve(first.size() + second.size());
    joined.append(first);
    joined.append(second);
    return joined;
}

void writeByteArray(CArchive& ar, const QByteArray& bytes)
{
    ar.writeInt32(qint32(bytes.size()));
    ar.writeRawData(bytes.constData(), bytes.size());
}

void readByteArray(CArchive& ar, QByteArray& bytes)
{
    qint32 length;
    ar.readInt32(length);
    if (length <= 0) {
        bytes = QByteArray();
        return;
    }
    ar.ensureReadable(length, kMaxBufferBytes - 1);
    QByteArray read;
    if (ar.bytesRemaining() >= 0) {
        read.resize(length);
        ar.readRawData(read.data(), length);
    } else {
        for (qint32 done = 0; done < length;) {
            const int n = std::min(length - done, kUnknownLengthChunk);
            read.resize(done + n);
            ar.readRawData(read.data() + done, n);
            done += n;
        }
    }
    bytes = read;
}

void writeDeviceBlock(CArchive& ar, QIODevice* device)
{
    if (!device || !device->isReadable() || device->isSequential())
        raiseArchive("The data to store is not a readable, seekable device");
    DevicePositionGuard keepPosition(device);
    const qint64 size = device->size();
    ar.writeInt64(size);
    if (!device->seek(0))
        raiseArchive("Could not read the data to store");
    char chunk[kDeviceChunk];
    qint64 remaining = size;
    while (remaining > 0) {
        const qint64 n = device->read(chunk, std::min<qint64>(remaining, kDeviceChunk));
        // A device that stops short would leave the block shorter than its
        // stated size; refuse instead of spinning or writing a damaged block.
        if (n <= 0)
            raiseArchive("Could not read the data to store");
        ar.writeRawData(chunk, int(n));
        remaining -= n;
    }
}

void readDeviceBlock(CArchive& ar, QIODevice*& holder)
{
    const qint64 length = readDeviceLength(ar);
    if (!holder) {
        QBuffer* buffer = new QBuffer;
        holder = buffer;
        buffer->open(QIODevice::ReadWrite);
        // The length is already known to fit what is left; from a stream that
        // cannot tell, reserve only a first chunk.
        const qint64 known = ar.bytesRemaining() >= 0 ? length : std::min<qint64>(length, kUnknownLengthChunk);
        buffer->buffer().reserve(int(std::min(known, kMaxBufferBytes)));
    }
    copyArchiveToDevice(ar, holder, length);
}

void readDeviceBlockInto(CArchive& ar, QIODevice* device)
{
    const qint64 length = readDeviceLength(ar);
    if (!device)
        raiseArchive("No device for the stored data");
    copyArchiveToDevice(ar, device, length);
}

QBuffer* openBufferOn(const QBuffer& buffer)
{
    QBuffer* copy = new QBuffer;
    copy->setData(buffer.data());
    copy->open(QIODevice::ReadWrite);
    return copy;
}

CObject* cloneByArchive(const CObject* object)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive store(&buffer, kArchiveStore);
        store.WriteObject(object);
        store.close();
    }
    buffer.seek(0);
    CArchive load(&buffer, kArchiveLoad);
    CObject* copy = load.ReadObject(nullptr);
    load.close();
    return copy;
}

int utf8SequenceLengthAt(const char* text, int index, int end)
{
    // With no room at all the lead is not looked at: the answer is 0 either way.
    if (end - index <= 0)
        return 0;
    return utf8SequenceLength(text + index, text + end);
}
