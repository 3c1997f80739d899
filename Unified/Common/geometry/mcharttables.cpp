/*
 * Builds three charts that are tables: digits grouped by stem, counts by value, and plain or
 * paired lists of the data. A build fills an MTable, has it laid out as a temporary shape and
 * moves that shape's elements into the chart. The title can follow only then, since it is placed
 * on the chart's bounds, and the alignment comes last. The stem plot counts values in whole leaf
 * units, so rows and digits come from integer division. The data list lays out several column
 * counts before it keeps one and shares the measured cells between them.
 */
#include "mcharttables.h"

#include "geometry/mlabel.h"
#include "geometry/tableshape.h"

#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "math/mtable.h"

#include "stats/datameasures.h"
#include "stats/mrealworlddata.h"

#include "util/numerichelpers.h"
#include "util/textutilities.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int kTwentiethsPerPoint = 20;
constexpr int kAlignLeft = 1;
constexpr int kAlignCentre = 2;
constexpr int kAlignRight = 3;
constexpr int kColumnGap = 144;
constexpr int kBlack = 0;
constexpr int kFrequencyRuleGrey = 9868950; // red, green and blue 150
// The key hangs this far under the table.
constexpr int kKeyDrop = 200;
constexpr int kKeyPoints = 10;
constexpr int kTargetStems = 7;
// Rules of the tables: under the header and between the columns.
constexpr int kStemHeaderRule = 24;
constexpr int kStemColumnRule = 14;
constexpr int kFrequencyRule = 15;
constexpr int kFrequencyRowRule = 7;

// The leaf index of a value: the nearest whole number of units, halves away
// from zero, in 64 bits; false when it leaves the int range (or the value
// is not a number).
bool leafIndex(double value, double unit, qint64& out)
{
    if (!(unit > 0) || !std::isfinite(value))
        return false;
    // The value rounded to a multiple of the unit, counted in units; done in
    // doubles, as the int rounding helpers clamp large values.
    const double r = std::round(value / unit);
    // Within the int range the stem keys and their differences stay far from overflowing 64 bits.
    // A value of 3.47 at unit 0.1 gives 34.7 and so index 35.
    if (!std::isfinite(r) || std::fabs(r) > double(std::numeric_limits<int>::max()))
        return false;
    out = qint64(r);
    return true;
}

// The row key of a leaf index: its stem, with negative indices one lower so
// that -9 .. -1 have the "-0" row (key -1) to themselves.
qint64 stemKey(qint64 leaf)
{
    // Index 34 has key 3 and index 7 key 0, while -7 has key -1 and -23 key -3. Without the extra
    // 1, -7 and 7 would share a row.
    return leaf >= 0 ? leaf / 10 : -((-leaf) / 10) - 1;
}

int leafDigit(qint64 leaf)
{
    return int((leaf < 0 ? -leaf : leaf) % 10);
}

MMathList textList(const CString& text)
{
    return MMathList(MMathObject(text));
}

MMathList numberList(double value)
{
    return MMathList(MMathObject(MExpression(value)));
}

MMathList integerList(int value)
{
    return MMathList(MMathObject(MExpression(value)));
}

// What a stem row shows: the stem over the divisor, and "-0" for the row
// of the small negative leaves, with the sign the other negative stems
// write ("-1").
MMathList stemList(qint64 key, double divisor)
{
    if (key == -1)
        return textList(CString("-0"));
    // Undoes the shift of the negative keys: key -3 is shown as -2, and over a divisor of 10 as
    // -0.2.
    const double magnitude = key >= 0 ? double(key) : double(-(key + 1));
    return numberList((key >= 0 ? magnitude : -magnitude) / divisor);
}

// Lays the table out and moves its elements into the chart.
void takeTableInto(MShape& chart, MTable& table)
{
    // The shape stays owned here, so what is left of it after its elements have moved is deleted
    // on return.
    std::unique_ptr<MShape> shape(buildTableShape(table));
    if (shape)
        chart.takeElementsFrom(*shape);
}

} // namespace

// ---- MStemAndLeafPlot --------------------------------------------------------------------

MStemAndLeafPlot::MStemAndLeafPlot(const QList<double>& values) : MChart(values, CString("Stem and Leaf Plot")) {}

MStemAndLeafPlot::MStemAndLeafPlot(const MRealWorldData& data) : MChart(data, CString("Stem and Leaf Plot"))
{
    title = data.getAltChartTitle();
}

MStemAndLeafPlot::Layout MStemAndLeafPlot::layoutFor(double unit) const
{
    Layout layout;
    if (m_values.size() < 2 || !allValuesFinite(m_values))
        return layout;
    // Once sorted, the ends give the first and last rows, because a larger value never has a
    // smaller key.
    const QList<double> sorted = sortedData(m_values);
    qint64 first = 0, last = 0;
    if (!leafIndex(sorted.first(), unit, first) || !leafIndex(sorted.last(), unit, last))
        return layout;
    for (double v : sorted) {
        qint64 leaf = 0;
        if (!leafIndex(v, unit, leaf))
            return layout;
        // Leaves of 0 are counted because many of them mean that the unit is finer than the data,
        // which the crowding test looks for.
        if (leafDigit(leaf) == 0)
            ++layout.zeroLeaves;
    }
    layout.firstStem = stemKey(first);
    // Both end rows count, and so do the empty ones between them: indices -12 and 35 have keys -2
    // and 3, which makes 6 stems.
    layout.stems = stemKey(last) - layout.firstStem + 1;
    layout.usable = true;
    return layout;
}

// Tries the powers of ten from 0.0000001 to 100000 and keeps the one whose stem count comes
// nearest to 7. For data from 12 to 85, unit 0.1 gives 74 stems, 1 gives 8 and 10 gives 1, so 1 is
// chosen.
double MStemAndLeafPlot::chooseStemUnit() const
{
    double best = 0;
    qint64 bestStems = 0;
    if (!allValuesFinite(m_values))
        return best;
    double unit = 0.0000001;
    for (int i = 0; i < 13; ++i, unit *= 10) {
        // The powers of ten are rounded so that 0.1 is the double 0.1.
        const double u = roundToSignificantDigits(unit, 1);
        qint64 lo = 0, hi = 0;
        if (!leafIndex(dataMinimum(m_values), u, lo) || !leafIndex(dataMaximum(m_values), u, hi))
            continue;
        const qint64 stems = stemKey(hi) - stemKey(lo) + 1;
        // The count starts at 0, a distance of 7, so a unit with 14 stems or more is not taken,
        // and 0 is returned when no unit does better. On a tie the smaller unit stays.
        if (std::llabs(stems - kTargetStems) < std::llabs(bestStems - kTargetStems)) {
            best = u;
            bestStems = stems;
        }
    }
    return best;
}

bool MStemAndLeafPlot::isTooCrowded() const
{
    const int n = m_values.size();
    if (n < 2)
        return true;
    const Layout layout = layoutFor(leafUnit > 0 ? leafUnit : chooseStemUnit());
    if (!layout.usable)
        return true;
    // Crowded means at most two values a stem on average, fewer than 4 stems, or a fifth of the
    // leaves being 0. With 20 values, 10 stems or 4 zero leaves are enough.
    return 2 * layout.stems >= n || layout.stems < 4 || layout.zeroLeaves >= n / 5;
}

bool MStemAndLeafPlot::build()
{
    const int n = m_values.size();
    if (n < 2)
        return false;
    // A unit set by the caller wins. When the search finds none, the 0 it returns makes the layout
    // unusable and the build stops below.
    const double unit = leafUnit > 0 ? leafUnit : chooseStemUnit();
    const Layout layout = layoutFor(unit);
    // A table of more stems than this is no chart anyone can read, and would
    // only exhaust memory.
    constexpr qint64 kMaxStems = 10000;
    if (!layout.usable || layout.stems > kMaxStems)
        return false;
    // Kept so that a later isTooCrowded judges the plot with the unit it was built with.
    leafUnit = unit;
    const QList<double> sorted = sortedData(m_values);
    const int stems = int(layout.stems);
    const qint64 h = layout.firstStem;

    double divisor = 1;
    {
        const qint64 last = h + stems - 1;
        const qint64 reach = roundToInt(1 / (100 * unit));
        auto magnitude = [](qint64 key) { return key >= 0 ? key : -(key + 1); };
        // For small units the stems are printed at their true size once an end row reaches 1. At
        // unit 0.01, reach is 1 and the divisor 10, so 3.47 has index 347, key 34, stem 3.4 and
        // leaf 7. Testing the two end rows is enough, as magnitudes are largest there.
        if (unit <= 0.01 && (magnitude(h) >= reach || magnitude(last) >= reach))
            divisor = 1 / (10 * unit);
    }

    MTable table;
    table.ensureSize(stems + 1, 2);
    table.setEntry(0, 0, textList(CString("Stem")));
    table.setEntry(0, 1, textList(CString("Leaf")));
    QVector<MMathList> leaves(stems);
    // A stem is written for every row, so stems without leaves still show as gaps in the data.
    for (int r = 1; r <= stems; ++r)
        table.setEntry(r, 0, stemList(h + r - 1, divisor));
    for (double v : sorted) {
        qint64 leaf = 0;
        leafIndex(v, unit, leaf);
        // Keys count up from h, so the difference is the row. Values arrive in ascending order,
        // which makes the digits of a negative row run downwards: -18 and -12 give 8 2.
        MMathList& list = leaves[int(stemKey(leaf) - h)];
        if (list.count() > 0)
            list.append(MMathObject(CString(" ")));
        list.append(MMathObject(MExpression(leafDigit(leaf))));
    }
    for (int r = 1; r <= stems; ++r)
        table.setEntry(r, 1, leaves.at(r - 1));

    table.column(1).measureEntries();
    table.setHorizontalBorder(0, 1, 2, MElementStyle(kBlack, kStemHeaderRule, 0));
    table.setVerticalBorder(1, 0, stems + 1, MElementStyle(kBlack, kStemColumnRule, 0));
    MTableColumn stemColumn = table.column(0);
    // Stems are aligned right and leaves left, so both columns meet the rule between them at the
    // same distance.
    stemColumn.setAlignment(kAlignRight);
    stemColumn.setRightPadding(kColumnGap);
    MTableColumn leafColumn = table.column(1);
    leafColumn.setAlignment(kAlignLeft);
    leafColumn.setLeftPadding(kColumnGap);
    takeTableInto(*this, table);

    // The key's example: from a third of the way in, the first value whose
    // leaf is not 0 and whose stem is neither 0 nor its leaf.
    int example = n / 3;
    for (int k = 0; k < n; ++k) {
        // The search wraps round: 10 values are tried in the order 3 to 9, then 0 to 2. If none
        // qualifies, the value a third of the way in stays.
        const int i = (n / 3 + k) % n;
        qint64 leaf = 0;
        leafIndex(sorted.at(i), unit, leaf);
        // Plain division, not stemKey, so small negative values such as index -5 have stem 0 and
        // are passed over too.
        const qint64 stem = leaf / 10;
        if (leafDigit(leaf) != 0 && stem != 0 && stem != leafDigit(leaf)) {
            example = i;
            break;
        }
    }
    qint64 leaf = 0;
    leafIndex(sorted.at(example), unit, leaf);
    MMathList key = textList(CString("Key: "));
    // The same divisor as in the table, so that the key shows a stem just as its row does.
    key.appendAll(stemList(stemKey(leaf), divisor));
    key.append(MMathObject(CString("|")));
    key.append(MMathObject(MExpression(leafDigit(leaf))));
    key.append(MMathObject(CString(" = ")));
    // The value is rebuilt from its index, so the key shows it as rounded for the plot: 3.468 at
    // unit 0.01 reads 3.47.
    key.append(MMathObject(formatCString("%.12g", double(leaf) * unit)));
    key.setFontSize(kKeyPoints * kTwentiethsPerPoint);
    // The table must already be in the chart here, because the key hangs from its lower left
    // corner.
    const MIntRect b = bounds();
    addElement(new MLabel(key, MPoint(b.left, double(b.bottom) - kKeyDrop), kAnchorTop | kAnchorLeft, CString("Key")));

    addTitleLabel();
    // The test of isTooCrowded on the layout at hand; a crowded plot is still built and just
    // marked.
    tooCrowded = 2 * layout.stems >= n || layout.stems < 4 || layout.zeroLeaves >= n / 5;
    finishAlignment();
    return true;
}

// ---- MFrequencyTable ---------------------------------------------------------------------

MFrequencyTable::MFrequencyTable(const QList<double>& values) : MChart(values, CString("Frequency Table"))
{
    titleGap = 140;
}

MFrequencyTable::MFrequencyTable(const MRealWorldData& data) : MChart(data, CString("Frequency Table"))
{
    titleGap = 140;
    title = data.getChartTitle();
    horizontalAxisText = data.valueLabel();
}

bool MFrequencyTable::isTooCrowded() const
{
    if (!allValuesFinite(m_values))
        return true;
    const QList<MValueCount> frequencies = dataFrequencies(m_values);
    QList<double> counts;
    int ones = 0;
    for (const MValueCount& f : frequencies) {
        counts.append(f.count);
        if (f.count == 1)
            ++ones;
    }
    // Counts that hardly differ from one another make a table that says little, so it is counted
    // as crowded.
    if (dataStandardDeviation(counts) < 0.8)
        return true;
    if (dataChangeRatio(counts) < 0.25)
        return true;
    // True when more than half of the distinct values occur just once: of 5 values with 3 single
    // ones, 5 < 6.
    return frequencies.size() < 2 * ones;
}

bool MFrequencyTable::build()
{
    if (m_values.isEmpty() || !allValuesFinite(m_values))
        return false;
    const QString frequency = QCoreApplication::translate("MFrequencyTable", "Frequency");
    const qint64 a = roundToInt(dataMinimum(m_values));
    const qint64 b = roundToInt(dataMaximum(m_values));
    const QList<MValueCount> frequencies = dataFrequencies(m_values);

    MTable table;
    int rows = 0;
    // Names are used when there is exactly one for each whole number from the minimum to the
    // maximum. Values from 1 to 5 with five names make 6 rows with the header.
    if (categoryNames.size() == b - a + 1 && dataAllWhole(m_values)) {
        rows = int(b - a + 2);
        table.ensureSize(rows, 2);
        if (!horizontalAxisText.isEmpty())
            table.setEntry(0, 0, textList(horizontalAxisText));
        table.setEntry(0, 1, textList(verticalAxisText.isEmpty() ? CString(frequency) : verticalAxisText));
        // Starting from zero gives a named number that never occurs a row with the count 0.
        QVector<int> counts(rows - 1, 0);
        for (const MValueCount& f : frequencies) {
            const qint64 row = roundToInt(f.value) - a;
            if (row >= 0 && row < counts.size())
                counts[int(row)] += f.count;
        }
        for (int r = 1; r < rows; ++r) {
            table.setEntry(r, 0, textList(CString(categoryNames.at(r - 1))));
            table.setEntry(r, 1, integerList(counts.at(r - 1)));
        }
    } else {
        // Without fitting names the table lists just the values that occur, so gaps in the data
        // are not shown.
        rows = frequencies.size() + 1;
        table.ensureSize(rows, 2);
        if (!horizontalAxisText.isEmpty())
            table.setEntry(0, 0, textList(horizontalAxisText));
        table.setEntry(0, 1, textList(CString(frequency)));
        for (int r = 1; r < rows; ++r) {
            table.setEntry(r, 0, numberList(frequencies.at(r - 1).value));
            table.setEntry(r, 1, integerList(frequencies.at(r - 1).count));
        }
    }

    table.column(0).setRightPadding(kColumnGap);
    MTableColumn counts = table.column(1);
    counts.setLeftPadding(kColumnGap);
    counts.setAlignment(kAlignCentre);
    table.setHorizontalBorder(0, 1, 2, MElementStyle(kBlack, kFrequencyRule, 0));
    table.setVerticalBorder(1, 0, rows, MElementStyle(kBlack, kFrequencyRule, 0));
    // Border r lies above row r, so this rules under every data row, down to the lower edge at r =
    // rows; border 1 keeps the black header rule.
    for (int r = 2; r <= rows; ++r)
        table.setHorizontalBorder(0, r, 2, MElementStyle(kFrequencyRuleGrey, kFrequencyRowRule, 0));
    takeTableInto(*this, table);
    addTitleLabel();
    finishAlignment();
    tooCrowded = isTooCrowded();
    return true;
}

// ---- MDataList ---------------------------------------------------------------------------

namespace {

constexpr int kHeaderBackground = 16443110; // red 230, green 230, blue 250
constexpr int kPairRuleGrey = 13158600;     // red, green and blue 200
constexpr int kValueColumnGap = 360;
constexpr int kValueRowGap = 72;
constexpr int kGroupGap = 300;
// No layout is tried with more columns or groups than this.
constexpr int kMaxColumns = 1000;

} // namespace

MDataList::MDataList(const QList<double>& values) : MChart(values, CString("Data List"))
{
    categoryFontSize = entryFontSize;
    titleGap = 140;
}

MDataList::MDataList(const MRealWorldData& data) : MChart(data, CString("Data List"))
{
    categoryFontSize = entryFontSize;
    titleGap = 140;
    categoryNames = data.rowNames();
    // Names count only with one for each value; the axis texts then become the headers of the
    // pairs. Otherwise the list shows bare values under the other title.
    if (categoryNames.size() == m_values.size()) {
        title = data.title();
        horizontalAxisText = data.itemLabel();
        verticalAxisText = data.valueLabel();
    } else {
        title = data.getAltChartTitle();
    }
}

void MDataList::setValues(const QList<double>& numbers, bool asText)
{
    // The numbers become the names that stand beside the values, while m_values stays as it is.
    // Pairs appear only if as many numbers are given as there are values.
    categoryNames.clear();
    for (double v : numbers) {
        // As text a number keeps up to 12 digits: 1234567 stays so, while the other form with 6
        // digits makes it 1.23457e+06.
        categoryNames.append(asText ? QString::fromUtf8(formatCString("%.12g", v).constData())
                                    : QString::number(v, 'g', 6));
    }
}

// The entries of the data list's cells, each made and measured once: a
// width search lays the same values and names out for every column count
// it tries, and measuring is what a cell costs. A cell takes the content
// and extent its own measuring would give (the same list, measured the
// same way), so every layout is what setting the entry afresh makes.
class MDataList::MeasuredEntries
{
public:
    // The list is held by reference and entries are never made again, so the list must outlive
    // this object and keep its texts and font sizes meanwhile.
    explicit MeasuredEntries(const MDataList& list) : m_list(list) {}

    const MTableEntry& value(int i)
    {
        return entry(m_values, i, [&] { return m_list.valueEntry(m_list.m_values.at(i)); });
    }
    const MTableEntry& name(int i)
    {
        return entry(m_names, i,
                     [&] { return m_list.textEntry(CString(m_list.categoryNames.at(i)), m_list.entryFontSize); });
    }
    const MTableEntry& header(int i)
    {
        return entry(m_headers, i, [&] {
            return m_list.textEntry(i == 0 ? m_list.horizontalAxisText : m_list.verticalAxisText,
                                    m_list.categoryFontSize);
        });
    }

    // Puts the measured entry into the table's cell and returns the cell.
    static MTableEntry* put(MTable& table, int row, int column, const MTableEntry& measured)
    {
        if (row < 0 || column < 0)
            return nullptr;
        // The table grows as cells are put, so a caller need not have sized it first.
        table.ensureSize(row + 1, column + 1);
        MTableEntry* cell = table.entryAt(row, column);
        cell->content = measured.content;
        cell->extent = measured.extent;
        return cell;
    }

private:
    template <typename Make>
    const MTableEntry& entry(std::vector<std::unique_ptr<MTableEntry>>& made, int i, Make&& make)
    {
        if (int(made.size()) <= i)
            made.resize(i + 1);
        if (!made[i]) {
            made[i] = std::make_unique<MTableEntry>();
            made[i]->setContent(make());
        }
        return *made[i];
    }

    const MDataList& m_list;
    std::vector<std::unique_ptr<MTableEntry>> m_values;
    std::vector<std::unique_ptr<MTableEntry>> m_names;
    std::vector<std::unique_ptr<MTableEntry>> m_headers;
};

MMathList MDataList::valueEntry(double value) const
{
    MMathList list = valuesAsText ? textList(formatCString("%.12g", value)) : numberList(value);
    list.setFontSize(entryFontSize * kTwentiethsPerPoint);
    return list;
}

MMathList MDataList::textEntry(const CString& text, int points) const
{
    MMathList list = textList(text);
    list.setFontSize(points * kTwentiethsPerPoint);
    return list;
}

MShape* MDataList::buildTable(int columns) const
{
    MeasuredEntries memo(*this);
    return layoutTable(columns, memo);
}

MShape* MDataList::buildPairTable(int groups) const
{
    MeasuredEntries memo(*this);
    return layoutPairTable(groups, memo);
}

MShape* MDataList::layoutTable(int columns, MeasuredEntries& memo) const
{
    const int n = m_values.size();
    // With one name for each value the count means groups of pairs, not single columns.
    if (categoryNames.size() == n)
        return layoutPairTable(columns, memo);
    if (columns <= 0 || n <= 0)
        return nullptr;
    // Rounded up so that a short last row has its place: 10 values in 3 columns need 4 rows. They
    // are filled row by row, which puts value 4 in row 1, column 1.
    const int rows = (n + columns - 1) / columns;
    MTable table;
    table.ensureSize(rows, columns);
    for (int i = 0; i < n; ++i)
        MeasuredEntries::put(table, i / columns, i % columns, memo.value(i));
    table.setCellAlignment(valueAlignment);
    // The last column gets no padding, so the gaps stand between columns and do not widen the list
    // at its edge.
    for (int c = 0; c + 1 < columns; ++c)
        table.column(c).setRightPadding(kValueColumnGap);
    for (int r = 0; r + 1 < rows; ++r)
        table.row(r).setBottomPadding(kValueRowGap);
    return buildTableShape(table);
}

MShape* MDataList::layoutPairTable(int groups, MeasuredEntries& memo) const
{
    const int n = m_values.size();
    const int g = groups;
    // Refusing more groups than values keeps p at 1 or more, and the placing below divides by p.
    if (g <= 0 || n == 0 || n < g || categoryNames.size() != n)
        return nullptr;
    const int p = n / g;
    // The first groups take one pair more each: 11 pairs in 3 groups give p = 3 and extra = 2, so
    // the sizes are 4, 4 and 3.
    const int extra = n % g;
    const bool header = !horizontalAxisText.isEmpty() || !verticalAxisText.isEmpty();
    const int h = header ? 1 : 0;
    const int places = (extra > 0 ? 1 : 0) + p;
    // A group takes a name line and a value line, with an empty line between groups: 3 groups need
    // 8 lines.
    const int lines = 3 * g - 1;
    const bool down = pairsInColumns != 0;
    // (place, line) of the pair grid to (row, column) of the table.
    auto cell = [down](int place, int line, int& row, int& column) {
        row = down ? place : line;
        column = down ? line : place;
    };
    auto groupSpan = [&](int e) { return e < extra ? p + 1 : p; };

    MTable table;
    if (down)
        table.ensureSize(h + places, lines);
    else
        table.ensureSize(lines, h + places);
    auto put = [&table, &cell](int place, int line, const MTableEntry& measured) {
        int r = 0, c = 0;
        cell(place, line, r, c);
        return MeasuredEntries::put(table, r, c, measured);
    };
    // A rule after the pair's place (down: under its row; across: right of
    // its column) over the group's two lines.
    auto ruleAfter = [&](int place, int e, const MElementStyle& style) {
        if (down)
            table.setHorizontalBorder(3 * e, place + 1, 2, style);
        else
            table.setVerticalBorder(place + 1, 3 * e, 2, style);
    };

    if (header) {
        for (int e = 0; e < g; ++e) {
            put(0, 3 * e, memo.header(0))->background = kHeaderBackground;
            put(0, 3 * e + 1, memo.header(1))->background = kHeaderBackground;
        }
    }
    const MElementStyle pairRule(kPairRuleGrey, 16, 0);
    for (int i = 0; i < n; ++i) {
        int e = 0, r = 0;
        // The longer groups come first and cover extra * (p + 1) pairs. With 11 pairs in 3 groups
        // that is 8, so pair 9 lands in group (9 - 8) / 3 + 2 = 2 at place 1.
        if (i < extra * (p + 1)) {
            e = i / (p + 1);
            r = i % (p + 1);
        } else {
            e = (i - extra * (p + 1)) / p + extra;
            r = (i - extra * (p + 1)) % p;
        }
        put(r + h, 3 * e + 1, memo.value(i));
        put(r + h, 3 * e, memo.name(i));
        ruleAfter(r + h, e, pairRule);
    }
    for (int e = 0; e + 1 < g; ++e) {
        // The gap between groups is the padding of the empty line, so it stays out of the rules,
        // which cover a group's two lines.
        if (down)
            table.column(3 * e + 2).setLeftPadding(kGroupGap);
        else
            table.row(3 * e + 2).setTopPadding(kGroupGap);
    }
    for (int e = 0; e < g; ++e) {
        // The heavy rule replaces the light one drawn at the group's first place, under the
        // headers; without headers a light rule closes the group at its outer edge.
        if (header)
            ruleAfter(0, e, MElementStyle(kBlack, 24, 0));
        else if (down)
            table.setHorizontalBorder(3 * e, 0, 2, pairRule);
        else
            table.setVerticalBorder(0, 3 * e, 2, pairRule);
        // The rule between names and values ends with the group's own last pair, so a shorter
        // group has no line running on beside empty cells.
        const int span = h + groupSpan(e);
        if (down)
            table.setVerticalBorder(3 * e + 1, 0, span, MElementStyle(kBlack, 16, 0));
        else
            table.setHorizontalBorder(0, 3 * e + 1, span, MElementStyle(kBlack, 16, 0));
        if (down) {
            table.column(3 * e).setAlignment(nameAlignment);
            table.column(3 * e + 1).setAlignment(valueAlignment);
        } else {
            table.row(3 * e).setAlignment(nameAlignment);
            table.row(3 * e + 1).setAlignment(valueAlignment);
        }
    }
    if (padding.left != 36 || padding.top != 36 || padding.right != 36 || padding.bottom != 36)
        table.setPadding(padding.left, padding.top, padding.right, padding.bottom);
    return buildTableShape(table);
}

void MDataList::finishWith(MShape* shape)
{
    // Takes the shape over and deletes it once emptied. With null the chart gets just its title
    // and alignment.
    std::unique_ptr<MShape> owned(shape);
    if (owned)
        takeElementsFrom(*owned);
    addTitleLabel();
    finishAlignment();
}

bool MDataList::build(double maxWidthInches)
{
    // Page units are 1440 to the inch, so 3 inches allow widths below 4320.
    const int limit = roundToInt(maxWidthInches * 1440);
    MeasuredEntries memo(*this);
    std::unique_ptr<MShape> chosen(layoutTable(2, memo));
    // Two columns are tried first. If they are too wide or cannot be laid out, one column is taken
    // whatever its width, so a single long entry can pass the limit.
    if (!chosen || chosen->size().x >= limit) {
        chosen.reset(layoutTable(1, memo));
    } else {
        // Columns beyond one per value stay empty and add no width, so the
        // widening stops there.
        const int most = std::min(kMaxColumns, int(m_values.size()));
        for (int count = 3; count <= most; ++count) {
            std::unique_ptr<MShape> next(layoutTable(count, memo));
            // The search ends at the first count that fails, and the last one that fitted stays
            // chosen. A width equal to the limit is already too much.
            if (!next || next->size().x >= limit)
                break;
            chosen = std::move(next);
        }
    }
    finishWith(chosen.release());
    return true;
}

bool MDataList::buildWithColumns(int count)
{
    MShape* shape = buildTable(count);
    // A count that gives no layout leaves the chart untouched, as nothing has been added to it
    // yet.
    if (!shape)
        return false;
    finishWith(shape);
    return true;
}
