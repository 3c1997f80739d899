// Powers, roots, absolute values, logarithms, trigonometric functions,
// limits and the special kinds.
//
// TEMPORARY: until these rules land, each simplifies its children only.

#include "mexpression.h"

void MExpression::simplifyPower(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyPowerAlternative(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyRoot(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyRootAlternative(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyAbsoluteValue(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyAbsoluteValueAlternative(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyLogarithm(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyLogarithmAlternative(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyTrig(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyInverseTrig(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyLimit(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyEvaluation(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyEvaluationAlternative(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyGreatestInteger(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyGreatestIntegerAlternative(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyFactorial(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyFactorialAlternative(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyPermutations(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyPermutationsAlternative(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyCombinations(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyCombinationsAlternative(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyNorm(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyNormAlternative(MSimplifyOptions* options) { simplifyChildren(options); }
bool MExpression::evaluateExactTrig() { return false; }
bool MExpression::evaluateExactInverseTrig() { return false; }
void MExpression::rootsToPowers(int, MSimplifyOptions*, bool) {}
void MExpression::powersToRoots() {}
void MExpression::rationalizeDenominator(int, MSimplifyOptions*) {}
bool MExpression::hasNoSpecialConstantsOrRadicals(int) const { return false; }
