/*
 * Judges a distributed answer by numbers instead of by algebra: body and choices are evaluated at
 * the same three points and their values compared, and a walk of the answer's tree then looks for
 * a product still holding a sum. The same code hands the kit this rule, a pair of functions that
 * write and recheck out-of-range settings, and a list of option cases. Each case is a stored
 * function that changes a set's fields and then brings its dialog into step. The list starts with
 * the presets, which the sweeps rely on.
 */
#include "distributiveproptopic.h"

#include "chapterkit.h"

#include "topics/beginning-algebra/mdistributivepropgenerator.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "topics/algebra1topics.h"

#include <cmath>

namespace {

// Values put in for the variable: a whole, a negative and a fractional one.
const double kSamplePoints[] = { 2, -3, 0.7 };

const MExpression* expressionIn(const MMathList& list)
{
    // The type is tested before the cast below, which checks nothing itself. An empty list, a
    // second object or an object of another type gives null, which the callers report as a
    // problem.
    if (list.count() != 1 || list.at(0)->type() != kMathObjectExpression)
        return nullptr;
    return static_cast<const MExpression*>(list.at(0)->getObject());
}

// The values of the expression at the sample points.
bool sampled(const MExpression& e, char letter, double values[3])
{
    for (int i = 0; i < 3; ++i) {
        // A failed evaluation or an infinite or NaN value ends the sampling, and the values array
        // is then only partly filled, so callers must not read it after false.
        if (!e.evaluate(&values[i], letter, kSamplePoints[i]) || !std::isfinite(values[i]))
            return false;
    }
    return true;
}

// The tolerance is relative for large values and absolute for small ones: at 2000 a difference of
// 0.0002 passes, while at 0.5 the limit is 0.0000001. This absorbs the rounding of fractions and
// decimals at the point 0.7.
bool sameValues(const double a[3], const double b[3])
{
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(a[i] - b[i]) > 1e-7 * std::max(1.0, std::fabs(a[i])))
            return false;
    }
    return true;
}

// Only a sum directly under a product counts, but the search goes down through every child. 3(x +
// 2) is found, also inside a longer sum, while 3x + 6 is not, since its product holds no sum.
bool hasProductOfSum(const MExpression& e)
{
    if (e.getKind() == kExpressionProduct) {
        for (int i = 0; i < e.childCount(); ++i) {
            if (e.child(i).getKind() == kExpressionSum)
                return true;
        }
    }
    for (int i = 0; i < e.childCount(); ++i) {
        if (hasProductOfSum(e.child(i)))
            return true;
    }
    return false;
}

// Returns the first problem found, or an empty string when the question passes. Three points are
// enough for the comparison because two polynomials of degree two or less that agree at three
// different points are the same polynomial.
QString checkDistributed(const MExpQuestion& question)
{
    const MExpression* body = expressionIn(question.bodyList());
    if (!body)
        return QStringLiteral("the body is not one expression");
    const char letter = body->getSingleVariable();
    if (!letter)
        return QStringLiteral("the body has not one variable");
    double expected[3] = {};
    if (!sampled(*body, letter, expected))
        return QStringLiteral("the body has no value");
    for (int c = 0; c < question.getNumChoices(); ++c) {
        const MExpression* choice = expressionIn(question.choiceAt(c));
        double values[3] = {};
        // The body's own letter is used for the choices as well, so that all values belong to the
        // same variable.
        if (!choice || !sampled(*choice, letter, values))
            return QStringLiteral("choice %1 is not an expression of the body's variable").arg(c);
        const bool correct = c == question.getCorrectIndex();
        if (correct && !sameValues(values, expected))
            return QStringLiteral("the answer has other values than the body");
        // Equal values alone would let the undistributed body pass as its own answer, so the form
        // is tested too. For 3(x + 2), the choice 3x + 6 passes both tests and 3(x + 2) only the
        // first.
        if (correct && hasProductOfSum(*choice))
            return QStringLiteral("the answer still holds a product of a sum");
        // A wrong choice equal to the body would make a second right answer, however differently
        // it is written.
        if (!correct && sameValues(values, expected))
            return QStringLiteral("the wrong choice %1 has the body's values").arg(c);
    }
    return printedFormProblem(question);
}

} // namespace

MTopicKitTopic distributivePropTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MDistributivePropGenerator";
    topic.checkAnswer = checkDistributed;
    // A size outside the slider means 13, a complexity no control offers
    // like terms, and a format outside the group decimals.
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MDistributivePropGenerator&>(set);
        g.m_nNumberSize = 99;
        g.m_nNumberFormat = 7;
        g.m_nComplexity = 42;
        // The value 5 is neither 0 nor 1, so a load that turned flags into plain true or false
        // would change it.
        g.m_bDistVar = g.m_bLeftOnly = g.m_bNeg = 5;
        g.settingsToDialog();
    };
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MDistributivePropGenerator&>(set);
        // Two things are tested together: the fields keep the odd numbers they were given, and the
        // functions that interpret them fall back to usable values. Correcting the fields on load
        // would fail the first half.
        const bool same = g.m_nNumberSize == 99 && g.m_nNumberFormat == 7 && g.m_nComplexity == 42 && g.m_bNeg == 5
            && g.complexity() == 0 && MDistributivePropGenerator::largestNumberOfIndex(g.m_nNumberSize) == 13;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

MTopicOptions distributivePropCase(const char* name, const std::function<void(MDistributivePropGenerator&)>& set)
{
    // The function is captured by value because the options are run long after this call has
    // returned.
    return { QString::fromLatin1(name), [set](MGenerator& g) {
                auto& topic = static_cast<MDistributivePropGenerator&>(g);
                set(topic);
                topic.settingsToDialog();
            } };
}

QList<MTopicOptions> distributivePropCases()
{
    using G = MDistributivePropGenerator;
    QList<MTopicOptions> cases = topicPresets();
    for (int complexity = 0; complexity < 4; ++complexity) {
        for (int factor = 0; factor < 4; ++factor) {
            // The two low bits of factor run through the four combinations: 0 is neither, 1 a
            // variable factor, 2 a negative one and 3 both.
            const bool variable = factor & 1;
            const bool negative = factor & 2;
            const QByteArray name = QStringLiteral("format 0, complexity %1, variable factor %2, negative %3")
                                        .arg(complexity)
                                        .arg(variable)
                                        .arg(negative)
                                        .toLatin1();
            cases << distributivePropCase(name.constData(), [=](G& g) {
                g.m_nComplexity = complexity;
                g.m_bDistVar = variable;
                g.m_bNeg = negative;
                // Complexities 1 and 3 keep the factor on the left, 0 and 2 allow either side, so
                // both settings are covered without doubling the cases.
                g.m_bLeftOnly = complexity % 2;
            });
        }
    }
    for (int format = 1; format < 3; ++format) {
        for (int complexity = 0; complexity < 4; ++complexity) {
            const QByteArray name = QStringLiteral("format %1, complexity %2, variable factor, either side")
                                        .arg(format)
                                        .arg(complexity)
                                        .toLatin1();
            cases << distributivePropCase(name.constData(), [=](G& g) {
                g.m_nNumberFormat = format;
                g.m_nComplexity = complexity;
                g.m_bDistVar = 1;
                g.m_bLeftOnly = 0;
                // The size index grows with the complexity, 0, 2, 4 and 6, which stands for
                // largest numbers of 3, 8, 12 and 20.
                g.m_nNumberSize = 2 * complexity;
            });
        }
    }
    return cases;
}
