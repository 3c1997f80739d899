/*
 * Builds topics whose questions carry choices set by hand, each set with one known fault for the
 * choice rules to meet. plantedChoiceFaultTopic picks the generator class for a fault, registers
 * it and returns a topic that refers to it by class name. Each generator first lets
 * MSweptFixtureGenerator make a question, then replaces its choices, nine of them through
 * withPlantedChoices. The system twin also replaces the body and signature, and it carries its
 * numbers from one question to the next, so there the order of making matters.
 */
#include "plantedchoicefaults.h"

#include "wrongfixturetopic.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "util/mrandom.h"

#include <initializer_list>

namespace {

// Leads the signature of the system twin's questions, ahead of their two numbers and the twin
// flag.
constexpr int kSystemTwinSignature = 9003;

// The fixture's question with the choices given, the first the answer.
MQuestion* withPlantedChoices(MQuestion* made, std::initializer_list<MMathObject> choices)
{
    // The question is changed in place and the same pointer handed back. The cast is unchecked, so
    // the fixture must have made an MExpQuestion.
    auto* question = static_cast<MExpQuestion*>(made);
    question->resetChoices();
    int position = 0;
    for (const MMathObject& choice : choices) {
        question->setChoiceObject(position, choice, position == 0);
        ++position;
    }
    // Shuffled only after the choice at position 0 has been marked correct; the callers can
    // therefore write the answer first without it staying first.
    question->shuffleChoices(true);
    return question;
}

MMathObject plantedExpression(const char* text)
{
    return MMathObject(MExpression(text));
}

MMathObject plantedEquation(const char* left, const char* right)
{
    return MMathObject(MEquation(MExpression(left), MExpression(right)));
}

MMathObject plantedWords(const char* text)
{
    // Kept as text rather than read as math, so digits stay as typed: 16.0 and 16.00, or 8 and
    // 8.0, remain different writings.
    return MMathObject(CString(text));
}

// Each fault a class of its own, so that each registers by its name.
#define M_PLANTED_CHOICE_FIXTURE(Name)                                                                                 \
    class Name : public MSweptFixtureGenerator                                                                          \
    {                                                                                                                  \
        M_DECLARE_SERIAL(Name)                                                                                         \
                                                                                                                       \
    public:                                                                                                            \
        MQuestion* makeQuestion() override;                                                                            \
    };

// The macro only declares. A new class also needs its M_IMPLEMENT_SERIAL line, its makeQuestion,
// and a case in plantedChoiceFaultTopic to be reached.
M_PLANTED_CHOICE_FIXTURE(MLoneWithoutNumberFixtureGenerator)
M_PLANTED_CHOICE_FIXTURE(MLoneWithoutBarsFixtureGenerator)
M_PLANTED_CHOICE_FIXTURE(MLoneWithoutMinusFixtureGenerator)
M_PLANTED_CHOICE_FIXTURE(MLoneTermCountFixtureGenerator)
M_PLANTED_CHOICE_FIXTURE(MLoneWithoutXTermFixtureGenerator)
M_PLANTED_CHOICE_FIXTURE(MWrongTrailingZerosFixtureGenerator)
M_PLANTED_CHOICE_FIXTURE(MWrongMinusBetweenTermsFixtureGenerator)
M_PLANTED_CHOICE_FIXTURE(MOneValueAsWrittenFixtureGenerator)
M_PLANTED_CHOICE_FIXTURE(MOneValueAtATieFixtureGenerator)

class MSystemTwinFixtureGenerator : public MSweptFixtureGenerator
{
    // Written out instead of using the macro because this class keeps two numbers between
    // questions.
    M_DECLARE_SERIAL(MSystemTwinFixtureGenerator)

public:
    MQuestion* makeQuestion() override;

private:
    // The numbers last drawn, from which the twin is built. Both questions of a pair must come
    // from the same generator object.
    int m_a = 0;
    int m_b = 0;
};

#undef M_PLANTED_CHOICE_FIXTURE

} // namespace

M_IMPLEMENT_SERIAL(MLoneWithoutNumberFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MLoneWithoutBarsFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MLoneWithoutMinusFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MLoneTermCountFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MLoneWithoutXTermFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MWrongTrailingZerosFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MWrongMinusBetweenTermsFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MOneValueAsWrittenFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MOneValueAtATieFixtureGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MSystemTwinFixtureGenerator, CObject, 1)

MQuestion* MLoneWithoutNumberFixtureGenerator::makeQuestion()
{
    // (n^2)(n^2): n^4 among wrong choices that each carry a coefficient.
    return withPlantedChoices(MSweptFixtureGenerator::makeQuestion(),
                       { plantedExpression("n^4"), plantedExpression("9n^5"), plantedExpression("6n^3"), plantedExpression("6n^2"),
                         plantedExpression("9n^4") });
}

MQuestion* MLoneWithoutBarsFixtureGenerator::makeQuestion()
{
    // The answer is the one choice without abs(); each of the four wrong choices has it once.
    return withPlantedChoices(MSweptFixtureGenerator::makeQuestion(),
                       { plantedExpression("-60x^2z^2sqrt(xy)"), plantedExpression("-60x^2abs(z)sqrt(xy)"),
                         plantedExpression("-60abs(x)z^2sqrt(xy)"), plantedExpression("-6x^2abs(z)sqrt(xy)"),
                         plantedExpression("-60abs(y)z^2sqrt(x)") });
}

// Three of the wrong choices also begin with -m, so the leading minus does not single the answer
// out; only the minus between terms does.
MQuestion* MLoneWithoutMinusFixtureGenerator::makeQuestion()
{
    // Literal equations: x = -m + n + p, the one choice without a subtraction between its terms.
    return withPlantedChoices(MSweptFixtureGenerator::makeQuestion(),
                       { plantedEquation("x", "-m + n + p"), plantedEquation("x", "-m - n - p"), plantedEquation("x", "-m + n - p"),
                         plantedEquation("x", "-m - n + p"), plantedEquation("x", "m - n + p") });
}

// The answer prints three numbers (3, 2 and 6), while x + 2y = 6 and each of the other wrong
// choices print two.
MQuestion* MLoneTermCountFixtureGenerator::makeQuestion()
{
    // 3x + 2y = 6 alone with a coefficient on both letters, one number more than the others.
    return withPlantedChoices(MSweptFixtureGenerator::makeQuestion(),
                       { plantedEquation("3x + 2y", "6"), plantedEquation("x + 2y", "6"), plantedEquation("3x + y", "6"),
                         plantedEquation("x + 3y", "2"), plantedEquation("2x + y", "3") });
}

// The constant 2 also stands in 3x + 2 and -3x + 2, so it is the missing x term that marks the
// answer, not its number.
MQuestion* MLoneWithoutXTermFixtureGenerator::makeQuestion()
{
    // Through (3, 2) with slope 0: y = 2, the one line without an x term.
    return withPlantedChoices(MSweptFixtureGenerator::makeQuestion(),
                       { plantedEquation("y", "2"), plantedEquation("y", "3x + 2"), plantedEquation("y", "2x + 3"),
                         plantedEquation("y", "-3x + 2"), plantedEquation("y", "3x - 2") });
}

MQuestion* MWrongTrailingZerosFixtureGenerator::makeQuestion()
{
    // Reading a dot plot: wrong choices written to the answer's places, so
    // that some of them end in zeros, which the answer never does.
    auto* question = static_cast<MExpQuestion*>(MSweptFixtureGenerator::makeQuestion());
    // Runs from 1 to 9 and never gives 0, so the answer's median does not end in a zero: a count
    // of 9 gives 14.1, a count of 17 gives 14.9. Three of the four wrong choices do have a number
    // ending in zero.
    const int tenth = 1 + madeCount() % 9;
    CString answer;
    answer.format("Median = 14.%i and Mean = 15.19", tenth);
    return withPlantedChoices(question,
                       { plantedWords(answer.constData()), plantedWords("Median = 16.0 and Mean = 16.13"),
                         plantedWords("Median = 16.0 and Mean = 16.00"), plantedWords("Median = 16.5 and Mean = 16.25"),
                         plantedWords("Median = 18.0 and Mean = 17.44") });
}

MQuestion* MWrongMinusBetweenTermsFixtureGenerator::makeQuestion()
{
    // Two of the wrong choices subtract between their terms, the answer never.
    const bool leading = madeCount() % 2 == 0;
    // With leading set, the answer is -m + n + p and m + n + p is a wrong choice; otherwise the
    // two trade places. The leading minus is thus not tied to the answer, and the cue left is the
    // subtraction in -m - n + p and m + n - p.
    return withPlantedChoices(MSweptFixtureGenerator::makeQuestion(),
                       { plantedEquation("x", leading ? "-m + n + p" : "m + n + p"), plantedEquation("x", "-m - n + p"),
                         plantedEquation("x", "m + n - p"), plantedEquation("x", leading ? "m + n + p" : "-m + n + p"),
                         plantedEquation("x", "-m + n + p + 1") });
}

// The answer 8.0 and the wrong choice 8 are one value written two ways. They differ as text, so
// only a comparison by value finds them equal.
MQuestion* MOneValueAsWrittenFixtureGenerator::makeQuestion()
{
    return withPlantedChoices(MSweptFixtureGenerator::makeQuestion(),
                       { plantedWords("IQR = 8.0"), plantedWords("IQR = 8"), plantedWords("IQR = 6.5"), plantedWords("IQR = 9.5"),
                         plantedWords("IQR = 7.0") });
}

// 2.625 lies halfway between 2.62 and 2.63, so neither is the nearer rounding. The printed choices
// do not show this; plantedChoiceFaultTopic supplies the exact value.
MQuestion* MOneValueAtATieFixtureGenerator::makeQuestion()
{
    // b = 21/8 = 2.625, rounded up for the answer and down for a wrong choice.
    return withPlantedChoices(MSweptFixtureGenerator::makeQuestion(),
                       { plantedExpression("2.63"), plantedExpression("2.62"), plantedExpression("3.25"), plantedExpression("1.88"),
                         plantedExpression("4.13") });
}

MQuestion* MSystemTwinFixtureGenerator::makeQuestion()
{
    // The base makes its question before madeCount is read below.
    auto* question = static_cast<MExpQuestion*>(MSweptFixtureGenerator::makeQuestion());
    // Every second question repeats the one before, its rows swapped and its letters renamed.
    const bool twin = madeCount() % 2 == 0;
    // Only the first of a pair draws numbers; the twin reuses them. A twin made before any draw
    // would be built on the initial zeros.
    if (!twin) {
        m_a = randomInt(1, 9);
        m_b = randomInt(1, 9);
    }
    CString sum;
    CString difference;
    // The system is built back from its solution: 5 and 3 give a sum of 8 and a difference of 2.
    // The difference can be zero or negative, from -8 to 8.
    sum.format("%i", m_a + m_b);
    difference.format("%i", m_a - m_b);
    MMathList body;
    // For 5 and 3 the first question reads x + y = 8 and x - y = 2, its twin p - q = 2 and p + q =
    // 8. Both have the same solution, though no row matches as printed.
    if (twin) {
        body.append(MMathObject(MEquation(MExpression("p - q"), MExpression(difference.constData()))));
        body.append(plantedWords(" and "));
        body.append(MMathObject(MEquation(MExpression("p + q"), MExpression(sum.constData()))));
    } else {
        body.append(MMathObject(MEquation(MExpression("x + y"), MExpression(sum.constData()))));
        body.append(plantedWords(" and "));
        body.append(MMathObject(MEquation(MExpression("x - y"), MExpression(difference.constData()))));
    }
    question->setQuestion(body);
    // The twin flag keeps the pair's signatures apart although m_a and m_b agree, so comparing
    // signatures does not show the repeat.
    question->setSignature(kSystemTwinSignature, m_a, m_b, twin ? 1 : 0, 0, 0, 0);
    question->resetChoices();
    // The answer is the first unknown, m_a, and the wrong choices are the next four whole numbers:
    // 5 among 6, 7, 8 and 9. Both questions of a pair get the same five values.
    for (int k = 0; k < 5; ++k)
        question->setChoiceObject(k, MMathObject(MExpression(m_a + k)), k == 0);
    question->shuffleChoices(true);
    return question;
}

MTopicKitTopic plantedChoiceFaultTopic(MPlantedChoiceFault fault)
{
    // Each fault must set this in the switch, since it is dereferenced straight after. A new
    // enumerator needs its own case.
    CRuntimeClass* record = nullptr;
    switch (fault) {
    case MPlantedChoiceFault::kLoneWithoutNumber:
        record = MLoneWithoutNumberFixtureGenerator::classRecord();
        break;
    case MPlantedChoiceFault::kLoneWithoutBars:
        record = MLoneWithoutBarsFixtureGenerator::classRecord();
        break;
    case MPlantedChoiceFault::kLoneWithoutMinus:
        record = MLoneWithoutMinusFixtureGenerator::classRecord();
        break;
    case MPlantedChoiceFault::kLoneTermCount:
        record = MLoneTermCountFixtureGenerator::classRecord();
        break;
    case MPlantedChoiceFault::kLoneWithoutXTerm:
        record = MLoneWithoutXTermFixtureGenerator::classRecord();
        break;
    case MPlantedChoiceFault::kWrongTrailingZeros:
        record = MWrongTrailingZerosFixtureGenerator::classRecord();
        break;
    case MPlantedChoiceFault::kWrongMinusBetweenTerms:
        record = MWrongMinusBetweenTermsFixtureGenerator::classRecord();
        break;
    case MPlantedChoiceFault::kOneValueAsWritten:
        record = MOneValueAsWrittenFixtureGenerator::classRecord();
        break;
    case MPlantedChoiceFault::kOneValueAtATie:
        record = MOneValueAtATieFixtureGenerator::classRecord();
        break;
    case MPlantedChoiceFault::kSystemTwin:
        record = MSystemTwinFixtureGenerator::classRecord();
        break;
    }
    // The topic carries only the class name, so the class is registered under that name before the
    // topic is handed out.
    registerRuntimeClass(record->className(), record);
    MTopicKitTopic topic;
    // The record lives as long as the program.
    topic.className = record->className().constData();
    // Only this fault needs an exact value; the other topics keep the choice rules they are
    // constructed with.
    if (fault == MPlantedChoiceFault::kOneValueAtATie)
        topic.choiceRules.exactValue = [](const MExpQuestion&, double& exact) {
            // Ignores the question, as this generator plants the same choices each time. The
            // operands are doubles: 21.0 / 8.0 is 2.625, where whole numbers would give 2.
            exact = 21.0 / 8.0;
            return true;
        };
    return topic;
}
