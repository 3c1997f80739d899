#pragma once

// What the rational-number topics (adding and subtracting, multiplying,
// dividing) share: the number draw of their options, and the making of a
// question from a problem and its answer, with wrong choices drawn until
// each is accepted (within a bound) and refused while negative when all
// numbers are positive.

#include "math/mexpression.h"

#include <functional>

class MExpQuestion;

// The number kind of a "Number Format" index: 0 integers, 1 fractions, 2
// decimals; another index reads as integers.
int rationalNumberKind(int format);

// One number in [-largest, largest], or [0, largest] when all are positive.
MExpression drawRationalNumber(int largest, bool allPositive, int format, bool excludeZero, int excludedValue = 0);

struct MRationalQuestionParts
{
    int topicCode = 0;
    int signature[6] = {};
    bool multipleChoice = false;
    bool answersRevealed = false;
    bool allPositive = false;
    const char* instruction = "";
    MExpression problem;
    MExpression answer;
    // A new wrong-answer candidate.
    std::function<MExpression()> candidate;
};

// The question; it rejects itself when a wrong choice found no candidate
// within the bound, or when sound is false.
MExpQuestion* assembleRationalQuestion(const MRationalQuestionParts& parts, bool sound);
