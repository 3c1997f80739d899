#pragma once

// The simplifier's mode codes, as MExpression::simplify takes them. The
// codes are the stored and exchanged vocabulary of the engine (passes call
// the driver again with their own), so they keep their numbers; callers use
// these names, never the numbers or a name of their own.

// The standard form: every node simplified, decimals in quotients combined,
// powers of products combined. By far the most common.
constexpr int kSimplifyStandard = 600;
// The alternative form: the structure normalised first, then each node in
// its alternative form (factored where the standard form expands).
constexpr int kSimplifyAlternative = 601;
// The standard form, then a quotient of polynomials divided out.
constexpr int kSimplifyWithDivision = 603;
// The smallest of the standard, divided and alternative forms; a tie keeps
// the earlier, in that order.
constexpr int kSimplifySmallest = 604;
// Terms only: nested sums and products flattened, each term tidied; a
// fractional coefficient is not split into a quotient.
constexpr int kSimplifyTidyTerms = 605;
// Products only: flattened and their factors combined.
constexpr int kSimplifyTidyProducts = 606;
// The structure normalised (nested nodes merged, order fixed), nothing
// simplified.
constexpr int kSimplifyNormalise = 610;

// The codes the driver's own passes use when they call it again.

// The standard form with powers distributed over products and terms and
// rational exponents kept as powers (the record is preset, then the standard
// form runs).
constexpr int kSimplifyDistributedPowers = 607;
// Products and quotients tidied over the whole tree (their factors
// flattened, constants and numeric fractions combined, factors ordered);
// the second also multiplies term factors together. Nothing else runs.
constexpr int kSimplifyTidyQuotients = 630;
constexpr int kSimplifyTidyQuotientsMultiplyingTerms = 631;
// The same tidying on a quotient's numerator only.
constexpr int kSimplifyTidyNumerator = 632;
// Exponent forms: each node in the standard form, roots with variables as
// rational powers, like bases collected and cancelled, then negative
// exponents moved across the fraction bar (positive exponents) or the
// denominator written as negative powers in the numerator (negative
// exponents); the divided forms split a sum's numerator first (the
// dividing-sums forms only when the node is a sum). Every node is left
// changed, so that a later standard or alternative simplification starts
// afresh.
constexpr int kSimplifyPositiveExponentsDividingSums = 641;
constexpr int kSimplifyNegativeExponentsDividingSums = 642;
constexpr int kSimplifyPositiveExponents = 643;
constexpr int kSimplifyPositiveExponentsDivided = 644;
constexpr int kSimplifyNegativeExponents = 646;
constexpr int kSimplifyNegativeExponentsDivided = 647;
// Double negatives cancelled, then the tree flattened. Nothing else runs.
constexpr int kSimplifyCancelDoubleNegatives = 660;
// The power form: the exponent form above with the structure normalised
// and fraction coefficients extracted after it.
constexpr int kSimplifyPowerForm = 670;
// The alternative form with radicals left as they are (no rationalising,
// no absolute values for even roots, no factoring).
constexpr int kSimplifyAlternativePlainRadicals = 671;
// The same, without expanding powers of sums, then roots as powers whose
// like bases are combined and cancelled until nothing more cancels.
constexpr int kSimplifyCombinedPowers = 672;
// Each term tidied, nothing flattened.
constexpr int kSimplifyNormaliseTerms = 700;
// Zero terms and factors removed.
constexpr int kSimplifyRemoveZeros = 710;

// What a pass asks of the node it rebuilt: simplified again in the
// alternative or in the standard form.
constexpr int kResimplifyAlternative = 800;
constexpr int kResimplifyStandard = 801;
