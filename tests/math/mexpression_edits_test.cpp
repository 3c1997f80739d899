/*
 * Checks the operations that rewrite an expression tree in place: reordering and merging factors,
 * splitting powers, combining matrices, vectors and like terms, and changing signs or variables.
 * Small builders assemble a tree, the edit runs on it, and the result is compared through
 * treeShape, which prints the tree as nested text, or through the numbers read back from a matrix
 * or vector payload. The edits' boolean results are checked too, often with a second input that
 * the edit must refuse. The last tests cover static helpers for integer factoring and for fonts
 * and pens, which need no tree.
 */
#include "treetesting.h"
#include "math/mexpression.h"

#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"
#include "math/mexpvector.h"
#include "math/mintegerpolynomial.h"
#include "util/fonts.h"

#include "foundation/cptrlist.h"

#include <gtest/gtest.h>

#include <QPen>

namespace mexpression_edits_test {

namespace {

// The result prints as root(2, a), with the index before the radicand, which is the shape the
// tests below compare against.
MExpression sqrtOf(const MExpression& a)
{
    MExpression e;
    return buildSquareRoot(e, a);
}

// The base is fixed at 10 and comes first, so the printed shape is log(10, a).
MExpression logOf(const MExpression& a)
{
    MExpression e;
    return buildLog(e, MExpression(10), a);
}

MExpression quotient(const MExpression& a, const MExpression& b)
{
    return node(kExpressionQuotient, a, b);
}

// A matrix node of the given entries, row by row.
MExpression matrix(int rows, int columns, std::initializer_list<int> entries)
{
    auto* m = new MMatrix(rows, columns);
    int k = 0;
    for (int v : entries) {
        // Matrix indices start at 1 while k starts at 0. With two columns, k = 3 lands in row 2,
        // column 2.
        m->setEntry(k / columns + 1, k % columns + 1, MExpression(v));
        ++k;
    }
    MExpression e;
    e.setMatrix(m);
    return e;
}

// Reads the entries back row by row, in the order matrix() takes them. An expression without a
// matrix gives an empty list, so a comparison with expected values fails instead of dereferencing
// null. The cast to int drops fractions, so this suits whole-number entries only.
std::vector<int> entriesOf(const MExpression& e)
{
    std::vector<int> values;
    const MMatrix* m = e.getMatrix();
    for (int r = 1; m && r <= m->rows(); ++r) {
        for (int c = 1; c <= m->columns(); ++c) {
            double v = 0;
            EXPECT_EQ(m->entry(r, c)->evaluate(&v), 1);
            values.push_back(int(v));
        }
    }
    return values;
}

// Vector counterpart of entriesOf. Components are indexed from 0, unlike matrix entries, and a
// missing vector gives an empty list.
std::vector<double> componentsOf(const MExpression& e)
{
    std::vector<double> values;
    const MExpVectorBase* v = e.getVector();
    for (int k = 0; v && k < v->dimension(); ++k) {
        double x = 0;
        EXPECT_EQ(v->component(k)->evaluate(&x), 1);
        values.push_back(x);
    }
    return values;
}

MExpression vector2(int x, int y)
{
    MExpression e;
    e.setVector2D(new MExpVector2D(MExpression(x), MExpression(y)));
    return e;
}

} // namespace

TEST(MExpressionEditsTest, ReorderingFactors)
{
    MExpression p = nary(kExpressionProduct, { MExpression(2), logOf(ex("x")), sqrtOf(ex("y")), ex("a+b"), ex("z") });
    // The plain factors 2 and z come first, followed by the root, the sum and then the logarithm,
    // whatever order they were given in.
    ASSERT_TRUE(p.moveRootsSumsLogsToEnd());
    EXPECT_EQ(treeShape(p), "prod(2, z, root(2, y), sum(a, b), log(10, x))");
    EXPECT_EQ(p.status(), kStatusChanged);

    MExpression q = nary(kExpressionProduct, { quotient(MExpression(1), MExpression(2)), ex("x"),
                                               quotient(MExpression(3), ex("y")) });
    // Quotients keep their order among themselves: 1/2 stays ahead of 3/y, and x moves behind
    // both.
    ASSERT_TRUE(q.moveQuotientsToFront());
    EXPECT_EQ(treeShape(q), "prod(quot(1, 2), quot(3, y), x)");
    // Resetting the status lets the second call show that a product already in order still returns
    // true but is not marked as changed.
    q.setStatus(kStatusSimplified, false);
    ASSERT_TRUE(q.moveQuotientsToFront());
    EXPECT_EQ(treeShape(q), "prod(quot(1, 2), quot(3, y), x)");
    EXPECT_EQ(q.status(), kStatusSimplified);

    MExpression t = nary(kExpressionProduct, { ex("x+1"), sqrtOf(ex("y")), ex("3x"), ex("y") });
    // Only the first plain term, 3x, moves; the later y stays last. Once a term leads, the next
    // call returns false, unlike moveQuotientsToFront. A sum is refused as well.
    ASSERT_TRUE(t.moveFirstTermToFront());
    EXPECT_EQ(treeShape(t), "prod(3x, sum(x, 1), root(2, y), y)");
    EXPECT_FALSE(t.moveFirstTermToFront());
    EXPECT_FALSE(ex("x+1").moveFirstTermToFront());

    MExpression vectors = nary(kExpressionProduct, { vector2(1, 2), ex("x"), MExpression(3) });
    // The scalars x and 3 keep their order, and kind43() is how treeShape prints the 2D vector.
    ASSERT_TRUE(vectors.moveVectorsToEnd());
    EXPECT_EQ(treeShape(vectors), "prod(x, 3, kind43())");
    EXPECT_FALSE(ex("x").moveVectorsToEnd());
}

TEST(MExpressionEditsTest, MultiplyingTermFactors)
{
    MExpression p = nary(kExpressionProduct, { MExpression(2), ex("x+1"), ex("3x") });
    // The terms 2 and 3x merge into 6x at the position of the first one, across the sum between
    // them. With a single term factor there is nothing to multiply, so the call returns false and
    // does not move the 2.
    ASSERT_TRUE(p.multiplyTermFactors());
    EXPECT_EQ(treeShape(p), "prod(6x, sum(x, 1))");
    MExpression last = nary(kExpressionProduct, { ex("x+1"), MExpression(2) });
    EXPECT_FALSE(last.multiplyTermFactors());
    EXPECT_EQ(treeShape(last), "prod(sum(x, 1), 2)");
}

TEST(MExpressionEditsTest, SplittingPowersAndQuotients)
{
    MExpression exponent;
    MExpression term = MExpression(MTerm('x', 5));
    // The expression itself keeps the base and the exponent goes to the argument: x^5 leaves x and
    // yields 5. This works both for a power stored inside a term and for a power node.
    ASSERT_TRUE(term.splitPower(exponent));
    EXPECT_EQ(treeShape(term), "x");
    EXPECT_EQ(treeShape(exponent), "5");
    MExpression power = node(kExpressionPower, ex("x+1"), ex("n"));
    ASSERT_TRUE(power.splitPower(exponent));
    EXPECT_EQ(treeShape(power), "sum(x, 1)");
    EXPECT_EQ(treeShape(exponent), "n");
    // In 3x^2 the exponent belongs to x alone, not to the coefficient, so the term is not a power
    // as a whole and the split is refused.
    MTerm threeXSquared{ MNumber(3) };
    threeXSquared.variables().append(MVariable('x', 2));
    MExpression notSplit(threeXSquared);
    EXPECT_FALSE(notSplit.splitPower(exponent));

    MExpression q = quotient(nary(kExpressionProduct, { MExpression(2), ex("x") }), ex("y+1"));
    MExpressionChildList numerator;
    MExpressionChildList denominator;
    // A product contributes its factors one by one, so the numerator 2 * x gives two items, while
    // the sum y + 1 stays a single factor. The quotient is left without children, and the lists
    // must be emptied by the caller with deleteAll.
    ASSERT_TRUE(q.splitQuotientFactors(numerator, denominator));
    EXPECT_EQ(q.childCount(), 0);
    ASSERT_EQ(numerator.count(), 2);
    ASSERT_EQ(denominator.count(), 1);
    EXPECT_EQ(treeShape(*numerator.at(1)), "x");
    EXPECT_EQ(treeShape(*denominator.at(0)), "sum(y, 1)");
    numerator.deleteAll();
    denominator.deleteAll();
}

TEST(MExpressionEditsTest, CombiningMatrices)
{
    // [[1, 2]] [[1], [1]] [[3]] is one 1 by 1 matrix.
    MExpression chain = nary(kExpressionProduct, { matrix(1, 2, { 1, 2 }), matrix(2, 1, { 1, 1 }), matrix(1, 1, { 3 }) });
    // The product is folded until one matrix is left: 1*1 + 2*1 = 3, then 3*3 = 9.
    ASSERT_TRUE(chain.multiplyMatricesInProduct(0));
    ASSERT_EQ(chain.childCount(), 1);
    EXPECT_EQ(entriesOf(chain.child(0)), (std::vector<int>{ 9 }));

    MExpression scaled = nary(kExpressionProduct, { matrix(1, 2, { 1, 2 }), MExpression(2) });
    ASSERT_TRUE(scaled.multiplyMatricesInProduct(0));
    ASSERT_EQ(scaled.childCount(), 1);
    EXPECT_EQ(entriesOf(scaled.child(0)), (std::vector<int>{ 2, 4 }));

    // Two columns against one row cannot be multiplied, so the call returns false and both factors
    // remain.
    MExpression mismatched = nary(kExpressionProduct, { matrix(1, 2, { 1, 2 }), matrix(1, 2, { 1, 1 }) });
    EXPECT_FALSE(mismatched.multiplyMatricesInProduct(0));
    EXPECT_EQ(mismatched.childCount(), 2);

    MExpression sum = nary(kExpressionSum, { matrix(1, 2, { 1, 2 }), ex("x"), matrix(1, 1, { 5 }), matrix(1, 2, { 3, 4 }) });
    // Only matrices of equal size are added, even when other summands lie between them. The two 1
    // by 2 matrices become {1+3, 2+4} at the first one's place, while x and the 1 by 1 matrix
    // stay.
    ASSERT_TRUE(sum.addMatricesInSum(800));
    ASSERT_EQ(sum.childCount(), 3);
    EXPECT_EQ(entriesOf(sum.child(0)), (std::vector<int>{ 4, 6 }));
    EXPECT_EQ(entriesOf(sum.child(2)), (std::vector<int>{ 5 }));
}

TEST(MExpressionEditsTest, CombiningVectors)
{
    MExpression three;
    three.setVector3D(new MExpVector3D(MExpression(1), MExpression(1), MExpression(1)));
    MExpression sum = nary(kExpressionSum, { vector2(1, 2), three, vector2(3, 4) });
    // Addition pairs vectors of the same dimension, passing over the 3D vector between the two 2D
    // ones.
    ASSERT_TRUE(sum.addVectorsInSum(0));
    ASSERT_EQ(sum.childCount(), 2);
    EXPECT_EQ(componentsOf(sum.child(0)), (std::vector<double>{ 4, 6 }));
    EXPECT_EQ(sum.child(1).kind(), kExpressionVector3D);

    MExpression product = nary(kExpressionProduct, { vector2(1, 2), MExpression(3) });
    ASSERT_TRUE(product.scaleVectorInProduct(0));
    ASSERT_EQ(product.childCount(), 1);
    EXPECT_EQ(componentsOf(product.child(0)), (std::vector<double>{ 3, 6 }));
    // A vector with a scalar on both sides is refused; the accepted case above has just the vector
    // and one number.
    MExpression three2 = nary(kExpressionProduct, { MExpression(2), vector2(1, 2), MExpression(3) });
    EXPECT_FALSE(three2.scaleVectorInProduct(0));
}

TEST(MExpressionEditsTest, CombiningLikeTerms)
{
    MExpression sum = ex("2x+3+5x+y-x");
    // The coefficients 2 + 5 - 1 give 6x at the position of the first x term, and the unlike terms
    // 3 and y follow in their old order.
    ASSERT_TRUE(sum.combineLikeTermsInSum());
    EXPECT_EQ(treeShape(sum), "sum(6x, 3, y)");
    MExpression none = ex("x+y");
    EXPECT_FALSE(none.combineLikeTermsInSum());
    EXPECT_EQ(treeShape(none), "sum(x, y)");
}

TEST(MExpressionEditsTest, TermWideEdits)
{
    // Exponents and roots keep their signs.
    MExpression e = nary(kExpressionSum, { ex("2x"), node(kExpressionPower, ex("y"), MExpression(3)), sqrtOf(MExpression(5)) });
    // At 100 the sign flips wherever it is allowed, at 0 nowhere, which makes both outcomes
    // predictable despite the randomness. Inside the power only the base y is negated.
    e.negateTermsAtRandom(100);
    EXPECT_EQ(treeShape(e), "sum(-2x, pow(-y, 3), root(2, 5))");
    MExpression kept = ex("2x+3");
    kept.negateTermsAtRandom(0);
    EXPECT_EQ(treeShape(kept), "sum(2x, 3)");
    // The status is expected to be changed even though no sign was flipped.
    EXPECT_EQ(kept.status(), kStatusChanged);
    MExpression m = matrix(1, 2, { 1, 2 });
    // The edit also reaches the entries held in a matrix payload.
    m.negateTermsAtRandom(100);
    EXPECT_EQ(entriesOf(m), (std::vector<int>{ -1, -2 }));

    MTerm piX{ MNumber(3) };
    piX.variables().append(MVariable(kNamedPi, 1));
    piX.variables().append(MVariable('x', 2));
    piX.variables().append(MVariable('e', 1));
    MExpression withConstants = nary(kExpressionSum, { MExpression(piX), ex("2y") });
    // The first flag controls pi and the second controls e; ordinary variables go in either case.
    // Here 3 pi x^2 e becomes 3 pi and 2y becomes 2, while the swapped flags below leave 3e.
    withConstants.removeVariables(false, true);
    EXPECT_EQ(treeShape(withConstants), "sum(3PI, 2)");
    MExpression plain(piX);
    plain.removeVariables(true, false);
    EXPECT_TRUE(plain.term().isEqual(MTerm(MNumber(3), MVariable('e', 1))));

    MExpression units = quotient(ex("3x"), nary(kExpressionProduct, { MExpression(MNumber(5, 1)), ex("2y") }));
    // Coefficients are reset through quotients and products, with the complex number reduced to i
    // rather than 1. A sum at the top keeps its coefficients.
    units.setUnitCoefficients();
    EXPECT_EQ(treeShape(units), "quot(x, prod(i, y))");
    MExpression sumUnchanged = ex("3x+2");
    sumUnchanged.setUnitCoefficients();
    EXPECT_EQ(treeShape(sumUnchanged), "sum(3x, 2)");

    MTerm fiveXCubed{ MNumber(5) };
    fiveXCubed.variables().append(MVariable('x', 3));
    MExpression derivative(fiveXCubed);
    // The second argument selects the outcome. With 500, 5x^3 becomes 15x^2 once the terms are
    // normalized; with 303 the exponent drops but the coefficient is not multiplied by 3, giving
    // the deliberately wrong 5x^2.
    derivative.differentiateTerm('x', 500);
    derivative.normalizeTerms();
    EXPECT_TRUE(derivative.term().isEqual(MTerm(MNumber(15), MVariable('x', 2))));
    MExpression wrong(fiveXCubed);
    wrong.differentiateTerm('x', 303);
    EXPECT_TRUE(wrong.term().isEqual(MTerm(MNumber(5), MVariable('x', 2))));

    MExpression leading = nary(kExpressionProduct, { ex("3x+1"), ex("y") });
    // The search descends through the first factor to its first term, so only 3x changes sign, not
    // the whole sum. A matrix has no such term and returns false.
    ASSERT_TRUE(leading.negateLeadingTerm());
    EXPECT_EQ(treeShape(leading), "prod(sum(-3x, 1), y)");
    MExpression payload = matrix(1, 1, { 1 });
    EXPECT_FALSE(payload.negateLeadingTerm());
}

TEST(MExpressionEditsTest, LayoutFlagsAndChildSimplification)
{
    MExpression e = nary(kExpressionSum, { ex("x"), matrix(1, 1, { 2 }) });
    e.setCachedExtent(MTextExtent());
    e.child(0).setCachedExtent(MTextExtent());
    MExpression* entry = e.child(1).getMatrix()->entry(1, 1);
    entry->setCachedExtent(MTextExtent());
    // Invalidation has to travel down to the children and also into the matrix entries, which are
    // reached through the payload.
    e.invalidateLayout();
    EXPECT_FALSE(e.layoutValid());
    EXPECT_FALSE(e.child(0).layoutValid());
    EXPECT_FALSE(entry->layoutValid());

    MExpression invalid;
    invalid.clear();
    MExpression parent = nary(kExpressionSum, { ex("x"), invalid });
    // One invalid child makes the call fail and turns the parent invalid too.
    EXPECT_FALSE(parent.simplifyChildren(nullptr));
    EXPECT_FALSE(parent.isValid());
    MExpression fine = ex("x+2x");
    EXPECT_TRUE(fine.simplifyChildrenAlternative(nullptr));
    EXPECT_TRUE(fine.isValid());
}

TEST(MExpressionEditsTest, CubicFactoring)
{
    MNumber p, q, r, s, t;
    // The arguments run from the cubic coefficient down to the constant, and the results describe
    // (px + q)(rx^2 + sx + t). Signs and common factors may be split either way, so the checks
    // compare relations instead of fixed values.
    ASSERT_TRUE(MExpression::factorCubicInteger(MNumber(1), MNumber(0), MNumber(0), MNumber(-1), p, q, r, s, t));
    // The linear factor has the root 1; the quadratic is x^2 + x + 1 up to a factor.
    EXPECT_EQ(p.toInteger() + q.toInteger(), 0);
    EXPECT_NE(p.toInteger(), 0);
    EXPECT_EQ(r.toInteger(), s.toInteger());
    EXPECT_EQ(s.toInteger(), t.toInteger());
    EXPECT_NE(r.toInteger(), 0);
    // Content is multiplied back: 2x^3 - 2 = (2x - 2)(x^2 + x + 1).
    ASSERT_TRUE(MExpression::factorCubicInteger(MNumber(2), MNumber(0), MNumber(0), MNumber(-2), p, q, r, s, t));
    EXPECT_EQ(p.toInteger() * r.toInteger(), 2);
    EXPECT_EQ(q.toInteger() * t.toInteger(), -2);
    // The refused inputs are, in turn, a cubic with the three rational roots 1, 2 and 3, one with
    // no rational root, one with a fractional coefficient, and one whose constant term is zero.
    EXPECT_FALSE(MExpression::factorCubicInteger(MNumber(1), MNumber(-6), MNumber(11), MNumber(-6), p, q, r, s, t));
    EXPECT_FALSE(MExpression::factorCubicInteger(MNumber(1), MNumber(0), MNumber(1), MNumber(1), p, q, r, s, t));
    EXPECT_FALSE(MExpression::factorCubicInteger(MNumber(0.5), MNumber(0), MNumber(0), MNumber(-1), p, q, r, s, t));
    EXPECT_FALSE(MExpression::factorCubicInteger(MNumber(1), MNumber(1), MNumber(1), MNumber(0), p, q, r, s, t));
}

TEST(MExpressionEditsTest, FactorSigns)
{
    CPtrList two;
    two.addTail(new MIntegerPolynomial(-1, 1));
    two.addTail(new MIntegerPolynomial(-1, 2));
    // Signs are flipped only in a way that keeps the product: (-x + 1)(-x + 2) equals (x - 1)(x -
    // 2). With three negative factors, flipping all of them would negate the product, so they stay
    // as they are.
    MExpression::normalizeFactorSigns(two, false);
    for (POSITION pos = two.getHeadPosition(); pos;) {
        auto* f = static_cast<MIntegerPolynomial*>(two.getNext(pos));
        EXPECT_EQ(f->coefficient(1), 1);
        // The list holds untyped pointers, so the test casts and frees the polynomials itself.
        // getNext has already advanced pos by then.
        delete f;
    }
    CPtrList three;
    for (int k = 1; k <= 3; ++k)
        three.addTail(new MIntegerPolynomial(-1, k));
    MExpression::normalizeFactorSigns(three, false);
    for (POSITION pos = three.getHeadPosition(); pos;) {
        auto* f = static_cast<MIntegerPolynomial*>(three.getNext(pos));
        EXPECT_EQ(f->coefficient(1), -1);
        delete f;
    }
    CPtrList byConstant;
    byConstant.addTail(new MIntegerPolynomial(1, -2));
    byConstant.addTail(new MIntegerPolynomial(1, -3));
    byConstant.addTail(new MIntegerPolynomial(1, 4));
    // With true the constant term decides instead of the leading coefficient. The constants -2 and
    // -3 form a pair and are flipped, 4 stays, and the list order is kept.
    MExpression::normalizeFactorSigns(byConstant, true);
    const int expected[] = { 2, 3, 4 };
    int k = 0;
    for (POSITION pos = byConstant.getHeadPosition(); pos; ++k) {
        auto* f = static_cast<MIntegerPolynomial*>(byConstant.getNext(pos));
        EXPECT_EQ(f->coefficient(0), expected[k]);
        delete f;
    }
}

TEST(MExpressionEditsTest, DrawingSettings)
{
    QFont font = defaultFont();
    // The expected pixel sizes and the pen width all follow from the default font, so changing
    // that font would shift these numbers.
    EXPECT_EQ(fontPixelSize(MExpression::scriptFont(font)), 144);
    const QFont half = MExpression::halfSymbolFont(font);
    EXPECT_EQ(fontPixelSize(half), 120);
    EXPECT_TRUE(isSymbolFont(half));
    const QPen pen = MExpression::linePen(QColor(Qt::red), font);
    // Flat caps end a line exactly at its endpoints, and miter joins keep corners sharp.
    EXPECT_EQ(pen.width(), 10);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(pen.color(), QColor(Qt::red));
}

}  // namespace mexpression_edits_test
