// The looks are read as the shared choice looks read them
// (topicsupport/choiceforms.h): a root, a fraction bar, an exponent (a root's
// index is none), absolute-value bars and the signs. Read here are what
// that reader has not: the count of numbers as printed (a term shows its
// coefficient unless that is 1 or -1 beside a letter, a fraction two
// numbers over its bar, an exponent or a root's index none), the letters
// and the top-level terms.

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

// The numbers printed and the letters shown.
void readNumbersAndLetters(const MExpression& e, int& numbers, QSet<QChar>& letters)
{
    switch (e.kind()) {
    case kExpressionTerm: {
        const MTerm& term = e.term();
        const MNumber& c = term.coefficient();
        if (term.variables().isEmpty() || !(c.isInteger(1) || c.isInteger(-1)))
            numbers += c.isFraction() ? 2 : 1;
        for (int v = 0; v < term.variables().count(); ++v)
            letters << QChar(term.variables().at(v).code());
        return;
    }
    case kExpressionPower:
        readNumbersAndLetters(e.child(0), numbers, letters);
        return;
    case kExpressionRoot:
        readNumbersAndLetters(e.child(1), numbers, letters);
        return;
    default:
        break;
    }
    // A unit factor prints as its sign alone (-√5, -x√2).
    const bool product = e.kind() == kExpressionProduct && e.childCount() > 1;
    for (int k = 0; k < e.childCount(); ++k) {
        if (product && isUnitNumber(e.child(k)))
            continue;
        readNumbersAndLetters(e.child(k), numbers, letters);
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
    const choiceforms::MPrintedNumbers numbers = choiceforms::printedNumbers(e);
    looks.root = numbers.root;
    looks.bar = numbers.hasBar();
    looks.exponent = choiceforms::printsExponent(e);
    const choiceforms::MPrintedLooks printed = choiceforms::printedLooks(MMathObject(e));
    looks.absoluteBars = printed.bars;
    looks.leadingMinus = printed.leadingMinus;
    looks.minusBetweenTerms = printed.minusBetweenTerms;
    looks.plusBetweenTerms = printed.plusBetweenTerms;
    QSet<QChar> letters;
    readNumbersAndLetters(e, looks.numbers, letters);
    QList<QChar> sorted(letters.begin(), letters.end());
    std::sort(sorted.begin(), sorted.end());
    for (const QChar c : sorted)
        looks.letters += c;
    looks.terms = e.kind() == kExpressionSum ? e.childCount() : 1;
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
