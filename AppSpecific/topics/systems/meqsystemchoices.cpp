// The wrong choices of a two-line system start from a seed pair and apply,
// each with its own chance and in this order: x negated (20 %), y negated
// (20 %), x redrawn (10 %), y redrawn (10 %), x and y swapped (15 %). The
// choice is then x alone or the pair. The seed keeps the changes. Beside a
// text answer the other text stands first.

#include "meqsystemchoices.h"

#include "questions/mexpquestion.h"
#include "math/mmathlist.h"
#include "math/mexpression.h"
#include "math/morderedpair.h"
#include "math/mverticallist.h"
#include "util/mrandom.h"
#include "topicsupport/choiceforms.h"
#include "topicsupport/sizetable.h"
#include "topicsupport/topicquestions.h"

#include <array>
#include <utility>

const char* const kNoSolutionText = "No solution";
const char* const kInfiniteSolutionsText = "Infinite number of solutions";

namespace {

constexpr int kNegateXChance = 20;
constexpr int kNegateYChance = 20;
constexpr int kRedrawXChance = 10;
constexpr int kRedrawYChance = 10;
constexpr int kSwapChance = 15;
constexpr int kFirstWrongChoice = 1;
constexpr int kChoicesMade = 5;

const int kRangesOfSize[] = { 4, 6, 8, 10, 12, 14, 20, 50, 100 };
constexpr int kRangeFallback = 13;

} // namespace

MMathObject systemAnswerObject(int kind, int x0, int y0, bool xOnly)
{
    switch (kind) {
    case kSystemInfinite:
        return MMathObject(kInfiniteSolutionsText);
    case kSystemNoSolution:
        return MMathObject(kNoSolutionText);
    default:
        if (xOnly)
            return MMathObject(MExpression(x0));
        return MMathObject(MOrderedPair(MExpression(x0), MExpression(y0)));
    }
}

MMathObject makeWrongPairChoice(MSystemSeed& seed, int range, bool xOnly)
{
    if (randomChance(kNegateXChance))
        seed.x = -seed.x;
    if (randomChance(kNegateYChance))
        seed.y = -seed.y;
    if (randomChance(kRedrawXChance))
        seed.x = randomInt(-range, range, true);
    if (randomChance(kRedrawYChance))
        seed.y = randomInt(-range, range, true);
    if (randomChance(kSwapChance))
        std::swap(seed.x, seed.y);
    return systemAnswerObject(kSystemOneSolution, seed.x, seed.y, xOnly);
}

namespace {

// The text beside a text answer: the other one.
const char* otherTextChoice(int kind)
{
    return kind == kSystemNoSolution ? kInfiniteSolutionsText : kNoSolutionText;
}

} // namespace

bool addWrongPairChoices(MExpQuestion& question, int kind, int x0, int y0, int range, bool xOnly,
                         const MLinearEquation& line1, const MLinearEquation& line2, bool specialCases)
{
    MSystemSeed seed;
    if (kind == kSystemOneSolution) {
        seed.x = x0;
        seed.y = y0;
    } else {
        seed.x = randomInt(-range, range, true);
        seed.y = randomInt(-range, range, true);
    }
    // A text stands beside a text answer only: beside a pair it would be a
    // choice that answers are far more seldom than wrong choices, struck
    // out by a student who cannot solve a thing (whether the set has
    // special systems or not).
    Q_UNUSED(specialCases);
    int first = kFirstWrongChoice;
    if (kind != kSystemOneSolution && question.setChoiceObject(first, MMathObject(otherTextChoice(kind)), false))
        ++first;
    // The last place a page shows takes no pair that would leave the answer
    // alone in its signs or form ((3, 2) among pairs that each hold a
    // negative number), for a while.
    const int lastShown = choiceforms::lastShownPosition(question);
    choiceforms::MAnswerLookWatch looks(question.choiceAt(0), lastShown, choiceforms::kSameFormDraws, true);
    for (int placed = kFirstWrongChoice; placed < first; ++placed)
        looks.placed(question.choiceAt(placed));
    for (int index = first; index < kChoicesMade; ++index) {
        bool placed = false;
        for (int attempt = 0; !placed && attempt < kRandomRedrawCap; ++attempt) {
            const MMathObject choice = makeWrongPairChoice(seed, range, xOnly);
            // A pair on both lines solves the system (only kind 30 has such
            // pairs beside the solution, which the question refuses anyway).
            if (choice.type() == kMathObjectOrderedPair && liesOn(line1, seed.x, seed.y)
                && liesOn(line2, seed.x, seed.y))
                continue;
            if (!looks.admits(index, choice))
                continue;
            placed = question.setChoiceObject(index, choice, false);
            if (placed)
                looks.placed(choice);
        }
        if (!placed)
            return false;
    }
    return true;
}

int systemRangeFromSize(int size)
{
    return sizeTableEntry(kRangesOfSize, size, kRangeFallback);
}

MMathObject stackedEquations(const MEquation& first, const MEquation& second)
{
    MVerticalList rows;
    rows.appendObject(MMathObject(first));
    rows.appendObject(MMathObject(second));
    return MMathObject(rows);
}

MQuestion* makeSystemQuestion(const MSystemContent& content, const MSystemTexts& texts, bool multipleChoice,
                              bool xOnly, int range, bool answersRevealed,
                              const std::function<void(MExpQuestion&, const MMathObject&)>& addShapes)
{
    const MMathObject answer = systemAnswerObject(content.kind, content.x0, content.y0, xOnly);
    MExpQuestion* question = newTopicQuestion(multipleChoice, answersRevealed);
    question->setInstruction(CString(xOnly ? texts.instructionXOnly : texts.instruction), true);
    const MLinearEquation& l1 = content.line1;
    const MLinearEquation& l2 = content.line2;
    std::array<qint32, 3> first{ l1.a(), l1.b(), l1.c() };
    std::array<qint32, 3> second{ l2.a(), l2.b(), l2.c() };
    if (content.linesInEitherOrder && second < first)
        std::swap(first, second);
    question->setSignature(texts.signatureCode, first[0], first[1], first[2], second[0], second[1], second[2]);
    if (content.sound && addShapes)
        addShapes(*question, answer);

    MMathList body;
    body.append(stackedEquations(content.shown1, content.shown2));
    question->setChoiceObject(0, answer, true);
    const bool sound = content.sound
        && addWrongPairChoices(*question, content.kind, content.x0, content.y0, range, xOnly, l1, l2,
                               content.specialCases);
    return finishQuestion(question, body, sound);
}
