#include "equationtopics.h"

#include "topics/equations/mtwostepequationsgenerator.h"
#include "topics/equations/mmultistepequationsgenerator.h"
#include "topics/equations/mabsvalueequationsgenerator.h"
#include "topics/equations/mliteralequationsgenerator.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "topics/algebra1topics.h"

#include <QHash>

#include <cmath>
#include <random>

// --- MTwoStepEquationsGenerator ---

MTopicKitTopic twoStepTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MTwoStepEquationsGenerator";
    topic.checkAnswer = checkSolutionSetAnswer;
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MTwoStepEquationsGenerator&>(set);
        g.m_nNumberSize = 42;
        g.m_nNumberFormat = 9;
        g.m_nVariableSide = -4;
        g.m_bNegDivisor = 3;
        g.m_bBigDivision = 7;
        g.settingsToDialog();
    };
    // Stored values stay; the question maker reads them as the defaults (size 13).
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MTwoStepEquationsGenerator&>(set);
        const bool same = g.m_nNumberSize == 42 && g.m_nNumberFormat == 9 && g.m_nVariableSide == -4
            && g.m_bNegDivisor == 3 && g.m_bBigDivision == 7 && g.largestNumber() == 13;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

QList<MTopicOptions> twoStepCases()
{
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<MTwoStepEquationsGenerator>("fractions", [](MTwoStepEquationsGenerator& g) { g.m_nNumberFormat = 1; })
          << topicCase<MTwoStepEquationsGenerator>("decimals", [](MTwoStepEquationsGenerator& g) { g.m_nNumberFormat = 2; })
          << topicCase<MTwoStepEquationsGenerator>("smallest integers, negative divisors", [](MTwoStepEquationsGenerator& g) {
                 g.m_nNumberSize = 0;
                 g.m_bNegDivisor = 1;
             })
          << topicCase<MTwoStepEquationsGenerator>("largest decimals on the right", [](MTwoStepEquationsGenerator& g) {
                 g.m_nNumberFormat = 2;
                 g.m_nNumberSize = 8;
                 g.m_nVariableSide = 1;
                 g.m_bNegDivisor = 1;
             })
          << topicCase<MTwoStepEquationsGenerator>("fractions up to 100", [](MTwoStepEquationsGenerator& g) {
                 g.m_nNumberFormat = 1;
                 g.m_nNumberSize = 8;
             })
          << topicCase<MTwoStepEquationsGenerator>("no multiplying first", [](MTwoStepEquationsGenerator& g) { g.m_bBigDivision = 0; });
    return cases;
}

// --- MMultiStepEquationsGenerator ---

MTopicKitTopic multiStepTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MMultiStepEquationsGenerator";
    topic.checkAnswer = checkSolutionSetAnswer;
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MMultiStepEquationsGenerator&>(set);
        g.m_nNumberSize = 14;
        g.m_nNumberFormat = 3;
        g.m_nVariableSide = 5;
        g.m_nDistribute = 9;
        g.m_bBothSides = 2;
        g.m_bIdentityNoSolution = -1;
        g.settingsToDialog();
    };
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MMultiStepEquationsGenerator&>(set);
        const bool same = g.m_nNumberSize == 14 && g.m_nNumberFormat == 3 && g.m_nVariableSide == 5
            && g.m_nDistribute == 9 && g.m_bBothSides == 2 && g.m_bIdentityNoSolution == -1 && g.largestNumber() == 13;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

// Every distribution level on one side and on both, with and without identities.
QList<MTopicOptions> multiStepCases()
{
    QList<MTopicOptions> cases = topicPresets();
    for (qint32 distribute = 0; distribute < 3; ++distribute)
        for (qint32 both = 0; both < 2; ++both)
            for (qint32 identities = 0; identities < 2; ++identities) {
                const QByteArray name = QStringLiteral("distribute %1, both sides %2, identities %3")
                                            .arg(distribute).arg(both).arg(identities).toLatin1();
                cases << topicCase<MMultiStepEquationsGenerator>(name.constData(), [=](MMultiStepEquationsGenerator& g) {
                    g.m_nDistribute = distribute;
                    g.m_bBothSides = both;
                    g.m_bIdentityNoSolution = identities;
                });
            }
    cases << topicCase<MMultiStepEquationsGenerator>("fractions, distribute twice on both sides", [](MMultiStepEquationsGenerator& g) {
        g.m_nNumberFormat = 1;
        g.m_nDistribute = 2;
        g.m_bBothSides = 1;
    }) << topicCase<MMultiStepEquationsGenerator>("decimals, distribute once", [](MMultiStepEquationsGenerator& g) { g.m_nNumberFormat = 2; })
          << topicCase<MMultiStepEquationsGenerator>("smallest numbers, distribute once on one side", [](MMultiStepEquationsGenerator& g) { g.m_nNumberSize = 0; })
          << topicCase<MMultiStepEquationsGenerator>("largest fractions, no distributing on both sides", [](MMultiStepEquationsGenerator& g) {
                 g.m_nNumberFormat = 1;
                 g.m_nNumberSize = 13;
                 g.m_nDistribute = 0;
                 g.m_bBothSides = 1;
             });
    return cases;
}

// --- MAbsValueEquationsGenerator ---

MTopicKitTopic absValueTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MAbsValueEquationsGenerator";
    topic.checkAnswer = checkSolutionSetAnswer;
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MAbsValueEquationsGenerator&>(set);
        g.m_nNumberSize = 13;
        g.m_nNumberFormat = -2;
        g.m_nOpsInside = 3;
        g.m_nOpsOutside = 8;
        g.m_bSpecialCases = 4;
        g.m_bSubVar = 4;
        g.m_bBigDiv = 4;
        g.settingsToDialog();
    };
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MAbsValueEquationsGenerator&>(set);
        const bool same = g.m_nNumberSize == 13 && g.m_nNumberFormat == -2 && g.m_nOpsInside == 3
            && g.m_nOpsOutside == 8 && g.m_bSpecialCases == 4 && g.largestNumber() == 13;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

QList<MTopicOptions> absValueCases()
{
    QList<MTopicOptions> cases = topicPresets();
    for (qint32 inside = 0; inside < 3; ++inside)
        for (qint32 outside = 0; outside < 3; ++outside) {
            const QByteArray name = QStringLiteral("%1 inside, %2 outside, special cases").arg(inside).arg(outside).toLatin1();
            cases << topicCase<MAbsValueEquationsGenerator>(name.constData(), [=](MAbsValueEquationsGenerator& g) {
                g.m_nOpsInside = inside;
                g.m_nOpsOutside = outside;
                g.m_bSpecialCases = 1;
                g.m_bSubVar = 1;
            });
        }
    cases << topicCase<MAbsValueEquationsGenerator>("fractions, two and one", [](MAbsValueEquationsGenerator& g) {
        g.m_nNumberFormat = 1;
        g.m_nOpsInside = 2;
        g.m_nOpsOutside = 1;
        g.m_bSpecialCases = 1;
    }) << topicCase<MAbsValueEquationsGenerator>("decimals, one and two", [](MAbsValueEquationsGenerator& g) {
        g.m_nNumberFormat = 2;
        g.m_nOpsOutside = 2;
        g.m_bSpecialCases = 1;
    }) << topicCase<MAbsValueEquationsGenerator>("smallest, no division first", [](MAbsValueEquationsGenerator& g) {
        g.m_nNumberSize = 0;
        g.m_nOpsOutside = 1;
        g.m_bBigDiv = 0;
    }) << topicCase<MAbsValueEquationsGenerator>("largest", [](MAbsValueEquationsGenerator& g) {
        g.m_nNumberSize = 12;
        g.m_nOpsInside = 2;
        g.m_nOpsOutside = 2;
    });
    return cases;
}

// --- MLiteralEquationsGenerator ---

namespace {

// The first element's equation, also as the first line of a vertical list.
const MEquation* equationOf(const MMathList& list)
{
    const MMathObject* object = list.count() >= 1 ? list.at(0) : nullptr;
    if (object && object->type() == kMathObjectVerticalList) {
        const auto* rows = static_cast<const MVerticalList*>(object->getObject());
        return rows->count() >= 1 && rows->row(0) ? equationOf(*rows->row(0)) : nullptr;
    }
    return object && object->type() == kMathObjectEquation ? static_cast<const MEquation*>(object->getObject())
                                                           : nullptr;
}

// The expression with every letter given the value of the table.
bool valueAt(MExpression e, const QHash<char, double>& values, double& out)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        e.substituteVariable(it.key(), MExpression(it.value()), 0);
    return e.evaluate(&out) && std::isfinite(out);
}

} // namespace

const MEquation* bodyOrAnswerEquation(const MMathList& list)
{
    return equationOf(list);
}

// L - R with the letter replaced by w, at random points where all is defined.
// Empty when it is 0 at every such point (at least three of them).
QString checkSubstitution(const MEquation& equation, char letter, const MExpression& w, unsigned seed)
{
    int count = 0;
    char letters[32] = {};
    equation.getVariableLetters(count, letters, false, false);
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> draw(-4.7, 6.3);
    int defined = 0;
    for (int point = 0; point < 12; ++point) {
        QHash<char, double> values;
        for (int i = 0; i < count && i < 32; ++i) {
            if (letters[i] != letter)
                values.insert(letters[i], draw(engine));
        }
        double x = 0;
        if (!valueAt(w, values, x))
            continue;
        values.insert(letter, x);
        double left = 0;
        double right = 0;
        if (!valueAt(equation.left(), values, left) || !valueAt(equation.right(), values, right))
            continue;
        ++defined;
        if (std::fabs(left - right) > 1e-7 * std::max(1.0, std::max(std::fabs(left), std::fabs(right))))
            return QStringLiteral("the sides are %1 and %2 at a random point").arg(left).arg(right);
    }
    return defined >= 3 ? QString() : QStringLiteral("the answer is undefined at most points");
}

QString checkLiteralAnswer(const MExpQuestion& question)
{
    const MMathList& body = question.bodyList();
    const MEquation* equation = equationOf(body);
    // The equation's line, then " , for " and the letter.
    if (!equation || body.count() != 3 || body.at(1)->type() != kMathObjectText)
        return QStringLiteral("the body is not the equation, \" , for \" and the letter");
    const MMathObject* letterObject = body.at(2);
    if (!letterObject || letterObject->type() != kMathObjectExpression)
        return QStringLiteral("no letter after \" , for \"");
    const char letter = static_cast<const MExpression*>(letterObject->getObject())->getSingleVariable();
    const MEquation* answer = equationOf(question.choiceAt(question.getCorrectIndex()));
    if (!answer || answer->left().getSingleVariable() != letter || answer->left().kind() != kExpressionTerm)
        return QStringLiteral("the answer is not the letter = an expression");
    if (answer->right().hasVariable(letter))
        return QStringLiteral("the answer's right side holds the letter");
    const QString why = checkSubstitution(*equation, letter, answer->right(), 7);
    if (!why.isEmpty())
        return why;
    // A wrong choice that is also right is a fault.
    for (int c = 0; c < question.getNumChoices(); ++c) {
        if (c == question.getCorrectIndex())
            continue;
        const MEquation* wrong = equationOf(question.choiceAt(c));
        if (!wrong || wrong->left().getSingleVariable() != letter)
            return QStringLiteral("a wrong choice is not the letter = an expression");
        if (checkSubstitution(*equation, letter, wrong->right(), 11).isEmpty())
            return QStringLiteral("the wrong choice %1 also solves it").arg(question.getChoiceText(c).toQString());
    }
    return QString();
}

MTopicKitTopic literalTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MLiteralEquationsGenerator";
    topic.checkAnswer = checkLiteralAnswer;
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MLiteralEquationsGenerator&>(set);
        g.m_nNumVariables = 7;
        g.m_nComplexity = -3;
        g.settingsToDialog();
    };
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MLiteralEquationsGenerator&>(set);
        return g.m_nNumVariables == 7 && g.m_nComplexity == -3 && g.numVariables() == 1
            ? QString()
            : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

// Every combination of the literal options.
QList<MTopicOptions> literalCases()
{
    QList<MTopicOptions> cases = topicPresets();
    for (int variables = 0; variables < 3; ++variables)
        for (int complexity = 0; complexity < 2; ++complexity)
            for (int flags = 0; flags < 4; ++flags) {
                const bool noNumbers = flags & 1;
                const bool oneSide = flags & 2;
                // Factoring without numbers on one side has a handful of forms: a dozen or
                // so distinct questions (their exhaustion is checked apart).
                if (complexity == 1 && noNumbers && oneSide && variables > 0)
                    continue;
                const QByteArray name = QStringLiteral("variables %1, factoring %2, no numbers %3, one side %4")
                                            .arg(variables).arg(complexity).arg(noNumbers).arg(oneSide).toLatin1();
                cases << topicCase<MLiteralEquationsGenerator>(name.constData(), [=](MLiteralEquationsGenerator& g) {
                    g.m_nNumVariables = variables;
                    g.m_nComplexity = complexity;
                    g.m_bNoNumbers = noNumbers;
                    g.m_bVarOneSide = oneSide;
                });
            }
    return cases;
}

