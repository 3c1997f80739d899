/*
 * Turns an expression tree into steps in postfix order and runs them on a small stack of doubles.
 * The constructor descends through compile and compileNode, which put the steps of a node's
 * children before its own; terms go through compileTerm, which keeps their variables in the shared
 * factor list. Subtrees that do not read the letter are run during compilation and shrink to one
 * step. The greatest stack height is recorded on the way, because run does not check its array and
 * the constructor must reject a program that needs more. After that evaluate only reads the lists,
 * with a stack of its own for each call.
 */
#include "mexpressionprogram.h"

#include "math/evaluationprep.h"
#include "math/mexpression.h"
#include "math/mterm.h"
#include "util/numerichelpers.h"

#include <cmath>

namespace {

constexpr int kLetterE = 'e';
constexpr double kPiNumber = 3.141592653589793;
// Values on the stack at once; a deeper tree is walked as a tree.
constexpr int kProgramStack = 32;

// Whatever isApproxEqual takes for 0 counts as zero, so a tiny denominator can fail as well as an
// exact 0.
bool isZeroDenominator(double v)
{
    return isApproxEqual(v, 0.0, 4);
}

} // namespace

MExpressionProgram::MExpressionProgram(const MExpression& e, char letter)
    : m_letter(static_cast<unsigned char>(letter))
{
    // The height is complete only once the whole tree is compiled, so it is tested last. A
    // rejected tree may have left steps behind, which are cleared below.
    m_compiled = compile(e, 0) && m_highest <= kProgramStack;
    if (!m_compiled) {
        m_steps.clear();
        m_factors.clear();
    }
}

void MExpressionProgram::push(Code code, int first, int count, double value)
{
    m_steps.push_back(Step{ code, first, count, value });
}

// The term's value is its coefficient times its variables' factors in
// their order, as MTerm::evaluateAt multiplies them; a term it cannot value
// fails at every value.
bool MExpressionProgram::compileTerm(const MTerm& given)
{
    MTerm simplified;
    const MTerm* term = &given;
    // The simplified copy lives in this function's frame, so that term can point to it until the
    // steps are written.
    if (!given.isSimplified()) {
        simplified = given;
        simplified.simplify(kSimplifySmallest);
        term = &simplified;
    }
    if (term->coefficient().isImaginary() || term->coefficient().isUndefined()) {
        push(kFail, 0, 0, 0);
        return true;
    }
    // Where this term's factors begin. Going back to this size drops the ones already added when
    // the term turns out to fail or to be constant.
    const int first = int(m_factors.size());
    bool readsValue = false;
    for (int i = 0; i < term->variables().count(); ++i) {
        const MVariable& v = term->variables().at(i);
        // The bound letter is tested before e and pi, so a program bound to the letter e reads the
        // value and not the constant.
        if (m_letter != 0 && v.isPlain(m_letter)) {
            readsValue = true;
            m_factors.push_back(Factor{ v.exponent() == 1 ? kFactorValue : kFactorPower, v.exponent(), 0 });
        } else if (v.isPlain(kLetterE)) {
            m_factors.push_back(Factor{ kFactorConstant, 0, std::pow(std::exp(1.0), v.exponent()) });
        } else if (v.isPlain(kNamedPi)) {
            m_factors.push_back(Factor{ kFactorConstant, 0, std::pow(kPiNumber, v.exponent()) });
        } else {
            m_factors.resize(first);
            push(kFail, 0, 0, 0);
            return true;
        }
    }
    if (!readsValue) {
        // A constant: its value, or a failure, is the same at every value.
        double out = 0;
        m_factors.resize(first);
        if (term->evaluateAt(out, char(m_letter), 0.0))
            push(kPushConstant, 0, 0, out);
        else
            push(kFail, 0, 0, 0);
        return true;
    }
    // For coefficient 3, the letter squared and pi, the step holds 3 and two factors; at value 2
    // it gives 3 * 4 * pi, about 37.7.
    push(kPushTerm, first, int(m_factors.size()) - first, term->coefficient().toDouble());
    return true;
}

// A node that reads no value has one value, or none, at every value: its
// steps are run once, here, and give way to that constant or to a failure.
bool MExpressionProgram::compile(const MExpression& e, int depth)
{
    const int begin = int(m_steps.size());
    if (!compileNode(e, depth))
        return false;
    const int end = int(m_steps.size());
    // kPushTerm is the only step that reads the value, so a range without one is constant.
    for (int at = begin; at < end; ++at) {
        if (m_steps[at].code == kPushTerm)
            return true;
    }
    // A single step cannot shrink further. The subtree's stack starts at depth, so m_highest -
    // depth bounds the slots it needs; above the limit it must not be run, and the constructor
    // will reject the program anyway.
    if (end - begin == 1 || m_highest - depth > kProgramStack)
        return true;
    double v = 0;
    // The 0.0 is never read. Children are folded before their parents: in 2^3 + 1 the power
    // becomes 8 first, then the sum becomes 9.
    const bool valued = run(begin, end, 0.0, v);
    m_steps.resize(begin);
    push(valued ? kPushConstant : kFail, 0, 0, v);
    return true;
}

// Returning false means that the tree cannot be compiled at all. An expression that merely has no
// value still compiles, to a kFail step.
bool MExpressionProgram::compileNode(const MExpression& e, int depth)
{
    const int n = e.childCount();
    auto children = [&](int wanted) {
        for (int k = 0; k < wanted; ++k) {
            // The values of the k earlier siblings are still on the stack, so child k starts k
            // places higher: the third term of a sum at depth 0 brings the height to 3.
            if (!compile(e.child(k), depth + k))
                return false;
        }
        return true;
    };
    auto grow = [&](int height) {
        if (height > m_highest)
            m_highest = height;
    };
    // A node of its first `wanted` children; with fewer it fails everywhere.
    auto operation = [&](Code code, int wanted) {
        if (n < wanted) {
            grow(depth + 1);
            push(kFail, 0, 0, 0);
            return true;
        }
        if (!children(wanted))
            return false;
        push(code, wanted, 0, 0);
        return true;
    };
    switch (e.kind()) {
    case kExpressionTerm:
        grow(depth + 1);
        return compileTerm(e.term());
    case kExpressionSum:
    case kExpressionProduct:
        if (!children(n))
            return false;
        grow(depth + 1);
        push(e.kind() == kExpressionSum ? kSum : kProduct, n, 0, 0);
        return true;
    case kExpressionQuotient:
        return operation(kQuotient, 2);
    case kExpressionPower:
        return operation(kPower, 2);
    case kExpressionAbsoluteValue:
        return operation(kAbsolute, 1);
    default:
        return false;
    }
}

// On failure out keeps its old value, because run writes it only at the end.
bool MExpressionProgram::evaluate(double value, double& out) const
{
    return m_compiled && run(0, int(m_steps.size()), value, out);
}

bool MExpressionProgram::run(int begin, int end, double value, double& out) const
{
    double stack[kProgramStack];
    int top = 0;
    for (int at = begin; at < end; ++at) {
        const Step& step = m_steps[at];
        double v = 0;
        switch (step.code) {
        case kPushConstant:
            v = step.value;
            break;
        case kPushTerm: {
            v = step.value;
            const Factor* f = m_factors.data() + step.first;
            for (int i = 0; i < step.count; ++i, ++f) {
                switch (f->kind) {
                case kFactorValue:
                    v *= value;
                    break;
                case kFactorPower:
                    v *= std::pow(value, f->exponent);
                    break;
                case kFactorConstant:
                    v *= f->constant;
                    break;
                }
            }
            break;
        }
        case kFail:
            return false;
        case kSum: {
            // Moves top back to the first child, so the values are added from left to right as the
            // children stand in the tree.
            top -= step.first;
            v = 0;
            for (int k = 0; k < step.first; ++k)
                v += stack[top + k];
            break;
        }
        case kProduct: {
            top -= step.first;
            v = 1;
            for (int k = 0; k < step.first; ++k)
                v *= stack[top + k];
            break;
        }
        case kQuotient:
            // The numerator was pushed first and lies below the denominator. For (x + 1) / x at 2
            // the stack goes 2, 1, then 3, then 3, 2, and the result is 1.5.
            top -= 2;
            if (isZeroDenominator(stack[top + 1]))
                return false;
            v = stack[top] / stack[top + 1];
            break;
        case kPower:
            top -= 2;
            if (!evaluatePower(stack[top], stack[top + 1], &v))
                return false;
            break;
        case kAbsolute:
            top -= 1;
            v = std::fabs(stack[top]);
            break;
        }
        // Every node of the tree fails on a value that is not finite.
        if (!std::isfinite(v))
            return false;
        stack[top++] = v;
    }
    // An empty range leaves nothing on the stack and fails here.
    if (top != 1)
        return false;
    out = stack[0];
    return true;
}
