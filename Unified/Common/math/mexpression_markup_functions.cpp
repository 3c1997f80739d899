// Markup writers of the function-like kinds: powers, absolute values and
// norms, roots, logarithms, trigonometric functions and their inverses,
// limits, compositions, Lagrange and Leibniz derivatives, the greatest
// integer, factorials, permutations and combinations. Each writes only a
// node of its own kind and gives the empty text otherwise.

#include "mexpression.h"

#include "math/mexpression_markupqueries.h"
#include "math/mexpression_markupsyntax.h"
#include "math/mmarkuphelpers.h"
#include "math/mnotationstyles.h"
#include "util/textutilities.h"

using namespace markupquery;

namespace {

// A single-letter term (or i).
bool isSingleLetter(const MExpression& e)
{
    return e.isLinearMonomial(false, false) || isTermI(e);
}

// Writes a child without any options. Parentheses can then come only from a term's own rules.
CString plain(const MExpression& e, int mode)
{
    return e.writeMarkup(mode);
}

} // namespace

CString MExpression::writePowerMarkup(int mode) const
{
    if (m_kind != kExpressionPower || childCount() < 2)
        return CString();
    const MExpression& b = child(0);
    const MExpression& e = child(1);
    // For a trigonometric power the base writes the whole text, so that the exponent lands on the
    // function name, as in sin^2 x. This has to come before the general form, which would put the
    // exponent after the argument.
    if (this->isTrigPower())
        return b.writeTrigMarkup(mode, &e, 0);
    return markupSyntax(mode).power(
        b.writeMarkup(mode, MMarkupOptions().inParentheses(b.needsParentheses())), plain(e, mode), e.hasBigOperator());
}

CString MExpression::writeAbsoluteValueMarkup(int mode) const
{
    if ((m_kind != kExpressionAbsoluteValue && m_kind != kExpressionNorm) || childCount() < 1)
        return CString();
    const MExpression& a = child(0);
    // The second argument reports an absolute value somewhere inside, where inner and outer bars
    // could be confused.
    return markupSyntax(mode).absoluteValue(plain(a, mode), a.containsKind(kExpressionAbsoluteValue),
                                            a.isSingleLine());
}

CString MExpression::writeRootMarkup(int mode) const
{
    if (m_kind != kExpressionRoot || childCount() < 2)
        return CString();
    const MExpression& index = child(0);
    const MExpression& radicand = child(1);
    // An index equivalent to 2 is passed as empty text, so a square root shows no index while a
    // cube root shows its 3.
    const CString i = index.isEquivalentTo(kExpressionTwo) ? CString() : plain(index, mode);
    return markupSyntax(mode).root(i, plain(radicand, mode), radicand.kind() == kExpressionRoot);
}

CString MExpression::writeLogMarkup(int mode) const
{
    if (m_kind != kExpressionLog || childCount() < 2)
        return CString();
    const MarkupSyntax& syntax = markupSyntax(mode);
    const MExpression& base = child(0);
    const MExpression& arg = child(1);
    const bool natural = base.isEquivalentTo(kExpressionE);
    // Base e gives ln and base 10 gives log, both without a subscript. Any other base is written,
    // as in log_2. A base that is not a single atom is grouped, or only its first piece would be
    // lowered.
    CString name = syntax.functionName(natural ? "ln" : "log");
    if (!natural && !base.isEquivalentTo(kExpressionTen)) {
        const CString b = plain(base, mode);
        name += CString("_") + (syntax.isAtom(b) ? b : syntax.group(b));
    }
    const int k = arg.kind();
    // A sum or product is enclosed, as in ln(x + 1), so that the whole of it reads as the
    // argument. A quotient needs no parentheses here and asks for the function form of the
    // fraction in mode 1.
    const bool parens = k == kExpressionSum || k == kExpressionProduct;
    const bool functionForm = mode == 1 && !parens && k == kExpressionQuotient;
    return joinMarkup(
        mode, name, arg.writeMarkup(mode, MMarkupOptions().inParentheses(parens).asFractionFunction(functionForm)));
}

CString MExpression::writeTrigMarkup(int mode, const MExpression* exponent, int kind) const
{
    // A nonzero kind replaces the name only, which is how an inverse function borrows the direct
    // one's. The node's own kind is still checked, so a node that is not such a function gives
    // empty text.
    const int index = MExpression::trigIndex(kind ? kind : m_kind);
    if (index < 0 || !isTrigLikeKind(m_kind) || childCount() < 1)
        return CString();
    const MarkupSyntax& syntax = markupSyntax(mode);
    CString name = syntax.functionName(trigFunctionName(index).constData());
    // An exponent that is not an atom is grouped so that all of it is raised, not just its first
    // sign or digit.
    if (exponent) {
        const CString e = plain(*exponent, mode);
        name += CString("^") + (syntax.isAtom(e) ? e : syntax.group(e));
    }
    const MExpression& a = child(0);
    const int k = a.kind();
    // A trigonometric function inside another is enclosed as well, as in sin(cos x), in addition
    // to sums and products.
    const bool parens = k == kExpressionSum || k == kExpressionProduct || isTrigKindCode(k);
    const bool functionForm = mode == 1 && k == kExpressionQuotient;
    return joinMarkup(
        mode, name, a.writeMarkup(mode, MMarkupOptions().inParentheses(parens).asFractionFunction(functionForm)));
}

CString MExpression::writeLimitMarkup(int mode) const
{
    if (m_kind != kExpressionLimit || childCount() < 3) {
        // The styled-text class writes this text in its own font once it
        // lands; a text item says the same meanwhile.
        return textMarkup(mode, "Invalid Limit");
    }
    const MarkupSyntax& syntax = markupSyntax(mode);
    // The children are taken in the order variable, target, function, and an incomplete limit has
    // already returned above.
    const MExpression& v = child(0);
    const MExpression& a = child(1);
    const MExpression& f = child(2);
    // A sum or an inline division must be enclosed, or the limit would seem to apply to its first
    // operand only. A stacked fraction is held together by its bar.
    const bool fParens = f.kind() == kExpressionSum
        || (f.kind() == kExpressionQuotient && f.quotientStyle() == kQuotientDivisionSign);
    const CString target = plain(a, mode);
    CString s = syntax.limitOpening(plain(v, mode), target);
    // A side of 0 writes no mark, a negative one a minus and a positive one a plus. The mark has
    // to follow the target before the opening is closed: x tending to 2 from below ends in 2^-.
    const int side = limitSide(*this);
    if (side != 0) {
        const CString sign(side < 0 ? "-" : "+");
        // A target with an exponent of its own would take the side mark as
        // a second exponent, so the mark is set apart.
        const bool bare = a.kind() == kExpressionTerm && target.find('^') < 0;
        s = joinMarkup3(mode, s, bare ? CString("^") : syntax.limitSideMark(), sign);
    }
    s = joinMarkup(mode, s, syntax.limitClosing());
    return joinMarkup(mode, s, f.writeMarkup(mode, MMarkupOptions().inParentheses(fParens)));
}

CString MExpression::writeCompositionMarkup(int mode) const
{
    if (m_kind != kExpressionComposition)
        return CString();
    CString s;
    for (int k = 0; k < childCount(); ++k) {
        const MExpression& c = child(k);
        // A term, a power of a single letter and a derivative of a single letter stand bare beside
        // the composition sign. Everything else is enclosed.
        const bool bare = c.kind() == kExpressionTerm
            || (c.kind() == kExpressionPower && c.childCount() >= 1 && isSingleLetter(c.child(0)))
            || (c.kind() == kExpressionLagrange && c.childCount() >= 2 && isSingleLetter(c.child(1)));
        if (k > 0)
            s = joinMarkup(mode, s, markupSyntax(mode).compositionSign());
        s = joinMarkup(mode, s, c.writeMarkup(mode, MMarkupOptions().inParentheses(!bare)));
    }
    return s;
}

CString MExpression::writeLagrangeMarkup(int mode) const
{
    if (m_kind != kExpressionLagrange || childCount() < 2)
        return CString();
    const MarkupSyntax& syntax = markupSyntax(mode);
    const MExpression& order = child(0);
    const MExpression& f = child(1);
    const CString function = f.writeMarkup(mode, MMarkupOptions().inParentheses(!isSingleLetter(f)));
    int n = 0;
    // Orders 1 to 3 are written as primes. An order of 4, or a symbolic n, is written in
    // parentheses instead. n is filled in by getInteger, so the range tests must come after that
    // call.
    if (isConstantLeaf(order) && order.term().getInteger(n) && n >= 1 && n <= 3)
        return joinMarkup(mode, function, syntax.primes(n));
    return joinMarkup(
        mode, function, syntax.derivativeOrder(order.writeMarkup(mode, MMarkupOptions().inParentheses())));
}

CString MExpression::writeLeibnizMarkup(int mode) const
{
    if (m_kind != kExpressionLeibniz || childCount() < 3)
        return CString();
    const MExpression& n = child(0);
    const MExpression& f = child(1);
    const MExpression& x = child(2);
    const MExpression d(MTerm('d', 1));
    MExpression dOperator(d);
    MExpression xOperator(x);
    // For order 1 the plain d and x are used. For any other order they become powers, so that
    // order 2 gives d^2 above and x^2 below.
    if (!n.isEquivalentTo(kExpressionOne)) {
        dOperator = MExpression(kExpressionPower, d, n);
        xOperator = MExpression(kExpressionPower, x, n);
    }
    const bool fInside = isSingleLetter(f);
    int order = 0;
    // A constant whole order of at least 1 lets each half be built as a single term. A symbolic
    // order uses the two operators above.
    const bool integerOrder = isConstantLeaf(n) && n.term().getInteger(order) && order >= 1;
    CString top;
    // isSingleLetter also accepts i, so the variables are checked separately before the function's
    // term is multiplied in.
    if (integerOrder && fInside && !f.term().variables().isEmpty()) {
        // One term d^n f, so that the join cannot split it.
        MTerm t('d', order);
        t.multiplyBy(f.term());
        top = t.writeMarkup(mode, false, false);
    } else {
        top = plain(dOperator, mode);
        if (fInside)
            top = joinMarkup(mode, top, plain(f, mode));
    }
    CString bottom;
    if (integerOrder && x.isLinearMonomial(false, false)) {
        MTerm t('d', 1);
        // The order goes on the variable alone, which gives dx^2 for order 2. The exponent is set
        // on the local v, after isLinearMonomial has been tested.
        MVariable v = x.term().variables().at(0);
        v.setExponent(order);
        t.multiplyBy(MTerm(v));
        bottom = t.writeMarkup(mode, false, false);
    } else {
        bottom = joinMarkup(mode, plain(d, mode), plain(xOperator, mode));
    }
    CString after;
    // A function that is not a single letter follows the fraction instead of standing on top of
    // it. Logarithms and trigonometric functions stay bare, as in d/dx ln x, and others are
    // enclosed, as in d/dx (x + 1). For a single letter this part stays empty.
    if (!fInside) {
        const bool bare = f.kind() == kExpressionLog || isTrigKindCode(f.kind());
        after = f.writeMarkup(mode, MMarkupOptions().inParentheses(!bare).asFractionFunction());
    }
    return joinMarkup(mode, markupSyntax(mode).leibnizFraction(top, bottom), after);
}

CString MExpression::writeGreatestIntegerMarkup(int mode) const
{
    if (m_kind != kExpressionGreatestInteger || childCount() < 1)
        return CString();
    const MExpression& a = child(0);
    return markupSyntax(mode).greatestInteger(greatestIntegerStyle(), plain(a, mode), a.isSingleLine());
}

CString MExpression::writeFactorialMarkup(int mode) const
{
    if (m_kind != kExpressionFactorial || childCount() < 1)
        return CString();
    const MExpression& a = child(0);
    // The mark binds only to what stands directly before it, so an argument such as n + 1 must be
    // enclosed to give (n + 1)!.
    return joinMarkup(mode, a.writeMarkup(mode, MMarkupOptions().inParentheses(a.needsParentheses())), "!");
}

CString MExpression::writeCombinatoricsMarkup(int mode, char letter) const
{
    // Permutations and combinations share this writer and differ only in the letter. It is not
    // compared with the node's kind, so the caller must pass the one that fits.
    if ((m_kind != kExpressionPermutations && m_kind != kExpressionCombinations) || childCount() < 2)
        return CString();
    const MarkupSyntax& syntax = markupSyntax(mode);
    const MExpression& n = child(0);
    const MExpression& r = child(1);
    // Style 1 writes a function with two arguments, which is told whether both fit on a single
    // line. Any other style sets the operands as subscripts around the letter.
    if (combinatoricsStyle() == 1)
        return syntax.combinatoricsFunction(letter, plain(n, mode), plain(r, mode), n.isSingleLine() && r.isSingleLine());
    return syntax.combinatoricsSubscripts(letter, plain(n, mode), plain(r, mode));
}
