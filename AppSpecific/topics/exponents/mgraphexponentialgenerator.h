#pragma once

// The topic "Graphing exponential functions": one function
// y = a b^(x + h) + k with a coefficient a (1, 2 ... 5 or 1/2 ... 1/4,
// possibly negative), a base b above 1 for growth or a unit fraction for
// decay, and optional shifts h and k in -2 ... 2. Either the question shows
// the equation and the answer is its graph (with a blank plane to draw on,
// the answer curve as its overlay), or the question shows the graph and the
// answer is the equation. The wrong choices are other functions: h and k
// exchanged, a and b exchanged, or new parameters.
//
// The options live twice (mgraphexponentialfields.h): in the set, which
// stores them, and in its options dialog, whose copy the question maker reads.

#include "mgraphexponentialfields.h"

#include "topicsupport/mtopicgenerator.h"

class MGraphExponentialOptions;
#include "math/mexpression.h"

class MGeometryGraph;
class MMathList;

using MGraphExponentialGeneratorBase = MTopicGenerator<MGraphExponentialFields, MGraphExponentialOptions,
    &MGraphExponentialFields::m_bMultipleChoice>;

class MGraphExponentialGenerator : public MGraphExponentialGeneratorBase
{
    M_DECLARE_SERIAL(MGraphExponentialGenerator)

public:
    static constexpr qint32 kStoredVersion = 1;
    // The first value of every question's signature.
    static constexpr qint32 kSignatureCode = 201;
    // Plane sizes in inches: the question's and work plane, and a choice's.
    static constexpr double kLargeGraphSize = 2.8;
    static constexpr double kSmallGraphSize = 1.6;
    // Colours (0x00BBGGRR): the answer overlay's curve, the choices' curve,
    // the second colour (asymptotes and marks) of every plot.
    static constexpr int kAnswerCurveColour = 0x0000FF;
    static constexpr int kChoiceCurveColour = 0xAA0000;
    static constexpr int kSecondColour = 0xFF0000;
    // The trailing space of a sketch without a provided plane, and otherwise.
    static constexpr int kSketchSpace = 2500;
    static constexpr int kPlainSpace = 400;

    MGraphExponentialGenerator();
    ~MGraphExponentialGenerator() override;

    using MGraphExponentialGeneratorBase::makeQuestion;

    // Radio indexes outside their groups count as the defaults.
    static MGraphExponentialFields effectiveFields(const MGraphExponentialFields& fields);
    // y = a b^(x + h) + k of the four parts, unsimplified as shown.
    static MExpression buildFunction(const MExpression& a, const MExpression& b, const MExpression& h,
                                     const MExpression& k);
    // The plane's window for the parameters (h and k rounded to integers).
    static void graphRange(double a, double h, double k, int& xMin, int& xMax, int& yMin, int& yMax);

protected:
    MQuestion* makeQuestion(const MGraphExponentialFields& options) const override;
    void serializeOptions(CArchive& ar) override;
    // Each question made leaves the set 2500 twips of trailing space for a
    // sketch without a provided plane, 400 otherwise, which stays (and is
    // stored) for its later questions.
    void takeFromQuestionMade(const MQuestion& made, const MGraphExponentialFields& options) override;

private:
    // The directions and the title follow the mode.
    static void writeOptionTexts(const MGraphExponentialFields& options, MSetTexts& texts);

    // y = a b^(x + h) + k of one question or choice.
    struct Curve
    {
        MExpression coefficient = MExpression(1);
        MExpression baseValue = MExpression(0);
        MExpression horzShift = MExpression(0);
        MExpression vertShift = MExpression(0);
    };

    static void chooseParameters(const MGraphExponentialFields& o, Curve& c, bool widen);
    static void parameterValues(const Curve& c, double values[4]);
    static MGeometryGraph plane(const Curve& c, double size, int curveColour, int secondColour, bool axes);
    static bool baseSuitsOptions(const MGraphExponentialFields& o, double b);
    static void makeWrongChoice(const MGraphExponentialFields& o, Curve& c, MMathList& list, bool widen);
    static MExpression functionEquationSide(const MGraphExponentialFields& o);
};
