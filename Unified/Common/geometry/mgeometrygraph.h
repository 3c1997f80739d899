#pragma once

// MGeometryGraph: the coordinate plane that questions, answers and charts
// draw on. It knows the whole-number range of both axes and the page size of
// the plotting rectangle, and maps between graph units and page units
// (twips, y up) with the graph origin at the page origin: the graph point
// (x, y) lies at (x * width / (xMax - xMin), y * height / (yMax - yMin)).
// Everything drawn on it is an ordinary element of its list, in page units:
// the axes, grid and number labels (mgeometrygraph_axes.cpp), plotted curves
// (mgeometrygraph_plot.cpp) and inequality shading
// (mgeometrygraph_shading.cpp).
//
// A graph whose range is empty or whose size is not positive is unusable: it
// maps nothing, plots nothing, measures (0, 0) and draws nothing. The
// setters refuse such values, and a stored graph that holds them loads as
// unusable.
//
// The graph also reads the command language in which a teacher draws on it,
// one short command per entry of a user graph list: shapes ("circle(2, 1, 3)",
// "arc(2, 2, 5, 180, 270)"), systems of inequalities, functions over a
// domain, piecewise functions, shading between two curves, and anything else
// read as a math object and plotted. Each command either draws or leaves
// exactly one message for the user; coordinates are graph units, and angles
// follow the x axis (radians on a radian axis, degrees otherwise).
//
// Files: mgeometrygraph.cpp (fields, record, mapping, points, clipping and
// moving elements out), mgeometrygraph_axes.cpp, mgeometrygraph_plot.cpp,
// mgeometrygraph_shading.cpp, mgeometrygraph_commands.cpp and
// mgeometrygraph_commandshapes.cpp (the command language).

#include "geometry/mshape.h"

#include "math/maxesoptions.h"
#include "math/mpiecewisefunction.h"

#include <memory>

class MEquation;
class MExpression;
class MInequality;
class MLinearEquation;
class MMathObject;
class MOrderedPair;
class MPointElement;
class MUserGraphElement;
struct MSimpleInterval;

// How plotFunction draws a curve: y as a function of x (or x of y), with
// its breaks marked and its asymptotes drawn, sampled no finer than the
// step, within the domain (null: the plane's range).
struct MCurveOptions
{
    static constexpr double kDefaultStep = 0.01;

    bool ofX = true;
    bool markBreaks = true;
    bool verticalAsymptotes = true;
    bool horizontalAsymptote = true;
    double minStep = kDefaultStep;
    const MSimpleInterval* domain = nullptr;

    // The curve alone: no breaks marked, no asymptotes.
    static MCurveOptions bare()
    {
        MCurveOptions curve;
        curve.markBreaks = curve.verticalAsymptotes = curve.horizontalAsymptote = false;
        return curve;
    }
    MCurveOptions& step(double s)
    {
        minStep = s;
        return *this;
    }
    MCurveOptions& within(const MSimpleInterval* d)
    {
        domain = d;
        return *this;
    }
    MCurveOptions& ofY()
    {
        ofX = false;
        return *this;
    }
};

class MGeometryGraph : public MShape, public MPiecewisePlotTarget
{
    M_DECLARE_SERIAL(MGeometryGraph)
public:
    explicit MGeometryGraph(const CString& name = CString());
    // Note the order: height before width. Builds the axes and grid.
    MGeometryGraph(int xMin, int xMax, int yMin, int yMax, double height, double width, int showAxisNames,
                   int showGrid, int equalScale, int showNumberLabels, const CString& name, int xKind, int yKind,
                   int wholeSteps);
    MGeometryGraph(const MGeometryGraph& other);
    MGeometryGraph& operator=(const MGeometryGraph& other);
    ~MGeometryGraph() override;
    MGeometryGraph& assign(const MGeometryGraph& other);

    // ---- range and size (false, and nothing changed, for an empty range or
    // a size that is not a positive finite number) ---------------------------------
    bool setRangeAndSize(int xMin, int xMax, int yMin, int yMax, double height, double width);
    bool setRange(int xMin, int xMax, int yMin, int yMax);
    bool setSize(double height, double width);
    void getRange(int& xMin, int& xMax, int& yMin, int& yMax) const override;
    double width() const { return m_width; }
    double height() const { return m_height; }
    bool isUsable() const;
    void setXName(const CString& name) { m_xName = name; }
    void setYName(const CString& name) { m_yName = name; }
    const CString& xName() const { return m_xName; }
    const CString& yName() const { return m_yName; }
    int xKind() const { return m_xKind; }
    int yKind() const { return m_yKind; }

    // ---- mapping between graph and page units ----------------------------------------
    virtual int mapElementToGraph(MGeometryElement* element);
    virtual int mapElementToPage(MGeometryElement* element);
    // In place; returns the argument.
    virtual MVector* vectorToGraph(MVector* v);
    // Changes the argument too.
    virtual MPoint pointToGraph(MPoint* p);
    virtual MPoint* pointToPageInPlace(MPoint* p);
    virtual MPoint pointToPage(const MPoint& p);
    // Changes the argument too.
    virtual MPoint vectorToPage(MVector* v);
    virtual double xLengthToPage(double d);
    virtual double yLengthToPage(double d);
    // Both ends of both ranges count as inside.
    virtual int containsXY(const double* x, const double* y);
    virtual int containsPoint(const MPoint* p);

    // ---- points and small marks -------------------------------------------------------
    // Maps the element from graph units with its own mapping and appends it.
    MGeometryElement* addElementInGraphUnits(MGeometryElement* element);
    // A dot at the graph point; null outside the plane.
    MPointElement* addPoint(MPoint p);
    // Both coordinates evaluated with the angle unit of the x axis.
    MPointElement* plotOrderedPair(const MOrderedPair* pair);
    MShape* plotOpenOrderedPair(MOrderedPair pair, int colour);
    // The open circle of a hole: a near-white dot under a circle of radius 40
    // in the colour; null outside the plane.
    MShape* addOpenCircle(MPoint p, int colour);
    // End marks of a curve piece at valueA and valueB (codes: 0 open circle,
    // 1 filled dot, 2 none); nothing unless both guards are given.
    void addBreakMarks(MExpression* f, int independentIsX, int variable, double valueB, double valueA, int colour,
                       const void* guard1, const void* guard2, int codeA, int codeB, double rangeEnd);
    // The next sample, snapped onto a nice value of the axis kind that it
    // would otherwise step over.
    void advanceSample(double& value, double& previous, double step, int useXKind);
    // Whether the graph point lies within the page margin of the border.
    int isNearBorder(MPoint p, double margin);
    // The crossing of the first border line the segment straddles strictly.
    int clipToBorder(double x1, double y1, double x2, double y2, double& outX, double& outY);

    // ---- moving elements out (a null target deletes them) ------------------------------
    void movePolyLinesTo(MShape* target);
    void movePolygonsTo(MShape* target);
    void movePointElementsTo(MShape* target);
    void moveLabelsNamed(const CString& text, int caseSensitive, MShape* target);
    void moveLineSegmentsNamed(const CString& text, int caseSensitive, MShape* target);

    // ---- axes, grid and number labels (mgeometrygraph_axes.cpp) -------------------------
    void buildAxesAndGrid(const MAxesOptions& axes);
    // The options of the constructors' flags (any nonzero int is set).
    static MAxesOptions axesOptions(int showAxisNames, int showGrid, int equalScale, int showNumberLabels, int xKind,
                                    int yKind, int wholeSteps);
    static double chooseAxisStep(double pageLength, double unitRange, MExpression* stepOut, int kind,
                                 int wholeSteps);
    MShape* xAxis() const;
    MShape* yAxis() const;
    double xGridStep() const;
    double yGridStep() const;
    int isOnYGridLine(double y) const;
    void removeAxisArrowheads();
    void moveXNumberLabelsTo(MShape* target);
    void moveYNumberLabelsTo(MShape* target);
    void moveXGridLinesTo(MShape* target);
    void removeFractionalXGridLines();
    void removeFractionalXNumberLabels();
    void extendHorizontalGridLines(int before, int after);

    // ---- curve plotting (mgeometrygraph_plot.cpp) ----------------------------------------
    // The "Curve" shape it appended, or null (and the graph as it was).
    virtual MShape* plotFunction(const MExpression* expression, int curveColour, int markColour,
                                 const MCurveOptions& options);
    MShape* buildCurve(MExpression expression, int curveColour, double sampleSpacing, int isFunctionOfX,
                       double minStep, const MSimpleInterval* domain, int markBreaks, int markColour);
    int refineCurveStart(MExpression expression, double x, double y, double* outX, double* outY, double backStep,
                         int isFunctionOfX);
    MShape* plotDiscontinuities(MExpression expression, int markColour, int isFunctionOfX, int holes,
                                int showVerticalAsymptotes, const MSimpleInterval* domain);
    MShape* plotHorizontalAsymptote(MExpression expression, int markColour, int isFunctionOfX);
    MShape* plotLinearEquation(const MLinearEquation* line, int curveColour, double minStep,
                               const MSimpleInterval* domain);
    MShape* plotEquationLine(MEquation equation);

    // ---- inequalities (mgeometrygraph_shading.cpp) -----------------------------------------
    int getInequalityBoundary(MInequality inequality, MExpression* boundary, int* direction, int* isFunctionOfX);
    // The boundaries are drawn as the curve options say, except that each
    // inequality tells whether its boundary is a function of x or of y and
    // that they span the plane's range: the options' ofX and domain are
    // not read.
    MShape* plotInequality(const MInequality* inequality, int curveColour, int markColour, int shadeColour,
                           int shadeAlpha, const MCurveOptions& boundary);
    MShape* plotInequalitySystem(const MInequality* inequalities, int count, int curveColour, int markColour,
                                 int shadeColour, int shadeAlpha, const MCurveOptions& boundary, int angleMode);
    MShape* shadeInequality(const MExpression* boundary, int direction, int isFunctionOfX, int shadeColour,
                            int shadeAlpha);
    MShape* shadeBetween(const MExpression* first, const MExpression* second, int isFunctionOfX, int shadeColour,
                         int shadeAlpha);
    MShape* shadeToEdge(MExpression boundary, int direction, double low, double high, int isFunctionOfX,
                        int shadeColour, int shadeAlpha);
    MShape* shadeBetweenCurves(MExpression first, MExpression second, double low, double high, int isFunctionOfX,
                               int shadeColour, int shadeAlpha);
    MShape* shadeSystem(const MExpression* boundaries, const int* directions, int count, double low, double high,
                        int isFunctionOfX, int shadeColour, int shadeAlpha);
    int clampShadingRange(double* low, double* high, double* dependentMin, double* dependentMax, int isFunctionOfX);
    void setAngleMode(MExpression* expression, int isFunctionOfX);
    static void styleBoundaryGroups(MShape* arrowheads, MShape* curves, int dashed);

    // ---- what plotting a piecewise function needs --------------------------------------------
    bool plotFunction(const MExpression& function, int colour, const MSimpleInterval* domain) override;
    void plotOpenPoint(const MOrderedPair& point, int colour) override;
    void plotClosedPoint(const MOrderedPair& point, int colour) override;

    // ---- the user graph command language (mgeometrygraph_commands.cpp) ----------------------
    // The entry point: one command in the colour (0x00BBGGRR) with the width
    // factor; the name goes to what the system, ShadeBetween and plotted
    // forms draw. Returns the drawn object (owned by the graph) or null;
    // errorText is empty or the one message for the user. The forms below
    // are tried in this order: one that does not recognise the text leaves
    // the message empty and the next is tried, one that recognises it but
    // cannot draw it sets the message and ends the chain.
    MGeometryElement* drawCommand(CString text, int color, double widthFactor, const CString& name,
                                  CString& errorText);
    // Draws one entry of a user graph list and records the outcome (the
    // drawn object and the message) in the entry; the message also goes to
    // the string when one is given.
    MGeometryElement* drawUserElement(MUserGraphElement* element, CString* message);
    MGeometryElement* drawShapeCommand(CString text, int color, double widthFactor, CString& errorText);
    MGeometryElement* drawSystemCommand(CString text, int color, double widthFactor, const CString& name,
                                        CString& errorText);
    // True when the text was a function command and was drawn; the drawing
    // is several elements, so none is returned.
    bool drawFunctionCommand(CString text, int color, double widthFactor, CString& errorText);
    bool drawPiecewiseCommand(CString text, int color, double widthFactor, CString& errorText);
    MGeometryElement* drawShadeBetweenCommand(CString text, int color, double widthFactor, const CString& name,
                                              CString& errorText);
    // Reports nothing: what it cannot draw gives null.
    MGeometryElement* plotMathObject(const MMathObject& mathObject, int color, double widthFactor);
    // The six shape commands (mgeometrygraph_commandshapes.cpp): the numbers
    // the call was read into (null when an argument had no value) and how
    // many there were.
    using CommandValues = std::unique_ptr<double[]>;
    MGeometryElement* drawLineCommand(CommandValues values, int count, int color, double widthFactor,
                                      CString& errorText);
    MGeometryElement* drawRectCommand(CommandValues values, int count, int color, double widthFactor,
                                      CString& errorText);
    MGeometryElement* drawTriangleCommand(CommandValues values, int count, int color, double widthFactor,
                                          CString& errorText);
    MGeometryElement* drawCircleCommand(CommandValues values, int count, int color, double widthFactor,
                                        CString& errorText);
    MGeometryElement* drawEllipseCommand(CommandValues values, int count, int color, double widthFactor,
                                         CString& errorText);
    MGeometryElement* drawArcCommand(CommandValues values, int count, int color, double widthFactor,
                                     CString& errorText);

    // ---- an unusable graph measures (0, 0) and draws nothing ------------------------------------
    MIntPoint paint(QPainter* painter, const MIntPoint& origin, int measure) override;
    bool getBounds(int ox, int oy, int& xMin, int& xMax, int& yMin, int& yMax, int precise) const override;

    // Version 2 after the shape record: size, range, axis names.
    void Serialize(CArchive& ar) override;

private:
    // ---- helpers of the command language ----
    // The angle option (degrees or radians) of the x axis, or of the y axis.
    int xAngleOption() const;
    int yAngleOption() const;
    static void styleShapeElement(MGeometryElement& element, int color, double widthFactor);
    // Styles a shape command's element and appends it in a shape of its own.
    MGeometryElement* addShapeElement(MGeometryElement* element, int color, double widthFactor);
    // Plots the piecewise function read from the text onto a scratch copy of
    // the graph and moves only what the plot added onto the graph; false
    // when the text is not a piecewise function.
    bool plotPiecewiseText(const CString& text, int color, double widthFactor);

    double xScale() const;
    double yScale() const;
    void plottedRange(bool ofX, const MSimpleInterval* domain, double& start, double& end) const;
    // Deletes the elements past the count (marks of a plot that failed).
    void truncateElements(int count);
    template <typename T>
    void moveLeavesOfClass(MShape& shape, MShape* target);
    template <typename T>
    void moveNamed(MShape& shape, const CString& text, int caseSensitive, MShape* target);
    MShape* bandShading(int builder, const MExpression* expressions, const int* directions, int count, double low,
                        double high, int isFunctionOfX, int shadeColour, int shadeAlpha);

    double m_width = 0;
    double m_height = 0;
    qint32 m_xMin = 0;
    qint32 m_xMax = 0;
    qint32 m_yMin = 0;
    qint32 m_yMax = 0;
    int m_xKind = kAxisNumbers;
    int m_yKind = kAxisNumbers;
    CString m_xName;
    CString m_yName;
    double m_xStep = -1;
    double m_yStep = -1;
    double m_xFineStep = -1;
    double m_yFineStep = -1;
};
