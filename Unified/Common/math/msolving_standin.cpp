// TEMPORARY STAND-INS: see msolving_standin.h. Replace each with the real
// service of the expression engine when it lands.

#include "msolving_standin.h"

#include "math/msolutionset.h"

#include <QVector>

namespace solvingstandin {

namespace {

using Polynomial = QVector<MNumber>;

// Reads an expression tree as an exact polynomial in one letter and builds a linear solver and a
// degree query on that reading. A polynomial is a coefficient vector where index k belongs to the
// power k, so 2x - 6 is {-6, 2}. It is trimmed after each operation, so its size minus 1 is the
// degree and its last entry is nonzero unless it is the constant {0}. Substitution and replacement
// work on the tree directly and need no polynomial.
constexpr int kMaxDegree = 64;
// Bounds the recursion of the tree walks: reading fails beyond this depth, while substitution and
// replacement leave the deeper parts as they are.
constexpr int kMaxDepth = 200;

// Keeps at least one entry, so the zero polynomial stays {0} and callers may read p[0] without a
// size test.
void trim(Polynomial& p)
{
    while (p.size() > 1 && p.last().isZero())
        p.removeLast();
}

// Checked after each arithmetic step, so one undefined or non-real coefficient refuses the whole
// tree instead of spreading into later results.
bool usable(const MNumber& n)
{
    return !n.isUndefined() && n.isReal();
}

// out is overwritten before b is read, so it must not be the same object as b. Trimming matters
// when leading terms cancel: {1, 1} plus {1, -1} gives {2, 0}, then {2}.
bool addPolynomials(const Polynomial& a, const Polynomial& b, Polynomial& out)
{
    out = a;
    while (out.size() < b.size())
        out.append(MNumber(0));
    for (int k = 0; k < b.size(); ++k) {
        if (!out[k].add(b[k]) || !usable(out[k]))
            return false;
    }
    trim(out);
    return true;
}

bool multiplyPolynomials(const Polynomial& a, const Polynomial& b, Polynomial& out)
{
    // The sizes less 2 are the sum of the two degrees, tested before the result is allocated. {1,
    // 1} times {-1, 1} passes with degree 2 and gives {-1, 0, 1}.
    if (a.size() + b.size() - 2 > kMaxDegree)
        return false;
    out = Polynomial(a.size() + b.size() - 1, MNumber(0));
    for (int i = 0; i < a.size(); ++i) {
        for (int j = 0; j < b.size(); ++j) {
            const MNumber product = a[i].multipliedBy(b[j]);
            if (!usable(product) || !out[i + j].add(product) || !usable(out[i + j]))
                return false;
        }
    }
    trim(out);
    return true;
}

// The contents of out count only when the result is true. With letter 0 only constants can be
// read.
bool polynomialOf(const MExpression& e, char letter, Polynomial& out, int depth)
{
    if (depth > kMaxDepth)
        return false;
    switch (e.kind()) {
    case kExpressionTerm: {
        const MTerm& t = e.term();
        MNumber c = t.coefficient();
        if (!usable(c))
            return false;
        const int variables = t.countVariables(false, false);
        if (variables == 0) {
            out = Polynomial{ c };
            return true;
        }
        if (variables != 1 || !letter || !t.containsVariable(letter))
            return false;
        const int n = t.getExponentOf(letter);
        if (n < 0 || n > kMaxDegree)
            return false;
        out = Polynomial(n + 1, MNumber(0));
        out[n] = c;
        trim(out);
        return true;
    }
    case kExpressionSum:
    case kExpressionProduct: {
        // Starts from the neutral element, 0 for a sum and 1 for a product, so the first child
        // needs no special case.
        out = Polynomial{ MNumber(e.kind() == kExpressionSum ? 0 : 1) };
        for (int k = 0; k < e.childCount(); ++k) {
            Polynomial c;
            if (!polynomialOf(e.child(k), letter, c, depth + 1))
                return false;
            Polynomial next;
            const bool ok = e.kind() == kExpressionSum ? addPolynomials(out, c, next)
                                                       : multiplyPolynomials(out, c, next);
            if (!ok)
                return false;
            out = next;
        }
        return true;
    }
    case kExpressionQuotient: {
        Polynomial top;
        Polynomial bottom;
        // The divisor is judged after it has been read, so it may be any subtree that comes down
        // to a nonzero constant. For (2x + 4) / 2 the top {4, 2} becomes {2, 1}.
        if (e.childCount() != 2 || !polynomialOf(e.child(0), letter, top, depth + 1)
            || !polynomialOf(e.child(1), letter, bottom, depth + 1) || bottom.size() != 1 || bottom[0].isZero())
            return false;
        for (MNumber& c : top) {
            c = c.dividedBy(bottom[0]);
            if (!usable(c))
                return false;
        }
        out = top;
        return true;
    }
    case kExpressionPower: {
        Polynomial base;
        int n = 0;
        if (e.childCount() != 2 || !polynomialOf(e.child(0), letter, base, depth + 1) || !e.child(1).getInteger(n)
            || n < 0 || n > kMaxDegree)
            return false;
        out = Polynomial{ MNumber(1) };
        // Builds the power by repeated multiplication; the limit on n bounds the loop, and each
        // product checks the degree again.
        for (int k = 0; k < n; ++k) {
            Polynomial next;
            if (!multiplyPolynomials(out, base, next))
                return false;
            out = next;
        }
        return true;
    }
    default:
        return false;
    }
}

void substituteLetter(MExpression& e, char letter, const MExpression& value, int depth)
{
    if (depth > kMaxDepth)
        return;
    if (e.kind() == kExpressionTerm) {
        if (e.term().containsVariable(letter)) {
            // The result is built in a separate object because the term being read belongs to e,
            // which is then overwritten. The new part is not walked again, so replacing x by x + 1
            // ends after one round.
            MExpression replaced = e.term().substitute(letter, value, false);
            e = replaced;
        }
        return;
    }
    for (int k = 0; k < e.childCount(); ++k)
        substituteLetter(e.child(k), letter, value, depth + 1);
    e.markChanged();
}

// The letter of a plain variable term (coefficient 1, one variable to the
// first power), or 0.
char plainVariableLetter(const MExpression& e)
{
    if (e.kind() != kExpressionTerm || !e.term().coefficient().isInteger(1))
        return 0;
    const char letter = e.getSingleVariable();
    if (!letter || e.term().countVariables(false, false) != 1 || e.term().getExponentOf(letter) != 1)
        return 0;
    return letter;
}

void replaceEquivalent(MExpression& tree, const MExpression& part, const MExpression& value, int depth)
{
    if (depth > kMaxDepth)
        return;
    // The outermost match wins, and the walk stops there, so a value that itself contains the part
    // is not replaced again.
    if (tree.isEquivalentTo(part)) {
        tree = value;
        return;
    }
    for (int k = 0; k < tree.childCount(); ++k)
        replaceEquivalent(tree.child(k), part, value, depth + 1);
}

} // namespace

int solveLinear(const MExpression& factor, MSolutionSet& out)
{
    Polynomial p;
    if (!polynomialOf(factor, factor.getSingleVariable(), p, 0) || p.size() != 2)
        return 0;
    // For p[0] + p[1]x = 0 the root is -p[0] / p[1]; trimming guarantees that p[1] is not zero.
    // With 2x - 6, -6 / 2 is -3, negated to 3.
    MNumber root = p[0].dividedBy(p[1]);
    root.negate();
    if (!usable(root))
        return 0;
    root.reduce();
    out.addSolution(MExpression(root), 1);
    return p[1].isNegative() ? 2 : 1;
}

int getDegree(const MExpression& e)
{
    // Constants are judged by evaluation, so one that polynomialOf would refuse can still have
    // degree 0.
    if (e.countVariables(true, true) == 0) {
        double x = 0;
        return e.evaluate(&x) ? 0 : -1;
    }
    Polynomial p;
    if (!polynomialOf(e, e.getSingleVariable(), p, 0))
        return -1;
    return p.size() - 1;
}

MExpression getNumerator(const MExpression& e)
{
    // Only the root node is examined: a sum that contains fractions is returned whole, with no
    // common denominator formed.
    return e.kind() == kExpressionQuotient && e.childCount() == 2 ? e.child(0) : e;
}

MExpression getDenominator(const MExpression& e)
{
    return e.kind() == kExpressionQuotient && e.childCount() == 2 ? e.child(1) : MExpression(1);
}

bool getCoefficientOfDegree(const MExpression& e, int degree, MExpression& out)
{
    // For other degrees out keeps its former contents, so callers must test the result.
    if (degree != 0)
        return false;
    out = substituteSingleVariable(e, MExpression(0));
    return true;
}

bool evaluateAt(const MExpression& e, double value, double& out)
{
    return e.evaluate(&out, e.getSingleVariable(), value) != 0;
}

MExpression substituteSingleVariable(const MExpression& e, const MExpression& value)
{
    MExpression result(e);
    const char letter = e.getSingleVariable();
    if (letter)
        substituteLetter(result, letter, value, 0);
    return result;
}

void replaceSubexpression(MExpression& tree, const MExpression& part, const MExpression& value)
{
    // A plain variable takes its own path because inside a term such as 3x^2 it is not a node that
    // replaceEquivalent could match.
    if (const char letter = plainVariableLetter(part))
        substituteLetter(tree, letter, value, 0);
    else
        replaceEquivalent(tree, part, value, 0);
}

} // namespace solvingstandin
