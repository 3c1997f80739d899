#pragma once

// MExpressionProgram: the value of an expression in one letter as a flat
// list of steps, for callers that read one expression at thousands of
// values (a curve at every sample, a shading boundary at every column).
// Walking the tree pays, at every value, for the recursion, for a copy of
// every term that is not simplified and for the node checks; the program
// pays for them once.
//
// Only trees of sums, products, quotients, powers, absolute values and
// terms are compiled; for any other the program is empty and the caller
// walks the tree. A compiled program gives what MExpression::evaluate gives
// for the letter, to the last bit: the same operations in the same order,
// and a failure wherever the tree fails (a zero denominator, a value that
// is not finite, a letter other than the bound one).

#include <vector>

class MExpression;
class MTerm;

class MExpressionProgram
{
public:
    // An empty program.
    MExpressionProgram() = default;
    // The program of e with the letter bound; empty when e has a node of
    // another kind or nests too deep.
    MExpressionProgram(const MExpression& e, char letter);

    bool isCompiled() const { return m_compiled; }
    // As e.evaluate(&out, letter, value) != 0; false when not compiled.
    bool evaluate(double value, double& out) const;

private:
    enum Code : unsigned char {
        kPushConstant,
        kPushTerm,
        kFail,
        kSum,
        kProduct,
        kQuotient,
        kPower,
        kAbsolute,
    };
    enum FactorKind : unsigned char { kFactorValue, kFactorPower, kFactorConstant };
    struct Factor
    {
        FactorKind kind;
        int exponent;
        double constant;
    };
    struct Step
    {
        Code code;
        // Children popped by a sum or a product; the first factor of a term.
        int first;
        // The factors of a term.
        int count;
        // A constant, or the coefficient of a term.
        double value;
    };

    bool compile(const MExpression& e, int depth);
    bool compileNode(const MExpression& e, int depth);
    // Runs steps [begin, end), which leave one value.
    bool run(int begin, int end, double value, double& out) const;
    bool compileTerm(const MTerm& term);
    void push(Code code, int first, int count, double value);

    std::vector<Step> m_steps;
    std::vector<Factor> m_factors;
    unsigned char m_letter = 0;
    int m_depth = 0;
    int m_highest = 0;
    bool m_compiled = false;
};
