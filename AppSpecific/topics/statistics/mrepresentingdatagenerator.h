#pragma once

// The topic "Visualizing data": a data set from the built-in sets (a list
// of numbers, or real data in a table with row names) to draw as a dot
// plot, a stem-and-leaf plot, a box-and-whisker plot or a histogram. The
// answer is the chart itself. A wrong choice is the same kind of chart of
// slightly changed data: each value moves, with a 75 % chance, by normal
// noise of half the data's spread, and the changes of earlier wrong
// choices carry over half the time.
//
// The options live twice (mrepresentingdatafields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker
// reads. The stem-and-leaf, box-and-whisker and histogram variants
// (mrepresentingdatavariants.h) are this topic with the chart preset.
//
// Every redraw loop (the data-set reloads, the answer chart that will not
// build, a wrong choice that keeps failing) is capped; a question that
// reaches a cap rejects itself and generation makes another.

#include "mrepresentingdatafields.h"

#include "topicsupport/mdrawhistory.h"
#include "topicsupport/mtopicgenerator.h"

#include "stats/mrealworlddata.h"

#include <QList>

class MMathList;
class MRepresentingDataOptions;

using MRepresentingDataGeneratorBase = MTopicGenerator<MRepresentingDataFields, MRepresentingDataOptions,
                                                       &MRepresentingDataFields::m_nQuestionType>;

class MRepresentingDataGenerator : public MRepresentingDataGeneratorBase
{
    M_DECLARE_SERIAL(MRepresentingDataGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 211;
    enum PlotType { kDotPlot = 0, kStemAndLeafPlot = 1, kBoxWhiskersPlot = 2, kHistogram = 3 };
    // The attempts of each redraw loop before the question rejects itself.
    static constexpr int kRedrawCap = 200;
    // The data sets a set's questions do not repeat within.
    static constexpr int kRecentIds = 5;

    MRepresentingDataGenerator();
    ~MRepresentingDataGenerator() override;

    using MRepresentingDataGeneratorBase::makeQuestion;

    // The chart of the kind for the values as a list holding one shape, and
    // its height in page units; false when the chart cannot be drawn well.
    // listWidth is the width of the shown data list (page units), which
    // lets a dot plot grow beside a wide list.
    static bool buildChart(const QList<double>& values, int plotType, int listWidth, MMathList& chart,
                           int& height);
    // The directions and the set title for the fields.
    static CString directionsFor(const MRepresentingDataFields& fields);
    static CString titleFor(const MRepresentingDataFields& fields);

    // The ids of the latest data sets, newest first.
    const QList<int>& recentIds() const { return m_recentIds.keys(); }

protected:
    MQuestion* makeQuestion(const MRepresentingDataFields& options) const override;
    void serializeOptions(CArchive& ar) override;
    // The data set's id goes to the front of the recent ones.
    void takeFromQuestionMade(const MQuestion& made, const MRepresentingDataFields& options) override;
    // The set's spacing is the last question's it took in, never a sample's.
    void questionAccepted(const MQuestion& question) override;

private:
    // What one question works with: its data set, the wrong-choice maker's
    // working copy of the values with the spread and the floor of the shown
    // data, and the width of the shown data list.
    struct Work
    {
        MRealWorldData data;
        QList<double> working;
        double workingDeviation = 0;
        double workingMinimum = 0;
        int listWidth = 0;
    };

    static void writeOptionTexts(const MRepresentingDataFields& options, MSetTexts& texts);
    // A data set that suits the chart, its rows shuffled; false when the
    // reloads reached their cap.
    bool chooseDataSet(const MRepresentingDataFields& o, Work& work) const;
    // The body's data list, the answer chart and its height; false when
    // the attempts reached their cap.
    bool buildContent(const MRepresentingDataFields& o, Work& work, MMathList& body, MMathList& answer,
                      int& answerHeight) const;
    // A chart of changed data for a wrong choice; false when it cannot be
    // drawn or would show what the answer shows.
    static bool makeWrongChart(int plotType, Work& work, MMathList& chart);

    MDrawHistory m_recentIds{ kRecentIds };
};
