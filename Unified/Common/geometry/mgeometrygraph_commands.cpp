// The command language's dispatch and its forms other than the shapes:
// systems of inequalities, functions over a domain, piecewise functions,
// shading between two curves, and any other text read as a math object and
// plotted. Piecewise drawings go through a scratch copy of the graph so that
// exactly what the plot added can be moved onto the graph, whatever the
// piecewise plotter appends where.

#include "usergraphlanguage.h"

#include "geometry/mgeometrygraph.h"
#include "geometry/mpointelement.h"
#include "geometry/musergraphelement.h"

#include "foundation/cstringarray.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/minequality.h"
#include "math/mmathobject.h"
#include "math/morderedntuple.h"
#include "math/morderedpair.h"
#include "math/mpiecewisefunction.h"
#include "util/syntaxchecks.h"
#include "util/textutilities.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace userGraph;

namespace {

const char* const kSystemUsage = "system(inequality1, inequality2, ...)";
const char* const kFunctionUsage = "function(expression, domain)";
const char* const kPiecewiseUsage = "piecewise [func1] if [cond1], [func2] if [cond2], ...";
const char* const kShadeBetweenUsage = "ShadeBetween(func1, func2, [start, stop])";

const char* const kPiecewisePrefixes[] = { "piecewisefunction", "piecewise", "[piecewisefunction", "[piecewise" };

// Reads a call of the keyword (any case) into its comma items, split outside
// brackets. False when the text is not that call: with the usage message
// when the text is no proper call but starts with the keyword, with an empty
// message otherwise (a syntax message is not shown, the next form is tried).
bool readKeywordCall(CString text, const char* keyword, const char* usage, CStringArray& items, CString& errorText)
{
    // The text is taken by value, so the trimming does not reach the caller.
    text.trim(' ');
    CString syntaxError;
    const CString function = checkFunctionCallSyntax(text, syntaxError);
    errorText = "";
    if (function.isEmpty()) {
        if (startsWith(text, keyword, false))
            errorText = usage;
        return false;
    }
    if (function.compareNoCase(keyword) != 0)
        return false;
    // The splitter's message is dropped; the callers judge the list by its count and then by each
    // item.
    parseCommaList(text, items, syntaxError);
    return true;
}

bool isSide(const MExpression& side, const char* letter)
{
    return side.isEquivalentTo(MExpression(letter));
}

// One side is the letter (either case) and the other side lacks it.
bool solvedFor(const MEquation& equation, char lower, char upper, MExpression& out)
{
    // Single letters made into strings, since isSide builds its expression from text while
    // hasVariable takes the character.
    const char lowerText[] = { lower, 0 };
    const char upperText[] = { upper, 0 };
    // Both orders are tried, with the isolated side first in each pair, so y = 2x and 2x = y both
    // give 2x. In y = y + x the other side still holds y, so the equation is refused.
    const MExpression* sides[2][2] = { { &equation.left(), &equation.right() },
                                       { &equation.right(), &equation.left() } };
    for (const auto& pair : sides) {
        if ((isSide(*pair[0], lowerText) && !pair[1]->hasVariable(lower))
            || (isSide(*pair[0], upperText) && !pair[1]->hasVariable(upper))) {
            out = *pair[1];
            return true;
        }
    }
    return false;
}

// The function an expression or equation describes and whether it is a
// function of x. An equation counts when one side is y (the other then a
// function of x) or x (the other a function of y).
bool functionForm(const MMathObject& object, MExpression& out, int& ofX, CString& error)
{
    // y is tried before x, so x = y becomes the function x of x and not a function of y.
    if (object.type() == kMathObjectEquation) {
        const auto* equation = static_cast<const MEquation*>(object.getObject());
        if (equation && solvedFor(*equation, 'y', 'Y', out)) {
            ofX = 1;
            return true;
        }
        if (equation && solvedFor(*equation, 'x', 'X', out)) {
            ofX = 0;
            return true;
        }
        error = "Isolate x or y on one side";
        return false;
    }
    // Read into a local first, so that ofX keeps its value when no function form is found.
    int axis = 0;
    if (!object.getFunctionForm(out, axis, &error))
        return false;
    ofX = axis;
    return true;
}

// The ShadeBetween argument at the index ("first" or "second") as a
// function; false with the message set.
bool shadeFunction(const CString& item, const char* which, MExpression& out, int& ofX, CString& errorText)
{
    // Anything that parses as something else, such as an inequality or an ordered pair, is refused
    // before a function form is looked for.
    MMathObject object;
    object.setFromText(item);
    if (object.type() != kMathObjectEquation && object.type() != kMathObjectExpression) {
        errorText.format("%s parameter must be an expression or equation", which);
        return false;
    }
    if (!functionForm(object, out, ofX, errorText))
        return false;
    // A curve needs a single free variable; constants, with none, pass.
    if (out.countVariables(true, true) > 1) {
        // The word opens the other message with a capital but stands inside this sentence, hence
        // the lower case.
        CString lower(which);
        lower.makeLower();
        errorText.format("Too many variables in %s parameter", lower.constData());
        return false;
    }
    return true;
}

} // namespace

// NaN and infinity become 1, negative factors 0, and large ones are cut to the maximum. Finiteness
// has to be tested first because min and max do not handle NaN reliably. A second pass changes
// nothing, so drawCommand and the helpers it calls may both apply it.
double userGraph::usableWidthFactor(double widthFactor)
{
    if (!std::isfinite(widthFactor))
        return 1;
    return std::min(std::max(widthFactor, 0.0), kMaxWidthFactor);
}

// Axes with plain numbers count as degrees here; a radian axis is the one case that switches.
int MGeometryGraph::xAngleOption() const
{
    return xKind() == kAxisRadians ? kAngleRadians : kAngleDegrees;
}

int MGeometryGraph::yAngleOption() const
{
    return yKind() == kAxisRadians ? kAngleRadians : kAngleDegrees;
}

// ---- dispatch -------------------------------------------------------------------------------

MGeometryElement* MGeometryGraph::drawCommand(CString text, int color, double widthFactor,
                                              const CString& name, CString& errorText)
{
    // Each form has three outcomes: it draws, it sets a message, or it leaves the message empty to
    // say that the text is not its own. The next form is tried in the last case alone, so a helper
    // that sets a message for foreign text would block all forms after it.
    errorText = "";
    widthFactor = usableWidthFactor(widthFactor);
    if (MGeometryElement* e = drawShapeCommand(text, color, widthFactor, errorText))
        return e;
    if (!errorText.isEmpty())
        return nullptr;
    if (MGeometryElement* e = drawSystemCommand(text, color, widthFactor, name, errorText))
        return e;
    if (!errorText.isEmpty())
        return nullptr;
    // This form and the piecewise one may add several figures, so they report success as a bool
    // and the command still returns null. Callers must read null with an empty message as possibly
    // drawn, not as a failure.
    if (drawFunctionCommand(text, color, widthFactor, errorText) || !errorText.isEmpty())
        return nullptr;
    if (drawPiecewiseCommand(text, color, widthFactor, errorText) || !errorText.isEmpty())
        return nullptr;
    if (MGeometryElement* e = drawShadeBetweenCommand(text, color, widthFactor, name, errorText))
        return e;
    if (!errorText.isEmpty())
        return nullptr;
    // The last resort. Text that cannot be plotted here gives null without a message.
    MMathObject object;
    object.setFromText(text);
    MGeometryElement* e = plotMathObject(object, color, widthFactor);
    if (e)
        e->setName(name);
    return e;
}

// ---- systems --------------------------------------------------------------------------------

MGeometryElement* MGeometryGraph::drawSystemCommand(CString text, int color, double widthFactor,
                                                    const CString& name, CString& errorText)
{
    CStringArray items;
    if (!readKeywordCall(text, "system", kSystemUsage, items, errorText))
        return nullptr;
    if (items.getCount() < 2) {
        errorText.format("%s\nTwo or more inequalities required.", kSystemUsage);
        return nullptr;
    }
    // All inequalities are read and checked before anything is plotted, so an error in the last
    // one leaves the graph unchanged.
    std::vector<MInequality> inequalities;
    inequalities.reserve(size_t(items.getCount()));
    for (int k = 0; k < items.getCount(); ++k) {
        inequalities.emplace_back(items.getAt(k).constData());
        if (!inequalities.back().isValid()) {
            errorText.format("'%s' contains an error", items.getAt(k).constData());
            return nullptr;
        }
    }
    // The plotter gets the vector's contiguous storage and its count; the vector lives until the
    // call is over.
    MShape* result = plotInequalitySystem(inequalities.data(), int(inequalities.size()), color, color, color,
                                          kInequalityShadeAlpha, MCurveOptions().step(kMinStep), 1);
    if (!result) {
        errorText = "Unable to draw that system.\nBoundaries must be functions of x or vertical lines like x < 4.";
        return nullptr;
    }
    result->scaleLineWidths(usableWidthFactor(widthFactor));
    result->setName(name);
    return result;
}

// ---- functions over a domain and piecewise functions ---------------------------------------

bool MGeometryGraph::drawFunctionCommand(CString text, int color, double widthFactor, CString& errorText)
{
    text.trim(' ');
    // Returning with the message still empty lets drawCommand go on to the piecewise form.
    if (!text.startsWith("function"))
        return false;
    // Set in advance, so that every early return below reports the usage. It is cleared once the
    // plot has succeeded.
    errorText = kFunctionUsage;
    // The arguments are split at the commas outside brackets, so that an
    // expression holding a comma stays whole.
    CString syntaxError;
    if (checkFunctionCallSyntax(text, syntaxError) != "function")
        return false;
    CStringArray items;
    parseCommaList(text, items, syntaxError);
    if (items.getCount() != 2)
        return false;
    // The brackets turn both arguments into the piecewise notation: function(x^2,x>0) becomes
    // piecewise[x^2]if[x>0]. A function over a domain is thus a piecewise function with one part.
    const CString expression = "[" + items.getAt(0) + "]";
    const CString domain = "[" + items.getAt(1) + "]";
    MMathObject expressionObject;
    expressionObject.setFromText(expression);
    MMathObject domainObject;
    domainObject.setFromText(domain);
    if (expressionObject.hasError() || domainObject.hasError())
        return false;
    // The domain must be a condition: an equation, an inequality or a compound inequality. A bare
    // expression such as x + 1 is refused.
    const int domainType = domainObject.type();
    if (domainType != kMathObjectEquation && domainType != kMathObjectInequality
        && domainType != kMathObjectCompoundInequality)
        return false;
    if (!plotPiecewiseText("piecewise" + expression + "if" + domain, color, widthFactor))
        return false;
    errorText = "";
    return true;
}

bool MGeometryGraph::drawPiecewiseCommand(CString text, int color, double widthFactor, CString& errorText)
{
    // With the blanks gone, "piecewise function [" also matches a prefix. The parser below gets
    // the text without blanks too.
    text.removeChar(' ');
    bool recognised = false;
    for (const char* prefix : kPiecewisePrefixes)
        recognised = recognised || text.startsWith(prefix);
    if (!recognised)
        return false;
    // From here on the text belongs to this form, so a failed parse shows the usage and stops the
    // dispatch.
    errorText = kPiecewiseUsage;
    if (!plotPiecewiseText(text, color, widthFactor))
        return false;
    errorText = "";
    return true;
}

bool MGeometryGraph::plotPiecewiseText(const CString& text, int color, double widthFactor)
{
    // Parsed before the graph is copied, so bad text costs no copy and changes nothing.
    MPiecewiseFunction function;
    if (!function.parse(text))
        return false;
    // Trigonometric parts follow the x axis: radians on a radian axis, degrees otherwise.
    function.setOption(xAngleOption());
    MGeometryGraph scratch(*this);
    function.plot(scratch, color);
    // This scales everything in the scratch graph, copied figures included. That does no harm to
    // the graph itself, because the copies are removed before the rest is moved over.
    scratch.scaleLineWidths(usableWidthFactor(widthFactor));
    scratch.removeElementsOf(*this);
    // The copies of the graph's own figures are empty now; only what the
    // plot added is worth moving.
    for (int k = scratch.elementCount() - 1; k >= 0; --k) {
        // The walk runs backwards because taking an element out shifts those after it. Elements
        // that are not shapes fail the cast and stay. takeElementAt hands over the element, so it
        // is deleted here.
        auto* shape = dynamic_cast<MShape*>(scratch.elementAt(k));
        if (shape && shape->leafElementCount() == 0)
            delete scratch.takeElementAt(k);
    }
    // The result is true once the text has parsed, even when the plot added nothing.
    takeElementsFrom(scratch);
    return true;
}

// ---- shading between two curves --------------------------------------------------------------

MGeometryElement* MGeometryGraph::drawShadeBetweenCommand(CString text, int color, double widthFactor,
                                                          const CString& name, CString& errorText)
{
    CStringArray items;
    if (!readKeywordCall(text, "shadebetween", kShadeBetweenUsage, items, errorText))
        return nullptr;
    // Start and stop come as a pair, so three arguments are refused like one or five.
    if (items.getCount() != 2 && items.getCount() != 4) {
        errorText.format("%s\nExactly two expressions/equations required.  Start and stop are optional.",
                         kShadeBetweenUsage);
        return nullptr;
    }
    MExpression first, second;
    int firstOfX = 1, secondOfX = 1;
    // The second argument is not read when the first fails, so the message concerns the first
    // faulty one.
    if (!shadeFunction(items.getAt(0), "First", first, firstOfX, errorText)
        || !shadeFunction(items.getAt(1), "Second", second, secondOfX, errorText))
        return nullptr;
    // y = x^2 with x = 4 is refused here: one runs along x and the other along y.
    if (firstOfX != secondOfX) {
        errorText = "Both parts must be a function of x, or both a function of y";
        return nullptr;
    }
    setAngleMode(&first, firstOfX);
    setAngleMode(&second, secondOfX);
    MShape* result = nullptr;
    if (items.getCount() == 4) {
        double start = 0, stop = 0;
        // The bounds are read with angles in degrees whatever the kind of the axes.
        if (!approximateExpressionText(items.getAt(2), start, errorText, kAngleDegrees)
            || !approximateExpressionText(items.getAt(3), stop, errorText, kAngleDegrees))
            return nullptr;
        result = shadeBetweenCurves(first, second, start, stop, firstOfX, color, kShadeBetweenAlpha);
    } else {
        // Without bounds the choice of the interval is left to shadeBetween.
        result = shadeBetween(&first, &second, firstOfX, color, kShadeBetweenAlpha);
    }
    if (!result) {
        errorText = "Unable to shade that system";
        return nullptr;
    }
    result->scaleLineWidths(usableWidthFactor(widthFactor));
    result->setName(name);
    return result;
}

// ---- plotted math objects --------------------------------------------------------------------

MGeometryElement* MGeometryGraph::plotMathObject(const MMathObject& mathObject, int color,
                                                 double widthFactor)
{
    // The expression is taken by value because the angle option is written into all its parts; the
    // math object passed in is const and keeps its own setting.
    auto plotCurve = [&](MExpression f, bool ofX) {
        f.setOptionRecursive(ofX ? xAngleOption() : yAngleOption());
        return plotFunction(&f, color, color, ofX ? MCurveOptions().step(kMinStep) : MCurveOptions().step(kMinStep).ofY());
    };
    // plotOrderedPair puts a bare point on the graph. It is detached first and then wrapped in a
    // shape, so that it does not sit in two places and the caller gets an MShape like the other
    // cases.
    auto plotPair = [&](const MOrderedPair& pair) -> MShape* {
        MPointElement* point = plotOrderedPair(&pair);
        if (!point)
            return nullptr;
        detachElement(point);
        auto* shape = new MShape(point, CString());
        addElement(shape);
        return shape;
    };
    // An object that holds nothing, as may follow from unreadable text, falls through to a null
    // result.
    const void* held = mathObject.getObject();
    MShape* result = nullptr;
    if (held) {
        switch (mathObject.type()) {
        case kMathObjectInequality:
            result = plotInequality(static_cast<const MInequality*>(held), color, color, color,
                                    kInequalityShadeAlpha, MCurveOptions().step(kMinStep));
            break;
        case kMathObjectEquation: {
            const auto* equation = static_cast<const MEquation*>(held);
            const MExpression& left = equation->left();
            const MExpression& right = equation->right();
            // Here the letter must stand alone on the left. y = 2x is plotted as a curve of x and
            // x = 4 as a curve of y, while 2x + 3y = 6 and also 2x = y go to plotEquationLine.
            if ((isSide(left, "y") && !right.hasVariable('y')) || (isSide(left, "Y") && !right.hasVariable('Y')))
                result = plotCurve(right, true);
            else if ((isSide(left, "x") && !right.hasVariable('x'))
                     || (isSide(left, "X") && !right.hasVariable('X')))
                result = plotCurve(right, false);
            else
                result = plotEquationLine(*equation);
            break;
        }
        case kMathObjectExpression: {
            const auto* expression = static_cast<const MExpression*>(held);
            // An expression in y is drawn as a function of y; one in another variable, or a
            // constant, as a function of x.
            result = plotCurve(*expression, expression->getSingleVariable() != 'y');
            break;
        }
        case kMathObjectOrderedPair:
            result = plotPair(*static_cast<const MOrderedPair*>(held));
            break;
        case kMathObjectTuple: {
            const auto* tuple = static_cast<const MOrderedNTuple*>(held);
            MOrderedPair pair;
            // Tuples of two entries are drawn as points; other lengths give null.
            if (tuple->count() == 2 && tuple->toOrderedPair(pair))
                result = plotPair(pair);
            break;
        }
        case kMathObjectShape:
            // The math object keeps its shape, so a copy is added to the graph.
            result = static_cast<MShape*>(
                addElementInGraphUnits(new MShape(*static_cast<const MShape*>(held))));
            break;
        default:
            break;
        }
    }
    // Colour and line width are applied here for all kinds, so the cases above need not scale
    // their shapes.
    if (result) {
        result->setColor(color, nullptr, true);
        result->scaleLineWidths(usableWidthFactor(widthFactor));
    }
    return result;
}

// ---- entries of a user graph list -------------------------------------------------------------

MGeometryElement* MGeometryGraph::drawUserElement(MUserGraphElement* element, CString* message)
{
    // A null element returns at once and leaves the message as it was.
    if (!element)
        return nullptr;
    CString errorText;
    MGeometryElement* drawn =
        drawCommand(element->text(), element->color(), element->widthFactor(), element->name(), errorText);
    // The outcome is recorded on failure too. drawn may be null after a successful function or
    // piecewise command, so the error text is passed along with it.
    element->setOutcome(*this, drawn, errorText);
    if (message)
        *message = errorText;
    return drawn;
}
