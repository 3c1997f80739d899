// A question:
//  1. Choose a data set: n values (9-11, 15-17 or 21-23 by size), a
//     categorical set with a chance of 0, 100 or 50 % by presentation,
//     else a synthetic one; reload while its id is among the last five
//     sets or the chart does not suit it (a dot plot rounds the values to
//     whole numbers and must not be crowded at 7 inches; a stem-and-leaf
//     plot needs its stems; a histogram must not be crowded); shuffle.
//  2. Sort the rows when asked, lay the data list out for 2.75 inches (7.0
//     when that makes it taller than 3600), and build the answer chart;
//     when it cannot be drawn well, start again at 1.
//  3. The signature is the chart kind and the data's packed summary.
//  4. Wrong choices: charts of the data with noise (see the header), made
//     again while the chart fails or the question refuses it.
// The space below a free-response question holds the answer chart and
// 540 more; a multiple-choice question leaves 360.

#include "mrepresentingdatagenerator.h"

#include "mrepresentingdataoptions.h"

#include "topicsupport/topicquestions.h"

#include "foundation/carchive.h"
#include "geometry/mcharttables.h"
#include "geometry/moneaxischarts.h"
#include "geometry/mtwoaxischarts.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "questions/mexpquestion.h"
#include "stats/datameasures.h"
#include "stats/datasamples.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/twipspainter.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MRepresentingDataGenerator, CObject, 1)

namespace {

using G = MRepresentingDataGenerator;

// Value counts per data-set size: small, medium, large.
constexpr int kSmallestCount[3] = { 9, 15, 21 };
constexpr int kCountSpread = 2;
// The chance of a categorical set per presentation: numbers, table, either.
constexpr int kCategoricalPercent[3] = { 0, 100, 50 };
// The suitability test lays a dot plot out at this length (inches).
constexpr double kDotTestLength = 7.0;
// The data list's width (inches), and the wider layout used when it would
// be taller than kListMaxHeight page units. The wider one leaves room for the
// question's number beside it: at a full 7 inches the list ran off the page.
constexpr double kListWidth = 2.75;
constexpr double kWideListWidth = 6.25;
constexpr int kListMaxHeight = 3600;
constexpr int kListPoints = 10;
// A dot plot: no data set spanning more than this; its length limit, and
// beside a list wider than kWideDataList the list's width less kDotMargin.
constexpr double kDotMaxSpan = 1000;
constexpr double kDotLengthLimit = 2.25;
constexpr double kWideDataList = 3.0;
constexpr double kDotMargin = 0.75;
constexpr double kHistogramHeight = 1.1;
const QColor kStandardBlue(0, 0, 255);
// Wrong choices: the chance of starting again from the shown data, the
// chance that a value moves, and the noise as a part of the spread.
constexpr int kResetPercent = 50;
constexpr int kMovePercent = 75;
constexpr double kNoiseOfSpread = 0.5;
// The space below a free-response question beyond the answer chart, and
// below a multiple-choice one.
constexpr int kAnswerRoom = 540;
constexpr int kMultipleChoiceSpace = 360;
constexpr int kChoicesMade = 5;

const char* const kDirections[4] = {
    "Draw a dot plot for each data set.",
    "Draw a stem-and-leaf plot for each data set.",
    "Draw a box-and-whisker plot for each data set.",
    "Draw a histogram for each data set.",
};
const char* const kTitles[4] = {
    "Drawing Dot Plots",
    "Drawing Stem-and-Leaf Plots",
    "Drawing Box-and-Whisker Plots",
    "Drawing Histograms",
};
const char* const kSizeWords[3] = { "Small", "Medium", "Large" };

// A radio index outside its group reads as the field's default.
int indexOrFallback(qint32 value, int last, int fallback)
{
    return value >= 0 && value <= last ? value : fallback;
}

MRepresentingDataFields effectiveFields(const MRepresentingDataFields& fields)
{
    const MRepresentingDataFields defaults;
    MRepresentingDataFields o = fields;
    o.m_nDataSize = indexOrFallback(fields.m_nDataSize, 2, defaults.m_nDataSize);
    o.m_nPlotType = indexOrFallback(fields.m_nPlotType, G::kHistogram, defaults.m_nPlotType);
    o.m_nPresentation = indexOrFallback(fields.m_nPresentation, 2, defaults.m_nPresentation);
    return o;
}

bool suitsChart(const QList<double>& values, int plotType)
{
    switch (plotType) {
    case G::kDotPlot: {
        MDotPlot plot(values);
        plot.widthInches = kDotTestLength;
        return !plot.isTooCrowded();
    }
    case G::kStemAndLeafPlot:
        return !MStemAndLeafPlot(values).isTooCrowded();
    case G::kHistogram:
        return !MHistogram(values, kStandardBlue).isTooCrowded();
    default:
        return true;
    }
}

// Builds the chart and keeps it when it can be drawn well.
template <class Chart>
bool keepBuilt(Chart& chart, MMathList& out, int& height)
{
    if (!chart.build() || chart.tooCrowded)
        return false;
    height = chart.size().y;
    out = MMathList{ MMathObject(static_cast<const MShape&>(chart)) };
    return true;
}

// What a chart of the kind shows of the values, so that a wrong chart that
// draws the shown data after all (changed values with the same summary,
// bins or leaves) is never offered: the dots, the leaves in their unit,
// the five-number summary with the outliers, or the bins' counts.
QList<double> shownContent(const QList<double>& values, int plotType)
{
    const QList<double> sorted = sortedData(values);
    switch (plotType) {
    case G::kStemAndLeafPlot: {
        const double unit = MStemAndLeafPlot(values).chooseStemUnit();
        QList<double> key{ unit };
        for (double v : sorted)
            key.append(unit > 0 ? std::round(v / unit) : v);
        return key;
    }
    case G::kBoxWhiskersPlot: {
        if (sorted.size() < 4)
            return sorted;
        const double q1 = quartileOfSorted(1, sorted);
        const double q3 = quartileOfSorted(3, sorted);
        QList<double> outliers = dataOutliers(sorted, true, q1, q3);
        QList<double> rest = sorted;
        removeDataFoundIn(rest, outliers);
        removeDuplicateData(outliers);
        QList<double> key{ q1, quartileOfSorted(2, sorted), q3, dataMinimum(rest), dataMaximum(rest) };
        return key + outliers;
    }
    case G::kHistogram: {
        const double w = MHistogram::niceBinWidth(dataMinimum(values), dataMaximum(values));
        const double first = std::floor(dataMinimum(values) / w);
        QList<double> key{ w, first };
        for (double v : sorted) {
            const int k = int(std::floor(v / w) - first);
            while (key.size() <= k + 2)
                key.append(0);
            key[k + 2] += 1;
        }
        return key;
    }
    default:
        return sorted;
    }
}

bool sameContent(const QList<double>& a, const QList<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!isApproxEqual(a.at(i), b.at(i), 4))
            return false;
    }
    return true;
}

} // namespace

// --- construction ------------------------------------------------------------------

MRepresentingDataGenerator::MRepresentingDataGenerator()
    : MRepresentingDataGeneratorBase("", "", &writeOptionTexts)
{
}

MRepresentingDataGenerator::~MRepresentingDataGenerator() = default;

// --- texts -------------------------------------------------------------------------

CString MRepresentingDataGenerator::directionsFor(const MRepresentingDataFields& fields)
{
    return CString(kDirections[effectiveFields(fields).m_nPlotType]);
}

CString MRepresentingDataGenerator::titleFor(const MRepresentingDataFields& fields)
{
    const MRepresentingDataFields o = effectiveFields(fields);
    QString title = QString::fromLatin1(kTitles[o.m_nPlotType]) + QStringLiteral(" (")
        + QString::fromLatin1(kSizeWords[o.m_nDataSize]);
    if (o.m_bSortData)
        title += QStringLiteral(", Sorted");
    return CString(title + QLatin1Char(')'));
}

void MRepresentingDataGenerator::writeOptionTexts(const MRepresentingDataFields& options, MSetTexts& texts)
{
    texts.directions = directionsFor(options);
    texts.description = titleFor(options);
}

// --- charts ------------------------------------------------------------------------

bool MRepresentingDataGenerator::buildChart(const QList<double>& values, int plotType, int listWidth,
                                            MMathList& chart, int& height)
{
    height = 0;
    switch (plotType) {
    case kDotPlot: {
        if (dataRange(values) > kDotMaxSpan)
            return false;
        const double listInches = double(listWidth) / kTwipsPerInch;
        const double limit = listInches > kWideDataList ? listInches - kDotMargin : kDotLengthLimit;
        MDotPlot plot(values);
        plot.widthInches = std::min(plot.requiredLengthInches(), limit);
        return keepBuilt(plot, chart, height);
    }
    case kStemAndLeafPlot: {
        MStemAndLeafPlot plot(values);
        return keepBuilt(plot, chart, height);
    }
    case kBoxWhiskersPlot: {
        MBoxWhiskersPlot plot(values);
        return keepBuilt(plot, chart, height);
    }
    case kHistogram: {
        MHistogram plot(values, kStandardBlue);
        plot.heightInches = kHistogramHeight;
        return keepBuilt(plot, chart, height);
    }
    default:
        // Never an answer: the question maker reads only the four kinds.
        chart = MMathList{ MMathObject("Type not specified") };
        return false;
    }
}

// --- questions ---------------------------------------------------------------------

bool MRepresentingDataGenerator::chooseDataSet(const MRepresentingDataFields& o, Work& work) const
{
    MRealWorldData& data = work.data;
    const int count = randomInt(kSmallestCount[o.m_nDataSize], kSmallestCount[o.m_nDataSize] + kCountSpread);
    const int percent = kCategoricalPercent[o.m_nPresentation];
    for (int attempt = 0; attempt < kRedrawCap; ++attempt) {
        if (!data.loadDataSet(count, percent, -1) || m_recentIds.contains(data.id()))
            continue;
        if (o.m_nPlotType == kDotPlot)
            data.roundValuesToMultiple(1.0);
        if (!suitsChart(data.values(), o.m_nPlotType))
            continue;
        data.shuffle();
        return true;
    }
    return false;
}

bool MRepresentingDataGenerator::buildContent(const MRepresentingDataFields& o, Work& work, MMathList& body,
                                              MMathList& answer, int& answerHeight) const
{
    for (int attempt = 0; attempt < kRedrawCap; ++attempt) {
        if (!chooseDataSet(o, work))
            return false;
        if (o.m_bSortData)
            work.data.sortByValue();
        auto list = std::make_unique<MDataList>(work.data);
        list->entryFontSize = kListPoints;
        list->build(kListWidth);
        if (list->size().y > kListMaxHeight) {
            list = std::make_unique<MDataList>(work.data);
            list->entryFontSize = kListPoints;
            list->build(kWideListWidth);
        }
        work.listWidth = list->size().x;
        body = MMathList{ MMathObject(static_cast<const MShape&>(*list)) };
        if (buildChart(work.data.values(), o.m_nPlotType, work.listWidth, answer, answerHeight))
            return true;
    }
    return false;
}

bool MRepresentingDataGenerator::makeWrongChart(int plotType, Work& work, MMathList& chart)
{
    if (randomChance(kResetPercent))
        work.working = work.data.values();
    perturbData(work.working, work.workingDeviation * kNoiseOfSpread, -1, work.workingMinimum, kMovePercent);
    if (plotType == kDotPlot)
        roundDataToMultiple(work.working, 1.0);
    if (sameContent(shownContent(work.working, plotType), shownContent(work.data.values(), plotType)))
        return false;
    int height = 0;
    return buildChart(work.working, plotType, work.listWidth, chart, height);
}

MQuestion* MRepresentingDataGenerator::makeQuestion(const MRepresentingDataFields& options) const
{
    const MRepresentingDataFields o = effectiveFields(options);
    Work work;
    MMathList body;
    MMathList answer;
    int answerHeight = 0;
    const bool built = buildContent(o, work, body, answer, answerHeight);

    qint32 signature[6] = { o.m_nPlotType, 0, 0, 0, 0, 0 };
    if (built)
        dataSummaryPacked(work.data.values(), signature[1], signature[2], signature[3], signature[4], signature[5]);

    const bool multipleChoice = o.m_nQuestionType != 0;
    MExpQuestion* question = newTopicQuestion(multipleChoice, answersRevealed != 0);
    // The set keeps the data set among its recent ones once the content stands.
    if (built)
        question->setDrawnFromKey(work.data.id());
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    bool sound = built && question->setChoice(0, answer, true);

    work.working = work.data.values();
    work.workingDeviation = dataStandardDeviation(work.working);
    work.workingMinimum = dataMinimum(work.working);
    for (int position = 1; sound && position < kChoicesMade; ++position) {
        bool placed = false;
        for (int attempt = 0; !placed && attempt < kRedrawCap; ++attempt) {
            MMathList wrong;
            placed = makeWrongChart(o.m_nPlotType, work, wrong) && question->setChoice(position, wrong, false);
        }
        sound = placed;
    }

    question->setTrailingSpace(multipleChoice ? kMultipleChoiceSpace : answerHeight + kAnswerRoom);
    return finishQuestion(question, body, sound);
}

void MRepresentingDataGenerator::takeFromQuestionMade(const MQuestion& made, const MRepresentingDataFields&)
{
    m_recentIds.take(made);
}

void MRepresentingDataGenerator::questionAccepted(const MQuestion& question)
{
    m_nSpaceTrailing = question.getTrailingSpace();
}

// --- archive -----------------------------------------------------------------------

void MRepresentingDataGenerator::serializeOptions(CArchive& ar)
{
    serializeOptionInts(ar, kStoredVersion,
                        { m_nQuestionType, m_nDataSize, m_bSortData, m_nPlotType, m_nPresentation });
}
