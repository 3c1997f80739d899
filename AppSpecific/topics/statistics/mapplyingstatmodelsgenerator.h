#pragma once

// The topic "Using statistical models": a real-world data set with a model
// fitted to it (linear, quadratic or exponential), shown as a table, a
// scatter plot with the model curve, both or neither, and up to five
// questions on the model: what the slope means (linear models only), what
// the y-intercept means, an interpolated value, an extrapolated value and
// the x values that give a stated y. The prompts stand in the question's
// work table, each with its answer in red below it, shown only with the
// answers.
//
// The data sets, their texts, models and correct answers are the real-world
// scatter-plot data's. Wrong choices combine entries of five small pools
// made for each question: other explanation texts of the scenario and
// values near the correct ones, two to five entries each so that four
// distinct wrong combinations exist. A load, a pool or a choice that cannot
// be completed within its cap makes the question reject itself.

#include "mapplyingstatmodelsfields.h"

#include "topicsupport/mtopicgenerator.h"

#include "figurestats/mrealworldscatterplotdata.h"

#include <QList>

#include <memory>

class MExpQuestion;
class MMathList;
class MApplyingStatModelsOptions;

using MApplyingStatModelsGeneratorBase =
    MTopicGenerator<MApplyingStatModelsFields, MApplyingStatModelsOptions, &MApplyingStatModelsFields::m_bMultipleChoice>;

class MApplyingStatModelsGenerator : public MApplyingStatModelsGeneratorBase
{
    M_DECLARE_SERIAL(MApplyingStatModelsGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 214;
    static const char* const kDialogTitle;

    MApplyingStatModelsGenerator();
    ~MApplyingStatModelsGenerator() override;

    using MApplyingStatModelsGeneratorBase::makeQuestion;

    // The fields as the question maker reads them: a stored record without
    // any model kind or question is settled by the dialog's rules, so that
    // it still asks one.
    static MApplyingStatModelsFields effectiveFields(const MApplyingStatModelsFields& fields);
    static CString descriptionFor(const MApplyingStatModelsFields& fields);

    // One question from the dialog's options with the data set it was made
    // from.
    struct MadeWithData
    {
        std::unique_ptr<MExpQuestion> question;
        MRealWorldScatterPlotData dataSet;
    };
    MadeWithData makeQuestionWithData() const;

protected:
    MQuestion* makeQuestion(const MApplyingStatModelsFields& options) const override;
    void serializeOptions(CArchive& ar) override;

private:
    // The title follows the options; the directions stay empty.
    static void writeOptionTexts(const MApplyingStatModelsFields& fields, MSetTexts& texts);

    // The question kinds in force for the loaded data set.
    struct Kinds
    {
        bool slope = false;
        bool intercept = false;
        bool interpolate = false;
        bool extrapolate = false;
        bool findX = false;
        int count() const { return int(slope) + int(intercept) + int(interpolate) + int(extrapolate) + int(findX); }
    };

    // The draws of the question being made, passed along its steps.
    struct Making
    {
        // The option values the question is made from.
        MApplyingStatModelsFields current;
        int width = 0;
        MRealWorldScatterPlotData& dataSet;
        Kinds kinds{};
        QList<CString> slopeChoices{};
        QList<CString> yInterceptChoices{};
        QList<double> interpolateChoices{};
        QList<double> extrapolateChoices{};
        QList<QList<double>> findXChoices{};
    };

    MQuestion* makeQuestionWith(const MApplyingStatModelsFields& options, MRealWorldScatterPlotData& dataSet) const;
    static int drawModelKind(const Making& m);
    // A data set of the drawn kind; false when no load succeeds.
    static bool loadDataSet(Making& m);
    // The body (empty when a figure cannot be built); the work table with
    // its prompts and red answers goes to the question.
    static MMathList buildBody(const Making& m, MExpQuestion& question);
    static MMathList solutionText(const Making& m, const QList<double>& xs);
    static MMathList buildAnswer(const Making& m, const CString& slope, const CString& intercept, double interpolated,
                                 double extrapolated, const QList<double>& xs);
    // False when a pool cannot reach its size.
    static bool buildPools(Making& m);
    static bool fillValuePool(QList<double>& pool, double correct, double step, int size);
    static bool fillSolutionPool(Making& m, int size);
    static bool fillExplanationPools(Making& m, int size);
    // The numbers a choice of these parts prints (its sentences' own, one a
    // value, one a solution).
    static int choiceNumberCount(const Making& m, const CString& slope, const CString& intercept,
                                 const QList<double>& xs);
    // One combination of pool entries; key tells combinations apart (0 is
    // the correct answer's), numbers is its choiceNumberCount.
    static MMathList makeWrongChoice(const Making& m, int& key, int& numbers);

    // Made with the set (its constructor draws settings); each question
    // starts from a copy, as each load of a data set draws them again.
    MRealWorldScatterPlotData m_dataSet;
};
