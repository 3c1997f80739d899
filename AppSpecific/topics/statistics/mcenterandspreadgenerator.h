#pragma once

// The topic "Center and spread": one built-in data set per question, shown
// as a list of numbers, a table of values, a dot plot, a stem-and-leaf plot,
// a bar graph, a line graph or a frequency table, and the measures of centre
// and spread that the options ask for (mode, median, mean, quartiles,
// interquartile range, sample and population standard deviation), computed
// from the values as shown. The wrong choices are the same measures of the
// same data set drawn again at the same size (other rows of a real-world
// set, new values of a synthetic one).
//
// The options live twice (mcenterandspreadfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads. Eleven variants preset one option group (mcenterandspreadvariants.h).
//
// Every redraw loop is bounded; a question that reaches a bound rejects
// itself, and generation moves on.

#include "mcenterandspreadfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "stats/mrealworlddata.h"

#include <QList>
#include <QSize>

class MCenterAndSpreadOptions;
class MMathList;

using MCenterAndSpreadGeneratorBase = MTopicGenerator<MCenterAndSpreadFields, MCenterAndSpreadOptions,
                                                      &MCenterAndSpreadFields::m_bMultipleChoice>;

class MCenterAndSpreadGenerator : public MCenterAndSpreadGeneratorBase
{
    M_DECLARE_SERIAL(MCenterAndSpreadGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 212;

    MCenterAndSpreadGenerator();
    ~MCenterAndSpreadGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* makeQuestion() override;

    // The last question's data set (values as shown) and representation.
    const MRealWorldData& data() const { return m_data; }
    const QList<double>& shownValues() const { return m_values; }
    int representation() const { return m_nRepresentation; }

    // The decimal places a choice prints its numbers with: by measure, and
    // for each mode in turn (a measure not asked or a mode beyond the list
    // takes the most of its row).
    struct Places
    {
        QList<int> byMeasure;
        QList<int> modes;
    };

    // The answer for the values under the options: one row per measure
    // asked, labelled when more than one is. refused is set when the mode is
    // asked and the values have more than two modes. With places, a row's
    // numbers print with those places (a wrong choice takes the answer's, so
    // that no choice stands out by its places); without, as they are.
    static MMathList buildAnswer(const QList<double>& values, const MCenterAndSpreadFields& fields, int width,
                                 bool& refused, const Places* places = nullptr);
    // The numbers buildAnswer's rows state, each as it prints (rounded to
    // its places, or as it is): two choices of equal numbers name one value
    // however their places write them (8.0 beside 8).
    static QList<double> statedNumbers(const QList<double>& values, const MCenterAndSpreadFields& fields,
                                       const Places* places = nullptr);
    // The places of the answer's numbers for the values.
    static Places answerPlaces(const QList<double>& values, const MCenterAndSpreadFields& fields);
    // "mode, median, and mean" for the measures asked ("median and mean" for two).
    static CString measureList(const MCenterAndSpreadFields& fields);
    static CString directionsFor(const MCenterAndSpreadFields& fields);
    static CString descriptionFor(const MCenterAndSpreadFields& fields);
    // 144 per measure asked, plus 360.
    static int trailingSpaceFor(const MCenterAndSpreadFields& fields);

protected:
    void writeOptionTexts() override;

private:
    // The options as the question maker reads them: a size outside 0 .. 2
    // reads as medium, any non-zero flag as set, no "given" flag as the list
    // of numbers and no "find" flag as the mode, as the dialog would.
    static MCenterAndSpreadFields effectiveFields(const MCenterAndSpreadFields& stored);

    int chooseRepresentation() const;
    bool chooseData();
    bool dataSuitsChart();
    bool buildBody(MMathList& body);

    MCenterAndSpreadFields m_current;
    MRealWorldData m_data;
    // The values as shown (a dot plot's whole numbers, a stem-and-leaf
    // plot's leaves): the answer's measures are theirs.
    QList<double> m_values;
    // The stem-and-leaf plot's leaf unit; 0 for the other representations.
    double m_leafUnit = 0;
    int m_nRepresentation = kGivenList;
    // The last five data sets used, newest first; not stored.
    QList<int> m_recentDataSetIds;
    // The measured size of the current question's body, twips.
    QSize m_bodySize{ 0, 0 };
};
