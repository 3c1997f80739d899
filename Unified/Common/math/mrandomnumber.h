#pragma once

// The random draws that build expressions: variables drawn from letter pools
// and random numbers of a requested kind (integer, decimal, fraction, mixed
// number) as expressions ready to be placed in a question. The plain draws
// they rest on are in util/mrandom.h.
//
// A draw whose redraw condition cannot be met (an integer range whose only
// value is the excluded one, say) gives up at the redraw cap and returns an
// invalid expression (kind -99); callers test isValid().

#include "math/mexpression.h"

// The expression of the one-letter text of randomLetter(pool).
MExpression randomVariable(const char* pool = nullptr);
// A group of two, three or four consecutive letters of the pool, each as an
// expression; the default pool of the size when the pool's length is not a
// multiple of it.
void randomVariablePair(MExpression& first, MExpression& second, const char* pool = nullptr);
void randomVariableTriple(MExpression& first, MExpression& second, MExpression& third,
                          const char* pool = nullptr);
void randomVariableQuadruple(MExpression& first, MExpression& second, MExpression& third,
                             MExpression& fourth, const char* pool = nullptr);

// How a drawn fraction or decimal is written: the denominator of a fraction
// (1 or less lets the draw choose one) and the places of a decimal (0 or
// less lets it choose one to three).
struct MNumberForm
{
    int denominator = 0;
    int decimalPlaces = 0;

    static MNumberForm over(int d)
    {
        MNumberForm form;
        form.denominator = d;
        return form;
    }
    static MNumberForm places(int p)
    {
        MNumberForm form;
        form.decimalPlaces = p;
        return form;
    }
};

// A random number of the kind (NumberKind, util/mrandom.h) drawn from
// [min, max], written in the form. excluded 0 excludes nothing (zero is
// excluded through noZero alone). An unknown kind gives the integer -99.
MExpression randomNumber(int min, int max, int kind, bool noZero = false, int excluded = 0,
                         const MNumberForm& form = MNumberForm());
void makeRandomNumber(MExpression& out, int min, int max, int kind, bool noZero = false, int excluded = 0,
                      const MNumberForm& form = MNumberForm());
// The same, also storing the value times 1000, truncated toward zero (0 when
// the number has no value).
MExpression randomNumberWithValue(int min, int max, int kind, int* valueTimes1000, bool noZero = false,
                                  int excluded = 0, const MNumberForm& form = MNumberForm());
void makeRandomNumberWithValue(MExpression& out, int min, int max, int kind, int* valueTimes1000,
                               bool noZero = false, int excluded = 0, const MNumberForm& form = MNumberForm());
