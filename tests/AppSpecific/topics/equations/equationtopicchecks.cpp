/*
 * Recomputes whether the stated answer of an equation question solves the equation in its body,
 * and runs the topic kit's checks over lists of cases. checkSolutionSetAnswer first needs the
 * body's equation, its one letter and the answer set, then tests the set by putting numbers for
 * the letter. It returns the first fault as text, or an empty string when it finds none. The other
 * functions loop over cases or presets, or produce stored bytes that a test can compare exactly.
 */
#include "equationtopicchecks.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "generators/mgenerator.h"
#include "math/mequation.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "support/archivetesting.h"

#include <cmath>

namespace {

// Points at which an identity must hold and a no-solution equation must not.
const double kProbes[] = { -7.25, -3, -1.5, -0.4, 0, 0.6, 1, 2.75, 5, 11.5 };

// False when a side has no value or an infinite one. The values must not be used then: the short
// circuit may leave right as it was at an earlier point.
bool sidesAt(const MEquation& equation, char letter, double x, double& left, double& right)
{
    return equation.left().evaluate(&left, letter, x) && equation.right().evaluate(&right, letter, x)
        && std::isfinite(left) && std::isfinite(right);
}

// The allowance grows with the larger value: around 5000 it is 5e-6. The floor of 1 keeps rounding
// noise near 0 from counting as a difference.
bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

} // namespace

const MEquation* bodyEquation(const MExpQuestion& question)
{
    const MMathList& body = question.bodyList();
    for (int i = 0; i < body.count(); ++i) {
        const MMathObject* object = body.at(i);
        if (object && object->type() == kMathObjectEquation)
            return static_cast<const MEquation*>(object->getObject());
    }
    return nullptr;
}

const MSolutionSet* answerSet(const MExpQuestion& question)
{
    const MMathList& answer = question.choiceAt(question.getCorrectIndex());
    // A set with other objects beside it in the choice does not count as the answer set.
    const MMathObject* stated = answer.count() == 1 ? answer.at(0) : nullptr;
    if (!stated || stated->type() != kMathObjectSolutionSet)
        return nullptr;
    return static_cast<const MSolutionSet*>(stated->getObject());
}

char equationLetter(const MEquation& equation)
{
    if (equation.countVariables(true, true) != 1)
        return 0;
    const char left = equation.left().getSingleVariable();
    // The letter may stand on the right alone, as in 7 = x + 2, so the right side is asked when
    // the left gives none.
    return left ? left : equation.right().getSingleVariable();
}

QString checkSolutionSetAnswer(const MExpQuestion& question)
{
    const MEquation* equation = bodyEquation(question);
    if (!equation)
        return QStringLiteral("the body holds no equation");
    const char letter = equationLetter(*equation);
    if (!letter)
        return QStringLiteral("the equation has not one variable");
    const MSolutionSet* set = answerSet(question);
    if (!set)
        return QStringLiteral("the answer is not a solution set");
    double left = 0;
    double right = 0;
    if (set->kind() == kSolutionAllReals) {
        for (double x : kProbes) {
            if (sidesAt(*equation, letter, x, left, right) && !close(left, right))
                return QStringLiteral("all real numbers, but at %1 the sides are %2 and %3").arg(x).arg(left).arg(right);
        }
        return QString();
    }
    if (set->kind() != kSolutionList)
        return QStringLiteral("an answer set of kind %1").arg(set->kind());
    if (set->count() == 0) {
        // A linear L - R without solution is one non-zero constant.
        double first = 0;
        bool seen = false;
        for (double x : kProbes) {
            if (!sidesAt(*equation, letter, x, left, right))
                continue;
            if (close(left, right))
                return QStringLiteral("no solution, but %1 solves it").arg(x);
            // Sides with bars are held only to being unequal: |x| + 3 = 1 has no solution, yet its
            // difference |x| + 2 changes with x.
            if (!equation->left().containsKind(kExpressionAbsoluteValue)
                && !equation->right().containsKind(kExpressionAbsoluteValue)) {
                // Each difference is compared with that of the probe before. 2x + 1 = 2x + 4 gives
                // -3 throughout, while x = 2x + 20, whose root -20 is no probe, is caught when
                // -12.75 is followed by -17.
                if (seen && !close(left - right, first))
                    return QStringLiteral("no solution, but L - R is not constant");
                first = left - right;
                seen = true;
            }
        }
        return QString();
    }
    for (int i = 0; i < set->count(); ++i) {
        MExpression solution;
        double x = 0;
        if (!set->solutionAt(i, solution) || !solution.evaluate(&x))
            return QStringLiteral("solution %1 has no value").arg(i);
        if (!sidesAt(*equation, letter, x, left, right))
            return QStringLiteral("a side has no value at %1").arg(x);
        // Decimal answers are rounded to the places shown.
        const double tolerance = 1e-6 * std::max(1.0, std::max(std::fabs(left), std::fabs(right)));
        if (std::fabs(left - right) > tolerance)
            return QStringLiteral("at %1 the sides are %2 and %3").arg(x).arg(left).arg(right);
    }
    return QString();
}

void expectCasesSweep(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases, int questions)
{
    for (const MTopicOptions& options : cases)
        expectSweepPasses(topic, options, questions);
}

void expectCasesRoundTrip(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases)
{
    for (const MTopicOptions& options : cases)
        expectOptionsRoundTrip(topic, options);
}

void expectOutOfRangeLoadsAllowingRejections(const MTopicKitTopic& topic)
{
    const MTopicSweep sweep = loadOutOfRange(topic);
    EXPECT_EQ(sweep.questions, 200);
    EXPECT_TRUE(sweep.problems.isEmpty()) << sweep.problems.join(QLatin1Char('\n')).toStdString();
}

void expectPresetsThreaded(const MTopicKitTopic& topic, int count)
{
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, count);
}

QByteArray topicRecord(MGenerator& set)
{
    const QByteArray whole = storeWith([&](CArchive& ar) { set.Serialize(ar); });
    // The qualified name picks MGenerator's own Serialize, so base holds just the part to cut off
    // the front of whole.
    const QByteArray base = storeWith([&](CArchive& ar) { set.MGenerator::Serialize(ar); });
    // When the base record is no prefix, this text stands in for the bytes, so that a comparison
    // fails and shows the reason.
    return whole.startsWith(base) ? whole.mid(base.size()) : QByteArray("the set's record does not lead");
}

QByteArray storedInts(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (qint32 v : values) {
        // The lowest byte goes first: 7 is stored as 07 00 00 00. The cast to quint32 gives -1
        // four ff bytes.
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((quint32(v) >> shift) & 0xff));
    }
    return bytes;
}
