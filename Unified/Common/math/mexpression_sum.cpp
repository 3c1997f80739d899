// Sums, ordering, fractions, substitution and polynomial queries.
//
// TEMPORARY: until these rules land, a sum simplifies its children and
// combines like terms; the other operations do nothing.

#include "mexpression.h"

#include "math/mnumber.h"

void MExpression::simplifySum(MSimplifyOptions* options)
{
    if (simplifyChildren(options))
        combineLikeTermsInSum();
}

int MExpression::flattenSameKind() { return 0; }
int MExpression::applyZeroRules() { return 0; }
void MExpression::combineLikeMultiples() {}
int MExpression::addFractionsInSum(int, MSimplifyOptions*) { return 0; }
void MExpression::collectLikeBases(int, MSimplifyOptions*) {}
void MExpression::combineLikeFactors(int, MSimplifyOptions*) {}
bool MExpression::sortTermsByExponent(char, int) { return false; }
bool MExpression::sortByPowers(int) { return false; }
bool MExpression::splitFractionCoefficients() { return false; }
void MExpression::combineDecimalQuotient() {}

bool MExpression::getNumerator(MExpression& target) const
{
    if (m_kind != kExpressionQuotient || childCount() != 2)
        return false;
    target = child(0);
    return true;
}

bool MExpression::getDenominator(MExpression& target) const
{
    if (m_kind != kExpressionQuotient || childCount() != 2)
        return false;
    target = child(1);
    return true;
}

void MExpression::splitNumeratorDenominator(MExpression& numerator, MExpression& denominator) const
{
    if (!getNumerator(numerator) || !getDenominator(denominator)) {
        numerator = *this;
        denominator = MExpression(1);
    }
}

bool MExpression::expandIntegerPower(int, MSimplifyOptions*) { return false; }
void MExpression::expandMultinomialPower(MSimplifyOptions*) {}
bool MExpression::factorIntegerQuadratic(MNumber, MNumber, MNumber, MNumber*, MNumber*, MNumber*, MNumber*)
{
    return false;
}
bool MExpression::searchCubicFactors(MNumber, MNumber, MNumber, MNumber, MNumber*, MNumber*, MNumber*, MNumber*,
                                     MNumber*)
{
    return false;
}
bool MExpression::replaceSubexpression(const MExpression&, const MExpression&) { return false; }
bool MExpression::isPolynomial() const { return false; }
int MExpression::getDegree(bool, bool) const { return -1; }
int MExpression::countTerms() const { return -1; }
bool MExpression::sortByDegree() { return false; }
MExpression& MExpression::getCoefficientOfDegree(MExpression& result, int, bool, bool) const
{
    result = MExpression(0);
    return result;
}
int MExpression::divideOutQuotient(MSimplifyOptions*) { return 0; }
bool MExpression::cancelDoubleNegatives() { return false; }
bool MExpression::substituteVariable(char, const MExpression&, int) { return false; }

bool polynomialDivide(const MExpression&, const MExpression&, MExpression&, MExpression&) { return false; }
bool areLikeTerms(const MExpression&, const MExpression&) { return false; }
