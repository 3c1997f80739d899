/*
 * Advances a factor pair by one step in place and keeps nothing between calls: the sign, the
 * imaginary flag and the size of a are read back to find the current place in the sequence.
 */
#include "mfactorpair.h"

#include "mnumber.h"

#include "util/numerichelpers.h"

#include <cstdlib>
#include <limits>

namespace {

// The four quarters of the sequence.
enum FactorClass { kRealPositive = 1, kRealNegative = 2, kImaginaryPositive = 3, kImaginaryNegative = 4 };

int factorClassOf(const MNumber& a)
{
    const bool negative = a.rawInteger() < 0;
    if (a.isImaginary())
        return negative ? kImaginaryNegative : kImaginaryPositive;
    return negative ? kRealNegative : kRealPositive;
}

} // namespace

bool nextFactorPair(MNumber& a, MNumber& b)
{
    if (!a.isIntegerKind() || !b.isIntegerKind())
        return false;
    const MNumber product = a.multipliedBy(b);
    if (!product.isIntegerKind() || product.rawInteger() == 0)
        return false;
    // |P| of the most negative int does not fit; no factoring step asks for it.
    if (product.rawInteger() == std::numeric_limits<int>::min())
        return false;
    const int magnitude = std::abs(product.rawInteger());
    // This is the last entry, and stopping here leaves both arguments unchanged and keeps the
    // class from stepping past the fourth.
    if (a.rawInteger() == -magnitude && a.isImaginary())
        return false;

    int cls = factorClassOf(a);
    int first = a.rawInteger();
    // A used-up quarter hands over to the next one at 1: for P = 6, a = 6 becomes -1 and b becomes
    // -6.
    if (std::abs(first) == magnitude) {
        first = 1;
        ++cls;
    } else {
        int second = b.rawInteger();
        if (!nextDivisorPair(&first, &second))
            return false;
    }

    switch (cls) {
    case kRealPositive:
        a = MNumber(first);
        break;
    case kRealNegative:
        a = MNumber(-first);
        break;
    case kImaginaryPositive:
        a = MNumber(first, 1);
        break;
    case kImaginaryNegative:
        a = MNumber(-first, 1);
        break;
    default:
        a = MNumber(1);
        break;
    }
    // Divides the product taken before a was overwritten.
    b = product.dividedBy(a);
    return true;
}
