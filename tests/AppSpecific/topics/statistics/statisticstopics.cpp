/*
 * Reads generated statistics questions back from their figures, labels and choices, and compares
 * them with values computed here, independently of the generators. Each topic factory binds such a
 * check to a generator class name, together with a routine that stores out-of-range fields and one
 * that judges them after loading where the topic has them; the case lists supply the settings to
 * generate under. Problems travel as text, and an empty string means that nothing was found. The
 * chart checks convert between data values and page units with a scale taken from the drawn axis,
 * while the scatter-plot and model checks unpack nested lists and labels into points, lines and
 * equations first.
 */
#include "statisticstopics.h"

#include "topicclasssets.h"

#include "topics/statistics/mrepresentingdatagenerator.h"
#include "geometry/charttesting.h"
#include "foundation/cstring.h"
#include "geometry/mlabel.h"
#include "geometry/mpointelement.h"
#include "geometry/mquadrilaterals.h"
#include "geometry/mshape.h"
#include "geometry/msimplelinesegment.h"
#include "geometry/msimplepolygon.h"
#include "geometry/mtwoaxischarts.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "questions/mexpquestion.h"
#include "topics/algebra1topics.h"
#include "topics/statistics/mcenterandspreadgenerator.h"
#include "topics/statistics/mscatterplotsgenerator.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mverticallist.h"
#include "topics/statistics/mapplyingstatmodelsgenerator.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// Tick positions are whole page units.
constexpr double kPageTolerance = 2.5;

// Element names are stored as bytes; the conversion lets them be matched by regular expressions
// and compared as Qt strings.
QString nameOf(const MGeometryElement& e)
{
    return QString::fromUtf8(e.name().constData());
}

// Runs of white space collapse to one blank, which the key pattern and the splitting of leaves
// below rely on.
QString textOf(const MLabel& label)
{
    return QString::fromUtf8(label.content().toSourceText().constData()).simplified();
}

// "nan" and "inf" convert without error, so finiteness is tested as well. On failure value is
// still overwritten.
bool parseNumber(const QString& text, double& value)
{
    bool ok = false;
    value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

// Medians of the lower and upper floor(n/2) values, as the statistics
// module of Python computes them for the independent checks.
double medianOf(const QList<double>& sorted, int from, int count)
{
    // Works on the slice of count values starting at from, which must be sorted and not empty.
    // With from = 5 and count = 4 mid is 7, so the result is the mean of the values at indices 6
    // and 7.
    const int mid = from + count / 2;
    return count % 2 ? sorted.at(mid) : (sorted.at(mid - 1) + sorted.at(mid)) / 2;
}

// The line's value-to-page scale from its extreme "x = t Tick" elements.
struct Scale
{
    double t0 = 0, x0 = 0, t1 = 0, x1 = 0;
    // Two different ticks are needed, with page positions rising along with the values. The
    // conversions below divide by these differences, so callers test this first.
    bool usable() const { return t1 > t0 && x1 > x0; }
    // Linear between the outermost ticks. With ticks 0 and 10 at page positions 100 and 600, the
    // value 4 lands at 100 + 4 * 500 / 10 = 300.
    double toPage(double t) const { return x0 + (t - t0) * (x1 - x0) / (t1 - t0); }
    double toValue(double x) const { return t0 + (x - x0) * (t1 - t0) / (x1 - x0); }
};

Scale readScale(const MShape& line)
{
    // Only whole-number tick names are recognised; other segments of the line are passed over.
    static const QRegularExpression tickName(QStringLiteral("^x = (-?\\d+) Tick$"));
    Scale s;
    // Marks that the ends hold a real tick. Without it an axis from 10 to 20 would keep the
    // initial 0 as its lower end, as 10 is not below 0.
    bool any = false;
    for (int i = 0; i < line.elementCount(); ++i) {
        const auto* tick = dynamic_cast<const MSimpleLineSegment*>(line.elementAt(i));
        if (!tick)
            continue;
        const QRegularExpressionMatch m = tickName.match(nameOf(*tick));
        if (!m.hasMatch())
            continue;
        const double t = m.captured(1).toDouble();
        const double x = tick->startPoint().x;
        if (!any || t < s.t0) {
            s.t0 = t;
            s.x0 = x;
        }
        if (!any || t > s.t1) {
            s.t1 = t;
            s.x1 = x;
        }
        any = true;
    }
    return s;
}

// Compares two tallies, value to number of dots, so both the positions and the heights of the
// stacks have to agree. The values 3, 3, 5 need two dots over 3 and one over 5.
QString dotPlotProblem(const MShape& chart, const QList<double>& values)
{
    const auto* line = findNamedAs<MShape>(chart, "Line Graph");
    if (!line)
        return QStringLiteral("the dot plot has no number line");
    const Scale scale = readScale(*line);
    if (!scale.usable())
        return QStringLiteral("the dot plot's line has no scale");
    QMap<double, int> expected;
    for (double v : values) {
        // Drawn positions are rounded to whole values below, so fractional data could never match
        // and is reported on its own.
        if (v != std::round(v))
            return QStringLiteral("the dot plot's data shows %1, not a whole number").arg(v);
        ++expected[v];
    }
    if (!values.isEmpty() && *std::max_element(values.begin(), values.end())
                                     - *std::min_element(values.begin(), values.end()) > 1000)
        return QStringLiteral("the dot plot's data spans more than 1000");
    QMap<double, int> drawn;
    for (int i = 0; i < line->elementCount(); ++i) {
        const auto* dot = dynamic_cast<const MPointElement*>(line->elementAt(i));
        // Rounding absorbs the error of whole page units in the dot's position; only the x
        // position is read.
        if (dot)
            ++drawn[std::round(scale.toValue(dot->point().x))];
    }
    if (drawn != expected)
        return QStringLiteral("the dots do not stand over the values");
    return QString();
}

// Recomputes the five-number summary and the outliers from the data, then compares each with the
// page position of its drawn mark. The summary must follow the same quartile and outlier rules as
// the chart, or correct plots would be refused.
QString boxPlotProblem(const MShape& chart, const QList<double>& values)
{
    const auto* line = findNamedAs<MShape>(chart, "Line Graph");
    const auto* box = findNamedAs<MRectangle>(chart, "Box");
    const auto* median = findNamedAs<MSimpleLineSegment>(chart, "Median");
    const auto* left = findNamedAs<MSimpleLineSegment>(chart, "Left Whisker");
    const auto* right = findNamedAs<MSimpleLineSegment>(chart, "Right Whisker");
    if (!line || !box || !median || !left || !right || values.size() < 4)
        return QStringLiteral("the box plot lacks its line, box, median or whiskers");
    const Scale scale = readScale(*line);
    if (!scale.usable())
        return QStringLiteral("the box plot's line has no scale");
    QList<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const int n = sorted.size();
    // The middle value of an odd count belongs to neither half. For 1 to 8 and 30, n is 9: q1 is
    // the median of 1 to 4, 2.5, and q3 starts at index 5 and is the median of 6, 7, 8, 30, which
    // is 7.5.
    const double q1 = medianOf(sorted, 0, n / 2);
    const double q2 = medianOf(sorted, 0, n);
    const double q3 = medianOf(sorted, n - n / 2, n / 2);
    // Values more than 1.5 interquartile ranges outside the box are outliers. With quartiles 2.5
    // and 7.5 the reach is 7.5, so the limits are -5 and 15, and 30 is an outlier.
    const double reach = 1.5 * (q3 - q1);
    // Started at the opposite extremes, so that the first value inside the limits replaces both.
    // They end as the whisker ends, which are data values and not the limits themselves.
    double low = sorted.last(), high = sorted.first();
    QList<double> outliers;
    for (double v : sorted) {
        if (v >= q1 - reach && v <= q3 + reach) {
            low = std::min(low, v);
            // Equal outliers stand next to each other in sorted order and are entered once, since
            // the plot is expected to draw one dot for them.
            high = std::max(high, v);
        } else if (outliers.isEmpty() || outliers.last() != v) {
            outliers.append(v);
        }
    }
    QList<double> drawnOutliers;
    // The dots are numbered from 1 without gaps, so the first missing name ends the search.
    for (int i = 1;; ++i) {
        const QByteArray name = "Outlier " + QByteArray::number(i);
        const auto* dot = findNamedAs<MPointElement>(chart, name.constData());
        if (!dot)
            break;
        drawnOutliers.append(scale.toValue(dot->point().x));
    }
    // Numbering need not follow the values, so both lists are put in ascending order before they
    // are compared pair by pair.
    std::sort(drawnOutliers.begin(), drawnOutliers.end());
    if (drawnOutliers.size() != outliers.size())
        return QStringLiteral("%1 outliers drawn for %2").arg(drawnOutliers.size()).arg(outliers.size());
    for (int i = 0; i < outliers.size(); ++i) {
        // Compared on the page rather than in values, so the tolerance means the same distance
        // whatever the scale.
        if (std::fabs(scale.toPage(drawnOutliers.at(i)) - scale.toPage(outliers.at(i))) > kPageTolerance)
            return QStringLiteral("an outlier is drawn at %1, not at %2").arg(drawnOutliers.at(i)).arg(outliers.at(i));
    }
    struct Mark
    {
        const char* what;
        double drawn;
        double value;
        double tolerance;
    };
    // The box's bounds include its outline's pen; the whiskers start exactly at its sides.
    const Mark marks[] = {
        { "Q1", double(box->bounds().left), q1, 20 },
        { "Q3", double(box->bounds().right), q3, 20 },
        { "box's left side", left->startPoint().x, q1, kPageTolerance },
        { "box's right side", right->startPoint().x, q3, kPageTolerance },
        { "median", median->startPoint().x, q2, kPageTolerance },
        { "lower whisker end", left->endPoint().x, low, kPageTolerance },
        { "upper whisker end", right->endPoint().x, high, kPageTolerance },
    };
    // Stops at the first mark that is out of place. The message turns the drawn position back into
    // a data value, to be read beside the expected one.
    for (const Mark& m : marks) {
        if (std::fabs(m.drawn - scale.toPage(m.value)) > m.tolerance)
            return QStringLiteral("the %1 is drawn at %2, not at %3").arg(QLatin1String(m.what))
                .arg(scale.toValue(m.drawn)).arg(m.value);
    }
    return QString();
}

// Bins the data with the histogram's own width function and compares the counts with the bar
// heights. The heights are judged only in proportion to the tallest bar, so no vertical scale is
// needed.
QString histogramProblem(const MShape& chart, const QList<double>& values)
{
    if (values.size() < 2)
        return QStringLiteral("a histogram of fewer than two values");
    const double lo = *std::min_element(values.begin(), values.end());
    const double hi = *std::max_element(values.begin(), values.end());
    const double w = MHistogram::niceBinWidth(lo, hi);
    // The index of the lowest bin, counted from zero on the number line. With a width of 5 and a
    // smallest value of 12 it is 2, so the first bin starts at 10.
    const double first = std::floor(lo / w);
    QList<int> counts;
    for (double v : values) {
        // Bins include their lower edge and exclude the upper one. With width 5 and first = 2, the
        // value 27 has k = 5 - 2 = 3, the fourth bar, and 25 falls in the same bin.
        const int k = int(std::floor(v / w) - first);
        // The list grows up to the bin in hand, which leaves a zero for each empty bin passed
        // over.
        while (counts.size() <= k)
            counts.append(0);
        ++counts[k];
    }
    // A largest value on a bin edge opens a bin of its own (empty but drawn).
    QList<double> heights;
    for (int k = 1;; ++k) {
        const QByteArray name = "Bar " + QByteArray::number(k);
        const auto* bar = findNamedAs<MSimplePolygon>(chart, name.constData());
        if (!bar)
            break;
        const MIntRect b = bar->bounds();
        // The absolute difference makes the height independent of which edge has the larger
        // coordinate.
        heights.append(std::fabs(double(b.top) - double(b.bottom)));
    }
    // Only the counts are padded. Too few bars still fail the size test, and a surplus bar passes
    // only if its height is about zero.
    while (counts.size() < heights.size())
        counts.append(0);
    if (heights.size() != counts.size())
        return QStringLiteral("%1 bars for %2 bins").arg(heights.size()).arg(counts.size());
    const int most = *std::max_element(counts.begin(), counts.end());
    const double tallest = *std::max_element(heights.begin(), heights.end());
    for (int k = 0; k < counts.size(); ++k) {
        // The fullest bin sets the scale: where it holds 6 values and its bar is 1200 units tall,
        // a bin of 3 needs a bar of 600. The largest count is at least 1, so the division is
        // defined.
        if (std::fabs(heights.at(k) - tallest * counts.at(k) / most) > kPageTolerance)
            return QStringLiteral("bar %1 is not as tall as its count %2").arg(k + 1).arg(counts.at(k));
    }
    return QString();
}

// Rebuilds the data from the text of the labels: the key gives the size of one leaf, the label
// positions give the rows, and each leaf is joined with the stem of its row. The values read are
// then matched with the data in sorted order.
QString stemLeafProblem(const MShape& chart, const QList<double>& values)
{
    QList<MLabel*> labels;
    chart.collectLabels(labels);
    const MLabel* key = nullptr;
    QList<MLabel*> cells;
    // Splits off the key and leaves out the title and empty labels, since everything in cells is
    // later read as part of a row.
    for (MLabel* l : labels) {
        if (nameOf(*l) == QLatin1String("Key"))
            key = l;
        else if (l->content().count() > 0 && nameOf(*l) != QLatin1String("Chart Title Label"))
            cells.append(l);
    }
    static const QRegularExpression keyForm(QStringLiteral("^Key: [-\\x{2212}]?(\\d+) ?\\| ?(\\d) = (\\S+)$"));
    const QRegularExpressionMatch m = key ? keyForm.match(textOf(*key)) : QRegularExpressionMatch();
    if (!m.hasMatch())
        return QStringLiteral("the stem-and-leaf plot has no readable key");
    // The key's stem and leaf as one whole number: "3 | 4" gives 34. Any minus sign is left out by
    // the pattern, and the size of the stated value is taken below to match.
    const double keyLeaves = m.captured(1).toDouble() * 10 + m.captured(2).toInt();
    double keyValue = 0;
    // A key of 0 | 0 would divide by zero in the unit. With 34 = 3.4 the ratio is 0.1 and so is
    // the unit; rounding the logarithm also tolerates a key value that was itself rounded.
    if (!parseNumber(m.captured(3), keyValue) || keyLeaves == 0)
        return QStringLiteral("the key %1 gives no leaf unit").arg(textOf(*key));
    // The leaf unit is a power of ten.
    const double unit = std::pow(10.0, std::round(std::log10(std::fabs(keyValue) / keyLeaves)));

    // Rows: labels whose tops lie within a text line, read left to right.
    std::sort(cells.begin(), cells.end(), [](MLabel* a, MLabel* b) { return a->bounds().top > b->bounds().top; });
    QList<QList<MLabel*>> rows;
    for (MLabel* l : cells) {
        // Labels come from the highest top downwards. A drop of more than 100 page units from the
        // first label of the current row begins a new one, so small differences in height within a
        // row do not split it.
        if (rows.isEmpty() || rows.last().first()->bounds().top - l->bounds().top > 100)
            rows.append(QList<MLabel*>());
        rows.last().append(l);
    }
    QList<double> read;
    for (QList<MLabel*>& row : rows) {
        // After this the leftmost label is the stem and the others hold leaves.
        std::sort(row.begin(), row.end(), [](MLabel* a, MLabel* b) { return a->bounds().left < b->bounds().left; });
        const QString stemText = textOf(*row.first());
        // The heading row carries no data.
        if (stemText == QLatin1String("Stem"))
            continue;
        // The row of small negative values is headed by the text "-0".
        const bool negative = stemText.startsWith(QLatin1Char('-')) || stemText.startsWith(QChar(0x2212));
        bool ok = false;
        // The sign is taken off and kept apart, because a stem of -0 would lose it in the
        // arithmetic: the row "-0" with leaf 5 has to give -5.
        const double stem = negative ? stemText.mid(1).toDouble(&ok) : stemText.toDouble(&ok);
        if (!ok)
            return QStringLiteral("the stem %1 is no number").arg(stemText);
        for (int i = 1; i < row.size(); ++i) {
            // The sign applies to stem and leaf together: stem -2 with leaf 3 is -(2 * 10 + 3) =
            // -23, times the unit, and not -17.
            for (const QString& leaf : textOf(*row.at(i)).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                read.append((negative ? -1 : 1) * (stem * 10 + leaf.toInt()) * unit);
        }
    }
    QList<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    std::sort(read.begin(), read.end());
    // Tested before the pairing, which indexes both lists with the same i.
    if (read.size() != sorted.size())
        return QStringLiteral("%1 leaves for %2 values").arg(read.size()).arg(sorted.size());
    // Each value to the nearest leaf; a value halfway between two leaves
    // may go either way.
    for (int i = 0; i < read.size(); ++i) {
        // The difference is measured in leaves. With a unit of 1, data of 23.4 may read as 23 (0.4
        // of a leaf) but not as 24 (0.6); the small addition keeps binary error from refusing an
        // exact half.
        const double off = std::fabs(read.at(i) - sorted.at(i)) / unit;
        if (off > 0.5 + 1e-6)
            return QStringLiteral("a leaf reads %1 where the data has %2").arg(read.at(i)).arg(sorted.at(i));
    }
    return QString();
}

// Demands that the correct choice draws the values of the body and that no other choice does. Both
// use the same read-back, so for a wrong choice a reported problem is the desired result.
QString checkAnswer(const MExpQuestion& q)
{
    const QList<double> values = shownValues(q);
    if (values.size() < 9)
        return QStringLiteral("the body shows %1 values").arg(values.size());
    MMathList answer;
    if (!q.getChoice(q.getCorrectIndex(), answer) || !chartOf(answer))
        return QStringLiteral("the answer is no chart");
    const QString problem = chartReadBackProblem(*chartOf(answer), values);
    if (!problem.isEmpty())
        return QStringLiteral("answer: ") + problem;
    // A wrong chart that also draws the data would be a second right answer.
    for (int i = 0; i < q.getNumChoices(); ++i) {
        MMathList choice;
        // A choice that cannot be fetched is skipped, not reported.
        if (i == q.getCorrectIndex() || !q.getChoice(i, choice))
            continue;
        if (!chartOf(choice))
            return QStringLiteral("choice %1 is no chart").arg(i);
        if (chartReadBackProblem(*chartOf(choice), values).isEmpty())
            return QStringLiteral("wrong choice %1 also draws the data").arg(i);
    }
    return QString();
}

} // namespace

// Null for an empty list, a null first entry, several entries or anything but a shape, so callers
// can test the result alone. The callers here use the pointer without freeing it.
const MShape* chartOf(const MMathList& list)
{
    if (list.count() != 1 || !list.at(0) || list.at(0)->type() != kMathObjectShape)
        return nullptr;
    return static_cast<const MShape*>(list.at(0)->getObject());
}

// Collects the labels of the body's figure that read as numbers; titles and other texts drop out.
// A body that is not a single figure gives an empty list. Without byColumns the order is that of
// collectLabels.
QList<double> shownValues(const MExpQuestion& q, bool byColumns)
{
    const MShape* list = chartOf(q.bodyList());
    QList<double> values;
    if (!list)
        return values;
    QList<MLabel*> labels;
    list->collectLabels(labels);
    if (byColumns) {
        // Values stand right-aligned in their columns.
        std::stable_sort(labels.begin(), labels.end(), [](const MLabel* a, const MLabel* b) {
            // Columns are told apart by their right edges, from left to right, and within one
            // column the higher top comes first. Labels in the same place keep their collected
            // order through the stable sort.
            return a->bounds().right != b->bounds().right ? a->bounds().right < b->bounds().right
                                                          : a->bounds().top > b->bounds().top;
        });
    }
    for (const MLabel* l : labels) {
        double v = 0;
        if (parseNumber(textOf(*l), v))
            values.append(v);
    }
    return values;
}

// The chart's name selects the reader. A name not handled here counts as a problem, so a new kind
// of chart fails until it is given a reader of its own.
QString chartReadBackProblem(const MShape& chart, const QList<double>& values)
{
    const QString kind = nameOf(chart);
    if (kind == QLatin1String("Dot Plot"))
        return dotPlotProblem(chart, values);
    if (kind == QLatin1String("Box and Whiskers Plot"))
        return boxPlotProblem(chart, values);
    if (kind == QLatin1String("Histogram"))
        return histogramProblem(chart, values);
    if (kind == QLatin1String("Stem and Leaf Plot"))
        return stemLeafProblem(chart, values);
    return QStringLiteral("a chart named %1").arg(kind);
}

MTopicKitTopic visualizingTopic(const char* className)
{
    using G = MRepresentingDataGenerator;
    return kitTopic<G>(
        className, checkAnswer,
        [](G& g) {
            // Each value lies outside its control: 7 and 9 are above the upper end and -2 is below
            // the lower, so both directions of the correction are tried.
            g.m_nDataSize = 7;
            g.m_nPlotType = -2;
            g.m_nPresentation = 9;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control.
            return g.m_nDataSize == 2 && g.m_nPlotType == 0 && g.m_nPresentation == 2;
        });
}

// The settings are captured by value, as the lambda outlives this call. The description spells out
// all four, so a failing case can be told from its name.
MTopicOptions plotCase(int plotType, int presentation, int size, bool sorted)
{
    return { QStringLiteral("chart %1, presentation %2, size %3%4")
                 .arg(plotType).arg(presentation).arg(size).arg(sorted ? ", sorted" : ""),
             [=](MGenerator& set) {
                 auto& g = static_cast<MRepresentingDataGenerator&>(set);
                 g.m_nPlotType = plotType;
                 g.m_nPresentation = presentation;
                 g.m_nDataSize = size;
                 g.m_bSortData = sorted;
                 // Follows the assignments, so that the dialog is given the new fields and not the
                 // old ones.
                 g.settingsToDialog();
             } };
}

namespace {

// The value after a label ("Median = 7.5"), or NaN when the label is absent.
double labelledValue(const QString& text, const QString& label)
{
    // The label is escaped, so any special characters in it match literally. The blanks around "="
    // must be single, which the simplified answer text ensures.
    const QRegularExpression pattern(QRegularExpression::escape(label) + QStringLiteral(" = (-?[0-9.]+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
}

// The signature rounds the measure times 100 in binary, the answer rounds
// the measure to hundredths: they may part by one at a half (33.825). The
// exact check is the statistics script's.
QString compare(const char* name, double stated, int hundredths)
{
    // Must precede the rounding, because converting NaN to an integer has no defined result.
    if (std::isnan(stated))
        return QStringLiteral("no %1 in the answer").arg(QLatin1String(name));
    // Compares in whole hundredths and allows a difference of one: a stated 7.5 becomes 750 and
    // passes against 749, 750 or 751.
    if (std::abs(std::lround(stated * 100) - hundredths) > 1)
        return QStringLiteral("%1 %2, the values give %3").arg(QLatin1String(name)).arg(stated).arg(hundredths / 100.0);
    return QString();
}

} // namespace

// Recovers which measures a question asks for from its instruction, independently of the
// generator's settings.
MCenterAndSpreadFields measuresAsked(const MExpQuestion& q)
{
    // The position in this table is the index into m_find, so the order has to follow the kFind
    // constants; a name moved here would set another measure's flag.
    const char* const names[kFindCount] = { "mode",
                                            "median",
                                            "mean",
                                            "lower quartile",
                                            "upper quartile",
                                            "interquartile range",
                                            "sample standard deviation",
                                            "population standard deviation" };
    const QString instruction = q.getInstructionText().toQString();
    MCenterAndSpreadFields fields;
    for (int i = 0; i < kFindCount; ++i)
        fields.m_find[i] = instruction.contains(QLatin1String(names[i])) ? 1 : 0;
    return fields;
}

MTopicKitTopic centerAndSpreadTopic(const char* className)
{
    // The topics are registered before the class name is handed on to be looked up.
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = className;
    // Takes the list of measures from the instruction, the stated values from the answer text and
    // the expected ones from the signature, where entries 4, 5 and 6 hold the median, the mean and
    // the population deviation in hundredths.
    topic.checkAnswer = [](const MExpQuestion& q) -> QString {
        const QString text = q.getChoiceText(q.getCorrectIndex()).toQString().simplified();
        const MQuestionSignature& s = q.getSignature();
        const MCenterAndSpreadFields fields = measuresAsked(q);
        int asked = 0;
        for (qint32 flag : fields.m_find)
            asked += flag != 0 ? 1 : 0;
        if (asked == 0)
            return QStringLiteral("the instruction names no measure: ") + q.getInstructionText().toQString();
        if (asked == 1) {
            bool ok = false;
            const double value = text.toDouble(&ok);
            // A mode is let through as text, since it need not be a single number.
            if (!ok && !fields.m_find[kFindMode])
                return QStringLiteral("the single measure is not a bare number: ") + text;
            if (fields.m_find[kFindMedian])
                return compare("median", value, s[4]);
            if (fields.m_find[kFindMean])
                return compare("mean", value, s[5]);
            if (fields.m_find[kFindPopulationStandardDeviation])
                return compare("standard deviation", value, s[6]);
            // For the other single measures it is enough that the answer reads as a number, and
            // the mode needs not even that; their values are not compared here.
            return QString();
        }
        // One "=" per row.
        if (text.count(QLatin1Char('=')) != asked)
            return QStringLiteral("%1 measures asked, answer %2").arg(asked).arg(text);
        // With several measures each one compared may fail on its own, so the problems are
        // gathered and reported together. Only the median and the mean are compared by value.
        QStringList problems;
        if (fields.m_find[kFindMedian])
            problems << compare("median", labelledValue(text, QStringLiteral("Median")), s[4]);
        if (fields.m_find[kFindMean])
            problems << compare("mean", labelledValue(text, QStringLiteral("Mean")), s[5]);
        // compare() returns an empty string on success. These are removed before joining, or two
        // passing measures would leave a lone separator that counts as a problem.
        problems.removeAll(QString());
        return problems.join(QStringLiteral("; "));
    };
    return topic;
}

QList<MTopicOptions> centerAndSpreadCases()
{
    using G = MCenterAndSpreadGenerator;
    return {
        topicCase<G>("every measure from every representation, large",
                     [](G& g) {
                         g.m_nDataSize = 2;
                         // Looping over the whole array switches on each entry, so the case keeps
                         // covering everything if the array grows.
                         for (qint32& f : g.m_given)
                             f = 1;
                         for (qint32& f : g.m_find)
                             f = 1;
                     }),
        topicCase<G>("mode, quartiles and sample deviation from stem-and-leaf plots and frequency tables",
                     [](G& g) {
                         g.m_nDataSize = 0;
                         g.setOnlyGiven(kGivenStemAndLeafPlot);
                         g.m_given[kGivenFrequencyTable] = 1;
                         g.setFind({ kFindMode, kFindLowerQuartile, kFindUpperQuartile,
                                     kFindSampleStandardDeviation });
                     }),
        topicCase<G>("sorted bar and line graphs, population deviation",
                     [](G& g) {
                         g.m_bSortValues = 1;
                         g.setOnlyGiven(kGivenBarGraph);
                         g.m_given[kGivenLineGraph] = 1;
                         g.setFind({ kFindMedian, kFindPopulationStandardDeviation });
                     }),
    };
}

QList<const char*> centerAndSpreadVariants()
{
    // The names are string literals and stay valid for the whole run, so bare pointers can be
    // handed out.
    return { "MModeGenerator",
             "MMedianGenerator",
             "MMeanGenerator",
             "MQuartilesGenerator",
             "MInterquartileRangeGenerator",
             "MStandardDeviationGenerator",
             "MReadingDotPlotGenerator",
             "MReadingStemAndLeafPlotGenerator",
             "MReadingBarGraphGenerator",
             "MReadingLineGraphGenerator",
             "MReadingFrequencyTableGenerator" };
}

namespace {

using ScatterG = MScatterPlotsGenerator;

// Values no control of the dialog offers.
constexpr qint32 kBadSize = 9;

// A name match of the wrong type does not end the search: a shape among such elements is still
// entered. The first hit in depth-first order wins.
template <class T>
T* findNamed(const MShape& shape, const char* name)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        MGeometryElement* e = shape.elementAt(i);
        if (e->name() == name) {
            if (auto* found = dynamic_cast<T*>(e))
                return found;
        }
        if (auto* sub = dynamic_cast<MShape*>(e)) {
            if (T* found = findNamed<T>(*sub, name))
                return found;
        }
    }
    return nullptr;
}

// Adds to the caller's list, which lets the recursive calls share it; a caller that wants only
// this shape's dots passes an empty list.
void collectDots(const MShape& shape, QList<QPointF>& out)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        MGeometryElement* e = shape.elementAt(i);
        if (auto* dot = dynamic_cast<MPointElement*>(e))
            out << QPointF(dot->point().x, dot->point().y);
        else if (auto* sub = dynamic_cast<MShape*>(e))
            collectDots(*sub, out);
    }
}

// The rows of a list made with appendLine: one row, or the rows of its
// vertical list.
QList<MMathList> rowsOf(const MMathList& list)
{
    QList<MMathList> rows;
    // A vertical list beside other objects is not unpacked; the whole list then counts as one row.
    if (list.count() == 1 && list.at(0)->type() == kMathObjectVerticalList) {
        const auto* v = static_cast<const MVerticalList*>(list.at(0)->getObject());
        for (int i = 0; i < v->count(); ++i)
            rows << *v->row(i);
    } else if (list.count() > 0) {
        rows << list;
    }
    return rows;
}

// Brings the two forms of an answer to one: plain text lines, or a plot whose lines stand in its
// label "Info". A plot without that label has no lines.
MMathList linesOf(const MMathList& choice)
{
    if (const MShape* shape = onlyShape(choice)) {
        const MLabel* info = findNamed<MLabel>(*shape, "Info");
        return info ? info->content() : MMathList();
    }
    return choice;
}

double valueAt(const MExpression& e, double x)
{
    // Works on a copy, as the substitution replaces the variable in the expression itself. NaN
    // marks a failed evaluation and fails each later comparison, so it ends in a report.
    MExpression at = e;
    at.substituteVariable('x', MExpression(x), 0);
    double v = 0;
    return at.evaluate(&v) ? v : NAN;
}

double significant(double v, int digits)
{
    if (v == 0)
        return 0;
    // For 39.5384 to five digits the logarithm's floor is 1, so the scale is 10^(5 - 1 - 1) =
    // 1000; 39538.4 rounds to 39538 and the result is 39.538.
    const double scale = std::pow(10.0, digits - 1 - int(std::floor(std::log10(std::fabs(v)))));
    return std::round(v * scale) / scale;
}

bool near(double a, double b)
{
    // Relative above 1 and absolute below, so that coefficients near zero do not demand an
    // impossible precision.
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// The coefficient is the least-squares value to so many significant digits;
// where that value lies on a tie of the last digit (39.5375 to five), the
// fit's double arithmetic may put it either side, and the coefficient may
// be either neighbour.
bool roundedCoefficient(double coefficient, double value, int digits)
{
    if (near(coefficient, significant(value, digits)))
        return true;
    // Large enough to cross a tie, too small to matter elsewhere: at 39.5375 it is about 4e-8,
    // which moves the scaled 39537.5 by only 4e-5.
    const double nudge = 1e-9 * std::max(1.0, std::fabs(value));
    return near(coefficient, significant(value - nudge, digits)) || near(coefficient, significant(value + nudge, digits));
}

// Pearson's r as zero where the sums leave only rounding error (the plot's
// page coordinates of "no correlation" data give ±1e-17).
int trendOf(double pearson)
{
    // An absolute bound is enough, because r lies between -1 and 1 whatever the units of the
    // points.
    constexpr double kNoTrend = 1e-9;
    return std::fabs(pearson) <= kNoTrend ? 0 : (pearson > 0 ? 1 : -1);
}

struct Fit
{
    double slope = 0;
    double intercept = 0;
    double rSquared = 0;
    double pearson = 0;
};

// Least squares from the sums, in long double.
Fit fitOf(const QList<QPointF>& points)
{
    // The means are taken first and the deviations summed in a second pass, which loses fewer
    // digits than subtracting large raw sums. For (0,0), (1,1), (2,3), sxx is 2 and sxy is 3, so
    // the slope is 1.5 and the intercept 4/3 - 1.5 = -1/6.
    long double n = points.size(), sx = 0, sy = 0;
    for (const QPointF& p : points) {
        sx += p.x();
        sy += p.y();
    }
    const long double mx = sx / n, my = sy / n;
    long double sxx = 0, syy = 0, sxy = 0;
    for (const QPointF& p : points) {
        sxx += (p.x() - mx) * (p.x() - mx);
        syy += (p.y() - my) * (p.y() - my);
        sxy += (p.x() - mx) * (p.y() - my);
    }
    Fit f;
    f.slope = double(sxy / sxx);
    f.intercept = double(my - sxy / sxx * mx);
    f.pearson = double(sxy / std::sqrt(sxx * syy));
    f.rSquared = f.pearson * f.pearson;
    return f;
}

// Judges each part of the answer against one fit of the body's points: the plot by its number of
// dots and its trend, the text lines by their wording and sign, the equations by their
// coefficients. Parts that are absent are not asked for here.
QString checkScatterAnswer(const MExpQuestion& q)
{
    const MMathList& answer = q.choiceAt(q.getCorrectIndex());
    QList<QPointF> points;
    bool fromTable = false;
    if (!questionPoints(q, points, &fromTable) || points.size() < 3)
        return QStringLiteral("the body shows no points");
    const Fit fit = fitOf(points);
    if (const MShape* plot = onlyShape(answer)) {
        QList<QPointF> dots;
        collectDots(*plot, dots);
        if (dots.size() != points.size())
            return QStringLiteral("the answer plots %1 of %2 points").arg(dots.size()).arg(points.size());
        // Only the direction is compared, as page units and data units differ in scale. Trends of
        // zero have to agree too, so data without a trend needs a plot without one.
        if (trendOf(fitOf(dots).pearson) != trendOf(fit.pearson))
            return QStringLiteral("the answer's plot trends the other way");
    }
    const QStringList lines = answerLines(answer);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line == "No correlation") {
            // "No correlation" has to stand alone, since a line or model type beside it would
            // contradict it.
            if (lines.size() != 1)
                return QStringLiteral("\"No correlation\" with further answers");
        } else if (line == "Positive correlation" || line == "Negative correlation") {
            if ((line.startsWith('P')) != (fit.pearson > 0))
                return QStringLiteral("%1, but Pearson's r is %2").arg(line).arg(fit.pearson);
        } else if (line != "Linear" && line != "Quadratic" && line != "Exponential" && !line.contains('=')) {
            return QStringLiteral("unknown answer line %1").arg(line);
        }
    }
    const QList<MEquation> equations = answerEquations(answer);
    if (!equations.isEmpty()) {
        // Page positions would give a slope in page units, so a stated line can be checked only
        // against the exact numbers of a table.
        if (!fromTable)
            return QStringLiteral("a fitted line without a table");
        const MExpression& line = equations.at(0).right();
        // Evaluating at 0 and 1 yields intercept and slope without taking the expression apart:
        // -2x + 7 gives 7, then 5 - 7 = -2.
        const double b = valueAt(line, 0);
        const double m = valueAt(line, 1) - b;
        if (!roundedCoefficient(m, fit.slope, 5) || !roundedCoefficient(b, fit.intercept, 5))
            return QStringLiteral("the line has slope %1 and intercept %2, least squares %3 and %4")
                .arg(m, 0, 'g', 12).arg(b, 0, 'g', 12).arg(fit.slope, 0, 'g', 12).arg(fit.intercept, 0, 'g', 12);
    }
    if (equations.size() > 1) {
        double r2 = 0;
        equations.at(1).right().evaluate(&r2);
        // At a tie (0.7225 of integer data) the doubles may fall on either
        // side of it: both roundings name the value.
        const double thousandths = fit.rSquared * 1000;
        // True when the scaled value ends in .5 to within a millionth. For 0.7225 it is 722.5, and
        // then both 0.722 and 0.723 are accepted; for 0.7228 only 0.723 is.
        const bool tie = std::fabs(thousandths - std::floor(thousandths) - 0.5) < 1e-6;
        if (!near(r2, std::round(thousandths) / 1000)
            && !(tie && (near(r2, std::floor(thousandths) / 1000) || near(r2, std::ceil(thousandths) / 1000))))
            return QStringLiteral("r² is %1, least squares %2").arg(r2).arg(fit.rSquared);
    }
    return QString();
}

MTopicKitTopic topicNamed(const char* name)
{
    registerAlgebra1Topics();
    MTopicKitTopic t;
    t.className = name;
    t.checkAnswer = checkScatterAnswer;
    t.writeOutOfRange = [](MGenerator& g) {
        // The cast is not checked at run time, so the class named for the topic has to be the
        // scatter-plot generator or derived from it.
        auto& s = static_cast<ScatterG&>(g);
        s.m_nDataSize = kBadSize;
        s.m_bMultipleChoice = 1;
        s.construct = s.describeCorrelation = s.stateModelType = s.fitLine = false;
        s.findRSquared = true;
    };
    // The size loads as the largest and, without any task, the plot is
    // constructed.
    t.checkLoadedOutOfRange = [](const MGenerator& g) {
        const auto& s = static_cast<const ScatterG&>(g);
        if (s.m_nDataSize != 2)
            return QStringLiteral("the size %1 was not brought to the largest").arg(s.m_nDataSize);
        return QString();
    };
    return t;
}

} // namespace

MTopicKitTopic scatterPlotsTopic()
{
    return topicNamed("MScatterPlotsGenerator");
}

MTopicKitTopic correlationTopic()
{
    return topicNamed("MCorrelationGenerator");
}

MTopicKitTopic findLinearRegressionTopic()
{
    return topicNamed("MFindLinearRegressionGenerator");
}

QList<MTopicOptions> scatterPlotsCases()
{
    // The presets come first and the added combinations after them, so the positions of the
    // presets do not depend on what is added here.
    QList<MTopicOptions> cases = topicPresets();
    auto tasks = [](const char* name, bool construct, bool correlation, bool model, bool fit, bool r2,
                    bool graph, qint32 size) {
        return MTopicOptions{ QString::fromLatin1(name), [=](MGenerator& g) {
                                 auto& s = static_cast<ScatterG&>(g);
                                 s.construct = construct;
                                 s.describeCorrelation = correlation;
                                 s.stateModelType = model;
                                 s.fitLine = fit;
                                 s.findRSquared = r2;
                                 s.provideGraph = graph;
                                 s.m_nDataSize = size;
                                 // Called once the fields are set, so the dialog takes up the
                                 // complete combination.
                                 s.settingsToDialog();
                             } };
    };
    cases << tasks("relationship only", false, false, true, false, false, false, 1)
          << tasks("correlation, fit line and r2", false, true, false, true, true, false, 0)
          << tasks("fit line with a graph", false, false, false, true, true, true, 1)
          << tasks("everything on a blank graph", true, true, true, true, true, true, 1);
    return cases;
}

const MShape* onlyShape(const MMathList& list)
{
    // The count is tested first, so an empty list never reaches at(0).
    if (list.count() != 1 || list.at(0)->type() != kMathObjectShape)
        return nullptr;
    return static_cast<const MShape*>(list.at(0)->getObject());
}

bool questionPoints(const MExpQuestion& question, QList<QPointF>& points, bool* fromTable)
{
    // Cleared first, because an empty list is also how the loop knows that no plot has been taken
    // yet.
    points.clear();
    const QList<MMathList> rows = rowsOf(question.bodyList());
    for (const MMathList& row : rows) {
        const MShape* shape = onlyShape(row);
        if (!shape)
            continue;
        QList<MLabel*> labels;
        shape->collectLabels(labels);
        QList<double> numbers;
        for (MLabel* label : labels) {
            bool ok = false;
            const double v = QString::fromUtf8(label->content().toSourceText().constData()).toDouble(&ok);
            if (ok)
                numbers << v;
        }
        QList<QPointF> dots;
        collectDots(*shape, dots);
        // Dots mark a plot, whose axis labels may be numbers too, so a figure with dots is never
        // read as a table. An odd number of numeric cells cannot pair up and rules the figure out
        // as well.
        if (dots.isEmpty() && numbers.size() >= 2 && numbers.size() % 2 == 0) {
            // Name and value cells alternate along each row: x, then y.
            for (int i = 0; i + 1 < numbers.size(); i += 2)
                points << QPointF(numbers.at(i), numbers.at(i + 1));
            if (fromTable)
                *fromTable = true;
            return true;
        }
        // The first plot found is kept, while the search goes on for a table in a later row.
        if (!dots.isEmpty() && points.isEmpty()) {
            points = dots;
            if (fromTable)
                *fromTable = false;
        }
    }
    return !points.isEmpty();
}

// One string for each row, trimmed so that whole lines can be compared with fixed wordings.
QStringList answerLines(const MMathList& choice)
{
    QStringList out;
    for (const MMathList& row : rowsOf(linesOf(choice)))
        out << QString::fromUtf8(row.toSourceText().constData()).trimmed();
    return out;
}

QList<MEquation> answerEquations(const MMathList& choice)
{
    QList<MEquation> out;
    for (const MMathList& row : rowsOf(linesOf(choice))) {
        // Only a row that consists of an equation alone counts; text with an equation in it is
        // left to answerLines. The equations are copied, so the result does not depend on the
        // choice living on.
        if (row.count() == 1 && row.at(0)->type() == kMathObjectEquation)
            out << *static_cast<const MEquation*>(row.at(0)->getObject());
    }
    return out;
}

namespace {

using ModelsG = MApplyingStatModelsGenerator;

QString sourceOf(const MMathList& list)
{
    return QString::fromUtf8(list.toSourceText().constData());
}

// One line of a wrapped text: its rows joined by blanks.
QString oneLine(const MMathList& list)
{
    QStringList parts;
    if (list.count() == 1 && list.at(0)->type() == kMathObjectVerticalList) {
        const auto* v = static_cast<const MVerticalList*>(list.at(0)->getObject());
        for (int i = 0; i < v->count(); ++i)
            parts << oneLine(*v->row(i));
    } else {
        // Anything but a lone vertical list ends the recursion and is taken as source text; nested
        // lists are flattened to any depth.
        parts << sourceOf(list);
    }
    return parts.join(QLatin1Char(' ')).simplified();
}

// Declared ahead because lists can hold figures and figures' labels hold lists, so the two
// searches call each other.
bool findEquation(const MMathList& list, MExpression& out);

bool findEquationInShape(const MShape& shape, MExpression& out)
{
    QList<MLabel*> labels;
    shape.collectLabels(labels);
    for (MLabel* label : labels) {
        if (findEquation(label->content(), out))
            return true;
    }
    return false;
}

// Goes through the list depth first and stops at the first equation, whose right side goes into
// out. When it returns false, out is left as it was.
bool findEquation(const MMathList& list, MExpression& out)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* o = list.at(i);
        if (o->type() == kMathObjectEquation) {
            out = static_cast<const MEquation*>(o->getObject())->right();
            return true;
        }
        if (o->type() == kMathObjectVerticalList) {
            const auto* v = static_cast<const MVerticalList*>(o->getObject());
            for (int r = 0; r < v->count(); ++r) {
                if (findEquation(*v->row(r), out))
                    return true;
            }
        }
        if (o->type() == kMathObjectShape && findEquationInShape(*static_cast<const MShape*>(o->getObject()), out))
            return true;
    }
    return false;
}

// Declared ahead for labelTexts, which calls it for labels that hold a figure and is in turn
// called by it.
QStringList wordsOf(const MMathList& list);

// Looks through vertical lists at any depth, so that a figure on one line of a wrapped label is
// found too.
bool holdsShape(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* o = list.at(i);
        if (o->type() == kMathObjectShape)
            return true;
        if (o->type() == kMathObjectVerticalList) {
            const auto* v = static_cast<const MVerticalList*>(o->getObject());
            for (int r = 0; r < v->count(); ++r) {
                if (holdsShape(*v->row(r)))
                    return true;
            }
        }
    }
    return false;
}

// The texts of the figure's labels, in order; a label that holds a figure
// gives the texts of that figure's labels.
QStringList labelTexts(const MShape& shape)
{
    QList<MLabel*> labels;
    shape.collectLabels(labels);
    QStringList out;
    // A plain label gives exactly one text even when it is wrapped over several lines. Prompts and
    // answers are paired by position, so splitting a wrapped prompt would shift all pairs after
    // it.
    for (MLabel* label : labels) {
        if (holdsShape(label->content()))
            out << wordsOf(label->content());
        else
            out << oneLine(label->content());
    }
    return out;
}

// The words of a list, those of its figures' labels included.
QStringList wordsOf(const MMathList& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* o = list.at(i);
        if (o->type() == kMathObjectShape)
            out << labelTexts(*static_cast<const MShape*>(o->getObject()));
        else if (o->type() == kMathObjectVerticalList) {
            const auto* v = static_cast<const MVerticalList*>(o->getObject());
            for (int r = 0; r < v->count(); ++r)
                out << wordsOf(*v->row(r));
        } else {
            out << QString::fromUtf8(o->toSourceText().constData());
        }
    }
    return out;
}

double modelValueAt(const MExpression& e, double x)
{
    double v = 0;
    // The value of x is handed over by address and the expression is not changed. NaN stands for a
    // failed evaluation and satisfies no tolerance.
    return e.evaluateAt(&x, &v, 0) ? v : NAN;
}

// Points at which a rounded x answer's interval is searched for a touch.
constexpr int kTouchSamples = 200;

bool within(double stated, double exact, double step)
{
    // Half a step either way is what rounding can move a value: with a step of 0.1, a stated 12.3
    // covers 12.25 to 12.35. The extra term absorbs binary error at the ends.
    return std::fabs(stated - exact) <= step / 2 + 1e-9 * std::max(1.0, std::fabs(exact));
}

// The correct choice against the model: each value answer is the model at
// the prompt's number, or, for a question that gives y, values at which
// the model takes it.
QString checkStatModelsAnswer(const MExpQuestion& q)
{
    MStatModelsReading r;
    if (!readStatModelsQuestion(q, r))
        return QStringLiteral("the question shows no model, or its prompts and answers do not pair");
    const QStringList lines = choiceLines(q.choiceAt(q.getCorrectIndex()));
    const bool several = r.prompts.size() > 1;
    int valueAnswers = 0;
    QStringList stated;
    for (int i = 0; i < r.prompts.size(); ++i) {
        const QString& prompt = r.prompts.at(i);
        const QString letter = QStringLiteral("%1) ").arg(QChar('a' + i));
        // Letters belong to the prompts exactly when there are several, so a missing letter and a
        // needless one are both caught.
        if (several != prompt.startsWith(letter))
            return QStringLiteral("the prompt %1 is lettered wrongly").arg(prompt);
        if (isMeaningPrompt(prompt)) {
            // Answers on the meaning of a coefficient each take a line of their own, which carries
            // its label only when there are several prompts.
            const QString label = prompt.contains(QLatin1String("slope")) ? QStringLiteral("Slope: ")
                                                                          : QStringLiteral("Y-intercept: ");
            const QString expected = (several ? label : QString()) + r.answerCells.at(i);
            if (!lines.contains(expected))
                return QStringLiteral("the answer has no line %1").arg(expected);
            continue;
        }
        ++valueAnswers;
        stated << r.answerCells.at(i);
        // The first three characters are the letter, the bracket and the blank checked above; they
        // are cut off before the numbers are read.
        const QList<double> asked = numbersIn(prompt.mid(several ? 3 : 0));
        const QList<double> given = numbersIn(r.answerCells.at(i));
        // Two numbers are allowed because a parabola can take the same y at two x.
        if (asked.isEmpty() || given.isEmpty() || given.size() > 2)
            return QStringLiteral("cannot read %1 with its answer %2").arg(prompt, r.answerCells.at(i));
        const double p = asked.first();
        // Every scenario counts or measures something positive.
        if (p < 0)
            return QStringLiteral("%1 asks for a negative quantity").arg(prompt);
        const double step = promptStep(prompt);
        // The reading "x is given, y is asked". The offset turns a calendar year into the model's
        // variable: with 1900, a prompt about 1950 is evaluated at 50.
        const bool asY = given.size() == 1 && within(given.first(), modelValueAt(r.model, p - r.xOffset), step);
        bool asX = true;
        for (double x : given) {
            // The x answer is rounded: within half a step of it the model
            // crosses the stated y, or touches it (a parabola's vertex).
            const double a = modelValueAt(r.model, x - step / 2 - r.xOffset) - p;
            const double b = modelValueAt(r.model, x + step / 2 - r.xOffset) - p;
            double nearest = std::fabs(a);
            // At a vertex both ends lie on the same side. For 10 - (x - 4)² = 10 answered 4, a and
            // b are both -0.25, but the sample in the middle comes to zero and the answer is
            // accepted.
            for (int i = 1; i <= kTouchSamples; ++i) {
                const double at = x - step / 2 + step * i / kTouchSamples - r.xOffset;
                nearest = std::min(nearest, std::fabs(modelValueAt(r.model, at) - p));
            }
            asX = asX && (a == 0 || b == 0 || (a < 0) != (b < 0) || nearest <= 1e-6 * std::max(1.0, std::fabs(p)));
        }
        // The prompt is not asked which way it goes: the answer passes if it fits either reading.
        if (!asY && !asX)
            return QStringLiteral("%1 answered %2").arg(prompt, r.answerCells.at(i));
    }
    // All value answers share the last line, joined by commas in the order of the prompts.
    if (valueAnswers > 0 && (lines.isEmpty() || lines.last() != stated.join(QLatin1String(", "))))
        return QStringLiteral("the answer's last line %1 is not %2").arg(lines.value(lines.size() - 1),
                                                                          stated.join(QLatin1String(", ")));
    // One line for each question of meaning, plus one for the values if there are any: two of
    // meaning and three of value make three lines.
    if (lines.size() != r.prompts.size() - valueAnswers + (valueAnswers > 0 ? 1 : 0))
        return QStringLiteral("the answer has %1 lines for %2 prompts").arg(lines.size()).arg(r.prompts.size());
    return QString();
}

MStatModelsCase makeCase(const char* name, bool linear, bool quadratic, bool exponential, bool table, bool plot,
                         MStatModelsAsked asked)
{
    // The same asked record sets the generator and is returned with the case, so a test can
    // compare the questions produced with those requested.
    MTopicOptions options{ QString::fromLatin1(name), [=](MGenerator& g) {
                              auto& s = static_cast<ModelsG&>(g);
                              s.linear = linear;
                              s.quadratic = quadratic;
                              s.exponential = exponential;
                              s.provideData = table;
                              s.provideScatterPlot = plot;
                              s.explainSlope = asked.slope;
                              s.explainYIntercept = asked.intercept;
                              s.interpolate = asked.interpolate;
                              s.extrapolate = asked.extrapolate;
                              s.approximateXGivenY = asked.findX;
                              s.settingsToDialog();
                          } };
    return MStatModelsCase{ options, asked };
}

} // namespace

MTopicKitTopic statModelsTopic()
{
    registerAlgebra1Topics();
    MTopicKitTopic t;
    t.className = "MApplyingStatModelsGenerator";
    t.checkAnswer = checkStatModelsAnswer;
    t.writeOutOfRange = [](MGenerator& g) {
        auto& s = static_cast<ModelsG&>(g);
        s.m_bMultipleChoice = 1;
        // No model and no question is switched on, a state that leaves the generator nothing to
        // ask unless it falls back on something.
        s.linear = s.quadratic = s.exponential = false;
        s.explainSlope = s.explainYIntercept = s.interpolate = s.extrapolate = s.approximateXGivenY = false;
    };
    // Stored as it was; the questions ask the slope of a linear model.
    t.checkLoadedOutOfRange = [](const MGenerator& g) {
        const auto& s = static_cast<const ModelsG&>(g);
        if (s.linear || s.explainSlope)
            return QStringLiteral("the flags were not kept as stored");
        return QString();
    };
    return t;
}

QList<MStatModelsCase> statModelsCases()
{
    // The presets' question kinds (Defaults: y-intercept and interpolate).
    QList<MStatModelsCase> cases;
    // Runs parallel to the presets and is indexed by their position, so a preset added, removed or
    // moved needs the same change here.
    const MStatModelsAsked presets[] = { { false, true, true, false, false },
                                         { false, true, false, false, false },
                                         { false, true, true, false, false },
                                         { false, false, false, true, true } };
    const QList<MTopicOptions> presetOptions = topicPresets();
    for (int i = 0; i < presetOptions.size(); ++i)
        cases << MStatModelsCase{ presetOptions.at(i), presets[i] };
    cases << makeCase("slope only", false, true, true, true, false, { true, false, false, false, false })
          << makeCase("all five questions", true, true, true, false, true, { true, true, true, true, true })
          << makeCase("slope, values and x, no data", true, false, true, false, false,
                      { true, false, true, true, true })
          << makeCase("find x from the table", false, true, false, true, false, { false, false, false, false, true });
    return cases;
}

QList<MTopicOptions> statModelsOptions()
{
    QList<MTopicOptions> out;
    // Keeps the order of the cases, so an index means the same in both lists.
    for (const MStatModelsCase& c : statModelsCases())
        out << c.options;
    return out;
}

bool readStatModelsQuestion(const MExpQuestion& q, MStatModelsReading& r)
{
    // Reset first, so nothing from an earlier question remains. After a false return the record
    // may be partly filled and should not be used.
    r = MStatModelsReading();
    const MShape* work = q.getWorkShape();
    const MShape* answers = q.getAnswerShape();
    if (!work || !answers)
        return false;
    // The body is searched first and the work area only if it has no equation; the first equation
    // found is taken as the model.
    r.hasModel = findEquation(q.bodyList(), r.model) || findEquationInShape(*work, r.model);
    const QStringList texts = wordsOf(q.bodyList()) + labelTexts(*work);
    for (const QString& t : labelTexts(*work)) {
        // A question mark tells a prompt from the other labels of the work area.
        if (t.contains(QLatin1Char('?')))
            r.prompts << t;
    }
    r.answerCells = labelTexts(*answers);
    r.text = texts.join(QLatin1Char(' '));
    // Where the text counts years since 1900, prompts name calendar years while the model's
    // variable starts at zero; the check subtracts this offset.
    r.xOffset = r.text.contains(QLatin1String("since 1900")) ? 1900 : 0;
    // Prompts and answer cells are matched by index later, so unequal numbers make the question
    // unreadable.
    return r.hasModel && !r.prompts.isEmpty() && r.prompts.size() == r.answerCells.size();
}

QStringList choiceLines(const MMathList& choice)
{
    QStringList out;
    if (choice.count() == 1 && choice.at(0)->type() == kMathObjectVerticalList) {
        const auto* v = static_cast<const MVerticalList*>(choice.at(0)->getObject());
        // A row may itself be a wrapped text; oneLine joins it again, so one answer stays one
        // line.
        for (int i = 0; i < v->count(); ++i)
            out << oneLine(*v->row(i));
    } else if (choice.count() > 0) {
        out << oneLine(choice);
    }
    return out;
}

QList<double> numbersIn(const QString& text)
{
    static const QRegularExpression grouped(QStringLiteral("\\d{1,3}(,\\d{3})+"));
    // A minus sign only where a number starts.
    static const QRegularExpression number(QStringLiteral("(?<![\\w.])-?\\d+(\\.\\d+)?([eE][-+]?\\d+)?"));
    QString plain = text;
    plain.replace(grouped, QStringLiteral(" "));
    QList<double> out;
    // A number must not follow a letter, digit, underscore or point: "3-5" gives 3 and 5, "x2"
    // gives nothing, and "-2.5e3" gives -2500.
    auto it = number.globalMatch(plain);
    while (it.hasNext())
        out << it.next().captured(0).toDouble();
    return out;
}

double promptStep(const QString& prompt)
{
    const int at = prompt.indexOf(QLatin1String("to the nearest "));
    // The phrase has 15 characters, so what remains begins with the unit. A prompt without it
    // leaves the unit empty and falls through to whole numbers.
    const QString unit = at < 0 ? QString() : prompt.mid(at + 15);
    if (unit.startsWith(QLatin1String("tenth")))
        return 0.1;
    if (unit.startsWith(QLatin1String("hundredth")))
        return 0.01;
    // Has to come after "hundredth", which begins with the same letters and would otherwise be
    // given a step of 100.
    if (unit.startsWith(QLatin1String("hundred")))
        return 100;
    return 1;
}

bool isMeaningPrompt(const QString& prompt)
{
    // Only the end is compared, so a letter or a description before the question does no harm. The
    // wording has to match that of the generator exactly, or the prompt is treated as one that
    // asks for a value.
    return prompt.endsWith(QLatin1String("What does the slope of the line represent?"))
        || prompt.endsWith(QLatin1String("What does the y-intercept of this function represent?"));
}
