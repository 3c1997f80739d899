// Products, quotients, power combination and common factors.
//
// TEMPORARY: until these rules land, products and quotients simplify their
// children only; the passes do nothing.

#include "mexpression.h"

void MExpression::simplifyProduct(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyProductAlternative(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyQuotient(MSimplifyOptions* options) { simplifyChildren(options); }
void MExpression::simplifyQuotientAlternative(MSimplifyOptions* options) { simplifyChildren(options); }
int MExpression::combineProductPowers(MSimplifyOptions*) { return m_kind == kExpressionProduct ? 1 : 0; }
int MExpression::cancelQuotientFactors(int, MSimplifyOptions*) { return 0; }
void MExpression::moveNegativeExponents(int, int, MSimplifyOptions*) {}
int MExpression::simplifyToPowerForm() { return 0; }
void MExpression::splitSumNumerator(int) {}
void MExpression::cancelCommonFactor(MExpression&, MExpression&) {}

MExpression* computeCommonFactor(const MExpression&, const MExpression&)
{
    return new MExpression(1);
}
