// A question draws its correlation code (with the correlation task:
// negative 38 %, none 38 %, positive 24 %; without it negative 32 %,
// positive 32 %, either direction 36 %, never none) and its model kind
// (linear 34 %, quadratic 33 %, exponential 33 %), then 6, 10 or 14 points
// from the scatter-plot data generator, sorted by x when asked.
// The body is the table of the points (for construction or a fitted line)
// and, without construction, their 1.3-inch plot (with a fitted line only
// when a graph is provided). Constructing on a provided graph gives a blank
// 2-inch plot as the work figure and its dots, red, with the red answer
// texts below them, as the answer overlay.
// The answer texts: the correlation ("No correlation" ends them), the
// relationship, y = the least-squares line with five significant digits and
// r² to the thousandth. With construction the answer is the 1.3-inch plot
// with the texts to its right.
// Wrong choices: the three correlation texts or the three relationships
// when that is the only task; otherwise the answers of other draws, the
// points redrawn half of the time for plots and lines, each refused when it
// repeats a choice (200 attempts per choice, then the question rejects
// itself). A fitted line stated in text is first offered beside the slips
// of fitting it, in random order: the slope's sign turned, the slope's and
// the intercept's sizes read into each other's places, and both, each with
// the answer's r² or r in its place and with the direction its own slope
// shows. Other draws' lines have numbers of other sizes and signs, which
// set the answer apart by its looks; the slips keep its numbers and the
// sign between its terms.

#include "mscatterplotsgenerator.h"

#include "mscatterplotsoptions.h"
#include "statisticstext.h"

#include "topicsupport/topicquestions.h"
#include "topicsupport/topictitle.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mcharttables.h"
#include "geometry/mlabel.h"
#include "geometry/mscatterplot.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mnumber.h"
#include "math/mterm.h"
#include "math/mvariable.h"
#include "stats/datameasures.h"
#include "stats/mregression.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"

#include <QByteArray>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MScatterPlotsGenerator, CObject, 1)

const char* const MScatterPlotsGenerator::kDialogTitle = "Scatter Plots";

namespace {

const int kPointCounts[] = { 6, 10, 14 };
constexpr int kSizeCount = int(sizeof(kPointCounts) / sizeof(kPointCounts[0]));
constexpr int kMediumSize = 1;

// Chances (percent) of the correlation and model draws.
constexpr int kNegativeChance = 38;
constexpr int kNoneChance = 38;
constexpr int kTrendNegativeChance = 32;
constexpr int kTrendPositiveChance = 32;
constexpr int kLinearChance = 34;
constexpr int kQuadraticChance = 33;

constexpr int kSignificantDigits = 5;
constexpr double kRSquaredStep = 0.001;
constexpr int kFixedChoices = 3;
constexpr int kChoicesMade = 5;
// Draws of other answers for one wrong choice before the question rejects itself.
constexpr int kWrongChoiceAttempts = 200;

constexpr double kSmallPlotInches = 1.3;
constexpr double kBlankGraphInches = 2.0;
constexpr double kTableWidthInches = 2.0;
constexpr int kRightAligned = 3;
// Font sizes in twentieths of a point: the texts beside the answer plot and
// those of the overlay.
constexpr int kAnswerTextSize = 180;
constexpr int kOverlayTextSize = 200;
constexpr int kRed = 255;
// The gap between the answer plot and its texts, and where the overlay's
// texts hang below the blank graph (page units).
constexpr int kInfoGap = 60;
constexpr int kOverlayInfoDrop = -140;
// The answer plot stands on a 12-point text line.
constexpr int kAnswerLinePixelSize = 240;
constexpr int kBottomLeftCorner = 1;

const char kInfoName[] = "Info";
const char kDotsName[] = "Dots";
const char kTitleStart[] = "Scatter Plots: ";
const char kFitSentence[] = "Find the slope-intercept form of the equation of the line that best fits the data";

using statisticstext::textLine;

// Lower-cases the letters A to Z only: "r²" keeps its bytes.
CString withLowerCaseAsciiLetters(const CString& text)
{
    CString lowered(text);
    lowered.makeLower();
    return lowered;
}

// A line of one figure, copied once: the list's own copy of an object would
// copy the figure a second time.
MMathList shapeLine(const MShape& shape)
{
    MMathList line;
    line.appendOwned(new MMathObject(shape));
    return line;
}

std::unique_ptr<MScatterPlot> builtPlot(const MScatterPlotData& points, double inches)
{
    std::unique_ptr<MScatterPlot> plot(new MScatterPlot(points.xValues, points.yValues, QColor(Qt::blue)));
    plot->widthInches = inches;
    plot->heightInches = inches;
    if (!plot->build())
        return nullptr;
    return plot;
}

} // namespace

// --- construction ------------------------------------------------------------------

MScatterPlotsGenerator::MScatterPlotsGenerator()
    : MScatterPlotsGeneratorBase("", "", &writeOptionTexts)
{
}

MScatterPlotsGenerator::~MScatterPlotsGenerator() = default;

MScatterPlotsGenerator::AnswerPlot::AnswerPlot() = default;
MScatterPlotsGenerator::AnswerPlot::~AnswerPlot() = default;

// --- option values and texts --------------------------------------------------------------

MScatterPlotsFields MScatterPlotsGenerator::effectiveFields(const MScatterPlotsFields& stored)
{
    MScatterPlotsFields f = stored;
    if (f.m_nDataSize < 0 || f.m_nDataSize >= kSizeCount)
        f.m_nDataSize = kMediumSize;
    if (!f.fitLine)
        f.findRSquared = false;
    if (!f.construct && !f.describeCorrelation && !f.stateModelType && !f.fitLine)
        f.construct = true;
    return f;
}

CString MScatterPlotsGenerator::directionsFor(const MScatterPlotsFields& fields)
{
    const MScatterPlotsFields f = effectiveFields(fields);
    CString d;
    if (f.construct)
        d = "Construct a scatter plot.";
    if (f.describeCorrelation) {
        if (!d.isEmpty())
            d += "  ";
        d += "State if there appears to be a positive correlation, negative correlation, or no correlation.";
    }
    CString fit;
    if (f.fitLine) {
        fit = kFitSentence;
        if (f.findRSquared)
            fit += " and its r\u00b2 value";
    }
    if (!fit.isEmpty())
        fit += ".";
    if (f.stateModelType || f.fitLine) {
        if (!d.isEmpty())
            d += "  ";
        if (f.describeCorrelation)
            d += "When there is a correlation, ";
        if (f.stateModelType) {
            d += f.describeCorrelation ? "identify" : "Identify";
            d += " the relationship as linear, quadratic, or exponential.";
            if (!fit.isEmpty()) {
                d += "  Also ";
                d += withLowerCaseAsciiLetters(fit);
            }
        } else {
            d += f.describeCorrelation ? withLowerCaseAsciiLetters(fit) : fit;
        }
    }
    return d;
}

CString MScatterPlotsGenerator::descriptionFor(const MScatterPlotsFields& fields)
{
    const MScatterPlotsFields f = effectiveFields(fields);
    return joinedTitle(kTitleStart, { { f.construct, "Draw" },
                                      { f.describeCorrelation, "Correlation" },
                                      { f.stateModelType, "Relationship" },
                                      { f.fitLine, "Fit Line" },
                                      { f.findRSquared, "Find r\u00b2" } });
}

void MScatterPlotsGenerator::writeOptionTexts(const MScatterPlotsFields& fields, MSetTexts& texts)
{
    texts.directions = directionsFor(fields);
    texts.description = descriptionFor(fields);
}

const char* MScatterPlotsGenerator::correlationText(int correlation)
{
    if (correlation == 0)
        return "No correlation";
    return correlation < 0 ? "Negative correlation" : "Positive correlation";
}

const char* MScatterPlotsGenerator::modelText(int model)
{
    static const char* const kModels[] = { "Linear", "Quadratic", "Exponential" };
    return kModels[std::clamp(model, 0, 2)];
}

// --- the points and the answer ----------------------------------------------------------

void MScatterPlotsGenerator::drawCorrelationAndModel(Making& m)
{
    if (m.current.describeCorrelation)
        m.correlation = randomOfThree(kNegativeChance, kNoneChance) - 1;
    else
        m.correlation = randomOfFour(kTrendNegativeChance, 0, kTrendPositiveChance) - 1;
    m.model = randomOfThree(kLinearChance, kQuadraticChance);
}

bool MScatterPlotsGenerator::makePoints(Making& m)
{
    m.points.pointCount = kPointCounts[m.current.m_nDataSize];
    m.points.association = m.correlation;
    m.points.modelKind = m.model;
    if (!m.points.generate())
        return false;
    if (m.current.sortData)
        m.points.sortByX();
    return true;
}

namespace {

// The lines before the fitted line's; true when a fitted line follows.
bool appendWordLines(const MScatterPlotsFields& o, int correlation, int model, MMathList& lines)
{
    if (o.describeCorrelation) {
        lines.appendLine(textLine(MScatterPlotsGenerator::correlationText(correlation)));
        if (correlation == 0)
            return false;
    }
    if (o.stateModelType)
        lines.appendLine(textLine(MScatterPlotsGenerator::modelText(model)));
    return o.fitLine;
}

void appendRSquaredLine(double value, MMathList& lines)
{
    MExpression* r2 = MExpression("r").buildPower(MExpression(2));
    const MExpression left(std::move(*r2));
    delete r2;
    lines.appendLine(MMathList(MMathObject(MEquation(left, MExpression(value)))));
}

// y = slope x + intercept as the regression writes its model: a
// coefficient that is 0 adds no term.
MExpression lineOf(double slope, double intercept)
{
    MExpression model(kExpressionSum, nullptr, nullptr);
    // The coefficients come rounded to significant digits: 0 is exact.
    if (slope != 0)
        model.appendChild(new MExpression(MTerm(MNumber(slope), MVariable('x', 1))));
    if (intercept != 0)
        model.appendChild(new MExpression(MTerm(MNumber(intercept))));
    if (model.childCount() == 0)
        return MExpression(0);
    model.simplify(kSimplifyTidyTerms);
    return model;
}

} // namespace

MMathList MScatterPlotsGenerator::answerTextLines(const Making& m, int correlation, int model)
{
    MMathList lines;
    if (!appendWordLines(m.current, correlation, model, lines))
        return lines;
    const MLinearRegression fit(&m.points.yValues, &m.points.xValues);
    lines.appendLine(MMathList(MMathObject(MEquation(MExpression("y"), fit.getSignificantModel(kSignificantDigits)))));
    if (m.current.findRSquared)
        appendRSquaredLine(roundToMultiple(fit.getRSquared(), kRSquaredStep), lines);
    return lines;
}

MMathList MScatterPlotsGenerator::fitTextLines(const Making& m, int correlation, int model, double slope,
                                               double intercept, double rSquared)
{
    MMathList lines;
    if (!appendWordLines(m.current, correlation, model, lines))
        return lines;
    lines.appendLine(MMathList(MMathObject(MEquation(MExpression("y"), lineOf(slope, intercept)))));
    if (m.current.findRSquared)
        appendRSquaredLine(rSquared, lines);
    return lines;
}

QList<MMathList> MScatterPlotsGenerator::fitSlips(const Making& m)
{
    QList<MMathList> slips;
    const MScatterPlotsFields& o = m.current;
    if (o.construct || !o.fitLine || (o.describeCorrelation && m.correlation == 0))
        return slips;
    const MLinearRegression fit(&m.points.yValues, &m.points.xValues);
    const QVector<double> c = fit.getCoefficients();
    if (!fit.isFitted() || c.size() < 2)
        return slips;
    const double slope = roundToSignificantDigits(c.at(1), kSignificantDigits);
    const double intercept = roundToSignificantDigits(c.at(0), kSignificantDigits);
    // A line without an intercept, or with a slope of its size, has no
    // slips of its own but the slope's sign: other draws fill the places.
    if (slope == 0 || intercept == 0 || std::abs(slope) == std::abs(intercept))
        return slips;
    const double rSquared = fit.getRSquared();
    const double shownR2 = roundToMultiple(rSquared, kRSquaredStep);
    const double shownR = roundToMultiple(std::sqrt(std::max(0.0, rSquared)), kRSquaredStep);
    // Each number keeps the sign of its place when the two are read into
    // each other's places (a calculator's y = a + bx read as y = ax + b).
    const double swappedSlope = std::copysign(intercept, slope);
    const double swappedIntercept = std::copysign(slope, intercept);
    const double lines[3][2]
        = { { -slope, intercept }, { swappedSlope, swappedIntercept }, { -swappedSlope, swappedIntercept } };
    // r may show other places than r²: one slip at least keeps the answer's.
    bool givesR[3];
    for (bool& r : givesR)
        r = randomChance(chance::kHalf);
    if (givesR[0] && givesR[1] && givesR[2])
        givesR[randomInt(0, 2)] = false;
    for (int i = 0; i < 3; ++i) {
        const int direction = lines[i][0] < 0 ? -1 : 1;
        slips << fitTextLines(m, direction, m.model, lines[i][0], lines[i][1], givesR[i] ? shownR : shownR2);
    }
    // The slips in random order.
    for (int i = slips.size() - 1; i > 0; --i)
        slips.swapItemsAt(i, randomInt(0, i));
    return slips;
}

MMathList MScatterPlotsGenerator::buildAnswer(Making& m)
{
    MMathList lines = answerTextLines(m, m.correlation, m.model);
    if (!m.current.construct)
        return lines;
    AnswerPlot& plot = m.answerPlot;
    if (!plot.shape || plot.xValues != m.points.xValues || plot.yValues != m.points.yValues) {
        plot.shape.reset();
        std::unique_ptr<MScatterPlot> built = builtPlot(m.points, kSmallPlotInches);
        if (!built)
            return MMathList();
        built->getBounds(0, 0, plot.xMin, plot.xMax, plot.yMin, plot.yMax, 1);
        plot.shape.reset(new MShape(*built));
        plot.xValues = m.points.xValues;
        plot.yValues = m.points.yValues;
    }
    // The answer goes into the list as it is, not as a copy.
    std::unique_ptr<MShape> answer(new MShape);
    if (lines.count() > 0) {
        lines.setFontSize(kAnswerTextSize);
        answer->addElement(new MLabel(lines, MPoint(plot.xMax + kInfoGap, (plot.yMin + plot.yMax) / 2.0),
                                      kAnchorLeft | kAnchorCentreY, CString(kInfoName)));
    }
    answer->insertElementAt(0, new MShape(*plot.shape));
    answer->alignToTextLine(kAnswerLinePixelSize);
    MMathList list;
    list.appendShape(answer.release());
    return list;
}

MMathList MScatterPlotsGenerator::buildBody(const Making& m, MExpQuestion& question)
{
    MMathList body;
    const MScatterPlotsFields& o = m.current;
    if (o.construct || o.fitLine) {
        MDataList table(m.points.yValues);
        table.setValues(m.points.xValues, true);
        table.horizontalAxisText = "X";
        table.verticalAxisText = "Y";
        table.nameAlignment = kRightAligned;
        table.valueAlignment = kRightAligned;
        table.build(kTableWidthInches);
        body.appendLine(shapeLine(table));
    }
    if (!o.construct && (!o.fitLine || o.provideGraph)) {
        if (body.count() > 0)
            body.appendLine(textLine(" "));
        std::unique_ptr<MScatterPlot> plot = builtPlot(m.points, kSmallPlotInches);
        if (!plot)
            return MMathList();
        body.appendLine(shapeLine(*plot));
    }
    if (o.construct && o.provideGraph) {
        std::unique_ptr<MScatterPlot> plot = builtPlot(m.points, kBlankGraphInches);
        if (!plot)
            return MMathList();
        plot->moveCornerToOrigin(kBottomLeftCorner);
        std::unique_ptr<MGeometryElement> detached(plot->detachElementByName(CString(kDotsName), false));
        auto* dots = dynamic_cast<MShape*>(detached.get());
        if (!dots)
            return MMathList();
        dots->setColor(kRed, nullptr, true);
        MMathList lines = answerTextLines(m, m.correlation, m.model);
        if (lines.count() > 0) {
            lines.setFontSize(kOverlayTextSize);
            lines.setColor(kRed);
            dots->addElement(new MLabel(lines, MPoint(0, kOverlayInfoDrop), kAnchorLeft | kAnchorTop,
                                        CString(kInfoName)));
        }
        question.setWorkShape(*plot);
        question.setAnswerShape(*dots);
    }
    return body;
}

int MScatterPlotsGenerator::answerKey(const Making& m)
{
    // A figure's hash does not see its points, so a plotted answer is told
    // apart by the points it plots.
    quint32 key = quint32(answerTextLines(m, m.correlation, m.model).getHash());
    if (m.current.construct) {
        key = key * 31u + quint32(dataFingerprint(m.points.xValues));
        key = key * 31u + quint32(dataFingerprint(m.points.yValues));
    }
    return int(key);
}

bool MScatterPlotsGenerator::drawOtherAnswer(Making& m)
{
    drawCorrelationAndModel(m);
    // Other questions' points are drawn anew half the time for plots and lines.
    return !((m.current.construct || m.current.fitLine) && randomChance(chance::kHalf) && !makePoints(m));
}

bool MScatterPlotsGenerator::offerFixedChoices(Making& m, MExpQuestion& question, const MMathList& answer)
{
    const bool correlationOnly = m.current.describeCorrelation && !m.current.construct && !m.current.stateModelType
        && !m.current.fitLine;
    const bool modelOnly = m.current.stateModelType && !m.current.construct && !m.current.describeCorrelation
        && !m.current.fitLine;
    if (!correlationOnly && !modelOnly)
        return false;
    int position = 1;
    // The order of the fixed texts; the one equal to the answer is skipped.
    // The last code tried stays, as the question's signature records it.
    static const int kCorrelationOrder[kFixedChoices] = { 1, -1, 0 };
    static const int kModelOrder[kFixedChoices] = { 0, 1, 2 };
    for (int code : correlationOnly ? kCorrelationOrder : kModelOrder) {
        if (correlationOnly)
            m.correlation = code;
        else
            m.model = code;
        const MMathList choice = answerTextLines(m, m.correlation, m.model);
        if (!choice.isEqual(answer) && position < kFixedChoices && question.setChoice(position, choice, false))
            ++position;
    }
    question.setNumChoices(kFixedChoices);
    question.setNumChoicesShown(std::min(question.getNumChoicesShown(), kFixedChoices));
    return true;
}

// --- making questions ---------------------------------------------------------------------

MQuestion* MScatterPlotsGenerator::makeQuestion(const MScatterPlotsFields& options) const
{
    // A copy of the set's points draws nothing; randomizeSettings below
    // draws all that a question reads.
    Making m{ effectiveFields(options), m_points };
    MExpQuestion* question = newTopicQuestion(m.current.m_bMultipleChoice != 0, answersRevealed != 0);
    m.points.randomizeSettings();
    drawCorrelationAndModel(m);
    MMathList body;
    MMathList answer;
    bool sound = makePoints(m);
    if (sound) {
        body = buildBody(m, *question);
        answer = buildAnswer(m);
        sound = body.count() > 0 && answer.count() > 0;
    }
    if (!sound) {
        markRejected(body);
        question->setQuestion(body);
        return question;
    }
    question->setChoice(0, answer, true);
    const qint32 xPrint = dataFingerprint(m.points.xValues);
    const qint32 yPrint = dataFingerprint(m.points.yValues);
    const bool fixedChoices = offerFixedChoices(m, *question, answer);
    // The signature takes the draws as the fixed choices leave them, before
    // other questions' answers are drawn.
    const qint32 model = m.model;
    const qint32 correlation = m.correlation;
    if (!fixedChoices) {
        // Each position draws other answers until one differs from every
        // choice made; the hash keeps repeats out before the question's
        // own comparison.
        QSet<int> keys{ answerKey(m) };
        QList<MMathList> slips = fitSlips(m);
        for (int position = 1; sound && position < kChoicesMade; ++position) {
            bool placed = false;
            while (!placed && !slips.isEmpty()) {
                const MMathList slip = slips.takeFirst();
                const int key = int(slip.getHash());
                if (!keys.contains(key) && question->setChoice(position, slip, false)) {
                    keys.insert(key);
                    placed = true;
                }
            }
            for (int attempt = 0; !placed && attempt < kWrongChoiceAttempts; ++attempt) {
                // The key first: building the answer draws nothing, and a
                // repeated key refuses the draw before its plot is measured.
                if (!drawOtherAnswer(m))
                    continue;
                const int key = answerKey(m);
                if (keys.contains(key))
                    continue;
                MMathList wrong = buildAnswer(m);
                if (wrong.count() > 0 && question->setChoice(position, std::move(wrong), false)) {
                    keys.insert(key);
                    placed = true;
                }
            }
            sound = placed;
        }
    }
    question->setSignature(kSignatureCode, xPrint, yPrint, model, correlation, 0, 0);
    return finishQuestion(question, std::move(body), sound);
}

// --- archive --------------------------------------------------------------------------------

void MScatterPlotsGenerator::serializeOptions(CArchive& ar)
{
    MScatterPlotsFields& f = *this;
    serializeOptionInts(ar, kStoredVersion,
                        { f.m_bMultipleChoice, f.construct, f.describeCorrelation, f.stateModelType, f.fitLine,
                          f.findRSquared, f.m_nDataSize, f.provideGraph, f.sortData });
}
