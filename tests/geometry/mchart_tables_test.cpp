// Stem-and-leaf plots, frequency tables and data lists: the rows and
// entries of their tables, the key, the crowding rules and the layouts that
// fit a width.

#include "charttesting.h"
#include "geometrytesting.h"

#include "../ui/referenceimage.h"
#include "support/archivetesting.h"

#include "geometry/mcharttables.h"
#include "geometry/mlabel.h"
#include "geometry/tableshape.h"

#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mtable.h"
#include "util/textutilities.h"

#include "stats/mrealworlddata.h"

#include <QMap>

#include <memory>

#include <gtest/gtest.h>

#include <algorithm>

namespace mchart_tables_test {

namespace {

QString textOf(const MLabel& label)
{
    return QString::fromUtf8(label.content().toSourceText().constData());
}

// The texts of the chart's cell labels by row, top row first: the tops of
// one row's labels differ by less than a text line (their ascents only), and
// each row is read from left to right.
QList<QStringList> rowsOf(const MShape& chart)
{
    QList<MLabel*> labels;
    chart.collectLabels(labels);
    // Drops what is no table cell: the key, the chart title and labels without content. A cell
    // without text therefore leaves its row shorter instead of giving an empty string, which the
    // checks of row sizes below rely on.
    labels.erase(std::remove_if(labels.begin(), labels.end(),
                                [](MLabel* l) {
                                    return l->name() == CString("Key") || l->name() == CString("Chart Title Label")
                                           || l->content().count() == 0;
                                }),
                 labels.end());
    // Page y grows upwards, so the largest top is the highest label and comes first.
    std::sort(labels.begin(), labels.end(), [](MLabel* a, MLabel* b) { return a->bounds().top > b->bounds().top; });
    QList<QList<MLabel*>> grouped;
    for (MLabel* label : labels) {
        // Each label is compared with the first of its row, not with the one before it, so small
        // steps cannot add up and join two rows. With tops 500, 450 and 390 the second stays in
        // the row (50 apart) and the third opens a new one (110 apart).
        if (grouped.isEmpty() || grouped.last().first()->bounds().top - label->bounds().top > 100)
            grouped.append(QList<MLabel*>());
        grouped.last().append(label);
    }
    QList<QStringList> rows;
    for (QList<MLabel*>& row : grouped) {
        // The sort by top leaves the labels of one row in an order set by their ascents, so the
        // row is sorted again by left edge before its texts are read.
        std::sort(row.begin(), row.end(),
                  [](MLabel* a, MLabel* b) { return a->bounds().left < b->bounds().left; });
        QStringList texts;
        for (MLabel* label : row)
            texts.append(textOf(*label));
        rows.append(texts);
    }
    return rows;
}

} // namespace

// Follows one plain plot through: the unit and the crowding asked for before build(), the same
// answers kept in leafUnit and tooCrowded after it, then the table and the key.
TEST(StemAndLeafPlotTest, StemsLeavesAndKey)
{
    // 47 comes first on purpose. The rows expected below are in rising order, so the plot has to
    // sort the values itself.
    MStemAndLeafPlot plot(QList<double>{ 47, 12, 15, 21, 24, 24, 30, 33, 38, 41 });
    EXPECT_DOUBLE_EQ(plot.chooseStemUnit(), 1);
    EXPECT_FALSE(plot.isTooCrowded());
    ASSERT_TRUE(plot.build());
    EXPECT_DOUBLE_EQ(plot.leafUnit, 1);
    EXPECT_FALSE(plot.tooCrowded);
    const QList<QStringList> rows = rowsOf(plot);
    // One header row and the four stems 1 to 4.
    ASSERT_EQ(rows.size(), 5) << rows.size();
    EXPECT_EQ(rows.at(0), (QStringList{ "Stem", "Leaf" }));
    // With a leaf unit of 1 the stem is the tens and the leaf the ones: 12 and 15 give stem 1 with
    // leaves 2 and 5. The repeated 24 keeps both of its leaves.
    const char* const expected[][2] = { { "1", "2 5" }, { "2", "1 4 4" }, { "3", "0 3 8" }, { "4", "1 7" } };
    for (int r = 0; r < 4; ++r) {
        ASSERT_EQ(rows.at(r + 1).size(), 2) << r;
        EXPECT_EQ(rows.at(r + 1).at(0), QString::fromUtf8(expected[r][0])) << r;
        // simplified() reduces each run of white space to one blank, so the test does not depend
        // on how widely the leaves are spaced.
        EXPECT_EQ(rows.at(r + 1).at(1).simplified(), QString::fromUtf8(expected[r][1])) << r;
    }
    // rowsOf leaves the key out, so it is looked up by name. Its example is the value 24, written
    // as stem 2 and leaf 4; what stands between the two ends of the text is not compared.
    auto* key = findNamedAs<MLabel>(plot, "Key");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->anchor(), 9);
    EXPECT_TRUE(textOf(*key).endsWith("24")) << textOf(*key).toStdString();
    EXPECT_TRUE(textOf(*key).startsWith("Key: 2")) << textOf(*key).toStdString();
}

// Crowding is a judgement, not a refusal: build() succeeds for the crowded cases too and reports
// the same answer in tooCrowded that isTooCrowded() gave before it.
TEST(StemAndLeafPlotTest, ChosenUnitsAndCrowding)
{
    struct Case
    {
        QList<double> values;
        // The leaf unit chooseStemUnit() should pick. With 0.1 the value 3.2 has stem 3 and leaf
        // 2; with 10 the value 240 has stem 2 and leaf 4.
        double unit;
        bool crowded;
    };
    const Case cases[] = {
        { { 12, 15, 21, 24, 24, 30, 33, 38, 41, 47 }, 1, false },
        { { 3.2, 3.8, 4.1, 4.5, 5.3, 5.9, 6.6, 7.0, 7.4, 8.8 }, 0.1, true },
        // Three stems only.
        { { 10, 11, 12, 13, 20, 21, 22, 23, 30, 31, 32, 33 }, 1, true },
        { { 100, 240, 350, 480, 520, 610, 730, 810, 920, 990, 150, 260, 370, 440, 580 }, 10, true },
    };
    for (const Case& c : cases) {
        MStemAndLeafPlot plot(c.values);
        EXPECT_DOUBLE_EQ(plot.chooseStemUnit(), c.unit) << c.values.first();
        EXPECT_EQ(plot.isTooCrowded(), c.crowded) << c.values.first();
        ASSERT_TRUE(plot.build());
        EXPECT_EQ(plot.tooCrowded, c.crowded) << c.values.first();
    }
}

TEST(StemAndLeafPlotTest, NegativeValuesHaveStemsOfTheirOwnAndEmptyStemsKeepTheirRows)
{
    MStemAndLeafPlot plot(QList<double>{ -3, 3, -12, 5, 41 });
    // Set by hand, so the rows below do not depend on the unit the plot would choose for five
    // values this far apart.
    plot.leafUnit = 1;
    ASSERT_TRUE(plot.build());
    const QList<QStringList> rows = rowsOf(plot);
    // Stems -1, -0, 0, 1, 2, 3, 4 (1 to 3 without leaves).
    ASSERT_EQ(rows.size(), 8);
    // The small negative leaves head their row with the sign of the other
    // negative stems.
    EXPECT_EQ(rows.at(2).at(0), QString("-0"));
    EXPECT_EQ(rows.at(1).at(0), QString("-1"));
    // -3 is less than one stem away from zero and lands under "-0", while 3 and 5 go under "0";
    // -12 gives stem -1 with leaf 2. value(1) returns an empty string when a row has no second
    // text, so a lost leaf fails the comparison instead of reading past the list.
    EXPECT_EQ(rows.at(2).value(1).simplified(), QString("3"));
    EXPECT_EQ(rows.at(3).at(0), QString("0"));
    EXPECT_EQ(rows.at(3).value(1).simplified(), QString("3 5"));
    EXPECT_EQ(rows.at(1).value(1).simplified(), QString("2"));
    // Row 5 is stem 2: the header is row 0 and the stems start at -1 in row 1. Its leaf cell has
    // no text and is dropped by rowsOf, which leaves the stem alone.
    EXPECT_EQ(rows.at(5).size(), 1) << "a stem without leaves";
}

TEST(StemAndLeafPlotTest, ValuesNoUnitCanHoldAreRefused)
{
    // The first list is for the unit set by the caller at the end; the loop starts at index 1 and
    // takes the two lists whose size or spread defeats the automatic choice.
    const QList<double> cases[] = {
        { 1, 2 },
        { 1e300, 2e300 },
        { 1, 1e15 },
    };
    MStemAndLeafPlot few(QList<double>{ 1 });
    EXPECT_FALSE(few.build());
    EXPECT_TRUE(few.isTooCrowded());
    for (int i = 1; i < 3; ++i) {
        MStemAndLeafPlot plot(cases[i]);
        // Zero is the answer for "no unit fits". The other calls have to agree with it: the plot
        // counts as crowded, build() fails and no elements are left behind.
        EXPECT_EQ(plot.chooseStemUnit(), 0) << i;
        EXPECT_TRUE(plot.isTooCrowded()) << i;
        EXPECT_FALSE(plot.build()) << i;
        EXPECT_EQ(plot.elementCount(), 0) << i;
    }
    // A unit the caller set that would need leaves beyond the int range.
    MStemAndLeafPlot tiny(cases[0]);
    // The value 1 would be 1 / 1e-12 = 1e12 leaf units, far above the largest 32-bit int of about
    // 2.1e9.
    tiny.leafUnit = 1e-12;
    EXPECT_FALSE(tiny.build());
}

// Names decide which rows appear. When there is one name for each whole number from the smallest
// value to the largest, each of these numbers gets a row, even with a count of 0; otherwise there
// is one row per distinct value.
TEST(FrequencyTableTest, RowsOfARangeOrOfTheDistinctValues)
{
    struct Case
    {
        QList<double> values;
        QStringList names;
        QList<QStringList> rows;
    };
    // In the first case the range 1 to 4 has four numbers and four names, so "three" is listed
    // with 0. In the second, 2 does not occur and gets no row. The header shows one text because
    // no text is set for the value column.
    const Case cases[] = {
        { { 1, 2, 2, 4 },
          { "one", "two", "three", "four" },
          { { "Frequency" }, { "one", "1" }, { "two", "2" }, { "three", "0" }, { "four", "1" } } },
        { { 1.5, 1.5, 2.5 }, {}, { { "Frequency" }, { "1.5", "2" }, { "2.5", "1" } } },
        // Names that do not match the range: the distinct values.
        { { 1, 2, 2, 4 }, { "one", "two" }, { { "Frequency" }, { "1", "1" }, { "2", "2" }, { "4", "1" } } },
    };
    for (const Case& c : cases) {
        MFrequencyTable table(c.values);
        table.categoryNames = c.names;
        ASSERT_TRUE(table.build());
        EXPECT_EQ(rowsOf(table), c.rows) << c.values.first();
    }
    MFrequencyTable empty(QList<double>{});
    EXPECT_FALSE(empty.build());
}

// Two things count against a table: counts that are all alike, and too many values that occur
// once. In the second case the counts are 1, 3, 2, 4 and 1, so two of five values are single; in
// the third five of six are.
TEST(FrequencyTableTest, Crowding)
{
    struct Case
    {
        QList<double> values;
        bool crowded;
    };
    const Case cases[] = {
        // Every count 1: no spread of the counts.
        { { 1, 2, 3, 4, 5 }, true },
        { { 1, 2, 2, 2, 3, 3, 4, 4, 4, 4, 5 }, false },
        // Spread, but most values occur once.
        { { 1, 2, 3, 4, 5, 6, 6, 6, 6 }, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MFrequencyTable(c.values).isTooCrowded(), c.crowded) << c.values.size();
}

TEST(DataListTest, PairsRunDownGroupsAndValuesFillColumns)
{
    QList<double> values;
    QStringList names;
    for (int i = 0; i < 10; ++i) {
        values.append(i + 1);
        names.append(QStringLiteral("N%1").arg(i));
    }
    MDataList list(values);
    list.categoryNames = names;
    // buildTable() returns a new shape apart from the list, and the caller has to delete it.
    std::unique_ptr<MShape> table(list.buildTable(3));
    ASSERT_NE(table, nullptr);
    // Group sizes 4, 3 and 3: the name labels share one left edge per group.
    QList<MLabel*> labels;
    table->collectLabels(labels);
    // Counts the name labels by left edge, in steps of 30 units so that tiny differences do not
    // matter. QMap keeps its keys sorted, so values() lists the groups from left to right. The
    // numbers in the value cells do not start with "N" and are skipped.
    QMap<int, int> namesPerColumn;
    for (MLabel* label : labels) {
        if (textOf(*label).startsWith("N"))
            namesPerColumn[label->bounds().left / 30]++;
    }
    EXPECT_EQ(namesPerColumn.values(), (QList<int>{ 4, 3, 3 }));
    // Ten pairs cannot fill eleven groups, and zero groups hold nothing; both give a null pointer,
    // not an empty shape.
    EXPECT_EQ(list.buildPairTable(11), nullptr);
    EXPECT_EQ(list.buildPairTable(0), nullptr);

    // Without names: values in rows of c.
    MDataList plain(values);
    std::unique_ptr<MShape> four(plain.buildTable(4));
    ASSERT_NE(four, nullptr);
    // Ten values in rows of four: 4, 4 and 2.
    EXPECT_EQ(rowsOf(*four).size(), 3);
    EXPECT_EQ(plain.buildTable(0), nullptr);
}

TEST(DataListTest, BuildUsesTheWidestLayoutThatFits)
{
    QList<double> values;
    for (int i = 0; i < 10; ++i)
        values.append(100 + i);
    MDataList narrow(values);
    // A tenth of an inch is too narrow for several columns, yet build() still succeeds: it falls
    // back to one column, hence ten rows.
    ASSERT_TRUE(narrow.build(0.1));
    EXPECT_EQ(rowsOf(narrow).size(), 10);

    // Between the widths of 3 and 4 columns: 3 columns, in 4 rows.
    const int three = std::unique_ptr<MShape>(narrow.buildTable(3))->size().x;
    const int four = std::unique_ptr<MShape>(narrow.buildTable(4))->size().x;
    ASSERT_LT(three, four);
    MDataList middle(values);
    // The midpoint is in page units, 1440 to the inch, while build() takes inches. Three columns
    // need 4 rows for ten values and four columns need 3, so the row count shows which layout was
    // chosen.
    ASSERT_TRUE(middle.build((three + four) / 2 / 1440.0));
    EXPECT_EQ(rowsOf(middle).size(), 4);

    // Every value fits in one row: the widening stops at one column per value.
    MDataList wide(values);
    ASSERT_TRUE(wide.build(100));
    EXPECT_EQ(rowsOf(wide).size(), 1);

    MDataList given(values);
    EXPECT_TRUE(given.buildWithColumns(5));
    EXPECT_EQ(rowsOf(given).size(), 2);
    MDataList none(QList<double>{});
    EXPECT_FALSE(none.buildWithColumns(2));
}

// The flag chooses the precision of the texts: true keeps the digits of 1234567.891, false gives
// six significant digits and so turns to an exponent. Each call replaces the earlier names; the
// second one still leaves three.
TEST(DataListTest, SetValuesWritesNumberTexts)
{
    MDataList list(QList<double>{ 1, 2 });
    list.setValues(QList<double>{ 0.1, 2.5, 1234567.891 }, true);
    EXPECT_EQ(list.categoryNames, (QStringList{ "0.1", "2.5", "1234567.891" }));
    list.setValues(QList<double>{ 0.1, 2.5, 1234567.891 }, false);
    EXPECT_EQ(list.categoryNames, (QStringList{ "0.1", "2.5", "1.23457e+06" }));
}

TEST(TableChartPaintingTest, StemAndLeafAndFrequencyTableMatchTheirReferences)
{
    MStemAndLeafPlot plot(QList<double>{ 12, 15, 21, 24, 24, 30, 33, 38, 41, 47 });
    // The title is set before build(), which is the step that makes the title label.
    plot.title = CString("Stems");
    ASSERT_TRUE(plot.build());
    expectMatchesReferenceIn("geometry/references", paintedImage(plot, 190, 210, kChartOrigin), "stemleaf.png");

    MFrequencyTable table(QList<double>{ 1, 2, 2, 3, 3, 3 });
    table.title = CString("Counts");
    ASSERT_TRUE(table.build());
    expectMatchesReferenceIn("geometry/references", paintedImage(table, 160, 170, kChartOrigin), "frequency.png");

    MDataList list(QList<double>{ 4, 8, 15, 16, 23, 42 });
    list.categoryNames = QStringList{ "a", "b", "c", "d", "e", "f" };
    list.horizontalAxisText = CString("Item");
    list.verticalAxisText = CString("Value");
    // Six pairs in two groups, so three pairs stand in each.
    ASSERT_TRUE(list.buildWithColumns(2));
    expectMatchesReferenceIn("geometry/references", paintedImage(list, 260, 140, kChartOrigin), "datalist.png");
}

// With a name for each value the list takes the data set's title and both axis texts. Without
// names it takes the alternative chart title, as the stem-and-leaf plot does for the same data.
TEST(DataListTest, DataSetTextsDependOnMatchingNames)
{
    MRealWorldData named;
    named.setTitle(QStringLiteral("Heights"));
    named.setItemLabel(QStringLiteral("Tree"));
    named.setValueLabel(QStringLiteral("Metres"));
    named.setAltChartTitle(QStringLiteral("Tree heights"));
    named.addRow(12, QStringLiteral("Oak"));
    named.addRow(30, QStringLiteral("Pine"));
    MDataList list(named);
    EXPECT_EQ(list.title, CString("Heights"));
    EXPECT_EQ(list.horizontalAxisText, CString("Tree"));
    EXPECT_EQ(list.verticalAxisText, CString("Metres"));
    EXPECT_EQ(list.categoryFontSize, 10);
    EXPECT_EQ(list.titleGap, 140);

    MRealWorldData values;
    values.setTitle(QStringLiteral("Heights"));
    values.setAltChartTitle(QStringLiteral("Tree heights"));
    values.appendValue(12);
    values.appendValue(30);
    MDataList plain(values);
    EXPECT_EQ(plain.title, CString("Tree heights"));
    EXPECT_TRUE(plain.horizontalAxisText.isEmpty());
    MStemAndLeafPlot stems(values);
    EXPECT_EQ(stems.title, CString("Tree heights"));
}

// A width search measures each cell once and lays the same measured cells
// out for every column count it tries; what it chooses must be, byte for
// byte, the layout that entries measured afresh for that count give, and
// every cell's kept extent must be what measuring its content anew gives.
TEST(DataListTest, CellsMeasuredOnceForAllLayoutsMatchFreshlyMeasuredOnes)
{
    struct Case
    {
        QList<double> values;
        bool named;
        int points;
        int pairsInColumns;
        double widthInches;
    };
    // Texts of very different widths, with signs and decimals, so a cell that kept the extent of
    // another one would show up in the layout.
    const QList<double> decimals{ 12.5, -3.25, 1000.75, 0.001, 42, 7.125, 19.9, 3.5, 88, 61.25, 5.5 };
    QList<double> wholes;
    // 37 and 101 share no factor, so the 23 values are all different, running -20, 17, 54, -10 and
    // so on between -20 and 80.
    for (int i = 0; i < 23; ++i)
        wholes.append((i * 37) % 101 - 20);
    // The widths 0.5 and 100 drive the search towards its two ends, the narrowest layout and one
    // column per value.
    const Case cases[] = {
        { decimals, false, 10, 1, 2.75 }, { decimals, true, 10, 1, 2.75 }, { wholes, false, 8, 1, 2.75 },
        { wholes, true, 14, 1, 7.0 },     { wholes, true, 10, 0, 2.75 },  { decimals, true, 12, 0, 7.0 },
        { wholes, false, 10, 1, 0.5 },    { decimals, false, 9, 1, 100 },
    };
    for (const Case& c : cases) {
        // Both the searched list and the fresh ones are set up here, so they can differ only in
        // how their cells were measured.
        auto configured = [&c](MDataList& list) {
            list.entryFontSize = c.points;
            list.pairsInColumns = c.pairsInColumns;
            if (c.named) {
                for (int i = 0; i < c.values.size(); ++i)
                    list.categoryNames.append(QStringLiteral("Item %1 \u00e9").arg(i * 7));
                list.horizontalAxisText = "Name";
                list.verticalAxisText = "Value";
            }
        };
        MDataList searched(c.values);
        configured(searched);
        ASSERT_TRUE(searched.build(c.widthInches));
        const QByteArray chosen = storeObject(&searched);

        bool matched = false;
        // The search does not say which count it chose, so each count is built afresh until one
        // gives the same bytes. Counts that buildWithColumns() refuses are passed over.
        for (int count = 1; count <= c.values.size() && !matched; ++count) {
            MDataList fresh(c.values);
            configured(fresh);
            if (fresh.buildWithColumns(count))
                matched = storeObject(&fresh) == chosen;
        }
        EXPECT_TRUE(matched) << "points " << c.points << ", width " << c.widthInches;

        // A values-only table filled cell by cell through the table itself,
        // each cell measured where it is set, as a table is filled anywhere else.
        if (!c.named) {
            for (int columns = 1; columns <= 4; ++columns) {
                const int n = c.values.size();
                // Division rounded up: 11 values in 4 columns need (11 + 3) / 4 = 3 rows.
                const int rows = (n + columns - 1) / columns;
                MTable table;
                table.ensureSize(rows, columns);
                for (int i = 0; i < n; ++i) {
                    MMathList cell(MMathObject(formatCString("%.12g", c.values.at(i))));
                    // Font sizes inside a cell are in page units, 20 to the point, so 10 points
                    // become 200.
                    cell.setFontSize(c.points * 20);
                    // Fills row by row: with 4 columns the value of index 5 goes to row 1, column
                    // 1.
                    table.setEntry(i / columns, i % columns, cell);
                }
                table.setCellAlignment(searched.valueAlignment);
                // Padding goes between columns and between rows, not after the last one. The loops
                // stop one short because extra space at the edge would change the stored bytes.
                for (int k = 0; k + 1 < columns; ++k)
                    table.column(k).setRightPadding(360);
                for (int r = 0; r + 1 < rows; ++r)
                    table.row(r).setBottomPadding(72);
                std::unique_ptr<MShape> direct(buildTableShape(table));
                std::unique_ptr<MShape> listed(searched.buildTable(columns));
                ASSERT_TRUE(direct && listed);
                EXPECT_EQ(storeObject(listed.get()), storeObject(direct.get())) << columns << " columns";
            }
        }

        QList<MLabel*> labels;
        searched.collectLabels(labels);
        for (MLabel* label : labels) {
            // Both are copies, so measuring them leaves the chart's labels alone. Dropping the
            // layout of the second forces a new measurement to compare with the extent the first
            // one brought along.
            MMathList kept(label->content());
            MMathList remeasured(label->content());
            remeasured.invalidateLayout(1);
            const MTextExtent a = kept.measure(nullptr);
            const MTextExtent b = remeasured.measure(nullptr);
            EXPECT_EQ(a.width(), b.width()) << textOf(*label).toStdString();
            EXPECT_EQ(a.height(), b.height()) << textOf(*label).toStdString();
            EXPECT_EQ(a.depth(), b.depth()) << textOf(*label).toStdString();
        }
    }
}

}  // namespace mchart_tables_test
