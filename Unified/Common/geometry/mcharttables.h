#pragma once

// The charts that show data as a table: the stem-and-leaf plot (stems in
// one column, the leaf digits of the sorted values in the other, and a key
// line), the frequency table (each value, or each whole number of a range,
// with its count) and the data list (values, or name and value pairs, in as
// many columns as fit a width). Each fills a table of the math layer, lets
// it lay itself out and takes the laid-out elements in.
//
// Stems are whole multiples of ten leaves, and negative values have stems
// of their own: -3 stands in the "-0" row and 3 in the "0" row, never in
// one row together.

#include "geometry/mchart.h"

#include <QtGlobal>

class MMathList;
class MTable;

class MStemAndLeafPlot : public MChart
{
public:
    explicit MStemAndLeafPlot(const QList<double>& values);
    explicit MStemAndLeafPlot(const MRealWorldData& data);

    // The automatic leaf unit: the power of ten from 1e-7 to 1e5 whose stem
    // count is nearest 7 (the smaller on a tie); 0 when no unit can hold the
    // values.
    double chooseStemUnit() const;
    // False for fewer than 2 values or values no leaf unit can hold.
    bool build();
    bool isTooCrowded() const;

    // The place value of one leaf digit; 0 or less chooses it in build().
    double leafUnit = -1;

private:
    struct Layout
    {
        bool usable = false;
        qint64 firstStem = 0;
        qint64 stems = 0;
        int zeroLeaves = 0;
    };
    Layout layoutFor(double unit) const;
};

class MFrequencyTable : public MChart
{
public:
    explicit MFrequencyTable(const QList<double>& values);
    explicit MFrequencyTable(const MRealWorldData& data);

    // False for no values; sets tooCrowded from isTooCrowded().
    bool build();
    bool isTooCrowded() const;
};

class MDataList : public MChart
{
public:
    explicit MDataList(const QList<double>& values);
    explicit MDataList(const MRealWorldData& data);

    // The names become the texts of the numbers: "%.12g" as text, else the
    // shortest general form of 6 significant digits.
    void setValues(const QList<double>& numbers, bool asText);

    // The laid-out table (the caller's), or null: values in c columns, or,
    // when every value has a name, name and value pairs in c groups.
    MShape* buildTable(int columns) const;
    MShape* buildPairTable(int groups) const;
    // The widest layout narrower than the width; always true.
    bool build(double maxWidthInches);
    // The given layout; false when no table results.
    bool buildWithColumns(int count);

    int valueAlignment = 3;
    int nameAlignment = 1;
    int entryFontSize = 10;
    bool valuesAsText = true;
    int pairsInColumns = 1;
    MIntRect padding{ 36, 36, 36, 36 };

private:
    class MeasuredEntries;

    MMathList valueEntry(double value) const;
    MMathList textEntry(const CString& text, int points) const;
    // The layouts of buildTable and buildPairTable, with the entries taken
    // from the memo, which measures each one once for all layouts tried.
    MShape* layoutTable(int columns, MeasuredEntries& memo) const;
    MShape* layoutPairTable(int groups, MeasuredEntries& memo) const;
    // Takes the shape's elements in, adds the title and aligns.
    void finishWith(MShape* shape);
};
