#pragma once

// The topic "Scatter plots": synthetic (x, y) points of a chosen count,
// correlation and model kind, given as a table (and a graph), with tasks to
// construct the scatter plot, describe the correlation as positive,
// negative or none, name the relationship as linear, quadratic or
// exponential, and fit the least-squares line with its r² value.
//
// With construction the answer is the plot of the points with the answer
// texts beside it, and a provided blank graph takes the red dots as its
// overlay. Wrong choices are the answers of other questions (new
// correlation and model, and for plots or lines new points half of the
// time), after the slips of fitting the answer's own line where it is
// stated in text; with the correlation or the relationship as the only task
// the three fixed texts are offered instead.
//
// The options live twice (mscatterplotsfields.h): in the set, which stores
// them, and in its dialog, whose copy the question maker reads. Point
// generation is capped by the data generator; a question whose points or
// wrong choices cannot be found rejects itself.

#include "mscatterplotsfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "figurestats/mscatterplotdata.h"

#include <QList>

#include <memory>

class MExpQuestion;
class MMathList;
class MScatterPlotsOptions;
class MShape;

using MScatterPlotsGeneratorBase =
    MTopicGenerator<MScatterPlotsFields, MScatterPlotsOptions, &MScatterPlotsFields::m_bMultipleChoice>;

class MScatterPlotsGenerator : public MScatterPlotsGeneratorBase
{
    M_DECLARE_SERIAL(MScatterPlotsGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 213;
    static const char* const kDialogTitle;

    MScatterPlotsGenerator();
    ~MScatterPlotsGenerator() override;

    using MScatterPlotsGeneratorBase::makeQuestion;

    // The fields as the question maker reads them: a size outside 0 ... 2
    // is medium, r² goes only with a fitted line, and without any task the
    // plot is constructed, as the dialog would have it.
    static MScatterPlotsFields effectiveFields(const MScatterPlotsFields& fields);
    // The directions and the title the fields give.
    static CString directionsFor(const MScatterPlotsFields& fields);
    static CString descriptionFor(const MScatterPlotsFields& fields);
    static const char* correlationText(int correlation);
    static const char* modelText(int model);

protected:
    MQuestion* makeQuestion(const MScatterPlotsFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The directions and the title follow the options.
    static void writeOptionTexts(const MScatterPlotsFields& fields, MSetTexts& texts);


    // The answer's plot for the points it was last built from, as the answer
    // holds it, with its bounds: a wrong answer keeps the question's points
    // half of the time, and the plot is the dearest part of an answer.
    // Made and destroyed where the figure is a complete type: a record that
    // initialises it in place would otherwise need the figure's destructor
    // here, which clang refuses.
    struct AnswerPlot
    {
        AnswerPlot();
        ~AnswerPlot();
        AnswerPlot(const AnswerPlot&) = delete;
        AnswerPlot& operator=(const AnswerPlot&) = delete;

        QList<double> xValues;
        QList<double> yValues;
        std::unique_ptr<MShape> shape;
        int xMin = 0;
        int xMax = 0;
        int yMin = 0;
        int yMax = 0;
    };

    // The draws of the question being made, passed along its steps.
    struct Making
    {
        // The option values the question is made from.
        MScatterPlotsFields current;
        MScatterPlotData points;
        int correlation = 1;
        int model = 0;
        AnswerPlot answerPlot{};
    };

    // Steps of one question: the correlation and model drawn, the points
    // made (false when the data generator gives up).
    static void drawCorrelationAndModel(Making& m);
    static bool makePoints(Making& m);
    static MMathList buildBody(const Making& m, MExpQuestion& question);
    // The answer texts of the current points for a correlation code and a
    // model kind, one line each.
    static MMathList answerTextLines(const Making& m, int correlation, int model);
    // The lines' texts for a fitted line of the slope and intercept given,
    // with r² (or what a student writes for it) as given.
    static MMathList fitTextLines(const Making& m, int correlation, int model, double slope, double intercept,
                                  double rSquared);
    // Wrong choices of the slips of fitting the question's own points (see
    // the source); none where the answer states no line.
    static QList<MMathList> fitSlips(const Making& m);
    // The answer for the current points, correlation and model: the plot
    // with its texts when constructing, else the texts. The plot is kept
    // for the points it was built from.
    static MMathList buildAnswer(Making& m);
    // Tells answers apart: equal for equal answers of the current draws.
    static int answerKey(const Making& m);
    // Another question's draws, for a wrong answer; false when its points
    // could not be made.
    static bool drawOtherAnswer(Making& m);
    static bool offerFixedChoices(Making& m, MExpQuestion& question, const MMathList& answer);

    // Made with the set (its constructor draws settings); each question
    // starts from a copy and redraws them.
    MScatterPlotData m_points;
};
