/*
 * Describes the equation topics to the topic kit: for each one the class name, an answer check,
 * values outside the controls with what they must load as, and a list of option cases. The checks
 * solve nothing themselves; they put the stated answer back into the equation and compare the two
 * sides. Topics answered by a solution set share checkSolutionSetAnswer, one-step equations have a
 * stricter check, and literal equations are tried at random values of their letters. The word
 * problem topics pass no answer check, and helpers for sentence templates, leading numbers and
 * seeded question runs serve tests of such problems.
 */
#include "equationstopics.h"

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
#include "foundation/carchive.h"
#include "generators/mgenerator.h"
#include "math/msolutionset.h"
#include "support/archivetesting.h"
#include "topics/equations/monestepequationsgenerator.h"
#include "topics/equations/mdistanceratetimegenerator.h"
#include "topics/equations/mmixturegenerator.h"
#include "topics/equations/mworkgenerator.h"
#include "topics/equations/mwordproblemtext.h"
#include "util/mrandom.h"

#include <QHash>
#include <cmath>
#include <random>
#include <gtest/gtest.h>
#include <QRegularExpression>
#include <limits>
#include <memory>

// --- MTwoStepEquationsGenerator ---

MTopicKitTopic twoStepTopic()
{
    using G = MTwoStepEquationsGenerator;
    // The first lambda writes values beyond the controls and the second states what a loaded set
    // must hold: 42 becomes 8, 9 becomes 2, -4 becomes 0, and the flags 3 and 7 become 1. A
    // control that gains a position needs its expected end changed here.
    return kitTopic<G>(
        "MTwoStepEquationsGenerator", checkSolutionSetAnswer,
        [](G& g) {
            g.m_nNumberSize = 42;
            g.m_nNumberFormat = 9;
            g.m_nVariableSide = -4;
            g.m_bNegDivisor = 3;
            g.m_bBigDivision = 7;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control.
            return g.m_nNumberSize == 8 && g.m_nNumberFormat == 2 && g.m_nVariableSide == 0
                && g.m_bNegDivisor == 1 && g.m_bBigDivision == 1;
        });
}

// The added cases start from the set's own defaults and change the fields they name, reaching both
// ends of the number size, 0 and 8, and the two formats other than 0.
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
    using G = MMultiStepEquationsGenerator;
    // Here the size slider ends at 13, so 14 is the first value past it. The flag -1 loads as 1,
    // not as the nearer 0.
    return kitTopic<G>(
        "MMultiStepEquationsGenerator", checkSolutionSetAnswer,
        [](G& g) {
            g.m_nNumberSize = 14;
            g.m_nNumberFormat = 3;
            g.m_nVariableSide = 5;
            g.m_nDistribute = 9;
            g.m_bBothSides = 2;
            g.m_bIdentityNoSolution = -1;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control; a flag other than 0 is set.
            return g.m_nNumberSize == 13 && g.m_nNumberFormat == 2 && g.m_nVariableSide == 2
                && g.m_nDistribute == 2 && g.m_bBothSides == 1 && g.m_bIdentityNoSolution == 1;
        });
}

// Every distribution level on one side and on both, with and without identities.
QList<MTopicOptions> multiStepCases()
{
    // After the presets come 3 x 2 x 2 = 12 combinations and then four cases that vary the number
    // format and size.
    QList<MTopicOptions> cases = topicPresets();
    for (qint32 distribute = 0; distribute < 3; ++distribute)
        for (qint32 both = 0; both < 2; ++both)
            for (qint32 identities = 0; identities < 2; ++identities) {
                const QByteArray name = QStringLiteral("distribute %1, both sides %2, identities %3")
                                            .arg(distribute).arg(both).arg(identities).toLatin1();
                // Captured by copy, so that each case keeps its own three values after the loops
                // have moved on.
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
    using G = MAbsValueEquationsGenerator;
    return kitTopic<G>(
        "MAbsValueEquationsGenerator", checkSolutionSetAnswer,
        [](G& g) {
            g.m_nNumberSize = 13;
            g.m_nNumberFormat = -2;
            g.m_nOpsInside = 3;
            g.m_nOpsOutside = 8;
            g.m_bSpecialCases = 4;
            g.m_bSubVar = 4;
            g.m_bBigDiv = 4;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control.
            return g.m_nNumberSize == 12 && g.m_nNumberFormat == 0 && g.m_nOpsInside == 2
                && g.m_nOpsOutside == 2 && g.m_bSpecialCases == 1;
        });
}

QList<MTopicOptions> absValueCases()
{
    // The grid gives nine cases, 0 to 2 operations inside the bars by 0 to 2 outside, all with
    // special cases on. The four after it bring in fractions, decimals and the two ends of the
    // size range.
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

// Gives callers outside this file the search that is private to it; the program that writes
// answers for SymPy uses it on both the body and the answer.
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
    // A fixed seed makes a failure repeatable with the same library; the range takes in both
    // negative and positive values.
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> draw(-4.7, 6.3);
    int defined = 0;
    for (int point = 0; point < 12; ++point) {
        QHash<char, double> values;
        for (int i = 0; i < count && i < 32; ++i) {
            // The solved letter is left out of the table because its value is what w has to
            // supply.
            if (letters[i] != letter)
                values.insert(letters[i], draw(engine));
        }
        double x = 0;
        // A point where the answer or a side is undefined, for instance through a zero
        // denominator, says nothing about the answer, so it is skipped and not counted.
        if (!valueAt(w, values, x))
            continue;
        // This insertion must come after w is evaluated and before the sides are, since the sides
        // need the letter's value.
        values.insert(letter, x);
        double left = 0;
        double right = 0;
        if (!valueAt(equation.left(), values, left) || !valueAt(equation.right(), values, right))
            continue;
        ++defined;
        // The tolerance grows with the larger side: sides near 1000 may differ by 1e-4, small ones
        // by 1e-7.
        if (std::fabs(left - right) > 1e-7 * std::max(1.0, std::max(std::fabs(left), std::fabs(right))))
            return QStringLiteral("the sides are %1 and %2 at a random point").arg(left).arg(right);
    }
    return defined >= 3 ? QString() : QStringLiteral("the answer is undefined at most points");
}

// Checks the layout first, then the form of the answer, then its truth by substitution, and last
// that no wrong choice is true as well. An empty string means that all of it held.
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
    // An equation such as x = 2x - c may be true and still not be solved for x. The right side is
    // also evaluated before the letter has a value, so it must not depend on it.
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
        // An empty result means the sides agreed, which is the failure here. A wrong choice that
        // is undefined at most points returns text and so does not count as a second answer.
        if (checkSubstitution(*equation, letter, wrong->right(), 11).isEmpty())
            return QStringLiteral("the wrong choice %1 also solves it").arg(question.getChoiceText(c).toQString());
    }
    return QString();
}

MTopicKitTopic literalTopic()
{
    using G = MLiteralEquationsGenerator;
    return kitTopic<G>(
        "MLiteralEquationsGenerator", checkLiteralAnswer,
        [](G& g) {
            g.m_nNumVariables = 7;
            g.m_nComplexity = -3;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control.
            return g.m_nNumVariables == 2 && g.m_nComplexity == 0;
        });
}

namespace {

// The combinations of the literal options, but factoring without numbers on
// one side (a handful of forms, whose exhaustion is checked apart); narrow
// picks those whose distinct questions, once two that differ only in their
// letters count as one, are too few to fill sets of 20 surely.
QList<MTopicOptions> literalCombinations(bool narrow)
{
    QList<MTopicOptions> cases;
    for (int variables = 0; variables < 3; ++variables)
        for (int complexity = 0; complexity < 2; ++complexity)
            for (int flags = 0; flags < 4; ++flags) {
                // Bit 0 of flags is "no numbers" and bit 1 is "one side", so flags 2 means one
                // side with numbers allowed.
                const bool noNumbers = flags & 1;
                const bool oneSide = flags & 2;
                // The exclusion starts at variables 1; the same options with variables 0 stay in
                // and land among the narrow cases.
                if (complexity == 1 && noNumbers && oneSide && variables > 0)
                    continue;
                // Without numbers the forms are the whole of the variety: few
                // letters make 4 to 8 questions, "Some" on one side 15 and
                // "Many" with factoring 24, some of them seldom drawn; "Some"
                // with factoring (the Hard preset) makes 26 and fills.
                const bool fewQuestions = noNumbers
                    && (variables == 0 || (complexity == 1 && variables == 2) || (variables == 1 && oneSide));
                // Keeps a combination when its narrowness is the one asked for.
                if (fewQuestions != narrow)
                    continue;
                const QByteArray name = QStringLiteral("variables %1, factoring %2, no numbers %3, one side %4")
                                            .arg(variables).arg(complexity).arg(noNumbers).arg(oneSide).toLatin1();
                MTopicOptions combination =
                    topicCase<MLiteralEquationsGenerator>(name.constData(), [=](MLiteralEquationsGenerator& g) {
                        g.m_nNumVariables = variables;
                        g.m_nComplexity = complexity;
                        g.m_bNoNumbers = noNumbers;
                        g.m_bVarOneSide = oneSide;
                    });
                // The narrow sets get their own size, since a set of the usual size could run out
                // of distinct questions. The other combinations keep the default size.
                if (narrow)
                    combination.setSize = kLiteralNarrowSetSize;
                cases << combination;
            }
    return cases;
}

} // namespace

QList<MTopicOptions> literalPresets()
{
    return topicPresets();
}

// Safe to use wherever sets of the usual size are made; the narrow combinations have to be asked
// for through literalNarrowCases.
QList<MTopicOptions> literalCases()
{
    return literalPresets() + literalCombinations(false);
}

QList<MTopicOptions> literalNarrowCases()
{
    return literalCombinations(true);
}

namespace {

// Points at which an identity must hold and a no-solution equation must not.
const double kProbes[] = { -7.25, -3, -1.5, -0.4, 0, 0.6, 1, 2.75, 5, 11.5 };

// The results may be used when this returns true; after a false one of them can still hold the
// value of an earlier probe.
bool sidesAt(const MEquation& equation, char letter, double x, double& left, double& right)
{
    return equation.left().evaluate(&left, letter, x) && equation.right().evaluate(&right, letter, x)
        && std::isfinite(left) && std::isfinite(right);
}

bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

} // namespace

// Takes the first equation anywhere in the body, so text may stand before it. Unlike equationOf it
// does not look inside a vertical list.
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

// Null when the correct choice is more than one object or is not a solution set; the caller turns
// that into a message.
const MSolutionSet* answerSet(const MExpQuestion& question)
{
    const MMathList& answer = question.choiceAt(question.getCorrectIndex());
    const MMathObject* stated = answer.count() == 1 ? answer.at(0) : nullptr;
    if (!stated || stated->type() != kMathObjectSolutionSet)
        return nullptr;
    return static_cast<const MSolutionSet*>(stated->getObject());
}

// Returns 0 unless the equation has exactly one variable. For 3 = 2x + 1 the left side has no
// letter, so the right side supplies the x.
char equationLetter(const MEquation& equation)
{
    if (equation.countVariables(true, true) != 1)
        return 0;
    const char left = equation.left().getSingleVariable();
    return left ? left : equation.right().getSingleVariable();
}

// Handles three kinds of stated answer. All real numbers must hold at the probes, an empty list
// must fail at them, and each number in a list must make the two sides equal. An empty string
// means the answer stands.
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
            // A probe where a side has no value is passed over: an identity is held to account
            // where both sides exist.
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
            // One probe that satisfies the equation is enough to refute "no solution".
            if (close(left, right))
                return QStringLiteral("no solution, but %1 solves it").arg(x);
            // Absolute value equations skip the constant test, because they can lack a solution
            // while the difference varies: |x| + 5 = 2 has L - R = |x| + 3.
            if (!equation->left().containsKind(kExpressionAbsoluteValue)
                && !equation->right().containsKind(kExpressionAbsoluteValue)) {
                // Catches equations whose solution is not among the probes. For 2x + 3 = x + 5,
                // solved by 2, L - R is -9.25 at -7.25 and -5 at -3, so it is reported; for 2x + 3
                // = 2x + 5 it stays -2.
                if (seen && !close(left - right, first))
                    return QStringLiteral("no solution, but L - R is not constant");
                // Replaced at each defined probe, so the comparison is with the probe before, not
                // with the very first one.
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
        // Looser than close(), which would refuse a solution rounded for display; with sides near
        // 200 a difference of 2e-4 still passes.
        if (std::fabs(left - right) > tolerance)
            return QStringLiteral("at %1 the sides are %2 and %3").arg(x).arg(left).arg(right);
    }
    return QString();
}

namespace {

// Values no control of the dialog offers.
struct OutOfRange
{
    qint32 numberSize = 99;
    qint32 numberFormat = 7;
    qint32 variableSide = -3;
    qint32 complexity = 42;
    qint32 flag = 5;
};

// The one-step rule is narrower than checkSolutionSetAnswer: the body is a single equation, the
// variable is on one side, and the answer is one number that fits to a relative 1e-9. No solution
// and all real numbers are refused here.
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
    // Equal results mean the letter is on both sides or on neither; the test above has already
    // ruled out neither.
    if (equation.left().hasVariable(letter) == equation.right().hasVariable(letter))
        return QStringLiteral("the variable is not on one side only");
    const MMathList& answer = question.choiceAt(question.getCorrectIndex());
    const MMathObject* stated = answer.count() == 1 ? answer.at(0) : nullptr;
    if (!stated || stated->type() != kMathObjectSolutionSet)
        return QStringLiteral("the answer is not a solution set");
    const auto& set = *static_cast<const MSolutionSet*>(stated->getObject());
    MExpression solution;
    double x = 0;
    if (set.kind() != kSolutionList || set.count() != 1 || !set.solutionAt(0, solution) || !solution.evaluate(&x))
        return QStringLiteral("the answer is not one number");
    double left = 0;
    double right = 0;
    if (!equation.left().evaluate(&left, letter, x) || !equation.right().evaluate(&right, letter, x))
        return QStringLiteral("a side has no value at the answer");
    if (std::fabs(left - right) > 1e-9 * std::max(1.0, std::max(std::fabs(left), std::fabs(right))))
        return QStringLiteral("at %1 the sides are %2 and %3").arg(x).arg(left).arg(right);
    return QString();
}

} // namespace

MTopicKitTopic oneStepTopic()
{
    using G = MOneStepEquationsGenerator;
    return kitTopic<G>(
        "MOneStepEquationsGenerator", checkAnswer,
        [](G& g) {
            const OutOfRange v;
            g.m_bMultipleChoice = v.flag;
            g.m_nNumberSize = v.numberSize;
            g.m_nNumberFormat = v.numberFormat;
            g.m_nVariableSide = v.variableSide;
            g.m_nComplexity = v.complexity;
            g.m_bSubVar = g.m_bNegPlusVar = g.m_bSubNeg = g.m_bAddNeg = g.m_bNegInParen = g.m_bAllPositive = v.flag;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control: the size slider's last
            // position, the last format, the first side, the last complexity, the
            // flags set.
            const qint32 flags[] = { g.m_bMultipleChoice, g.m_bSubVar, g.m_bNegPlusVar, g.m_bSubNeg,
                                     g.m_bAddNeg,        g.m_bNegInParen, g.m_bAllPositive };
            // The flags are gathered in an array so that all seven go through the same test; a
            // flag added to the writer belongs in this array too.
            bool same = g.m_nNumberSize == 8 && g.m_nNumberFormat == 2 && g.m_nVariableSide == 0
                && g.m_nComplexity == 2;
            for (qint32 flag : flags)
                same = same && flag == 1;
            return same;
        });
}

// Each added case that asks for all positive numbers also turns m_bNegPlusVar off; keep the two
// together in new cases.
QList<MTopicOptions> oneStepCases()
{
    using G = MOneStepEquationsGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("fractions", [](G& g) { g.m_nNumberFormat = 1; })
          << topicCase<G>("decimals", [](G& g) { g.m_nNumberFormat = 2; })
          << topicCase<G>("hard fractions", [](G& g) {
                 g.m_nNumberFormat = 1;
                 g.m_nNumberSize = 7;
                 g.m_bSubVar = g.m_bSubNeg = g.m_bAddNeg = 1;
             })
          << topicCase<G>("decimals up to 1000", [](G& g) {
                 g.m_nNumberFormat = 2;
                 g.m_nNumberSize = 8;
             })
          << topicCase<G>("positive fractions", [](G& g) {
                 g.m_nNumberFormat = 1;
                 g.m_bAllPositive = 1;
                 g.m_bNegPlusVar = 0;
             })
          << topicCase<G>("positive decimals, multiplying and dividing", [](G& g) {
                 g.m_nNumberFormat = 2;
                 g.m_nComplexity = 1;
                 g.m_bAllPositive = 1;
                 g.m_bNegPlusVar = 0;
             })
          << topicCase<G>("smallest positive integers", [](G& g) {
                 g.m_nNumberSize = 0;
                 g.m_bAllPositive = 1;
                 g.m_bNegPlusVar = 0;
             });
    return cases;
}

// Lists the directives of a printf-style template in order: "%s drives %g miles, 5%% more" gives
// "sg". Anything but s, g, i or a doubled percent sign becomes a question mark, including a width
// or precision such as "%.2f".
QString templateDirectives(const char* text)
{
    QString kinds;
    for (const char* p = text; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        if (*p == 's' || *p == 'g' || *p == 'i')
            kinds += QLatin1Char(*p);
        else
            kinds += QLatin1Char('?');
        // A percent sign at the very end leaves p on the terminator; without this break the loop's
        // own increment would step past the end of the string.
        if (!*p)
            break;
    }
    return kinds;
}

// Compares letter for letter, so the number and order of the fills must match as well as their
// kinds. The first template that disagrees is reported.
QString checkSentenceTable(const MStorySentence* table, int count)
{
    for (int i = 0; i < count; ++i) {
        // The three texts go into the message through one arg call, so a percent sign and digit
        // inside a template are not taken for a place marker.
        if (templateDirectives(table[i].text) != QLatin1String(table[i].fills))
            return QStringLiteral("template %1 \"%2\" has the directives %3, filled with %4")
                .arg(i)
                .arg(QString::fromUtf8(table[i].text), templateDirectives(table[i].text),
                     QString::fromLatin1(table[i].fills));
    }
    return QString();
}

// Reads the number that starts a choice: "$4.50 per pound" gives 4.5 and ".5 hours" gives 0.5.
// Text without one gives NaN, which equals nothing, itself included, so callers must test for it
// with isnan.
double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\$?(-?[0-9]*\\.?[0-9]+(e[-+]?[0-9]+)?)"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : std::numeric_limits<double>::quiet_NaN();
}

// The ASSERT macros return from this function and not from the test that called it, so a test that
// goes on afterwards has to check for a fatal failure itself.
void forEachWordProblem(const char* className, const MTopicOptions& options, int count, unsigned seed,
                        const std::function<MQuestion*(const MGenerator&)>& make,
                        const std::function<void(const MExpQuestion&)>& visit)
{
    registerAlgebra1Topics();
    MTopicSetPtr made = newTopicSet(className, options);
    ASSERT_TRUE(made) << className;
    made->setQuestionType(kQuestionMultipleChoice);
    // Seeding comes after the set is made, so random draws used in making it do not shift the
    // questions.
    threadSrand(seed);
    for (int i = 0; i < count; ++i) {
        // The pointer returned by make is owned here and freed at the end of each turn; visit must
        // not keep a reference to the question.
        std::unique_ptr<MQuestion> question(make(*made));
        const auto& q = static_cast<const MExpQuestion&>(*question);
        ASSERT_FALSE(q.isRejected()) << q.getQuestionText().constData();
        visit(q);
    }
}

// --- MWorkGenerator ---

MTopicKitTopic workTopic()
{
    using G = MWorkGenerator;
    // The null in place of a checker means no answer rule is given to the kit for this topic. The
    // loaded values are the ends of the controls: 12 becomes 9, 7 becomes 1 and -2 becomes 0.
    return kitTopic<G>(
        "MWorkGenerator", nullptr,
        [](G& g) {
            g.m_nNumberSize = 12;
            g.m_nNumberFormat = 7;
            g.m_nComplexity = -2;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control.
            return g.m_nNumberSize == 9 && g.m_nNumberFormat == 1 && g.m_nComplexity == 0;
        });
}

MTopicOptions workCase(qint32 size, qint32 format, qint32 complexity)
{
    using G = MWorkGenerator;
    const QByteArray name = QStringLiteral("size %1, format %2, complexity %3").arg(size).arg(format).arg(complexity).toLatin1();
    return topicCase<G>(name.constData(), [=](G& g) {
        g.m_nNumberSize = size;
        g.m_nNumberFormat = format;
        g.m_nComplexity = complexity;
    });
}

// Both formats at each of the three complexities use the middle size 4, six cases in all. Four
// more take sizes 0, 7 and 9 without the full product of options.
QList<MTopicOptions> workCases()
{
    QList<MTopicOptions> cases = topicPresets();
    for (qint32 format = 0; format < 2; ++format)
        for (qint32 complexity = 0; complexity < 3; ++complexity)
            cases << workCase(4, format, complexity);
    cases << workCase(0, 1, 2) << workCase(9, 0, 2) << workCase(9, 1, 1) << workCase(7, 0, 1);
    return cases;
}

// --- MMixtureGenerator ---

MTopicKitTopic mixtureTopic()
{
    using G = MMixtureGenerator;
    return kitTopic<G>(
        "MMixtureGenerator", nullptr,
        [](G& g) {
            g.m_nNumberFormat = 9;
            g.m_bFindAmount = g.m_bFindMixConcentration = g.m_bFindConcentration = g.m_bFindTwoAmounts = 0;
            g.m_bChemistry = g.m_bMetals = g.m_bJuices = g.m_bDirt = g.m_bMixedNuts = g.m_bUnitCost = 0;
        },
        [](const G& g) {
            // Two views are compared. The stored flags stay 0 as written, while effectiveFields
            // turns an empty choice of kinds or scenarios into all of them; the number format is
            // clamped in the stored field already.
            const MMixtureFields f = G::effectiveFields(g);
            // The format at the last of its buttons; no kind or scenario reads as all.
            return g.m_nNumberFormat == 1 && g.m_bFindMixConcentration == 0 && f.m_nNumberFormat == 1
                && f.m_bFindAmount && f.m_bFindMixConcentration && f.m_bFindConcentration && f.m_bFindTwoAmounts
                && f.m_bChemistry && f.m_bUnitCost;
        },
        "the out-of-range values did not load within their controls and read as all allowed");
}

// Assigns all four flags, so whatever the set had before is cleared. A kind outside 0 to 3 leaves
// none set, which the topic's effective fields read as all kinds.
void onlyKind(MMixtureGenerator& g, int kind)
{
    g.m_bFindMixConcentration = kind == 0;
    g.m_bFindAmount = kind == 1;
    g.m_bFindConcentration = kind == 2;
    g.m_bFindTwoAmounts = kind == 3;
}

void onlyScenario(MMixtureGenerator& g, int scenario)
{
    using G = MMixtureGenerator;
    g.m_bChemistry = scenario == G::kChemistry;
    g.m_bMetals = scenario == G::kMetals;
    g.m_bJuices = scenario == G::kJuices;
    g.m_bDirt = scenario == G::kDirt;
    g.m_bMixedNuts = scenario == G::kMixedNuts;
    g.m_bUnitCost = scenario == G::kUnitCost;
}

// Presets are not included. Each format has four cases of a single kind and six of a single
// scenario, twenty in all, and one more turns pure substances off. The kind cases leave the
// scenarios at the set's defaults.
QList<MTopicOptions> mixtureCases()
{
    using G = MMixtureGenerator;
    const int scenarios[] = { G::kChemistry, G::kMetals, G::kJuices, G::kDirt, G::kMixedNuts, G::kUnitCost };
    QList<MTopicOptions> cases;
    for (int format = 0; format < 2; ++format) {
        for (int kind = 0; kind < 4; ++kind) {
            const QByteArray name = QStringLiteral("kind %1, format %2").arg(kind).arg(format).toLatin1();
            cases << topicCase<G>(name.constData(), [=](G& g) {
                onlyKind(g, kind);
                g.m_nNumberFormat = format;
            });
        }
        for (int scenario : scenarios) {
            const QByteArray name = QStringLiteral("scenario %1, all kinds, format %2").arg(scenario).arg(format).toLatin1();
            cases << topicCase<G>(name.constData(), [=](G& g) {
                // All kinds are turned on before the scenario is narrowed, so that one scenario is
                // tried with each sort of question.
                g.m_bFindAmount = g.m_bFindMixConcentration = g.m_bFindConcentration = g.m_bFindTwoAmounts = 1;
                onlyScenario(g, scenario);
                g.m_nNumberFormat = format;
            });
        }
    }
    cases << topicCase<G>("no pure substances, all kinds", [](G& g) {
        g.m_bAllowPure = 0;
        g.m_bFindAmount = g.m_bFindMixConcentration = g.m_bFindConcentration = g.m_bFindTwoAmounts = 1;
    });
    return cases;
}

// --- MDistanceRateTimeGenerator ---

MTopicKitTopic travelTopic()
{
    using G = MDistanceRateTimeGenerator;
    return kitTopic<G>(
        "MDistanceRateTimeGenerator", nullptr,
        [](G& g) {
            g.m_nNumberFormat = 5;
            g.m_nFind = -1;
            g.m_nComplexity = 9;
            g.m_bOpposite = g.m_bRoundTrip = g.m_bCatchUp = 0;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control; no scenario reads as all.
            const MDistanceRateTimeFields f = G::effectiveFields(g);
            // The scenario flag must still be stored as 0, while the effective fields show all
            // three scenarios on, find -1 as 0 and complexity 9 as 2.
            return g.m_nNumberFormat == 1 && g.m_bOpposite == 0 && f.m_nNumberFormat == 1 && f.m_nFind == 0
                && f.m_nComplexity == 2 && f.m_bOpposite && f.m_bRoundTrip && f.m_bCatchUp;
        },
        "the out-of-range values did not load within their controls and read as all");
}

// A negative scenario turns on all three. A number that is none of the three constants would turn
// them all off, which the effective fields again read as all.
MTopicOptions travelCase(int scenario, qint32 find, qint32 complexity, qint32 format)
{
    using G = MDistanceRateTimeGenerator;
    const QByteArray name =
        QStringLiteral("scenario %1, find %2, complexity %3, format %4").arg(scenario).arg(find).arg(complexity).arg(format).toLatin1();
    return topicCase<G>(name.constData(), [=](G& g) {
        g.m_bOpposite = scenario < 0 || scenario == G::kOpposite;
        g.m_bRoundTrip = scenario < 0 || scenario == G::kRoundTrip;
        g.m_bCatchUp = scenario < 0 || scenario == G::kCatchUp;
        g.m_nFind = find;
        g.m_nComplexity = complexity;
        g.m_nNumberFormat = format;
    });
}

// The full product of three scenarios and two values each of find, complexity and format gives 24
// cases, without the presets. Complexity 2, the top of its control, is not among them and has to
// be asked for through travelCase.
QList<MTopicOptions> travelCases()
{
    QList<MTopicOptions> cases;
    for (int scenario = 0; scenario < 3; ++scenario)
        for (qint32 find = 0; find < 2; ++find)
            for (qint32 complexity = 0; complexity < 2; ++complexity)
                for (qint32 format = 0; format < 2; ++format)
                    cases << travelCase(scenario, find, complexity, format);
    return cases;
}
