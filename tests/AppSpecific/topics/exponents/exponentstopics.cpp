/*
 * Checks questions on exponents, exponential graphs and scientific notation against their own
 * content, and describes the four topics and their option cases to the test kit. Each answer
 * checker works the result out from the question: by sample values for exponent expressions, by
 * curve points for graphs, by mantissa and exponent for scientific notation. It also goes through
 * the other choices, which must not match the answer. A checker returns an empty string on success
 * and otherwise the first problem found. The object readers give null for an object of another
 * kind, so the checkers can chain them and test once.
 */
#include "exponentstopics.h"

#include "topicclasssets.h"
#include "printedtext.h"

#include "topics/exponents/mexponentgenerator.h"
#include "topics/exponents/mgraphexponentialgenerator.h"
#include "topics/exponents/mscientificnotationgenerator.h"
#include "topics/exponents/mscinotoperationsgenerator.h"

#include "questions/mexpquestion.h"
#include "geometry/mgeometrygraph.h"
#include "geometry/mlinesegment.h"
#include "geometry/msimplepolyline.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "topics/algebra1topics.h"

#include <QRectF>
#include <QRegularExpression>

#include <clocale>
#include <cmath>
#include <cstdlib>

namespace {

// Values no control of the dialogs offers.
constexpr qint32 kBadSize = 99;
// Also written negated, so that a radio index below its group is tried as well as one above.
constexpr qint32 kBadRadio = 7;
constexpr qint32 kBadFlag = 5;
// Curves lie this close to their function (graph units).
constexpr double kCurveTolerance = 0.05;

// Relative, so that values far below 1 still count as different.
bool sameValue(long double a, long double b, long double relative = 1e-9L)
{
    // There is no absolute floor: 2e-12 and 3e-12 differ here, though an absolute bound of 1e-9
    // would call them equal. Zero therefore matches only zero.
    return a == b || std::fabs(a - b) <= relative * std::max(std::fabs(a), std::fabs(b));
}

const MMathObject* onlyObject(const MMathList& list)
{
    return list.count() == 1 ? list.at(0) : nullptr;
}

const MExpression* expressionOf(const MMathObject* o)
{
    return o && o->type() == kMathObjectExpression ? static_cast<const MExpression*>(o->getObject()) : nullptr;
}

const MEquation* equationOf(const MMathObject* o)
{
    return o && o->type() == kMathObjectEquation ? static_cast<const MEquation*>(o->getObject()) : nullptr;
}

const MGeometryGraph* graphOf(const MMathObject* o)
{
    // The object's type says only that it is a shape, so the dynamic_cast decides whether it is a
    // coordinate plane and gives null for other shapes.
    return o && o->type() == kMathObjectShape ? dynamic_cast<const MGeometryGraph*>(static_cast<const MShape*>(o->getObject()))
                                              : nullptr;
}

const MMathList& correctChoice(const MExpQuestion& q)
{
    return q.choiceAt(q.getCorrectIndex());
}

// --- properties of exponents ---------------------------------------------------------------

// Two points near 1, so that large exponents stay finite.
const double kSamples[2][4] = { { 1.013, 0.991, 1.021, 1.007 }, { 1.007, 1.017, 0.983, 1.011 } };

// The value of the tree, worked out node by node in long double, so that
// powers far beyond a double's range of a built question still compare.
bool treeValue(const MExpression& e, const QString& letters, int sample, long double& value)
{
    // A term is evaluated directly once its letters have their sample values. They are replaced in
    // a copy, since e belongs to the question.
    if (e.kind() == kExpressionTerm) {
        MExpression at = e;
        for (int i = 0; i < letters.size(); ++i)
            at.substituteVariable(letters.at(i).toLatin1(), MExpression(kSamples[sample][i]), 0);
        double v = 0;
        if (!at.evaluate(&v))
            return false;
        value = v;
        return true;
    }
    if (e.childCount() == 0)
        return false;
    long double first = 0;
    if (!treeValue(e.child(0), letters, sample, first))
        return false;
    // Folds the children from the left, starting with the first: a quotient of 12, 3 and 2 gives
    // (12 / 3) / 2 = 2, and a power takes child 0 as its base.
    value = first;
    for (int i = 1; i < e.childCount(); ++i) {
        long double next = 0;
        if (!treeValue(e.child(i), letters, sample, next))
            return false;
        switch (e.kind()) {
        case kExpressionSum:
            value += next;
            break;
        case kExpressionProduct:
            value *= next;
            break;
        case kExpressionQuotient:
            value /= next;
            break;
        case kExpressionPower:
            value = std::pow(value, next);
            break;
        default:
            return false;
        }
    }
    // An overflow or an undefined result, such as a division by zero, counts as no value.
    return std::isfinite(value);
}

// Compares the body and the answer by value at two sample points, so that the result may be
// written in any equal form without a negative exponent.
QString exponentAnswer(const MExpQuestion& q)
{
    const MExpression* body = expressionOf(onlyObject(q.bodyList()));
    const MExpression* answer = expressionOf(onlyObject(correctChoice(q)));
    if (!body || !answer)
        return QStringLiteral("the body or the answer is not one expression");
    if (answer->hasNegativeExponent())
        return QStringLiteral("the answer holds a negative exponent");
    QString letters;
    for (char c = 'a'; c <= 'z'; ++c) {
        if (body->hasVariable(c))
            letters += QLatin1Char(c);
    }
    // A letter's position picks its value from a sample row of four, so the limit of three keeps
    // the index in range.
    if (letters.size() > 3 || letters.contains(QLatin1Char('o')))
        return QStringLiteral("the variables are %1").arg(letters);
    long double expected[2];
    for (int s = 0; s < 2; ++s) {
        long double got = 0;
        if (!treeValue(*body, letters, s, expected[s]) || !treeValue(*answer, letters, s, got))
            return QStringLiteral("no value at the sample point");
        // The right answer is allowed 1e-7, looser than the 1e-9 used for the wrong choices below,
        // so that rounding in large powers does not fail it.
        if (!sameValue(expected[s], got, 1e-7L))
            return QStringLiteral("the answer %1 is not the body's value %2").arg(double(got)).arg(double(expected[s]));
    }
    for (int i = 0; i < q.getNumChoices(); ++i) {
        const MExpression* wrong = expressionOf(onlyObject(q.choiceAt(i)));
        if (i == q.getCorrectIndex())
            continue;
        if (!wrong)
            return QStringLiteral("choice %1 is not an expression").arg(i);
        if (wrong->hasNegativeExponent())
            return QStringLiteral("choice %1 holds a negative exponent").arg(i);
        // One sample point with another value is enough, and a choice without a value there counts
        // as different too. The second point covers a wrong expression that happens to agree at
        // the first.
        bool differs = false;
        for (int s = 0; s < 2; ++s) {
            long double v = 0;
            differs = differs || !treeValue(*wrong, letters, s, v) || !sameValue(v, expected[s], 1e-9L);
        }
        if (!differs)
            return QStringLiteral("choice %1 has the answer's value").arg(i);
    }
    return QString();
}

// --- graphing exponential functions ------------------------------------------------------------

// Points on the window's border are where the curve was clipped, by a
// straight line between two samples; the others lie on the function.
bool onCurve(const MExpression& f, const QList<QPointF>& points, const QRectF& window, QString& why)
{
    // The loop below judges only the points that are there, so without this minimum an empty curve
    // would pass.
    if (points.size() < 10) {
        why = QStringLiteral("the curve has %1 points").arg(points.size());
        return false;
    }
    for (const QPointF& p : points) {
        constexpr double kBorder = 1e-6;
        if (std::fabs(p.y() - window.top()) < kBorder || std::fabs(p.y() - window.bottom()) < kBorder
            || std::fabs(p.x() - window.left()) < kBorder || std::fabs(p.x() - window.right()) < kBorder)
            continue;
        double y = 0;
        if (!f.evaluate(&y, 'x', p.x()) || std::fabs(y - p.y()) > kCurveTolerance) {
            why = QStringLiteral("(%1, %2) is not on the curve (%3)").arg(p.x()).arg(p.y()).arg(y);
            return false;
        }
    }
    return true;
}

QRectF windowOf(const MGeometryGraph& plane)
{
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    plane.getRange(xMin, xMax, yMin, yMax);
    // Built from two corners in graph units, so top() holds yMin and bottom() holds yMax. onCurve
    // tests both borders alike, so the flip does not matter there.
    return QRectF(QPointF(xMin, yMin), QPointF(xMax, yMax));
}

QString planeProblem(const MGeometryGraph& plane, const MExpression& f, double k, bool withAsymptote)
{
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    plane.getRange(xMin, xMax, yMin, yMax);
    // The plane must span 14 units across and 20 up, for instance -7..7 and -10..10, and keep the
    // level k inside.
    if (xMax - xMin != 14 || yMax - yMin != 20 || k < yMin || k > yMax)
        return QStringLiteral("the window %1..%2, %3..%4 does not suit").arg(xMin).arg(xMax).arg(yMin).arg(yMax);
    QString why;
    if (!onCurve(f, curvePoints(plane, plane), windowOf(plane), why))
        return why;
    // The plotter adds no asymptote to an exponential curve today; any
    // asymptote it adds must lie at y = k.
    for (double level : asymptoteLevels(plane, plane)) {
        if (withAsymptote && std::fabs(level - k) > kCurveTolerance)
            return QStringLiteral("an asymptote at y = %1, not %2").arg(level).arg(k);
    }
    return QString();
}

QString graphAnswer(const MExpQuestion& q)
{
    // Signature entry 6 tells the direction: 0 means that an equation is given and a graph is the
    // answer, any other value the reverse. Entry 4 holds k in thousandths, so -2500 stands for
    // -2.5.
    const bool sketch = q.getSignature()[6] == 0;
    const double k = q.getSignature()[4] / 1000.0;
    const MEquation* equation = equationOf(onlyObject(sketch ? q.bodyList() : correctChoice(q)));
    if (!equation)
        return QStringLiteral("no equation");
    const MExpression& f = equation->right();
    if (sketch) {
        const MGeometryGraph* choice = graphOf(onlyObject(correctChoice(q)));
        if (!choice)
            return QStringLiteral("the answer is not a graph");
        QString why = planeProblem(*choice, f, k, true);
        // The overlay is optional, but when there is one it must pass the same test as the
        // answer's graph.
        if (why.isEmpty() && q.getAnswerShape()) {
            const auto* overlay = dynamic_cast<const MGeometryGraph*>(q.getAnswerShape());
            why = overlay ? planeProblem(*overlay, f, k, true) : QStringLiteral("the overlay is not a plane");
        }
        if (!why.isEmpty())
            return QStringLiteral("answer graph: ") + why;
    } else {
        const MGeometryGraph* body = graphOf(onlyObject(q.bodyList()));
        if (!body)
            return QStringLiteral("the body is not a graph");
        const QString why = planeProblem(*body, f, k, true);
        if (!why.isEmpty())
            return QStringLiteral("body graph: ") + why;
    }
    for (int i = 0; i < q.getNumChoices(); ++i) {
        if (i == q.getCorrectIndex())
            continue;
        const MMathObject* o = onlyObject(q.choiceAt(i));
        // Here right means that a wrong choice shows the same function as the answer. For
        // equations it stays true only while both agree at each whole x from -3 to 3; the first
        // difference ends the loop.
        bool right = true;
        if (sketch) {
            const MGeometryGraph* g = graphOf(o);
            QString why;
            // For a wrong graph, failing onCurve is the wanted outcome, so the reason in why is
            // not reported.
            right = g && onCurve(f, curvePoints(*g, *g), windowOf(*g), why);
        } else {
            const MEquation* wrong = equationOf(o);
            right = wrong != nullptr;
            for (int x = -3; right && x <= 3; ++x) {
                double a = 0;
                double b = 0;
                right = f.evaluate(&a, 'x', x) && wrong->right().evaluate(&b, 'x', x) && sameValue(a, b);
            }
        }
        if (right)
            return QStringLiteral("choice %1 shows the answer's function").arg(i);
    }
    return QString();
}

// --- scientific notation ---------------------------------------------------------------------------

bool readNumber(const MMathObject* o, long double& value, bool& isText)
{
    isText = o && o->type() == kMathObjectText;
    if (isText) {
        const QByteArray text = o->toText().toQString().toLatin1();
        char* end = nullptr;
        value = std::strtold(text.constData(), &end);
        // The whole text must be one plain decimal: the end test rejects trailing characters and
        // the test for 'e' rejects 1e5. An empty text also leaves end at the terminator, so it
        // needs a test of its own.
        return end && *end == 0 && !text.contains('e') && !text.isEmpty();
    }
    const MExpression* e = expressionOf(o);
    double m = 0;
    int exponent = 0;
    if (!e || !readSciNumber(*e, m, exponent))
        return false;
    value = m * std::pow(10.0L, exponent);
    return true;
}

// Every wrong choice in the answer's form and of another value; in
// scientific notation every choice, the answer too, reads as such.
QString wrongChoicesProblem(const MExpQuestion& q, long double answer, bool answerIsText)
{
    for (int i = 0; i < q.getNumChoices(); ++i) {
        // Tests the printed form as well as the value, since readSciNumber sets no range for the
        // mantissa and would accept 32 x 10^4.
        if (!answerIsText && !printedInScientificNotation(q.choiceAt(i))) {
            MMathList printed = q.choiceAt(i);
            return QStringLiteral("choice %1 reads %2, not scientific notation").arg(i).arg(printedText(printed));
        }
        if (i == q.getCorrectIndex())
            continue;
        long double v = 0;
        bool text = false;
        if (!readNumber(onlyObject(q.choiceAt(i)), v, text) || text != answerIsText)
            return QStringLiteral("choice %1 is not in the answer's form").arg(i);
        // The bound is tight, so that a choice differing from the answer by a relative 1e-10 still
        // counts as another value.
        if (sameValue(v, answer, 1e-12L))
            return QStringLiteral("choice %1 has the answer's value").arg(i);
    }
    return QString();
}

QString writingAnswer(const MExpQuestion& q)
{
    const bool toStandard = q.getSignature()[1] == 1;
    long double shown = 0;
    long double stated = 0;
    bool shownText = false;
    bool statedText = false;
    // Towards standard notation the body must be a product with a power of ten. In the other
    // direction it may be a plain decimal or such a product, whose mantissa need not be normal.
    if (!readNumber(onlyObject(q.bodyList()), shown, shownText) || (toStandard && shownText))
        return QStringLiteral("the body is not a number of the direction");
    if (!readNumber(onlyObject(correctChoice(q)), stated, statedText) || statedText != toStandard)
        return QStringLiteral("the answer is not in the asked notation");
    if (!sameValue(shown, stated, 1e-12L))
        return QStringLiteral("the answer's value differs");
    if (!toStandard) {
        double m = 0;
        int e = 0;
        // Read again because readNumber gives only the value, and 32 x 10^3 equals 3.2 x 10^4; the
        // mantissa alone tells them apart. The result needs no test, as readNumber has already
        // read this same object.
        readSciNumber(*expressionOf(onlyObject(correctChoice(q))), m, e);
        if (m < 1 || m >= 10)
            return QStringLiteral("the answer's mantissa %1 is not normal").arg(m);
    }
    return wrongChoicesProblem(q, stated, statedText);
}

// Works the operation out from its operands in long double, then compares mantissa and exponent
// separately, because the stated mantissa is rounded to three decimals.
QString operationAnswer(const MExpQuestion& q)
{
    const MExpression* body = expressionOf(onlyObject(q.bodyList()));
    if (!body || body->childCount() != 2)
        return QStringLiteral("the body is not one operation");
    double m1 = 0;
    double m2 = 0;
    int e1 = 0;
    int e2 = 0;
    // An operand is itself a product, so a body that is just one m x 10^e fails here: its first
    // child is only the mantissa.
    if (!readSciNumber(body->child(0), m1, e1))
        return QStringLiteral("the first operand is not m x 10^e");
    long double value = 0;
    const long double a = m1 * std::pow(10.0L, e1);
    double n = 0;
    if (body->kind() == kExpressionPower) {
        // For (3 x 10^2)^3, a is 300 and n is 3, which gives 27000000, or 2.7 x 10^7.
        if (!body->child(1).evaluate(&n) || n != std::round(n))
            return QStringLiteral("the power is not an integer");
        value = std::pow(a, (long double)n);
    } else {
        if (!readSciNumber(body->child(1), m2, e2))
            return QStringLiteral("the second operand is not m x 10^e");
        const long double b = m2 * std::pow(10.0L, e2);
        value = body->kind() == kExpressionQuotient ? a / b : a * b;
    }
    // Normalised, the exact mantissa within half a thousandth of the stated one.
    int exponent = int(std::floor(std::log10(double(value))));
    // Take 5 x 10^3 times 4 x 10^6: the value is 2 x 10^10, its logarithm about 10.3, so the
    // exponent is 10 and the mantissa 2.
    long double mantissa = value / std::pow(10.0L, exponent);
    // Near a power of ten the logarithm can round to the wrong side of a whole number. One step up
    // or down brings the mantissa back to at least 1 and below 10.
    if (mantissa >= 10) {
        mantissa /= 10;
        ++exponent;
    } else if (mantissa < 1) {
        mantissa *= 10;
        --exponent;
    }
    double m = 0;
    int e = 0;
    if (!readSciNumber(*expressionOf(onlyObject(correctChoice(q))), m, e))
        return QStringLiteral("the answer is not m x 10^e");
    if (m < 1 || m >= 10 || std::fabs(m * 1000 - std::round(m * 1000)) > 1e-6)
        return QStringLiteral("the answer's mantissa %1 is not normal with three decimals").arg(m);
    // A mantissa above 9.9995 rounds to 10.000, which is written as 1.000 with the next exponent:
    // 9.9997 x 10^4 becomes 0.99997 x 10^5 and is compared with 1.000 x 10^5. The bound of 0.0005
    // below is half a unit of the third decimal.
    const long double moved = mantissa > 9.9995L ? mantissa / 10 : mantissa;
    const int movedExponent = mantissa > 9.9995L ? exponent + 1 : exponent;
    if (e != movedExponent || std::fabs(double(moved - m)) > 0.0005 + 1e-9)
        return QStringLiteral("the answer %1 x 10^%2 is not %3 x 10^%4").arg(m).arg(e).arg(double(mantissa)).arg(exponent);
    // The other choices are held against the stated, rounded answer. Against the exact value, a
    // choice that repeats the rounded answer could count as different.
    return wrongChoicesProblem(q, m * std::pow(10.0L, e), false);
}

} // namespace

// --- readers ------------------------------------------------------------------------------------

bool printedInScientificNotation(const MMathList& choice)
{
    // One nonzero digit before the point, optional decimals, the multiplication sign, 10 and an
    // integer exponent, with U+2212 as the minus sign. "3.2 × 10 −4" matches; "32 × 10 4" and "0.5
    // × 10 3" do not.
    static const QRegularExpression form(QStringLiteral("^\\x{2212}?[1-9](\\.\\d+)? \\x{00D7} 10 \\x{2212}?\\d+$"));
    MMathList printed = choice;
    return form.match(printedText(printed)).hasMatch();
}

bool readSciNumber(const MExpression& e, double& mantissa, int& exponent)
{
    // Accepts only a product of a mantissa and a power whose base is exactly 10 and whose exponent
    // is an integer. On failure the mantissa may already be overwritten; the exponent is set only
    // on success.
    if (e.kind() != kExpressionProduct || e.childCount() != 2 || e.child(1).kind() != kExpressionPower)
        return false;
    const MExpression& power = e.child(1);
    double ten = 0;
    double n = 0;
    if (!e.child(0).evaluate(&mantissa) || !power.child(0).evaluate(&ten) || ten != 10 || !power.child(1).evaluate(&n)
        || n != std::round(n))
        return false;
    exponent = int(n);
    return true;
}

namespace {

// Walks a shape and the shapes nested in it. The curve mark is handed down, so a polyline inside a
// shape named "Curve" counts without carrying the name itself. A caller passes null for the list
// it does not want.
void collect(const MShape& shape, MGeometryGraph& plane, bool inCurve, QList<QPointF>* points, QList<double>* levels)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        MGeometryElement* element = shape.elementAt(i);
        const bool curve = inCurve || element->name() == CString("Curve");
        if (auto* inner = dynamic_cast<MShape*>(element)) {
            collect(*inner, plane, curve, points, levels);
        } else if (auto* line = dynamic_cast<MSimplePolyLine*>(element); line && curve && points) {
            for (int k = 0; k < line->rawPointCount(); ++k) {
                MPoint p;
                line->pointAt(k, p);
                // Converted to graph units, because onCurve compares the points with the
                // function's own x and y.
                const MPoint g = plane.pointToGraph(&p);
                *points << QPointF(g.x, g.y);
            }
        } else if (auto* segment = dynamic_cast<MLineSegment*>(element);
                   segment && levels && element->name() == CString("Horizontal Asymptote")) {
            // A horizontal line has a single level, so its start point is enough.
            MPoint p = segment->startPoint();
            *levels << plane.pointToGraph(&p).y;
        }
    }
}

} // namespace

QList<QPointF> curvePoints(const MShape& shape, const MGeometryGraph& plane)
{
    // collect takes the plane by non-const reference, so the const plane is copied to do the
    // mapping.
    MGeometryGraph mapping(plane);
    QList<QPointF> points;
    collect(shape, mapping, false, &points, nullptr);
    return points;
}

QList<double> asymptoteLevels(const MShape& shape, const MGeometryGraph& plane)
{
    MGeometryGraph mapping(plane);
    QList<double> levels;
    collect(shape, mapping, false, nullptr, &levels);
    return levels;
}

// --- the topics -----------------------------------------------------------------------------------

// Out-of-range values: the question maker reads radio indexes outside their
// groups as the defaults and sizes as the fallback; a set loads each value at
// the nearer end of its control (the size slider's largest position, a radio
// group's first or last button, a flag set).

MTopicKitTopic exponentTopic()
{
    using G = MExponentGenerator;
    return kitTopic<G>(
        "MExponentGenerator", exponentAnswer,
        [](G& g) {
            // The load check below expects the size 99 to come back as 8, the radio index 7 as 1
            // and -7 as 0, and a flag of 5 as 1.
            g.m_nNumRange = kBadSize;
            g.m_nComplexity = kBadRadio;
            g.m_nNumVariables = -kBadRadio;
            g.m_bMultipleChoice = g.m_bProductProp = g.m_bPowerProp = g.m_bQuotientProp = kBadFlag;
            g.m_bUseNeg = g.m_bUseZero = g.m_bNoNeg = kBadFlag;
        },
        [](const G& g) {
            return g.m_nNumRange == 8 && g.m_nComplexity == 1 && g.m_nNumVariables == 0 && g.m_bProductProp == 1
                && g.m_bNoNeg == 1;
        });
}

MTopicKitTopic graphExponentialTopic()
{
    using G = MGraphExponentialGenerator;
    return kitTopic<G>(
        "MGraphExponentialGenerator", graphAnswer,
        [](G& g) {
            // The same 7 comes back as 2 here but as 1 for m_nComplexity, since each group ends at
            // its own last button.
            g.m_nGrowthDecay = kBadRadio;
            g.m_nNotation = -kBadRadio;
            g.m_nComplexity = kBadRadio;
            g.m_bMultipleChoice = g.m_bProvideGraph = g.m_bPositiveCoefs = g.m_bNegativeCoefs = kBadFlag;
            g.m_bShiftHorz = g.m_bShiftVert = kBadFlag;
        },
        [](const G& g) {
            return g.m_nGrowthDecay == 2 && g.m_nNotation == 0 && g.m_nComplexity == 1 && g.m_bShiftVert == 1;
        });
}

MTopicKitTopic scientificNotationTopic()
{
    using G = MScientificNotationGenerator;
    return kitTopic<G>(
        "MScientificNotationGenerator", writingAnswer,
        [](G& g) {
            g.m_nNumberSize = kBadSize;
            g.m_nDirection = kBadRadio;
            g.m_bMultipleChoice = g.m_bUnsimplified = kBadFlag;
        },
        [](const G& g) {
            return g.m_nNumberSize == 8 && g.m_nDirection == 1 && g.m_bUnsimplified == 1;
        });
}

MTopicKitTopic sciNotOperationsTopic()
{
    using G = MSciNotOperationsGenerator;
    return kitTopic<G>(
        "MSciNotOperationsGenerator", operationAnswer,
        [](G& g) {
            // The size goes below its range here, where the other topics go above it: -99 must
            // load as 0. The operation 7 must load as the last button, 3.
            g.m_nNumberSize = -kBadSize;
            g.m_nOperation = kBadRadio;
            g.m_bMultipleChoice = g.m_bUnsimplified = kBadFlag;
        },
        [](const G& g) {
            return g.m_nNumberSize == 0 && g.m_nOperation == 3 && g.m_bUnsimplified == 1;
        });
}

QList<MTopicOptions> exponentCases()
{
    using G = MExponentGenerator;
    // Each added case sets only the fields it names and leaves the others as the set holds them,
    // so a changed default also changes what a case covers.
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("numeric, all properties", [](G& g) {
        g.m_nComplexity = 0;
        g.m_bPowerProp = g.m_bQuotientProp = 1;
        g.m_nNumRange = 5;
    }) << topicCase<G>("numeric products up to 10, negative bases", [](G& g) {
        g.m_nComplexity = 0;
        g.m_nNumRange = 8;
        g.m_bNoNeg = 0;
    }) << topicCase<G>("three variables, quotients, largest numbers", [](G& g) {
        g.m_nNumVariables = 2;
        g.m_bQuotientProp = 1;
        g.m_nNumRange = 8;
    }) << topicCase<G>("negative exponents only", [](G& g) {
        g.m_bProductProp = 0;
        g.m_bUseNeg = 1;
    }) << topicCase<G>("power and quotient without products", [](G& g) {
        g.m_bProductProp = 0;
        g.m_bPowerProp = g.m_bQuotientProp = 1;
        g.m_bNoNeg = 0;
        g.m_bUseZero = 0;
    });
    return cases;
}

QList<MTopicOptions> graphExponentialCases()
{
    using G = MGraphExponentialGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("negative coefficients, decay, shifts", [](G& g) {
        // The positive flag is cleared as the negative one is set, which leaves one sign. The next
        // case sets only the negative flag and so keeps the positive one as it was, for either
        // sign.
        g.m_bPositiveCoefs = 0;
        g.m_bNegativeCoefs = 1;
        g.m_nGrowthDecay = 1;
        g.m_bShiftHorz = g.m_bShiftVert = 1;
    }) << topicCase<G>("write f(x) from a graph, either sign and shifts", [](G& g) {
        g.m_nComplexity = 1;
        g.m_nNotation = 1;
        g.m_bNegativeCoefs = 1;
        g.m_bShiftHorz = g.m_bShiftVert = 1;
    }) << topicCase<G>("sketch without a plane, no coefficient, shifts", [](G& g) {
        g.m_bProvideGraph = 0;
        g.m_bPositiveCoefs = 0;
        g.m_bShiftHorz = g.m_bShiftVert = 1;
    });
    return cases;
}

QList<MTopicOptions> scientificNotationCases()
{
    using G = MScientificNotationGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("standard notation, almost scientific, largest", [](G& g) {
        g.m_nDirection = 1;
        g.m_bUnsimplified = 1;
        g.m_nNumberSize = 8;
    }) << topicCase<G>("scientific notation, smallest", [](G& g) { g.m_nNumberSize = 0; });
    return cases;
}

QList<MTopicOptions> sciNotOperationsCases()
{
    using G = MSciNotOperationsGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("dividing", [](G& g) { g.m_nOperation = 1; })
          << topicCase<G>("powers, largest, almost scientific", [](G& g) {
                 // By the cases' names, operation 1 divides, 2 takes powers and 3 allows any; 3 is
                 // also the last button, as the load check of this topic shows.
                 g.m_nOperation = 2;
                 g.m_nNumberSize = 8;
                 g.m_bUnsimplified = 1;
             })
          << topicCase<G>("any, smallest", [](G& g) {
                 g.m_nOperation = 3;
                 g.m_nNumberSize = 0;
             });
    return cases;
}
