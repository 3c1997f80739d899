#include "lineartopics.h"

#include "topics/linear/mslopegenerator.h"

#include "../systems/systemstopics.h"
#include "figurereadback.h"
#include "sympyline.h"

#include "questions/mexpquestion.h"
#include "geometry/mgeometrygraph.h"
#include "math/mequation.h"
#include "math/mmathobject.h"
#include "math/morderedpair.h"

#include <cmath>

namespace {

// Values no control of the dialogs offers.
constexpr qint32 kBadRadio = 7;
constexpr qint32 kBadFlag = 5;
// Read-back slopes agree this closely (graph units are plotted in hundredths).
constexpr double kSlopeTolerance = 0.02;
constexpr double kExact = 1e-9;

bool valueOf(const MExpression& e, double& out)
{
    return e.evaluate(&out) != 0 && std::isfinite(out);
}

bool sameSlope(const std::optional<double>& a, const std::optional<double>& b, double tolerance)
{
    if (!a || !b)
        return !a && !b;
    return std::fabs(*a - *b) <= tolerance;
}

std::optional<double> perpendicularTo(const std::optional<double>& m)
{
    if (!m)
        return 0.0;
    if (std::fabs(*m) < kExact)
        return std::nullopt;
    return -1 / *m;
}

QString describe(const std::optional<double>& m)
{
    return m ? QString::number(*m) : QStringLiteral("undefined");
}

// The slope each kind of question asks for, from what it shows.
QString slopeAnswer(const MExpQuestion& q)
{
    std::optional<double> stated;
    if (!readSlopeChoice(correctChoice(q), stated))
        return QStringLiteral("the answer is neither a number nor \"Undefined\"");
    const QString instruction = QString::fromUtf8(q.getInstructionText().constData());
    const MMathList& body = q.bodyList();
    std::optional<double> expected;
    double tolerance = kExact;
    if (const MGeometryGraph* plane = graphOf(onlyObject(body))) {
        if (!readPlottedSlope(*plane, expected))
            return QStringLiteral("the graph shows no line");
        tolerance = kSlopeTolerance;
    } else if (body.count() == 3 && body.at(0)->type() == kMathObjectOrderedPair) {
        const auto* p = static_cast<const MOrderedPair*>(body.at(0)->getObject());
        const auto* r = static_cast<const MOrderedPair*>(body.at(2)->getObject());
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!valueOf(p->first(), x1) || !valueOf(p->second(), y1) || !valueOf(r->first(), x2)
            || !valueOf(r->second(), y2))
            return QStringLiteral("the points do not read");
        if (x1 == x2 && y1 == y2)
            return QStringLiteral("the two points are one");
        if (x1 != x2)
            expected = (y2 - y1) / (x2 - x1);
    } else if (const MMathObject* o = onlyObject(body); o && o->type() == kMathObjectEquation) {
        const auto* e = static_cast<const MEquation*>(o->getObject());
        const MReadLine line = readLine(e->left(), e->right());
        if (!line.linear)
            return QStringLiteral("the equation is not a line");
        if (std::fabs(line.b) > kExact)
            expected = -line.a / line.b;
        if (instruction.contains(QLatin1String("perpendicular")))
            expected = perpendicularTo(expected);
    } else {
        return QStringLiteral("the body is none of the three kinds");
    }
    if (!sameSlope(stated, expected, tolerance))
        return QStringLiteral("the answer is %1, the slope %2").arg(describe(stated), describe(expected));
    for (int i = 0; i < q.getNumChoices(); ++i) {
        std::optional<double> wrong;
        if (i != q.getCorrectIndex() && readSlopeChoice(q.choiceAt(i), wrong) && sameSlope(wrong, expected, kExact))
            return QStringLiteral("the wrong choice %1 is right too").arg(i);
    }
    return QString();
}

template <class G>
MTopicKitTopic kitTopic(const char* className, std::function<QString(const MExpQuestion&)> rule,
                        std::function<void(G&)> outOfRange, std::function<bool(const G&)> loadedAsStored)
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = className;
    topic.checkAnswer = std::move(rule);
    topic.writeOutOfRange = [outOfRange](MGenerator& set) {
        outOfRange(static_cast<G&>(set));
        set.settingsToDialog();
    };
    topic.checkLoadedOutOfRange = [loadedAsStored](const MGenerator& set) {
        return loadedAsStored(static_cast<const G&>(set)) ? QString()
                                                          : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}

} // namespace

// --- readers ---------------------------------------------------------------------------------

const MMathObject* onlyObject(const MMathList& list)
{
    return list.count() == 1 ? list.at(0) : nullptr;
}

const MGeometryGraph* graphOf(const MMathObject* o)
{
    return o && o->type() == kMathObjectShape
        ? dynamic_cast<const MGeometryGraph*>(static_cast<const MShape*>(o->getObject()))
        : nullptr;
}

const MMathList& correctChoice(const MExpQuestion& q)
{
    return q.choiceAt(q.getCorrectIndex());
}

bool readSlopeChoice(const MMathList& choice, std::optional<double>& slope)
{
    const MMathObject* o = onlyObject(choice);
    if (!o)
        return false;
    if (o->type() == kMathObjectText) {
        slope.reset();
        return o->toText() == "Undefined";
    }
    double v = 0;
    if (o->type() != kMathObjectExpression || !valueOf(*static_cast<const MExpression*>(o->getObject()), v))
        return false;
    slope = v;
    return true;
}

bool readPlottedSlope(const MGeometryGraph& plane, std::optional<double>& slope)
{
    const MPlaneReadBack read = readPlane(plane);
    QPointF first;
    QPointF last;
    double widest = -1;
    for (const QVector<QPointF>& curve : read.curves) {
        for (const QPointF& p : curve) {
            for (const QPointF& r : curve) {
                const double d = std::hypot(p.x() - r.x(), p.y() - r.y());
                if (d > widest) {
                    widest = d;
                    first = p;
                    last = r;
                }
            }
        }
    }
    if (widest < 1)
        return false;
    if (std::fabs(last.x() - first.x()) < kSlopeTolerance)
        slope.reset();
    else
        slope = (last.y() - first.y()) / (last.x() - first.x());
    return true;
}

std::string slopeToSympy(const MMathList& choice)
{
    const MMathObject* o = onlyObject(choice);
    if (o && o->type() == kMathObjectText)
        return o->toText() == "Undefined" ? "undefined" : "?";
    return choiceToSympy(choice);
}

// --- the topics -----------------------------------------------------------------------------------

MTopicKitTopic slopeTopic()
{
    using G = MSlopeGenerator;
    return kitTopic<G>(
        "MSlopeGenerator", slopeAnswer,
        [](G& g) {
            g.m_nComplexity = kBadRadio;
            g.m_nEquationForm = -kBadRadio;
            g.m_nQuestionType = g.m_bDrawPoints = kBadFlag;
        },
        [](const G& g) {
            return g.m_nComplexity == kBadRadio && g.m_nEquationForm == -kBadRadio && g.m_bDrawPoints == kBadFlag;
        });
}

QList<MTopicOptions> slopeCases()
{
    using G = MSlopeGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << linearCase<G>("two points", [](G& g) { g.m_nComplexity = 1; })
          << linearCase<G>("parallel, standard form", [](G& g) {
                 g.m_nComplexity = 3;
                 g.m_nEquationForm = 0;
             })
          << linearCase<G>("perpendicular, slope-intercept form", [](G& g) { g.m_nComplexity = 4; })
          << linearCase<G>("the line, any form", [](G& g) {
                 g.m_nComplexity = 2;
                 g.m_nEquationForm = 2;
             });
    return cases;
}
