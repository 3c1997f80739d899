#pragma once

// What the rational-number topics (adding and subtracting, multiplying,
// dividing) share: the number draw of their options, the making of a
// question from a problem and its answer, with wrong choices drawn until
// each is accepted (within a bound) and refused while negative when all
// numbers are positive, and the dialogs' two exclusive boxes and size label.

#include "math/mexpression.h"

#include <QList>

#include <functional>

class MExpQuestion;
class MQueryOptions;
class QAbstractButton;
class QLabel;

// The number kind of a "Number Format" index: 0 integers, 1 fractions, 2
// decimals; another index reads as integers.
int rationalNumberKind(int format);

// One number in [-largest, largest], or [0, largest] when all are positive.
MExpression drawRationalNumber(int largest, bool allPositive, int format, bool excludeZero, int excludedValue = 0);

struct MRationalOffer
{
    MExpression choice;
    // Offered without the positive-only test.
    bool unchecked = false;
};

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
    // New wrong-answer candidates for the position (1 to 4), offered in
    // turn; an accepted one moves the position on.
    std::function<QList<MRationalOffer>(int position)> candidates;
};

// The question; it rejects itself when a wrong choice found no candidate
// within the bound, or when sound is false.
MExpQuestion* assembleRationalQuestion(const MRationalQuestionParts& parts, bool sound);

// The dialogs' "Use all positive numbers" and avoid boxes refresh the
// samples through the topic's own slots, which clear the other box first.
void detachExclusiveBoxes(MQueryOptions& dialog, QAbstractButton* allPositive, QAbstractButton* avoid);
// The size label: "±" and the largest number (the form's first text has parentheses).
void showLargestNumber(QLabel& label, int largest);

// The largest number of a "Size of numbers" position when rational numbers
// are multiplied, shared by proportions.
int multiplyRationalLargestNumber(int position);
