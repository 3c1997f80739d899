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
    { "MAbsValueEquationsGenerator", kChoiceRuleGiveaway,
      "a \"No solution\" answer is the only text among solution sets, and a one-value answer such as {0} "
      "the only one-value set among pairs" },
    { "MAbsValueInequalitiesGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MMultiStepInequalitiesGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MOneStepInequalitiesGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MTwoStepInequalitiesGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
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
