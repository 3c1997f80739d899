#pragma once

// The option fields of "Using statistical models" with their defaults. The
// set holds and stores them; its options dialog holds the working copy that
// the question maker reads, so the samples follow the controls. The two
// copies pass to each other whole. The flags carry the names of their check
// boxes and are stored in this order.

#include <QtGlobal>

struct MApplyingStatModelsFields
{
    qint32 m_bMultipleChoice = 0;
    // The model kinds a data set may be fitted with.
    bool linear = true;
    bool quadratic = true;
    bool exponential = true;
    // How the data are presented: a table, a scatter plot with the model curve.
    bool provideData = true;
    bool provideScatterPlot = true;
    // The questions asked; the slope only of a linear model.
    bool explainSlope = false;
    bool explainYIntercept = true;
    bool interpolate = true;
    bool extrapolate = false;
    bool approximateXGivenY = false;
};
