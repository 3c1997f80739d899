#pragma once

// The simplifier's mode codes, as MExpression::simplify takes them. The
// codes are the stored and exchanged vocabulary of the engine (passes call
// the driver again with their own), so they keep their numbers; callers use
// these names.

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

// What a pass asks of the node it rebuilt: simplified again in the
// alternative or in the standard form.
constexpr int kResimplifyAlternative = 800;
constexpr int kResimplifyStandard = 801;
