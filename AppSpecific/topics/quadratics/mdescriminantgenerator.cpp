// The solution kinds are 1 (D = 0), 2 (D a positive square: two rational
// solutions), 3 (D positive, no square: two irrational ones) and 4 (D < 0).
// Every question kind but "find the discriminant" first picks the kind it
// wants and redraws a, b, c until D has it: without "discriminate" the
// "find and state" questions never want kind 3, so no answer of theirs
// says "irrational". b = c = 0 is never drawn.
//
// D is computed in 64-bit integers. Wrong answers are keyed by D and the
// type text they state, so none is the answer and none repeats another; a
// change that leaves the triple as it was (change 3 on odd a and c) gives
// the answer's key and is drawn again. Redraws spend the question's attempt
// budget; at its end the question rejects itself.

#include "mdescriminantgenerator.h"

#include "mdescriminantoptions.h"
#include "quadraticsolving.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/sizetable.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "foundation/cstring.h"
#include "math/mequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"

#include <QSet>

#include <algorithm>
#include <utility>

M_IMPLEMENT_SERIAL(MDescriminantGenerator, CObject, 1)

const char* const MDescriminantGenerator::kDirections =
    "Find the discriminant of each quadratic equation then state the number and type of solutions.";
const char* const MDescriminantGenerator::kDescription = "Using the Discriminant";

namespace {

using namespace topicexpr;

constexpr int kLastKind = kFindItAndStateTheSolutions;
constexpr int kChoicesMade = 5;
constexpr int kStateChoices = 3;
constexpr int kOneSolutionChance = 33;
constexpr int kRandomKindChance = 65;
constexpr int kChangeAnywayChance = 30;
constexpr int kChangeChance = 80;
const int kLargestNumbers[] = { 4, 6, 8, 10, 12, 14, 16, 20, 50, 100 };
constexpr int kLargestNumberFallback = 13;

// Candidates the last place shown spends looking for a wrong choice of the
// answer's look.
constexpr int kLookDraws = 100;

// What a glance tells of a list: whether its number is negative, and its
// words (the type of solutions) where it states them.
QString listLook(const MMathList& list, bool& negative)
{
    negative = false;
    QString words;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject& object = *list.at(i);
        double v = 0;
        if (object.type() == kMathObjectExpression && object.getObject()
            && static_cast<const MExpression*>(object.getObject())->evaluate(&v))
            negative = negative || v < 0;
        else if (object.type() == kMathObjectText && object.getObject())
            words += static_cast<const CString*>(object.getObject())->toQString();
    }
    return words;
}

enum SolutionKind { kOneSolution = 1, kTwoRational = 2, kTwoIrrational = 3, kNoRealSolution = 4 };

struct KindTexts
{
    const char* instruction;
    const char* directions;
    const char* title;
};
const KindTexts kKindTexts[] = {
    { "Find the discriminant: ", "Find the value of the discriminant of each quadratic equation.",
      "Finding the Discriminant" },
    { "State the number of real solutions: ",
      "Use the discriminant to determine the number of real solutions to each equation.",
      "Using the Discriminant to Find the Number of Real Solutions" },
    { "Find the discriminant & state the number and type of solutions: ",
      "Find the discriminant of each quadratic equation then state the number and type of solutions.",
      "Finding the Discriminant, Number, and Types of Solutions" },
};

const char* const kCountTexts[] = { "None", "One", "Two" };

int solutionKind(qint64 d)
{
    if (d < 0)
        return kNoRealSolution;
    if (d == 0)
        return kOneSolution;
    return quadsolve::isSquare(d) ? kTwoRational : kTwoIrrational;
}

const char* countText(int kind)
{
    return kind == kNoRealSolution ? kCountTexts[0] : kind == kOneSolution ? kCountTexts[1] : kCountTexts[2];
}

// The first text of each pair tells rational from irrational solutions.
const char* typeText(int kind, bool discriminate)
{
    switch (kind) {
    case kNoRealSolution:
        return "two imaginary solutions";
    case kOneSolution:
        return discriminate ? "one rational solution" : "one real solution";
    case kTwoRational:
        return discriminate ? "two rational solutions" : "two real solutions";
    default:
        return discriminate ? "two irrational solutions" : "two real solutions";
    }
}

// Kinds 2 and 3 share their text without "discriminate", and so their key.
int textKey(int kind, bool discriminate)
{
    return !discriminate && kind == kTwoIrrational ? kTwoRational : kind;
}


// One question's quadratic, drawn from the options: the last drawn
// coefficients and variable, which the wrong choices start from.
class DiscriminantDraw
{
public:
    explicit DiscriminantDraw(const MDescriminantFields& options)
        : o(options)
    {
    }

    // Draws a, b and c and makes the body, the answer and the record (a, b,
    // c, form); false when the redraws spent the budget.
    bool makeQuestionContent(MMathList& body, MMathList& answer, qint32 record[4], MAttemptBudget& budget);
    void makeEquationList(MMathList& list) const;
    // The answer for a triple; randomKind puts a random type of solutions in
    // place of the triple's own. key receives the list's value (D and type).
    void makeAnswerList(MMathList& list, qint64 a, qint64 b, qint64 c, bool randomKind, int* key = nullptr) const;
    void makeWrongAnswerList(MMathList& list, int* key) const;
    int kind() const { return indexOrDefault(o.questionKind, kLastKind, MDescriminantFields().questionKind); }

    int coefA = 1;
    int coefB = 0;
    int coefC = 0;
    MExpression variable;

private:
    int largestNumber() const { return MDescriminantGenerator::largestNumberOfIndex(o.numberSize); }

    const MDescriminantFields& o;
};

} // namespace

// --- construction ------------------------------------------------------------------

MDescriminantGenerator::MDescriminantGenerator()
    : MDescriminantGeneratorBase(kDirections, kDescription, &writeOptionTexts)
{
}

MDescriminantGenerator::~MDescriminantGenerator() = default;

int MDescriminantGenerator::largestNumberOfIndex(int index)
{
    return sizeTableEntry(kLargestNumbers, index, kLargestNumberFallback);
}

int MDescriminantGenerator::largestNumber() const
{
    return largestNumberOfIndex(workingOptions().numberSize);
}

void MDescriminantGenerator::writeOptionTexts(const MDescriminantFields& o, MSetTexts& texts)
{
    const KindTexts& kindTexts =
        kKindTexts[indexOrDefault(o.questionKind, kLastKind, MDescriminantFields().questionKind)];
    texts.directions = kindTexts.directions;
    texts.description = kindTexts.title;
}

// --- the lists ----------------------------------------------------------------------------

bool DiscriminantDraw::makeQuestionContent(MMathList& body, MMathList& answer, qint32 record[4],
                                           MAttemptBudget& budget)
{
    const int n = largestNumber();
    const int questionKind = kind();
    variable = randomVariable();
    int target = 0;
    if (questionKind == kFindTheDiscriminant) {
        target = randomInt(1, 4);
    } else if (questionKind == kFindItAndStateTheSolutions && !o.discriminateKinds) {
        target = randomInt(1, 3);
        if (target == kTwoIrrational)
            target = kNoRealSolution;
    } else if (questionKind == kFindItAndStateTheSolutions) {
        target = randomInt(1, 4);
    } else if (randomChance(kOneSolutionChance)) {
        target = kOneSolution;
    } else if (randomChance(chance::kHalf)) {
        target = kNoRealSolution;
    } else {
        target = randomChance(chance::kHalf) ? kTwoRational : kTwoIrrational;
    }
    bool accepted = false;
    while (!accepted) {
        if (!budget.spend())
            return false;
        coefA = randomInt(-n, n, true);
        coefB = randomInt(-n, n);
        coefC = randomInt(-n, n);
        accepted = (coefB != 0 || coefC != 0)
            && (questionKind == kFindTheDiscriminant
                || solutionKind(quadsolve::discriminant(coefA, coefB, coefC)) == target);
    }
    makeEquationList(body);
    makeAnswerList(answer, coefA, coefB, coefC, false);
    record[0] = coefA;
    record[1] = coefB;
    record[2] = coefC;
    record[3] = o.equationForm;
    return true;
}

void DiscriminantDraw::makeEquationList(MMathList& list) const
{
    quadsolve::MQuadratic q;
    q.variable = variable;
    quadsolve::setCoefficients(q, coefA, coefB, coefC);
    list.clear();
    list.append(MMathObject(quadsolve::arrangedEquation(q.expression, q.variable, q.A, q.B, q.C,
                                                        o.equationForm, largestNumber(), true)));
}

void DiscriminantDraw::makeAnswerList(MMathList& list, qint64 a, qint64 b, qint64 c, bool randomKind,
                                      int* key) const
{
    const bool discriminate = o.discriminateKinds != 0;
    const qint64 d = quadsolve::discriminant(a, b, c);
    const int solutions = randomKind ? randomInt(1, 4) : solutionKind(d);
    const int questionKind = kind();
    list.clear();
    if (questionKind == kStateTheNumberOfSolutions) {
        list.append(MMathObject(countText(solutions)));
        if (key)
            *key = textKey(solutions, false);
        return;
    }
    list.append(MMathObject(MExpression(int(d))));
    if (questionKind == kFindItAndStateTheSolutions) {
        list.append(MMathObject("; "));
        list.append(MMathObject(typeText(solutions, discriminate)));
    }
    if (key) {
        const qint64 textPart = questionKind == kFindItAndStateTheSolutions ? textKey(solutions, discriminate) : 0;
        *key = int((d * 8 + textPart) & 0x3fffffff);
    }
}

void DiscriminantDraw::makeWrongAnswerList(MMathList& list, int* key) const
{
    const int n = largestNumber();
    const bool randomKind = randomChance(kRandomKindChance);
    qint64 a = coefA;
    qint64 b = coefB;
    qint64 c = coefC;
    if (!randomKind || randomChance(kChangeAnywayChance)) {
        if (randomChance(kChangeChance)) {
            switch (randomInt(0, 3)) {
            case 0:
                c = -c;
                break;
            case 1:
                std::swap(b, c);
                break;
            case 2:
                a = -a;
                break;
            default:
                if (a % 4 == 0) {
                    a /= 4;
                } else if (c % 4 == 0) {
                    c /= 4;
                } else if (a % 2 == 0 && c % 2 == 0) {
                    a /= 2;
                    c /= 2;
                }
                break;
            }
        } else {
            a = randomInt(-n, n, true);
            b = randomInt(-n, n);
            c = randomInt(-n, n);
        }
    }
    makeAnswerList(list, a, b, c, randomKind, key);
}

// --- making questions -------------------------------------------------------------------

MQuestion* MDescriminantGenerator::makeQuestion(const MDescriminantFields& o) const
{
    DiscriminantDraw draw(o);
    const int questionKind = draw.kind();
    MAttemptBudget budget;
    MMathList body;
    MMathList answer;
    qint32 record[4] = { 0, 0, 0, 0 };
    const bool sound = draw.makeQuestionContent(body, answer, record, budget);

    MExpQuestion* question = newTopicQuestion(o.useMultipleChoice != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, record[0], record[1], record[2], record[3], 0, 0);
    const KindTexts& texts = kKindTexts[questionKind];
    question->setInstruction(CString(texts.instruction), true);
    question->setChoice(0, answer, true);

    bool offered = true;
    if (questionKind == kStateTheNumberOfSolutions) {
        int position = 1;
        for (const char* text : kCountTexts) {
            if (position < kStateChoices && question->setChoice(position, MMathList{ MMathObject(text) }, false))
                ++position;
        }
        offered = position == kStateChoices;
        question->setNumChoices(kStateChoices);
        // The preference's count, as the new question took it, and at most the three made.
        question->setNumChoicesShown(std::min(question->getNumChoicesShown(), kStateChoices));
    } else {
        int answerKey = 0;
        draw.makeAnswerList(answer, draw.coefA, draw.coefB, draw.coefC, false, &answerKey);
        QSet<int> keys{ answerKey };
        // The last place shown takes, for a while, a wrong choice of the
        // answer's sign and words where none came before: a negative
        // discriminant among positive ones, or "two imaginary solutions"
        // among "two real solutions", stood alone.
        bool answerNegative = false;
        const QString answerWords = listLook(answer, answerNegative);
        bool signShown = false;
        bool wordsShown = false;
        const int lastShown = choiceforms::lastShownPosition(*question);
        int passedOver = 0;
        for (int position = 1; offered && position < kChoicesMade; ++position) {
            bool placed = false;
            for (int attempt = 0; !placed && attempt < kRandomRedrawCap; ++attempt) {
                MMathList wrong;
                int key = 0;
                draw.makeWrongAnswerList(wrong, &key);
                bool negative = false;
                const QString words = listLook(wrong, negative);
                const bool sign = negative == answerNegative;
                const bool same = words == answerWords;
                if (position == lastShown && passedOver < kLookDraws && ((!signShown && !sign) || (!wordsShown && !same))) {
                    ++passedOver;
                    continue;
                }
                if (!keys.contains(key) && question->setChoice(position, wrong, false)) {
                    keys.insert(key);
                    placed = true;
                    signShown = signShown || sign;
                    wordsShown = wordsShown || same;
                }
            }
            offered = placed;
        }
    }
    return finishQuestion(question, body, sound && offered && !budget.exhausted());
}

// --- archive --------------------------------------------------------------------------------

void MDescriminantGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &useMultipleChoice, &numberSize, &questionKind, &equationForm, &discriminateKinds };
    serializeOptionInts(ar, kStoredVersion, fields);
    if (!ar.isStoring()) {
        // A kind outside its group would have no texts.
        questionKind = indexOrDefault(questionKind, kLastKind, MDescriminantFields().questionKind);
    }
}
