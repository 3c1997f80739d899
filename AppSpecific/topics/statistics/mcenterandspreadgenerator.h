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

#include "topicsupport/mdrawhistory.h"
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
    // A data set used by one of the last kRecentSets questions is avoided.
    static constexpr int kRecentSets = 5;

    MCenterAndSpreadGenerator();
    ~MCenterAndSpreadGenerator() override;

    using MCenterAndSpreadGeneratorBase::makeQuestion;

    // One question's draw: the representation, the data set and its values
    // as shown (a dot plot's whole numbers, a stem-and-leaf plot's leaves,
    // with its leaf unit; 0 for the other representations).
    struct Draw
    {
        int representation = kGivenList;
        MRealWorldData data;
        QList<double> values;
        double leafUnit = 0;
    };
    // The draw of a question from the options: the representation, then a
    // data set that its chart shows well; false when the draws reached
    // their cap (the data set is the last one tried, the values stay empty).
    bool drawData(const MCenterAndSpreadFields& options, Draw& draw) const;
    // The question of a draw (the maker's second half); drawn says whether
    // the draw came out. Its key is the data set's id when the body was built.
    MQuestion* questionFor(const MCenterAndSpreadFields& options, const Draw& draw, bool drawn) const;

    // The data sets of the last questions made, newest first; not stored.
    const QList<int>& recentDataSetIds() const { return m_recentDataSets.keys(); }

    // The answer for the values under the options: one row per measure
    // asked, labelled when more than one is, every number written as
    // "%.12g" writes it. refused is set when the mode is asked and the values
    // have more than two modes.
    static MMathList buildAnswer(const QList<double>& values, const MCenterAndSpreadFields& fields, int width,
                                 bool& refused);
    // The numbers buildAnswer's rows state: two choices of equal numbers
    // name one value.
    static QList<double> statedNumbers(const QList<double>& values, const MCenterAndSpreadFields& fields);
    // What a choice for the values looks like at a glance beyond its
    // numbers: how many modes it states (0 when the mode is not asked) and
    // the decimal places of each number it states, in order.
    struct Look
    {
        int modes = 0;
        QList<int> places;
        bool operator==(const Look& other) const { return modes == other.modes && places == other.places; }
        // The same number of modes, and the same counts of decimal places
        // among the numbers, whichever number shows which.
        bool showsThePlacesOf(const Look& other) const;
    };
    static Look lookOf(const QList<double>& values, const MCenterAndSpreadFields& fields);
    // "mode, median, and mean" for the measures asked ("median and mean" for two).
    static CString measureList(const MCenterAndSpreadFields& fields);
    static CString directionsFor(const MCenterAndSpreadFields& fields);
    static CString descriptionFor(const MCenterAndSpreadFields& fields);
    // 144 per measure asked, plus 360: the set's spacing, which follows the
    // measures asked as its texts do (the base writes both).
    static int trailingSpaceFor(const MCenterAndSpreadFields& fields);

protected:
    MQuestion* makeQuestion(const MCenterAndSpreadFields& options) const override;
    void serializeOptions(CArchive& ar) override;
    // The data set's id goes to the front of the recent ones.
    void takeFromQuestionMade(const MQuestion& made, const MCenterAndSpreadFields& options) override;

private:
    static void writeOptionTexts(const MCenterAndSpreadFields& options, MSetTexts& texts);
    // The options as the question maker reads them: a size outside 0 .. 2
    // reads as medium, any non-zero flag as set, no "given" flag as the list
    // of numbers and no "find" flag as the mode, as the dialog would.
    static MCenterAndSpreadFields effectiveFields(const MCenterAndSpreadFields& stored);

    static int chooseRepresentation(const MCenterAndSpreadFields& o);
    bool chooseData(const MCenterAndSpreadFields& o, Draw& draw) const;
    static bool dataSuitsChart(Draw& draw);
    static bool buildBody(const Draw& draw, MMathList& body);

    // The data sets of the last questions made.
    MDrawHistory m_recentDataSets{ kRecentSets };
};
