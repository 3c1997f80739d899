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
    { "MVerbalExpressionGenerator", "Hard|inequalities only, as algebra",
      "letters",
      "a value wrong choices alone take (Hard 34.3 %; 1 option case of its tests)", true },
    { "MVerbalExpressionGenerator",
      "Defaults|Hard|kind 0, variables 1, every phrase|inequalities only, as algebra|every relation, as algebra",
      "each letter",
      "a value wrong choices alone take (Defaults 10.0 %, Hard 26.5 %; 3 option cases of its tests)",
      true },
    { "MVerbalExpressionGenerator", "Easy|kind 2, variables 0, every phrase",
      "a leading sign",
      "a value wrong choices alone take (Easy 36.6 %; 1 option case of its tests)",
      true },
    { "MVerbalExpressionGenerator", "Defaults",
      "a minus between terms",
      "the answer alone in it (Defaults 4.1 %)", true },
    { "MVerbalExpressionGenerator",
      "Defaults|Hard|every relation, as algebra|inequalities only, as algebra|kind 0, variables 1, every phrase",
      "a plus between terms",
      "the answer alone in it (Defaults 33.7 %, Hard 23.7 %; 3 option cases of its tests)",
      true },
    { "MVerbalExpressionGenerator",
      "Defaults|Hard|every relation, as algebra|inequalities only, as algebra|kind 0, variables 1, every phrase",
      "exponents",
      "the answer alone in it (Defaults 6.3 %, Hard 7.8 %; 3 option cases of its tests)",
      true },
    { "MVerbalExpressionGenerator",
      "Defaults|Hard|inequalities only, as algebra|kind 0, variables 1, every phrase|every relation, as algebra",
      "the count of terms",
      "the answer alone in it, a value wrong choices alone take (Defaults 23.9 %, Hard 23.4 %; 3 option cases of "
      "its tests)",
      true },
    { "MVerbalExpressionGenerator",
      "Defaults|Medium|Hard|kind 0, variables 1, every phrase|every relation, as algebra|equations only, in "
      "words|inequalities only, as algebra|kind 1, variables 2, every phrase",
      "the count of numbers",
      "the answer alone in it, a value wrong choices alone take (Defaults 22.7 %, Medium 12.2 %, Hard 15.2 %; 5 "
      "option cases of its tests)",
      true },
    { "MVerbalExpressionGenerator", "Medium|equations only, in words|kind 1, variables 2, every phrase",
      "words",
      "the answer alone in it, a value wrong choices alone take (Medium 28.4 %; 2 option cases of its tests)",
      true },
    { "MDistributivePropGenerator",
      "format 2, complexity 0, variable factor, either side|format 2, complexity 1, variable factor, either "
      "side|format 2, complexity 2, variable factor, either side",
      "the count of decimal places",
      "3 option cases of its tests", true },
    { "MDistributivePropGenerator",
      "format 1, complexity 0, variable factor, either side|format 1, complexity 1, variable factor, either "
      "side|format 1, complexity 2, variable factor, either side",
      "the count of numbers",
      "3 option cases of its tests", true },
    // Equations
    { "MAbsValueEquationsGenerator", "Hard|2 inside, 1 outside, special cases",
      "the count of numbers",
      "a value wrong choices alone take (a whole vertex of another equation beside a fraction vertex; 1 option "
      "case of its tests at 200 questions, none at 1,000 on Hard)",
      true, MCueSide::kWrong },
    { "MAbsValueEquationsGenerator", "decimals, one and two",
      "the count of decimal places",
      "a value wrong choices alone take (1 option case of its tests)", true, MCueSide::kWrong },
    { "MMixtureGenerator", "scenario 11, all kinds, format 1",
      "letters",
      "1 option case of its tests", true },
    { "MMixtureGenerator", "scenario 11, all kinds, format 1",
      "exponents",
      "1 option case of its tests", true },
    { "MMixtureGenerator", "scenario 11, all kinds, format 1|scenario 11, all kinds, format 0",
      "trailing zeros",
      "the answer alone in it (a price with its cents; 2 option cases of its tests)", true },
    { "MMixtureGenerator", "scenario 11, all kinds, format 1",
      "the count of numbers",
      "1 option case of its tests", true },
    { "MLiteralEquationsGenerator",
      "Easy|variables 0, factoring 1, no numbers 1, one side 0|variables 0, factoring 1, no numbers 1, one side "
      "1|variables 0, factoring 0, no numbers 0, one side 1|variables 0, factoring 1, no numbers 0, one side 0",
      "digits",
      "a value wrong choices alone take (Easy 6.8 %; 4 option cases of its tests)", true },
    { "MLiteralEquationsGenerator",
      "variables 0, factoring 0, no numbers 1, one side 0|variables 0, factoring 0, no numbers 1, one side 1",
      "a leading sign",
      "2 option cases of its tests", true },
    { "MLiteralEquationsGenerator",
      "variables 0, factoring 0, no numbers 1, one side 0|variables 0, factoring 0, no numbers 1, one side 1",
      "a plus between terms",
      "2 option cases of its tests", true },
    { "MLiteralEquationsGenerator",
      "Easy|Hard|variables 0, factoring 1, no numbers 0, one side 0|variables 0, factoring 0, no numbers 0, one "
      "side 1|variables 1, factoring 1, no numbers 0, one side 0|variables 1, factoring 1, no numbers 0, one side "
      "1|variables 2, factoring 1, no numbers 0, one side 1|variables 0, factoring 1, no numbers 1, one side "
      "0|variables 0, factoring 0, no numbers 0, one side 0|variables 0, factoring 1, no numbers 0, one side "
      "1|variables 1, factoring 0, no numbers 0, one side 1|variables 1, factoring 1, no numbers 1, one side "
      "0|variables 2, factoring 0, no numbers 0, one side 1|variables 1, factoring 0, no numbers 0, one side "
      "0|variables 0, factoring 1, no numbers 1, one side 1|variables 2, factoring 1, no numbers 1, one side "
      "0|variables 2, factoring 1, no numbers 0, one side 0",
      "fraction bars",
      "a value wrong choices alone take (Easy 91.0 %, Hard 86.1 %; 15 option cases of its tests)",
      true },
    { "MLiteralEquationsGenerator",
      "Hard|variables 2, factoring 1, no numbers 1, one side 0|variables 2, factoring 1, no numbers 0, one side "
      "0|variables 2, factoring 1, no numbers 0, one side 1|variables 1, factoring 1, no numbers 1, one side "
      "0|variables 2, factoring 0, no numbers 0, one side 0|variables 2, factoring 0, no numbers 1, one side "
      "1|variables 2, factoring 0, no numbers 1, one side 0|variables 1, factoring 0, no numbers 0, one side 0",
      "parentheses",
      "a value wrong choices alone take (Hard 10.5 %; 8 option cases of its tests)",
      true },
    { "MLiteralEquationsGenerator",
      "Hard|variables 1, factoring 1, no numbers 1, one side 0|variables 2, factoring 0, no numbers 0, one side "
      "0|variables 2, factoring 0, no numbers 0, one side 1|variables 2, factoring 0, no numbers 1, one side "
      "0|variables 2, factoring 0, no numbers 1, one side 1",
      "exponents",
      "a value wrong choices alone take (Hard 12.9 %; 5 option cases of its tests)", true },
    { "MLiteralEquationsGenerator",
      "Defaults|Easy|Medium|Hard|variables 1, factoring 1, no numbers 0, one side 0|variables 0, factoring 1, no "
      "numbers 1, one side 0|variables 1, factoring 1, no numbers 0, one side 1|variables 2, factoring 0, no "
      "numbers 0, one side 1|variables 1, factoring 0, no numbers 0, one side 1|variables 0, factoring 1, no "
      "numbers 0, one side 0|variables 0, factoring 1, no numbers 1, one side 1|variables 1, factoring 1, no "
      "numbers 1, one side 0|variables 0, factoring 1, no numbers 0, one side 1|variables 2, factoring 1, no "
      "numbers 0, one side 1|variables 0, factoring 0, no numbers 0, one side 1|variables 0, factoring 0, no "
      "numbers 0, one side 0|variables 2, factoring 1, no numbers 0, one side 0|variables 2, factoring 1, no "
      "numbers 1, one side 0|variables 1, factoring 0, no numbers 1, one side 0|variables 1, factoring 0, no "
      "numbers 0, one side 0|variables 1, factoring 0, no numbers 1, one side 1|variables 2, factoring 0, no "
      "numbers 1, one side 0|variables 2, factoring 0, no numbers 1, one side 1|variables 2, factoring 0, no "
      "numbers 0, one side 0|variables 0, factoring 0, no numbers 1, one side 0|variables 0, factoring 0, no "
      "numbers 1, one side 1",
      "the count of terms",
      "a value wrong choices alone take (Defaults 50.8 %, Easy 77.3 %, Medium 50.0 %, Hard 80.6 %; 22 option cases "
      "of its tests)",
      true },
    { "MLiteralEquationsGenerator",
      "Easy|variables 0, factoring 1, no numbers 1, one side 0|variables 0, factoring 1, no numbers 1, one side "
      "1|variables 0, factoring 0, no numbers 0, one side 1|variables 0, factoring 1, no numbers 0, one side "
      "0|variables 2, factoring 0, no numbers 0, one side 0",
      "the count of numbers",
      "a value wrong choices alone take (Easy 6.8 %; 5 option cases of its tests)",
      true },
    // Inequalities
    { "MMultiStepInequalitiesGenerator", "fractions, distributing twice on both sides, solve only",
      "the count of numbers",
      "1 option case of its tests", true },
    { "MMultiStepInequalitiesGenerator", "fractions, distributing twice on both sides, solve only",
      "words",
      "1 option case of its tests", true },
    { "MCompoundInequalitiesGenerator", "fractions, two-step parts, \"and\" written with and, solve only",
      "fraction bars",
      "1 option case of its tests", true },
    { "MCompoundInequalitiesGenerator", "fractions, two-step parts, \"and\" written with and, solve only",
      "the count of terms",
      "1 option case of its tests", true },
    { "MCompoundInequalitiesGenerator", "fractions, two-step parts, \"and\" written with and, solve only",
      "the count of numbers",
      "1 option case of its tests", true },
    { "MAbsValueInequalitiesGenerator", "fractions, two operations each side, special cases, solve only",
      "the count of terms",
      "1 option case of its tests", true },
    { "MAbsValueInequalitiesGenerator", "fractions, two operations each side, special cases, solve only",
      "the count of numbers",
      "1 option case of its tests", true },
    { "MAbsValueInequalitiesGenerator", "fractions, two operations each side, special cases, solve only",
      "words",
      "1 option case of its tests", true },
    // Proportions and Percents
    // Linear Equations and Inequalities
    { "MLinearEquationsGenerator",
      "Defaults|Easy|Medium|Hard|graph, standard form|point-slope form given, standard form|any equation, standard "
      "form|point and parallel, standard form|two points, point-slope form|slope-intercept form given, standard "
      "form|point and perpendicular, point-slope form|point and slope, point-slope form|slope and intercept, "
      "point-slope form|standard form given, slope-intercept form|any equation, slope-intercept form",
      "a leading sign",
      "the answer alone in it (Defaults 7.7 %, Easy 7.7 %, Medium 6.8 %, Hard 11.0 %; 11 option cases of its tests)",
      true },
    { "MLinearEquationsGenerator",
      "Defaults|Easy|Medium|slope and intercept, point-slope form|any equation, slope-intercept form|standard form "
      "given, slope-intercept form|two points, point-slope form|point and perpendicular, point-slope form|point and "
      "slope, point-slope form",
      "a minus between terms",
      "the answer alone in it (Defaults 10.4 %, Easy 10.4 %, Medium 9.7 %; 6 option cases of its tests)",
      true },
    { "MLinearEquationsGenerator",
      "Defaults|Easy|Medium|point and slope, point-slope form|two points, point-slope form|slope and intercept, "
      "point-slope form|point and perpendicular, point-slope form|any equation, slope-intercept form|standard form "
      "given, slope-intercept form",
      "a plus between terms",
      "the answer alone in it (Defaults 10.4 %, Easy 10.4 %, Medium 9.7 %; 6 option cases of its tests)",
      true },
    { "MLinearEquationsGenerator",
      "slope and intercept, point-slope form|point and slope, point-slope form|point and perpendicular, point-slope "
      "form",
      "parentheses",
      "3 option cases of its tests", true },
    { "MLinearEquationsGenerator",
      "slope and intercept, point-slope form|point and slope, point-slope form|point and perpendicular, point-slope "
      "form",
      "the count of terms",
      "3 option cases of its tests", true },
    { "MLinearEquationsGenerator",
      "Defaults|Easy|Medium|point and slope, point-slope form|slope and intercept, point-slope form|point and "
      "perpendicular, point-slope form|any equation, slope-intercept form|two points, point-slope form|standard "
      "form given, slope-intercept form",
      "the count of numbers",
      "the answer alone in it, a value wrong choices alone take (Defaults 17.0 %, Easy 17.0 %, Medium 4.1 %; 6 "
      "option cases of its tests)",
      true },
    // Systems of Equations and Inequalities
    { "MEqSystemGraphingGenerator", "Defaults|Medium|standard form with graphs",
      "words",
      "a value wrong choices alone take (\"Infinite number of solutions\" beside a \"No solution\" answer where "
      "the presets draw no system with infinitely many; Defaults 15.6 %, Medium 15.9 %; 1 option case of its "
      "tests)",
      true, MCueSide::kWrong },
    { "MEqSystemWordsGenerator", "decimals, any complexity, one value",
      "trailing zeros",
      "1 option case of its tests", true },
    // Exponents
    { "MExponentGenerator", "Medium|Hard",
      "letters",
      "the answer alone in it (Medium 3.9 %, Hard 2.4 %)", true },
    { "MExponentGenerator",
      "Defaults|Medium|Hard|power and quotient without products|negative exponents only|three variables, quotients, "
      "largest numbers",
      "each letter",
      "the answer alone in it (Defaults 15.3 %, Medium 13.9 %, Hard 10.8 %; 3 option cases of its tests)",
      true },
    { "MExponentGenerator", "numeric products up to 10, negative bases",
      "a leading sign",
      "1 option case of its tests", true },
    { "MExponentGenerator", "numeric products up to 10, negative bases",
      "parentheses",
      "1 option case of its tests", true },
    { "MExponentGenerator",
      "Defaults|Easy|Medium|Hard|power and quotient without products|numeric, all properties|numeric products up to "
      "10, negative bases|negative exponents only",
      "exponents",
      "the answer alone in it (Defaults 6.6 %, Easy 6.4 %, Medium 4.9 %, Hard 3.8 %; 4 option cases of its tests)",
      true },
    { "MGraphExponentialGenerator", "write f(x) from a graph, either sign and shifts",
      "a leading sign",
      "1 option case of its tests", true },
    { "MGraphExponentialGenerator", "write f(x) from a graph, either sign and shifts",
      "a minus between terms",
      "1 option case of its tests", true },
    { "MGraphExponentialGenerator", "write f(x) from a graph, either sign and shifts",
      "a plus between terms",
      "1 option case of its tests", true },
    { "MGraphExponentialGenerator", "write f(x) from a graph, either sign and shifts",
      "parentheses",
      "1 option case of its tests", true },
    { "MGraphExponentialGenerator", "write f(x) from a graph, either sign and shifts",
      "the count of terms",
      "1 option case of its tests", true },
    { "MGraphExponentialGenerator", "write f(x) from a graph, either sign and shifts",
      "the count of numbers",
      "1 option case of its tests", true },
    // Polynomials
    { "MAddPolynomialGenerator", "decimals, two variables, four terms each, addition",
      "the count of decimal places",
      "1 option case of its tests", true },
    { "MAddPolynomialGenerator", "fractions, subtraction, no parentheses, three addends",
      "the count of numbers",
      "1 option case of its tests", true },
    { "MDividePolyGenerator", "quadratics, missing powers, size 0",
      "a minus between terms",
      "1 option case of its tests", true },
    { "MDividePolyGenerator", "Easy|monomials up to 100, not standard form",
      "exponents",
      "the answer alone in it (Easy 12.1 %; 1 option case of its tests)", true },
    { "MDividePolyGenerator", "Easy|monomials up to 100, not standard form",
      "the count of numbers",
      "the answer alone in it (Easy 25.1 %; 1 option case of its tests)", true },
    { "MMultiplyPolyGenerator",
      "fractions, two variables, monomial times trinomial|fractions up to 100, binomials, no conjugates",
      "a minus between terms",
      "2 option cases of its tests", true },
    { "MMultiplyPolyGenerator", "fractions, two variables, monomial times trinomial",
      "the count of numbers",
      "1 option case of its tests", true },
    { "MMultiplyPolyGenerator", "decimals, trinomial times binomial, any lead",
      "the count of decimal places",
      "1 option case of its tests", true },
    { "MMultiplyPolyGenerator", "two variables, trinomials squared, up to 3",
      "the count of terms",
      "1 option case of its tests", true },
    { "MMultiplyPolySpecialGenerator", "fractions, two variables, higher powers|squares up to 100, any lead",
      "a leading sign",
      "2 option cases of its tests", true },
    { "MMultiplyPolySpecialGenerator", "decimals, conjugates, lead one, variable last|squares up to 100, any lead",
      "a plus between terms",
      "2 option cases of its tests", true },
    { "MMultiplyPolySpecialGenerator", "decimals, conjugates, lead one, variable last",
      "the count of decimal places",
      "1 option case of its tests", true },
    { "MMultiplyPolySpecialGenerator", "decimals, conjugates, lead one, variable last|squares up to 100, any lead",
      "the count of terms",
      "2 option cases of its tests", true },
    { "MMultiplyPolySpecialGenerator",
      "squares up to 100, any lead|decimals, conjugates, lead one, variable last|fractions, two variables, higher "
      "powers",
      "the count of numbers",
      "3 option cases of its tests", true },
    // Factoring
    { "MFactorCommonFactorGenerator",
      "three variables, two terms, up to 250|any variables, any terms, no common factor allowed",
      "each letter",
      "2 option cases of its tests", true },
    { "MFactorCommonFactorGenerator", "Hard|any variables, any terms, no common factor allowed",
      "parentheses",
      "the answer alone in it (Hard 12.7 %; 1 option case of its tests)", true },
    { "MFactorCommonFactorGenerator", "Easy",
      "exponents",
      "the answer alone in it (Easy 4.9 %)", true },
    { "MFactorCommonFactorGenerator", "Hard|any variables, any terms, no common factor allowed",
      "the count of terms",
      "the answer alone in it (Hard 12.7 %; 1 option case of its tests)", true },
    { "MFactorCommonFactorGenerator",
      "Defaults|Easy|Medium|Hard|three variables, two terms, up to 250|any variables, any terms, no common factor "
      "allowed",
      "the count of numbers",
      "the answer alone in it (Defaults 4.9 %, Easy 6.1 %, Medium 3.1 %, Hard 3.5 %; 2 option cases of its tests)",
      true },
    { "MFactorByGroupingGenerator",
      "Defaults|Easy|Medium|Hard|one variable up to 100, no negative|two variables, order to change|three variables "
      "in grouping order, up to 3|four variables in an order to change, always a factor with letters",
      "a plus between terms",
      "the answer alone in it: the one choice without a plus where the sign-keeping slips share a number "
      "(Defaults 2.0 %, Medium 4.5 %, Hard 9.0 %; 4 option cases of its tests)",
      true },
    { "MFactorByGroupingGenerator", "four variables in an order to change, always a factor with letters",
      "a minus between terms",
      "the answer alone in it (1 option case of its tests, 3.3 %)", true },
    { "MFactorByGroupingGenerator",
      "Defaults|Easy|Medium|Hard|one variable up to 100, no negative|four variables in an order to change, always a "
      "factor with letters|two variables, order to change|three variables in grouping order, up to 3",
      "the count of numbers",
      "the answer alone in it, a value wrong choices alone take (Easy 4.2 %, Medium 6.9 %; 4 option cases of its "
      "tests)",
      true },
    // Quadratic Functions
    { "MSolveQuadCompleteSquareGenerator", "a not 1, fractions, exact, no real solutions, right side zero",
      "the count of terms",
      "a value wrong choices alone take (1 option case of its tests, 14.3 %)", true, MCueSide::kWrong },
    { "MSolveQuadFormulaGenerator", "both, decimals, a number on both sides, smallest numbers",
      "the count of decimal places",
      "a value wrong choices alone take (1 option case of its tests, 2.4 %)", true, MCueSide::kWrong },
    { "MCompleteSquareGenerator", "Hard",
      "fraction bars",
      "a value wrong choices alone take (Hard 24.6 %)", true },
    { "MCompleteSquareGenerator", "Hard",
      "the count of numbers",
      "a value wrong choices alone take (Hard 24.6 %)", true },
    // Radical Expressions
    { "MSimplifyRadicalGenerator", "Medium|two variables, coefficients, unsimplified, largest",
      "letters",
      "the answer alone in it (Medium 4.1 %; 1 option case of its tests)", true },
    { "MSimplifyRadicalGenerator", "Medium|Hard|two variables, coefficients, unsimplified, largest",
      "each letter",
      "the answer alone in it (Medium 4.1 %, Hard 7.8 %; 1 option case of its tests)",
      true },
    { "MSimplifyRadicalGenerator", "no variables, coefficients, size 1",
      "a leading sign",
      "1 option case of its tests", true },
    { "MSimplifyRadicalGenerator",
      "Defaults|Medium|Hard|two variables, coefficients, unsimplified, largest|three variables with absolute "
      "values, size 7",
      "exponents",
      "the answer alone in it (Defaults 11.9 %, Medium 10.7 %, Hard 13.6 %; 2 option cases of its tests)",
      true },
    { "MSimplifyRadicalGenerator",
      "Defaults|Medium|Hard|three variables with absolute values, size 7|two variables, coefficients, unsimplified, "
      "largest",
      "the count of numbers",
      "the answer alone in it (Defaults 5.3 %, Medium 8.2 %, Hard 10.9 %; 2 option cases of its tests)",
      true },
    { "MDistanceGenerator", "radicals, size 0",
      "letters",
      "1 option case of its tests", true },
    { "MDistanceGenerator", "radicals, size 0",
      "exponents",
      "1 option case of its tests", true },
    { "MDistanceGenerator", "Defaults|Medium|Hard|radicals, size 0|integers on a graph, exact",
      "the count of numbers",
      "the answer alone in it (Defaults 9.1 %, Medium 9.1 %, Hard 6.5 %; 2 option cases of its tests)",
      true },
    { "MAddRadicalsGenerator", "Defaults|Easy|Medium|Hard|three like radicals, size 2",
      "the count of numbers",
      "the answer alone in it (Defaults 6.2 %, Easy 9.3 %, Medium 6.2 %, Hard 4.6 %; 1 option case of its tests)",
      true },
    { "MMultiplyRadicalsGenerator",
      "monomials with variables and absolute values, always coefficients|monomial times binomial, variables, size 0",
      "letters",
      "2 option cases of its tests", true },
    { "MMultiplyRadicalsGenerator",
      "monomials with variables and absolute values, always coefficients|monomial times binomial, variables, size 0",
      "each letter",
      "2 option cases of its tests", true },
    { "MMultiplyRadicalsGenerator",
      "Defaults|Medium|Hard|binomials, never coefficients, largest|monomial times binomial, always coefficients, "
      "size 8",
      "radicals",
      "a value wrong choices alone take (Defaults 35.1 %, Medium 35.1 %, Hard 37.4 %; 2 option cases of its tests)",
      true },
    { "MMultiplyRadicalsGenerator",
      "monomials with variables and absolute values, always coefficients|monomial times binomial, variables, size 0",
      "exponents",
      "2 option cases of its tests", true },
    { "MMultiplyRadicalsGenerator",
      "Defaults|Medium|Hard|binomials, never coefficients, largest|monomial times binomial, variables, size "
      "0|monomial times binomial, always coefficients, size 8",
      "the count of terms",
      "a value wrong choices alone take (Defaults 25.3 %, Medium 25.3 %, Hard 16.9 %; 3 option cases of its tests)",
      true },
    { "MMultiplyRadicalsGenerator",
      "Defaults|Easy|Medium|Hard|monomial times binomial, always coefficients, size 8|binomials, never "
      "coefficients, largest|monomial times binomial, variables, size 0|monomials with variables and absolute "
      "values, always coefficients",
      "the count of numbers",
      "the answer alone in it, a value wrong choices alone take (Defaults 57.1 %, Easy 25.6 %, Medium 57.1 %, Hard "
      "87.0 %; 4 option cases of its tests)",
      true },
    { "MDivideRadicalsGenerator", "Hard",
      "a minus between terms",
      "the answer alone in it (Hard 2.2 %)", true, MCueSide::kAnswer },
    { "MDivideRadicalsGenerator", "monomials with variables and absolute values, must multiply",
      "each letter",
      "the answer alone in it (1 option case of its tests, 3.2 %)", true, MCueSide::kAnswer },
    { "MDivideRadicalsGenerator", "binomial over monomial, must multiply, size 0",
      "fraction bars",
      "a value wrong choices alone take (1 option case of its tests, 41.9 %)", true, MCueSide::kWrong },
    { "MDivideRadicalsGenerator", "binomial over monomial, must multiply, size 0",
      "the count of terms",
      "a value wrong choices alone take (1 option case of its tests, 41.9 %)", true, MCueSide::kWrong },
    { "MDivideRadicalsGenerator",
      "Hard|monomial over binomial with variables, never coefficients, size 7|binomial over monomial, variables, "
      "always coefficients|monomials with variables and absolute values, must multiply",
      "exponents",
      "the answer alone in it, a value wrong choices alone take (Hard 100.0 %; 3 option cases of its tests)",
      true },
    { "MDivideRadicalsGenerator",
      "Defaults|Easy|Medium|Hard|monomial over binomial with variables, never coefficients, size 7|binomial over "
      "monomial, variables, always coefficients|binomial over monomial, must multiply, size 0|monomials with "
      "variables and absolute values, must multiply|binomials over binomials, largest",
      "the count of numbers",
      "the answer alone in it, a value wrong choices alone take (Defaults 19.8 %, Easy 10.3 %, Medium 19.8 %, Hard "
      "80.8 %; 5 option cases of its tests)",
      true },
    { "MRadicalEquationGenerator",
      "Defaults|Easy|Medium|Hard|radical = radical, zero or one step, size 0|radical = variable, zero or one step, "
      "size 7|single radical not isolated, zero or one step, largest|radical = binomial, largest|radical = "
      "binomial, always isolated, size 0|radical = radical, one or two steps, size 8",
      "a leading sign",
      "the answer alone in it, a value wrong choices alone take (Defaults 19.3 %, Easy 96.8 %, Medium 94.3 %, Hard "
      "95.5 %; 6 option cases of its tests)",
      true },
    { "MRadicalEquationGenerator",
      "Defaults|Easy|radical = radical, zero or one step, size 0|radical = radical, one or two steps, size "
      "8|radical = binomial, always isolated, size 0",
      "the count of terms",
      "a value wrong choices alone take (Defaults 50.8 %, Easy 55.7 %; 3 option cases of its tests)",
      true },
    { "MRadicalEquationGenerator",
      "radical = radical, zero or one step, size 0|radical = radical, one or two steps, size 8|single radical not "
      "isolated, zero or one step, largest",
      "the count of numbers",
      "3 option cases of its tests", true },
    { "MRadicalEquationGenerator", "Defaults|Easy",
      "the count of numbers",
      "wrong choices alone take a value of it (Defaults 64.2 %, Easy 67.8 %)",
      true, MCueSide::kWrong },
    // Rational Expressions
    { "MSimplifyRationalExpGenerator", "more than two, simplify, size 8",
      "the count of numbers",
      "the answer alone in it (1 option case of its tests: 2.7 %)", true },
    { "MSimplifyRationalExpGenerator",
      "Defaults|Easy|Medium|Hard|one side, both, size 0|both sides, excluded values, hard",
      "the count of terms",
      "the answer alone in it (Defaults 10.3 %, Easy 8.3 %, Medium 14.1 %, Hard 9.6 %; 2 option cases of its tests)",
      true },
    { "MDivideRationalExpGenerator", "Easy",
      "fraction bars",
      "a value wrong choices alone take (Easy 66.0 %)", true },
    { "MDivideRationalExpGenerator", "Defaults|Medium|Hard",
      "the count of terms",
      "the answer alone in it (Defaults 4.3 %, Medium 4.3 %, Hard 3.0 %)", true },
    { "MDivideRationalExpGenerator", "Defaults|Easy|Medium|Hard",
      "the count of numbers",
      "the answer alone in it, a value wrong choices alone take (Defaults 15.9 %, Easy 72.7 %, Medium 13.1 %, Hard "
      "18.2 %)",
      true },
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
    { "MRationalEquationsGenerator",
      "Defaults|Easy|Medium|Hard|binomials, quadratic, size 10|binomials, linear, all fractions|monomials, "
      "quadratic, size 0",
      "the count of terms",
      "the answer alone in it, a value wrong choices alone take (Defaults 27.3 %, Easy 27.8 %, Medium 25.8 %, Hard "
      "3.2 %; 3 option cases of its tests)",
      true },
    { "MRationalEquationsGenerator",
      "Defaults|Easy|Medium|Hard|binomials, quadratic, size 10|binomials, linear, all fractions",
      "the count of numbers",
      "the answer alone in it, a value wrong choices alone take (Defaults 12.0 %, Easy 13.2 %, Medium 13.1 %, Hard "
      "2.2 %; 2 option cases of its tests)",
      true },
    // Beginning Trigonometry
    // Statistics
    { "MApplyingStatModelsGenerator", "Defaults|Medium|Hard|find x from the table",
      "the count of decimal places",
      "the answer alone in it (Defaults 2.3 %, Medium 2.3 %, Hard 3.9 %; 1 option case of its tests)",
      true },
    { "MApplyingStatModelsGenerator", "Defaults|Medium|Hard|find x from the table|all five questions",
      "the count of numbers",
      "the answer alone in it (Defaults 5.2 %, Medium 5.2 %, Hard 2.3 %; 2 option cases of its tests)",
      true },
};

} // namespace

const MChoiceCueReason* awaitedMends(int& count)
{
    count = int(std::size(kAwaitedMends));
    return kAwaitedMends;
}
