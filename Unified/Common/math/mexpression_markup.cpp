// Expression markup: the dispatcher that picks each node kind's writer and
// decides parentheses, the test whether a tree can be written in a mode, and
// the writers of sums, products and quotients, whose sign and parenthesis
// decisions are the same in both modes. The function-like kinds are in
// mexpression_markup_functions.cpp. Pieces are always put together with the
// markup join, which adds a blank only where two pieces would run together.

#include "mexpression.h"

#include "math/mexpression_markupqueries.h"
#include "math/mexpression_markupsyntax.h"
#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"
#include "math/mexpvector.h"
#include "math/mmarkuphelpers.h"
#include "math/mnotationstyles.h"

using namespace markupquery;

namespace {

// Integrals and summations are the two kinds counted here. Limits and evaluations are not, so the
// mode 1 refusals in canWriteMarkup do not apply to them.
bool isBigOperatorKind(int kind)
{
    return kind == kExpressionIntegral || kind == kExpressionSummation;
}

// Looks at the direct children and no deeper. For a quotient whose numerator is a sum containing
// an integral the answer is false, because the child's kind is the sum. The exponent test uses
// containsKind instead.
bool hasBigOperatorChild(const MExpression& e)
{
    for (int k = 0; k < e.childCount(); ++k) {
        if (isBigOperatorKind(e.child(k).kind()))
            return true;
    }
    return false;
}

bool containsIntegralOrSummation(const MExpression& e)
{
    return e.containsKind(kExpressionIntegral) || e.containsKind(kExpressionSummation);
}

} // namespace

// ---- the test ----------------------------------------------------------

bool MExpression::canWriteMarkup(int mode) const
{
    // Terms and payload kinds answer for themselves and return before the child loop. A node of
    // another kind passes when no refusal for the mode applies to it and each of its children
    // passes in turn.
    if (m_kind == kExpressionTerm)
        return m_term.canWriteMarkup(mode);
    if (m_kind == kExpressionInvalid)
        return false;
    // The result starts as false, so a node whose payload pointer is null counts as unwritable.
    // This matches the dispatcher, which would have nothing but empty text to give for it.
    if (isPayloadKind(m_kind)) {
        bool can = false;
        visitPayloadSlots(m_kind, *this, *this, [&](auto* payload, auto*) {
            can = payload && payload->canWriteMarkup(mode);
        });
        return can;
    }
    // These refusals concern the place a child stands in, not the child itself. An integral may be
    // writable alone in mode 1 and still make the tree fail as the numerator of a stacked
    // quotient.
    if (mode == 1) {
        if (m_kind == kExpressionGreatestInteger && greatestIntegerStyle() == 2)
            return false;
        if (this->isStackedQuotient() && hasBigOperatorChild(*this))
            return false;
        // Only the exponent is searched; a base is judged by the child loop like any other
        // operand. The count is tested first so that child(1) is not asked for on an incomplete
        // power.
        if (m_kind == kExpressionPower && childCount() >= 2 && containsIntegralOrSummation(child(1)))
            return false;
        // Style 0 is the one writeCombinatoricsMarkup sends to the subscript form. Under style 1
        // the operands become function arguments and this refusal does not apply.
        if ((m_kind == kExpressionPermutations || m_kind == kExpressionCombinations) && combinatoricsStyle() == 0
            && hasBigOperatorChild(*this))
            return false;
    }
    // The recursion stops at the first child that fails, so one unwritable node deep in the tree
    // makes the whole tree unwritable. A node without children passes here.
    for (int k = 0; k < childCount(); ++k) {
        if (!child(k).canWriteMarkup(mode))
            return false;
    }
    return true;
}

CString MExpression::getMarkup(int mode) const
{
    // No options are given at this entry. The flags are for the writers, which set them on a child
    // according to the place it is put in.
    return writeMarkup(mode);
}

// ---- the dispatcher ----------------------------------------------------

CString MExpression::writeMarkup(int mode, const MMarkupOptions& options) const
{
    const bool parenthesise = options.parenthesise;
    const bool omitSign = options.omitSign;
    const bool omitUnit = options.omitUnit;
    const bool insideFraction = options.insideFraction;
    const bool fractionFunctionForm = options.fractionFunctionForm;
    const MarkupSyntax& syntax = markupSyntax(mode);
    // The node is written again without the parenthesise flag, which ends the recursion, and that
    // text is enclosed. Terms are left out because they may have reasons of their own for
    // parentheses; they are handled at the end so that several reasons still give one pair.
    if (parenthesise && m_kind != kExpressionTerm)
        return syntax.enclose(
            writeMarkup(mode, MMarkupOptions().withoutSign(omitSign).withoutUnit(omitUnit).inFraction(insideFraction)),
            isSingleLine());
    switch (m_kind) {
    // The omitSign flag reaches products, quotients and terms. For the other kinds it has no
    // effect, so a caller that has already written a minus must not count on them to drop theirs.
    case kExpressionSum:
        return writeSumMarkup(mode);
    case kExpressionProduct:
        return writeProductMarkup(mode, omitSign);
    case kExpressionQuotient:
        return writeQuotientMarkup(mode, omitSign, fractionFunctionForm);
    case kExpressionPower:
        return writePowerMarkup(mode);
    case kExpressionAbsoluteValue:
    case kExpressionNorm:
        return writeAbsoluteValueMarkup(mode);
    case kExpressionRoot:
        return writeRootMarkup(mode);
    case kExpressionLog:
        return writeLogMarkup(mode);
    case kExpressionMatrix:
    case kExpressionSummation:
    case kExpressionEvaluation:
    case kExpressionIntegral:
    case kExpressionVectorVariable:
    case kExpressionVector2D:
    // Payload objects write themselves and are told the mode but none of the options. A null
    // payload leaves the text empty.
    case kExpressionVector3D: {
        CString s;
        visitPayloadSlots(m_kind, *this, *this, [&](auto* payload, auto*) {
            if (payload)
                s = payload->getMarkup(mode);
        });
        return s;
    }
    // A kind of 0 tells writeTrigMarkup to take the function name from this node's own kind, and
    // the null exponent means that nothing is raised on the name.
    case kExpressionSin:
    case kExpressionCos:
    case kExpressionTan:
    case kExpressionSec:
    case kExpressionCsc:
    case kExpressionCot:
        return writeTrigMarkup(mode, nullptr, 0);
    // An inverse function is written as the direct function with the exponent -1 on its name. The
    // kind passed in chooses the name only; the argument still comes from this node.
    case kExpressionArcSin:
        return writeTrigMarkup(mode, &kExpressionMinusOne, kExpressionSin);
    case kExpressionArcCos:
        return writeTrigMarkup(mode, &kExpressionMinusOne, kExpressionCos);
    case kExpressionArcTan:
        return writeTrigMarkup(mode, &kExpressionMinusOne, kExpressionTan);
    case kExpressionArcSec:
        return writeTrigMarkup(mode, &kExpressionMinusOne, kExpressionSec);
    case kExpressionArcCsc:
        return writeTrigMarkup(mode, &kExpressionMinusOne, kExpressionCsc);
    case kExpressionArcCot:
        return writeTrigMarkup(mode, &kExpressionMinusOne, kExpressionCot);
    case kExpressionLimit:
        return writeLimitMarkup(mode);
    case kExpressionComposition:
        return writeCompositionMarkup(mode);
    case kExpressionLagrange:
        return writeLagrangeMarkup(mode);
    case kExpressionLeibniz:
        return writeLeibnizMarkup(mode);
    case kExpressionGreatestInteger:
        return writeGreatestIntegerMarkup(mode);
    case kExpressionFactorial:
        return writeFactorialMarkup(mode);
    case kExpressionPermutations:
        return writePermutationsMarkup(mode);
    case kExpressionCombinations:
        return writeCombinationsMarkup(mode);
    case kExpressionTerm:
        break;
    // A kind without a writer, the invalid kind among them, shows the syntax's illegal-expression
    // text instead of vanishing from the output.
    default:
        return syntax.illegalExpression();
    }
    const CString s = m_term.writeMarkup(mode, omitSign, omitUnit);
    // With kNegativeParens set, -3 is enclosed and 1 is not. The rule is off when the sign is
    // omitted, as the minus is then written elsewhere, and inside a fraction, where
    // writeQuotientMarkup decides about its operands itself.
    const MNumber& c = m_term.coefficient();
    // Under option 301 a constant below 1 is enclosed (intended: the writer's
    // rule says "below 1", not "negative").
    const bool constantParens = !insideFraction && m_negativeNumberParens == kNegativeParens
        && m_term.countVariables(true, true) == 0 && c.isReal() && c.toDouble() < 1 && !omitSign;
    // Unlike the rule for constants, this one does not look at omitSign or insideFraction, so a
    // flagged imaginary term keeps its parentheses in both places.
    const bool imaginaryParens = m_imaginaryParens == kImaginaryParens && m_term.isImaginary();
    if (!parenthesise && !constantParens && !imaginaryParens)
        return s;
    return syntax.enclose(s, m_term.isSingleLine());
}

// ---- sums --------------------------------------------------------------

CString MExpression::writeSumMarkup(int mode) const
{
    if (m_kind != kExpressionSum)
        return CString();
    CString s;
    bool first = true;
    // Null children are skipped, and the operator is written after a child by looking ahead to the
    // next one present. For the children 3, null, -x the text is 3, then a minus, then x without
    // its sign. No operator is left hanging at the end.
    for (int k = 0; k < childCount(); ++k) {
        const MExpression* c = getChild(k);
        if (!c)
            continue;
        const bool negative = c->isNegative();
        // Only the first child can need parentheses for its sign here. Later negative children
        // give their minus to the operator before them, so they have no sign left to enclose.
        const bool parens = first && m_negativeNumberParens == kNegativeParens && negative && c->isNumericFraction();
        s = joinMarkup(
            mode, s, c->writeMarkup(mode, MMarkupOptions().inParentheses(parens).withoutSign(!first && negative)));
        first = false;
        const MExpression* next = nullptr;
        for (int j = k + 1; j < childCount() && !next; ++j)
            next = getChild(j);
        // This choice and the withoutSign flag of the next round both rest on isNegative for the
        // same child. If the two tests differed, a minus would be lost or written twice.
        if (next)
            s = joinMarkup(mode, s, CString(next->isNegative() ? "-" : "+"));
    }
    return s;
}

// ---- products ----------------------------------------------------------

namespace {

bool isPowerOfPlain(const MExpression& e)
{
    return isPowerOf(e, isIOrPlainVariable);
}

bool isPowerOfTrigLike(const MExpression& e)
{
    return e.kind() == kExpressionPower && e.childCount() >= 1 && isTrigLikeKind(e.child(0).kind());
}

// This looks at the structure only. Whether the exponent is written on the function name, as in
// sin^2 x, is what isTrigPower tells, and needsProductSign combines the two tests.
bool isPowerOfTrig(const MExpression& e)
{
    return e.kind() == kExpressionPower && e.childCount() >= 1 && isTrigKindCode(e.child(0).kind());
}

bool isPowerOfSum(const MExpression& e)
{
    return e.kind() == kExpressionPower && e.childCount() >= 1 && e.child(0).kind() == kExpressionSum;
}

bool isEvaluationAtValue(const MExpression& e)
{
    // getEvaluation is tested before it is used because this helper is called with factors and
    // operands of any kind.
    return e.getEvaluation() && e.getEvaluation()->barKind() == MEvaluation::kAtValue;
}

} // namespace

namespace markupquery {

bool factorNeedsParentheses(const MExpression& f, bool first, bool signWritten, int style)
{
    // With no sign between factors the parentheses do the separating: 2 and 3 become (2)(3), which
    // would otherwise read as 23. A power such as x^2 stays bare, unless it is a trigonometric
    // power or its base needs parentheses.
    if (style == kProductJuxtaposition) {
        const bool plainPower = f.kind() == kExpressionPower && !f.isTrigPower() && f.childCount() >= 1
            && !needsParenthesesAsBase(f.child(0));
        return !plainPower;
    }
    const int k = f.kind();
    // A sum next to a sign must be enclosed, or the sign would bind to its first part only: 2
    // times x + 1 has to come out as 2(x + 1).
    if (k == kExpressionSum || k == kExpressionComposition)
        return true;
    // A nested product that contains a matrix keeps its grouping visible, except in first place,
    // where reading from the left gives the same grouping.
    if (k == kExpressionProduct && !first && f.containsKind(kExpressionMatrix))
        return true;
    // A negative fraction is enclosed unless it comes first and its minus has been written by the
    // caller. In that case -1/2 is written as 1/2 and there is no sign to enclose. The three
    // compound kinds must stay the same as those in planProductFactors, which decides whether the
    // first factor drops its sign.
    if (f.negativeNumberParens() == kNegativeParens && f.isSignedNumericFraction() && f.isNegative()) {
        const bool compound = k == kExpressionProduct || k == kExpressionQuotient || k == kExpressionTerm;
        return !(first && signWritten && compound);
    }
    return false;
}

// Whether a multiplication sign goes between two neighbouring factors; the
// rules are tried in order and the first that applies decides.
bool needsProductSign(const MExpression& l, const MExpression& r, int index, bool leftOmitted)
{
    const int lk = l.kind();
    const int rk = r.kind();
    const bool lTerm = lk == kExpressionTerm;
    const bool rTerm = rk == kExpressionTerm;
    auto flaggedTerm = [](const MExpression& e) {
        return e.kind() == kExpressionTerm && e.imaginaryParens() == kImaginaryParens && e.hasFlaggedNumber();
    };
    if (lTerm && isPowerOfTrigLike(r))
        return false;
    if ((lTerm || l.isSignedNumericFraction()) && isPowerOfSum(r))
        return false;
    // The place of this rule matters. For 3 and x^2 it answers no sign, giving 3x^2, before the
    // later rule that puts a sign between a term and any power. 3 and 2^5 pass by this rule and
    // get their sign there.
    if (lTerm && isPowerOfPlain(r))
        return false;
    if (lTerm && ((index == 0 && flaggedTerm(r)) || (flaggedTerm(l) && flaggedTerm(r))))
        return false;
    if (isConstantLeaf(l) && l.term().coefficient().isReal() && isEvaluationAtValue(r))
        return false;
    if (isPowerOfPlain(l) && isPowerOfPlain(r))
        return false;
    if (lk == kExpressionQuotient && rk == kExpressionSum)
        return false;
    if (lk == kExpressionSum && isPowerOfSum(r))
        return false;
    // A numeric fraction stands directly before a variable's power or a root, as in 1/2 x^2, so
    // this must come before the general quotient rules.
    if (l.isSignedNumericFraction() && (isPowerOfPlain(r) || rk == kExpressionRoot))
        return false;
    if ((lk == kExpressionFactorial && rk == kExpressionFactorial) || (isTrigKindCode(lk) && isTrigKindCode(rk)))
        return false;
    if ((isTrigKindCode(lk) || l.isTrigPower()) && isPowerOfTrigLike(r))
        return false;
    // For (sin x)^2 followed by cos x this is the rule that gives the sign. Without it the pair
    // would fall through to the closing test and be written with none.
    if (isPowerOfTrig(l) && !l.isTrigPower() && isTrigKindCode(rk))
        return true;
    if (isPowerOfTrig(l) && isPowerOfTrig(r) && !l.isTrigPower() && !r.isTrigPower())
        return false;
    if (lk == kExpressionPower
        && (rTerm || rk == kExpressionPower || rk == kExpressionQuotient || rk == kExpressionProduct))
        return true;
    // When the left factor is a unit that is not written, there is no number for the right one to
    // run into, so these rules are skipped.
    if (lTerm && !leftOmitted) {
        if (rk == kExpressionQuotient || rk == kExpressionPower || rk == kExpressionProduct)
            return true;
        // 2 followed by x is written together as 2x, while 2 followed by 3 needs the sign.
        if (rTerm)
            return !(l.endsWithConstantFactor() && r.leadsWithUnitVariableTerm());
    }
    // These rules need not decide. A pair that matches none of them goes on to the closing test.
    if (lk == kExpressionQuotient) {
        if (rk == kExpressionPower || rk == kExpressionSum || rk == kExpressionQuotient)
            return true;
        if (rk == kExpressionVectorVariable || isTermI(r))
            return false;
        if (rTerm) {
            // A number in front of the fraction's neighbour or a variable within the fraction
            // calls for the sign: 1/2 and x are written together, but 1/2 and 3, or x/2 and y, are
            // separated.
            if (!r.leadsWithUnitVariableTerm() || l.hasVariables(false))
                return true;
        } else if (r.isNegative() || !r.leadsWithUnitVariableTerm() || rk == kExpressionProduct) {
            return true;
        }
    }
    if (lk == kExpressionProduct) {
        if (rTerm || rk == kExpressionProduct || rk == kExpressionQuotient || rk == kExpressionPower)
            return true;
        if ((rk == kExpressionRoot && l.containsKind(kExpressionRoot)) || (index == 0 && rk == kExpressionMatrix))
            return true;
    }
    // The sum has parentheses of its own, so a variable may follow directly, as in (x + 1)y, while
    // a number after it gets the sign.
    if (lk == kExpressionSum) {
        if (rk == kExpressionQuotient || rk == kExpressionPower || rk == kExpressionMatrix)
            return true;
        if ((rTerm || rk == kExpressionProduct) && !r.leadsWithUnitVariableTerm())
            return true;
    }
    // Two absolute values side by side would put closing and opening bars together, where a reader
    // cannot tell which is which, so the sign separates them.
    if (lk == kExpressionAbsoluteValue) {
        if (rk == kExpressionAbsoluteValue || rTerm || rk == kExpressionQuotient
            || (rk == kExpressionPower && r.childCount() >= 1 && !needsParenthesesAsBase(r.child(0))))
            return true;
    }
    // A power after a root gets the sign only if its base is neither a term nor in need of
    // parentheses; the other powers go on to the closing test.
    if (lk == kExpressionRoot) {
        if (rk == kExpressionRoot || rk == kExpressionProduct || rTerm || rk == kExpressionVectorVariable
            || rk == kExpressionQuotient)
            return true;
        if (rk == kExpressionPower && r.childCount() >= 1 && !needsParenthesesAsBase(r.child(0))
            && r.child(0).kind() != kExpressionTerm)
            return true;
    }
    auto combinatoric = [](int k) {
        return k == kExpressionFactorial || k == kExpressionPermutations || k == kExpressionCombinations;
    };
    // Pairs that no earlier rule settled are decided here. A logarithm, limit, integral or similar
    // kind on the left always gets the sign, since the next factor would otherwise read as part of
    // its argument. An integral on the right goes without one only after a term, as in 2 before
    // the integral. Factorials, permutations and combinations get the sign on either side.
    const bool noSign = !(lk == kExpressionLog || lk == kExpressionSummation || lk == kExpressionLagrange
                          || lk == kExpressionLeibniz || lk == kExpressionEvaluation || lk == kExpressionLimit
                          || lk == kExpressionIntegral || isTrigLikeKind(lk))
        && !(lk == kExpressionMatrix && !(rTerm && r.leadsWithUnitVariableTerm()))
        && !(lk == kExpressionGreatestInteger && (rk == kExpressionGreatestInteger || rTerm))
        && !((rk == kExpressionSummation || rk == kExpressionLagrange || rk == kExpressionLeibniz) && !leftOmitted)
        && !((rk == kExpressionEvaluation || rk == kExpressionLimit) && !(lTerm && leftOmitted))
        && !(rk == kExpressionIntegral && !lTerm) && !combinatoric(lk) && !combinatoric(rk);
    return !noSign;
}

ProductFactorPlan planProductFactors(const MExpression& product, bool omitSign)
{
    ProductFactorPlan plan;
    // The plan holds the indices of the children that are present, so the first factor and the
    // neighbours are found correctly even when a slot is null.
    for (int k = 0; k < product.childCount(); ++k) {
        if (product.getChild(k))
            plan.indices.push_back(k);
    }
    // This return must come before front() is used, which is undefined on an empty vector.
    if (plan.indices.empty())
        return plan;
    const MExpression& first = product.child(plan.indices.front());
    // Under the times sign the page states a product of numbers (scientific
    // notation, a product to work out): its first factor 1 is written, 1 x
    // 10^3 and not 10^3. A first -1 there is a difference's own sign.
    plan.unitFirst = (isTermInteger(first, 1) && product.productSign() != kProductTimes) || isTermInteger(first, -1);
    // A first -1 with the dot is reduced to its sign, so -1 times x becomes -x. It is kept as a
    // number under kNegativeParens, and under juxtaposition when nobody else has written its sign,
    // which gives (-1)(x).
    if (plan.unitFirst && isTermInteger(first, -1)) {
        if (product.negativeNumberParens() == kNegativeParens
            || (product.productSign() == kProductJuxtaposition && !omitSign))
            plan.unitFirst = false;
    }
    const int fk = first.kind();
    // A first factor can drop its sign only if it is one of the kinds to which writeMarkup passes
    // omitSign.
    plan.compoundFirst = omitSign && (fk == kExpressionProduct || fk == kExpressionQuotient || fk == kExpressionTerm);
    return plan;
}

} // namespace markupquery

CString MExpression::writeProductMarkup(int mode, bool omitSign) const
{
    if (m_kind != kExpressionProduct)
        return CString();
    const int style = m_productSign;
    // A product with any other style gives the empty text, as a node of the wrong kind does.
    if (style != kProductDot && style != kProductTimes && style != kProductJuxtaposition)
        return CString();
    const CString sign = markupSyntax(mode).productSign(style == kProductTimes);

    const ProductFactorPlan plan = planProductFactors(*this, omitSign);
    // The pointers refer to this node's children and are used only during the call.
    std::vector<const MExpression*> factors;
    for (int k : plan.indices)
        factors.push_back(&child(k));
    if (factors.empty())
        return CString();
    const bool unitFirst = plan.unitFirst;
    const bool compoundFirst = plan.compoundFirst;

    CString s;
    for (size_t i = 0; i < factors.size(); ++i) {
        const MExpression& f = *factors[i];
        if (i == 0 && unitFirst && style == kProductJuxtaposition) {
            // The unit factor is not written at all; a -1 that stays here has
            // had its sign written by the enclosing sum.
            continue;
        }
        // When the unit is left out of a product of two, the remaining factor stands alone. It is
        // judged as under the dot, so 1 times x comes out as x and not as (x).
        int parenStyle = style;
        if (i == 1 && factors.size() == 2 && unitFirst && style == kProductJuxtaposition)
            parenStyle = kProductDot;
        const bool parens = factorNeedsParentheses(f, i == 0, omitSign, parenStyle);
        s = joinMarkup(mode, s,
            f.writeMarkup(mode,
                MMarkupOptions()
                    .inParentheses(parens)
                    .withoutSign(i == 0 && compoundFirst)
                    .withoutUnit(i == 0 && unitFirst)));
        // The sign is decided from the two neighbouring factors and not from their text, and it is
        // never written after the last one. The final argument says that the left factor was an
        // omitted unit.
        if (style != kProductJuxtaposition && i + 1 < factors.size()
            && needsProductSign(f, *factors[i + 1], int(i), i == 0 && unitFirst))
            s = joinMarkup(mode, s, sign);
    }
    return s;
}

// ---- quotients ---------------------------------------------------------

CString MExpression::writeQuotientMarkup(int mode, bool omitSign, bool fractionFunctionForm) const
{
    if (m_kind != kExpressionQuotient || childCount() < 2)
        return CString();
    const MExpression& n = child(0);
    const MExpression& d = child(1);
    const bool option301 = m_negativeNumberParens == kNegativeParens;
    // A minus in the numerator of a stacked fraction moves in front of the bar: -3 over 4 becomes
    // a minus followed by 3 over 4. It stays in place if the denominator is negative too or if the
    // numerator is itself a quotient.
    const bool pullSign = n.isNegative() && !d.isNegative() && n.kind() != kExpressionQuotient
        && m_quotientStyle == kQuotientStacked;
    const bool omitN = omitSign || pullSign;

    const MarkupSyntax& syntax = markupSyntax(mode);
    if (this->isStackedQuotient()) {
        // Parentheses go around a negative numerator only while its minus is still there. The
        // denominator's sign is never moved, so its test has no such condition.
        const bool nParens = !omitN && option301 && n.isSignedNumericFraction() && n.isNegative();
        const bool dParens = option301 && d.isSignedNumericFraction() && d.isNegative();
        // The inFraction flag turns off the rule by which a constant encloses itself. That rule
        // would also put parentheses around 0.5, while here only negative operands count.
        const CString numerator
            = n.writeMarkup(mode, MMarkupOptions().inParentheses(nParens).withoutSign(omitN).inFraction());
        const CString denominator = d.writeMarkup(mode, MMarkupOptions().inParentheses(dParens).inFraction());
        const MarkupSyntax::FractionPart top { numerator, nParens, n.hasBigOperator(), !omitN && n.isNegative() };
        const MarkupSyntax::FractionPart bottom { denominator, dParens, d.hasBigOperator(), false };
        // The minus in front is written only if it was moved there and the caller has not already
        // written it; otherwise it would appear twice.
        return syntax.stackedFraction(CString(pullSign && !omitSign ? "-" : ""), top, bottom, fractionFunctionForm);
    }

    // Beside a division sign an operand is enclosed unless it reads as one unit: a stacked
    // fraction, a term or a power. So x + 1 divided by 2 needs parentheses around the sum. An
    // integral is never enclosed.
    auto operandParens = [&](const MExpression& e, bool signOmitted) {
        if (e.kind() == kExpressionIntegral)
            return false;
        const bool bare = (e.kind() == kExpressionQuotient && e.quotientStyle() == kQuotientStacked)
            || e.kind() == kExpressionTerm || e.kind() == kExpressionPower
            || (m_quotientStyle == kQuotientStackedTerms && e.isSignedNumericFraction());
        if (!bare)
            return true;
        return option301 && e.isSignedNumericFraction() && e.isNegative() && !signOmitted;
    };
    bool nParens = operandParens(n, omitSign);
    // The caller's omitted sign belongs to the dividend. The divisor's minus would stand right
    // after the division sign, so it is always judged as written.
    bool dParens = operandParens(d, false);
    // Two evaluations at a value go bare, but only as a pair; one beside another kind of operand
    // follows the general rule.
    if (isEvaluationAtValue(n) && isEvaluationAtValue(d))
        nParens = dParens = false;
    const CString top = n.writeMarkup(mode, MMarkupOptions().inParentheses(nParens).withoutSign(omitSign));
    const CString bottom = d.writeMarkup(mode, MMarkupOptions().inParentheses(dParens));
    return joinMarkup3(mode, top, syntax.divisionSign(), bottom);
}
