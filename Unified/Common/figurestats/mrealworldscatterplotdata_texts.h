#pragma once

// The words of each real-world scatter-plot scenario, one table row per
// scenario in the order the fields are written. A statement reads
// lead, the equation y = model, " where ", x, middle, y, tail.

struct MScatterStatementText
{
    const char* lead;
    const char* middle;
    const char* tail;
};

struct MScatterScenarioText
{
    int ids[2];
    const char* title;
    const char* xLabel;
    const char* yLabel;
    const char* xShortLabel;
    const char* yShortLabel;
    // "%g" of predictionX, extrapolationX and inverseY; an inverse question
    // with "%s" takes inverseY as plain text instead.
    const char* predictionQuestion;
    const char* extrapolationQuestion;
    const char* inverseQuestion;
    // The singular form, when inverseY is 1; null when the scenario has none.
    const char* inverseQuestionSingular;
    // Null when the scenario has no slope meaning.
    const char* slopeMeaning;
    const char* interceptMeaning;
    const char* wrongMeanings[4];
    MScatterStatementText modelStatement;
    const char* dataIntroduction;
    MScatterStatementText discoveryStatement;
};

// The row of the id, or null.
const MScatterScenarioText* scatterScenarioText(int id);
