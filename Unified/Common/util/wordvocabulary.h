#pragma once

// The small stock of words from which the topic generators assemble word
// problems: people with their pronouns, cities, units and metals, the names of
// place values, polynomial degrees and term counts, ordinal suffixes, money,
// quantities and whole or decimal numbers written in words (American English,
// no "and" after "hundred"). Random picks come from the per-thread generator
// of util/mrandom.h, uniform over each table in its stored order.

#include "foundation/cstring.h"

// A random person: the given name with the matching subject pronoun ("he" or
// "she") and possessive ("his" or "her").
void randomPerson(CString& name, CString& subject, CString& possessive);
// name + "'" when the name ends in a lower-case "s", name + "'s" otherwise.
CString possessive(CString name);

CString randomCity();
CString randomVolumeUnit();
CString randomMassUnit();
CString randomMetal();

// "thousand" for 3, "thousands" plural; negative exponents give the
// fractional places ("tenth", "ten-thousandths"); beyond 14 either way
// "Error 644p".
CString placeValueName(int exponent, bool plural);
// "quadratic" for 2; 4 and 5 by their Latin names only when asked; outside
// 0 ... 12 "<n>th degree".
CString polynomialDegreeName(int degree, bool useQuartic, bool useQuintic);
// "binomial" for 2; beyond 9 "polynomial with <n> terms".
CString termCountName(int count);
// "st", "nd", "rd" or "th" by the last digit; 11 to 19 always take "th".
CString ordinalSuffix(int n);

// "$4" for a whole amount, "$4.50" otherwise (2.999999 gives "$3.00").
CString formatMoney(double amount);
// "three apples" in words (0 to 10 only), "2.5 gal.s" in digits; one of
// anything stays singular. The plural is always the unit followed by "s".
CString formatQuantity(double value, CString unit, bool inWords);
// The value in "%g" digits, written in words with the given percent chance.
CString numberPhrase(double value, int percent);
// A non-negative decimal text ("1,234", "0.25", ".5") in words: "one
// thousand, two hundred thirty-four", "twenty-five hundredths", "five
// tenths". Text that is not such a number (a sign, an exponent, a second
// point, any other character) gives the empty string.
CString numberToWords(CString digits);
