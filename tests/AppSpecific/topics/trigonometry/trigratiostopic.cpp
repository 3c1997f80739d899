/*
 * Rebuilds the answer to a sine, cosine or tangent question from what the question shows and
 * compares it with the stated one. The first body object decides the path: a text gives a ratio
 * name and an angle, while a vertical list leads to a triangle whose side labels give the ratio.
 * Checks return a message for the first problem found and an empty string when there is none. The
 * topic object passes this check to the kit together with callbacks that write and re-read extreme
 * settings, and the case list varies the generator's fields for the same check.
 */
#include "trigratiostopic.h"

#include "trigfigure.h"

#include "topics/trigonometry/mfindtrigratiosgenerator.h"

#include "geometry/mtriangle.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mverticallist.h"
#include "questions/mexpquestion.h"
#include "sympyline.h"
#include "topics/algebra1topics.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A null object gives an empty string, so a missing answer fails the later text comparisons
// instead of being dereferenced.
QString objectText(const MMathObject* object)
{
    return object ? object->toText().toQString() : QString();
}

QString fourPlaces(double value)
{
    // Adding 0.0 turns a negative zero into plain zero: -0.00001 rounds to -0, which would
    // otherwise print as "-0.0000".
    return QString::asprintf("%.4f", std::round(value * 10000) / 10000 + 0.0);
}

// Any name other than sin or cos counts as the tangent.
double ratioOf(const QString& name, double radians)
{
    if (name == QLatin1String("sin"))
        return std::sin(radians);
    if (name == QLatin1String("cos"))
        return std::cos(radians);
    return std::tan(radians);
}

// Every choice a number no larger than 1000 in size.
QString choicesProblem(const MExpQuestion& q)
{
    for (int i = 0; i < q.getNumChoices(); ++i) {
        MMathList choice;
        q.getChoice(i, choice);
        double v = 0;
        bool number = false;
        // A choice that is not exactly one object becomes null, reads as empty text and is
        // reported as no number.
        const MMathObject* object = choice.count() == 1 ? choice.at(0) : nullptr;
        if (object && object->type() == kMathObjectExpression)
            number = static_cast<const MExpression*>(object->getObject())->evaluate(&v) != 0;
        else
            v = objectText(object).toDouble(&number);
        // The limit leaves room for tan 89, about 57.29, but refuses the huge value that floating
        // point gives for tan 90.
        if (!number || !std::isfinite(v) || std::fabs(v) > 1000)
            return QStringLiteral("choice %1 (%2) is no plausible ratio").arg(i).arg(q.getChoiceText(i).toQString());
    }
    return QString();
}

QString checkAnswer(const MExpQuestion& q)
{
    MMathList answer;
    q.getChoice(q.getCorrectIndex(), answer);
    const MMathObject* stated = answer.count() == 1 ? answer.at(0) : nullptr;
    const MMathList& body = q.bodyList();
    const MMathObject* first = body.count() >= 1 ? body.at(0) : nullptr;
    if (!first)
        return QStringLiteral("the body is empty");
    if (first->type() == kMathObjectText) {
        int angle = -1;
        char name[4] = {};
        // The width 3 fits the four-character buffer with its terminator. "sin 37" gives sin and
        // 37, for which the expected text is "0.6018".
        if (std::sscanf(first->toText().constData(), "%3s %i", name, &angle) != 2 || angle < 0 || angle > 90)
            return QStringLiteral("the body names no ratio of a whole angle");
        const QString expected = fourPlaces(ratioOf(QString::fromLatin1(name), angle * kPi / 180));
        if (objectText(stated) != expected)
            return QStringLiteral("the answer %1 is not %2").arg(objectText(stated), expected);
        return choicesProblem(q);
    }
    const MTriangle* t = bodyTriangle(q);
    // The type test must come before the cast to a vertical list below.
    if (!t || first->type() != kMathObjectVerticalList)
        return QStringLiteral("the body holds no triangle");
    const MMathList& asked = *static_cast<const MVerticalList*>(first->getObject())->row(0);
    if (asked.count() != 2)
        return QStringLiteral("the first row is not a ratio of a letter");
    const QString name = objectText(asked.at(0)).trimmed();
    const QString letter = objectText(asked.at(1));
    if (letter != vertexLetter(*t, 1))
        return QStringLiteral("the asked angle %1 is not at the marked vertex").arg(letter);
    if (vertexLetter(*t, 2) != QLatin1String("B") && vertexLetter(*t, 2) != QLatin1String("Y"))
        return QStringLiteral("the right angle is %1").arg(vertexLetter(*t, 2));
    // A label that is missing or not a whole number converts to 0 and is caught by the test below.
    const int adjacent = sideLabel(*t, 1).toInt();
    const int opposite = sideLabel(*t, 2).toInt();
    const int hypotenuse = sideLabel(*t, 3).toInt();
    // Sides 3, 4, 5 pass as 9 + 16 = 25. Passing also means that neither possible divisor below is
    // zero.
    if (adjacent <= 0 || opposite <= 0 || adjacent * adjacent + opposite * opposite != hypotenuse * hypotenuse)
        return QStringLiteral("the sides %1, %2, %3 are no right triangle").arg(adjacent).arg(opposite).arg(hypotenuse);
    const QString geometry = triangleGeometryProblem(*t, hypotenuse, adjacent, opposite, 1, false);
    if (!geometry.isEmpty())
        return geometry;
    // Seen from vertex 1, side 1 is adjacent and side 2 opposite. With adjacent 3, opposite 4 and
    // hypotenuse 5, cos is 3/5, sin 4/5 and tan 4/3.
    const double top = name == QLatin1String("cos") ? adjacent : opposite;
    const double bottom = name == QLatin1String("tan") ? adjacent : hypotenuse;
    // An expression is compared by value, so 6/10 would match 3/5; a text must match the
    // four-place form exactly, such as "1.3333" for 4/3.
    if (stated && stated->type() == kMathObjectExpression) {
        double v = 0;
        const auto* e = static_cast<const MExpression*>(stated->getObject());
        if (!e->evaluate(&v) || std::fabs(v - top / bottom) > 1e-12)
            return QStringLiteral("the answer %1 is not %2/%3").arg(objectText(stated)).arg(top).arg(bottom);
    } else if (objectText(stated) != fourPlaces(top / bottom)) {
        return QStringLiteral("the answer %1 is not %2").arg(objectText(stated), fourPlaces(top / bottom));
    }
    return choicesProblem(q);
}

// Shared by the writing and the checking callback, so both use the same values.
struct OutOfRange
{
    qint32 flag = 5;
    qint32 accuracy = 7;
    qint32 complexity = -2;
};

} // namespace

MTopicKitTopic trigRatiosTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MFindTrigRatiosGenerator";
    topic.checkAnswer = checkAnswer;
    topic.writeOutOfRange = [](MGenerator& set) {
        // The cast relies on the kit passing a generator of the class named in className.
        auto& g = static_cast<MFindTrigRatiosGenerator&>(set);
        const OutOfRange v;
        g.m_nQuestionType = g.m_nUseSine = g.m_nUseCosine = g.m_nUseTangent = g.m_nSimpleOrientation = v.flag;
        g.m_nAccuracy = v.accuracy;
        g.m_nComplexity = v.complexity;
        g.settingsToDialog();
    };
    // No clamp: a non-zero flag is set, accuracy other than 0 rounds, complexity other than 0 draws triangles.
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MFindTrigRatiosGenerator&>(set);
        const OutOfRange v;
        const bool same = g.m_nQuestionType == v.flag && g.m_nUseSine == v.flag && g.m_nUseCosine == v.flag
            && g.m_nUseTangent == v.flag && g.m_nSimpleOrientation == v.flag && g.m_nAccuracy == v.accuracy
            && g.m_nComplexity == v.complexity;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

// Wraps a setter for the concrete generator as a kit option and calls settingsToDialog after it,
// so a setter need only assign fields.
MTopicOptions trigRatiosCase(const char* name, const std::function<void(MFindTrigRatiosGenerator&)>& set)
{
    // The setter is captured by copy because the returned option outlives this call's reference.
    return { QString::fromLatin1(name), [set](MGenerator& g) {
                auto& topic = static_cast<MFindTrigRatiosGenerator&>(g);
                set(topic);
                topic.settingsToDialog();
            } };
}

QList<MTopicOptions> trigRatiosCases()
{
    using G = MFindTrigRatiosGenerator;
    QList<MTopicOptions> cases = topicPresets();
    const char* const names[] = { "sine", "cosine", "tangent" };
    // Three ratios times two kinds of question give six cases, from "sine only, angles" to
    // "tangent only, triangles".
    for (int kind = 0; kind < 3; ++kind) {
        for (int complexity = 0; complexity < 2; ++complexity) {
            const QString name = QStringLiteral("%1 only, %2").arg(QLatin1String(names[kind]),
                                                                   complexity ? "triangles" : "angles");
            // Both loop variables are captured by value, since the function runs after the loops
            // have moved on.
            cases << MTopicOptions{ name, [kind, complexity](MGenerator& set) {
                                       auto& g = static_cast<G&>(set);
                                       g.m_nUseSine = kind == 0;
                                       g.m_nUseCosine = kind == 1;
                                       g.m_nUseTangent = kind == 2;
                                       g.m_nComplexity = complexity;
                                       // Triangles get the exact form here and angles the rounded
                                       // one.
                                       g.m_nAccuracy = complexity ? 0 : 1;
                                       g.settingsToDialog();
                                   } };
        }
    }
    // Sets only accuracy and orientation; the ratios and the kind of question stay as the
    // generator has them.
    cases << trigRatiosCase("triangles rounded, simple", [](G& g) {
        g.m_nAccuracy = 1;
        g.m_nSimpleOrientation = 1;
    });
    return cases;
}

// A lone text such as "0.6018" passes unchanged; every other choice, including an empty one, goes
// to choiceToSympy.
std::string trigChoiceToSympy(const MMathList& choice)
{
    const MMathObject* object = choice.count() == 1 ? choice.at(0) : nullptr;
    if (object && object->type() == kMathObjectText)
        return object->toText().toQString().toStdString();
    return choiceToSympy(choice);
}
