#include "visualizingtopic.h"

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

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Tick positions are whole page units.
constexpr double kPageTolerance = 2.5;

QString nameOf(const MGeometryElement& e)
{
    return QString::fromUtf8(e.name().constData());
}

QString textOf(const MLabel& label)
{
    return QString::fromUtf8(label.content().toSourceText().constData()).simplified();
}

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
    const int mid = from + count / 2;
    return count % 2 ? sorted.at(mid) : (sorted.at(mid - 1) + sorted.at(mid)) / 2;
}

// The line's value-to-page scale from its extreme "x = t Tick" elements.
struct Scale
{
    double t0 = 0, x0 = 0, t1 = 0, x1 = 0;
    bool usable() const { return t1 > t0 && x1 > x0; }
    double toPage(double t) const { return x0 + (t - t0) * (x1 - x0) / (t1 - t0); }
    double toValue(double x) const { return t0 + (x - x0) * (t1 - t0) / (x1 - x0); }
};

Scale readScale(const MShape& line)
{
    static const QRegularExpression tickName(QStringLiteral("^x = (-?\\d+) Tick$"));
    Scale s;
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
        if (dot)
            ++drawn[std::round(scale.toValue(dot->point().x))];
    }
    if (drawn != expected)
        return QStringLiteral("the dots do not stand over the values");
    return QString();
}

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
    const double q1 = medianOf(sorted, 0, n / 2);
    const double q2 = medianOf(sorted, 0, n);
    const double q3 = medianOf(sorted, n - n / 2, n / 2);
    const double reach = 1.5 * (q3 - q1);
    double low = sorted.last(), high = sorted.first();
    QList<double> outliers;
    for (double v : sorted) {
        if (v >= q1 - reach && v <= q3 + reach) {
            low = std::min(low, v);
            high = std::max(high, v);
        } else if (outliers.isEmpty() || outliers.last() != v) {
            outliers.append(v);
        }
    }
    QList<double> drawnOutliers;
    for (int i = 1;; ++i) {
        const QByteArray name = "Outlier " + QByteArray::number(i);
        const auto* dot = findNamedAs<MPointElement>(chart, name.constData());
        if (!dot)
            break;
        drawnOutliers.append(scale.toValue(dot->point().x));
    }
    std::sort(drawnOutliers.begin(), drawnOutliers.end());
    if (drawnOutliers.size() != outliers.size())
        return QStringLiteral("%1 outliers drawn for %2").arg(drawnOutliers.size()).arg(outliers.size());
    for (int i = 0; i < outliers.size(); ++i) {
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
    for (const Mark& m : marks) {
        if (std::fabs(m.drawn - scale.toPage(m.value)) > m.tolerance)
            return QStringLiteral("the %1 is drawn at %2, not at %3").arg(QLatin1String(m.what))
                .arg(scale.toValue(m.drawn)).arg(m.value);
    }
    return QString();
}

QString histogramProblem(const MShape& chart, const QList<double>& values)
{
    if (values.size() < 2)
        return QStringLiteral("a histogram of fewer than two values");
    const double lo = *std::min_element(values.begin(), values.end());
    const double hi = *std::max_element(values.begin(), values.end());
    const double w = MHistogram::niceBinWidth(lo, hi);
    const double first = std::floor(lo / w);
    QList<int> counts;
    for (double v : values) {
        const int k = int(std::floor(v / w) - first);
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
        heights.append(std::fabs(double(b.top) - double(b.bottom)));
    }
    while (counts.size() < heights.size())
        counts.append(0);
    if (heights.size() != counts.size())
        return QStringLiteral("%1 bars for %2 bins").arg(heights.size()).arg(counts.size());
    const int most = *std::max_element(counts.begin(), counts.end());
    const double tallest = *std::max_element(heights.begin(), heights.end());
    for (int k = 0; k < counts.size(); ++k) {
        if (std::fabs(heights.at(k) - tallest * counts.at(k) / most) > kPageTolerance)
            return QStringLiteral("bar %1 is not as tall as its count %2").arg(k + 1).arg(counts.at(k));
    }
    return QString();
}

QString stemLeafProblem(const MShape& chart, const QList<double>& values)
{
    QList<MLabel*> labels;
    chart.collectLabels(labels);
    const MLabel* key = nullptr;
    QList<MLabel*> cells;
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
    const double keyLeaves = m.captured(1).toDouble() * 10 + m.captured(2).toInt();
    double keyValue = 0;
    if (!parseNumber(m.captured(3), keyValue) || keyLeaves == 0)
        return QStringLiteral("the key %1 gives no leaf unit").arg(textOf(*key));
    // The leaf unit is a power of ten.
    const double unit = std::pow(10.0, std::round(std::log10(std::fabs(keyValue) / keyLeaves)));

    // Rows: labels whose tops lie within a text line, read left to right.
    std::sort(cells.begin(), cells.end(), [](MLabel* a, MLabel* b) { return a->bounds().top > b->bounds().top; });
    QList<QList<MLabel*>> rows;
    for (MLabel* l : cells) {
        if (rows.isEmpty() || rows.last().first()->bounds().top - l->bounds().top > 100)
            rows.append(QList<MLabel*>());
        rows.last().append(l);
    }
    QList<double> read;
    for (QList<MLabel*>& row : rows) {
        std::sort(row.begin(), row.end(), [](MLabel* a, MLabel* b) { return a->bounds().left < b->bounds().left; });
        const QString stemText = textOf(*row.first());
        if (stemText == QLatin1String("Stem"))
            continue;
        // The row of small negative values is headed by the text "−0".
        const bool negative = stemText.startsWith(QLatin1Char('-')) || stemText.startsWith(QChar(0x2212));
        bool ok = false;
        const double stem = negative ? stemText.mid(1).toDouble(&ok) : stemText.toDouble(&ok);
        if (!ok)
            return QStringLiteral("the stem %1 is no number").arg(stemText);
        for (int i = 1; i < row.size(); ++i) {
            for (const QString& leaf : textOf(*row.at(i)).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                read.append((negative ? -1 : 1) * (stem * 10 + leaf.toInt()) * unit);
        }
    }
    QList<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    std::sort(read.begin(), read.end());
    if (read.size() != sorted.size())
        return QStringLiteral("%1 leaves for %2 values").arg(read.size()).arg(sorted.size());
    // Each value to the nearest leaf; a value halfway between two leaves
    // may go either way.
    for (int i = 0; i < read.size(); ++i) {
        const double off = std::fabs(read.at(i) - sorted.at(i)) / unit;
        if (off > 0.5 + 1e-6)
            return QStringLiteral("a leaf reads %1 where the data has %2").arg(read.at(i)).arg(sorted.at(i));
    }
    return QString();
}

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

const MShape* chartOf(const MMathList& list)
{
    if (list.count() != 1 || !list.at(0) || list.at(0)->type() != kMathObjectShape)
        return nullptr;
    return static_cast<const MShape*>(list.at(0)->getObject());
}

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
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = className;
    topic.checkAnswer = checkAnswer;
    topic.writeOutOfRange = [](MGenerator& set) {
        auto& g = static_cast<MRepresentingDataGenerator&>(set);
        g.m_nDataSize = 7;
        g.m_nPlotType = -2;
        g.m_nPresentation = 9;
        g.settingsToDialog();
    };
    // No clamp on load: the question maker reads such values as the defaults.
    topic.checkLoadedOutOfRange = [](const MGenerator& set) {
        const auto& g = static_cast<const MRepresentingDataGenerator&>(set);
        const bool same = g.m_nDataSize == 7 && g.m_nPlotType == -2 && g.m_nPresentation == 9;
        return same ? QString() : QStringLiteral("the out-of-range values did not load as stored");
    };
    return topic;
}
