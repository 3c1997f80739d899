#include "inversetrigtopic.h"

#include "trigfigure.h"

#include "topics/trigonometry/minversetriggenerator.h"

#include "geometry/mtriangle.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "questions/mexpquestion.h"
#include "topics/algebra1topics.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr double kPi = 3.14159265358979323846;
const QString kDegree = QStringLiteral("\u00b0");

double ratioOf(const QString& name, double radians)
{
    if (name == QLatin1String("sin"))
        return std::sin(radians);
    if (name == QLatin1String("cos"))
        return std::cos(radians);
    return std::tan(radians);
}

struct Shown
{
    bool value = false;
    QString name;
    QString letter;
    QString number;
    // The labelled sides (0 when unlabelled): adjacent, opposite, hypotenuse.
    double sides[3] = { 0, 0, 0 };
    const MTriangle* triangle = nullptr;
};

bool readShown(const MExpQuestion& q, Shown& shown)
{
    const MMathObject* first = q.bodyList().count() >= 1 ? q.bodyList().at(0) : nullptr;
    if (!first)
        return false;
    if (first->type() == kMathObjectText) {
        const QStringList parts = first->toText().toQString().split(QLatin1Char(' '));
        if (parts.size() != 4 || parts.at(2) != QLatin1String("="))
            return false;
        shown.value = true;
        shown.name = parts.at(0);
        shown.letter = parts.at(1);
        shown.number = parts.at(3);
        return true;
    }
    shown.triangle = bodyTriangle(q);
    if (!shown.triangle)
        return false;
    for (int side = 1; side <= 3; ++side)
        shown.sides[side - 1] = sideLabel(*shown.triangle, side).toDouble();
    return true;
}

// The marked angle from the labelled sides, in radians; NaN when they give none.
double angleFromSides(const double s[3])
{
    if (s[0] > 0 && s[1] > 0)
        return std::atan(s[1] / s[0]);
    if (s[1] > 0 && s[2] > 0)
        return std::asin(s[1] / s[2]);
    if (s[0] > 0 && s[2] > 0)
        return std::acos(s[0] / s[2]);
    return std::nan("");
}

QString checkAnswer(const MExpQuestion& q)
{
    Shown shown;
    if (!readShown(q, shown))
        return QStringLiteral("the body shows neither a ratio's value nor a triangle");
    const QString answer = q.getChoiceText(q.getCorrectIndex()).toQString();
    if (!answer.endsWith(kDegree))
        return QStringLiteral("the answer %1 has no degree sign").arg(answer);
    bool whole = false;
    const int angle = answer.left(answer.size() - 1).toInt(&whole);
    if (!whole)
        return QStringLiteral("the answer %1 is no whole angle").arg(answer);
    if (shown.value) {
        if (shown.letter.size() != 1 || !std::strchr("ABCXYZUVW", shown.letter.at(0).toLatin1()))
            return QStringLiteral("the letter %1 is not from the pool").arg(shown.letter);
        const QString expected = QString::asprintf("%.4f", std::round(ratioOf(shown.name, angle * kPi / 180) * 10000) / 10000 + 0.0);
        if (expected != shown.number)
            return QStringLiteral("%1 %2° is %3, not %4").arg(shown.name).arg(angle).arg(expected, shown.number);
        return QString();
    }
    if (!hasLabelText(*shown.triangle, QStringLiteral("?")))
        return QStringLiteral("the asked angle is not marked");
    const double radians = angleFromSides(shown.sides);
    if (!std::isfinite(radians) || std::lround(radians * 180 / kPi) != angle)
        return QStringLiteral("the labelled sides give %1°, not %2").arg(radians * 180 / kPi).arg(answer);
    double s[3] = { shown.sides[0], shown.sides[1], shown.sides[2] };
    if (s[2] == 0)
        s[2] = std::hypot(s[0], s[1]);
    else if (s[0] == 0)
        s[0] = std::sqrt(s[2] * s[2] - s[1] * s[1]);
    else if (s[1] == 0)
        s[1] = std::sqrt(s[2] * s[2] - s[0] * s[0]);
    return triangleGeometryProblem(*shown.triangle, s[2], s[0], s[1], 1, false);
}

} // namespace

MTopicKitTopic inverseTrigTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MInverseTrigGenerator";
    topic.checkAnswer = checkAnswer;
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MInverseTrigGenerator&>(set);
        g.m_nQuestionType = g.m_nUseSine = g.m_nUseCosine = g.m_nUseTangent = g.m_nSimpleOrientation = 5;
        g.m_nSidesGiven = -4;
        g.m_nComplexity = 1;
        g.settingsToDialog();
    };
    // No clamp: any sides-given value other than 0 labels two sides, and a non-zero flag is set.
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MInverseTrigGenerator&>(set);
        const bool same = g.m_nQuestionType == 5 && g.m_nUseSine == 5 && g.m_nUseCosine == 5 && g.m_nUseTangent == 5
            && g.m_nSimpleOrientation == 5 && g.m_nSidesGiven == -4 && g.m_nComplexity == 1;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

MTopicOptions inverseTrigCase(const char* name, const std::function<void(MInverseTrigGenerator&)>& set)
{
    return { QString::fromLatin1(name), [set](MGenerator& g) {
                auto& topic = static_cast<MInverseTrigGenerator&>(g);
                set(topic);
                topic.settingsToDialog();
            } };
}

QList<MTopicOptions> inverseTrigCases()
{
    using G = MInverseTrigGenerator;
    QList<MTopicOptions> cases = topicPresets();
    const char* const names[] = { "sine", "cosine", "tangent" };
    for (int kind = 0; kind < 3; ++kind) {
        for (int complexity = 0; complexity < 2; ++complexity) {
            const QString name = QStringLiteral("%1 only, %2").arg(QLatin1String(names[kind]),
                                                                   complexity ? "two sides" : "values");
            cases << MTopicOptions{ name, [kind, complexity](MGenerator& set) {
                                       auto& g = static_cast<G&>(set);
                                       g.m_nUseSine = kind == 0;
                                       g.m_nUseCosine = kind == 1;
                                       g.m_nUseTangent = kind == 2;
                                       g.m_nComplexity = complexity;
                                       g.m_nSidesGiven = 1;
                                       g.settingsToDialog();
                                   } };
        }
    }
    cases << inverseTrigCase("all three sides", [](G& g) { g.m_nSidesGiven = 0; })
          << inverseTrigCase("two sides, simple", [](G& g) { g.m_nSimpleOrientation = 1; });
    return cases;
}

std::string inverseTrigAngleSympy(const MExpQuestion& q)
{
    Shown shown;
    if (!readShown(q, shown))
        return std::string();
    if (shown.value) {
        const QString inverse = QLatin1Char('a') + shown.name;
        return QStringLiteral("%1(Rational('%2'))*180/pi").arg(inverse, shown.number).toStdString();
    }
    const double* s = shown.sides;
    auto n = [](double v) { return QString::number(v, 'g', 15); };
    QString angle;
    if (s[0] > 0 && s[1] > 0)
        angle = QStringLiteral("atan(Rational(%1, %2))").arg(n(s[1]), n(s[0]));
    else if (s[1] > 0 && s[2] > 0)
        angle = QStringLiteral("asin(Rational(%1, %2))").arg(n(s[1]), n(s[2]));
    else
        angle = QStringLiteral("acos(Rational(%1, %2))").arg(n(s[0]), n(s[2]));
    return (angle + QStringLiteral("*180/pi")).toStdString();
}

std::string degreeChoiceToSympy(const MMathList& choice)
{
    QString text = choice.count() == 1 && choice.at(0) ? choice.at(0)->toText().toQString() : QStringLiteral("?");
    if (text.endsWith(kDegree))
        text.chop(1);
    return text.toStdString();
}
