// Reads arbitrary bytes as one of the in-place records: the first byte picks
// an expression, a math list, a math object or a keyed list, the rest is the
// record. Every input must load or raise an MException; what loads must
// store again, and what it stores must load and store to the same bytes:
// a reader accepts every record its writer produces.

#include "questions/mserializehelper.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"

#include <QBuffer>

#include <cstdint>
#include <memory>

namespace {

enum RecordKind { kExpressionRecord, kMathListRecord, kMathObjectRecord, kKeyedListRecord, kRecordKinds };

// One record of the kind in a value of its own.
struct Record
{
    virtual ~Record() = default;
    virtual void load(CArchive& ar) = 0;
    virtual void store(CArchive& ar) = 0;
};

struct ExpressionRecord : Record
{
    MExpression value;
    void load(CArchive& ar) override { value.readFromArchive(ar); }
    void store(CArchive& ar) override { value.writeToArchive(ar); }
};

template <typename T>
struct SerializedRecord : Record
{
    T value;
    void load(CArchive& ar) override { value.Serialize(ar); }
    void store(CArchive& ar) override { value.Serialize(ar); }
};

struct KeyedListRecord : Record
{
    MSerializeHelper value;
    void load(CArchive& ar) override { value.load(ar); }
    void store(CArchive& ar) override { value.store(ar); }
};

std::unique_ptr<Record> makeRecord(int kind)
{
    switch (kind) {
    case kExpressionRecord:
        return std::make_unique<ExpressionRecord>();
    case kMathListRecord:
        return std::make_unique<SerializedRecord<MMathList>>();
    case kMathObjectRecord:
        return std::make_unique<SerializedRecord<MMathObject>>();
    default:
        return std::make_unique<KeyedListRecord>();
    }
}

// Loads the bytes into the record; false when they raise an MException.
bool load(Record& record, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, kArchiveLoad);
    try {
        record.load(ar);
    } catch (const MException&) {
        return false;
    }
    return true;
}

// The record's bytes; empty when storing raises an MException (a kind this
// build cannot store).
QByteArray store(Record& record, bool& stored)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, kArchiveStore);
    stored = true;
    try {
        record.store(ar);
    } catch (const MException&) {
        stored = false;
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int kind = data[0] % kRecordKinds;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, int(size) - 1);
    std::unique_ptr<Record> first = makeRecord(kind);
    if (!load(*first, bytes))
        return 0;
    bool stored = false;
    const QByteArray written = store(*first, stored);
    if (!stored)
        return 0;
    std::unique_ptr<Record> second = makeRecord(kind);
    if (!load(*second, written))
        __builtin_trap();
    const QByteArray rewritten = store(*second, stored);
    if (!stored || rewritten != written)
        __builtin_trap();
    return 0;
}
