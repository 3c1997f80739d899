#pragma once

// The eleven option fields of "Adding and subtracting polynomials", in the
// set's stored order and with its defaults. The set holds them and stores
// them; its options dialog holds a working copy that the question maker
// reads.

#include <QtGlobal>

// The largest degree, as the combo numbers its items "2" ... "5".
enum MAddPolynomialHighestDegree {
    kHighestDegreeTwo = 0,
    kHighestDegreeThree = 1,
    kHighestDegreeFour = 2,
    kHighestDegreeFive = 3
};

// The terms of the first and of the second addend, as their radio groups number them.
enum MAddPolynomialAddendTerms { kAddendTwoTerms = 0, kAddendThreeTerms = 1, kAddendFourTerms = 2 };

// The third addend, as its radio group numbers it: none, or its terms.
enum MAddPolynomialThirdAddend {
    kNoThirdAddend = 0,
    kThirdAddendTwoTerms = 1,
    kThirdAddendThreeTerms = 2,
    kThirdAddendFourTerms = 3
};

struct MAddPolynomialFields
{
    qint32 p_bMultipleChoice = 0;
    // The size-of-numbers slider, 0 ... 8.
    qint32 p_nNumberSize = 2;
    // 0 integers, 1 fractions, 2 decimals.
    qint32 p_nNumberFormat = 0;
    // 0 addition only, 1 subtraction only, 2 both, drawn per operation.
    qint32 p_nOperations = 2;
    qint32 p_bLeadCoefPositive = 1;
    qint32 p_bUseParentheses = 1;
    qint32 p_bTwoVariables = 0;
    // The combo index; the largest degree is the index + 2.
    qint32 p_nMaxDegree = 2;
    // Terms of the first and second addends less two (0 ... 2).
    qint32 p_nTerms1 = 1;
    qint32 p_nTerms2 = 1;
    // The third addend: 0 none, else its terms less one (1 ... 3).
    qint32 p_nTerms3 = 0;
};
