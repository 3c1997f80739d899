// The kit's table of reasons: the wrong choices that test a definition and
// the answers that no second choice can share, each named for the topic and
// look (and side) whose cues it allows.

#include "choicecuereasons.h"

#include <QStringList>

#include <cstring>
#include <iterator>

namespace {

// Data without a correlation have no line to fit: the answer is the one
// text, and a second choice saying it would be the same choice.
const char kNoCorrelation[] = "\"No correlation\" is the whole answer where the data have none, with no line to "
                              "fit; a second choice could only say the same, so where it is the answer it stands "
                              "among fitted lines";

// A polynomial without a common factor is its own answer: every other
// choice factors something out of it, which is the error it tests.
const char kNoCommonFactor[] = "where the polynomial has no common factor the answer is the polynomial itself, the "
                               "one choice not written as a product: a second one without brackets would be another "
                               "polynomial, and the wrong choices factor out what is not common to its terms";

// A set of one kind of special product: the wrong choice of the other kind
// is the confusion the topic tests, in looks no answer of the set has.
const char kConjugatesOnly[] = "with conjugates only, every answer is a difference of two squares; the product taken "
                               "as a square (the middle terms not cancelled: x^2 + 8.6x + 18.49 for (x + 4.3)(x - "
                               "4.3)) is the confusion the topic tests, and its middle term's plus, numbers and "
                               "places are ones no answer of the set has";
// Shared by the four entries for the set "squares up to 100, any lead": a leading sign, a plus
// between terms, the count of numbers and the count of terms. One wrong choice causes all four
// looks, so they give one reason, and an edit here changes it for each of them. For (x + 5)^2 the
// answer x^2 + 10x + 25 has three terms, while x^2 + 25 and x^2 - 25 have two, so the count of
// terms alone already tells the wrong choice apart.
const char kSquaresOnly[] = "with squares only, every answer has its middle term; the square with the middle term left "
                            "out (a^2 + b^2) or taken as a difference of squares (a^2 - b^2) is the error the topic tests, "
                            "and its two terms, numbers and signs are ones no answer of the set has";

// Grouped by chapter, in the catalogue's order.
const MChoiceCueReason kReasons[] = {
    // Beginning Algebra
    { "MVerbalExpressionGenerator", "",
      "digits",
      "a letter squared or cubed writes its 2 or 3 as an exponent, and the wrong readings of the phrase that test "
      "the power (2x for x squared, x + 3 for x cubed) write it as a number", MCueSide::kAnswer },
    { "MVerbalExpressionGenerator",
      "Hard|kind 0, variables 1, every phrase|every relation, as algebra|inequalities only, as algebra",
      "the count of numbers",
      "a letter to a power by ordinal (x to the 10th is 29, the 4th power of a is greater than 6) writes its number "
      "as an exponent, and the wrong readings that test the power (10^x with base and exponent exchanged, 10x, "
      "x + 10) write it as a number beside the relation's", MCueSide::kAnswer },
    { "MNumberSetsGenerator", "Defaults|Easy|no irrational numbers, unsimplified|e and roots|pi only, unsimplified",
      "words",
      "the choices are the five lists of sets, each shown list but the answer a wrong one; \"W, Z, Q, R\" is the "
      "list of 0 alone, and offered beside a positive integer it tests that a natural number is also a whole number",
      MCueSide::kWrong },
    // Equations
    { "MAbsValueEquationsGenerator", "",
      "a leading sign",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MMultiStepEquationsGenerator", "",
      "words",
      "an identity's answer \"All real numbers.\" and an equation's without a solution \"No solution.\" are the "
      "two sets in words: beside either the other stands, and a third worded choice could only say one of them again",
      MCueSide::kAnswer },
    { "MAbsValueEquationsGenerator", "decimals, one and two",
      "a decimal point",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MAbsValueEquationsGenerator", "decimals, one and two",
      "the count of decimal places",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MAbsValueEquationsGenerator", "",
      "digits",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MAbsValueEquationsGenerator", "",
      "fraction bars",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MAbsValueEquationsGenerator", "",
      "the count of numbers",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MAbsValueEquationsGenerator", "",
      "the count of terms",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MAbsValueEquationsGenerator", "",
      "words",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MMixtureGenerator", "scenario 11, all kinds, format 0",
      "words",
      "an amount of 1 is written with its unit in the singular (\"1 lb\" beside \"2 lbs\"), as no other amount "
      "can be: where 1 lb is the answer it stands apart by its word only as it does by its number", MCueSide::kAnswer },
    // Inequalities
    { "MAbsValueInequalitiesGenerator", "fractions, two operations each side, special cases, solve only",
      "words",
      "an absolute value below a negative number has the answer \"No solution.\" and one above it \"All real "
      "numbers.\": the two sets in words; beside either the other stands, and a third worded choice could only say "
      "one of them again", MCueSide::kAnswer },
    { "MAbsValueInequalitiesGenerator", "fractions, two operations each side, special cases, solve only",
      "the count of terms",
      "the inequality solved with its bars dropped is one ray, where the bars make an interval or two rays: the "
      "wrong choice tests what the absolute value means, and no answer is a single ray", MCueSide::kWrong },
    { "MAbsValueInequalitiesGenerator", "fractions, two operations each side, special cases, solve only",
      "the count of numbers",
      "the inequality solved with its bars dropped is one ray, where the bars make an interval or two rays: the "
      "wrong choice tests what the absolute value means, and no answer is a single ray", MCueSide::kWrong },
    { "MMultiStepInequalitiesGenerator", "fractions, distributing twice on both sides, solve only",
      "words",
      "an inequality true for every value has the answer \"All real numbers.\" and one true for none \"No "
      "solution.\": the two sets in words; beside either the other stands, and a third worded choice could only "
      "say one of them again", MCueSide::kAnswer },
    // Linear Equations and Inequalities
    { "MSlopeGenerator", "",
      "digits",
      "a vertical line's slope is the word \"Undefined\", the one slope in words; a second worded choice could only "
      "say the same", MCueSide::kAnswer },
    { "MSlopeGenerator", "",
      "the count of numbers",
      "a vertical line's slope is the word \"Undefined\", the one slope in words; a second worded choice could only "
      "say the same", MCueSide::kAnswer },
    { "MSlopeGenerator", "",
      "words",
      "a vertical line's slope is the word \"Undefined\", the one slope in words; a second worded choice could only "
      "say the same", MCueSide::kAnswer },
    { "MLinearEquationsGenerator", "",
      "each letter",
      "the vertical line through the point (x = 3 beside the horizontal answer y = 2) is the wrong choice that "
      "tests a slope of 0 against an undefined one; a slope-intercept answer is never vertical", MCueSide::kWrong },
    // Systems of Equations and Inequalities
    { "MEqSystemGraphingGenerator", "",
      "words",
      "\"No solution\" and \"Infinite number of solutions\" are the two answers in words: beside either the other "
      "stands, and a third worded choice could only say one of them again", MCueSide::kAnswer },
    { "MEqSystemGraphingGenerator", "Defaults|Medium|standard form with graphs",
      "words",
      "\"Infinite number of solutions\" beside a \"No solution\" answer asks whether two parallel lines are told "
      "from one line drawn twice; sets of one equation form draw no system with infinitely many, so there only "
      "wrong choices say it", MCueSide::kWrong },
    { "MEqSystemEliminationGenerator", "",
      "words",
      "\"No solution\" and \"Infinite number of solutions\" are the two answers in words: beside either the other "
      "stands, and a third worded choice could only say one of them again", MCueSide::kAnswer },
    { "MEqSystemSubstitutionGenerator", "",
      "words",
      "\"No solution\" and \"Infinite number of solutions\" are the two answers in words: beside either the other "
      "stands, and a third worded choice could only say one of them again", MCueSide::kAnswer },
    // Polynomials
    { "MNamingPolyGenerator", "",
      "words",
      "a degree with a term count it cannot have (a constant binomial, a linear trinomial) is a wrong name that "
      "tests the definitions of degree and of a term", MCueSide::kWrong },
    { "MMultiplyPolySpecialGenerator", "decimals, conjugates, lead one, variable last", "a plus between terms",
      kConjugatesOnly, MCueSide::kWrong },
    { "MMultiplyPolySpecialGenerator", "decimals, conjugates, lead one, variable last", "the count of decimal places",
      kConjugatesOnly, MCueSide::kWrong },
    { "MMultiplyPolySpecialGenerator", "decimals, conjugates, lead one, variable last", "the count of numbers",
      kConjugatesOnly, MCueSide::kWrong },
    { "MMultiplyPolySpecialGenerator", "decimals, conjugates, lead one, variable last", "the count of terms",
      kConjugatesOnly, MCueSide::kWrong },
    { "MMultiplyPolySpecialGenerator", "squares up to 100, any lead", "a leading sign", kSquaresOnly,
      MCueSide::kWrong },
    { "MMultiplyPolySpecialGenerator", "squares up to 100, any lead", "a plus between terms", kSquaresOnly,
      MCueSide::kWrong },
    { "MMultiplyPolySpecialGenerator", "squares up to 100, any lead", "the count of numbers", kSquaresOnly,
      MCueSide::kWrong },
    { "MMultiplyPolySpecialGenerator", "squares up to 100, any lead", "the count of terms", kSquaresOnly,
      MCueSide::kWrong },
    // Factoring
    { "MFactorGenerator", "",
      "digits",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations", MCueSide::kAnswer },
    { "MFactorGenerator", "",
      "letters",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations", MCueSide::kAnswer },
    { "MFactorGenerator", "",
      "each letter",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations", MCueSide::kAnswer },
    { "MFactorGenerator", "",
      "parentheses",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations", MCueSide::kAnswer },
    { "MFactorGenerator", "",
      "exponents",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations", MCueSide::kAnswer },
    { "MFactorGenerator", "",
      "the count of numbers",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations", MCueSide::kAnswer },
    { "MFactorGenerator", "",
      "words",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations", MCueSide::kAnswer },
    { "MFactorSpecialGenerator", "",
      "digits",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations", MCueSide::kAnswer },
    { "MFactorSpecialGenerator", "",
      "letters",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations", MCueSide::kAnswer },
    { "MFactorSpecialGenerator", "",
      "each letter",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations", MCueSide::kAnswer },
    { "MFactorSpecialGenerator", "",
      "parentheses",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations", MCueSide::kAnswer },
    { "MFactorSpecialGenerator", "",
      "exponents",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations", MCueSide::kAnswer },
    { "MFactorSpecialGenerator", "",
      "the count of numbers",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations", MCueSide::kAnswer },
    { "MFactorSpecialGenerator", "",
      "words",
      "\"Not factorable\" is the one answer in words; a second worded choice could only say the same, so where it "
      "is the answer it stands among factorizations", MCueSide::kAnswer },
    { "MFactorSpecialGenerator", "two variables, variable last, differences, up to 50",
      "a plus between terms",
      "with differences of squares only, every answer is a sum times a difference; the square (x - 5)^2 (or "
      "(5 - x)(x - 5)) offered for x^2 - 25 is the error that takes a difference of squares for the square of a "
      "difference, and it prints as a square because it is one", MCueSide::kWrong },
    { "MFactorSpecialGenerator", "two variables, variable last, differences, up to 50",
      "exponents",
      "with differences of squares only, every answer is a sum times a difference; the square (x - 5)^2 (or "
      "(5 - x)(x - 5)) offered for x^2 - 25 is the error that takes a difference of squares for the square of a "
      "difference, and it prints as a square because it is one", MCueSide::kWrong },
    { "MFactorSpecialGenerator", "two variables, variable last, differences, up to 50",
      "the count of numbers",
      "with differences of squares only, every answer is a sum times a difference; the square (x - 5)^2 (or "
      "(5 - x)(x - 5)) offered for x^2 - 25 is the error that takes a difference of squares for the square of a "
      "difference, and it prints as a square because it is one", MCueSide::kWrong },
    { "MFactorSpecialGenerator", "quadratic perfect squares in two variables",
      "the count of numbers",
      "with perfect squares only, every answer prints as a square; the sum times a difference (x + 3)(x - 3) "
      "offered for x^2 - 6x + 9 is the error that takes a perfect square for a difference of squares, and it "
      "prints its numbers twice because it has two factors", MCueSide::kWrong },
    { "MFactorCommonFactorGenerator", "Hard|any variables, any terms, no common factor allowed",
      "parentheses",
      kNoCommonFactor, MCueSide::kAnswer },
    { "MFactorCommonFactorGenerator", "Hard|any variables, any terms, no common factor allowed",
      "the count of terms",
      kNoCommonFactor, MCueSide::kAnswer },
    // Quadratic Functions
    { "MSolveQuadWithRootsGenerator", "",
      "digits",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MSolveQuadWithRootsGenerator", "",
      "the count of numbers",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MSolveQuadWithRootsGenerator", "",
      "words",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MSolveQuadWithRootsGenerator", "",
      "a leading sign",
      "\"No solution.\" is the one empty set, words where every other choice states numbers: where it is the "
      "answer it has none of their signs, decimal points, bars or radicals", MCueSide::kAnswer },
    { "MSolveQuadWithRootsGenerator", "",
      "a decimal point",
      "\"No solution.\" is the one empty set, words where every other choice states numbers: where it is the "
      "answer it has none of their signs, decimal points, bars or radicals", MCueSide::kAnswer },
    { "MSolveQuadWithRootsGenerator", "",
      "the count of numbers",
      "the positive root alone is what a student gives who takes the square root without its \u00b1; the answer "
      "holds both opposite values (or none), so the one value tests the definition", MCueSide::kWrong },
    { "MSolveQuadWithRootsGenerator", "",
      "fraction bars",
      "\"No solution.\" is the one empty set, words where every other choice states numbers: where it is the "
      "answer it has none of their signs, decimal points, bars or radicals", MCueSide::kAnswer },
    { "MSolveQuadWithRootsGenerator", "",
      "the count of terms",
      "the positive root alone is what a student gives who takes the square root without its \u00b1; the answer "
      "holds both opposite values (or none), so the one value tests the definition", MCueSide::kWrong },
    { "MSolveQuadWithRootsGenerator", "three-step, decimals, no real solution left out",
      "a leading sign",
      "the positive root alone is what a student gives who takes the square root without its \u00b1; the answer "
      "holds both opposite values (or none), so the one value tests the definition", MCueSide::kWrong },
    { "MSolveQuadWithRootsGenerator", "three-step, decimals, no real solution left out",
      "digits",
      "\"No solution.\" is what a student finds who moves the constant with its sign unchanged and meets a "
      "negative square; where equations without real solutions are left out it is never the answer, yet stays a "
      "real error", MCueSide::kWrong },
    { "MSolveQuadWithRootsGenerator", "three-step, decimals, no real solution left out",
      "words",
      "\"No solution.\" is what a student finds who moves the constant with its sign unchanged and meets a "
      "negative square; where equations without real solutions are left out it is never the answer, yet stays a "
      "real error", MCueSide::kWrong },
    { "MSolveQuadFormulaGenerator", "",
      "digits",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MSolveQuadFormulaGenerator", "",
      "the count of numbers",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MSolveQuadFormulaGenerator", "",
      "words",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MSolveQuadFormulaGenerator", "",
      "a leading sign",
      "\"No solution.\" is the one empty set, words where every other choice states numbers: where it is the "
      "answer it has none of their signs, decimal points, bars or radicals", MCueSide::kAnswer },
    { "MSolveQuadFormulaGenerator", "",
      "a decimal point",
      "\"No solution.\" is the one empty set, words where every other choice states numbers: where it is the "
      "answer it has none of their signs, decimal points, bars or radicals", MCueSide::kAnswer },
    { "MSolveQuadFormulaGenerator", "",
      "fraction bars",
      "\"No solution.\" is the one empty set, words where every other choice states numbers: where it is the "
      "answer it has none of their signs, decimal points, bars or radicals", MCueSide::kAnswer },
    { "MSolveQuadFormulaGenerator", "",
      "radicals",
      "\"No solution.\" is the one empty set, words where every other choice states numbers: where it is the "
      "answer it has none of their signs, decimal points, bars or radicals", MCueSide::kAnswer },
    { "MSolveQuadFormulaGenerator", "",
      "a minus between terms",
      "\"No solution.\" is the one empty set, words where every other choice states numbers: where it is the "
      "answer it has none of their signs, decimal points, bars or radicals", MCueSide::kAnswer },
    { "MSolveQuadFormulaGenerator", "",
      "a plus between terms",
      "\"No solution.\" is the one empty set, words where every other choice states numbers: where it is the "
      "answer it has none of their signs, decimal points, bars or radicals", MCueSide::kAnswer },
    { "MSolveQuadFormulaGenerator", "rational, decimals, no real solutions left out, up to 100",
      "digits",
      "\"No solution.\" is what a student finds who slips the sign of c and meets a negative discriminant; "
      "where equations without real solutions are left out it is never the answer, yet stays a real error",
      MCueSide::kWrong },
    { "MSolveQuadFormulaGenerator", "rational, decimals, no real solutions left out, up to 100",
      "the count of numbers",
      "\"No solution.\" is what a student finds who slips the sign of c and meets a negative discriminant; "
      "where equations without real solutions are left out it is never the answer, yet stays a real error",
      MCueSide::kWrong },
    { "MSolveQuadFormulaGenerator", "rational, decimals, no real solutions left out, up to 100",
      "words",
      "\"No solution.\" is what a student finds who slips the sign of c and meets a negative discriminant; "
      "where equations without real solutions are left out it is never the answer, yet stays a real error",
      MCueSide::kWrong },
    { "MSolveQuadFormulaGenerator", "rational, decimals, no real solutions left out, up to 100",
      "a leading sign",
      "\"No solution.\" is what a student finds who slips the sign of c and meets a negative discriminant; "
      "where equations without real solutions are left out it is never the answer, yet stays a real error",
      MCueSide::kWrong },
    { "MSolveQuadFormulaGenerator", "rational, decimals, no real solutions left out, up to 100",
      "a decimal point",
      "\"No solution.\" is what a student finds who slips the sign of c and meets a negative discriminant; "
      "where equations without real solutions are left out it is never the answer, yet stays a real error",
      MCueSide::kWrong },
    { "MSolveQuadCompleteSquareGenerator", "",
      "digits",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MSolveQuadCompleteSquareGenerator", "",
      "the count of numbers",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MSolveQuadCompleteSquareGenerator", "",
      "words",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MSolveQuadCompleteSquareGenerator", "",
      "a leading sign",
      "\"No solution.\" is the one empty set, words where every other choice states numbers: where it is the "
      "answer it has none of their signs, decimal points, bars or radicals", MCueSide::kAnswer },
    { "MSolveQuadCompleteSquareGenerator", "",
      "a decimal point",
      "\"No solution.\" is the one empty set, words where every other choice states numbers: where it is the "
      "answer it has none of their signs, decimal points, bars or radicals", MCueSide::kAnswer },
    { "MSolveQuadCompleteSquareGenerator", "",
      "fraction bars",
      "\"No solution.\" is the one empty set, words where every other choice states numbers: where it is the "
      "answer it has none of their signs, decimal points, bars or radicals", MCueSide::kAnswer },
    { "MSolveQuadCompleteSquareGenerator", "",
      "radicals",
      "\"No solution.\" is the one empty set, words where every other choice states numbers: where it is the "
      "answer it has none of their signs, decimal points, bars or radicals", MCueSide::kAnswer },
    { "MSolveQuadCompleteSquareGenerator", "",
      "a minus between terms",
      "\"No solution.\" is the one empty set, words where every other choice states numbers: where it is the "
      "answer it has none of their signs, decimal points, bars or radicals", MCueSide::kAnswer },
    { "MSolveQuadCompleteSquareGenerator", "",
      "a plus between terms",
      "\"No solution.\" is the one empty set, words where every other choice states numbers: where it is the "
      "answer it has none of their signs, decimal points, bars or radicals", MCueSide::kAnswer },
    { "MSolveQuadCompleteSquareGenerator", "",
      "digits",
      "\"No solution.\" is what a student finds who moves the constant with its sign unchanged and meets a "
      "negative square; where equations without real solutions are left out it is never the answer, yet stays a "
      "real error", MCueSide::kWrong },
    { "MSolveQuadCompleteSquareGenerator", "",
      "the count of numbers",
      "\"No solution.\" is what a student finds who moves the constant with its sign unchanged and meets a "
      "negative square; where equations without real solutions are left out it is never the answer, yet stays a "
      "real error", MCueSide::kWrong },
    { "MSolveQuadCompleteSquareGenerator", "",
      "words",
      "\"No solution.\" is what a student finds who moves the constant with its sign unchanged and meets a "
      "negative square; where equations without real solutions are left out it is never the answer, yet stays a "
      "real error", MCueSide::kWrong },
    { "MCompleteSquareGenerator", "",
      "a leading sign",
      "a negative c, the square (b/2)^2 with its sign kept, is a wrong choice that tests the definition: the c that "
      "completes a square is never negative", MCueSide::kWrong },
    // Radical Expressions
    { "MRadicalEquationGenerator", "",
      "digits",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MRadicalEquationGenerator", "",
      "the count of numbers",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MRadicalEquationGenerator", "",
      "words",
      "\"No solution.\" is the one empty set: a second empty set would be the same choice, so where it is the "
      "answer it stands alone among sets of values", MCueSide::kAnswer },
    { "MRadicalEquationGenerator", "Medium|radical = variable, zero or one step, size 7",
      "a leading sign",
      "a square root is never negative, so x = root(...) has no negative solution: a negative value beside it is "
      "the extraneous root of the squared equation, the one a student keeps who does not check, and striking it "
      "out is the check the directions ask for", MCueSide::kWrong },
    // Statistics
    { "MApplyingStatModelsGenerator",
      "Defaults|Easy|Medium|Hard|slope only|all five questions|find x from the table|slope, values and x, no data",
      "words",
      "the explanations are the data set's sentences, the slope's and the y-intercept's meanings beside the set's "
      "own wrong meanings: which sentence is right is what the question asks, and each one's words are its meaning",
      MCueSide::kEither },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "digits",
      kNoCorrelation, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "letters",
      kNoCorrelation, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "each letter",
      kNoCorrelation, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "a leading sign",
      kNoCorrelation, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "a minus between terms",
      kNoCorrelation, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "a plus between terms",
      kNoCorrelation, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "exponents",
      kNoCorrelation, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "a decimal point",
      kNoCorrelation, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "the count of numbers",
      kNoCorrelation, MCueSide::kAnswer },
    { "MScatterPlotsGenerator", "correlation, fit line and r2",
      "words",
      kNoCorrelation, MCueSide::kAnswer },
};

// Tells whether an entry covers the named set of options. The entry's options are either empty,
// which covers every set of the topic, or a list of set names parted by bars, of which one must be
// the given name. Commas cannot part the names, because they occur inside them: "decimals, one and
// two" is a single name. For the same reason a set whose name held a bar could not be listed.
bool holdsFor(const MChoiceCueReason& entry, const QString& options)
{
    // The empty case needs its own answer. Splitting an empty string gives a list with one empty
    // name, which would match a set without a name and no other, so an entry meant for the whole
    // topic would cover almost nothing. The first character is read directly, so an entry for
    // every set must hold "" and not a null pointer.
    if (!entry.options[0])
        return true;
    // The list's contains() compares whole names, with case and spaces counted. "Hard|any
    // variables, any terms, no common factor allowed" covers "Hard" but not "hard", nor "any
    // variables" alone. Nothing is trimmed, so a space typed after a bar becomes part of the next
    // name and that name no longer matches. When a set is renamed where the tests define it, the
    // names in the table have to follow, or the entry silently stops covering it.
    return QString::fromUtf8(entry.options).split(QLatin1Char('|')).contains(options);
}

} // namespace

// Finds every entry that allows a look for one topic and one set of options. It does not filter by
// side: the caller gets entries for the answer and for the wrong choices together and must read
// the side of each. For MSolveQuadCompleteSquareGenerator and the look "words" it returns two,
// first the answer's entry, then the one for wrong choices, whatever the set. The pointers lead
// into the constant table, so they stay valid for the whole run and the caller must not delete
// them.
QList<const MChoiceCueReason*> choiceCueReasons(const char* className, const QString& options, const QString& look)
{
    // Filled in table order, so where two entries apply, the one written first comes first.
    // MSolveQuadFormulaGenerator with "rational, decimals, no real solutions left out, up to 100"
    // and "digits" gives the entry for all sets, on the answer's side, and then the entry for that
    // set, on the side of the wrong choices. The narrower entry adds to the general one and does
    // not replace it.
    QList<const MChoiceCueReason*> found;
    // A topic without a class name has no reasons. The check comes before the loop because strcmp
    // must not be given a null pointer. An empty name needs no such care: it equals no class in
    // the table and ends with the same empty list.
    if (!className)
        return found;
    // The loop runs to the end and does not stop at the first match, since a topic and look may
    // have one entry for each side, or one for all sets and another for a single set. Stopping
    // early would lose the later reason, and a cue that the table does allow would seem to have
    // none. It goes through the same two functions that callers use, so both see the same entries
    // in the same order.
    for (int i = 0; i < choiceCueReasonCount(); ++i) {
        // This has to be a reference. The address of the entry goes into the result, and the
        // address of a local copy would be dead as soon as this turn of the loop ended.
        const MChoiceCueReason& entry = choiceCueReasonAt(i);
        // All three keys must agree. The class name is compared whole, so "MFactorGenerator" does
        // not bring in the entries of "MFactorSpecialGenerator". The look must be the exact phrase
        // too: "letters" and "each letter" are two looks with entries of their own. The looks in
        // the table are plain ASCII, which is why a Latin-1 comparison is enough for them, while
        // the option names are read as UTF-8. The options come last because that test splits a
        // string and builds a list, which is wasted work for an entry of another topic or look.
        if (std::strcmp(entry.className, className) == 0 && look == QLatin1String(entry.look)
            && holdsFor(entry, options))
            found << &entry;
    }
    // An empty list means that the table gives no reason for this look in this set. The same look
    // may still have a reason in another set of the topic: for MAbsValueEquationsGenerator "a
    // decimal point" is listed for "decimals, one and two" alone, while "digits" is listed for
    // every set.
    return found;
}

// With choiceCueReasonAt() this lets code outside walk the whole table, entry by entry, without
// seeing the array, which is private to this source file. Valid indexes run from 0 to one less
// than this count.
int choiceCueReasonCount()
{
    // Taken from the array's own type, so a row added or removed above changes the count with no
    // second place to edit. This works because kReasons is a true array in view here; std::size
    // does not accept a bare pointer. The cast turns the unsigned size into the int that the index
    // uses, so the loop above compares two signed numbers.
    return int(std::size(kReasons));
}

// Gives the entry at a position in the table, as a reference to the entry itself and not a copy,
// so its address can be kept. The position is no lasting name for an entry: a row put in under an
// earlier chapter moves all later ones by one. Code that needs a certain reason should ask by
// class name, options and look instead.
const MChoiceCueReason& choiceCueReasonAt(int index)
{
    // The index is not checked, so the caller must keep it from 0 up to but not including
    // choiceCueReasonCount(). The count itself is already one past the last entry, which is why
    // loops compare with "less than".
    return kReasons[index];
}
