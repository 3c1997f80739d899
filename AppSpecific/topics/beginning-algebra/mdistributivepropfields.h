#pragma once

// The seven option fields of "The Distributive Property", in stored order,
// with their defaults. The set holds them and stores them; its options
// dialog holds a working copy that the question maker reads.

#include <QtGlobal>

struct MDistributivePropFields
{
    qint32 m_bMultipleChoice = 0;
    qint32 m_nNumberSize = 3;
    // 0 integers, 1 fractions, 2 decimals.
    qint32 m_nNumberFormat = 0;
    // 0 like terms, 1 one product, 2 a product and a like term, 3 two products.
    qint32 m_nComplexity = 0;
    qint32 m_bDistVar = 0;
    qint32 m_bLeftOnly = 1;
    // Every distributed factor is a negative number.
    qint32 m_bNeg = 0;
};
