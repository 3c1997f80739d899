// Power combination and cancellation: equal bases of a product gather into
// one power, equal bases across a quotient cancel by their exponents,
// negative exponents move across the fraction bar, and the power form.

#include "mexpression.h"

#include "math/mexpression_factorpasses.h"
#include "math/mnumber.h"
#include "math/msimplifyoptions.h"

#include <cstdlib>
#include <optional>

using namespace factorpasses;

namespace {

bool isDecimalConstant(const MExpression& e)
{
    return e.kind() == kExpressionTerm && e.term().isConstant(false, false) && e.term().coefficient().isDecimal();
}

// Whether term factor f can give up whole factors of the term base b.
bool canDivideByTermBase(const MExpression& b, const MExpression& f)
{
    // Guards the repeated division of f by b in combineProductPowers and the factor extraction in
    // cancelQuotientFactors. Both need a division that comes to an end.
    if (b.kind() != kExpressionTerm || f.kind() != kExpressionTerm)
        return false;
    const MNumber& c = b.term().coefficient();
    const bool hasVariables = b.term().countVariables(false, false) > 0;
    // A base 1 (or 0) divides everything without end.
    if (!hasVariables && (c.isInteger(1) || c.isZero()))
        return false;
    // A base that is a plain number must be real and at least 1; smaller, negative or complex
    // numbers are refused.
    if (!hasVariables && !(c.isReal() && c.isGreaterOrEqual(MNumber(1))))
        return false;
    // Zero divided by the base is zero again, so it could be divided without end.
    if (f.term().coefficient().isZero())
        return false;
    // Decimals are kept out on both sides, since whole factors are meant for exact numbers.
    return !isDecimalConstant(b) && !isDecimalConstant(f);
}

// The first call wraps the starting exponent in a sum; later calls append to that sum, so it stays
// flat. Starting at 1, the parts 2 and 3 give 1 + 2 + 3.
void appendExponent(MExpression& sum, const MExpression& part)
{
    if (sum.kind() != kExpressionSum) {
        auto* first = new MExpression(std::move(sum));
        sum = MExpression(kExpressionSum, first, nullptr);
    }
    sum.appendChild(new MExpression(part));
}

// Returns -1 times the exponent, already simplified, so that -2 comes back as 2 and not as a
// product.
MExpression negatedExponent(const MExpression& exponent, int code, MSimplifyOptions* options)
{
    MExpression result(kExpressionProduct, new MExpression(-1), new MExpression(exponent));
    markChangedAndResimplify(result, code, options);
    return result;
}

bool hasNegativePowerExponent(const MExpression& e)
{
    return isPower(e) && isNegativeLeading(e.child(1));
}

// Takes ownership of the denominator. If that denominator is the old content of e, it must have
// been moved out of e beforehand.
void makeOneOver(MExpression& e, MExpression* denominator)
{
    MExpression quotient(kExpressionQuotient, new MExpression(1), denominator);
    e.moveFrom(quotient);
    e.markChanged();
}

// Takes ownership of the factors and leaves the list empty. No factors give 1 and one factor is
// returned bare, so callers need not treat these cases apart.
MExpression* productTakingFactors(QList<MExpression*>& factors)
{
    if (factors.isEmpty())
        return new MExpression(1);
    if (factors.size() == 1)
        return factors.takeFirst();
    auto* product = new MExpression(kExpressionProduct, nullptr, nullptr);
    for (MExpression* f : factors)
        product->appendChild(f);
    factors.clear();
    return product;
}

// Takes e apart into factors that the caller then owns. The child list is cleared before the
// product is deleted, or its factors would be deleted with it.
QList<MExpression*> takeFactors(MExpression* e)
{
    QList<MExpression*> list;
    if (e->kind() == kExpressionProduct) {
        for (int k = 0; k < e->childCount(); ++k)
            list.append(e->children().at(k));
        e->children().clear();
        delete e;
    } else {
        list.append(e);
    }
    return list;
}

// Gives powers positive exponents by moving them across the fraction bar. It handles three shapes:
// a product, a quotient and a lone power. For example, a x^-2 becomes a / x^2.
void moveNegativeExponentsVariant1(MExpression& e, int code, MSimplifyOptions* options)
{
    if (e.kind() == kExpressionProduct) {
        QList<MExpression*> moved;
        for (int k = 0; k < e.childCount();) {
            MExpression& f = e.child(k);
            if (!hasNegativePowerExponent(f)) {
                ++k;
                continue;
            }
            // The exponent is changed while f is still in the list. The index stays put after the
            // removal because the next factor slides into place k.
            setExponent(f, negatedExponent(f.child(1), code, options), code, options);
            moved.append(e.children().at(k));
            e.children().removeAt(k);
        }
        if (moved.isEmpty())
            return;
        e.markChanged();
        MExpression* denominator = productTakingFactors(moved);
        // When each factor had a negative exponent, nothing is left for the numerator: x^-1 y^-2
        // becomes 1/(x y^2).
        if (e.childCount() == 0) {
            makeOneOver(e, denominator);
            return;
        }
        // A single remaining factor replaces the product, so the numerator is not a product of
        // one. The content of e then moves to a new node, since e itself becomes the quotient.
        e.collapseSingleChild();
        auto* numerator = new MExpression;
        numerator->moveFrom(e);
        MExpression quotient(kExpressionQuotient, numerator, denominator);
        e.moveFrom(quotient);
        e.markChanged();
        return;
    }
    if (e.kind() == kExpressionQuotient && e.childCount() == 2) {
        MExpression* numerator = e.children().at(0);
        MExpression* denominator = e.children().at(1);
        e.children().clear();
        QList<MExpression*> n = takeFactors(numerator);
        QList<MExpression*> d = takeFactors(denominator);
        // Moved factors wait in these lists until both scans are done, so a factor that has just
        // crossed the bar is not examined again on the other side.
        QList<MExpression*> toDenominator, toNumerator;
        for (int k = 0; k < n.size();) {
            if (hasNegativePowerExponent(*n[k])) {
                setExponent(*n[k], negatedExponent(n[k]->child(1), code, options), code, options);
                toDenominator.append(n.takeAt(k));
            } else {
                ++k;
            }
        }
        for (int k = 0; k < d.size();) {
            if (hasNegativePowerExponent(*d[k])) {
                setExponent(*d[k], negatedExponent(d[k]->child(1), code, options), code, options);
                toNumerator.append(d.takeAt(k));
            } else {
                ++k;
            }
        }
        const bool moved = !toDenominator.isEmpty() || !toNumerator.isEmpty();
        n.append(toNumerator);
        d.append(toDenominator);
        MExpression* newNumerator = productTakingFactors(n);
        // If the whole denominator moved up, the result is no longer a quotient. An empty
        // numerator needs no such case, because productTakingFactors supplies a 1.
        if (d.isEmpty()) {
            e.moveFrom(*newNumerator);
            delete newNumerator;
        } else {
            e.children().append(newNumerator);
            e.children().append(productTakingFactors(d));
        }
        if (moved)
            e.markChanged();
        return;
    }
    if (hasNegativePowerExponent(e)) {
        setExponent(e, negatedExponent(e.child(1), code, options), code, options);
        auto* power = new MExpression;
        power->moveFrom(e);
        makeOneOver(e, power);
    }
}

// Multiplies factor into the numerator, or replaces a numerator 1 by it.
void multiplyIntoNumerator(MExpression& numerator, MExpression* factor)
{
    // Takes ownership of the factor. Replacing a numerator 1 avoids a product such as 1 y^-2.
    if (numerator.equalsInteger(1)) {
        numerator.moveFrom(*factor);
        numerator.markChanged();
    } else {
        numerator.multiplyInPlace(*factor);
    }
    delete factor;
}

// The opposite direction to variant 1: powers in the denominator move up with negated exponents
// whatever their sign, so a / y^2 becomes a y^-2. What cannot move stays below the bar.
void moveNegativeExponentsVariant2(MExpression& e, int code, MSimplifyOptions* options)
{
    if (e.kind() != kExpressionQuotient || e.childCount() != 2)
        return;
    // Noted before the loop, because multiplying factors into the numerator changes its kind.
    const bool numeratorWasSum = e.child(0).kind() == kExpressionSum;
    MExpression& numerator = e.child(0);
    MExpression* denominator = e.children().at(1);
    QList<MExpression*> d;
    if (denominator->kind() == kExpressionProduct) {
        for (int k = 0; k < denominator->childCount(); ++k)
            d.append(denominator->children().at(k));
        denominator->children().clear();
    } else {
        // A denominator that is not a product is its own single factor. Its slot is set to null so
        // that the quotient does not own it as well, and a null denominator marks this case
        // further down.
        d.append(denominator);
        e.children().setNullAt(1);
        denominator = nullptr;
    }
    bool moved = false;
    QList<MExpression*> remaining;
    for (MExpression* f : d) {
        if (isPower(*f)) {
            setExponent(*f, negatedExponent(f->child(1), code, options), code, options);
            multiplyIntoNumerator(numerator, f);
            moved = true;
            continue;
        }
        // A term can hold several letters with exponents. From 3 x^2 y the factors x^-2 and y^-1
        // go to the numerator one by one, and the coefficient 3 stays in the denominator.
        if (f->kind() == kExpressionTerm && !f->term().variables().isEmpty()) {
            MTerm t(f->term());
            t.simplify(kSimplifySmallest);
            const int count = t.variables().count();
            for (int k = 0; k < count; ++k) {
                MVariable v = t.variables().getVariable(k);
                const int exponent = v.exponent();
                v.setExponent(1);
                auto* power = new MExpression(kExpressionPower, new MExpression(MTerm(v)), new MExpression(-exponent));
                multiplyIntoNumerator(numerator, power);
            }
            MTerm rest(t.coefficient());
            moved = true;
            // A coefficient of 1 leaves nothing below the bar, so the old factor is deleted
            // instead of kept.
            if (rest.equalsInteger(1)) {
                delete f;
                continue;
            }
            f->setTerm(rest);
        }
        remaining.append(f);
    }
    if (!moved) {
        // Put the denominator back as it was.
        if (denominator) {
            for (MExpression* f : remaining)
                denominator->children().append(f);
        } else {
            // Without a move the one detached factor is still in the remaining list, so first()
            // exists and fills the null slot again.
            e.children().replaceAt(1, remaining.first());
        }
        return;
    }
    // This is either null or a product emptied earlier, so no factor is lost with it. The child
    // list is cleared next, which also drops the stale pointer to it.
    delete denominator;
    MExpression* newNumerator = e.children().at(0);
    e.children().clear();
    if (remaining.isEmpty()) {
        e.moveFrom(*newNumerator);
        delete newNumerator;
    } else {
        e.children().append(newNumerator);
        e.children().append(productTakingFactors(remaining));
    }
    e.markChanged();
    // A sum multiplied by negative powers is now a product, and regroupProduct distributes over
    // the sum: (a + b) / x goes from (a + b) x^-1 towards a x^-1 + b x^-1. If the denominator
    // vanished, e itself is that product.
    if (numeratorWasSum) {
        if (e.kind() == kExpressionQuotient && e.child(0).kind() == kExpressionProduct)
            e.child(0).regroupProduct(code, options);
        else if (e.kind() == kExpressionProduct)
            e.regroupProduct(code, options);
    }
}

} // namespace

// Gathers equal bases of a product into one power, children first. Each factor in turn serves as
// the base, and the others are merged into it by adding exponents: x * x^2 * x^3 collects 1 + 2 +
// 3 and becomes x^6.
int MExpression::combineProductPowers(MSimplifyOptions* options)
{
    DepthGuard guard;
    // Too deep in the tree the children are skipped, but this node is still handled.
    if (!guard.tooDeep()) {
        for (int k = 0; k < childCount(); ++k)
            child(k).combineProductPowers(options);
    }
    if (m_kind != kExpressionProduct)
        return 0;
    bool again = true;
    for (int round = 0; again && round < kMaxRounds; ++round) {
        again = false;
        for (int n = 0; n < childCount() && !again; ++n) {
            // The base is read in place: the loop changes and removes only
            // the other factors. The exponent sum is made at the first merge.
            const MExpression& base = baseOf(child(n));
            std::optional<MExpression> sum;
            const auto addToExponent = [&](const MExpression& part) {
                // The sum starts with the factor's own exponent, or with 1 if the factor is not a
                // power.
                if (!sum)
                    sum.emplace(isPower(child(n)) ? MExpression(child(n).child(1)) : MExpression(1));
                appendExponent(*sum, part);
            };
            int merges = 0;
            for (int i = 0; i < childCount();) {
                if (i == n) {
                    ++i;
                    continue;
                }
                MExpression& f = child(i);
                bool removed = false;
                if (isPower(f) && f.child(0).isEquivalentTo(base)) {
                    addToExponent(f.child(1));
                    removed = true;
                } else if (f.isEquivalentTo(base)) {
                    addToExponent(kExpressionOne);
                    removed = true;
                } else if (canDivideByTermBase(base, f)) {
                    // One base is taken out of the term per step. For 2^n * 12 the term goes from
                    // 12 to 6 to 3 and the exponent gains 1 twice, giving 2^(n+2) * 3. The reduced
                    // term stays in the product as a factor.
                    for (int step = 0; step < kMaxRounds && termDividesEvenly(f.term(), base.term()); ++step) {
                        MTerm quotient;
                        if (!divideTerms(f.term(), base.term(), quotient))
                            break;
                        f.setTerm(quotient);
                        addToExponent(kExpressionOne);
                        ++merges;
                    }
                }
                if (removed) {
                    m_children.deleteAt(i);
                    ++merges;
                    // Removing a factor in front of the base shifts the base down by one, so n
                    // follows it. Otherwise the merged power would overwrite the wrong factor.
                    if (i < n)
                        --n;
                } else {
                    ++i;
                }
            }
            if (merges >= 1) {
                // At least one merge means that the sum exists. Without an exponent mode it is
                // just put into normal structure, not simplified.
                if (options && options->exponentMode != 0)
                    sum->simplifyWithOptions(options->exponentMode, nullptr);
                else
                    sum->normalizeStructure();
                // The base lies inside child(n), so the new power is built completely before its
                // content replaces that child. After this the base reference must not be used.
                MExpression* power = base.buildPower(*sum);
                child(n).moveFrom(*power);
                delete power;
                markChanged();
                // A merged |u|^2 has become u^2, whose base may now match factors already passed,
                // so the scan starts again. The round limit bounds these restarts.
                if (child(n).dropEvenAbsolutePower()) {
                    again = true;
                    break;
                }
            }
            removeUnitFactor();
            collapseSingleChild();
            // Once the factors have merged into one, this node has taken over that factor's
            // content and is no longer a product to scan.
            if (m_kind != kExpressionProduct)
                return 1;
        }
    }
    return 1;
}

// Cancels numerator factors against denominator factors by subtracting exponents. Both sides are
// split into lists, compared pair by pair and rebuilt into a quotient at the end. Returns 1 if
// something cancelled.
int MExpression::cancelQuotientFactors(int mode, MSimplifyOptions* options)
{
    DepthGuard guard;
    if (!guard.tooDeep()) {
        for (int k = 0; k < childCount(); ++k)
            child(k).cancelQuotientFactors(mode, nullptr);
    }
    if (m_kind != kExpressionQuotient || childCount() != 2)
        return 0;
    MExpressionChildList n, d;
    splitQuotientFactors(n, d);
    // Bases that are opposites, like x - y and y - x, cancel too, each time at the price of a
    // factor -1. These are counted here, and just the parity matters at the end.
    int signs = 0;
    bool changed = false;
    for (int g = 0; g < n.count(); ++g) {
        bool nextNumerator = false;
        for (int f = 0; f < d.count() && g < n.count() && !nextNumerator;) {
            MExpression& a = *n.at(g);
            MExpression& b = *d.at(f);
            int k = 0;
            if (isPower(a) && isPower(b)) {
                // With equal bases the denominator's exponent is taken off the numerator's: x^5 /
                // x^2 leaves x^3.
                if (a.child(0).isEquivalentTo(b.child(0))) {
                    shiftExponent(a, b.child(1), false, mode, options);
                    d.deleteAt(f);
                    changed = true;
                    continue;
                }
                // Opposite bases need an integer exponent, since (-1)^e is a plain sign for
                // integers alone. In (x - y)^3 / (y - x)^2 the count grows by 2, so the sign stays
                // and x - y remains.
                if (b.child(0).isEquivalentTo(negatedStandard(a.child(0)))) {
                    int e = 0;
                    if (getRealInteger(b.child(1), e)) {
                        shiftExponent(a, b.child(1), false, mode, options);
                        d.deleteAt(f);
                        signs += std::abs(e);
                        changed = true;
                        continue;
                    }
                    // If the integer exponent is in the numerator instead, the roles change: the
                    // denominator's power is reduced and the numerator factor goes.
                    if (getRealInteger(a.child(1), e)) {
                        shiftExponent(b, a.child(1), false, mode, options);
                        n.deleteAt(g);
                        signs += std::abs(e);
                        changed = true;
                        // The entry now at g is the next numerator factor.
                        --g;
                        nextNumerator = true;
                        continue;
                    }
                }
                ++f;
                continue;
            }
            // A power of a term can cancel against whole factors of a term below: 2^n / 12 gives k
            // = 2 and becomes 2^(n-2) / 3. The rest, 3, stays in the denominator, so the scan
            // moves on.
            if (isPower(a) && a.child(0).kind() == kExpressionTerm && b.kind() == kExpressionTerm
                && canDivideByTermBase(a.child(0), b)) {
                MTerm t(b.term());
                k = t.extractPower(a.child(0).term());
                if (k >= 1) {
                    b.setTerm(t);
                    shiftExponent(a, MExpression(k), false, mode, options);
                    changed = true;
                    ++f;
                    continue;
                }
            }
            // The mirror case: 12 / 2^n leaves 3 in the numerator and appends 2^(2-n) there, while
            // the denominator's power is deleted. The appended factor gets its own turn in the
            // outer loop.
            if (isPower(b) && b.child(0).kind() == kExpressionTerm && a.kind() == kExpressionTerm
                && canDivideByTermBase(b.child(0), a)) {
                MTerm t(a.term());
                k = t.extractPower(b.child(0).term());
                if (k >= 1) {
                    a.setTerm(t);
                    MExpression exponent(k);
                    exponent.subtractInPlace(b.child(1));
                    markChangedAndResimplify(exponent, mode, options);
                    n.append(b.child(0).buildPower(exponent));
                    d.deleteAt(f);
                    changed = true;
                    continue;
                }
            }
            // A plain factor over a power of it: x / x^n becomes x^(1-n).
            if (isPower(b)) {
                const bool same = a.isEquivalentTo(b.child(0));
                const bool opposite = !same && negatedStandard(a).isEquivalentTo(b.child(0));
                if (same || opposite) {
                    // The denominator's power node is reused for the result. It is detached, given
                    // the new exponent and put in the numerator slot, and the factor it replaces
                    // is deleted.
                    MExpression* moved = d.at(f);
                    d.removeAt(f);
                    MExpression exponent(1);
                    exponent.subtractInPlace(moved->child(1));
                    setExponent(*moved, exponent, mode, options);
                    delete n.replaceAt(g, moved);
                    signs += opposite ? 1 : 0;
                    changed = true;
                    continue;
                }
            }
            // The reverse case, x^n / x, takes 1 off the exponent. An opposite base adds one sign:
            // (x - y)^n / (y - x) is -(x - y)^(n-1).
            if (isPower(a)) {
                const bool same = a.child(0).isEquivalentTo(b);
                const bool opposite = !same && a.child(0).isEquivalentTo(negatedStandard(b));
                if (same || opposite) {
                    shiftExponent(a, kExpressionOne, false, mode, options);
                    d.deleteAt(f);
                    signs += opposite ? 1 : 0;
                    changed = true;
                    continue;
                }
            }
            // Two plain factors that are equal vanish together; opposite ones leave a factor -1.
            const bool same = a.isEquivalentTo(b);
            const bool opposite = !same && a.isEquivalentTo(negatedStandard(b));
            if (same || opposite) {
                n.deleteAt(g);
                d.deleteAt(f);
                signs += opposite ? 1 : 0;
                changed = true;
                // The next numerator factor has moved into place g, so g steps back to balance the
                // loop's increment. It may be -1 for a moment, and nextNumerator ends the inner
                // loop before it is used as an index.
                --g;
                nextNumerator = true;
                continue;
            }
            ++f;
        }
    }
    // Subtraction can leave exponents of 0 or 1 and factors of 1, which are tidied on both sides
    // before the sign is applied and the quotient is rebuilt.
    n.collapseUnitPowers();
    n.removeUnitFactors();
    d.collapseUnitPowers();
    d.removeUnitFactors();
    if (signs % 2 == 1)
        n.negate();
    rebuildQuotient(n, d);
    if (signs % 2 == 1)
        reduceTermQuotient();
    return changed ? 1 : 0;
}

// Variant 2 moves powers from the denominator into the numerator; other values move negative
// exponents across the bar to make them positive. Children are treated before the node itself,
// except that a quotient does not descend into its children.
void MExpression::moveNegativeExponents(int mode, int variant, MSimplifyOptions* options)
{
    DepthGuard guard;
    if (!guard.tooDeep() && m_kind != kExpressionQuotient) {
        for (int k = 0; k < childCount(); ++k) {
            MExpression& c = child(k);
            // A power factor of a product moves with the product's own
            // denominator rather than into a quotient of its own.
            if (m_kind == kExpressionProduct && variant == 1 && hasNegativePowerExponent(c)) {
                // The base and exponent of such a factor are still visited, so negative exponents
                // nested inside them are handled.
                for (int j = 0; j < c.childCount(); ++j)
                    c.child(j).moveNegativeExponents(mode, variant, options);
            } else {
                c.moveNegativeExponents(mode, variant, options);
            }
        }
    }
    if (variant == 2)
        moveNegativeExponentsVariant2(*this, mode, options);
    else
        moveNegativeExponentsVariant1(*this, mode, options);
}

// Multiplies a product out over its first sum and then gathers equal bases again. Flattening comes
// before the gathering, so that factors left in nested products by the distribution lie side by
// side.
void MExpression::regroupProduct(int mode, MSimplifyOptions* options)
{
    distributeOverFirstSum(mode == kResimplifyAlternative ? kResimplifyAlternative : kResimplifyStandard, options,
                           false);
    flatten();
    collectLikeBases(mode, options);
    normalizeStructure();
    // The order inside each child is settled before the order of the children themselves.
    for (int k = 0; k < childCount(); ++k)
        child(k).moveFirstTermToFront();
    moveFirstTermToFront();
}

// Brings the expression into a form where letters carry powers instead of roots and negative
// exponents sit below the bar.
int MExpression::simplifyToPowerForm()
{
    // Roots go first, because the square root of x and x^2 share the base x only after the root
    // has become x^(1/2). Roots without variables stay as they are.
    rootsToPowers(kSimplifyPositiveExponents, nullptr, true);
    collectLikeBases(kSimplifyPositiveExponents, nullptr);
    cancelQuotientFactors(kSimplifyPositiveExponents, nullptr);
    // This follows the gathering and cancelling, since subtracting exponents can itself produce
    // negative ones: x^2 / x^5 gives x^-3, which then moves below the bar.
    moveNegativeExponents(kSimplifyPositiveExponents, 1, nullptr);
    setStatus(kStatusChanged, false);
    normalizeStructure();
    cancelDoubleNegatives();
    extractFractionCoefficients(true);
    mergeQuotientFactorsDeep();
    return 1;
}
