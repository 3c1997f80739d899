#pragma once

// Random data: fillers that append samples of a distribution to a data list,
// the mapping of a list through an expression, and noise added in place.
//
// The fillers share one density sampler: the density, an expression in at
// most one variable, is evaluated on the multiples of the step inside
// [low, high]; the values are scaled to integer weights that add up to just
// under 2^31, and each value drawn is a grid point picked with probability
// proportional to its weight (so a point whose weight rounds to 0 never comes
// out). The uniform, normal and Gumbel samples are that sampler with the
// right density and window.
//
// The weighted picks come from a Mersenne Twister seeded from the calling
// thread's generator on every call, the other draws from that generator
// itself, so a run after threadSrand repeats exactly on any thread.

#include <QList>

#include <limits>

class MExpression;

// Nothing is appended for a count of 0 or less, a step that is not above 0,
// a window without a grid point, a density that is negative at some grid
// point, or one whose weights add up to 0. A point where the density cannot
// be evaluated weighs 0.
void appendDensitySample(QList<double>& data, int count, MExpression density, double low, double high,
                         double step);
// Every multiple of the step inside [low, high] equally likely.
void appendUniformSample(QList<double>& data, int count, double low, double high, double step);
// The window of the normal and Gumbel samples starts no lower than floor, for
// quantities that cannot be negative.
constexpr double kNoSampleFloor = std::numeric_limits<double>::lowest();

// The normal density over mean +- 10 deviations.
void appendNormalSample(QList<double>& data, int count, double mean, double deviation, double step,
                        double floor = kNoSampleFloor);
// The Gumbel density (long right tail) over location +- 3 s pi / sqrt 6.
void appendGumbelSample(QList<double>& data, int count, double location, double scale, double step,
                        double floor = kNoSampleFloor);
// The Gumbel sample whose scale is deviation sqrt 6 / pi: the window is
// location +- 3 deviations.
void appendGumbelSampleWithDeviation(QList<double>& data, int count, double location, double deviation,
                                     double step, double floor = kNoSampleFloor);
// The mirror image of the Gumbel density (long left tail), same window.
void appendMirroredGumbelSample(QList<double>& data, int count, double location, double scale, double step);
// count independent values of randomNormalRounded(deviation, mean, step).
void appendRoundedNormalValues(QList<double>& data, int count, double mean, double deviation, double step);

// f(x) for every value x, in order, skipping values where f has no value;
// empty when f has more than one variable (e and pi are constants here).
QList<double> mapDataThroughExpression(const QList<double>& data, MExpression f);

// Noise, value by value in list order.
// v + randomNormalRounded(deviation, mean, 0.1).
void addNormalNoise(QList<double>& data, double mean, double deviation);
// v times randomNormalRounded(percent / 100, 1, 0.00001).
void scaleByNormalNoise(QList<double>& data, double percent);
// v moves by a random whole number of thousandths of at most |v| fraction
// either way, then is rounded to a multiple of the step when the step is
// above 0. A fraction that is not above 0 moves nothing.
void jitterData(QList<double>& data, double fraction, double step);
// With probability percent each value gets normal noise (mean 0, rounded to
// the step) and is raised to the minimum when it falls below it. A deviation
// that is not above 0 becomes the list's standard deviation; a step that is
// not above 0 follows from the deviation (see perturbationStep).
void perturbData(QList<double>& data, double deviation, double step, double minimum, int percent);
// The step perturbData uses for a deviation when it is given none: 10000 above
// 1000000, each tenfold smaller deviation a tenfold smaller step, down to
// 0.00001 for deviations of 0.01 and below.
double perturbationStep(double deviation);
