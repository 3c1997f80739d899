// A function is drawn by the complexity: a·x² alone; a vertex (-n, k) at a
// lattice point off both axes (b = 2an, c = k + b²/4a, redrawn while c is
// a fraction); or a vertex at x = -u - 1/2 (b = a + 2au), its c truncated
// to a whole number unless fractions are on and a 20 % chance keeps it.
// It is shown in standard form, in vertex form a(x + m)² + k', or as
// p(y + q) = (x + m)² with p = 1/a, q = b²/4a - c and m = b/2a.
//
// The window holds the vertex abscissa h and h ± 2, and the origin; it is
// widened until square and moved by a random part of its slack.
//
// Wrong choices: the mirror image in the y-axis, the curve with leading
// coefficient 1 (and its mirror image), or a new function (whose relation
// becomes the question's); after 30 attempts, (x + s)(x + r) on the last
// window. A candidate whose values at five points, with its relation,
// match a function already used is refused, so no wrong choice is right;
// the attempts are bounded, and at the bound the question rejects itself.

#include "mgraphquadraticgenerator.h"

#include "mgraphquadraticoptions.h"

#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicexpressions.h"
#include "topicsupport/topicvalues.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mgeometrygraph.h"
#include "math/mequation.h"
#include "math/minequality.h"
#include "math/mlinearequation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MGraphQuadraticGenerator, CObject, 1)
M_IMPLEMENT_SERIAL(MGraphQuadraticInequalityGenerator, MGraphQuadraticGenerator, 1)

namespace {

using namespace topicexpr;

// The right answer at position 0 and four wrong choices.
constexpr int kChoicesMade = 5;
constexpr int kFractionChance = 30;
constexpr int kNarrowChance = 80;
constexpr int kMiddleChance = 60;
// The chance in percent that a fractional c is truncated while fractions are on; the remaining 20
// % keep it.
constexpr int kKeepFractionChance = 80;
constexpr int kLargestShift = 4;
// Rule 0 mirrors, rules 1 and 2 set the leading coefficient to 1, and the other five draw a new
// function, so five draws in eight give a new one.
constexpr int kWrongRules = 8;
// Counted over the whole question, not for each wrong choice.
constexpr int kNamedAttempts = 30;
constexpr int kBinomialRange = 3;
constexpr double kWorkPlaneSize = 2880;
constexpr double kAnswerPlaneSize = 1872;
constexpr double kSignatureScale = 1000;
// 0x00BBGGRR.
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;
constexpr int kShadingGrey = 0x323232;
constexpr int kShadingAlpha = 50;
constexpr double kMinStep = 0.01;
// Two functions agree when they agree at these points.
const double kSamplePoints[] = { -2, -1, 0, 1, 3 };
constexpr double kSameValue = 1e-9;

const char kInstruction[] = "Graph: ";
const char kFunctionDirections[] = "Sketch the graph of each function.";
const char kFunctionDescription[] = "Graphing Quadratic Functions";
const char kInequalityDirections[] = "Sketch the graph of each inequality.";
const char kInequalityDescription[] = "Graphing Quadratic Inequalities";

double quadraticAt(double a, double b, double c, double x)
{
    return a * x * x + b * x + c;
}

MExpression letter(const char* name)
{
    return MExpression(name);
}

// a·x·x + b·x + c, unsimplified.
MExpression quadratic(const MExpression& a, const MExpression& b, const MExpression& c)
{
    const MExpression x = letter("x");
    return sum(sum(product(product(a, x), x), product(b, x)), c);
}

// A nonzero integer in [-2, 2] (80 %), else [-3, 3] (60 %), else [-4, 4].
int leadingInteger()
{
    // Zero is excluded in each range: it would leave no parabola, and the vertex formulas divide
    // by 2a and 4a. The later ranges are reached in 12 % and 8 % of the draws.
    if (randomChance(kNarrowChance))
        return randomInt(-2, 2, true);
    if (randomChance(kMiddleChance))
        return randomInt(-3, 3, true);
    return randomInt(-4, 4, true);
}

// k·e, written e for k = 1 and -e for k = -1.
MExpression timesCoefficient(const MExpression& k, const MExpression& e)
{
    if (isOne(k))
        return e;
    if (k.isEquivalentTo(MExpression(-1))) {
        return e.buildNegation();
    }
    return product(k, e);
}

// The function's values at the sample points.
bool sameFunction(const MExpression& f, const MExpression& g)
{
    // Two different quadratics agree at no more than two points, so five samples are enough to
    // tell them apart.
    for (double x : kSamplePoints) {
        double fx = 0;
        double gx = 0;
        // A function that cannot be evaluated counts as different, so this test does not refuse
        // it.
        if (!f.evaluateAt(&x, &fx, 'x') || !g.evaluateAt(&x, &gx, 'x'))
            return false;
        // The tolerance absorbs rounding, for example from coefficients such as 1/3, which a
        // double cannot hold exactly.
        if (std::fabs(fx - gx) > kSameValue)
            return false;
    }
    return true;
}


// One question's functions, drawn from the options and the set's kind: the
// transformational form of the latest function.
class GraphDraw
{
public:
    using Function = MGraphQuadraticGenerator::Function;
    static constexpr qint32 kKindInequality = MGraphQuadraticGenerator::kKindInequality;
    static constexpr int kRelationEquals = MGraphQuadraticGenerator::kRelationEquals;

    GraphDraw(const MGraphQuadraticFields& options, qint32 kind)
        : o(options)
        , p_nKind(kind)
    {
    }

    // 1, or 1/n or n with n nonzero in [-2, 2] (80 %), [-3, 3] or [-4, 4].
    MExpression makeLeadingCoefficient() const;
    // False when a redraw spent the budget.
    bool makeFunction(Function& f, MAttemptBudget& budget);
    // Axes, grid and labels, then the curve (or boundary and shading) of
    // y R t, unless curveOnly leaves the axes out.
    void drawPlane(MGeometryGraph& plane, const MExpression& t, int relation, int colour, int secondColour,
                   int shadeColour, bool curveOnly) const;

    // The two sides of the transformational form of the latest function.
    MExpression transformLeft;
    // Set only for the transformational form, and overwritten by each makeFunction call that
    // reaches that branch. The question's body must therefore be built before wrong choices draw
    // new functions.
    MExpression transformRight;

private:
    // Held by reference, so the options must outlive this object.
    const MGraphQuadraticFields& o;
    const qint32 p_nKind;
};

} // namespace

// --- construction ------------------------------------------------------------------

MGraphQuadraticGenerator::MGraphQuadraticGenerator(qint32 kind)
    : MGraphQuadraticGeneratorBase(kind == kKindInequality ? kInequalityDirections : kFunctionDirections,
                                   kind == kKindInequality ? kInequalityDescription : kFunctionDescription)
    , p_nKind(kind)
{
    // Used by makeQuestion only when the question provides no graph.
    m_nSpaceTrailing = kTrailingSpace;
}

MGraphQuadraticGenerator::~MGraphQuadraticGenerator() = default;

// The kind passed here makes this an inequality set: it picks the texts in the base constructor, a
// random relation in makeFunction and shading in drawPlane.
MGraphQuadraticInequalityGenerator::MGraphQuadraticInequalityGenerator()
    : MGraphQuadraticGenerator(kKindInequality)
{
}

// --- functions ------------------------------------------------------------------------

MExpression GraphDraw::makeLeadingCoefficient() const
{
    // This option wins over fractions: with both on, the coefficient is still 1.
    if (o.p_bLeadCoefOne)
        return MExpression(1);
    // A draw of n = 1 or -1 gives a whole number here too; n = -2 gives -1/2.
    if (o.p_bFractions && randomChance(kFractionChance))
        return quotient(num(1), num(leadingInteger()));
    return MExpression(leadingInteger());
}

bool GraphDraw::makeFunction(Function& f, MAttemptBudget& budget)
{
    const MGraphQuadraticFields defaults;
    // A value outside its group falls back to the field's default, so each branch below works with
    // a known form and complexity.
    const int complexity = indexOrDefault(o.p_nComplexity, kGraphVertexOffLattice, defaults.p_nComplexity);
    const int form = indexOrDefault(o.p_nForm, kGraphTransformationalForm, defaults.p_nForm);
    f.relation = p_nKind == kKindInequality ? randomInequalitySign() : kRelationEquals;

    if (complexity == kGraphQuadraticTermOnly) {
        f.a = makeLeadingCoefficient();
        f.b = MExpression(0);
        f.c = MExpression(0);
    } else if (complexity == kGraphVertexAtLatticePoint) {
        // With a = 2, n = -3 and k = 1, b is -12 and c is 1 + 144/8 = 19, which puts the vertex at
        // (3, 1). Since b²/4a equals a·n², a whole a gives a whole c at once. With a = 1/2 an odd
        // n gives a fraction, such as 9/2 for n = 3, and all three values are drawn again.
        do {
            if (!budget.spend())
                return false;
            f.a = makeLeadingCoefficient();
            const int n = randomInt(-kLargestShift, kLargestShift, true);
            f.b = simplified(product(product(num(2), f.a), num(n)), kSimplifyStandard);
            const int k = randomInt(-kLargestShift, kLargestShift, true);
            f.c = simplified(sum(num(k), quotient(product(f.b, f.b), product(num(4), f.a))), kSimplifyStandard);
        } while (f.c.kind() == kExpressionQuotient);
    } else {
        f.a = makeLeadingCoefficient();
        const int u = randomInt(-kLargestShift, kLargestShift, true);
        // With a = 2 and u = 1, b is 6 and the vertex lies at x = -6/4 = -1.5, halfway between
        // lattice points.
        f.b = sum(f.a, product(product(num(2), f.a), num(u)));
        const int k = randomInt(-kLargestShift, kLargestShift, true);
        f.c = sum(num(k), quotient(product(f.b, f.b), product(num(4), f.a)));
        // Truncating c moves the curve up or down but keeps the vertex abscissa, which depends on
        // a and b alone. With a = 2, b = 6 and k = 1, c = 5.5 becomes 5 and the vertex height
        // drops from 1 to 0.5.
        if (!o.p_bFractions || randomChance(kKeepFractionChance)) {
            const double c = topicvalue::orNan(f.c);
            if (c != std::trunc(c))
                f.c = MExpression(int(std::trunc(c)));
        }
    }
    // The signature needs integers, so each coefficient is stored in thousandths, truncated: 1/2
    // gives 500 and 1/3 gives 333.
    const double values[3] = { topicvalue::orNan(f.a), topicvalue::orNan(f.b), topicvalue::orNan(f.c) };
    for (int i = 0; i < 3; ++i)
        f.signature[i] = int(std::trunc(kSignatureScale * values[i]));

    const MExpression x = letter("x");
    const MExpression y = letter("y");
    if (form == kGraphTransformationalForm) {
        // The curve is plotted from t, so it stays solved for y even though the question shows the
        // two transformed sides.
        f.t = simplified(quadratic(f.a, f.b, f.c), kSimplifyWithDivision);
        f.a.simplify(kSimplifyStandard);
        f.b.simplify(kSimplifyStandard);
        f.c.simplify(kSimplifyStandard);
        // For a = 2, b = -12 and c = 19 this gives m = -3, then q = 18 - 19 = -1 and p = 1/2, so
        // the question shows 1/2·(y - 1) = (x - 3)².
        const MExpression m = simplified(quotient(f.b, product(num(2), f.a)), kSimplifyStandard);
        const MExpression two(2);
        // A zero m or q is left out, so a lone quadratic term shows x² and y rather than sums with
        // 0.
        transformRight = m.isEquivalentTo(MExpression(0)) ? MExpression(kExpressionPower, x, two)
                                                             : MExpression(kExpressionPower, sum(x, m), two);
        const MExpression q = simplified(difference(quotient(product(f.b, f.b), product(num(4), f.a)), f.c),
                                         kSimplifyStandard);
        transformLeft = q.isEquivalentTo(MExpression(0)) ? y : sum(y, q);
        const MExpression p = simplified(quotient(num(1), f.a), kSimplifyStandard);
        transformLeft = timesCoefficient(p, transformLeft);
    } else if (form == kGraphVertexForm && complexity != kGraphQuadraticTermOnly) {
        // A function with only a quadratic term goes to the last branch instead, because this one
        // always writes m and the vertex height, and both would be 0.
        f.a.simplify(kSimplifyStandard);
        f.b.simplify(kSimplifyStandard);
        f.c.simplify(kSimplifyStandard);
        const MExpression m = simplified(quotient(f.b, product(num(2), f.a)), kSimplifyStandard);
        f.t = timesCoefficient(f.a, MExpression(kExpressionPower, sum(x, m), MExpression(2)));
        // The height of the vertex, c - b²/4a. For a = 2, b = 6 and c = 5 it is 5 - 4.5 = 1/2,
        // giving 2(x + 3/2)² + 1/2.
        const MExpression vertexY = simplified(
            sum(quotient(product(product(num(-1), f.b), f.b), product(num(4), f.a)), f.c), kSimplifyStandard);
        f.t = sum(f.t, vertexY);
    } else {
        f.t = simplified(quadratic(f.a, f.b, f.c), kSimplifyWithDivision);
        f.t.sortByDegree();
        f.t.extractFractionCoefficients(true);
    }
    // An invalid expression also returns false, and makeQuestion treats it like a spent budget.
    return f.t.isValid();
}

// --- planes ---------------------------------------------------------------------------

void MGraphQuadraticGenerator::setGraphRange(MGeometryGraph& plane, const MExpression& aExpr,
                                             const MExpression& bExpr, const MExpression& cExpr)
{
    const double a = topicvalue::orNan(aExpr);
    const double b = topicvalue::orNan(bExpr);
    const double c = topicvalue::orNan(cExpr);
    // For a = 2, b = -12 and c = 19, h is 3, so x must cover 1 to 5 and starts as 0 to 6. The
    // heights 1 and 9 give y from 0 to 10. Widening makes x run from -2 to 8, and the random move
    // ends between -5 to 5 and 0 to 10.
    const double h = -b / (2 * a);
    const double left = h - 2;
    const double right = h + 2;
    int xMin = std::min(int(std::trunc(left)) - 1, 0);
    int xMax = std::max(int(std::trunc(right)) + 1, 0);
    const int v = int(std::trunc(quadraticAt(a, b, c, h)));
    // The parabola is symmetric about h, so the height at h + 2 is also the height at h - 2 and
    // one value covers both ends.
    const int w = int(std::trunc(quadraticAt(a, b, c, right)));
    int yMin = std::min(std::min(v, w) - 1, 0);
    int yMax = std::max(std::max(v, w) + 1, 0);
    // Each pass adds 2 to the width, so the loop stops one short of the height at the latest; an
    // exact comparison would overshoot odd differences.
    while (xMax - xMin + 1 < yMax - yMin) {
        --xMin;
        ++xMax;
    }
    // Slack is the room beyond both the needed abscissas and the y-axis. Limiting the move to it
    // keeps h ± 2 and the origin in the window.
    const bool leftSlack = xMin < 0 && xMin < left;
    const bool rightSlack = xMax > 0 && xMax > right;
    // With slack on both sides the direction is chosen by an even chance; otherwise the side that
    // has slack is used.
    if (rightSlack && (!leftSlack || randomChance(chance::kHalf))) {
        const int s = randomInt(0, int(std::trunc(xMax - std::max(right, 0.0))));
        xMin -= s;
        xMax -= s;
    } else if (leftSlack) {
        const int s = randomInt(0, int(std::trunc(std::min(left, 0.0) - xMin)));
        xMin += s;
        xMax += s;
    }
    // Widens y when the window is broader than high. Afterwards the height equals the width or
    // exceeds it by 1.
    while (yMax - yMin < xMax - xMin) {
        --yMin;
        ++yMax;
    }
    plane.setRange(xMin, xMax, yMin, yMax);
}

void GraphDraw::drawPlane(MGeometryGraph& plane, const MExpression& t, int relation, int colour, int secondColour,
                          int shadeColour, bool curveOnly) const
{
    if (!curveOnly)
        plane.buildAxesAndGrid(MAxesOptions());
    // The set's kind decides, not the relation: a function set plots the curve alone, an
    // inequality set its boundary and shading.
    if (p_nKind == kKindInequality) {
        const MInequality inequality(letter("y"), relation, t);
        plane.plotInequality(&inequality, colour, secondColour, shadeColour, kShadingAlpha,
                             MCurveOptions().step(kMinStep));
    } else {
        plane.plotFunction(&t, colour, secondColour, MCurveOptions().step(kMinStep));
    }
}

// --- making questions -------------------------------------------------------------------

MQuestion* MGraphQuadraticGenerator::makeQuestion(const MGraphQuadraticFields& o) const
{
    const MGraphQuadraticFields defaults;
    GraphDraw draw(o, p_nKind);
    // Must resolve to the same form as in makeFunction, since the body reads the transformed sides
    // that only that branch fills.
    const int form = indexOrDefault(o.p_nForm, kGraphTransformationalForm, defaults.p_nForm);
    const int notation = indexOrDefault(o.p_nNotation, 1, defaults.p_nNotation);
    const bool inequality = p_nKind == kKindInequality;
    MAttemptBudget budget;

    Function f;
    // A failure does not return early: the question is still put together, and finishQuestion
    // receives the flag at the end.
    bool sound = draw.makeFunction(f, budget);
    // The functions of the question, with their relations.
    QList<QPair<MExpression, int>> usedFunctions;
    // Entering the answer first keeps each wrong choice from repeating it.
    usedFunctions.append(qMakePair(f.t, f.relation));

    MExpQuestion* question = newTopicQuestion(o.p_bMultipleChoice != 0, answersRevealed != 0);
    question->setSignature(kSignatureCode, f.signature[0], f.signature[1], f.signature[2], 0, 0, 0);
    question->setInstruction(CString(kInstruction), true);

    if (sound && o.p_bProvideGraph) {
        MGeometryGraph work;
        work.setSize(kWorkPlaneSize, kWorkPlaneSize);
        // Called once for both shapes, because its random move could give a second call a
        // different window and the overlay would no longer fit the blank plane.
        setGraphRange(work, f.a, f.b, f.c);
        work.buildAxesAndGrid(MAxesOptions());
        // The plane must be handed over while it holds only axes and grid, before its elements are
        // deleted and the curve is drawn.
        question->setWorkShape(work);
        // The overlay holds only the curve, on the blank plane's window.
        work.deleteAllElements();
        draw.drawPlane(work, f.t, f.relation, kRed, inequality ? kRed : kBlue, kRed, true);
        question->setAnswerShape(work);
    }

    MGeometryGraph answer;
    answer.setSize(kAnswerPlaneSize, kAnswerPlaneSize);
    // Draws its own random window, so the answer's plane may show another range than the work
    // plane.
    setGraphRange(answer, f.a, f.b, f.c);
    draw.drawPlane(answer, f.t, f.relation, kBlue, kBlue, kShadingGrey, false);

    MMathList body;
    int relation = f.relation;
    if (form == kGraphTransformationalForm && inequality) {
        // Dividing by a negative a turns the inequality: y < -2(x - 3)² + 1 becomes -1/2·(y - 1) >
        // (x - 3)².
        if (topicvalue::orNan(f.a) < 0)
            relation = mirrorRelationCode(relation);
        body.append(MMathObject(MInequality(draw.transformLeft, relation, draw.transformRight)));
    } else if (form == kGraphTransformationalForm) {
        body.append(MMathObject(MEquation(draw.transformLeft, draw.transformRight)));
    } else if (!inequality && notation == 1) {
        MExpression evaluation;
        buildEvaluation(evaluation, letter("f"), letter("x"));
        body.append(MMathObject(MEquation(evaluation, f.t)));
    } else if (!inequality) {
        body.append(MMathObject(MEquation(letter("y"), f.t)));
    } else {
        body.append(MMathObject(MInequality(letter("y"), relation, f.t)));
    }
    question->setChoiceObject(0, MMathObject(answer), true);

    // Cases 0 to 2 work on the latest coefficients, which case 3 and up replace.
    MExpression a = f.a;
    MExpression b = f.b;
    MExpression c = f.c;
    const MExpression x = letter("x");
    int attempts = 0;
    // The position advances only when a choice is accepted, so a refused candidate is followed by
    // another for the same place.
    for (int position = 1; sound && position < kChoicesMade;) {
        // One count of attempts serves all four wrong choices, and the budget is shared with
        // makeFunction's redraws.
        if (attempts >= kRandomRedrawCap || budget.exhausted()) {
            sound = false;
            break;
        }
        // The plane is reused for each candidate; without clearing it, earlier curves would stay
        // visible.
        answer.deleteAllElements();
        answer.setSize(kAnswerPlaneSize, kAnswerPlaneSize);
        MExpression candidate;
        if (attempts < kNamedAttempts) {
            const int rule = randomInt(0, kWrongRules - 1);
            if (rule == 0) {
                // For 2x² - 12x + 19 this gives 2x² + 12x + 19, with the vertex at x = -3 instead
                // of 3. When b is 0 the mirror image is the same curve, which the check below
                // refuses.
                candidate = quadratic(a, simplified(product(num(-1), b), kSimplifyStandard), c);
                setGraphRange(answer, a, simplified(product(num(-1), b), kSimplifyStandard), c);
            } else if (rule == 1 || rule == 2) {
                // From 2x² - 12x + 19 rule 1 makes x² - 12x + 19 and rule 2 makes x² + 12x + 19.
                // If a is already 1, rule 1 repeats the function and is refused.
                const MExpression lead = rule == 1 ? b : simplified(product(num(-1), b), kSimplifyStandard);
                candidate = quadratic(num(1), lead, c);
                setGraphRange(answer, num(1), lead, c);
            } else {
                Function g;
                if (!draw.makeFunction(g, budget)) {
                    sound = false;
                    break;
                }
                // Taken over before the check for repeats, so even a refused function becomes the
                // base of the next mirror image.
                a = g.a;
                b = g.b;
                c = g.c;
                relation = g.relation;
                candidate = g.t;
                setGraphRange(answer, a, b, c);
            }
        } else {
            // The rules above can run dry: in a function set with only a quadratic term and
            // leading coefficient 1, each of them yields x² again. Only the returned binomials are
            // used; the other outputs just fill parameters.
            int unusedA = 0;
            int r = 0;
            int s = 0;
            MExpression one;
            MExpression constant;
            const MExpression first = randomLinearBinomial(x, MExpression(1), &unusedA, &r, one, constant,
                                                           -kBinomialRange, kBinomialRange, kRandomInteger,
                                                           MLeadDraw::kOne);
            const MExpression second = randomLinearBinomial(x, MExpression(1), &unusedA, &s, one, constant,
                                                            -kBinomialRange, kBinomialRange, kRandomInteger,
                                                            MLeadDraw::kOne);
            candidate = product(second, first);
        }
        candidate.simplify(kSimplifyWithDivision);
        // Counted before the check, so refused candidates also bring the loop closer to its bound.
        ++attempts;
        draw.drawPlane(answer, candidate, relation, kBlue, kBlue, kShadingGrey, false);
        bool used = false;
        // The relation must match as well, because the same curve with another inequality sign is
        // a different graph.
        for (const QPair<MExpression, int>& earlier : usedFunctions)
            used = used || (earlier.second == relation && sameFunction(earlier.first, candidate));
        // A repeated function never reaches the question, and a choice the question itself refuses
        // is also drawn again.
        if (used || !question->setChoiceObject(position, MMathObject(answer), false))
            continue;
        usedFunctions.append(qMakePair(candidate, relation));
        ++position;
    }

    if (!o.p_bProvideGraph)
        question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

// --- archive --------------------------------------------------------------------------------

void MGraphQuadraticGenerator::serializeOptions(CArchive& ar)
{
    // This order is the stored format; changing it would assign the values of existing records to
    // the wrong fields.
    qint32* const fields[] = { &p_bMultipleChoice, &p_nForm,        &p_nNotation,    &p_nComplexity,
                               &p_bLeadCoefOne,    &p_bFractions,   &p_bProvideGraph };
    if (ar.isStoring()) {
        serializeOptionInts(ar, kStoredVersion, fields);
        // The kind is not one of the option fields, so it follows them as a separate value and
        // must be read back in the same place.
        ar.writeInt32(p_nKind);
        return;
    }
    const qint32 version = serializeOptionInts(ar, kStoredVersion, fields);
    // No kind is read for this version; reading one would consume data that belongs to whatever
    // follows.
    if (version == 1) {
        // A first-version record is always a function set.
        p_nKind = kKindFunction;
    } else if (version == kStoredVersion) {
        qint32 kind = kKindFunction;
        ar.readInt32(kind);
        // A damaged kind reads as a function set.
        p_nKind = kind == kKindInequality ? kKindInequality : kKindFunction;
    }
    // Reading may change the kind after the dialog was made, so an existing dialog is brought into
    // line with it.
    if (MQueryOptions* dialog = madeOptionsDialog())
        prepareDialog(*static_cast<MGraphQuadraticOptions*>(dialog));
}

void MGraphQuadraticGenerator::prepareDialog(MGraphQuadraticOptions& dialog)
{
    dialog.setInequalityMode(p_nKind == kKindInequality);
}
