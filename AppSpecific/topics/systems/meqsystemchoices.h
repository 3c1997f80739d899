#pragma once

// What the three topics of two-line systems (graphing, elimination,
// substitution) share: the solution kinds, the answer object of a system
// (a pair, x alone, or one of the two texts), the wrong choices that start
// from a seed pair and change it step by step, and the size-of-numbers table
// of the elimination and substitution dialogs.
//
// The wrong choices keep every change made to the seed, so that later ones
// wander further from the solution. A pair that solves both equations of a
// system with infinitely many solutions would be a right answer offered as
// a wrong one; such a pair is refused like a repeated choice.

#include "math/mlinearequation.h"
#include "math/mmathobject.h"

#include <functional>

class CString;
class MExpQuestion;
class MQuestion;

enum MSystemKind { kSystemOneSolution = 25, kSystemInfinite = 30, kSystemNoSolution = 35 };

extern const char* const kNoSolutionText;
extern const char* const kInfiniteSolutionsText;

// The seed pair of the wrong choices, changed in place.
struct MSystemSeed
{
    int x = 0;
    int y = 0;
};

// Kind 25: x0 alone (xOnly) or the pair (x0, y0); kind 30 and 35 their texts.
MMathObject systemAnswerObject(int kind, int x0, int y0, bool xOnly);

// One wrong choice from the seed: up to five independent changes of the
// pair, then x alone or the pair.
MMathObject makeWrongPairChoice(MSystemSeed& seed, int range, bool xOnly);

// Choices 1 to 4 of a system question: the seed is the solution for kind 25,
// two random non-zero integers in [-range, range] otherwise. Each index is
// offered until the question accepts it, at most kRandomRedrawCap times;
// false when an index never came. Beside a text answer choice 1 is the
// other text; beside a pair no text stands, and the last place a page shows
// leaves the answer alone neither in its signs nor in its form, for a while.
// (specialCases, whether the set can have special systems, no longer
// decides.)
bool addWrongPairChoices(MExpQuestion& question, int kind, int x0, int y0, int range, bool xOnly,
                         const MLinearEquation& line1, const MLinearEquation& line2, bool specialCases);

// 0 -> 4, 1 -> 6, 2 -> 8, 3 -> 10, 4 -> 12, 5 -> 14, 6 -> 20, 7 -> 50,
// 8 -> 100; any other position -> 13.
int systemRangeFromSize(int size);

// The body of a system question: the two equations stacked, no bracket.
MMathObject stackedEquations(const MEquation& first, const MEquation& second);

// One drawn system: its two lines as stored (the signature holds their
// coefficients), the two equations as shown, the solution kind and point.
// sound is false when a draw reached its cap.
struct MSystemContent
{
    MLinearEquation line1;
    MLinearEquation line2;
    MEquation shown1;
    MEquation shown2;
    int kind = 0;
    int x0 = 0;
    int y0 = 0;
    bool sound = true;
    // Whether the set's options let a system have no solution or infinitely many.
    bool specialCases = false;
    // Whether the two lines play the same part (graphing both), so that the
    // same two lines in the other order are the same question: the
    // signature then holds them in one order.
    bool linesInEitherOrder = false;
};

// The texts and code that tell the three system topics apart.
struct MSystemTexts
{
    qint32 signatureCode;
    const char* directions;
    const char* directionsXOnly;
    const char* instruction;
    const char* instructionXOnly;
};

// The set's directions of a system topic: x alone or the pair.
inline const char* systemDirections(const MSystemTexts& texts, bool xOnly)
{
    return xOnly ? texts.directionsXOnly : texts.directions;
}

// The question of a system: its type, the instruction, the shown choice
// count, the answers-revealed flag, the signature, then addShapes (when
// given) with the answer object, the stacked equations as the body, the
// answer as choice 0, four wrong choices and one shuffle. An unsound content
// or a wrong choice that never came makes the question reject itself.
MQuestion* makeSystemQuestion(const MSystemContent& content, const MSystemTexts& texts, bool multipleChoice,
                              bool xOnly, int range, bool answersRevealed,
                              const std::function<void(MExpQuestion&, const MMathObject&)>& addShapes = nullptr);
