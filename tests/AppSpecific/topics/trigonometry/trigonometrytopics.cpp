/*
 * Describes three trigonometry topics to the shared topic tests: finding an angle, finding a ratio
 * and finding a side. Each topic joins a generator class with an answer checker, a step that sets
 * odd option values and a test of what they load as; the case lists add option variants to the
 * presets. The checkers read the question back from its text or its triangle, work the answer out
 * again and return the first problem as text, empty when there is none. The Sympy functions turn
 * the same readings into expressions for a second calculation. The last function counts questions
 * whose choices have a given look.
 */
#include "trigonometrytopics.h"

#include "lookcues.h"
#include "choicelooks.h"
#include "topicclasssets.h"

#include "topics/trigonometry/minversetriggenerator.h"
#include "geometry/mtriangle.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "questions/mexpquestion.h"
#include "geometry/mlabel.h"
#include "geometry/mlinesegment.h"
#include "math/mfancytext.h"
#include "math/mverticallist.h"
#include "topics/trigonometry/mfindtrigratiosgenerator.h"
#include "math/mexpression.h"
#include "sympyline.h"
#include "topics/trigonometry/mfindsidetriggenerator.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <QStringList>
#include <algorithm>
#include <functional>

namespace {

constexpr double kPi = 3.14159265358979323846;
const QString kDegree = QStringLiteral("\u00b0");

// Any name other than "sin" and "cos" is worked out as a tangent, so callers have to compare the
// result with what the question shows.
double ratioOf(const QString& name, double radians)
{
    if (name == QLatin1String("sin"))
        return std::sin(radians);
    if (name == QLatin1String("cos"))
        return std::cos(radians);
    return std::tan(radians);
}

// What an angle question shows, in one of two forms. With value set, the name, letter and number
// are filled from the text line; otherwise the triangle and its sides are. The triangle belongs to
// the question, so this must not outlive it.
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
        // A value line has exactly four parts: "sin A = 0.6018" splits into the ratio, the letter,
        // the equals sign and the number. The number stays text, so that its four decimals can be
        // compared as printed.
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
    // Two known sides are enough, and the legs are tried first, so with all three given the
    // hypotenuse is not used. Legs of 3 and 4 give atan(4/3), about 53.13°.
    if (s[0] > 0 && s[1] > 0)
        return std::atan(s[1] / s[0]);
    if (s[1] > 0 && s[2] > 0)
        return std::asin(s[1] / s[2]);
    if (s[0] > 0 && s[2] > 0)
        return std::acos(s[0] / s[2]);
    return std::nan("");
}

// Accepts a whole number of degrees only, then checks it against the value line or against the
// triangle, whichever the question shows.
QString checkInverseTrigAnswer(const MExpQuestion& q)
{
    Shown shown;
    if (!readShown(q, shown))
        return QStringLiteral("the body shows neither a ratio's value nor a triangle");
    const QString answer = q.getChoiceText(q.getCorrectIndex()).toQString();
    if (!answer.endsWith(kDegree))
        return QStringLiteral("the answer %1 has no degree sign").arg(answer);
    bool whole = false;
    // toInt reports failure for text such as "36.9", so an answer with decimals is refused here.
    const int angle = answer.left(answer.size() - 1).toInt(&whole);
    if (!whole)
        return QStringLiteral("the answer %1 is no whole angle").arg(answer);
    if (shown.value) {
        if (shown.letter.size() != 1 || !std::strchr("ABCXYZUVW", shown.letter.at(0).toLatin1()))
            return QStringLiteral("the letter %1 is not from the pool").arg(shown.letter);
        // The check runs forward from the angle to its ratio, because the shown number is already
        // rounded: 37° gives sin 0.60182, printed 0.6018, while the inverse of 0.6018 is not
        // exactly 37°. Adding 0.0 turns a negative zero into a plain one, which would otherwise
        // print with a minus sign.
        const QString expected = QString::asprintf("%.4f", std::round(ratioOf(shown.name, angle * kPi / 180) * 10000) / 10000 + 0.0);
        if (expected != shown.number)
            return QStringLiteral("%1 %2° is %3, not %4").arg(shown.name).arg(angle).arg(expected, shown.number);
        return QString();
    }
    if (!hasLabelText(*shown.triangle, QStringLiteral("?")))
        return QStringLiteral("the asked angle is not marked");
    const double radians = angleFromSides(shown.sides);
    // The test for a finite value comes first, since rounding NaN to an integer has no defined
    // result. For sides 3, 4 and 5 the 53.13° rounds to 53, which must be the answer.
    if (!std::isfinite(radians) || std::lround(radians * 180 / kPi) != angle)
        return QStringLiteral("the labelled sides give %1°, not %2").arg(radians * 180 / kPi).arg(answer);
    double s[3] = { shown.sides[0], shown.sides[1], shown.sides[2] };
    // The geometry check needs all three lengths, so the unlabelled one is filled in by
    // Pythagoras. The hypotenuse is settled first, as both leg formulas use it: hypotenuse 5 and
    // opposite 3 give an adjacent side of 4.
    if (s[2] == 0)
        s[2] = std::hypot(s[0], s[1]);
    else if (s[0] == 0)
        s[0] = std::sqrt(s[2] * s[2] - s[1] * s[1]);
    else if (s[1] == 0)
        s[1] = std::sqrt(s[2] * s[2] - s[0] * s[0]);
    // The asked angle is at vertex 1. The simple orientation is not tested here, as the checker
    // sees only the question and not the options; the generator's own test covers it.
    return triangleGeometryProblem(*shown.triangle, s[2], s[0], s[1], 1, false);
}

} // namespace

MTopicKitTopic inverseTrigTopic()
{
    using G = MInverseTrigGenerator;
    return kitTopic<G>(
        "MInverseTrigGenerator", checkInverseTrigAnswer,
        [](G& g) {
            g.m_nQuestionType = g.m_nUseSine = g.m_nUseCosine = g.m_nUseTangent = g.m_nSimpleOrientation = 5;
            g.m_nSidesGiven = -4;
            // Already in range, so it has to come back as it was while the values around it are
            // pulled in.
            g.m_nComplexity = 1;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control: the flags set, the
            // sides given at the first button.
            return g.m_nQuestionType == 1 && g.m_nUseSine == 1 && g.m_nUseCosine == 1 && g.m_nUseTangent == 1
                && g.m_nSimpleOrientation == 1 && g.m_nSidesGiven == 0 && g.m_nComplexity == 1;
        });
}

QList<MTopicOptions> inverseTrigCases()
{
    using G = MInverseTrigGenerator;
    // Six single-ratio cases, three ratios by two complexities, and two triangle cases follow the
    // presets.
    QList<MTopicOptions> cases = topicPresets();
    const char* const names[] = { "sine", "cosine", "tangent" };
    for (int kind = 0; kind < 3; ++kind) {
        for (int complexity = 0; complexity < 2; ++complexity) {
            const QString name = QStringLiteral("%1 only, %2").arg(QLatin1String(names[kind]),
                                                                   complexity ? "two sides" : "values");
            // kind and complexity are captured by copy because the function is kept in the case
            // and runs after the loops have ended.
            cases << MTopicOptions{ name, [kind, complexity](MGenerator& set) {
                                       auto& g = static_cast<G&>(set);
                                       // The comparisons turn into 1 or 0, so exactly one ratio is
                                       // on in each case.
                                       g.m_nUseSine = kind == 0;
                                       g.m_nUseCosine = kind == 1;
                                       g.m_nUseTangent = kind == 2;
                                       g.m_nComplexity = complexity;
                                       g.m_nSidesGiven = 1;
                                       // Called last, once every field has its value.
                                       g.settingsToDialog();
                                   } };
        }
    }
    cases << topicCase<G>("all three sides", [](G& g) { g.m_nSidesGiven = 0; })
          << topicCase<G>("two sides, simple", [](G& g) { g.m_nSimpleOrientation = 1; });
    return cases;
}

std::string inverseTrigAngleSympy(const MExpQuestion& q)
{
    Shown shown;
    if (!readShown(q, shown))
        return std::string();
    if (shown.value) {
        // An "a" in front of the ratio's name makes the inverse function: "sin" and 0.6018 become
        // asin(Rational('0.6018'))*180/pi. The quotes let SymPy read the decimal exactly instead
        // of as a binary float.
        const QString inverse = QLatin1Char('a') + shown.name;
        return QStringLiteral("%1(Rational('%2'))*180/pi").arg(inverse, shown.number).toStdString();
    }
    const double* s = shown.sides;
    // Fifteen significant digits in 'g' format print a whole side such as 4.0 as "4", which
    // Rational takes as an integer.
    auto n = [](double v) { return QString::number(v, 'g', 15); };
    QString angle;
    // The pairs are tried in the same order as in angleFromSides, so both calculations use the
    // same two sides. Legs 3 and 4 give atan(Rational(4, 3))*180/pi. The last branch is not
    // tested, so it relies on the adjacent side and the hypotenuse being labelled.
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
    // A choice that is not a single object becomes "?", which cannot pass for an angle. Otherwise
    // only the degree sign is cut off: "37°" becomes "37".
    QString text = choice.count() == 1 && choice.at(0) ? choice.at(0)->toText().toQString() : QStringLiteral("?");
    if (text.endsWith(kDegree))
        text.chop(1);
    return text.toStdString();
}

namespace {

// A label may consist of several objects. Fancy text is read through its own getText and the rest
// through toText, and the parts are joined with nothing between them.
QString labelText(const MLabel& label)
{
    QStringList parts;
    const MMathList& content = label.content();
    for (int i = 0; i < content.count(); ++i) {
        const MMathObject* object = content.at(i);
        if (!object)
            continue;
        if (object->type() == kMathObjectFancyText)
            parts << static_cast<const MFancyText*>(object->getObject())->getText().toQString();
        else
            parts << object->toText().toQString();
    }
    return parts.join(QString());
}

// Recursive, because labels also sit inside the side figures and not just directly in the polygon.
void forEachLabel(const MShape& shape, const std::function<void(const MLabel&)>& visit)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* element = shape.elementAt(i);
        if (const auto* label = dynamic_cast<const MLabel*>(element))
            visit(*label);
        else if (const auto* inner = dynamic_cast<const MShape*>(element))
            forEachLabel(*inner, visit);
    }
}

const MTriangle* triangleIn(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list.at(i);
        if (!object)
            continue;
        // A shape ends the search in this list whether or not it is a triangle. Callers take null
        // as no triangle shown.
        if (object->type() == kMathObjectShape)
            return dynamic_cast<const MTriangle*>(static_cast<const MShape*>(object->getObject()));
        if (object->type() == kMathObjectVerticalList) {
            const auto* rows = static_cast<const MVerticalList*>(object->getObject());
            for (int r = 0; r < rows->count(); ++r) {
                if (const MTriangle* t = triangleIn(*rows->row(r)))
                    return t;
            }
        }
    }
    return nullptr;
}

double distance(const MPoint& a, const MPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Vertex n as the corner shared by side n - 1 (side 3 for vertex 1) and
// side n: a reflection reverses the sides, so the polygon's own start
// points move on by one while the corners stay.
MPoint corner(const MTriangle& t, int n)
{
    const MLineSegment* before = t.sideAt(n == 1 ? 3 : n - 1);
    const MLineSegment* after = t.sideAt(n);
    // Without both sides there is no corner to find, and a default point is returned.
    if (!before || !after)
        return MPoint();
    // Neither side's direction is relied on: all four pairs of ends are measured and the nearest
    // pair wins. The result is the end that belongs to the side after the vertex.
    const MPoint ends[] = { after->pointAt(0), after->pointAt(1) };
    const MPoint others[] = { before->pointAt(0), before->pointAt(1) };
    MPoint best = ends[0];
    double nearest = 1e300;
    for (const MPoint& e : ends) {
        for (const MPoint& o : others) {
            if (distance(e, o) < nearest) {
                nearest = distance(e, o);
                best = e;
            }
        }
    }
    return best;
}

} // namespace

const MTriangle* bodyTriangle(const MExpQuestion& question)
{
    return triangleIn(question.bodyList());
}

QString sideLabel(const MTriangle& t, int side)
{
    QStringList texts;
    // One side may carry several labels. The blank between them keeps two numbers from running
    // together into a third.
    if (const MLineSegment* s = t.sideAt(side))
        forEachLabel(*s, [&](const MLabel& label) { texts << labelText(label); });
    return texts.join(QLatin1Char(' '));
}

QString vertexLetter(const MTriangle& t, int vertex)
{
    const MPoint v = corner(t, vertex);
    QString best;
    double nearest = 1e300;
    // Only the polygon's own labels: side and angle labels sit in the side figures.
    for (int i = 0; i < t.elementCount(); ++i) {
        const auto* label = dynamic_cast<const MLabel*>(t.elementAt(i));
        if (!label)
            continue;
        const QString text = labelText(*label);
        // Numbers, degree texts and longer labels are left out, so only a one-letter name can be
        // chosen, however near another label lies.
        if (text.size() != 1 || !text.at(0).isLetter())
            continue;
        const double d = distance(label->position(), v);
        if (d < nearest) {
            nearest = d;
            best = text;
        }
    }
    return best;
}

MPoint triangleCorner(const MTriangle& t, int n)
{
    return corner(t, n);
}

QStringList figureLabelTexts(const MShape& shape)
{
    QStringList texts;
    forEachLabel(shape, [&](const MLabel& label) { texts << labelText(label); });
    return texts;
}

bool hasLabelText(const MShape& shape, const QString& text)
{
    bool found = false;
    forEachLabel(shape, [&](const MLabel& label) { found = found || labelText(label) == text; });
    return found;
}

// Tests the drawing in a fixed order and reports only the first problem: length of the hypotenuse,
// right angle, labels against drawn lengths, and the simple orientation if asked for.
QString triangleGeometryProblem(const MTriangle& t, double hypotenuse, double leg1, double leg2, int markedVertex,
                                bool simple)
{
    const MPoint v1 = corner(t, 1);
    const MPoint v2 = corner(t, 2);
    const MPoint v3 = corner(t, 3);
    const double drawn[] = { distance(v1, v2), distance(v2, v3), distance(v3, v1) };
    // The scale: width 1800, then shrunk to the area of the bounding box and to the height.
    double scale = 1800 / hypotenuse;
    const double altitude = leg1 * leg2 / hypotenuse;
    // In an 8-15-17 triangle 1800 across gives an altitude of about 747, and the box of about 1.35
    // million is over the limit. The scale shrinks by the square root of 1000000 / box, about
    // 0.86, as it acts on width and height alike. The hypotenuse is then expected to be about 1552
    // long.
    const double box = hypotenuse * scale * altitude * scale;
    if (box > 1000000)
        scale *= std::sqrt(1000000 / box);
    if (altitude * scale > 1400)
        scale *= 1400 / (altitude * scale);
    const double expected = hypotenuse * scale;
    if (std::fabs(drawn[2] - expected) > 0.01 * expected)
        return QStringLiteral("the hypotenuse is drawn %1 long, not %2").arg(drawn[2]).arg(expected);
    const double dot = (v1.x - v2.x) * (v3.x - v2.x) + (v1.y - v2.y) * (v3.y - v2.y);
    // Measured against the product of the legs, so the same closeness to 90° is asked of small and
    // large figures.
    if (std::fabs(dot) > 1e-6 * drawn[0] * drawn[1])
        return QStringLiteral("the angle at vertex 2 is not right");
    // Labelled sides: the number over the drawn length is one scale.
    double ratio = 0;
    for (int side = 1; side <= 3; ++side) {
        bool isNumber = false;
        const double value = sideLabel(t, side).toDouble(&isNumber);
        // Only numeric labels are compared, so a side marked "x" or left blank is passed over.
        // With a single number there is nothing to compare it with.
        if (!isNumber)
            continue;
        const double r = value / drawn[side - 1];
        if (ratio == 0)
            ratio = r;
        else if (std::fabs(r - ratio) > 0.01 * ratio)
            return QStringLiteral("the label of side %1 (%2) is not in proportion").arg(side).arg(value);
    }
    if (simple) {
        const MPoint marked = markedVertex == 1 ? v1 : v3;
        const MPoint other = markedVertex == 1 ? v3 : v1;
        // The corners come from turned coordinates, so level and upright are tested to within one
        // drawing unit.
        const double tolerance = 1;
        if (std::fabs(marked.y - v2.y) > tolerance || marked.x >= v2.x || std::fabs(other.x - v2.x) > tolerance
            || other.y <= v2.y)
            return QStringLiteral("not the simple orientation: (%1, %2) (%3, %4) (%5, %6)")
                .arg(v1.x).arg(v1.y).arg(v2.x).arg(v2.y).arg(v3.x).arg(v3.y);
    }
    return QString();
}

namespace {

QString objectText(const MMathObject* object)
{
    return object ? object->toText().toQString() : QString();
}

// The value is rounded before printing, and std::round takes ties away from zero: 0.28125 becomes
// 2812.5, then 2813, and prints as 0.2813. The added 0.0 keeps a negative zero from printing with
// a minus sign.
QString fourPlaces(double value)
{
    return QString::asprintf("%.4f", std::round(value * 10000) / 10000 + 0.0);
}

// Every choice a number no larger than 1000 in size.
QString choicesProblem(const MExpQuestion& q)
{
    for (int i = 0; i < q.getNumChoices(); ++i) {
        MMathList choice;
        q.getChoice(i, choice);
        double v = 0;
        bool number = false;
        const MMathObject* object = choice.count() == 1 ? choice.at(0) : nullptr;
        if (object && object->type() == kMathObjectExpression)
            number = static_cast<const MExpression*>(object->getObject())->evaluate(&v) != 0;
        else
            v = objectText(object).toDouble(&number);
        // The limit leaves room for the tangent of 89°, about 57.3, but stops the huge number that
        // floating point gives near 90°.
        if (!number || !std::isfinite(v) || std::fabs(v) > 1000)
            return QStringLiteral("choice %1 (%2) is no plausible ratio").arg(i).arg(q.getChoiceText(i).toQString());
    }
    return QString();
}

// The body decides the check: a text line asks for a ratio of a stated angle, a vertical list for
// a ratio in a triangle. After the answer itself all choices are tested for plausible size.
QString checkTrigRatiosAnswer(const MExpQuestion& q)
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
        // %3s reads at most three characters, which with the closing zero fills name exactly. Both
        // parts must be read, so a line without an angle is refused here.
        if (std::sscanf(first->toText().constData(), "%3s %i", name, &angle) != 2 || angle < 0 || angle > 90)
            return QStringLiteral("the body names no ratio of a whole angle");
        const QString expected = fourPlaces(ratioOf(QString::fromLatin1(name), angle * kPi / 180));
        // Compared as text, so the number of decimals counts too: for "sin 37" the answer must be
        // exactly "0.6018".
        if (objectText(stated) != expected)
            return QStringLiteral("the answer %1 is not %2").arg(objectText(stated), expected);
        return choicesProblem(q);
    }
    const MTriangle* t = bodyTriangle(q);
    // The list type is tested as well, because the question line is taken from its first row just
    // below.
    if (!t || first->type() != kMathObjectVerticalList)
        return QStringLiteral("the body holds no triangle");
    const MMathList& asked = *static_cast<const MVerticalList*>(first->getObject())->row(0);
    if (asked.count() != 2)
        return QStringLiteral("the first row is not a ratio of a letter");
    const QString name = objectText(asked.at(0)).trimmed();
    const QString letter = objectText(asked.at(1));
    // The letter in the question has to be the one drawn nearest vertex 1, where the asked angle
    // is.
    if (letter != vertexLetter(*t, 1))
        return QStringLiteral("the asked angle %1 is not at the marked vertex").arg(letter);
    if (vertexLetter(*t, 2) != QLatin1String("B") && vertexLetter(*t, 2) != QLatin1String("Y"))
        return QStringLiteral("the right angle is %1").arg(vertexLetter(*t, 2));
    const int adjacent = sideLabel(*t, 1).toInt();
    const int opposite = sideLabel(*t, 2).toInt();
    const int hypotenuse = sideLabel(*t, 3).toInt();
    // toInt gives 0 for a missing or fractional label, which the first two tests catch for the
    // legs. The hypotenuse needs no such test, since the squares of two positive legs never add up
    // to 0.
    if (adjacent <= 0 || opposite <= 0 || adjacent * adjacent + opposite * opposite != hypotenuse * hypotenuse)
        return QStringLiteral("the sides %1, %2, %3 are no right triangle").arg(adjacent).arg(opposite).arg(hypotenuse);
    const QString geometry = triangleGeometryProblem(*t, hypotenuse, adjacent, opposite, 1, false);
    if (!geometry.isEmpty())
        return geometry;
    // For adjacent 3, opposite 4 and hypotenuse 5 this gives sin 4/5, cos 3/5 and tan 4/3.
    const double top = name == QLatin1String("cos") ? adjacent : opposite;
    const double bottom = name == QLatin1String("tan") ? adjacent : hypotenuse;
    if (stated && stated->type() == kMathObjectExpression) {
        double v = 0;
        const auto* e = static_cast<const MExpression*>(stated->getObject());
        // Fractions are compared by value, so a reduced one is accepted: 3/5 passes for sides 6
        // and 10. The small tolerance covers floating-point rounding only.
        if (!e->evaluate(&v) || std::fabs(v - top / bottom) > 1e-12)
            return QStringLiteral("the answer %1 is not %2/%3").arg(objectText(stated)).arg(top).arg(bottom);
    } else if (objectText(stated) != fourPlaces(top / bottom)) {
        return QStringLiteral("the answer %1 is not %2").arg(objectText(stated), fourPlaces(top / bottom));
    }
    return choicesProblem(q);
}

// Values outside their controls, two above the upper end and one below the lower, so loading is
// tested at both ends.
struct OutOfRange
{
    qint32 flag = 5;
    qint32 accuracy = 7;
    qint32 complexity = -2;
};

} // namespace

MTopicKitTopic trigRatiosTopic()
{
    using G = MFindTrigRatiosGenerator;
    return kitTopic<G>(
        "MFindTrigRatiosGenerator", checkTrigRatiosAnswer,
        [](G& g) {
            const OutOfRange v;
            g.m_nQuestionType = g.m_nUseSine = g.m_nUseCosine = g.m_nUseTangent = g.m_nSimpleOrientation = v.flag;
            g.m_nAccuracy = v.accuracy;
            g.m_nComplexity = v.complexity;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control: the flags set, the
            // accuracy at the last button, the complexity at the first.
            return g.m_nQuestionType == 1 && g.m_nUseSine == 1 && g.m_nUseCosine == 1 && g.m_nUseTangent == 1
                && g.m_nSimpleOrientation == 1 && g.m_nAccuracy == 1 && g.m_nComplexity == 0;
        });
}

QList<MTopicOptions> trigRatiosCases()
{
    using G = MFindTrigRatiosGenerator;
    QList<MTopicOptions> cases = topicPresets();
    const char* const names[] = { "sine", "cosine", "tangent" };
    for (int kind = 0; kind < 3; ++kind) {
        for (int complexity = 0; complexity < 2; ++complexity) {
            const QString name = QStringLiteral("%1 only, %2").arg(QLatin1String(names[kind]),
                                                                   complexity ? "triangles" : "angles");
            cases << MTopicOptions{ name, [kind, complexity](MGenerator& set) {
                                       auto& g = static_cast<G&>(set);
                                       g.m_nUseSine = kind == 0;
                                       g.m_nUseCosine = kind == 1;
                                       g.m_nUseTangent = kind == 2;
                                       g.m_nComplexity = complexity;
                                       // The angle cases run with accuracy 1 and the triangle
                                       // cases with 0. Rounded answers for triangles get a case of
                                       // their own at the end of the list.
                                       g.m_nAccuracy = complexity ? 0 : 1;
                                       g.settingsToDialog();
                                   } };
        }
    }
    cases << topicCase<G>("triangles rounded, simple", [](G& g) {
        g.m_nAccuracy = 1;
        g.m_nSimpleOrientation = 1;
    });
    return cases;
}

std::string trigChoiceToSympy(const MMathList& choice)
{
    const MMathObject* object = choice.count() == 1 ? choice.at(0) : nullptr;
    // A text choice is already a decimal and goes through unchanged; other choices need converting
    // from an expression.
    if (object && object->type() == kMathObjectText)
        return object->toText().toQString().toStdString();
    return choiceToSympy(choice);
}

namespace {

// What the figure shows: the angle at vertex 3, and the given and the asked
// side (1 opposite, 2 adjacent, 3 hypotenuse as seen from that angle).
struct ShownSides
{
    // Borrowed from the question, which must live longer. In the numbers that follow 0 means not
    // found, which works because sides are counted from 1.
    const MTriangle* triangle = nullptr;
    int angle = 0;
    int given = 0;
    int asked = 0;
    int length = 0;
};

// Sorts the figure's labels by their form: a degree sign marks the angle, "x" the asked side and
// any other side label the given length.
bool readShownSides(const MExpQuestion& q, ShownSides& s)
{
    s.triangle = bodyTriangle(q);
    if (!s.triangle)
        return false;
    for (const QString& text : figureLabelTexts(*s.triangle)) {
        if (text.endsWith(QStringLiteral("\u00b0")))
            s.angle = text.chopped(1).toInt();
    }
    for (int side = 1; side <= 3; ++side) {
        const QString label = sideLabel(*s.triangle, side);
        if (label == QLatin1String("x"))
            s.asked = side;
        else if (!label.isEmpty()) {
            s.given = side;
            // A length that is not a whole number reads as 0 and makes the final test fail, as
            // does a figure without an angle, a given side or an x.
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

// Chooses the one ratio that links the two sides. From the hypotenuse x is g*sin(t) or g*cos(t),
// and towards it the same functions divide. Between the legs the opposite side divided by the
// tangent gives the adjacent one, and the other way round it multiplies.
Form formOf(int given, int asked)
{
    if (given == 3)
        return { false, asked == 1 ? "sin" : "cos" };
    if (asked == 3)
        return { true, given == 1 ? "sin" : "cos" };
    // Legs: the tangent.
    return { given == 1, "tan" };
}

// Works x out at full precision; the caller rounds. A hypotenuse of 10 and an angle of 30° give 5
// for the opposite side.
double valueOf(const ShownSides& s)
{
    const Form f = formOf(s.given, s.asked);
    const double r = s.angle * kPi / 180;
    const double v = QLatin1String(f.function) == QLatin1String("sin") ? std::sin(r)
        : QLatin1String(f.function) == QLatin1String("cos")            ? std::cos(r)
                                                                          : std::tan(r);
    return f.divide ? s.length / v : s.length * v;
}

QString checkFindSideAnswer(const MExpQuestion& q)
{
    ShownSides s;
    if (!readShownSides(q, s))
        return QStringLiteral("the figure shows no angle, given side and x");
    if (s.angle < 15 || s.angle > 75)
        return QStringLiteral("the angle %1 is outside 15 to 75").arg(s.angle);
    const double x = valueOf(s);
    // The answer is compared as text with one decimal: 10*sin(35°) is 5.736, so "5.7" is expected.
    const QString expected = QString::asprintf("%.1f", std::round(x * 10) / 10);
    const QString answer = q.getChoiceText(q.getCorrectIndex()).toQString();
    if (answer != expected)
        return QStringLiteral("the answer %1 is not %2").arg(answer, expected);
    // Indexed by side number from 1 to 3, so the first slot stays unused.
    double sides[4] = { 0, 0, 0, 0 };
    sides[s.given] = s.length;
    sides[s.asked] = x;
    // The side numbers add up to 6, so the one left over follows by subtraction: hypotenuse 3 and
    // side 1 leave side 2. When a leg is left over, 3 - third is the other leg.
    const int third = 6 - s.given - s.asked;
    sides[third] = third == 3 ? std::hypot(sides[1], sides[2])
                              : std::sqrt(sides[3] * sides[3] - sides[3 - third] * sides[3 - third]);
    for (int i = 0; i < q.getNumChoices(); ++i) {
        bool number = false;
        const double v = q.getChoiceText(i).toQString().toDouble(&number);
        // Wrong choices need only be numbers that are not negative; zero is let through.
        if (!number || v < 0)
            return QStringLiteral("choice %1 is no length").arg(i);
    }
    // The angle is at vertex 3 in this topic. The unrounded x is used, so the rounding of the
    // answer does not distort the expected proportions.
    return triangleGeometryProblem(*s.triangle, sides[3], sides[1], sides[2], 3, false);
}

} // namespace

MTopicKitTopic findSideTopic()
{
    using G = MFindSideTrigGenerator;
    return kitTopic<G>(
        "MFindSideTrigGenerator", checkFindSideAnswer,
        [](G& g) {
            g.m_nQuestionType = g.m_nUseSine = g.m_nUseCosine = g.m_nUseTangent = g.m_nSimpleOrientation = 5;
            g.m_nSideSize = 42;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control: the flags set, the
            // size at the slider's last position.
            return g.m_nQuestionType == 1 && g.m_nUseSine == 1 && g.m_nUseCosine == 1 && g.m_nUseTangent == 1
                && g.m_nSimpleOrientation == 1 && g.m_nSideSize == 9;
        });
}

QList<MTopicOptions> findSideCases()
{
    using G = MFindSideTrigGenerator;
    QList<MTopicOptions> cases = topicPresets();
    // Each case changes only the fields it names. The two size cases stand at the ends of the
    // slider, 0 and 9.
    cases << topicCase<G>("sine only", [](G& g) { g.m_nUseCosine = g.m_nUseTangent = 0; })
          << topicCase<G>("cosine only", [](G& g) { g.m_nUseSine = g.m_nUseTangent = 0; })
          << topicCase<G>("tangent only", [](G& g) { g.m_nUseSine = g.m_nUseCosine = 0; })
          << topicCase<G>("shortest sides", [](G& g) { g.m_nSideSize = 0; })
          << topicCase<G>("longest sides, simple", [](G& g) {
                 g.m_nSideSize = 9;
                 g.m_nSimpleOrientation = 1;
             });
    return cases;
}

std::string findSideSympy(const MExpQuestion& q)
{
    ShownSides s;
    if (!readShownSides(q, s))
        return std::string();
    // Uses the same formOf as the checker, but leaves the calculation to SymPy: a hypotenuse of 10
    // and 35° with the opposite side asked give 10*sin(35*pi/180). An unreadable figure gives an
    // empty string.
    const Form f = formOf(s.given, s.asked);
    return QStringLiteral("%1%2%3(%4*pi/180)")
        .arg(s.length)
        .arg(f.divide ? QLatin1Char('/') : QLatin1Char('*'))
        .arg(QLatin1String(f.function))
        .arg(s.angle)
        .toStdString();
}

// Counts two things separately: questions where the right answer alone has the look, and questions
// where some wrong choice shows the given value of it. One question can add to both counts.
MLookCount countLook(const MTopicKitTopic& topic, const MTopicOptions& options, int look, const QString& value,
                     unsigned seed, int count)
{
    MLookCount found;
    // The first count finds a look by its name and the second by its number, so both forms are
    // needed.
    const QString name = choiceLookName(look);
    forEachTopicQuestion(topic, options, seed, count, [&](const MExpQuestion& q) {
        if (q.getQuestionType() != kQuestionMultipleChoice)
            return;
        if (answerAloneInLooks(q).contains(name)) {
            ++found.answerAlone;
            found.example = describeChoices(q);
        }
        bool taken = false;
        for (MChoiceFormat format : { MChoiceFormat::kText, MChoiceFormat::kLayout }) {
            const MShownLooks shown = shownLooks(q, format);
            // Both formats feed one flag, so a question counts once however many wrong choices or
            // formats show the value. A choice that was not read is skipped before its values are
            // looked up.
            for (int i = 0; i < shown.choices.size(); ++i)
                taken = taken || (i != shown.answer && shown.choices.at(i).read && shown.choices.at(i).values.at(look) == value);
        }
        if (taken) {
            ++found.wrongTaking;
            // Each hit replaces the example, so the caller sees the last one.
            found.example = describeChoices(q);
        }
    }, true);
    return found;
}
