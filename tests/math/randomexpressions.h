/*
 * Builds trees by recursion from a seeded engine: tree() starts build(), which either takes a leaf
 * or picks a kind and builds its operands one level shallower. Every choice draws from the same
 * engine, so a seed and an order of calls fix the trees for a given standard library. Adding or
 * removing a single draw changes what comes after it.
 */
#pragma once

// Random expression trees for the round-trip property test and the parsing
// benchmark: the kinds that the source text writes as grammar text, over
// leaves that include imaginary numbers, named symbols and letters that spell
// a function name. Sums hold no sums and products no products, as a read
// tree is flat. Limits take terms as parts, since the reader simplifies its
// parts.

#include "math/mexpression.h"

#include <random>
#include <string>

class RandomExpressions
{
public:
    explicit RandomExpressions(unsigned seed) : m_engine(seed) {}

    MExpression tree(int depth)
    {
        MExpression e;
        // kExpressionInvalid is not among the kinds drawn, so the root may be a sum or a product.
        build(e, depth, kExpressionInvalid);
        return e;
    }

private:
    // The bounds of the distribution are inclusive, hence n - 1; n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }

    MExpression leaf()
    {
        static const char* const kLetters[] = { "x", "y", "z", "a", "b", "xy", "xx", "ab", "c" };
        std::string s;
        // Ranges from -9 to 9. A zero is replaced below, by 7 for a number and by 2 before
        // letters, so no leaf is 0 or has the factor 0.
        const int coefficient = pick(19) - 9;
        switch (pick(5)) {
        case 0:
            s = std::to_string(coefficient == 0 ? 7 : coefficient);
            break;
        case 1:
            s = kLetters[pick(9)];
            break;
        case 2:
            s = std::to_string(coefficient == 0 ? 2 : coefficient) + kLetters[pick(9)];
            break;
        case 3:
            s = pick(2) ? "2.5" : "-0.75";
            break;
        default: {
            static const char* const kSpecial[] = { "3i", "-i", "pi", "e", "-2e", "theta", "ln", "2sin", "xcos" };
            s = kSpecial[pick(9)];
            break;
        }
        }
        return MExpression(s.c_str());
    }

    void build(MExpression& out, int depth, int parentKind)
    {
        // With depth left, one node in five still ends early, which mixes shallow and deep
        // branches. At depth 0 the test stops before drawing.
        if (depth <= 0 || pick(5) == 0) {
            out = leaf();
            return;
        }
        // Sum, product and power stand here twice, which doubles their chance to 2 in 22.
        static const int kKinds[] = {
            kExpressionSum,        kExpressionProduct,          kExpressionQuotient,     kExpressionPower,
            kExpressionSum,        kExpressionProduct,          kExpressionPower,        kExpressionSin,
            kExpressionArcTan,     kExpressionAbsoluteValue,    kExpressionRoot,         kExpressionLog,
            kExpressionComposition, kExpressionLagrange,        kExpressionGreatestInteger,
            kExpressionFactorial,  kExpressionPermutations,     kExpressionCombinations, kExpressionNorm,
            kExpressionLimit,      kExpressionArcSec,           kExpressionCot,
        };
        int kind = kKinds[pick(int(sizeof kKinds / sizeof kKinds[0]))];
        // Only the direct parent counts: a sum right under a sum turns into a quotient, but a sum
        // inside a product inside a sum stays.
        if (kind == parentKind && (kind == kExpressionSum || kind == kExpressionProduct))
            kind = kExpressionQuotient;
        int children = 1;
        switch (kind) {
        case kExpressionSum:
        case kExpressionProduct:
        case kExpressionComposition:
            children = 2 + pick(2);
            break;
        case kExpressionQuotient:
        case kExpressionPower:
        case kExpressionRoot:
        case kExpressionLog:
        case kExpressionPermutations:
        case kExpressionCombinations:
        case kExpressionLagrange:
            children = 2;
            break;
        default:
            break;
        }
        MExpression e(kind, nullptr, nullptr);
        if (kind == kExpressionLimit) {
            // The reader simplifies the three parts.
            for (MExpression part : { MExpression("x"), MExpression(pick(2) ? "0" : "-3"), leaf() }) {
                // The loop variable is a copy, so simplifying it is allowed although the elements
                // of the list are const.
                part.simplify(605);
                e.appendChild(new MExpression(part));
            }
            // 0 adds no fourth part, 1 adds -1 and 2 adds 1.
            const int side = pick(3);
            if (side > 0)
                e.appendChild(new MExpression(side == 1 ? -1 : 1));
        } else {
            for (int k = 0; k < children; ++k) {
                auto* c = new MExpression;
                build(*c, depth - 1, kind);
                e.appendChild(c);
            }
        }
        out = std::move(e);
    }

    std::mt19937 m_engine;
};
