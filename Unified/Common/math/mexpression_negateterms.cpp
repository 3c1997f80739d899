// Only terms change; the walk leaves exponents and roots alone, where a
// sign change would not be a slip of the same kind.

#include "mexpression_negateterms.h"

#include "mexpression.h"

#include "util/mrandom.h"

#include <QtGlobal>

namespace {


} // namespace

void negateRandomTerms(MExpression& e, int percent)
{
    if (e.kind() == kExpressionTerm) {
        if (randomChance(percent))
            e.negateAndSimplify(kSimplifySmallest, nullptr);
        e.setStatus(kStatusChanged, false);
        return;
    }
    if (e.kind() == kExpressionRoot || isPayloadKind(e.kind()))
        return;
    const int count = e.kind() == kExpressionPower ? qMin(1, e.childCount()) : e.childCount();
    for (int i = 0; i < count; ++i)
        negateRandomTerms(e.child(i), percent);
    e.setStatus(kStatusChanged, false);
}
