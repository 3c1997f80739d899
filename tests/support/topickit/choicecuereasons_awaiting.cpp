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
    // Beginning Trigonometry
    // Statistics
};

} // namespace

const MChoiceCueReason* awaitedMends(int& count)
{
    count = int(std::size(kAwaitedMends));
    return kAwaitedMends;
}
