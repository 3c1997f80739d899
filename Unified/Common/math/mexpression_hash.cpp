// The fingerprint of an expression and the number-size queries.
//
// The hash does not depend on the order of the terms of a sum or the factors
// of a product (their children's hashes are added), while every other kind
// mixes its children by position; the result is scaled by the cube of a prime
// of the node's kind. A flattened copy is hashed so that nested and flat sums
// and products agree. All arithmetic is unsigned 32-bit and wraps around.

#include "mexpression.h"

#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"
#include "math/mexpvector.h"

#include <QtGlobal>

namespace {

constexpr quint32 kInvalidHash = 0xF0F0F0F0u;

// The prime of each kind from 10 to 45, in order with 89 left out.
constexpr quint32 kKindPrimes[] = { 17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,
                                    67,  71,  73,  79,  83,  97,  101, 103, 107, 109, 113, 127,
                                    131, 137, 139, 149, 151, 157, 163, 167, 173, 179, 181, 191 };
constexpr int kFirstPrimedKind = kExpressionSum;
constexpr int kPrimedKinds = int(sizeof(kKindPrimes) / sizeof(kKindPrimes[0]));

quint32 kindPrime(int kind)
{
    const int index = kind - kFirstPrimedKind;
    return index >= 0 && index < kPrimedKinds ? kKindPrimes[index] : 1u;
}

quint32 rotateRight(quint32 v)
{
    return (v >> 1) | (v << 31);
}


// The hash of a node that is already flattened.
quint32 flatHash(const MExpression& e)
{
    if (!e.isValid())
        return kInvalidHash;
    quint32 v = 0;
    if (e.kind() == kExpressionSum || e.kind() == kExpressionProduct) {
        for (int k = 0; k < e.childCount(); ++k)
            v += flatHash(e.child(k));
    } else if (e.kind() == kExpressionTerm) {
        v = quint32(e.term().getHash());
    } else if (isPayloadKind(e.kind())) {
        v = quint32(e.payloadHash());
    } else {
        for (int k = 0; k < e.childCount(); ++k) {
            const quint32 i = quint32(k + 1);
            if (i > 1)
                v = rotateRight(v);
            v ^= i * flatHash(e.child(k));
        }
    }
    const quint32 p = kindPrime(e.kind());
    return p * p * p * v;
}

} // namespace

int MExpression::computeHash() const
{
    if (!isValid())
        return int(kInvalidHash);
    MExpression copy(*this);
    copy.flatten();
    return int(flatHash(copy));
}

QList<MPrintable*> MExpression::getPayloadPrintables() const
{
    if (m_kind == kExpressionTerm)
        return m_term.getChildren();
    QList<MPrintable*> list;
    visitPayloadSlots(m_kind, *this, *this, [&](auto* payload, auto*) {
        if (payload)
            list = payload->getChildren();
    });
    return list;
}

int MExpression::payloadHash() const
{
    int hash = 0;
    visitPayloadSlots(m_kind, *this, *this, [&](auto* payload, auto*) {
        if (payload)
            hash = payload->computeHash();
    });
    return hash;
}

QList<MPrintable*> MExpression::getChildren() const
{
    if (m_kind == kExpressionTerm || isPayloadKind(m_kind))
        return getPayloadPrintables();
    QList<MPrintable*> list;
    for (int k = 0; k < childCount(); ++k)
        list << getChild(k);
    return list;
}

int MExpression::getMaxDigits() const
{
    if (m_kind == kExpressionTerm)
        return m_term.getTermMaxDigits();
    int best = 0;
    if (isPayloadKind(m_kind)) {
        for (MPrintable* p : getPayloadPrintables())
            best = qMax(best, p->getMaxDigits());
        return best;
    }
    for (int k = 0; k < childCount(); ++k)
        best = qMax(best, child(k).getMaxDigits());
    return best;
}

int MExpression::getMaxDecimalPlaces() const
{
    if (m_kind == kExpressionTerm)
        return m_term.getTermMaxDecimalPlaces();
    int best = 0;
    if (isPayloadKind(m_kind)) {
        for (MPrintable* p : getPayloadPrintables())
            best = qMax(best, p->getMaxDecimalPlaces());
        return best;
    }
    for (int k = 0; k < childCount(); ++k)
        best = qMax(best, child(k).getMaxDecimalPlaces());
    return best;
}
