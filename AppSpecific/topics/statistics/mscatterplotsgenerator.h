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
// time); with the correlation or the relationship as the only task the
// three fixed texts are offered instead.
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

    void Serialize(CArchive& ar) override;
    MQuestion* makeQuestion() override;

    // The fields as the question maker reads them: a size outside 0 ... 2
    // is medium, r² goes only with a fitted line, and without any task the
    // plot is constructed, as the dialog would have it.
    static MScatterPlotsFields effectiveFields(const MScatterPlotsFields& fields);
    // The directions and the title the fields give.
    static CString directionsFor(const MScatterPlotsFields& fields);
    static CString descriptionFor(const MScatterPlotsFields& fields);
    // The answer texts of the current points for a correlation code and a
    // model kind, one line each.
    MMathList answerTextLines(int correlation, int model) const;

    static const char* correlationText(int correlation);
    static const char* modelText(int model);

protected:
    void writeOptionTexts() override;

private:
    // Steps of one question: the correlation and model drawn, the points
    // made (false when the data generator gives up).
    void drawCorrelationAndModel();
    bool makePoints();
    MMathList buildBody(MExpQuestion& question) const;
    // The answer for the current points, correlation and model: the plot
    // with its texts when constructing, else the texts.
    MMathList buildAnswer() const;
    // Tells answers apart: equal for equal answers of the current draws.
    int answerKey() const;
    // Another question's draws, for a wrong answer; false when its points
    // could not be made.
    bool drawOtherAnswer();
    bool offerFixedChoices(MExpQuestion& question, const MMathList& answer);

    // The option values of the question being made.
    MScatterPlotsFields m_current;
    MScatterPlotData m_points;
    int m_correlation = 1;
    int m_model = 0;

    // The answer's plot for the points it was last built from, as the answer
    // holds it, with its bounds: a wrong answer keeps the question's points
    // half of the time, and the plot is the dearest part of an answer.
    struct AnswerPlot
    {
        QList<double> xValues;
        QList<double> yValues;
        std::unique_ptr<MShape> shape;
        int xMin = 0;
        int xMax = 0;
        int yMin = 0;
        int yMax = 0;
    };
    mutable AnswerPlot m_answerPlot;
};
