/*
 * Gives the topic kit an answer check, out-of-range settings and option cases for order of
 * operations questions. The check first puts the given values in place of the letters in a copy of
 * the body, then computes that copy and the correct choice with the same recursive function and
 * compares the two numbers. A failure at any of these steps is reported as a text, and an empty
 * text means the question passed.
 */
#include "orderofoptopic.h"

#include "topics/beginning-algebra/morderofopgenerator.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mmathobject.h"
#include "topics/algebra1topics.h"

#include <algorithm>
#include <cmath>

namespace {

// The tolerance grows with the numbers but never falls below 1e-9: values near 2000 may differ by
// about 2e-6, values near 0 by 1e-9.
bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

} // namespace

// The order matters: the letters must be replaced first, since recomputeValue refuses a term that
// holds one.
QString checkBodyEvaluatesToAnswer(const MExpQuestion& question)
{
    MExpression body;
    QString why;
    if (!bodyWithValues(question, body, why))
        return why;
    double expected = 0;
    if (!recomputeValue(body, expected))
        return QStringLiteral("the body has no value");
    const MMathList& answer = question.choiceAt(question.getCorrectIndex());
    if (answer.count() != 1 || answer.at(0)->type() != kMathObjectExpression)
        return QStringLiteral("the answer is not one expression");
    double stated = 0;
    if (!recomputeValue(*static_cast<const MExpression*>(answer.at(0)->getObject()), stated))
        return QStringLiteral("the answer has no value");
    // A decimal answer is the value itself, at most three places.
    if (!close(stated, expected))
        return QStringLiteral("the body is %1, the answer %2").arg(expected).arg(stated);
    return QString();
}

// Works out the value from the shape of the tree, handing single terms to evaluate and combining
// the children here. Read the value only after a true result; a sum or product that fails midway
// leaves a partial one behind.
bool recomputeValue(const MExpression& e, double& value)
{
    auto child = [&](int i, double& v) { return recomputeValue(e.child(i), v); };
    switch (e.getKind()) {
    case kExpressionTerm:
        if (e.hasVariables(false))
            return false;
        return e.evaluate(&value) != 0;
    case kExpressionSum:
    case kExpressionProduct: {
        const bool sum = e.getKind() == kExpressionSum;
        // Start from the neutral element, so that the first child enters unchanged: 0 + v or 1 *
        // v.
        value = sum ? 0 : 1;
        for (int i = 0; i < e.childCount(); ++i) {
            double v = 0;
            if (!child(i, v))
                return false;
            value = sum ? value + v : value * v;
        }
        return true;
    }
    case kExpressionQuotient:
    case kExpressionPower: {
        double a = 0;
        double b = 0;
        if (e.childCount() != 2 || !child(0, a) || !child(1, b))
            return false;
        if (e.getKind() == kExpressionQuotient) {
            // Refused before dividing, so the caller reports a body or answer without a value.
            if (b == 0)
                return false;
            value = a / b;
        } else {
            value = std::pow(a, b);
        }
        // Powers can leave the real numbers too: 0 to the power -1 is infinite, and -8 to the
        // power 0.5 is not a number.
        return std::isfinite(value);
    }
    case kExpressionAbsoluteValue: {
        double a = 0;
        if (e.childCount() != 1 || !child(0, a))
            return false;
        value = std::fabs(a);
        return true;
    }
    // Kinds not handled above, such as roots, count as having no value.
    default:
        return false;
    }
}

// Copies the body's expression to out and substitutes there, so the question stays unchanged. On
// false, why holds the reason and out may be partly substituted.
bool bodyWithValues(const MExpQuestion& question, MExpression& out, QString& why)
{
    const MMathList& body = question.bodyList();
    if (body.count() < 1 || body.at(0)->type() != kMathObjectExpression) {
        why = QStringLiteral("the body does not start with an expression");
        return false;
    }
    out = *static_cast<const MExpression*>(body.at(0)->getObject());
    // Nothing is substituted here; a letter left in such a body is caught later by recomputeValue.
    if (body.count() == 1)
        return true;
    // E; use x = 2, y = 5, and z = 3
    if (body.at(1)->type() != kMathObjectText) {
        why = QStringLiteral("no \"; use\" after the expression");
        return false;
    }
    // Elements 0 and 1 are the expression and the text after it. Texts between the equations are
    // skipped by their type.
    for (int i = 2; i < body.count(); ++i) {
        const MMathObject* element = body.at(i);
        if (element->type() != kMathObjectEquation)
            continue;
        const auto& equation = *static_cast<const MEquation*>(element->getObject());
        // The left side must be one letter and the right side free of letters, or the substitution
        // could bring in a new unknown.
        const char letter = equation.left().getSingleVariable();
        if (!letter || equation.right().hasVariables(false)) {
            why = QStringLiteral("a value given is not letter = number");
            return false;
        }
        // One letter per round: with x = 2 and y = 5, x + y becomes 2 + y and then 2 + 5.
        out.substituteVariable(letter, equation.right(), 0);
    }
    if (out.hasVariables(false)) {
        why = QStringLiteral("a letter of the body has no value given");
        return false;
    }
    return true;
}

MTopicKitTopic orderOfOpTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MOrderOfOpGenerator";
    topic.checkAnswer = checkBodyEvaluatesToAnswer;
    // A size outside the slider means the range up to 10; a format, a
    // complexity and an operation count that no control offers read as the
    // defaults.
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MOrderOfOpGenerator&>(set);
        g.m_bMultipleChoice = 5;
        g.m_nNumberFormat = 7;
        g.m_nMultiplicationStyle = 9;
        g.m_nDivisionStyle = -2;
        g.m_bAvoidNegatives = 5;
        g.m_nComplexity = 42;
        g.m_nNumOperationsIndex = -4;
        g.m_nNumberSize = 99;
        g.settingsToDialog();
    };
    // Checks two things: the members keep the odd values as loaded, and the accessors turn them
    // into usable ones. Size 99 reads as the range 1 to 10, and operation index -4 as 2
    // operations.
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MOrderOfOpGenerator&>(set);
        int lo = 0;
        int hi = 0;
        g.getNumberRange(lo, hi);
        const bool same = g.m_nNumberFormat == 7 && g.m_nComplexity == 42 && g.m_nNumOperationsIndex == -4
            && g.m_nNumberSize == 99 && g.numberFormat() == 0 && g.complexity() == 0 && g.operationCount() == 2
            && lo == 1 && hi == 10;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

// Wraps a function on this topic's generator into the kit's general form. The cast requires that
// the case is run on a MOrderOfOpGenerator.
MTopicOptions orderOfOpCase(const char* name, const std::function<void(MOrderOfOpGenerator&)>& set)
{
    return { QString::fromLatin1(name), [set](MGenerator& g) {
                auto& topic = static_cast<MOrderOfOpGenerator&>(g);
                set(topic);
                topic.settingsToDialog();
            } };
}

// Adds 17 cases to the presets: for each of 3 formats, 2 complexities times 2 settings for
// negatives plus one case with absolute values, and then two on number size.
QList<MTopicOptions> orderOfOpCases()
{
    using G = MOrderOfOpGenerator;
    QList<MTopicOptions> cases = topicPresets();
    for (int format = 0; format < 3; ++format) {
        for (int complexity = 0; complexity < 2; ++complexity) {
            for (int avoid = 0; avoid < 2; ++avoid) {
                // The byte array must outlive the call below, which reads its characters through a
                // pointer and copies them into a QString.
                const QByteArray name = QStringLiteral("format %1, complexity %2, avoid negatives %3, 7 operations")
                                            .arg(format)
                                            .arg(complexity)
                                            .arg(avoid)
                                            .toLatin1();
                // Captures by value, because the function runs after the loop variables are gone.
                cases << orderOfOpCase(name.constData(), [=](G& g) {
                    g.m_nNumberFormat = format;
                    g.m_nComplexity = complexity;
                    g.m_bAvoidNegatives = avoid;
                    // Absolute values are on exactly when negatives are allowed.
                    g.m_bUseAbsoluteValue = !avoid;
                    // The index is the number of operations less 2: 5 stands for the 7 in the
                    // name, and 1 for the 3 in the case further down.
                    g.m_nNumOperationsIndex = 5;
                    g.m_nNumberSize = 3;
                });
            }
        }
        const QByteArray name = QStringLiteral("format %1, absolute values, 3 operations").arg(format).toLatin1();
        cases << orderOfOpCase(name.constData(), [=](G& g) {
            g.m_nNumberFormat = format;
            g.m_bAvoidNegatives = 0;
            g.m_bUseAbsoluteValue = 1;
            g.m_nNumOperationsIndex = 1;
            g.m_nDivisionStyle = 0;
        });
    }
    // These two go to the ends of the sizes used here, 0 and 5, and leave the number format as
    // they find it.
    cases << orderOfOpCase("smallest numbers, 2 operations", [](G& g) { g.m_nNumberSize = 0; })
          << orderOfOpCase("largest numbers, substitution", [](G& g) {
                 g.m_nNumberSize = 5;
                 g.m_nComplexity = 1;
                 g.m_bAvoidNegatives = 0;
             });
    return cases;
}
