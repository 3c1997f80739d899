// Powers: the standard and alternative rules of power nodes, their rewrites
// and the tree-wide conversions between roots and fractional powers.
//
// The rules of roots, radicals and absolute values are in
// mexpression_root.cpp; those of logarithms, trigonometric functions, limits
// and the special kinds in mexpression_logtrig.cpp; helpers shared by the
// three in mexpression_powerhelpers.h.

#include "mexpression.h"
#include "mexpression_powerhelpers.h"

#include "math/mexpression_factorpasses.h"
#include "math/mnumber.h"
#include "math/msimplifyoptions.h"
#include "util/numerichelpers.h"

#include <climits>
#include <cmath>
#include <numeric>

using namespace powerrules;

// ---- shared helpers -------------------------------------------------------------

namespace powerrules {

namespace {
// Counts the resimplify calls now open on this thread, so that one thread's depth does not limit
// another's.
thread_local int g_resimplifyDepth = 0;
}

// Rules call this after rewriting a node, and the node's simplification may reach the same rules
// again, so the calls nest. The depth counter bounds that recursion.
void resimplify(MExpression& node, int selector, MSimplifyOptions* options)
{
    // At the limit the node is cleared instead of being left half rewritten. Callers that hold the
    // node as a child have to test isValid() afterwards, as mergeNestedPowers does.
    if (g_resimplifyDepth >= kMaxNestedResimplify) {
        node.clear();
        return;
    }
    ++g_resimplifyDepth;
    if (selector == kResimplifyAlternative)
        node.simplifyNodeAlternative(options);
    else
        node.simplifyNode(options);
    --g_resimplifyDepth;
}

bool integerOf(const MExpression& e, int& out)
{
    return e.getIntegerExact(out);
}

// A term is compared by its simplified value, other kinds by tree equivalence.
bool isEquivalentToInteger(const MExpression& e, int n)
{
    if (e.kind() == kExpressionTerm) {
        // A simplified term is read where it is.
        if (e.term().isSimplified())
            return e.term().equalsInteger(n);
        // The simplification runs on a copy because the expression is const and must keep its
        // written form.
        MTerm t(e.term());
        t.simplify(kSimplifySmallest);
        return t.equalsInteger(n);
    }
    return e.isEquivalentTo(MExpression(n));
}

// A term takes the sign into itself, which avoids wrapping it in a product with -1. Other kinds go
// through a multiplication.
void negateInPlace(MExpression& e)
{
    if (e.kind() == kExpressionTerm) {
        e.term().negate();
        e.markChanged();
        return;
    }
    e.multiplyInPlace(kExpressionMinusOne);
}

// Ones are skipped on both sides, so an accumulator that starts at 1 ends up holding the bare
// factor instead of a product 1 x.
void multiplyInto(MExpression& acc, const MExpression& factor)
{
    if (factor.equalsInteger(1))
        return;
    if (acc.equalsInteger(1)) {
        acc = factor;
        return;
    }
    acc.multiplyInPlace(factor);
}

MExpression powerNode(const MExpression& base, const MExpression& exponent)
{
    return MExpression(kExpressionPower, base, exponent);
}

// The fraction is reduced before it becomes a term: p = 2, q = 4 gives 1/2.
MExpression fractionTerm(int p, int q)
{
    MNumber n(p, q, 0, 0);
    n.reduce();
    return MExpression(n);
}

} // namespace powerrules

namespace {

// A term without variables (e and pi allowed) with a real coefficient.
bool isRealConstantLeaf(const MExpression& e)
{
    if (e.kind() != kExpressionTerm)
        return false;
    MTerm t(e.term());
    t.simplify(kSimplifySmallest);
    return t.countVariables(true, true) == 0 && t.coefficient().isReal();
}

bool hasDecimalCoefficient(const MExpression& e)
{
    return e.kind() == kExpressionTerm && e.term().coefficient().isDecimal();
}

// base^n exactly, false on overflow.
bool exactIntegerPower(qint64 base, int n, qint64& out)
{
    // The running product is checked after each step. Both operands then fit in 32 bits plus sign,
    // so the 64-bit multiplication cannot overflow before the check. For base 2, n = 30 passes and
    // n = 31 fails.
    qint64 r = 1;
    for (int k = 0; k < n; ++k) {
        r *= base;
        if (r > INT_MAX || r < INT_MIN)
            return false;
        // Once the product is 0 or 1 the loop can stop, which keeps a huge n cheap for the bases
        // 0, 1 and -1.
        if (r == 0 || r == 1)
            break;
    }
    // Base -1 reaches 1 after two steps and leaves the loop there, so the sign for an odd n is
    // restored here: (-1)^3 runs -1, 1, stop, then becomes -1.
    if (r == 1 && base == -1 && n % 2 != 0)
        r = -1;
    out = r;
    return true;
}

// The exponent p/q of a power as two integers: a quotient of two integer
// terms, or a term whose coefficient is a real fraction (before its
// coefficient is split into a quotient).
bool constantFractionExponent(const MExpression& exponent, int& p, int& q)
{
    // On false, p may already have been written, so callers must look at the result before using
    // either number. The sign of q is not checked here; fractionalPowerToRoot does that.
    if (exponent.kind() == kExpressionQuotient && exponent.childCount() == 2)
        return integerOf(exponent.child(0), p) && integerOf(exponent.child(1), q);
    if (exponent.kind() != kExpressionTerm || !exponent.term().variables().isEmpty())
        return false;
    const MNumber& c = exponent.term().coefficient();
    if (!c.isReal() || !c.isFraction())
        return false;
    MNumber numerator = c.getNumerator();
    MNumber denominator = c.getDenominator();
    return numerator.getExactInteger(p) && denominator.getExactInteger(q);
}

// Replaces the node by the decimal value v (an integer when v is one).
void becomeValue(MExpression& node, double v)
{
    // The bound keeps the rounded value inside int. A result of 3.0 becomes the integer 3, while
    // 2.5 stays a decimal number.
    if (isNearInteger(v, 400) && std::fabs(v) < double(INT_MAX))
        node = MExpression(int(std::lround(v)));
    else
        node = MExpression(MNumber(v));
}

} // namespace

// ---- the rules of kind 13 ---------------------------------------------------------

void MExpression::simplifyPower(MSimplifyOptions* options)
{
    // The children are simplified first, and a failure there ends the work. Each later rule tests
    // the node's kind again, because an earlier one may have turned the power into a root, a
    // quotient or a plain number.
    if (!simplifyChildren(options))
        return;
    mergeNestedPowers(options);
    evaluateConstantPower();
    dropEvenAbsolutePower();
    cancelPowerOfLog();
    fractionalPowerToRoot(kResimplifyStandard, options);
    reducePowerOfRoot(kResimplifyStandard, options);
    distributePowerOverQuotient(kResimplifyStandard, options);
    bool fits = true;
    // Null options allow this expansion, whereas distributePowerOverProduct and expandTermPower
    // treat null options as switched off. A false result also holds back expandIntegerPower below.
    if (factorpasses::isPower(*this) && (!options || options->expandPowersOfSums != 0))
        fits = expandMultinomialPower(options);
    if (factorpasses::isPower(*this) && fits)
        expandIntegerPower(kResimplifyStandard, options);
    distributePowerOverProduct(kResimplifyStandard, options);
    expandTermPower(kResimplifyStandard, options);
    simplifyTrivialPower();
    invertNegativeExponent(kResimplifyStandard, options);
}

// Follows the standard order with two differences: a power of a quotient is distributed just when
// extraRules is set, and the multinomial expansion is left out. Rewritten nodes are resimplified
// with the alternative rules.
void MExpression::simplifyPowerAlternative(MSimplifyOptions* options)
{
    if (!simplifyChildrenAlternative(options))
        return;
    mergeNestedPowers(options);
    evaluateConstantPower();
    dropEvenAbsolutePower();
    cancelPowerOfLog();
    fractionalPowerToRoot(kResimplifyAlternative, options);
    reducePowerOfRoot(kResimplifyAlternative, options);
    if (options && options->extraRules != 0)
        distributePowerOverQuotient(kResimplifyAlternative, options);
    if (factorpasses::isPower(*this))
        expandIntegerPower(kResimplifyAlternative, options);
    distributePowerOverProduct(kResimplifyAlternative, options);
    expandTermPower(kResimplifyAlternative, options);
    simplifyTrivialPower();
    invertNegativeExponent(kResimplifyAlternative, options);
}

// ---- power rewrites -----------------------------------------------------------------

bool MExpression::simplifyTrivialPower()
{
    if (!factorpasses::isPower(*this))
        return false;
    const MExpression& base = child(0);
    const MExpression& exponent = child(1);
    // Zero and one are looked for in terms alone; a sum that happens to equal 0 is not recognised
    // here.
    const bool baseZero = base.kind() == kExpressionTerm && isEquivalentToInteger(base, 0);
    // The exponent 0 is tested before the base 0, so that 0^0 is cleared as having no value while
    // 5^0 becomes 1.
    if (exponent.kind() == kExpressionTerm && isEquivalentToInteger(exponent, 0)) {
        if (baseZero)
            clear();
        else
            setToInteger(1);
        return true;
    }
    if (baseZero) {
        // 0 to a negative power divides by zero: it has no value, not 0.
        if (hasNegativeExponent())
            clear();
        else
            setToInteger(0);
        return true;
    }
    if (base.kind() == kExpressionTerm && isEquivalentToInteger(base, 1)) {
        setToInteger(1);
        return true;
    }
    if (exponent.kind() == kExpressionTerm && isEquivalentToInteger(exponent, 1)) {
        replaceByChild(0);
        markChanged();
        return true;
    }
    return false;
}

// Rewrites (b^m)^n as b^(m n) by relinking nodes instead of copying them. The inner power node is
// reused as the product that forms the new exponent.
void MExpression::mergeNestedPowers(MSimplifyOptions* options)
{
    if (!factorpasses::isPower(*this) || !factorpasses::isPower(child(0)))
        return;
    // The inner power becomes the product m n; its base moves up.
    MExpression* inner = m_children.at(0);
    // removeAt detaches a child without deleting it, so base, inner and outerExponent must each be
    // linked in again below. The inner node goes from [b, m] to [m] to [m, n], and this node from
    // [inner, n] to empty to [b, inner].
    MExpression* base = inner->m_children.at(0);
    inner->m_children.removeAt(0);
    MExpression* outerExponent = m_children.at(1);
    m_children.removeAt(1);
    m_children.removeAt(0);
    inner->m_kind = kExpressionProduct;
    inner->m_children.append(outerExponent);
    inner->markChanged();
    int m = 0;
    int n = 0;
    // Two integers are multiplied at once: (x^2)^3 gets the exponent 6. The product is formed in
    // 64 bits, and if it does not fit in int the product node stays.
    if (integerOf(inner->child(0), m) && integerOf(inner->child(1), n)) {
        const qint64 mn = qint64(m) * qint64(n);
        if (mn <= INT_MAX && mn >= INT_MIN)
            *inner = MExpression(int(mn));
    }
    m_children.append(base);
    m_children.append(inner);
    markChanged();
    resimplify(*inner, kResimplifyStandard, options);
    // Without a valid exponent the whole power has no value, so the failure is passed up.
    if (!inner->isValid())
        clear();
}

// Returns true when the node has been dealt with, which includes clearing it because its
// evaluation failed.
bool MExpression::evaluateDecimalPowerOrLog()
{
    if ((m_kind != kExpressionPower && m_kind != kExpressionLog) || childCount() != 2)
        return false;
    if (!isRealConstantLeaf(child(0)) || !isRealConstantLeaf(child(1)))
        return false;
    // At least one decimal is required, so exact input keeps its exact form: 2^0.5 is evaluated
    // numerically, 2^(1/2) is not.
    if (!hasDecimalCoefficient(child(0)) && !hasDecimalCoefficient(child(1)))
        return false;
    double v = 0;
    if (!evaluate(&v)) {
        clear();
        return true;
    }
    becomeValue(*this, v);
    return true;
}

// Works out integer powers exactly, after giving decimals their turn. A false result means that
// the node is unchanged.
bool MExpression::evaluateConstantPower()
{
    if (evaluateDecimalPowerOrLog())
        return true;
    if (!factorpasses::isPower(*this))
        return false;
    int b = 0;
    int n = 0;
    // Negative exponents are left for invertNegativeExponent, which turns 2^-3 into 1/2^3.
    if (!integerOf(child(0), b) || !integerOf(child(1), n) || n < 0)
        return false;
    if (b == 0 && n == 0) {
        clear();
        return true;
    }
    qint64 value = 0;
    // Too large for an exact integer: the power stays as it is.
    if (!exactIntegerPower(b, n, value))
        return false;
    *this = MExpression(int(value));
    return true;
}

// Replaces |u|^n by u^n for positive even n, where the sign of u has no effect. Odd n must keep
// the bars: |-2|^3 is 8, (-2)^3 is -8.
bool MExpression::dropEvenAbsolutePower()
{
    if (!factorpasses::isPower(*this) || child(0).kind() != kExpressionAbsoluteValue || child(0).childCount() != 1)
        return false;
    int n = 0;
    if (!integerOf(child(1), n) || n <= 0 || n % 2 != 0)
        return false;
    // |u|^2 equals u^2 only for real u: |2i|^2 is 4, (2i)^2 is -4.
    if (child(0).child(0).hasFlaggedNumber())
        return false;
    child(0).replaceByChild(0);
    child(0).markChanged();
    markChanged();
    return true;
}

// Rewrites b^(log_b x) as x. The log holds its base as child 0 and its argument as child 1, and
// the two bases are compared by equivalence.
bool MExpression::cancelPowerOfLog()
{
    if (!factorpasses::isPower(*this) || child(1).kind() != kExpressionLog || child(1).childCount() != 2)
        return false;
    if (!child(0).isEquivalentTo(child(1).child(0)))
        return false;
    // The argument lives inside the node that absorb overwrites, so it is copied out first.
    MExpression x(child(1).child(1));
    absorb(x);
    markChanged();
    return true;
}

// Rewrites x^(p/q) as the q-th root of x^p, for integers p and q with q at least 2.
int MExpression::fractionalPowerToRoot(int selector, MSimplifyOptions* options)
{
    if (options && options->rationalExponentsAsRoots == 0)
        return 1;
    if (!factorpasses::isPower(*this))
        return 0;
    // A fraction held in a term's coefficient is split into a quotient first. This changes the
    // exponent's form even when the rule then finds nothing to do.
    child(1).splitFractionCoefficients();
    int p = 0;
    int q = 0;
    if (!constantFractionExponent(child(1), p, q) || q < 2)
        return 0;
    // For p = 1 the base itself is the radicand, which avoids a needless first power: x^(1/3)
    // gives the cube root of x, x^(2/3) the cube root of x^2.
    MExpression radicand = p == 1 ? MExpression(child(0)) : powerNode(child(0), MExpression(p));
    MExpression root;
    buildRoot(root, MExpression(q), radicand);
    absorb(root);
    markChanged();
    resimplify(*this, selector, options);
    return 1;
}

// Divides the outer exponent m and the root's index n by their common factor. For the sixth root
// of x to the 4th, g = 2 leaves the cube root of x, squared.
void MExpression::reducePowerOfRoot(int selector, MSimplifyOptions* options)
{
    if (!factorpasses::isPower(*this) || child(0).kind() != kExpressionRoot || child(0).childCount() != 2)
        return;
    MExpression& m = child(1);
    MExpression& n = child(0).child(0);
    int mi = 0;
    int ni = 0;
    if (integerOf(m, mi) && integerOf(n, ni)) {
        // Integers divide exactly; no quotient nodes are needed.
        const int g = std::gcd(mi, ni);
        // Without a common factor the rule must return here; going on to resimplify would bring
        // the same node back to this rule.
        if (g <= 1)
            return;
        m = MExpression(mi / g);
        n = MExpression(ni / g);
    } else {
        // The common factor is owned here and must be deleted on both paths, so the comparison
        // with 1 is stored before the delete.
        MExpression* g = computeCommonFactor(m, n);
        const bool one = isEquivalentToInteger(*g, 1);
        if (!one) {
            m = MExpression(kExpressionQuotient, m, *g);
            n = MExpression(kExpressionQuotient, n, *g);
            m.markChanged();
            n.markChanged();
        }
        delete g;
        if (one)
            return;
    }
    child(0).markChanged();
    markChanged();
    resimplify(*this, selector, options);
}

// Rewrites (p/q)^n as p^n / q^n. The parts are copied first because absorb replaces the children
// they come from.
void MExpression::distributePowerOverQuotient(int mode, MSimplifyOptions* options)
{
    if (!factorpasses::isPower(*this) || child(0).kind() != kExpressionQuotient || child(0).childCount() != 2)
        return;
    MExpression exponent(child(1));
    MExpression p(child(0).child(0));
    MExpression q(child(0).child(1));
    // A negative exponent is made positive by exchanging the two parts: (p/q)^-2 becomes q^2 /
    // p^2.
    if (hasNegativeExponent()) {
        negateInPlace(exponent);
        swapExpressions(p, q);
    }
    MExpression quotient(kExpressionQuotient, powerNode(p, exponent), powerNode(q, exponent));
    absorb(quotient);
    markChanged();
    resimplify(*this, mode, options);
}

// Rewrites (x y)^n as x^n y^n, each factor getting its own copy of the exponent. It needs options
// that ask for it.
void MExpression::distributePowerOverProduct(int selector, MSimplifyOptions* options)
{
    if (!options || options->distributePowerOverProduct == 0 || !factorpasses::isPower(*this)
        || child(0).kind() != kExpressionProduct)
        return;
    const MExpression exponent(child(1));
    // The null children start an empty product, which the loop fills.
    MExpression product(kExpressionProduct, nullptr, nullptr);
    for (int k = 0; k < child(0).childCount(); ++k)
        product.appendChild(new MExpression(powerNode(child(0).child(k), exponent)));
    product.markChanged();
    absorb(product);
    markChanged();
    resimplify(*this, selector, options);
}

// Raises a term with variables to the power as a whole, so that the exponent is spread over its
// coefficient and letters.
void MExpression::expandTermPower(int selector, MSimplifyOptions* options)
{
    if (!options || options->distributePowerOverTerm == 0 || !factorpasses::isPower(*this)
        || child(0).kind() != kExpressionTerm)
        return;
    MTerm base(child(0).term());
    base.simplify(kSimplifySmallest);
    if (base.countVariables(false, false) == 0)
        return;
    // A single letter with coefficient 1 is already as spread out as it can be; sending it round
    // again would just use up nested resimplify calls.
    if (base.getDegree(false) == 1 && base.coefficient().isInteger(1) && base.coefficient().isReal())
        return;
    MExpression spread = base.raiseToPower(child(1));
    absorb(spread);
    markChanged();
    resimplify(*this, selector, options);
}

// Turns x^-n into 1/x^n, and (p/q)^-n into (q/p)^n without an extra quotient. Returns 1 if the
// node was rewritten.
int MExpression::invertNegativeExponent(int mode, MSimplifyOptions* options)
{
    if (!factorpasses::isPower(*this) || !hasNegativeExponent())
        return 0;
    // The exponent is negated before the node is moved or resimplified, so this rule does not meet
    // the same negative exponent again.
    negateInPlace(child(1));
    markChanged();
    if (child(0).kind() == kExpressionQuotient && child(0).childCount() == 2) {
        MExpression& base = child(0);
        MExpression* numerator = base.m_children.at(0);
        MExpression* denominator = base.m_children.at(1);
        base.m_children.replaceAt(0, denominator);
        base.m_children.replaceAt(1, numerator);
        base.markChanged();
    } else {
        // The power is moved out, which leaves this node free to take the quotient without copying
        // the subtree.
        MExpression power;
        power.moveFrom(*this);
        MExpression quotient(kExpressionQuotient, new MExpression(1), new MExpression(std::move(power)));
        absorb(quotient);
        markChanged();
    }
    resimplify(*this, mode, options);
    return 1;
}

// ---- roots and fractional powers ------------------------------------------------

void MExpression::rootToFractionalPower()
{
    // A root stores (index, radicand) but a power stores (base, exponent), so the children change
    // places: the cube root of x becomes x^(1/3). Nothing is simplified here.
    if (m_kind != kExpressionRoot || childCount() != 2)
        return;
    // The children move rather than being copied: on a deep tree copies
    // would cost the square of its depth.
    MExpression* index = m_children.at(0);
    MExpression* radicand = m_children.at(1);
    m_children.clear();
    auto* exponent = new MExpression(kExpressionQuotient, new MExpression(1), index);
    exponent->markChanged();
    m_kind = kExpressionPower;
    m_children.append(radicand);
    m_children.append(exponent);
    markChanged();
}

// Works from the top down. Since the conversion keeps the old index and radicand in the tree, the
// recursion still reaches roots nested in either.
void MExpression::rootsToFractionalPowers()
{
    rootToFractionalPower();
    for (int k = 0; k < childCount(); ++k)
        child(k).rootsToFractionalPowers();
}

// Unlike rootToFractionalPower, this joins a power in the radicand with the index and simplifies
// the new exponent. The finished power itself is not simplified.
void MExpression::rootToPower(int mode, MSimplifyOptions* options)
{
    if (m_kind != kExpressionRoot || childCount() != 2)
        return;
    const MExpression& index = child(0);
    const MExpression& radicand = child(1);
    MExpression base;
    MExpression exponent;
    // The cube root of u^2 keeps u as its base and gets the exponent 2 * (1/3).
    if (factorpasses::isPower(radicand)) {
        base = radicand.child(0);
        exponent = radicand.child(1);
        exponent.multiplyInPlace(MExpression(kExpressionQuotient, MExpression(1), index));
    } else {
        // A term can carry the power inside its variable, such as x^2 in one node. Then k = 2, the
        // base becomes plain x and the exponent 2/index. A coefficient other than 1, or a second
        // letter, leaves k at 0.
        int k = 0;
        if (radicand.kind() == kExpressionTerm) {
            MTerm t(radicand.term());
            t.simplify(kSimplifySmallest);
            if (t.coefficient().isInteger(1) && t.coefficient().isReal() && t.variables().count() == 1) {
                k = t.variables().at(0).exponent();
                if (k != 1) {
                    MTerm letter(t);
                    letter.variables().clear();
                    MVariable v(t.variables().at(0));
                    v.setExponent(1);
                    letter.variables().append(v);
                    // The variable list was rebuilt by hand, so the copied simplified flag no
                    // longer holds.
                    letter.setSimplified(false);
                    base = MExpression(letter);
                    exponent = MExpression(kExpressionQuotient, MExpression(k), index);
                }
            }
        }
        // With k at 0 or 1 there was no inner power to take out, so the whole radicand is raised
        // to 1/index.
        if (k == 0 || k == 1) {
            base = radicand;
            exponent = MExpression(kExpressionQuotient, MExpression(1), index);
        }
    }
    exponent.markChanged();
    exponent.simplifyWithOptions(mode, options);
    MExpression power = powerNode(base, exponent);
    absorb(power);
    markChanged();
}

// With onlyWithVariables set, a root of plain numbers stays a root. The children are visited in
// either case.
void MExpression::rootsToPowers(int mode, MSimplifyOptions* options, bool onlyWithVariables)
{
    if (m_kind == kExpressionRoot && (!onlyWithVariables || hasVariables(true)))
        rootToPower(mode, options);
    for (int k = 0; k < childCount(); ++k)
        child(k).rootsToPowers(mode, options, onlyWithVariables);
}

// The reverse of rootToFractionalPower: x^(p/q) becomes the q-th root of x^p. Here p and q may be
// any expressions, but the exponent has to be a quotient node already.
void MExpression::powerToRoot()
{
    if (!factorpasses::isPower(*this) || child(1).kind() != kExpressionQuotient || child(1).childCount() != 2)
        return;
    MExpression* base = m_children.at(0);
    MExpression* exponent = m_children.at(1);
    m_children.clear();
    MExpression* p = exponent->m_children.at(0);
    MExpression* q = exponent->m_children.at(1);
    // The quotient is emptied before it is deleted, because p and q live on in the root. A p of 1
    // is not needed and is deleted.
    exponent->m_children.clear();
    delete exponent;
    MExpression* radicand = base;
    if (p->equalsInteger(1))
        delete p;
    else
        radicand = new MExpression(kExpressionPower, base, p);
    m_kind = kExpressionRoot;
    m_children.append(q);
    m_children.append(radicand);
    markChanged();
}

// Works from the bottom up, so the power that powerToRoot builds inside the new radicand is not
// visited again.
void MExpression::powersToRoots()
{
    for (int k = 0; k < childCount(); ++k)
        child(k).powersToRoots();
    powerToRoot();
}
