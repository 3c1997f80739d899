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
    { "MAbsValueEquationsGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MAbsValueInequalitiesGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MAddPolynomialGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MAddRadicalsGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MBoxWhiskersPlotGenerator", kChoiceRuleTwins,
      "its duplicate signature lets twins through (factor or point order, letters)" },
    { "MCenterAndSpreadGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MCompleteSquareGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MCompoundInequalitiesGenerator", kChoiceRuleGiveaway,
      "a compound answer keeps a wrong compound beside it; the numbers inside the parts (fractions, decimals) "
      "still differ between the answer and the wrong compounds" },
    { "MCorrelationGenerator", kChoiceRuleTwins,
      "its duplicate signature lets twins through (factor or point order, letters)" },
    { "MDistanceGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MDistanceRateTimeGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MDividePolyGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MDivideRadicalsGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MDivideRationalExpGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MEqSystemWordsGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MFactorGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MFactorSpecialGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MFindSideTrigGenerator", kChoiceRuleTwins,
      "its duplicate signature lets twins through (factor or point order, letters)" },
    { "MFindTrigRatiosGenerator", kChoiceRuleTwins,
      "its duplicate signature lets twins through (factor or point order, letters)" },
    { "MGraphLineGenerator", kChoiceRuleTwins,
      "its duplicate signature lets twins through (factor or point order, letters)" },
    { "MHistogramGenerator", kChoiceRuleTwins,
      "its duplicate signature lets twins through (factor or point order, letters)" },
    { "MInterquartileRangeGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MInverseTrigGenerator", kChoiceRuleTwins,
      "its duplicate signature lets twins through (factor or point order, letters)" },
    { "MLinearEquationsGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MLiteralEquationsGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the signature tells apart equations that differ only in their letters (c a = d + r, k a = w + v), and "
      "a signature without the letters leaves too few questions for a set of 20 without numbers; the share of "
      "answers alone in their form is left from before the slip that keeps the answer's form" },
    { "MMakeSlopeGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MMeanGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MMedianGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MMidpointGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MMixtureGenerator", kChoiceRuleGiveaway,
      "costs now have cents and whole amounts whole wrong amounts; percents still get wrong values to other "
      "places than the answer" },
    { "MModeGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MMultiStepEquationsGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MMultiStepInequalitiesGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MMultiplyPolyGenerator", kChoiceRuleGiveaway | kChoiceRuleEquivalent | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; two of its choices can be equivalent; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MMultiplyPolySpecialGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MMultiplyRadicalsGenerator", kChoiceRuleTwins,
      "its duplicate signature lets twins through (factor or point order, letters)" },
    { "MNamingPolyGenerator", kChoiceRuleAbsurd,
      "it can offer an absurd wrong choice" },
    { "MOneStepEquationsGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MOneStepInequalitiesGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MQuartilesGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MRadicalEquationGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MReadingBarGraphGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MReadingDotPlotGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MReadingFrequencyTableGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MReadingLineGraphGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MReadingStemAndLeafPlotGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MRepresentingDataGenerator", kChoiceRuleTwins,
      "its duplicate signature lets twins through (factor or point order, letters)" },
    { "MScatterPlotsGenerator", kChoiceRuleTwins,
      "its duplicate signature lets twins through (factor or point order, letters)" },
    { "MSlopeGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MSolveQuadCompleteSquareGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MSolveQuadFactorGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MSolveQuadFormulaGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MSolveQuadWithRootsGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MStandardDeviationGenerator", kChoiceRuleGiveaway | kChoiceRuleTwins,
      "the answer is too often the only choice of its printed form; its duplicate signature lets twins through (factor or point order, letters)" },
    { "MStemLeafPlotGenerator", kChoiceRuleTwins,
      "its duplicate signature lets twins through (factor or point order, letters)" },
    { "MTwoStepEquationsGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MTwoStepInequalitiesGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MAddRationalExpGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MMultRationalExpGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MRationalEquationsGenerator", kChoiceRuleTwins,
      "its duplicate signature holds the drawn numbers, and two draws can write one equation in two letters" },
    { "MSimplifyRadicalGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MSimplifyRationalExpGenerator", kChoiceRuleGiveaway,
      "the answer is too often the only choice of its printed form" },
    { "MEqSystemEliminationGenerator", kChoiceRuleTwins,
      "the signature keeps line 1 first (the first line has its own part), so the same two equations in the "
      "other order pass as another system" },
    { "MEqSystemSubstitutionGenerator", kChoiceRuleTwins,
      "the signature keeps line 1 first (the first line has its own part), so the same two equations in the "
      "other order pass as another system" },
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
