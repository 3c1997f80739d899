/*
 * Supplies five quadratic topics to the shared topic kit, each as a class name, an answer rule and
 * a pair of functions that write out-of-range settings and check what loads back. The answer rules
 * trust no stored solution: they sample the body numerically, recover its coefficients and work
 * out the expected answer from those. A rule returns an empty string when the question passes and
 * a reason when it fails. The case lists start from the presets and add option mixes by hand, and
 * expectQuadraticTopicPasses runs a topic through all the kit's checks.
 */
#include "quadraticequationtopics.h"

#include "topics/quadratics/mcompletesquaregenerator.h"
#include "topics/quadratics/mdescriminantgenerator.h"
#include "topics/quadratics/msolvequadcompletesquaregenerator.h"
#include "topics/quadratics/msolvequadfactorgenerator.h"
#include "topics/quadratics/msolvequadformulagenerator.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mmathobject.h"
#include "topics/algebra1topics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Absolute tolerance for coefficients and the constant term in readCompletingTrinomial;
// readBodyQuadratic scales it up when the compared value exceeds 1 in size.
constexpr double kSameValue = 1e-7;

bool sideAt(const MExpression& side, char letter, double at, double& out)
{
    // A side for which getSingleVariable gives 0 is evaluated as a plain number, so the sample
    // point has no effect on it. This lets equations with a number on one side be sampled like the
    // others.
    if (side.getSingleVariable() == 0)
        return side.evaluate(&out) != 0;
    return side.evaluateAt(&at, &out, letter);
}

// Moving everything to the left turns an equation into one function whose zeros are its solutions.
// For x² + 3 = 4x at 1 the sides are 4 and 4, so the difference is 0 and 1 is a root.
bool differenceAt(const MEquation& e, char letter, double at, double& out)
{
    double l = 0;
    double r = 0;
    // Both sides must evaluate before out is written; on failure the caller's value is left alone.
    if (!sideAt(e.left(), letter, at, l) || !sideAt(e.right(), letter, at, r))
        return false;
    out = l - r;
    return true;
}

// The real roots of the body's equation, sorted; a double root once.
bool bodyRoots(const MExpQuestion& q, QList<double>& roots, QString& why)
{
    MBodyQuadratic f;
    if (!readBodyQuadratic(q, f)) {
        why = QStringLiteral("the body is not one quadratic equation");
        return false;
    }
    // The bodies have whole coefficients, so D is exact.
    const double a = std::round(f.a);
    const double b = std::round(f.b);
    const double c = std::round(f.c);
    // For 2x² - 5x - 3 = 0 this gives 25 + 24 = 49, and the roots are (5 - 7)/4 = -0.5 and (5 +
    // 7)/4 = 3.
    const double d = b * b - 4 * a * c;
    roots.clear();
    // A negative D matches neither branch: the list stays empty and the function still returns
    // true, because an empty solution set is a valid result and not a reading failure.
    if (d == 0) {
        roots << -b / (2 * a);
    } else if (d > 0) {
        roots << (-b - std::sqrt(d)) / (2 * a) << (-b + std::sqrt(d)) / (2 * a);
        // A negative lead swaps the two roots. With -x² + 4 = 0, D is 16 and the formula yields 2
        // before -2.
        std::sort(roots.begin(), roots.end());
    }
    return true;
}

// The listed roots are exactly the body's real roots, and no wrong choice lists them.
QString checkSolutionSetAnswer(const MExpQuestion& q)
{
    QList<double> roots;
    QString why;
    if (!bodyRoots(q, roots, why))
        return why;
    // The printed form is checked on its own because the roots above come from the equation
    // object, which says nothing about how the body is shown.
    const QString printed = checkPrintedBody(q);
    if (!printed.isEmpty())
        return printed;
    // With no real roots the list is empty, so the right choice must then be the empty set.
    if (!sameValues(q.choiceAt(q.getCorrectIndex()), roots, &why))
        return QStringLiteral("the answer is not the solution set %1").arg(why);
    for (int i = 0; i < q.getNumChoices(); ++i) {
        // A null reason is passed because a mismatch is the wanted outcome for a wrong choice and
        // needs no explanation.
        if (i != q.getCorrectIndex() && sameValues(q.choiceAt(i), roots, nullptr))
            return QStringLiteral("wrong choice %1 holds the solutions too").arg(i);
    }
    return QString();
}

// The texts that state D's solutions: its count, and its type with and
// without telling rational from irrational.
struct DiscriminantTexts
{
    // "None", "One" or "Two", counting real solutions, so a negative D gives "None" although its
    // type speaks of two imaginary ones.
    QString count;
    // Every accepted wording of the type; matching one of them is enough.
    QStringList types;
};

DiscriminantTexts discriminantTexts(qint64 d)
{
    if (d < 0)
        return { QStringLiteral("None"), { QStringLiteral("two imaginary solutions") } };
    if (d == 0)
        return { QStringLiteral("One"), { QStringLiteral("one rational solution"), QStringLiteral("one real solution") } };
    // Rounding the root and squaring it back in whole numbers avoids comparing doubles. D = 49
    // gives r = 7 and 49 = 49, so rational; D = 50 also gives r = 7, but 49 is not 50, so
    // irrational.
    const qint64 r = qint64(std::llround(std::sqrt(double(d))));
    if (r * r == d)
        return { QStringLiteral("Two"), { QStringLiteral("two rational solutions"), QStringLiteral("two real solutions") } };
    return { QStringLiteral("Two"), { QStringLiteral("two irrational solutions"), QStringLiteral("two real solutions") } };
}

// Whether a choice states D of the body (and its count or type) rightly.
bool statesDiscriminant(const QString& choice, qint64 d)
{
    const DiscriminantTexts texts = discriminantTexts(d);
    // A bare count is right for every D of that sign: "Two" passes for 49 and for 50 alike.
    if (choice == texts.count)
        return true;
    // "49 ; two rational solutions" splits into the number and the type, while "49" alone stays
    // one part. The number is compared as text, so it must be printed just as QString::number
    // prints it.
    const QStringList parts = choice.split(QStringLiteral(" ; "));
    if (parts.first() != QString::number(d))
        return false;
    return parts.size() == 1 || (parts.size() == 2 && texts.types.contains(parts.at(1)));
}

QString checkDiscriminantAnswer(const MExpQuestion& q)
{
    MBodyQuadratic f;
    if (!readBodyQuadratic(q, f))
        return QStringLiteral("the body is not one quadratic equation");
    const QString printed = checkPrintedBody(q);
    if (!printed.isEmpty())
        return printed;
    // The coefficients come from sampled doubles; rounding them to integers makes D a whole number
    // that can be matched exactly against the choice's text.
    const qint64 a = std::llround(f.a);
    const qint64 b = std::llround(f.b);
    const qint64 c = std::llround(f.c);
    const qint64 d = b * b - 4 * a * c;
    const QString answer = discriminantChoiceText(q.choiceAt(q.getCorrectIndex()));
    if (!statesDiscriminant(answer, d))
        return QStringLiteral("the answer %1 does not state D = %2").arg(answer).arg(d);
    for (int i = 0; i < q.getNumChoices(); ++i) {
        // Both wordings of a type count as true here. For D = 49 a wrong choice "49 ; two real
        // solutions" is therefore reported even when the answer says "two rational solutions".
        if (i != q.getCorrectIndex() && statesDiscriminant(discriminantChoiceText(q.choiceAt(i)), d))
            return QStringLiteral("wrong choice %1 states D = %2 too").arg(i).arg(d);
    }
    return QString();
}

double choiceValue(const MMathList& choice, bool& ok)
{
    double v = 0;
    // The count and type tests come first and short-circuit, so the cast is reached only for a
    // single expression. When ok is false the returned value means nothing.
    ok = choice.count() == 1 && choice.at(0)->type() == kMathObjectExpression
        && static_cast<const MExpression*>(choice.at(0)->getObject())->evaluate(&v);
    return v;
}

// The stated c makes X² + b·X + c a square (D = 0); no wrong choice does.
QString checkCompletedSquare(const MExpQuestion& q)
{
    double a = 0;
    double b = 0;
    if (!readCompletingTrinomial(q, a, b))
        return QStringLiteral("the body is not X^2 + b X + c");
    // One pass covers the answer and the wrong choices, since each must be a number and exactly
    // the correct index may complete the square.
    for (int i = 0; i < q.getNumChoices(); ++i) {
        bool ok = false;
        const double c = choiceValue(q.choiceAt(i), ok);
        if (!ok)
            return QStringLiteral("choice %1 is not a number").arg(i);
        // The bound grows with b² because c may be a rounded fraction, and it never falls below
        // 1e-9. For b = 5 the constant 6.25 gives 25 - 25 = 0.
        const bool square = std::fabs(b * b - 4 * a * c) < 1e-9 * std::max(1.0, b * b);
        // The two flags differ in just two situations: a wrong choice that makes a square, or an
        // answer that does not. The value of square tells which message applies.
        if (square != (i == q.getCorrectIndex()))
            return square ? QStringLiteral("wrong choice %1 completes the square too").arg(i)
                          : QStringLiteral("the answer %1 leaves D = %2").arg(c).arg(b * b - 4 * a * c);
    }
    return QString();
}

} // namespace

bool readCompletingTrinomial(const MExpQuestion& q, double& a, double& b)
{
    const MMathList& body = q.bodyList();
    if (body.count() != 1 || body.at(0)->type() != kMathObjectExpression)
        return false;
    const auto* e = static_cast<const MExpression*>(body.at(0)->getObject());
    // The sum must have exactly two children, the X part first and the unknown constant c second;
    // a flat sum of three terms is refused.
    if (e->kind() != kExpressionSum || e->childCount() != 2 || e->child(1).getSingleVariable() != 'c')
        return false;
    const MExpression& p = e->child(0);
    const char letter = p.getSingleVariable();
    double f0 = 0, f1 = 0, fm = 0;
    // evaluateAt takes the point by address, so the three sample points need variables of their
    // own.
    double at0 = 0, at1 = 1, atm = -1;
    // The X part may not use c as its letter, which is taken by the constant, and it must vanish
    // at 0, which rules out a constant term of its own.
    if (letter == 0 || letter == 'c' || !p.evaluateAt(&at0, &f0, letter) || !p.evaluateAt(&at1, &f1, letter)
        || !p.evaluateAt(&atm, &fm, letter) || std::fabs(f0) > kSameValue)
        return false;
    // With no constant term the values at 1 and -1 are a + b and a - b. For x² + 6x they are 7 and
    // -5, giving a = 1 and b = 6.
    a = (f1 + fm) / 2;
    b = (f1 - fm) / 2;
    // Only a lead of 1 is accepted, though a and b have already been written by then.
    return std::fabs(a - 1) < kSameValue;
}

QString discriminantChoiceText(const MMathList& choice)
{
    QStringList parts;
    for (int i = 0; i < choice.count(); ++i) {
        const MMathObject* object = choice.at(i);
        if (object->type() == kMathObjectExpression) {
            double v = 0;
            static_cast<const MExpression*>(object->getObject())->evaluate(&v);
            // Numbers are rounded to whole ones so that they print without a decimal point and
            // match the text of an integer D.
            parts << QString::number(qint64(std::llround(v)));
        } else {
            parts << object->toText().toQString().trimmed();
        }
    }
    // Trimming each text and joining with a single blank yields the " ; " spacing on which
    // statesDiscriminant splits.
    return parts.join(QLatin1Char(' '));
}

bool readBodyQuadratic(const MExpQuestion& q, MBodyQuadratic& quadratic)
{
    const MMathList& body = q.bodyList();
    if (body.count() != 1 || body.at(0)->type() != kMathObjectEquation)
        return false;
    const auto* e = static_cast<const MEquation*>(body.at(0)->getObject());
    // The letter may stand on the right only, as in 0 = x² - 4, so that side is asked when the
    // left has none.
    char letter = e->left().getSingleVariable();
    if (letter == 0)
        letter = e->right().getSingleVariable();
    double f0 = 0, f1 = 0, fm = 0, f2 = 0;
    if (letter == 0 || !differenceAt(*e, letter, 0, f0) || !differenceAt(*e, letter, 1, f1)
        || !differenceAt(*e, letter, -1, fm) || !differenceAt(*e, letter, 2, f2))
        return false;
    quadratic.letter = letter;
    // The samples are f(0) = c, f(1) = a + b + c and f(-1) = a - b + c. For 2x² - 5x - 3 they are
    // -3, -6 and 4, so b = (-6 - 4)/2 = -5 and a = (-6 + 4)/2 + 3 = 2.
    quadratic.c = f0;
    quadratic.b = (f1 - fm) / 2;
    quadratic.a = (f1 + fm) / 2 - f0;
    const double at2 = 4 * quadratic.a + 2 * quadratic.b + quadratic.c;
    // Three points fit some quadratic whatever the function is, so a fourth tests the fit. For x³
    // + x² the fit is a = 1, b = 1, c = 0, which predicts 6 at 2 where the true value is 12, and
    // the body is refused. A linear equation fails on a = 0. The struct is filled in even when the
    // result is false.
    return quadratic.a != 0 && std::fabs(at2 - f2) < kSameValue * std::max(1.0, std::fabs(f2));
}

void expectQuadraticTopicPasses(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases)
{
    for (const MTopicOptions& options : cases)
        expectSweepPasses(topic, options, 1000);
    for (const MTopicOptions& options : cases)
        expectOptionsRoundTrip(topic, options);
    // Needs both out-of-range functions of the topic, which must agree on the values one writes
    // and the other expects.
    expectOutOfRangeLoadsCleanly(topic);
    // Completing the square without fractions has 42 questions only.
    for (const MTopicOptions& options : topicPresets())
        expectThreadedSet(topic, options, 40);
}

MTopicKitTopic factoringTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MSolveQuadFactorGenerator";
    topic.checkAnswer = checkSolutionSetAnswer;
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MSolveQuadFactorGenerator&>(set);
        g.useMultipleChoice = 1;
        g.numberSize = 13;
        g.commonFactorMode = 5;
        g.complexity = 7;
        g.equationForm = 6;
        // Called last, once every field above holds its out-of-range value; the other topics keep
        // this order too.
        g.settingsToDialog();
    };
    // The size stays (13), the form codes above 3 only simplify, the common
    // factor acts as "Never"; the complexity loads as its default.
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MSolveQuadFactorGenerator&>(set);
        // Only complexity changes on loading, from 7 to 1; the other three must come back as
        // written.
        const bool same = g.numberSize == 13 && g.commonFactorMode == 5 && g.equationForm == 6 && g.complexity == 1;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as the topic says");
    };
    return topic;
}

QList<MTopicOptions> factoringCases()
{
    using G = MSolveQuadFactorGenerator;
    QList<MTopicOptions> cases = topicPresets();
    // Each case sets only the options it is about, and whatever it leaves out keeps the value the
    // set already had. The same holds for the case lists below.
    cases << topicCase<G>("already factored, always a common factor, smallest numbers", [](G& g) {
        g.complexity = 0;
        g.equationForm = 0;
        g.commonFactorMode = 2;
        g.numberSize = 0;
    }) << topicCase<G>("lead 1, right side a number, no linear term problems left out", [](G& g) {
        g.complexity = 1;
        g.equationForm = 1;
        g.includeNoLinearTerm = 0;
        g.numberSize = 4;
    }) << topicCase<G>("lead other than 1, like terms on both sides, quadratic anywhere", [](G& g) {
        g.complexity = 2;
        g.equationForm = 3;
        g.quadraticOnLeft = 0;
        g.commonFactorMode = 1;
        g.numberSize = 6;
    }) << topicCase<G>("lead other than 1, terms moved, up to 100", [](G& g) {
        g.complexity = 2;
        g.equationForm = 2;
        g.numberSize = 8;
    });
    return cases;
}

MTopicKitTopic formulaTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MSolveQuadFormulaGenerator";
    topic.checkAnswer = checkSolutionSetAnswer;
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MSolveQuadFormulaGenerator&>(set);
        g.useMultipleChoice = 1;
        g.numberSize = 11;
        g.irrationalAsDecimals = 3;
        g.complexity = -4;
        g.equationForm = 9;
        g.settingsToDialog();
    };
    // Stored as they are: the size reads as 13, a form above 3 only
    // simplifies, another complexity draws irrational solutions.
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MSolveQuadFormulaGenerator&>(set);
        // Unlike the factoring topic, nothing is replaced here: even the negative complexity must
        // survive the round trip.
        const bool same = g.numberSize == 11 && g.irrationalAsDecimals == 3 && g.complexity == -4 && g.equationForm == 9;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

QList<MTopicOptions> formulaCases()
{
    using G = MSolveQuadFormulaGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("rational, exact, negative leads, right side zero", [](G& g) {
        g.complexity = 0;
        g.irrationalAsDecimals = 0;
        g.leadingCanBeNegative = 1;
        g.equationForm = 0;
    }) << topicCase<G>("irrational, exact, like terms anywhere, up to 20", [](G& g) {
        g.complexity = 1;
        g.irrationalAsDecimals = 0;
        g.equationForm = 3;
        g.quadraticOnLeft = 0;
        g.numberSize = 6;
    }) << topicCase<G>("both, decimals, a number on both sides, smallest numbers", [](G& g) {
        g.equationForm = 1;
        g.numberSize = 0;
        g.leadingCanBeNegative = 1;
    }) << topicCase<G>("rational, decimals, no real solutions left out, up to 100", [](G& g) {
        g.complexity = 0;
        g.includeNoRealSolution = 0;
        // Goes beyond the case's title: equations without a linear term are switched off as well.
        g.includeNoLinearTerm = 0;
        g.numberSize = 8;
    });
    return cases;
}

MTopicKitTopic discriminantTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MDescriminantGenerator";
    topic.checkAnswer = checkDiscriminantAnswer;
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MDescriminantGenerator&>(set);
        g.useMultipleChoice = 1;
        g.numberSize = 14;
        g.questionKind = 3;
        g.equationForm = -1;
        g.discriminateKinds = 2;
        g.settingsToDialog();
    };
    // The kind loads as its default; the size reads as 13 and the form only simplifies.
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MDescriminantGenerator&>(set);
        // The question kind was written as 3 and must return as 2, while size and form must return
        // unchanged.
        const bool same = g.numberSize == 14 && g.questionKind == 2 && g.equationForm == -1;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as the topic says");
    };
    return topic;
}

QList<MTopicOptions> discriminantCases()
{
    using G = MDescriminantGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("state the number, terms moved, smallest numbers", [](G& g) {
        g.questionKind = 1;
        g.equationForm = 2;
        g.numberSize = 0;
    }) << topicCase<G>("find, like terms on both sides, up to 100", [](G& g) {
        g.questionKind = 0;
        g.equationForm = 3;
        g.numberSize = 9;
    }) << topicCase<G>("find and state, discriminating, right side zero", [](G& g) {
        g.questionKind = 2;
        g.discriminateKinds = 1;
        g.equationForm = 0;
        g.numberSize = 2;
    });
    return cases;
}

MTopicKitTopic completeSquareTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MCompleteSquareGenerator";
    // This body is an expression with an unknown c and not an equation, so it has a rule and a
    // reader of its own.
    topic.checkAnswer = checkCompletedSquare;
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MCompleteSquareGenerator&>(set);
        g.useMultipleChoice = 1;
        g.complexity = 6;
        g.settingsToDialog();
    };
    // Stored as it is; a complexity other than 0 and 2 wants fractions.
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MCompleteSquareGenerator&>(set);
        return g.complexity == 6 ? QString() : QStringLiteral("the out-of-range complexity did not load as stored");
    };
    return topic;
}

QList<MTopicOptions> completeSquareCases()
{
    // The presets reach every complexity: Easy 0, Hard 1, Medium and Defaults 2.
    return topicPresets();
}

MTopicKitTopic completingTheSquareTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MSolveQuadCompleteSquareGenerator";
    topic.checkAnswer = checkSolutionSetAnswer;
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MSolveQuadCompleteSquareGenerator&>(set);
        g.useMultipleChoice = 1;
        g.numberSize = 10;
        g.leadingCoefficient = 5;
        g.fractionsRequired = 3;
        g.equationForm = 4;
        g.settingsToDialog();
    };
    // "Fractions required" loads as its default; the size reads as 13, a
    // form above 3 only simplifies, another lead is 1.
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MSolveQuadCompleteSquareGenerator&>(set);
        // Written as 3, fractionsRequired must come back as 0; the other three keep their
        // out-of-range values.
        const bool same = g.numberSize == 10 && g.leadingCoefficient == 5 && g.fractionsRequired == 0
            && g.equationForm == 4;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as the topic says");
    };
    return topic;
}

QList<MTopicOptions> completingTheSquareCases()
{
    using G = MSolveQuadCompleteSquareGenerator;
    QList<MTopicOptions> cases = topicPresets();
    // Together the three cases cover all three lead settings: 1 here, 2 in the next, and the value
    // already in the set in the last, whose title takes it to mean a lead of 1.
    cases << topicCase<G>("a not 1, fractions, exact, no real solutions, right side zero", [](G& g) {
        g.leadingCoefficient = 1;
        g.fractionsRequired = 1;
        g.irrationalAsDecimals = 0;
        g.includeNoRealSolution = 1;
        g.equationForm = 0;
    }) << topicCase<G>("either lead, exact, terms moved, smallest numbers", [](G& g) {
        g.leadingCoefficient = 2;
        g.irrationalAsDecimals = 0;
        g.equationForm = 2;
        g.numberSize = 0;
    }) << topicCase<G>("a is 1, fractions, like terms anywhere, up to 100", [](G& g) {
        g.fractionsRequired = 1;
        g.equationForm = 3;
        g.quadraticOnLeft = 0;
        g.includeNoRealSolution = 1;
        g.numberSize = 8;
    });
    return cases;
}
