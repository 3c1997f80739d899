// The topics that do not yet keep the choice rules of choicerules.h, by
// class and rule, with what is left to mend. Every row is an open fault a
// worksheet can show a student; a topic mended drops its row, and the
// sweep then holds it to every rule. The sweep prints each allowance it
// uses ("NOT YET MENDED") with the measured share.

#include "choicerules.h"

#include <cstring>

namespace {

struct NotYetMended
{
    const char* className;
    unsigned rules;
    const char* why;
};

const NotYetMended kNotYetMended[] = {
    { "MLiteralEquationsGenerator", kChoiceRuleTwins,
      "the signature tells apart equations that differ only in their letters (c a = d + r, k a = w + v); "
      "with the letters renamed the hard preset (no numbers) has only about six distinct questions, too few "
      "for a set of 20" },
    { "MSolveQuadCompleteSquareGenerator", kChoiceRuleGiveaway,
      "\"No solution.\" stands alone among two-value sets, and a decimal answer among wrong sets of other "
      "places" },
    { "MSolveQuadFormulaGenerator", kChoiceRuleGiveaway,
      "\"No solution.\" stands alone among two-value sets, and a decimal answer among wrong sets of other "
      "places" },
};

} // namespace

MChoiceRulesAllowance withNotYetMended(const MChoiceRulesAllowance& own, const char* className)
{
    MChoiceRulesAllowance merged = own;
    if (!className)
        return merged;
    for (const NotYetMended& row : kNotYetMended) {
        if (!row.className || std::strcmp(row.className, className) != 0)
            continue;
        merged.notYetMended |= row.rules;
        if (!merged.notYetMendedWhy.isEmpty())
            merged.notYetMendedWhy += QStringLiteral("; ");
        merged.notYetMendedWhy += QString::fromUtf8(row.why);
    }
    return merged;
}
