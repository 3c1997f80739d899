/*
 * Works out the answer of a generated question a second time from its figure and compares it with
 * the keyed choice. readShown turns the triangle's labels into an angle, a given side and an asked
 * side; formOf picks the ratio that links them, valueOf evaluates it for checkAnswer, and
 * findSideSympy writes the same form as text for SymPy. findSideTopic hands the check to the kit
 * along with a set of out-of-range settings, and findSideCases adds narrower option cases to the
 * presets.
 */
#include "findsidetopic.h"

#include "trigfigure.h"

#include "topics/trigonometry/mfindsidetriggenerator.h"

#include "geometry/mtriangle.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "questions/mexpquestion.h"
#include "topics/algebra1topics.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// What the figure shows: the angle at vertex 3, and the given and the asked
// side (1 opposite, 2 adjacent, 3 hypotenuse as seen from that angle).
struct Shown
{
    const MTriangle* triangle = nullptr;
    int angle = 0;
    int given = 0;
    int asked = 0;
    int length = 0;
};

// Fills s from the labels, and returns false when the angle, the given side or x is missing. A
// label that is no whole number becomes 0 through toInt() and fails the last test.
bool readShown(const MExpQuestion& q, Shown& s)
{
    s.triangle = bodyTriangle(q);
    if (!s.triangle)
        return false;
    for (const QString& text : figureLabelTexts(*s.triangle)) {
        if (text.endsWith(QStringLiteral("\u00b0")))
            s.angle = text.chopped(1).toInt();
    }
    // The side without a label is passed over; checkAnswer works it out later as the third side.
    for (int side = 1; side <= 3; ++side) {
        const QString label = sideLabel(*s.triangle, side);
        if (label == QLatin1String("x"))
            s.asked = side;
        else if (!label.isEmpty()) {
            s.given = side;
            s.length = label.toInt();
        }
    }
    return s.angle > 0 && s.given && s.asked && s.length > 0;
}

// The form of x from the given side and the angle: "g*sin(t)" and the like.
struct Form
{
    bool divide;
    const char* function;
};

// Opposite = hypotenuse * sin, adjacent = hypotenuse * cos, opposite = adjacent * tan, solved for
// the asked side. Given 1 and asked 2 is g/tan(t). The two sides differ, since readShown takes
// each from its own side's label.
Form formOf(int given, int asked)
{
    if (given == 3)
        return { false, asked == 1 ? "sin" : "cos" };
    if (asked == 3)
        return { true, given == 1 ? "sin" : "cos" };
    // Legs: the tangent.
    return { given == 1, "tan" };
}

// A given hypotenuse of 10 at 30 degrees with the opposite leg asked is 10 * sin(30°) = 5.
double valueOf(const Shown& s)
{
    const Form f = formOf(s.given, s.asked);
    const double r = s.angle * kPi / 180;
    const double v = QLatin1String(f.function) == QLatin1String("sin") ? std::sin(r)
        : QLatin1String(f.function) == QLatin1String("cos")            ? std::cos(r)
                                                                          : std::tan(r);
    return f.divide ? s.length / v : s.length * v;
}

QString checkAnswer(const MExpQuestion& q)
{
    Shown s;
    if (!readShown(q, s))
        return QStringLiteral("the figure shows no angle, given side and x");
    if (s.angle < 15 || s.angle > 75)
        return QStringLiteral("the angle %1 is outside 15 to 75").arg(s.angle);
    const double x = valueOf(s);
    // The tenth is rounded before printing, and the texts are compared, so a whole length must
    // keep its zero: 16 has to read "16.0".
    const QString expected = QString::asprintf("%.1f", std::round(x * 10) / 10);
    const QString answer = q.getChoiceText(q.getCorrectIndex()).toQString();
    if (answer != expected)
        return QStringLiteral("the answer %1 is not %2").arg(answer, expected);
    double sides[4] = { 0, 0, 0, 0 };
    sides[s.given] = s.length;
    sides[s.asked] = x;
    // The side numbers 1, 2 and 3 add up to 6, which leaves the unused one. If that is a leg, 3 -
    // third is the other leg: third 1 takes leg 2 from the hypotenuse.
    const int third = 6 - s.given - s.asked;
    sides[third] = third == 3 ? std::hypot(sides[1], sides[2])
                              : std::sqrt(sides[3] * sides[3] - sides[3 - third] * sides[3 - third]);
    for (int i = 0; i < q.getNumChoices(); ++i) {
        bool number = false;
        const double v = q.getChoiceText(i).toQString().toDouble(&number);
        if (!number || v < 0)
            return QStringLiteral("choice %1 is no length").arg(i);
    }
    // The drawing is checked against the unrounded lengths, with the shown angle at vertex 3.
    return triangleGeometryProblem(*s.triangle, sides[3], sides[1], sides[2], 3, false);
}

} // namespace

MTopicKitTopic findSideTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = "MFindSideTrigGenerator";
    topic.checkAnswer = checkAnswer;
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MFindSideTrigGenerator&>(set);
        g.m_nQuestionType = g.m_nUseSine = g.m_nUseCosine = g.m_nUseTangent = g.m_nSimpleOrientation = 5;
        g.m_nSideSize = 42;
        g.settingsToDialog();
    };
    // No clamp: a slider position outside 0 to 9 gives the largest length 13.
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        // The values must come back exactly as written, 5 and 42; the range shows up in
        // largestSide() instead.
        const auto& g = static_cast<const MFindSideTrigGenerator&>(set);
        const bool same = g.m_nQuestionType == 5 && g.m_nUseSine == 5 && g.m_nUseCosine == 5 && g.m_nUseTangent == 5
            && g.m_nSimpleOrientation == 5 && g.m_nSideSize == 42 && g.largestSide() == 13;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

// The setter is captured by value, so the returned option can outlive this call. The cast needs
// the kit to pass this topic's generator.
MTopicOptions findSideCase(const char* name, const std::function<void(MFindSideTrigGenerator&)>& set)
{
    return { QString::fromLatin1(name), [set](MGenerator& g) {
                auto& topic = static_cast<MFindSideTrigGenerator&>(g);
                set(topic);
                topic.settingsToDialog();
            } };
}

QList<MTopicOptions> findSideCases()
{
    using G = MFindSideTrigGenerator;
    QList<MTopicOptions> cases = topicPresets();
    // Each case changes the fields it names and leaves the others as the generator has them.
    cases << findSideCase("sine only", [](G& g) { g.m_nUseCosine = g.m_nUseTangent = 0; })
          << findSideCase("cosine only", [](G& g) { g.m_nUseSine = g.m_nUseTangent = 0; })
          << findSideCase("tangent only", [](G& g) { g.m_nUseSine = g.m_nUseCosine = 0; })
          << findSideCase("shortest sides", [](G& g) { g.m_nSideSize = 0; })
          << findSideCase("longest sides, simple", [](G& g) {
                 g.m_nSideSize = 9;
                 g.m_nSimpleOrientation = 1;
             });
    return cases;
}

// The form stays exact and unrounded, with the degrees turned into radians: an opposite leg of 12
// at 40 degrees with the adjacent asked gives 12/tan(40*pi/180).
std::string findSideSympy(const MExpQuestion& q)
{
    Shown s;
    if (!readShown(q, s))
        return std::string();
    const Form f = formOf(s.given, s.asked);
    return QStringLiteral("%1%2%3(%4*pi/180)")
        .arg(s.length)
        .arg(f.divide ? QLatin1Char('/') : QLatin1Char('*'))
        .arg(QLatin1String(f.function))
        .arg(s.angle)
        .toStdString();
}
