#pragma once

// The scatter plot and the plane it draws on. Real data such as years
// rarely lie near zero, so the plane can be a recenterable one: it keeps the
// data in their own units, moves them by a shift into an internal window
// that starts at 0, builds axes, grid and numbers for that window and
// relabels the shifted axes with the real values. Every mapping operation
// applies the shift, so callers that map points or plot functions through
// the plane's virtual operations land in the right place.
//
// The recenterable plane is not a stored class of its own: it archives as a
// plain MGeometryGraph (without the shifts).

#include "geometry/mgeometrygraph.h"
#include "geometry/mtwoaxischarts.h"

class MRecenterableGeometryGraph : public MGeometryGraph
{
public:
    MRecenterableGeometryGraph(double dataXMin, double dataXMax, double dataYMin, double dataYMax, double height,
                               double width, int showAxisNames, int showGrid, int equalScale, int showNumberLabels,
                               const CString& name, int xKind, int yKind, int wholeSteps);

    double xShift() const { return m_xShift; }
    double yShift() const { return m_yShift; }

    // Chooses both windows and shifts, then builds the ordinary axes for the
    // internal windows and relabels the shifted axes.
    void buildAxesAndGrid(const MAxesOptions& axes);
    // Number labels for the window a .. b in data units along a shifted axis.
    void addShiftedXLabels(double a, double b);
    void addShiftedYLabels(double a, double b);

    int mapElementToGraph(MGeometryElement* element) override;
    int mapElementToPage(MGeometryElement* element) override;
    MVector* vectorToGraph(MVector* v) override;
    MPoint pointToGraph(MPoint* p) override;
    MPoint* pointToPageInPlace(MPoint* p) override;
    MPoint pointToPage(const MPoint& p) override;
    MPoint vectorToPage(MVector* v) override;
    double xLengthToPage(double d) override;
    double yLengthToPage(double d) override;
    int containsXY(const double* x, const double* y) override;
    int containsPoint(const MPoint* p) override;
    // The expression in data units, drawn in internal ones; null for an
    // expression without exactly one variable.
    MShape* plotFunction(const MExpression* expression, int curveColour, int markColour,
                         const MCurveOptions& curve) override;

    // The recentring rounds stop here even if the step still changes.
    static constexpr int kMaxRecentringRounds = 8;

private:
    struct Window
    {
        double start = 0; // in data units
        double end = 0;
        double shift = 0;
    };
    Window chooseWindow(bool isX, const Window& otherWindow, int showGrid, int equalScale, int wholeSteps) const;
    void addShiftedLabels(bool isX, double a, double b);

    double m_dataXMin;
    double m_dataXMax;
    double m_dataYMin;
    double m_dataYMax;
    double m_xShift = 0;
    double m_yShift = 0;
};

class MScatterPlot : public MTwoAxisChart
{
public:
    MScatterPlot(const QList<double>& xValues, const QList<double>& yValues, const QColor& colour);

    // False unless both lists hold the same number (more than 1) of values.
    bool build();

    QList<double> yValues;
    MElementStyle dotStyle;
    MElementStyle lineStyle;
    bool showGrid = true;
    bool equalScale = false;
    bool wholeSteps = false;
    bool connectPoints = false;
    bool xFromData = false;
    bool yFromData = false;
};
