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
    // Equations
    // Inequalities
    // Proportions and Percents
    // Linear Equations and Inequalities
    // Systems of Equations and Inequalities
    // Exponents
    // Polynomials
    // Factoring
    // Quadratic Functions
    // Radical Expressions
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
