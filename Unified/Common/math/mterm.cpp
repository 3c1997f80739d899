/*
 * Implements a term, a numeric coefficient times a list of variables with exponents, together with
 * its comparison, arithmetic, division, queries and archive record. A state flag says whether the
 * term is simplified, and simplify() returns at once when it is, so code that changes the value
 * has to reset the flag before calling it. Simplifying folds powers of the letter i into the
 * coefficient, reduces the number and normalizes the variables. Comparisons work on simplified
 * copies where needed and leave their operands alone. The division functions cancel common
 * variables on copies, then build their result from what remains.
 */
#include "mterm.h"

#include "foundation/carchive.h"
#include "util/numerichelpers.h"
#include "util/textutilities.h"

const MTerm kTermZero;
const MTerm kTermOne(1);
const MTerm kTermMinusOne(-1);
// The imaginary unit lives in the coefficient's flag, not in the variable list.
const MTerm kTermI(MNumber(1, 1));
// The number e is an ordinary variable with the code of its letter, so queries about constants
// need to be told to ignore it.
const MTerm kTermE('e', 1);

namespace {

constexpr char kImaginaryLetter = 'i';
constexpr int kCodeE = 'e';
// The hash modulus: the largest prime below 2^32.
constexpr quint32 kHashModulus = 4294967291u;

MTerm simplifiedCopy(const MTerm& t)
{
    // simplify() changes its object, so const functions work on this copy; an already simplified
    // term costs only the copying.
    MTerm copy(t);
    copy.simplify(kSimplifySmallest);
    return copy;
}

// a / b on simplified copies: the coefficients divided, b's variables cancelled.
MTerm cancelledTermQuotient(const MTerm& a, const MTerm& b)
{
    // Simplifying first moves powers of i into the coefficients, where the division can deal with
    // them.
    const MTerm sa = simplifiedCopy(a);
    const MTerm sb = simplifiedCopy(b);
    MVariableList va(sa.variables());
    MVariableList vb(sb.variables());
    MVariableList::cancelCommonVariables(va, vb);
    // Whatever is left in vb is dropped, so callers must first establish that b's variables divide
    // a's, as both callers below do.
    MTerm result(sa.getCoefficient().dividedBy(sb.getCoefficient()));
    result.variables().takeFrom(va);
    // An integer coefficient made the new term count as simplified; without this reset the call
    // below would return before looking at the variables just moved in.
    result.setSimplified(false);
    result.simplify(kSimplifySmallest);
    return result;
}

} // namespace

// ---- construction ----------------------------------------------------------

MTerm::MTerm()
    : m_coefficient(0, 0), m_state(kTermSimplified), m_extentValid(0)
{
}

MTerm::MTerm(int n) : m_coefficient(n, 0), m_state(kTermSimplified), m_extentValid(0) {}

// An integer is already in its final form, while another kind of number may still need reducing.
MTerm::MTerm(const MNumber& coefficient)
    : m_coefficient(coefficient),
      m_state(coefficient.isIntegerKind() ? kTermSimplified : kTermNeedsSimplifying),
      m_extentValid(0)
{
}

MTerm::MTerm(const MVariable& variable)
    : m_coefficient(1, 0), m_state(kTermNeedsSimplifying), m_extentValid(0)
{
    m_variables.append(variable);
}

MTerm::MTerm(const MNumber& coefficient, const MVariable& variable)
    : m_coefficient(coefficient), m_state(kTermNeedsSimplifying), m_extentValid(0)
{
    m_variables.append(variable);
    // The letter i still has to be folded into the coefficient, and subscripts or exponents of 0
    // and below are left to normalize(), so these cases stay marked as needing it.
    if (coefficient.isIntegerKind() && variable.code() != kImaginaryLetter
        && !variable.hasSubscript() && variable.exponent() > 0)
        m_state = kTermSimplified;
}

MTerm::MTerm(char letter, int exponent)
    : m_coefficient(1, 0), m_state(kTermSimplified), m_extentValid(0)
{
    // The letter i gives the zero term here, not the imaginary unit; use kTermI for that.
    if (!isAsciiLetter(letter) || letter == kImaginaryLetter)
        makeZero();
    else
        m_variables.append(MVariable(quint8(letter), exponent));
}

MTerm::MTerm(int symbolCode, int exponent, int coefficient)
    : m_coefficient(coefficient, 0), m_state(kTermSimplified), m_extentValid(0)
{
    if (!isNamedSymbol(symbolCode))
        makeZero();
    else
        m_variables.append(MVariable(quint8(symbolCode), exponent));
}

MTerm::MTerm(const char* text)
    : m_coefficient(1, 0), m_state(kTermNeedsSimplifying), m_extentValid(0)
{
    // A failed parse may have filled in part of the term, so everything is reset to zero.
    if (!parse(text)) {
        makeZero();
        m_extentValid = 0;
    }
}

MTerm::MTerm(const MTerm& other) = default;

MTerm::MTerm(MTerm&& other) noexcept
    : m_coefficient(other.m_coefficient), m_variables(std::move(other.m_variables)),
      m_state(other.m_state), m_extentValid(other.m_extentValid),
      m_cachedExtent(other.m_cachedExtent)
{
}

MTerm& MTerm::operator=(const MTerm& other) = default;

// The variables are taken over from the other term rather than copied, so its value must not be
// relied on afterwards.
void MTerm::takeFrom(MTerm& other)
{
    if (this == &other)
        return;
    m_variables.takeFrom(other.m_variables);
    m_coefficient = other.m_coefficient;
    m_state = other.m_state;
    m_extentValid = other.m_extentValid;
    m_cachedExtent = other.m_cachedExtent;
}

// Leaves the extent flag alone; a caller that turns a measured term into zero has to clear it, as
// multiplyBy() does.
void MTerm::makeZero()
{
    m_coefficient = MNumber(0, 0);
    m_variables.clear();
    m_state = kTermSimplified;
}

// ---- comparison ------------------------------------------------------------

bool MTerm::isEqual(const MTerm& other) const
{
    if (isSimplified() && other.isSimplified())
        return m_coefficient.isEqual(other.m_coefficient) && m_variables.isEqual(other.m_variables);
    // Parts can be compared directly only in simplified form: i times i and -1 are equal but are
    // stored differently until then.
    const MTerm a = simplifiedCopy(*this);
    const MTerm b = simplifiedCopy(other);
    return a.m_coefficient.isEqual(b.m_coefficient) && a.m_variables.isEqual(b.m_variables);
}

// Like terms need the same variables and the same imaginary flag: 2x and 5x are alike, 2x and 5ix
// are not.
bool MTerm::isLikeTerm(const MTerm& other) const
{
    if (isSimplified() && other.isSimplified())
        return m_variables.isEqual(other.m_variables)
            && MNumber::sameImaginaryFlag(m_coefficient, other.m_coefficient);
    const MTerm a = simplifiedCopy(*this);
    const MTerm b = simplifiedCopy(other);
    return a.m_variables.isEqual(b.m_variables)
        && MNumber::sameImaginaryFlag(a.m_coefficient, b.m_coefficient);
}

// ---- arithmetic ------------------------------------------------------------

void MTerm::simplify(int mode)
{
    if (m_state == kTermSimplified)
        return;
    // A zero coefficient wipes the variables and the imaginary flag, so that 0x compares equal to
    // the plain zero term.
    if (m_coefficient.isZero()) {
        m_coefficient = MNumber(0, 0);
        m_variables.clear();
    }
    MVariable unit(quint8(kImaginaryLetter), 0);
    const int n = m_variables.getExponentOf(unit);
    if (n > 0) {
        // Powers of i repeat every four: i^5 multiplies by i, i^6 negates, i^7 does both and i^8
        // changes nothing.
        switch (n % 4) {
        case 1:
            m_coefficient.multiplyBy(MNumber(1, 1));
            break;
        case 2:
            m_coefficient.negate();
            break;
        case 3:
            m_coefficient.negate();
            m_coefficient.multiplyBy(MNumber(1, 1));
            break;
        default:
            break;
        }
        // The power now sits in the coefficient; leaving it in the list as well would count it
        // twice.
        m_variables.setExponentOf(kImaginaryLetter, 0);
    }
    m_coefficient.reduce();
    m_variables.normalize(mode);
    m_state = kTermSimplified;
    m_extentValid = 0;
}

void MTerm::multiplyBy(const MTerm& other)
{
    if (m_coefficient.isZero() || other.m_coefficient.isZero()) {
        makeZero();
        m_extentValid = 0;
        return;
    }
    m_coefficient.multiplyBy(other.m_coefficient);
    if (!other.m_variables.isEmpty())
        m_variables.multiplyBy(other.m_variables);
    // The flag has to be reset first, or simplify() would skip the product.
    m_state = kTermNeedsSimplifying;
    simplify(kSimplifySmallest);
}

MTerm MTerm::multipliedBy(const MTerm& other) const
{
    MTerm result(*this);
    // A zero factor needs no special case here, since simplify() clears the variables of a zero
    // product.
    result.m_coefficient.multiplyBy(other.m_coefficient);
    if (!other.m_variables.isEmpty())
        result.m_variables.multiplyBy(other.m_variables);
    result.m_state = kTermNeedsSimplifying;
    result.simplify(kSimplifySmallest);
    return result;
}

// Adds the coefficients only and never compares the variables, so the caller must know that the
// terms are alike. If the numbers cannot be added it returns false. Adding -3x to 3x leaves plain
// zero, because simplifying drops the x.
bool MTerm::addLikeTerm(MTerm& a, const MTerm& b)
{
    a.simplify(kSimplifySmallest);
    const MTerm right = simplifiedCopy(b);
    if (!a.m_coefficient.add(right.m_coefficient))
        return false;
    a.m_state = kTermNeedsSimplifying;
    a.simplify(kSimplifySmallest);
    return true;
}

void MTerm::negate()
{
    m_coefficient.negate();
}

void MTerm::setCoefficient(const MNumber& coefficient)
{
    m_coefficient = coefficient;
    m_state = kTermNeedsSimplifying;
    m_extentValid = 0;
}

void MTerm::setUnitCoefficient()
{
    // The imaginary flag survives: 5i becomes i and 5 becomes 1.
    const bool imaginary = m_coefficient.isImaginary();
    m_coefficient = MNumber(1, imaginary ? 1 : 0);
}

void MTerm::dropVariables()
{
    // The unit i counts as a variable here, so 3ix becomes 3.
    m_coefficient.clearImaginary();
    m_variables.clear();
    m_state = kTermNeedsSimplifying;
    m_extentValid = 0;
}

// ---- division and common factors ---------------------------------------------

void reduceTermRatio(MTerm& a, MTerm& b)
{
    MNumber ca = a.getCoefficient();
    MNumber cb = b.getCoefficient();
    MNumber::reduceRatio(ca, cb);
    MVariableList va(a.variables());
    MVariableList vb(b.variables());
    MVariableList::cancelCommonVariables(va, vb);
    // The coefficients are set through the state-changing setter, so that the
    // simplification below does run.
    a.setCoefficient(ca);
    b.setCoefficient(cb);
    a.variables().takeFrom(va);
    b.variables().takeFrom(vb);
    a.simplify(kSimplifySmallest);
    b.simplify(kSimplifySmallest);
}

// Tells whether b's variables go into a's, ignoring coefficients: x^2 divides x^3 and leaves
// nothing, while x^3 over x^2 the other way round leaves an x.
bool variablesDivide(const MTerm& a, const MTerm& b)
{
    MVariableList va(a.variables());
    MVariableList vb(b.variables());
    MVariableList::cancelCommonVariables(va, vb);
    return vb.isEmpty();
}

bool divideIfDivisible(const MTerm& a, const MTerm& b, MTerm& out)
{
    // Only the variables decide, so 3x by 2x is accepted and gives 3/2; divideTerms() refuses it.
    // On false, out is untouched.
    if (!variablesDivide(a, b))
        return false;
    out = cancelledTermQuotient(a, b);
    return true;
}

bool termDividesEvenly(const MTerm& a, const MTerm& b)
{
    MTerm ca(a);
    MTerm cb(b);
    reduceTermRatio(ca, cb);
    // The division is even when the reduced denominator is 1 or -1: 6x^2 over 2x reduces to 3x
    // over 1.
    if (cb.isEqual(kTermOne) || cb.isEqual(kTermMinusOne))
        return true;
    // With a decimal on either side a numeric denominator may remain, but a variable may not.
    return (ca.coefficient().isDecimal() || cb.coefficient().isDecimal()) && cb.variables().isEmpty();
}

bool divideTerms(const MTerm& a, const MTerm& b, MTerm& out)
{
    if (!termDividesEvenly(a, b))
        return false;
    out = cancelledTermQuotient(a, b);
    return true;
}

MTerm greatestCommonFactor(const MTerm& a, const MTerm& b)
{
    MTerm result(1);
    MTerm ca(a);
    MTerm cb(b);
    reduceTermRatio(ca, cb);
    MTerm quotient;
    // Dividing a by its own reduced form gives back what was cancelled: 6x^2 and 4x reduce to 3x
    // and 2, and 6x^2 / 3x is the factor 2x. If that division is not even, the result stays 1.
    if (divideTerms(a, ca, quotient)) {
        result = quotient;
        if (result.coefficient().isNegative())
            result.negate();
    }
    return result;
}

// ---- queries ---------------------------------------------------------------

bool MTerm::isImaginary() const
{
    // Before simplifying, i may still sit in the variable list, where the coefficient's flag does
    // not show it.
    if (m_state == kTermNeedsSimplifying)
        return simplifiedCopy(*this).m_coefficient.isImaginary();
    return m_coefficient.isImaginary();
}

bool MTerm::isReal(bool allowPiAndE) const
{
    const MTerm t = simplifiedCopy(*this);
    if (!allowPiAndE) {
        // In strict mode a positive power of pi or e makes the answer false; other variables are
        // taken as real.
        for (int k = 0; k < t.m_variables.count(); ++k) {
            const MVariable& v = t.m_variables.at(k);
            if ((v.isPlain(kNamedPi) || v.isPlain(kCodeE)) && v.exponent() > 0)
                return false;
        }
    }
    return !t.m_coefficient.isImaginary();
}

// Simplifies the term in place, so it is not const. 3x^2 qualifies; 3x and -x^2 do not.
bool MTerm::isNeverNegative()
{
    simplify(kSimplifySmallest);
    return m_coefficient.isReal() && m_coefficient.isGreaterOrEqual(MNumber(0, 0))
        && m_variables.allExponentsEven();
}

bool MTerm::isConstant(bool ignorePi, bool ignoreE) const
{
    // Mind the order: this method takes pi before e, while countVariables() takes e before pi.
    return m_variables.countVariables(ignoreE, ignorePi) == 0;
}

bool MTerm::isNonConstant(bool countImaginary) const
{
    // Pi and e count as variables here, so this is not simply the opposite of isConstant().
    return !m_variables.isEmpty() || (countImaginary && m_coefficient.isImaginary());
}

int MTerm::countVariables(bool ignoreE, bool ignorePi) const
{
    return m_variables.countVariables(ignoreE, ignorePi);
}

bool MTerm::containsVariable(char code) const
{
    return m_variables.containsPlainLetter(quint8(code));
}

bool MTerm::equalsInteger(int n) const
{
    return m_coefficient.isInteger(n) && m_variables.isEmpty();
}

bool MTerm::isRealInteger() const
{
    return m_variables.isEmpty() && m_coefficient.isReal() && m_coefficient.isIntegerKind();
}

bool MTerm::getInteger(int& out) const
{
    if (!m_variables.isEmpty())
        return false;
    MNumber c(m_coefficient);
    return c.getExactInteger(out);
}

int MTerm::getDegree(bool ignoreE) const
{
    return m_variables.sumOfExponents(ignoreE);
}

int MTerm::getExponentOf(char code) const
{
    // Summed over plain entries, which is the exponent of the merged list.
    qint64 total = 0;
    for (int k = 0; k < m_variables.count(); ++k) {
        if (m_variables.at(k).isPlain(quint8(code)))
            total += m_variables.at(k).exponent();
    }
    // The sum is kept in 64 bits and clamped, so that huge exponents cannot wrap around to the
    // other sign.
    return int(qBound<qint64>(INT_MIN, total, INT_MAX));
}

bool MTerm::getHighestPowerVariable(MVariable& out, bool ignoreE) const
{
    out = m_variables.highestPowerVariable(ignoreE);
    // Code 0 marks that no variable was found; out has been overwritten by then in either case.
    return out.code() != 0;
}

char MTerm::getHighestPowerCode(bool ignoreE) const
{
    return char(m_variables.highestPowerVariable(ignoreE).code());
}

MTerm MTerm::getVariablePart(bool dropE, bool dropPi) const
{
    MTerm result(*this);
    result.m_coefficient = MNumber(1, 0);
    if (dropE)
        result.m_variables.setExponentOf(kCodeE, 0);
    if (dropPi)
        result.m_variables.setExponentOf(kNamedPi, 0);
    result.m_extentValid = 0;
    return result;
}

MTerm MTerm::getConstantFactors(bool dropPi, bool dropE) const
{
    MTerm result(m_coefficient);
    // The constructor judged the coefficient alone, so the state of the whole term is carried over
    // for the variables appended below.
    result.m_state = m_state;
    for (int k = 0; k < m_variables.count(); ++k) {
        const MVariable& v = m_variables.at(k);
        if (v.exponent() <= 0)
            continue;
        // From 3 pi x^2 this keeps 3 pi, or just 3 when dropPi is set.
        if ((v.isPlain(kNamedPi) && !dropPi) || (v.isPlain(kCodeE) && !dropE))
            result.m_variables.append(v);
    }
    return result;
}

bool MTerm::getVariableRoot(int n, MTerm& out) const
{
    // The coefficient is left out of the root, so the caller has to treat it separately. out is
    // written even when the result is false.
    out.m_coefficient = MNumber(1, 0);
    out.m_extentValid = 0;
    MVariableList root;
    const bool ok = m_variables.takeRoot(n, root);
    out.m_variables.takeFrom(root);
    return ok;
}

void MTerm::getLetters(int& count, char* out) const
{
    MVariableList copy(m_variables);
    copy.getLetters(count, out, false, false);
}

MVariable* MTerm::getVariableArray(int& count, bool keepExponents) const
{
    MVariableList copy(m_variables);
    copy.normalize(kSimplifySmallest);
    MVariable* array = copy.getVariableArray(count, false, false, false);
    if (array && !keepExponents) {
        // Without the exponents the array only tells which variables occur.
        for (int k = 0; k < count; ++k)
            array[k].setExponent(1);
    }
    return array;
}

bool MTerm::hasRootFactor(int n) const
{
    if (m_coefficient.canSimplifyRoot(n))
        return true;
    MVariableList copy(m_variables);
    // An exponent of at least n lets a factor leave the root: for a square root, x^3 qualifies
    // through x^2.
    return copy.hasExponentAtLeast(n);
}

bool MTerm::subscriptsContainKind(int kind) const
{
    return m_variables.subscriptsContainNodeKind(kind);
}

int MTerm::measureSize() const
{
    // A coefficient of 1 is not counted: xy has size 2 and 3xy has size 3. The plain term 1 would
    // get 0 and is raised to 1.
    const int size = m_variables.count() + (m_coefficient.isInteger(1) ? 0 : 1);
    return qMax(1, size);
}

int MTerm::getHash() const
{
    const quint32 hc = quint32(m_coefficient.getHash());
    const quint32 hv = quint32(m_variables.exponentHash());
    const quint32 exponent = quint32(rotateRight32(int(hv), 5));
    // Raises the coefficient's hash to the rotated variable hash, modulo the prime. Results above
    // the int range come out negative, and the parts are hashed as they stand, without
    // simplifying.
    return int(powMod(hc, exponent, kHashModulus));
}

bool MTerm::setExponent(char code, int exponent)
{
    const bool changed = m_variables.setExponentOf(quint8(code), exponent);
    if (changed)
        m_extentValid = 0;
    return changed;
}

bool MTerm::setVariable(const MVariable& variable)
{
    const bool changed = m_variables.setExponent(variable);
    if (changed)
        m_extentValid = 0;
    return changed;
}

QList<MPrintable*> MTerm::getChildren() const
{
    return m_variables.getChildren();
}

// ---- archive ---------------------------------------------------------------

CArchive& operator<<(CArchive& ar, const MTerm& term)
{
    // The reader below takes coefficient, variables and state in this same order, so both must
    // change together.
    term.m_coefficient.writeToArchive(ar);
    term.m_variables.writeToArchive(ar);
    ar.writeInt32(term.m_state);
    return ar;
}

CArchive& operator>>(CArchive& ar, MTerm& term)
{
    term.m_coefficient.readFromArchive(ar);
    term.m_variables.readFromArchive(ar);
    qint32 state = 0;
    ar.readInt32(state);
    // Any stored state but "simplified" is taken as "needs simplifying", so a
    // damaged record is never trusted to meet the simplified invariants.
    term.m_state = state == kTermSimplified ? kTermSimplified : kTermNeedsSimplifying;
    return ar;
}
