// The in-place record of an expression: no class tag, no object index; each
// holder writes its expressions inside its own record. Current layout:
// marker 50, version 3, the five options, kind, status, a child count for the
// kinds whose number of operands varies, then the body (the term, the payload's
// own record, or the children's records). Older files have no marker and pack
// the two parenthesis options into one int; the reader still takes them.
//
// A record from a file is untrusted: counts are checked against the bytes
// left, nesting shares the archive's cap, and an unknown kind or a child
// count that does not fit its kind is refused with the archive's exception
// rather than shifting every later field.

#include "mexpression.h"

#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"
#include "math/mexpvector.h"

#include "foundation/carchive.h"
#include "foundation/mexception.h"
#include "util/mloadingfutureversionexception.h"

#include <type_traits>

namespace {

constexpr qint32 kRecordMarker = 50;
constexpr qint32 kRecordVersion = 3;
// The smallest child record: the five int32 fields of the older layout.
constexpr qint64 kSmallestRecordBytes = 20;
// A packed parenthesis int of the older layout holds both codes.
constexpr qint32 kPackedParensThreshold = 1000;
constexpr int kMaxCompositionFunctions = 1000;
// A node of a kind with a fixed number of operands that holds fewer (a
// Leibniz derivative read from two arguments has no variable) writes a
// padding record for each missing one, so that its record still holds the
// number the reader relies on: an invalid node with a status no node has.
// The reader drops trailing padding records again.
constexpr qint32 kPaddingStatus = 0;

bool isKnownExpressionKind(int kind)
{
    return kind == kExpressionInvalid || kind == kExpressionEmpty
        || (kind >= kExpressionSum && kind <= kExpressionNorm);
}

void writePaddingRecord(CArchive& ar)
{
    ar.writeInt32(kRecordMarker);
    ar.writeInt32(kRecordVersion);
    MExpression defaults;
    int codes[MExpression::kOptionCount];
    defaults.getOptions(codes);
    for (int code : codes)
        ar.writeInt32(code);
    ar.writeInt32(kExpressionInvalid);
    ar.writeInt32(kPaddingStatus);
}

bool hasCountField(int kind)
{
    return kind == kExpressionSum || kind == kExpressionProduct || kind == kExpressionLimit
        || kind == kExpressionComposition || kind == kExpressionLagrange;
}

// Child records of a kind without a count field; 0 for payload kinds and
// kinds without children.
int fixedChildRecords(int kind)
{
    switch (kind) {
    case kExpressionLeibniz:
        return 3;
    case kExpressionQuotient: case kExpressionPower: case kExpressionRoot: case kExpressionLog:
    case kExpressionPermutations: case kExpressionCombinations:
        return 2;
    case kExpressionAbsoluteValue: case kExpressionSin: case kExpressionCos: case kExpressionTan:
    case kExpressionSec: case kExpressionCsc: case kExpressionCot: case kExpressionArcSin:
    case kExpressionArcCos: case kExpressionArcTan: case kExpressionArcSec: case kExpressionArcCsc:
    case kExpressionArcCot: case kExpressionGreatestInteger: case kExpressionFactorial:
    case kExpressionNorm:
        return 1;
    default:
        return 0;
    }
}

// Whether a stored count fits the kind: sums and products need two or more
// (a one-child form is tolerated, as flattening leaves none), limits 3 or 4,
// compositions 2 to 1000, Lagrange derivatives 2 or 3.
bool countFitsKind(int kind, qint32 count)
{
    switch (kind) {
    case kExpressionSum:
    case kExpressionProduct:
        return count >= 1;
    case kExpressionLimit:
        return count == 3 || count == 4;
    case kExpressionComposition:
        return count >= 2 && count <= kMaxCompositionFunctions;
    case kExpressionLagrange:
        return count == 2 || count == 3;
    default:
        return false;
    }
}

// A payload node always holds its payload; should one be missing, the record
// of an empty payload keeps the stream readable.
template <typename T>
void storePayload(T* payload, CArchive& ar)
{
    T empty;
    (payload ? payload : &empty)->Serialize(ar);
}

} // namespace

CArchive& MExpression::writeToArchive(CArchive& ar) const
{
    ar.writeInt32(kRecordMarker);
    ar.writeInt32(kRecordVersion);
    int codes[kOptionCount];
    getOptions(codes);
    for (int code : codes)
        ar.writeInt32(code);
    ar.writeInt32(m_kind);
    ar.writeInt32(m_status);
    if (hasCountField(m_kind))
        ar.writeInt32(childCount());
    if (m_kind == kExpressionTerm) {
        ar << m_term;
        return ar;
    }
    if (isPayloadKind(m_kind)) {
        visitPayloadSlots(m_kind, *this, *this, [&](auto* payload, auto*) { storePayload(payload, ar); });
        return ar;
    }
    if (hasCountField(m_kind)) {
        for (int k = 0; k < childCount(); ++k)
            child(k).writeToArchive(ar);
        return ar;
    }
    const int fixed = fixedChildRecords(m_kind);
    for (int k = 0; k < fixed; ++k) {
        if (k < childCount())
            child(k).writeToArchive(ar);
        else
            writePaddingRecord(ar);
    }
    return ar;
}

CArchive& MExpression::readFromArchive(CArchive& ar)
{
    clear();
    qint32 first = 0;
    ar.readInt32(first);
    int codes[kOptionCount];
    getOptions(codes);
    if (first == kRecordMarker) {
        qint32 version = 0;
        ar.readInt32(version);
        if (version > kRecordVersion)
            throwLoadingFutureVersion();
        for (int& code : codes) {
            qint32 v = 0;
            ar.readInt32(v);
            code = v;
        }
    } else {
        qint32 product = 0;
        qint32 parentheses = 0;
        ar.readInt32(product);
        ar.readInt32(parentheses);
        codes[0] = first;
        codes[1] = product;
        if (parentheses > kPackedParensThreshold) {
            codes[2] = parentheses / kPackedParensThreshold;
            codes[3] = parentheses % kPackedParensThreshold;
        } else {
            codes[2] = parentheses;
        }
    }
    qint32 kind = 0;
    qint32 status = 0;
    ar.readInt32(kind);
    ar.readInt32(status);
    // An unknown kind would shift every later field (and its code feeds the hash).
    if (!isKnownExpressionKind(kind))
        throw MArchiveException(QStringLiteral("Expression of unknown kind %1 in the archive").arg(kind));
    int childRecords = fixedChildRecords(kind);
    if (hasCountField(kind)) {
        qint32 count = 0;
        ar.readInt32(count);
        if (!countFitsKind(kind, count))
            throw MArchiveException(
                QStringLiteral("Expression of kind %1 with %2 children in the archive").arg(kind).arg(count));
        ar.ensureReadable(qint64(count) * kSmallestRecordBytes, CArchive::kMaxCount);
        childRecords = count;
    }
    setOptions(codes);
    readBody(ar, kind, childRecords);
    m_kind = kind;
    m_status = status;
    m_layoutValid = 0;
    return ar;
}

// Reads the body into this cleared node; on an exception the node stays
// invalid with the children read so far, which its owner deletes.
void MExpression::readBody(CArchive& ar, int kind, int childRecords)
{
    if (kind == kExpressionTerm) {
        ar >> m_term;
        return;
    }
    if (isPayloadKind(kind)) {
        CArchive::NestingGuard guard(ar);
        // A missing payload object of the kind is created empty, then reads itself.
        visitPayloadSlots(kind, *this, *this, [&](auto*& payload, auto*) {
            using Payload = std::remove_pointer_t<std::remove_reference_t<decltype(payload)>>;
            if (!payload)
                payload = new Payload;
            payload->Serialize(ar);
        });
        return;
    }
    m_children.reserve(childRecords);
    for (int k = 0; k < childRecords; ++k) {
        CArchive::NestingGuard guard(ar);
        auto* c = new MExpression;
        m_children.append(c);
        c->readFromArchive(ar);
    }
    if (hasCountField(kind))
        return;
    while (childCount() > 0) {
        const MExpression& last = child(childCount() - 1);
        if (last.m_kind != kExpressionInvalid || last.m_status != kPaddingStatus)
            break;
        m_children.deleteAt(childCount() - 1);
    }
}
