#pragma once

// Realistic paired data for the questions on statistical models: seventeen
// scenarios (heights and weights, race times by age, investments, flight
// costs, crop yields ...), reached through the ids 101-109 (fitted with a
// linear model), 201-207 (quadratic) and 301-304 (exponential). Every load
// draws fresh points from the scenario's generating function, fits the
// model, picks the values of the three questions and computes their
// answers, and draws again until every question is well posed.

#include "mscatterplotdata.h"

#include "foundation/cstring.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/msimpleinterval.h"

#include <memory>

class MDataList;
class MScatterPlot;

class MRealWorldScatterPlotData : public MScatterPlotData
{
public:
    // Draws of one load before it gives up.
    static constexpr int kMaxLoadAttempts = 10000;

    MRealWorldScatterPlotData();
    ~MRealWorldScatterPlotData() override;

    // A valid set of the id (0: one drawn for the fit kind, kept for every
    // attempt). False, with the lists empty, for an id that is neither 0 nor
    // a scenario's, or when the attempts run out.
    bool loadDataSet(int points, int fitKind, int id);
    // The base's randomizeSettings, then every field to its default;
    // dataPointCount stays.
    void clear();
    // Draws the points, fits the model and computes the question values.
    void generateData();

    // Whether x lies where the find-x question looks for its answers (a
    // question may say "Disregard years before 1990"), in the answers' units.
    bool admitsInverseAnswer(double x) const;
    MSimpleInterval inverseAnswerRange() const;
    // The value with its unit, as the scenario shows it.
    MMathList formatXValue(double value) const;
    MMathList formatYValue(double value) const;
    // The charts, made anew in the caller's storage and returned.
    MDataList* makeDataList(std::unique_ptr<MDataList>& storage, bool compact, double widthInches) const;
    MScatterPlot* makeScatterPlot(std::unique_ptr<MScatterPlot>& storage, bool withTitle) const;

    // Whether the id names a scenario.
    static bool isDataSetId(int id);

    CString title;
    CString xLabel;
    CString yLabel;
    CString xShortLabel;
    CString yShortLabel;
    int dataSetId = 0;
    int fitKind = 0;
    CString predictionQuestion;
    CString extrapolationQuestion;
    CString inverseQuestion;
    CString slopeMeaning;
    CString interceptMeaning;
    CString wrongMeanings[4];
    double predictionX = 0;
    double extrapolationX = 0;
    double predictionY = 0;
    double extrapolationY = 0;
    MMathList modelStatement;
    MMathList dataIntroduction;
    MMathList discoveryStatement;
    double inverseY = 0;
    QList<double> inverseAnswers;
    MExpression generatingFunction;
    MExpression model;
    MSimpleInterval xRange;
    MSimpleInterval extrapolationRange;
    MSimpleInterval inverseRange;
    int dataPointCount = 6;
    double noisePercent = 2;
    bool xAxisWithoutZero = false;
    bool yAxisWithoutZero = false;
    bool dataFailed = false;
    // Significant digits of the model's coefficients: the scenario's least
    // before a draw, after it those the draw's model has (more where fewer
    // would move the model off its data).
    int modelDigits = 3;
    double xStep = 0.1;
    int yDigits = 3;
    double yStep = 0;
    double inverseAnswerStep = 0.1;
    double answerStep = 0.1;
    int inverseYDigits = 2;
    double inverseYStep = 0;

private:
    // The scenario of dataSetId: its function, ranges and settings, then
    // the draw, its checks and its texts.
    void fillScenario();
    void fillTexts(const char* country, const CString& person, const CString& subject, const CString& possessive);
    bool isAcceptable() const;
};
