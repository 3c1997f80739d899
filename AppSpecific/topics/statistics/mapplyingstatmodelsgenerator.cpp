// A question draws its model kind uniformly among the allowed ones (linear
// when the slope question is the only one asked), then loads a real-world
// data set of 6 points fitted with that kind; the slope question stays only
// for a linear model.
// The body presents the data: the table and the plot side by side under
// their introductions (each wrapped at half the content width less 480),
// the table under the introduction with the model sentence below it, the
// plot under the sentence that states the model, or that sentence alone.
// The work table, one column, carries the presentation rows and, for each
// question in force, its prompt ("a) ", "b) " ... when more than one) and
// its answer in red, indented 720; the answer cells are moved into the
// answer figure, so that they show only with the answers.
// The answer: the slope and y-intercept meanings on their own lines
// ("Slope: " and "Y-intercept: " when more than one question is asked),
// then the interpolated and extrapolated values and the x values that give
// the stated y on one line, separated by ", ".
// Pools: with c question groups (the explanations counted once) each pool
// holds d = 5, 3 or 2 distinct entries for c = 1, 2 or more, the correct
// one first: values near the correct ones on their rounding grid, solution
// lists with values moved or one of two dropped, and explanation texts (or
// pairs of them) among the scenario's meanings. A wrong choice combines a
// random entry of each pool; a combination that repeats a choice, the
// answer's included, is drawn again (200 attempts per choice).

#include "mapplyingstatmodelsgenerator.h"

#include "mapplyingstatmodelsoptions.h"
#include "statisticstext.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/topictitle.h"

#include "foundation/carchive.h"
#include "geometry/mcharttables.h"
#include "geometry/mscatterplot.h"
#include "geometry/mshape.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mtable.h"
#include "questions/mdocumentcontext.h"
#include "questions/mexpquestion.h"
#include "stats/datameasures.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/textutilities.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <memory>

M_IMPLEMENT_SERIAL(MApplyingStatModelsGenerator, CObject, 1)

const char* const MApplyingStatModelsGenerator::kDialogTitle = "Using Statistical Models";

namespace {

constexpr int kDataPoints = 6;
constexpr int kChoicesMade = 5;
// Draws of one pool entry or of one wrong choice before the question
// rejects itself.
constexpr int kAttemptCap = 200;
// Draws of one wrong choice's combinations, those offered before included.
constexpr int kChoiceDrawCap = 8 * kAttemptCap;
// Draws of a pool that keep only values printed with the places of the one
// they replace, before the pool's kAttemptCap draws of any value.
constexpr int kSamePlacesDraws = 100;
// Pool sizes for one, two, and three or more question groups.
constexpr int kPoolSizeOneGroup = 5;
constexpr int kPoolSizeTwoGroups = 3;
constexpr int kPoolSizeMoreGroups = 2;

// The nearby values: beyond five steps of the correct one, first within a
// quarter of it, never negative, at least four candidates.
constexpr double kNearbySpreadSteps = 5;
constexpr double kNearbyRange = 0.25;
constexpr double kNearbyLower = 0;
constexpr double kNearbyUpper = 9999999999.0;
constexpr int kNearbyCandidates = 4;

// A letter page's content width with inch margins, less the question
// column's reserve (twips), for sets made outside a document.
constexpr int kDefaultContentWidth = 9360 - 1152;
// Page units: the gap between the side-by-side table and plot, the answers'
// indent, and the paddings around the presented data.
constexpr int kSideGap = 480;
constexpr int kAnswerIndent = 720;
constexpr int kFigureGapAbove = 144;
constexpr int kFigureGapBelow = 144;
constexpr int kPresentationGapBelow = 360;
constexpr int kRed = 255;
// A width no layout of two column groups fits into: the data list keeps one group.
constexpr double kOneColumnGroupWidth = 0;

const char kAnswerName[] = "Answer";
const char kTitleStart[] = "Stats Models: ";

const char* const kPrompts[] = { "What does the slope of the line represent?",
                                 "What does the y-intercept of this function represent?" };

using statisticstext::textLine;

MMathList wrapped(const MMathList& list, int width)
{
    MMathList out(list);
    out.breakIntoLines(width, nullptr);
    return out;
}

int fullContentWidth()
{
    const MDocumentContext* document = currentDocumentContext();
    return document ? document->getFullContentWidth() : kDefaultContentWidth;
}

// The decimal places a value prints with ("%.12g"): 2 for 52.78, 0 for 17.
int printedPlaces(double value)
{
    const QString text = QString::number(value, 'g', 12);
    const int point = text.indexOf(QLatin1Char('.'));
    return point < 0 || text.contains(QLatin1Char('e')) ? 0 : int(text.size()) - point - 1;
}

// The numbers a sentence prints: "in the year 0" one, "$1,235" one.
int numbersInSentence(const CString& text)
{
    static const QRegularExpression number(QStringLiteral("\\d+(?:,\\d{3})*(?:\\.\\d+)?"));
    int count = 0;
    for (auto it = number.globalMatch(text.toQString()); it.hasNext(); it.next())
        ++count;
    return count;
}

bool containsValue(const QList<double>& pool, double value)
{
    return std::any_of(pool.begin(), pool.end(), [value](double v) { return isApproxEqual(v, value, 4); });
}

// Solution lists count as the same when they hold the same values in any
// order: "3.5 and 1.25" answers what "1.25 and 3.5" answers.
QList<double> sortedValues(QList<double> xs)
{
    std::sort(xs.begin(), xs.end());
    return xs;
}

bool sameValuesInAnyOrder(const QList<double>& a, const QList<double>& b)
{
    if (a.size() != b.size())
        return false;
    const QList<double> sa = sortedValues(a);
    const QList<double> sb = sortedValues(b);
    for (int i = 0; i < sa.size(); ++i) {
        if (!isApproxEqual(sa.at(i), sb.at(i), 4))
            return false;
    }
    return true;
}

bool hasRepeatedValue(const QList<double>& xs)
{
    const QList<double> s = sortedValues(xs);
    for (int i = 1; i < s.size(); ++i) {
        if (isApproxEqual(s.at(i - 1), s.at(i), 4))
            return true;
    }
    return false;
}

double nearbyValue(double value, double step, double lower = kNearbyLower, double upper = kNearbyUpper)
{
    return randomNearbyValue(value, kNearbySpreadSteps * step, step, kNearbyRange, lower, upper, 0,
                             kNearbyCandidates);
}

MTableEntry* setCell(MTable& table, int row, const MMathList& content)
{
    return table.setEntry(row, 0, content);
}

} // namespace

// --- construction ------------------------------------------------------------------

MApplyingStatModelsGenerator::MApplyingStatModelsGenerator()
    : MApplyingStatModelsGeneratorBase("", "", &writeOptionTexts)
{
}

MApplyingStatModelsGenerator::~MApplyingStatModelsGenerator() = default;

// --- option values and texts --------------------------------------------------------------

MApplyingStatModelsFields MApplyingStatModelsGenerator::effectiveFields(const MApplyingStatModelsFields& stored)
{
    MApplyingStatModelsFields f = stored;
    // The slope question alone is asked of linear models whatever kinds are
    // allowed; only a record that asks nothing is settled as the dialog
    // would settle it.
    if (f.explainSlope && !f.explainYIntercept && !f.interpolate && !f.extrapolate && !f.approximateXGivenY)
        return f;
    MApplyingStatModelsOptions::settleFields(f);
    return f;
}

CString MApplyingStatModelsGenerator::descriptionFor(const MApplyingStatModelsFields& fields)
{
    const MApplyingStatModelsFields f = effectiveFields(fields);
    return joinedTitle(kTitleStart, { { f.explainSlope && f.linear, "Slope" },
                                      { f.explainYIntercept, "Y-Intercept" },
                                      { f.interpolate, "Interpolate" },
                                      { f.extrapolate, "Extrapolate" },
                                      { f.approximateXGivenY, "Find x Given y" } });
}

void MApplyingStatModelsGenerator::writeOptionTexts(const MApplyingStatModelsFields& fields, MSetTexts& texts)
{
    // Each question carries its own prompts.
    texts.directions = "";
    texts.description = descriptionFor(fields);
}

// --- the data set and the body ----------------------------------------------------------

int MApplyingStatModelsGenerator::drawModelKind(const Making& m)
{
    const MApplyingStatModelsFields& o = m.current;
    if (o.explainSlope && !o.explainYIntercept && !o.interpolate && !o.extrapolate && !o.approximateXGivenY)
        return 0;
    return randomAllowedOfThree(o.linear, o.quadratic, o.exponential);
}

bool MApplyingStatModelsGenerator::loadDataSet(Making& m)
{
    const int kind = drawModelKind(m);
    // Every quantity of the scenarios is positive: a find-x question must
    // not ask when the model reached a negative value.
    for (int attempt = 0; attempt < kAttemptCap; ++attempt) {
        if (!m.dataSet.loadDataSet(kDataPoints, kind, 0))
            return false;
        if (!m.current.approximateXGivenY || m.dataSet.inverseY >= 0)
            return true;
    }
    return false;
}

MMathList MApplyingStatModelsGenerator::solutionText(const Making& m, const QList<double>& xs)
{
    if (xs.isEmpty())
        return textLine(CString("none"));
    MMathList text = m.dataSet.formatXValue(xs.at(0));
    if (xs.size() > 1) {
        text.append(MMathObject(CString(" and ")));
        text.appendAll(m.dataSet.formatXValue(xs.at(1)));
    }
    return text;
}

MMathList MApplyingStatModelsGenerator::buildBody(const Making& m, MExpQuestion& question)
{
    const MRealWorldScatterPlotData& data = m.dataSet;
    const int w = m.width;
    const bool table = m.current.provideData;
    const bool plot = m.current.provideScatterPlot;
    MMathList body;
    MTable work;
    int row = 0;
    std::unique_ptr<MDataList> dataList;
    std::unique_ptr<MScatterPlot> scatter;
    if (table && plot) {
        const int half = w / 2 - kSideGap;
        MTable left;
        setCell(left, 0, wrapped(data.dataIntroduction, half));
        data.makeDataList(dataList, true, kOneColumnGroupWidth);
        setCell(left, 1, MMathList(MMathObject(static_cast<const MShape&>(*dataList))))->padding.top = kFigureGapAbove;
        MTable right;
        setCell(right, 0, wrapped(data.discoveryStatement, half));
        if (!data.makeScatterPlot(scatter, false))
            return MMathList();
        setCell(right, 1, MMathList(MMathObject(static_cast<const MShape&>(*scatter))))->padding.top = kFigureGapAbove;
        MMathList leftList, rightList;
        left.toMathList(leftList);
        right.toMathList(rightList);
        MTable sides;
        sides.setEntry(0, 0, leftList);
        sides.setEntry(0, 1, MMathList())->padding.left = kSideGap;
        sides.setEntry(0, 2, rightList);
        sides.toMathList(body);
        body.appendLine(textLine(CString(" ")));
    } else if (table) {
        body = wrapped(data.dataIntroduction, w);
        data.makeDataList(dataList, false, kOneColumnGroupWidth);
        MTableEntry* cell = setCell(work, row++, MMathList(MMathObject(static_cast<const MShape&>(*dataList))));
        cell->horizontalAlignment = kTableAlignCentre;
        cell->padding.bottom = kFigureGapBelow;
        setCell(work, row++, wrapped(data.discoveryStatement, w))->padding.bottom = kPresentationGapBelow;
    } else if (plot) {
        body = wrapped(data.modelStatement, w);
        if (!data.makeScatterPlot(scatter, false))
            return MMathList();
        MTableEntry* cell = setCell(work, row++, MMathList(MMathObject(static_cast<const MShape&>(*scatter))));
        cell->horizontalAlignment = kTableAlignCentre;
        cell->padding.top = kFigureGapAbove;
        cell->padding.bottom = kPresentationGapBelow;
    } else {
        body = wrapped(data.modelStatement, w);
        body.appendLine(textLine(CString(" ")));
    }

    // The prompts in the order slope, y-intercept, interpolate, extrapolate,
    // find x, each with its answer below it.
    const Kinds& k = m.kinds;
    const bool inForce[] = { k.slope, k.intercept, k.interpolate, k.extrapolate, k.findX };
    const CString prompts[] = { CString(kPrompts[0]), CString(kPrompts[1]), data.predictionQuestion,
                                data.extrapolationQuestion, data.inverseQuestion };
    const MMathList answers[] = { textLine(data.slopeMeaning), textLine(data.interceptMeaning),
                                  data.formatYValue(data.predictionY), data.formatYValue(data.extrapolationY),
                                  solutionText(m, data.inverseAnswers) };
    const bool lettered = k.count() > 1;
    char letter = 'a';
    for (int i = 0; i < 5; ++i) {
        if (!inForce[i])
            continue;
        CString prompt = lettered ? formatCString("%c) ", letter++) + prompts[i] : prompts[i];
        setCell(work, row++, wrapped(textLine(prompt), w));
        MMathList answer = wrapped(answers[i], w - kAnswerIndent);
        answer.setColor(kRed);
        MTableEntry* cell = setCell(work, row++, answer);
        cell->padding.left = kAnswerIndent;
        cell->name = kAnswerName;
    }
    std::unique_ptr<MShape> shape(work.buildShape());
    if (!shape)
        return MMathList();
    MShape answerShape;
    shape->moveElementsNamed(CString(kAnswerName), answerShape);
    question.setWorkShape(*shape);
    question.setAnswerShape(answerShape);
    question.setAlwaysShowWorkShape(1);
    return body;
}

// --- the answer and the pools -----------------------------------------------------------

MMathList MApplyingStatModelsGenerator::buildAnswer(const Making& m, const CString& slope, const CString& intercept,
                                                    double interpolated, double extrapolated,
                                                    const QList<double>& xs)
{
    const Kinds& k = m.kinds;
    const bool labelled = k.count() > 1;
    MMathList answer;
    if (k.slope)
        answer.appendLine(wrapped(textLine(labelled ? "Slope: " + slope : slope), m.width));
    if (k.intercept)
        answer.appendLine(wrapped(textLine(labelled ? "Y-intercept: " + intercept : intercept), m.width));
    MMathList values;
    const auto add = [&values](const MMathList& part) {
        if (values.count() > 0)
            values.append(MMathObject(CString(", ")));
        values.appendAll(part);
    };
    if (k.interpolate)
        add(m.dataSet.formatYValue(interpolated));
    if (k.extrapolate)
        add(m.dataSet.formatYValue(extrapolated));
    if (k.findX)
        add(solutionText(m, xs));
    // Without a value question there is no last line.
    if (values.count() > 0)
        answer.appendLine(values);
    return answer;
}

int MApplyingStatModelsGenerator::choiceNumberCount(const Making& m, const CString& slope, const CString& intercept,
                                                    const QList<double>& xs)
{
    const Kinds& k = m.kinds;
    return (k.slope ? numbersInSentence(slope) : 0) + (k.intercept ? numbersInSentence(intercept) : 0)
        + int(k.interpolate) + int(k.extrapolate) + (k.findX ? int(xs.size()) : 0);
}

bool MApplyingStatModelsGenerator::fillValuePool(QList<double>& pool, double correct, double step, int size)
{
    pool = { correct };
    for (int attempt = 0; pool.size() < size && attempt < kSamePlacesDraws + kAttemptCap; ++attempt) {
        // Rounded once more, so that the value is the grid's own multiple.
        const double value = roundToMultiple(nearbyValue(correct, step), step);
        // For a while only a value printed with the correct one's places
        // (49.8 and 17 stood apart from 52.78 and 17.06).
        if (attempt < kSamePlacesDraws && printedPlaces(value) != printedPlaces(correct))
            continue;
        if (!containsValue(pool, value))
            pool << value;
    }
    return pool.size() >= size;
}

bool MApplyingStatModelsGenerator::fillSolutionPool(Making& m, int size)
{
    const QList<double>& correct = m.dataSet.inverseAnswers;
    const double step = m.dataSet.inverseAnswerStep;
    // Wrong solutions are drawn where the question looks for its answers.
    const MSimpleInterval range = m.dataSet.inverseAnswerRange();
    const double lower = std::max(kNearbyLower, range.low);
    const double upper = std::min(kNearbyUpper, range.high);
    m.findXChoices = { correct };
    for (int attempt = 0; m.findXChoices.size() < size && attempt < kSamePlacesDraws + kAttemptCap; ++attempt) {
        QList<double> copy = correct;
        if (copy.isEmpty())
            break;
        // Each value changes half the time, and a pair loses one half the time;
        // for a while a changed value prints with the places of the one it replaces.
        const bool samePlaces = attempt < kSamePlacesDraws;
        if (copy.size() == 1 || randomChance(chance::kHalf))
            copy[0] = roundToMultiple(nearbyValue(copy.at(0), step, lower, upper), step);
        if (copy.size() > 1 && randomChance(chance::kHalf))
            copy[1] = roundToMultiple(nearbyValue(copy.at(1), step, lower, upper), step);
        bool placesKept = true;
        for (int i = 0; i < copy.size(); ++i)
            placesKept = placesKept && printedPlaces(copy.at(i)) == printedPlaces(correct.at(i));
        if (samePlaces && !placesKept)
            continue;
        // A pair keeps both values until a wrong list does, so that two
        // solutions never stand alone among lists of one.
        const bool pairOffered = std::any_of(m.findXChoices.begin() + 1, m.findXChoices.end(),
                                             [](const QList<double>& xs) { return xs.size() == 2; });
        if (copy.size() == 2 && pairOffered && randomChance(chance::kHalf))
            copy.removeAt(randomInt(0, 1));
        // A list naming one value twice, or the correct values in another
        // order, is no wrong answer; nor is a value the question rules out.
        if (hasRepeatedValue(copy)
            || !std::all_of(copy.begin(), copy.end(), [&m](double x) { return m.dataSet.admitsInverseAnswer(x); }))
            continue;
        const bool known = std::any_of(m.findXChoices.begin(), m.findXChoices.end(),
                                       [&copy](const QList<double>& xs) { return sameValuesInAnyOrder(xs, copy); });
        if (!known)
            m.findXChoices << copy;
    }
    return m.findXChoices.size() >= size;
}

bool MApplyingStatModelsGenerator::fillExplanationPools(Making& m, int size)
{
    const MRealWorldScatterPlotData& data = m.dataSet;
    // An empty meaning (the slope of a curved model has none) is never offered.
    QList<CString> candidates;
    for (const CString& text : { data.slopeMeaning, data.interceptMeaning }) {
        if (!text.isEmpty() && !candidates.contains(text))
            candidates << text;
    }
    for (const CString& text : data.wrongMeanings) {
        if (!text.isEmpty() && !candidates.contains(text))
            candidates << text;
    }
    m.slopeChoices.clear();
    m.yInterceptChoices.clear();
    const int count = candidates.size();
    if (m.kinds.slope && m.kinds.intercept) {
        m.slopeChoices << data.slopeMeaning;
        m.yInterceptChoices << data.interceptMeaning;
        for (int attempt = 0; m.slopeChoices.size() < size && attempt < kAttemptCap && count > 1; ++attempt) {
            const int i = randomInt(0, count - 1);
            const int j = randomInt(0, count - 1);
            if (i == j)
                continue;
            bool known = false;
            for (int p = 0; p < m.slopeChoices.size() && !known; ++p)
                known = m.slopeChoices.at(p) == candidates.at(i) && m.yInterceptChoices.at(p) == candidates.at(j);
            if (!known) {
                m.slopeChoices << candidates.at(i);
                m.yInterceptChoices << candidates.at(j);
            }
        }
        return m.slopeChoices.size() >= size;
    }
    m.slopeChoices << (m.kinds.slope ? data.slopeMeaning : data.interceptMeaning);
    // A meaning that names as many numbers as the correct one ("in the year
    // 2000" beside "in the year 0") comes first, where the set has one.
    QList<CString> alike;
    for (const CString& text : candidates) {
        if (text != m.slopeChoices.first() && numbersInSentence(text) == numbersInSentence(m.slopeChoices.first()))
            alike << text;
    }
    if ((m.kinds.slope || m.kinds.intercept) && !alike.isEmpty() && size > 1)
        m.slopeChoices << alike.at(randomInt(0, int(alike.size()) - 1));
    if (m.kinds.slope || m.kinds.intercept) {
        for (int attempt = 0; m.slopeChoices.size() < size && attempt < kAttemptCap && count > 0; ++attempt) {
            const CString& text = candidates.at(randomInt(0, count - 1));
            if (!m.slopeChoices.contains(text))
                m.slopeChoices << text;
        }
    }
    m.yInterceptChoices = m.slopeChoices;
    return !(m.kinds.slope || m.kinds.intercept) || m.slopeChoices.size() >= size;
}

bool MApplyingStatModelsGenerator::buildPools(Making& m)
{
    const Kinds& k = m.kinds;
    const int groups = int(k.slope || k.intercept) + int(k.interpolate) + int(k.extrapolate) + int(k.findX);
    const int size = groups <= 1 ? kPoolSizeOneGroup : groups == 2 ? kPoolSizeTwoGroups : kPoolSizeMoreGroups;
    // A question not asked keeps only its correct entry, so that its pool
    // never tells two choices apart.
    const auto sizeFor = [size](bool asked) { return asked ? size : 1; };
    const MRealWorldScatterPlotData& data = m.dataSet;
    return fillExplanationPools(m, size)
        && fillValuePool(m.interpolateChoices, data.predictionY, data.answerStep, sizeFor(k.interpolate))
        && fillValuePool(m.extrapolateChoices, data.extrapolationY, data.answerStep, sizeFor(k.extrapolate))
        && (k.findX ? fillSolutionPool(m, size) : (m.findXChoices = { data.inverseAnswers }, true));
}

MMathList MApplyingStatModelsGenerator::makeWrongChoice(const Making& m, int& key, int& numbers)
{
    const int i = randomInt(0, m.slopeChoices.size() - 1);
    const int a = randomInt(0, m.interpolateChoices.size() - 1);
    const int b = randomInt(0, m.extrapolateChoices.size() - 1);
    const int c = randomInt(0, m.findXChoices.size() - 1);
    // Every pool holds at most five distinct entries.
    key = ((i * 8 + a) * 8 + b) * 8 + c;
    numbers = choiceNumberCount(m, m.slopeChoices.at(i), m.yInterceptChoices.at(i), m.findXChoices.at(c));
    return buildAnswer(m, m.slopeChoices.at(i), m.yInterceptChoices.at(i), m.interpolateChoices.at(a),
                       m.extrapolateChoices.at(b), m.findXChoices.at(c));
}

// --- making questions ---------------------------------------------------------------------

MQuestion* MApplyingStatModelsGenerator::makeQuestion(const MApplyingStatModelsFields& options) const
{
    MRealWorldScatterPlotData dataSet(m_dataSet);
    return makeQuestionWith(options, dataSet);
}

MApplyingStatModelsGenerator::MadeWithData MApplyingStatModelsGenerator::makeQuestionWithData() const
{
    MadeWithData made{ nullptr, m_dataSet };
    made.question.reset(static_cast<MExpQuestion*>(makeQuestionWith(workingOptions(), made.dataSet)));
    return made;
}

MQuestion* MApplyingStatModelsGenerator::makeQuestionWith(const MApplyingStatModelsFields& options,
                                                      MRealWorldScatterPlotData& dataSet) const
{
    Making m{ effectiveFields(options), fullContentWidth(), dataSet };
    MExpQuestion* question = newTopicQuestion(m.current.m_bMultipleChoice != 0, answersRevealed != 0);
    question->setInstruction(CString(), false);
    MMathList body;
    MMathList answer;
    bool sound = loadDataSet(m);
    if (sound) {
        const MApplyingStatModelsFields& o = m.current;
        m.kinds.slope = o.explainSlope && m.dataSet.fitKind == 0;
        m.kinds.intercept = o.explainYIntercept;
        m.kinds.interpolate = o.interpolate;
        m.kinds.extrapolate = o.extrapolate;
        m.kinds.findX = o.approximateXGivenY;
        body = buildBody(m, *question);
        const MRealWorldScatterPlotData& d = m.dataSet;
        answer = buildAnswer(m, d.slopeMeaning, d.interceptMeaning, d.predictionY, d.extrapolationY, d.inverseAnswers);
        sound = body.count() > 0 && answer.count() > 0 && m.kinds.count() > 0 && buildPools(m);
    }
    if (!sound) {
        markRejected(body);
        question->setQuestion(body);
        return question;
    }
    question->setChoice(0, answer, true);
    // Each position draws combinations until one differs from every choice
    // made; the key keeps repeats out before the question's own comparison.
    // The answer's count of numbers (two solutions, or a meaning that names
    // x = 0) is shown again by the last shown place: a wrong choice that
    // keeps the answer's part where the others replace it.
    const QString answerNumbers = QString::number(
        choiceNumberCount(m, m.dataSet.slopeMeaning, m.dataSet.interceptMeaning, m.dataSet.inverseAnswers));
    choiceforms::MAnswerFormWatch watch(answerNumbers, choiceforms::lastShownPosition(*question));
    QSet<int> keys{ 0 };
    for (int position = 1; sound && position < kChoicesMade; ++position) {
        bool placed = false;
        // A combination already offered, or one the watch passes over (at
        // most kSameFormDraws of them), costs the place none of its
        // attempts: with four wrong combinations in all, the last shown
        // place may wait long for one of the answer's count.
        for (int attempt = 0, draw = 0; !placed && attempt < kAttemptCap && draw < kChoiceDrawCap; ++draw) {
            int key = 0;
            int numbers = 0;
            const MMathList wrong = makeWrongChoice(m, key, numbers);
            const QString form = QString::number(numbers);
            if (keys.contains(key) || !watch.admits(position, form))
                continue;
            ++attempt;
            if (question->setChoice(position, wrong, false)) {
                keys.insert(key);
                watch.placed(form);
                placed = true;
            }
        }
        sound = placed;
    }
    // The body's and the answer's hashes do not see the data of a figure,
    // and one scenario keeps its texts: the data tell its questions apart.
    question->setSignature(kSignatureCode, body.getHash(), answer.getHash(), dataFingerprint(m.dataSet.xValues),
                           dataFingerprint(m.dataSet.yValues), 0, 0);
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MApplyingStatModelsGenerator::serializeOptions(CArchive& ar)
{
    MApplyingStatModelsFields& f = *this;
    serializeOptionInts(ar, kStoredVersion,
                        { f.m_bMultipleChoice, f.linear, f.quadratic, f.exponential, f.provideData,
                          f.provideScatterPlot, f.explainSlope, f.explainYIntercept, f.interpolate, f.extrapolate,
                          f.approximateXGivenY });
}
