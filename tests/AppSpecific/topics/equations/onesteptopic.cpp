/*
 * Builds the test kit's description of the one-step equation topic: a rule that checks a stated
 * answer, a writer and a checker for out-of-range settings, and the list of option cases. The rule
 * works from the finished question alone, putting the stated solution into both sides. The lambdas
 * cast the generic set to this topic's class without a test, so they must be handed sets of that
 * class only.
 */
#include "onesteptopic.h"

#include "topics/equations/monestepequationsgenerator.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "topics/algebra1topics.h"

#include <cmath>

namespace {

// Values no control of the dialog offers.
struct OutOfRange
{
    // Both the writer and the load check build this struct afresh, so a value changed here changes
    // on both sides together.
    qint32 numberSize = 99;
    qint32 numberFormat = 7;
    qint32 variableSide = -3;
    qint32 complexity = 42;
    qint32 flag = 5;
};

// Returns an empty string when the answer holds, otherwise the reason it fails. The shape checks
// come first because the later steps rely on them: the casts on the object's type, the evaluation
// on a single known letter.
QString checkAnswer(const MExpQuestion& question)
{
    const MMathList& body = question.bodyList();
    const MMathObject* object = body.count() == 1 ? body.at(0) : nullptr;
    if (!object || object->type() != kMathObjectEquation)
        return QStringLiteral("the body is not one equation");
    const auto& equation = *static_cast<const MEquation*>(object->getObject());
    const char letter = equation.left().getSingleVariable() ? equation.left().getSingleVariable()
                                                             : equation.right().getSingleVariable();
    if (!letter || equation.countVariables(true, true) != 1)
        return QStringLiteral("the equation has not one variable");
    // Equality catches the letter on both sides and on neither: x + 3 = 7 gives true and false and
    // passes, x = 2x gives true twice and fails.
    if (equation.left().hasVariable(letter) == equation.right().hasVariable(letter))
        return QStringLiteral("the variable is not on one side only");
    const MMathList& answer = question.choiceAt(question.getCorrectIndex());
    const MMathObject* stated = answer.count() == 1 ? answer.at(0) : nullptr;
    if (!stated || stated->type() != kMathObjectSolutionSet)
        return QStringLiteral("the answer is not a solution set");
    const auto& set = *static_cast<const MSolutionSet*>(stated->getObject());
    MExpression solution;
    double x = 0;
    // The order matters: the count is known to be 1 before solution 0 is read, and the solution is
    // filled before it is evaluated into x.
    if (set.kind() != kSolutionList || set.count() != 1 || !set.solutionAt(0, solution) || !solution.evaluate(&x))
        return QStringLiteral("the answer is not one number");
    double left = 0;
    double right = 0;
    if (!equation.left().evaluate(&left, letter, x) || !equation.right().evaluate(&right, letter, x))
        return QStringLiteral("a side has no value at the answer");
    // The tolerance is relative with a floor of 1: sides near 1000 may differ by 1e-6, sides near
    // 0.001 by 1e-9, so rounding does not fail a right answer.
    if (std::fabs(left - right) > 1e-9 * std::max(1.0, std::max(std::fabs(left), std::fabs(right))))
        return QStringLiteral("at %1 the sides are %2 and %3").arg(x).arg(left).arg(right);
    return QString();
}

} // namespace

MTopicKitTopic oneStepTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MOneStepEquationsGenerator";
    topic.checkAnswer = checkAnswer;
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MOneStepEquationsGenerator&>(set);
        const OutOfRange v;
        g.m_bMultipleChoice = v.flag;
        g.m_nNumberSize = v.numberSize;
        g.m_nNumberFormat = v.numberFormat;
        g.m_nVariableSide = v.variableSide;
        g.m_nComplexity = v.complexity;
        // A flag added to this chain needs a place in the array of the load check too, or its
        // loading goes unchecked.
        g.m_bSubVar = g.m_bNegPlusVar = g.m_bSubNeg = g.m_bAddNeg = g.m_bNegInParen = g.m_bAllPositive = v.flag;
        g.settingsToDialog();
    };
    // The topic has no clamp: every value outside the dialog's has a meaning
    // of its own (largest number 13, decimals, the variable on the right, the
    // additions), so a set keeps what it was stored with.
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MOneStepEquationsGenerator&>(set);
        const OutOfRange v;
        const qint32 flags[] = { g.m_bMultipleChoice, g.m_bSubVar, g.m_bNegPlusVar, g.m_bSubNeg,
                                 g.m_bAddNeg,        g.m_bNegInParen, g.m_bAllPositive };
        bool same = g.m_nNumberSize == v.numberSize && g.m_nNumberFormat == v.numberFormat
            && g.m_nVariableSide == v.variableSide && g.m_nComplexity == v.complexity;
        for (qint32 flag : flags)
            same = same && flag == v.flag;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

MTopicOptions oneStepCase(const char* name, const std::function<void(MOneStepEquationsGenerator&)>& set)
{
    // The function is captured by copy, since the case is used after this call has returned and a
    // reference to the parameter would dangle.
    return { QString::fromLatin1(name), [set](MGenerator& g) {
                auto& topic = static_cast<MOneStepEquationsGenerator&>(g);
                set(topic);
                topic.settingsToDialog();
            } };
}

// The program that writes the answers seeds case i with seed + 1000 * i and passes its name along
// with each question, so a case inserted in the middle reseeds those after it.
QList<MTopicOptions> oneStepCases()
{
    using G = MOneStepEquationsGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << oneStepCase("fractions", [](G& g) { g.m_nNumberFormat = 1; })
          << oneStepCase("decimals", [](G& g) { g.m_nNumberFormat = 2; })
          << oneStepCase("hard fractions", [](G& g) {
                 g.m_nNumberFormat = 1;
                 g.m_nNumberSize = 7;
                 g.m_bSubVar = g.m_bSubNeg = g.m_bAddNeg = 1;
             })
          << oneStepCase("decimals up to 1000", [](G& g) {
                 g.m_nNumberFormat = 2;
                 g.m_nNumberSize = 8;
             })
          << oneStepCase("positive fractions", [](G& g) {
                 g.m_nNumberFormat = 1;
                 g.m_bAllPositive = 1;
                 g.m_bNegPlusVar = 0;
             })
          << oneStepCase("positive decimals, multiplying and dividing", [](G& g) {
                 g.m_nNumberFormat = 2;
                 g.m_nComplexity = 1;
                 g.m_bAllPositive = 1;
                 g.m_bNegPlusVar = 0;
             })
          << oneStepCase("smallest positive integers", [](G& g) {
                 g.m_nNumberSize = 0;
                 g.m_bAllPositive = 1;
                 g.m_bNegPlusVar = 0;
             });
    return cases;
}
