// A question is one data set in one representation:
//   1. the representation is drawn among the checked "given" flags;
//   2. the data set is drawn at the size's count: a synthetic set for a list
//      of numbers, a real-world set for a table, a time series for a line
//      graph (and for 35 percent of bar graphs), otherwise either kind;
//      a set among the last five used is drawn again (at most 24 times),
//      a dot plot's values are whole numbers (a range above 1000 is drawn
//      again), and a set its chart refuses is drawn again, as is a set of
//      more than two modes when the mode is asked;
//   3. unless it is a time series, the rows are sorted or shuffled;
//   4. the body is the chart; the answer is one row per measure asked, in
//      the order of the "find" flags, computed from the values as shown
//      (the dot plot's whole numbers, the stem-and-leaf plot's leaves).
// Wrong choices are the same measures of the same set drawn again at the
// same size; a choice equal to an earlier one is refused, so none of them
// reads as the answer.
// All draws of one question share a cap of kDataDraws; the framework drops
// a question that reaches it and makes another.

#include "mcenterandspreadgenerator.h"

#include "mcenterandspreadoptions.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/topicquestions.h"

#include "geometry/mcharttables.h"
#include "geometry/moneaxischarts.h"
#include "geometry/mtwoaxischarts.h"
#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mterm.h"
#include "math/mverticallist.h"
#include "stats/datameasures.h"
#include "util/mrandom.h"
#include "util/numerichelpers.h"
#include "util/textutilities.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <vector>

M_IMPLEMENT_SERIAL(MCenterAndSpreadGenerator, CObject, 1)

namespace {

constexpr int kChoicesMade = 5;
// Data-set draws of one question (suitability redraws included).
constexpr int kDataDraws = 200;
// A recent data set is avoided for the first kRecentAvoidDraws draws.
constexpr int kRecentAvoidDraws = 25;
// Redraws of the same set for one wrong choice: the first kSameLookReloads
// must look like the answer (its number of modes, each number's decimal
// places), those up to kAlikeReloads at least show the answer's counts of
// decimal places among their numbers, and the rest may look otherwise, so
// that a set of few distinct draws still fills its choices.
constexpr int kWrongChoiceReloads = 50;
constexpr int kSameLookReloads = 30;
constexpr int kAlikeReloads = 45;
// Chance (percent) of a real-world categorical set, per representation.
constexpr int kCategoricalChanceList = 0;
constexpr int kCategoricalChanceTable = 100;
constexpr int kCategoricalChanceOther = 50;
// Chance (percent) that a bar graph shows a time series.
constexpr int kBarGraphSeriesChance = 35;
// A dot plot's values span at most this.
constexpr double kDotPlotLargestRange = 1000;
constexpr double kLongestChartInches = 6.5;
constexpr double kWidestChartInches = 7.0;
constexpr double kLowestChartInches = 1.8;
constexpr double kHighestChartInches = 3.0;
// A data list is tried this wide first, and laid out wide when taller than kTallestList.
constexpr double kNarrowListInches = 2.75;
constexpr int kTallestList = 3600;
// The answer flows into lines at least this wide (twips).
constexpr int kNarrowestAnswer = 3240;
// The trailing space: kSpacePerMeasure per measure asked, plus kSpaceBase.
constexpr int kSpacePerMeasure = 144;
constexpr int kSpaceBase = 360;
// The named symbol of the population standard deviation's label.
constexpr int kSymbolSigma = 19;
// More modes than this refuse a question that asks for the mode.
constexpr int kMostModes = 2;
// The mean and the standard deviations are rounded to hundredths.
constexpr int kHundredths = 100;

const char* const kMeasureNames[kFindCount] = { "mode, ",
                                                "median, ",
                                                "mean, ",
                                                "lower quartile, ",
                                                "upper quartile, ",
                                                "interquartile range, ",
                                                "sample standard deviation, ",
                                                "population standard deviation" };

// Every number of every choice is written here, the answer's and the wrong
// choices' alike: "%.12g" in the C locale (no trailing zeros); a negative
// zero prints as 0.
CString numberText(double value)
{
    return CString(QByteArray::number(value + 0.0, 'g', 12).constData());
}

double hundredths(double value)
{
    return roundToFraction(value, kHundredths);
}

// The places numberText writes a value with.
int placesOf(double value)
{
    const QByteArray text = QByteArray::number(value + 0.0, 'g', 12);
    const int point = text.indexOf('.');
    return point < 0 || text.contains('e') ? 0 : text.size() - point - 1;
}

// The modes as "3", "3 and 7".
CString modesText(const QList<double>& modes)
{
    CString text;
    for (int i = 0; i < modes.size(); ++i) {
        if (i > 0)
            text += i == modes.size() - 1 ? " and " : ", ";
        text += numberText(modes[i]);
    }
    return text;
}

// The numbers a measure's row states: the modes, or the one value as the
// answer rounds it.
QList<double> measureNumbers(int measure, const QList<double>& values)
{
    switch (measure) {
    case kFindMode:
        return dataModes(values);
    case kFindMedian:
        return { dataMedian(values) };
    case kFindMean:
        return { hundredths(dataMean(values)) };
    case kFindLowerQuartile:
        return { dataQuartile(values, 1) };
    case kFindUpperQuartile:
        return { dataQuartile(values, 3) };
    case kFindInterquartileRange:
        return { dataInterquartileRange(values) };
    case kFindSampleStandardDeviation:
        return { hundredths(dataSampleStandardDeviation(values)) };
    default:
        return { hundredths(dataStandardDeviation(values)) };
    }
}

// The row of one measure: its label (when several are asked) and value.
MMathList measureRow(int measure, const QList<double>& values, bool labelled, bool& refused)
{
    const QList<double> numbers = measureNumbers(measure, values);
    CString value;
    CString label;
    MMathList row;
    switch (measure) {
    case kFindMode:
        if (numbers.size() > kMostModes)
            refused = true;
        value = modesText(numbers);
        label = "Mode = ";
        break;
    case kFindMedian:
        label = "Median = ";
        break;
    case kFindMean:
        label = "Mean = ";
        break;
    case kFindLowerQuartile:
    case kFindUpperQuartile: {
        const int q = measure == kFindLowerQuartile ? 1 : 3;
        if (labelled)
            row.append(MMathObject(MExpression('Q', MExpression(q), 1)));
        label = " = ";
        break;
    }
    case kFindInterquartileRange:
        label = "IQR = ";
        break;
    case kFindSampleStandardDeviation:
        if (labelled)
            row.append(MMathObject(MExpression(MTerm('s', 1))));
        label = " = ";
        break;
    default:
        if (labelled)
            row.append(MMathObject(MExpression(MTerm(kSymbolSigma, 1, 1))));
        label = " = ";
        break;
    }
    if (measure != kFindMode)
        value = numberText(numbers.value(0));
    row.append(MMathObject(labelled ? label + value : value));
    return row;
}

// Whether two lists of stated numbers are one, number by number.
bool sameNumbers(const QList<double>& a, const QList<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (int k = 0; k < a.size(); ++k) {
        if (std::fabs(a.at(k) - b.at(k)) > 1e-9 * std::max(1.0, std::fabs(a.at(k))))
            return false;
    }
    return true;
}

int countFound(const MCenterAndSpreadFields& fields)
{
    return int(std::count_if(std::begin(fields.m_find), std::end(fields.m_find), [](qint32 f) { return f != 0; }));
}

} // namespace

// --- construction ------------------------------------------------------------------

MCenterAndSpreadGenerator::MCenterAndSpreadGenerator()
    : MCenterAndSpreadGeneratorBase("", "", &writeOptionTexts, MTextsFollow::kOptions, &trailingSpaceFor)
{
}

MCenterAndSpreadGenerator::~MCenterAndSpreadGenerator() = default;

// --- option values and texts --------------------------------------------------------

MCenterAndSpreadFields MCenterAndSpreadGenerator::effectiveFields(const MCenterAndSpreadFields& stored)
{
    MCenterAndSpreadFields f = stored;
    if (f.m_nDataSize < kSmallDataSets || f.m_nDataSize > kLargeDataSets)
        f.m_nDataSize = MCenterAndSpreadFields().m_nDataSize;
    f.m_bSortValues = f.m_bSortValues != 0 ? 1 : 0;
    bool anyGiven = false;
    for (qint32& flag : f.m_given) {
        flag = flag != 0 ? 1 : 0;
        anyGiven = anyGiven || flag;
    }
    if (!anyGiven)
        f.m_given[kGivenList] = 1;
    bool anyFind = false;
    for (qint32& flag : f.m_find) {
        flag = flag != 0 ? 1 : 0;
        anyFind = anyFind || flag;
    }
    if (!anyFind)
        f.m_find[kFindMode] = 1;
    return f;
}

CString MCenterAndSpreadGenerator::measureList(const MCenterAndSpreadFields& fields)
{
    const MCenterAndSpreadFields f = effectiveFields(fields);
    CString list;
    for (int i = 0; i < kFindCount; ++i) {
        if (f.m_find[i])
            list += kMeasureNames[i];
    }
    if (list.getLength() >= 2 && list.right(2) == ", ")
        list = list.left(list.getLength() - 2);
    return list;
}

CString MCenterAndSpreadGenerator::directionsFor(const MCenterAndSpreadFields& fields)
{
    CString list = measureList(fields);
    insertFinalConjunction(list, CString("and"));
    return CString("Find the ") + list + " for each data set.";
}

CString MCenterAndSpreadGenerator::descriptionFor(const MCenterAndSpreadFields& fields)
{
    CString title = measureList(fields);
    title.replace("interquartile range", "IQR");
    capitalizeWords(title);
    return CString("Finding ") + title;
}

int MCenterAndSpreadGenerator::trailingSpaceFor(const MCenterAndSpreadFields& fields)
{
    return kSpacePerMeasure * countFound(effectiveFields(fields)) + kSpaceBase;
}

void MCenterAndSpreadGenerator::writeOptionTexts(const MCenterAndSpreadFields& options, MSetTexts& texts)
{
    texts.directions = directionsFor(options);
    texts.description = descriptionFor(options);
}

// --- the answer -------------------------------------------------------------------

MMathList MCenterAndSpreadGenerator::buildAnswer(const QList<double>& values, const MCenterAndSpreadFields& fields,
                                                 int width, bool& refused)
{
    const MCenterAndSpreadFields f = effectiveFields(fields);
    const bool labelled = countFound(f) > 1;
    MVerticalList rows;
    for (int i = 0; i < kFindCount; ++i) {
        if (f.m_find[i])
            rows.appendList(measureRow(i, values, labelled, refused));
    }
    return MMathList::fromSeries(rows, std::max(width, kNarrowestAnswer));
}

QList<double> MCenterAndSpreadGenerator::statedNumbers(const QList<double>& values,
                                                       const MCenterAndSpreadFields& fields)
{
    const MCenterAndSpreadFields f = effectiveFields(fields);
    QList<double> stated;
    for (int i = 0; i < kFindCount; ++i) {
        if (f.m_find[i])
            stated << measureNumbers(i, values);
    }
    return stated;
}

MCenterAndSpreadGenerator::Look MCenterAndSpreadGenerator::lookOf(const QList<double>& values,
                                                                  const MCenterAndSpreadFields& fields)
{
    const MCenterAndSpreadFields f = effectiveFields(fields);
    Look look;
    look.modes = f.m_find[kFindMode] ? dataModes(values).size() : 0;
    for (double v : statedNumbers(values, f))
        look.places.append(placesOf(v));
    return look;
}

bool MCenterAndSpreadGenerator::Look::showsThePlacesOf(const Look& other) const
{
    const auto counts = [](const QList<int>& places) {
        QList<int> sorted = places;
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        return sorted;
    };
    return modes == other.modes && counts(places) == counts(other.places);
}

// --- the data and its chart --------------------------------------------------------

int MCenterAndSpreadGenerator::chooseRepresentation(const MCenterAndSpreadFields& o)
{
    for (int draw = 0; draw < kRandomRedrawCap; ++draw) {
        const int r = threadRand() % kGivenCount;
        if (o.m_given[r])
            return r;
    }
    return kGivenList;
}

namespace {

void sizeTwoAxisChart(MTwoAxisChart& chart, double preferredWidth, double preferredHeight)
{
    chart.widthInches = std::min(preferredWidth, kWidestChartInches);
    chart.heightInches = std::max(kLowestChartInches, std::min(preferredHeight, kHighestChartInches));
}

// A bar or line graph in blue at its preferred size, within the page's limits.
template <class Chart>
void sizeChart(Chart& chart)
{
    sizeTwoAxisChart(chart, chart.preferredWidthInches(), chart.preferredHeightInches());
}

template <class Chart>
bool twoAxisChartSuits(const MRealWorldData& data)
{
    Chart chart(data, QColor(Qt::blue));
    sizeChart(chart);
    return !chart.isTooCrowded() && chart.valuesReadable();
}

template <class Chart>
bool buildTwoAxisChart(const MRealWorldData& data, MMathList& body)
{
    Chart chart(data, QColor(Qt::blue));
    sizeChart(chart);
    if (!chart.build() || !chart.valuesReadable())
        return false;
    body.append(MMathObject(chart));
    return true;
}

} // namespace

namespace {

// The values as the chart shows them: whole numbers on a dot plot, leaves
// of the chosen unit on a stem-and-leaf plot.
QList<double> valuesAsShown(const QList<double>& values, int representation, double leafUnit)
{
    QList<double> shown = values;
    if (representation == kGivenDotPlot)
        roundDataToMultiple(shown, 1);
    else if (representation == kGivenStemAndLeafPlot && leafUnit > 0)
        roundDataToMultiple(shown, leafUnit);
    return shown;
}

} // namespace

bool MCenterAndSpreadGenerator::drawData(const MCenterAndSpreadFields& options, Draw& draw) const
{
    const MCenterAndSpreadFields o = effectiveFields(options);
    draw = Draw();
    draw.representation = chooseRepresentation(o);
    return chooseData(o, draw);
}

bool MCenterAndSpreadGenerator::chooseData(const MCenterAndSpreadFields& o, Draw& draw) const
{
    const int representation = draw.representation;
    MRealWorldData& data = draw.data;
    int n = 0;
    switch (o.m_nDataSize) {
    case kSmallDataSets:
        n = randomInt(9, 11);
        break;
    case kLargeDataSets:
        n = randomInt(21, 23);
        break;
    default:
        n = representation == kGivenBarGraph ? randomInt(14, 15) : randomInt(15, 17);
        break;
    }
    int chance = kCategoricalChanceOther;
    if (representation == kGivenList)
        chance = kCategoricalChanceList;
    else if (representation == kGivenTable)
        chance = kCategoricalChanceTable;
    const bool timeSeries = representation == kGivenLineGraph
        || (representation == kGivenBarGraph && randomChance(kBarGraphSeriesChance));

    int counter = 0;
    bool found = false;
    for (int attempt = 0; !found && attempt < kDataDraws; ++attempt) {
        ++counter;
        const bool loaded = timeSeries ? data.loadTimeSeries(n, 0) : data.loadDataSet(n, chance, 0);
        if (!loaded)
            continue;
        if (counter < kRecentAvoidDraws && m_recentDataSets.contains(data.id()))
            continue;
        if (representation == kGivenDotPlot && dataRange(data.values()) > kDotPlotLargestRange)
            continue;
        found = dataSuitsChart(draw);
        if (!found) {
            counter = 0;
            continue;
        }
        // A set of more than two modes would only refuse the question: it is
        // drawn again here instead.
        if (o.m_find[kFindMode]) {
            const QList<double> shown = valuesAsShown(data.values(), representation, draw.leafUnit);
            found = dataModes(shown).size() <= kMostModes;
        }
    }
    if (!found)
        return false;
    if (!timeSeries) {
        if (o.m_bSortValues)
            data.sortByValue();
        else
            data.shuffle();
    }
    draw.values = valuesAsShown(data.values(), representation, draw.leafUnit);
    return true;
}

bool MCenterAndSpreadGenerator::dataSuitsChart(Draw& draw)
{
    const MRealWorldData& data = draw.data;
    draw.leafUnit = 0;
    switch (draw.representation) {
    case kGivenDotPlot: {
        MDotPlot plot(data);
        plot.setValues(valuesAsShown(data.values(), kGivenDotPlot, 0));
        return plot.requiredLengthInches() <= kLongestChartInches && !plot.isTooCrowded();
    }
    case kGivenStemAndLeafPlot: {
        MStemAndLeafPlot plot(data);
        if (plot.isTooCrowded())
            return false;
        draw.leafUnit = plot.chooseStemUnit();
        return draw.leafUnit > 0;
    }
    case kGivenBarGraph:
        return twoAxisChartSuits<MBarGraph>(data);
    case kGivenLineGraph:
        return twoAxisChartSuits<MLineGraphChart>(data);
    case kGivenFrequencyTable:
        return !MFrequencyTable(data).isTooCrowded();
    default:
        return true;
    }
}

bool MCenterAndSpreadGenerator::buildBody(const Draw& draw, MMathList& body)
{
    const MRealWorldData& data = draw.data;
    switch (draw.representation) {
    case kGivenDotPlot: {
        MDotPlot plot(data);
        plot.setValues(draw.values);
        const double length = plot.requiredLengthInches();
        if (length > kLongestChartInches)
            return false;
        plot.widthInches = length;
        if (!plot.build())
            return false;
        body.append(MMathObject(plot));
        return true;
    }
    case kGivenStemAndLeafPlot: {
        MStemAndLeafPlot plot(data);
        plot.setValues(draw.values);
        plot.leafUnit = draw.leafUnit;
        if (!plot.build())
            return false;
        body.append(MMathObject(plot));
        return true;
    }
    case kGivenFrequencyTable: {
        MFrequencyTable table(data);
        if (!table.build())
            return false;
        body.append(MMathObject(table));
        return true;
    }
    case kGivenBarGraph:
        return buildTwoAxisChart<MBarGraph>(data, body);
    case kGivenLineGraph:
        return buildTwoAxisChart<MLineGraphChart>(data, body);
    default: {
        MDataList list(data);
        list.build(kNarrowListInches);
        if (list.size().y > kTallestList) {
            list.deleteAllElements();
            list.build(kWidestChartInches);
        }
        body.append(MMathObject(list));
        return true;
    }
    }
}

// --- the question ------------------------------------------------------------------

MQuestion* MCenterAndSpreadGenerator::makeQuestion(const MCenterAndSpreadFields& options) const
{
    Draw draw;
    const bool drawn = drawData(options, draw);
    return questionFor(options, draw, drawn);
}

MQuestion* MCenterAndSpreadGenerator::questionFor(const MCenterAndSpreadFields& options, const Draw& draw,
                                                  bool drawn) const
{
    const MCenterAndSpreadFields o = effectiveFields(options);
    const int representation = draw.representation;
    const QList<double>& shown = draw.values;
    QSize bodySize(0, 0);

    MMathList body;
    bool sound = drawn && buildBody(draw, body);
    if (sound) {
        const MTextExtent extent = body.measure(nullptr);
        bodySize = QSize(extent.width(), extent.height());
    }

    bool refused = false;
    const MMathList answer = buildAnswer(shown, o, bodySize.width(), refused);

    int summary[5] = { 0, 0, 0, 0, 0 };
    dataSummaryPacked(shown, summary[0], summary[1], summary[2], summary[3], summary[4]);
    MExpQuestion* question = newTopicQuestion(o.m_bMultipleChoice != 0, answersRevealed != 0);
    // The set keeps the data set among its recent ones once the body stands.
    if (sound)
        question->setDrawnFromKey(draw.data.id());
    sound = sound && !refused;
    question->setSignature(kSignatureCode, representation, summary[0], summary[1], summary[2], summary[3],
                           summary[4]);
    question->setTrailingSpace(trailingSpaceFor(o));
    CString list = measureList(o);
    insertFinalConjunction(list, CString("and"));
    question->setInstruction(CString("Find the ") + list + ".", true);
    question->setChoice(0, answer, true);

    // Wrong choices: the same set drawn again, its values as the chart would
    // show them (a dot plot's whole numbers, a stem-and-leaf plot's leaves
    // of the new set's unit): a median of 1.96 beside a plot of whole
    // numbers is struck out at a glance. Every choice writes its numbers as
    // the answer does; a draw of another look than the answer's (another
    // number of modes, other decimal places) is passed over, so that the
    // answer is not the one choice of its look (the one whole median among
    // halves, the one pair of modes); only the last draws of a position may
    // look otherwise.
    const Look answerLook = lookOf(shown, o);
    // A wrong choice whose numbers are the values of a choice before it
    // (the answer's included) names one value twice: not taken.
    QList<QList<double>> stated{ statedNumbers(shown, o) };
    // Whether a wrong choice the page shows has the answer's counts of places.
    bool placesShared = false;
    const int lastShown = choiceforms::lastShownPosition(*question);
    MRealWorldData other = draw.data;
    for (int position = 1; sound && position < kChoicesMade; ++position) {
        bool placed = false;
        for (int reload = 0; !placed && reload < kWrongChoiceReloads; ++reload) {
            if (!other.reload())
                break;
            double unit = 0;
            if (representation == kGivenStemAndLeafPlot)
                unit = MStemAndLeafPlot(other).chooseStemUnit();
            const QList<double> values = valuesAsShown(other.values(), representation, unit);
            const Look look = lookOf(values, o);
            if ((reload < kSameLookReloads && !(look == answerLook))
                || (reload < kAlikeReloads && !look.showsThePlacesOf(answerLook)))
                continue;
            const QList<double> numbers = statedNumbers(values, o);
            if (std::any_of(stated.begin(), stated.end(),
                            [&numbers](const QList<double>& earlier) { return sameNumbers(earlier, numbers); }))
                continue;
            bool wrongRefused = false;
            const MMathList wrong = buildAnswer(values, o, bodySize.width(), wrongRefused);
            placed = !wrongRefused && question->setChoice(position, wrong, false);
            if (placed) {
                stated << numbers;
                placesShared = placesShared || (position <= lastShown && look.showsThePlacesOf(answerLook));
            }
        }
        sound = placed;
    }
    // A data set whose draws never write their numbers to the answer's
    // places would leave the answer alone in them: another question is made.
    sound = sound && placesShared;
    return finishQuestion(question, body, sound);
}

void MCenterAndSpreadGenerator::takeFromQuestionMade(const MQuestion& made, const MCenterAndSpreadFields&)
{
    m_recentDataSets.take(made);
}

// --- archive --------------------------------------------------------------------------------

void MCenterAndSpreadGenerator::serializeOptions(CArchive& ar)
{
    // The sort and representation flags are stored as bools.
    std::vector<MOptionField> fields{ m_bMultipleChoice, m_nDataSize, MOptionField::storedAsBool(m_bSortValues) };
    for (qint32& given : m_given)
        fields.push_back(MOptionField::storedAsBool(given));
    for (qint32& find : m_find)
        fields.push_back(MOptionField::storedAsBool(find));
    serializeOptionInts(ar, kStoredVersion, fields);
}
