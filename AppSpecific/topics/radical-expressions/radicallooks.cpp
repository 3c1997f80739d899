// The looks are read from the expression tree as it prints: a term shows its
// coefficient unless that is 1 or -1 beside a letter, and a fraction as two
// numbers over a bar; an exponent and a root's index are marks, not
// numbers; the signs are read as the shared choice looks read them
// (topicsupport/choiceforms.h).

#include "radicallooks.h"

#include "topicsupport/choiceforms.h"

#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/mterm.h"
#include "math/mvariable.h"
#include "math/mvariablelist.h"

#include <QSet>

#include <algorithm>

namespace radicals {

namespace {

bool isUnitNumber(const MExpression& e)
{
    return e.kind() == kExpressionTerm && e.term().variables().isEmpty()
        && (e.term().coefficient().isInteger(1) || e.term().coefficient().isInteger(-1));
}

void countPrintedNumber(const MNumber& n, MRadicalLooks& looks)
{
    if (n.isFraction()) {
        looks.bar = true;
        looks.numbers += 2;
    } else {
        looks.numbers += 1;
    }
}

void readTree(const MExpression& e, MRadicalLooks& looks, QSet<QChar>& letters)
{
    switch (e.kind()) {
    case kExpressionTerm: {
        const MTerm& term = e.term();
        const MNumber& c = term.coefficient();
        if (term.variables().isEmpty() || !(c.isInteger(1) || c.isInteger(-1)))
            countPrintedNumber(c, looks);
        for (int v = 0; v < term.variables().count(); ++v) {
            const MVariable& variable = term.variables().at(v);
            letters << QChar(variable.code());
            looks.exponent = looks.exponent || variable.exponent() != 1;
        }
        return;
    }
    case kExpressionPower:
        looks.exponent = true;
        readTree(e.child(0), looks, letters);
        return;
    case kExpressionRoot:
        looks.root = true;
        readTree(e.child(1), looks, letters);
        return;
    case kExpressionQuotient:
        looks.bar = true;
        break;
    case kExpressionAbsoluteValue:
        looks.absoluteBars = true;
        break;
    default:
        break;
    }
    // A unit factor prints as its sign alone (-√5, -x√2).
    const bool product = e.kind() == kExpressionProduct && e.childCount() > 1;
    for (int k = 0; k < e.childCount(); ++k) {
        if (product && isUnitNumber(e.child(k)))
            continue;
        readTree(e.child(k), looks, letters);
    }
}

} // namespace

int MRadicalLooks::sharedWith(const MRadicalLooks& o) const
{
    return int(root == o.root) + int(exponent == o.exponent) + int(bar == o.bar) + int(absoluteBars == o.absoluteBars)
        + int(leadingMinus == o.leadingMinus) + int(minusBetweenTerms == o.minusBetweenTerms)
        + int(plusBetweenTerms == o.plusBetweenTerms) + int(numbers == o.numbers) + int(terms == o.terms)
        + int(letters == o.letters);
}

MRadicalLooks radicalLooks(const MExpression& e)
{
    MRadicalLooks looks;
    if (!e.isValid() || !e.isComplete())
        return looks;
    looks.valid = true;
    QSet<QChar> letters;
    readTree(e, looks, letters);
    QList<QChar> sorted(letters.begin(), letters.end());
    std::sort(sorted.begin(), sorted.end());
    for (const QChar c : sorted)
        looks.letters += c;
    looks.terms = e.kind() == kExpressionSum ? e.childCount() : 1;
    const choiceforms::MPrintedLooks signs = choiceforms::printedLooks(MMathObject(e));
    looks.leadingMinus = signs.leadingMinus;
    looks.minusBetweenTerms = signs.minusBetweenTerms;
    looks.plusBetweenTerms = signs.plusBetweenTerms;
    return looks;
}

MExpression closestInLooks(const MRadicalLooks& answer, const std::function<MExpression()>& draw, int draws,
                           MLookWeights weights)
{
    const int all = MRadicalLooks().sharedWith(MRadicalLooks());
    // Above any count of the other looks shared.
    const int numbersWeight = weights == kNumbersFirst ? all + 1 : 0;
    MExpression best;
    best.clear();
    int bestShared = -1;
    for (int k = 0; k < draws; ++k) {
        MExpression candidate = draw();
        const MRadicalLooks looks = radicalLooks(candidate);
        if (!looks.valid)
            continue;
        const int alike = looks.sharedWith(answer);
        const int shared = alike + (looks.numbers == answer.numbers ? numbersWeight : 0);
        if (shared > bestShared) {
            bestShared = shared;
            best = std::move(candidate);
        }
        if (alike == all)
            break;
    }
    return best;
}

} // namespace radicals
