#pragma once

// The option fields of the two scientific-notation topics, each in its set's
// stored order and with its defaults: "Writing scientific notation" and
// "Operations in scientific notation". The set holds them and stores them;
// its options dialog holds a working copy that the question maker reads.
// Both records have the same shape (question type, size of numbers, one
// choice, almost-scientific numbers), so one reader and one dialog binding
// serve both.

#include <QtGlobal>

struct MScientificNotationFields
{
    qint32 m_bMultipleChoice = 0;
    qint32 m_nNumberSize = 3;
    // 0 write in scientific notation, 1 write in standard notation.
    qint32 m_nDirection = 0;
    qint32 m_bUnsimplified = 0;
};

struct MSciNotOperationsFields
{
    qint32 m_bMultipleChoice = 0;
    qint32 m_nNumberSize = 4;
    // 0 multiply, 1 divide, 2 raise to a power, 3 any.
    qint32 m_nOperation = 0;
    qint32 m_bUnsimplified = 0;
};

// The stored version of both records.
constexpr qint32 kSciNotationStoredVersion = 1;
constexpr int kSciNotationSizeIndexMax = 8;

// The largest exponent q of a size index: size + 2 for 0 ... 8, else 5.
int sciNotationLargestExponent(int sizeIndex);
