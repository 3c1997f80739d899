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

    void Serialize(CArchive& ar) override;
    MQuestion* makeQuestion() override;

    // The fields as the question maker reads them: a stored record without
    // any model kind or question is settled by the dialog's rules, so that
    // it still asks one.
    static MApplyingStatModelsFields effectiveFields(const MApplyingStatModelsFields& fields);
    static CString descriptionFor(const MApplyingStatModelsFields& fields);

    // The data set of the question made last.
    const MRealWorldScatterPlotData& dataSet() const { return m_dataSet; }

protected:
    void writeOptionTexts() override;

private:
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

    int drawModelKind() const;
    // A data set of the drawn kind; false when no load succeeds.
    bool loadDataSet();
    // The body (empty when a figure cannot be built); the work table with
    // its prompts and red answers goes to the question.
    MMathList buildBody(MExpQuestion& question) const;
    MMathList solutionText(const QList<double>& xs) const;
    MMathList buildAnswer(const CString& slope, const CString& intercept, double interpolated, double extrapolated,
                          const QList<double>& xs) const;
    // False when a pool cannot reach its size.
    bool buildPools();
    bool fillValuePool(QList<double>& pool, double correct, double step, int size) const;
    bool fillSolutionPool(int size);
    bool fillExplanationPools(int size);
    // One combination of pool entries; key tells combinations apart (0 is
    // the correct answer's).
    MMathList makeWrongChoice(int& key) const;

    // The option values of the question being made.
    MApplyingStatModelsFields m_current;
    MRealWorldScatterPlotData m_dataSet;
    Kinds m_kinds;
    int m_width = 0;
    QList<CString> m_slopeChoices;
    QList<CString> m_yInterceptChoices;
    QList<double> m_interpolateChoices;
    QList<double> m_extrapolateChoices;
    QList<QList<double>> m_findXChoices;
};
