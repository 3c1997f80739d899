// The mends awaited, by the kit's cue rule measured at 1,000 questions a
// topic and preset, and in the option cases of the topics' own tests: the
// looks in which a choice stands apart more often than kGiveawayShare, with
// the shares measured and the options they were measured in. Each entry
// goes when its topic is mended; the suite passes in the meantime.

#include "choicecuereasons.h"

#include <iterator>

namespace {

// Grouped by chapter, in the catalogue's order.
const MChoiceCueReason kAwaitedMends[] = {
    // Beginning Algebra
    { "MVerbalExpressionGenerator",
      "Defaults|Hard|every relation, as algebra|inequalities only, as algebra|kind 0, variables 1, every phrase",
      "a plus between terms",
      "the answer alone in it (Defaults 29.4 %, Hard 23.3 %; 3 option cases of its tests)",
      true },
    { "MVerbalExpressionGenerator",
      "Defaults|Hard|inequalities only, as algebra|kind 0, variables 1, every phrase|every relation, as algebra",
      "the count of terms",
      "the answer alone in it, a value wrong choices alone take (Defaults 24.1 %, Hard 24.4 %; 3 option cases of "
      "its tests)",
      true },
    { "MVerbalExpressionGenerator",
      "Defaults|Medium|kind 0, variables 1, every phrase|every relation, as algebra|equations only, in "
      "words|kind 1, variables 2, every phrase",
      "the count of numbers",
      "the answer alone in it, a value wrong choices alone take (Defaults 20.3 %, Medium 14.0 %; 4 option cases of "
      "its tests)",
      true },
    { "MVerbalExpressionGenerator", "Medium|equations only, in words|kind 1, variables 2, every phrase",
      "words",
      "the answer alone in it, a value wrong choices alone take (Medium 27.9 %; 2 option cases of its tests)",
      true },
    // Equations
    // Inequalities
    // Proportions and Percents
    // Linear Equations and Inequalities
    // Systems of Equations and Inequalities
    // Exponents
    // Polynomials
    { "MAddPolynomialGenerator", "decimals, two variables, four terms each, addition",
      "the count of decimal places",
      "1 option case of its tests", true },
    { "MAddPolynomialGenerator", "fractions, subtraction, no parentheses, three addends",
      "the count of numbers",
      "1 option case of its tests", true },
    { "MMultiplyPolyGenerator", "fractions, two variables, monomial times trinomial",
      "the count of numbers",
      "1 option case of its tests", true },
    { "MMultiplyPolyGenerator", "decimals, trinomial times binomial, any lead",
      "the count of decimal places",
      "1 option case of its tests", true },
    { "MMultiplyPolyGenerator", "two variables, trinomials squared, up to 3",
      "the count of terms",
      "1 option case of its tests", true },
    { "MMultiplyPolySpecialGenerator", "fractions, two variables, higher powers",
      "the count of numbers",
      "the answer alone in it (1 option case of its tests: 3.5 %)", true },
    // Factoring
    { "MFactorCommonFactorGenerator", "three variables, two terms, up to 250",
      "each letter",
      "1 option case of its tests, 19.2 %", true },
    { "MFactorCommonFactorGenerator", "three variables, two terms, up to 250",
      "the count of numbers",
      "a value wrong choices alone take: a factor of letters alone, its number left in the bracket, where every "
      "answer's factor has one (1 option case of its tests, 40.1 %)",
      true, MCueSide::kWrong },
    { "MFactorByGroupingGenerator", "two variables, order to change",
      "a plus between terms",
      "the answer alone in it: the one choice without a plus among the sign slips of two letters in an order to "
      "change (1 option case of its tests, 2.8 %)",
      true, MCueSide::kAnswer },
    { "MFactorByGroupingGenerator", "three variables in grouping order, up to 3",
      "the count of numbers",
      "a value wrong choices alone take: a slip of letters alone, (x + n)(y + n), where the answer holds a 1 (1 "
      "option case of its tests, 3.7 %)",
      true, MCueSide::kWrong },
    // Quadratic Functions
    // Radical Expressions
    { "MMultiplyRadicalsGenerator",
      "monomials with variables and absolute values, always coefficients|monomial times binomial, variables, size 0",
      "letters",
      "the answer alone in it, a value wrong choices alone take (2 option cases of its tests, 100 %, 13.9 %)", true },
    { "MMultiplyRadicalsGenerator",
      "monomials with variables and absolute values, always coefficients|monomial times binomial, variables, size 0",
      "each letter",
      "the answer alone in it, a value wrong choices alone take (2 option cases of its tests, 100 %, 13.9 %)", true },
    { "MMultiplyRadicalsGenerator",
      "monomials with variables and absolute values, always coefficients|monomial times binomial, variables, size 0",
      "exponents",
      "the answer alone in it (2 option cases of its tests, 69.3 %, 9.4 %)", true, MCueSide::kAnswer },
    { "MMultiplyRadicalsGenerator",
      "monomials with variables and absolute values, always coefficients|monomial times binomial, variables, size "
      "0|binomials, never coefficients, largest",
      "the count of numbers",
      "the answer alone in it, a value wrong choices alone take (3 option cases of its tests, 3.5 %, 24.0 %, 17.5 %)",
      true },
    { "MDivideRadicalsGenerator",
      "binomial over monomial, variables, always coefficients|monomial over binomial with variables, never "
      "coefficients, size 7",
      "the count of numbers",
      "the answer alone in it, a value wrong choices alone take (2 option cases of its tests, 7.1 %, 2.2 %)", true },
    // Rational Expressions
    { "MSimplifyRationalExpGenerator", "more than two, simplify, size 8",
      "the count of numbers",
      "the answer alone in it (1 option case of its tests: 2.7 %)", true },
    { "MSimplifyRationalExpGenerator", "both sides, excluded values, hard",
      "the count of terms",
      "the answer alone in it (1 option case of its tests: 2.6 %)", true },
    { "MAddRationalExpGenerator", "Easy",
      "each letter",
      "the answer alone in it (Easy 2.1-2.8 %: a difference whose other letter cancelled, 11/(10y^2), where few "
      "slips of the question lose that letter within the watch's draws)",
      true, MCueSide::kAnswer },
    { "MAddRationalExpGenerator", "Easy|like, monomials, subtract",
      "the count of numbers",
      "the answer alone in it, a value wrong choices alone take (Easy 2.4 %; 1 option case of its tests: 2.4 %: a "
      "constant answer, 1/20, beside its slip among sums that write six numbers)",
      true },
    { "MAddRationalExpGenerator", "unlike, many factors, hard, factored, size 10",
      "the count of numbers",
      "the answer alone in it (1 option case of its tests: 2.5 %: a bare 93 added to a fraction writes more "
      "numbers than any slip of it)",
      true, MCueSide::kAnswer },
    // Beginning Trigonometry
    // Statistics
};

} // namespace

const MChoiceCueReason* awaitedMends(int& count)
{
    count = int(std::size(kAwaitedMends));
    return kAwaitedMends;
}
