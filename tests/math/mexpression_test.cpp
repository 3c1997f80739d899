/*
 * Exercises expression nodes through construction, copying, moving, option and status changes, and
 * arithmetic that restructures a tree in place. The usual pattern is to build a small tree, apply
 * one operation, and compare the text from describe, which writes an inner node as its kind number
 * and its children, so 13(2, 3) is a power. Pointer comparisons tell a deep copy from a transfer
 * of ownership. Kind, status and option codes often appear as literal numbers, so renumbering a
 * constant makes these tests fail.
 */
#include "expressiontesting.h"

#include "math/mevaluation.h"
#include "math/mexpressionpayloads.h"
#include "math/mintegral.h"
#include "math/mexpvector.h"
#include "math/mintegerpolynomial.h"
#include "math/mmathobject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace mexpression_test {

namespace {

// The slots run in a fixed order: quotient style, product sign, negative number parentheses,
// imaginary parentheses, angle unit. A reordering in getOptions fails here even if every value is
// still present.
void expectDefaultOptions(const MExpression& e)
{
    int codes[MExpression::kOptionCount];
    e.getOptions(codes);
    EXPECT_EQ(codes[0], 101);
    EXPECT_EQ(codes[1], 201);
    EXPECT_EQ(codes[2], 302);
    EXPECT_EQ(codes[3], 402);
    EXPECT_EQ(codes[4], 90);
}

// Starts with no children, since the two null pointers add none, and then appends a heap copy of
// each argument. The copies are needed because the sum owns its children while an initializer list
// only lends its elements.
MExpression sumOf(std::initializer_list<MExpression> children)
{
    MExpression sum(kExpressionSum, nullptr, nullptr);
    for (const MExpression& c : children)
        sum.appendChild(new MExpression(c));
    return sum;
}

// Gives a node whose content lives in a payload and not in the child list. Matrix entries are
// indexed from 1, and setMatrix both hands the matrix to the node and makes it a matrix node.
MExpression matrixNode()
{
    MExpression e;
    auto* matrix = new MMatrix(1, 2);
    matrix->setEntry(1, 1, MExpression(7));
    matrix->setEntry(1, 2, var('y'));
    e.setMatrix(matrix);
    return e;
}

} // namespace

TEST(MExpressionTest, ConstructorsGiveKindStatusAndDefaultOptions)
{
    struct Case {
        const char* name;
        MExpression e;
        int kind;
        int status;
    };
    // Status depends on the constructor and not just on the value: MExpression(5) starts at 851,
    // but the same sort of number passed as an MNumber starts at 850. NaN and infinity give an
    // invalid node instead of a term. Empty text behaves like the default constructor.
    const Case cases[] = {
        { "empty", MExpression(), kExpressionTerm, 851 },
        { "int", MExpression(5), kExpressionTerm, 851 },
        { "double", MExpression(2.5), kExpressionTerm, 851 },
        { "NaN", MExpression(std::nan("")), kExpressionInvalid, 850 },
        { "infinity", MExpression(std::numeric_limits<double>::infinity()), kExpressionInvalid, 850 },
        { "number", MExpression(MNumber(3)), kExpressionTerm, 850 },
        { "term", MExpression(MTerm('x', 2)), kExpressionTerm, 850 },
        { "children", MExpression(kExpressionPower, new MExpression(2), new MExpression(3)), kExpressionPower, 850 },
        { "evaluation", MExpression(MEvaluation(var('x'), MExpression(2), 1)), kExpressionEvaluation, 850 },
        { "empty text", MExpression(""), kExpressionTerm, 851 },
        { "text", MExpression("x"), kExpressionTerm, 850 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.e.kind(), c.kind);
        EXPECT_EQ(c.e.status(), c.status);
        // A new node has no cached extent, whichever constructor made it.
        EXPECT_FALSE(c.e.layoutValid());
        expectDefaultOptions(c.e);
    }
    EXPECT_EQ(describe(MExpression(5)), "5");
    EXPECT_EQ(describe(MExpression(kExpressionPower, new MExpression(2), new MExpression(3))), "13(2, 3)");
    EXPECT_NE(MExpression(MEvaluation(var('x'), MExpression(2), 1)).getEvaluation(), nullptr);
}

// The two numberings order secant and cosecant differently: kinds have 23 and 24, function codes
// have 4 and 3. Converting by subtracting a constant would swap them, as 23 - 20 gives 3, the code
// of cosecant.
TEST(MExpressionTest, KindCodesAndTrigonometricFunctionCodesDiffer)
{
    EXPECT_EQ(kExpressionSec, 23);
    EXPECT_EQ(kExpressionCsc, 24);
    EXPECT_EQ(kTrigCsc, 3);
    EXPECT_EQ(kTrigSec, 4);
    EXPECT_EQ(trigFunctionCodeOfKind(kExpressionSec), kTrigSec);
    EXPECT_EQ(trigFunctionCodeOfKind(kExpressionCsc), kTrigCsc);
    // The round trip relies on the kinds from sine to cotangent being consecutive.
    for (int kind = kExpressionSin; kind <= kExpressionCot; ++kind)
        EXPECT_EQ(trigKindOfFunctionCode(trigFunctionCodeOfKind(kind)), kind);
    // Values outside the mapping have a defined answer in each direction: -1 for a kind without a
    // function code, and the invalid kind for an unknown code.
    EXPECT_EQ(trigFunctionCodeOfKind(kExpressionArcSin), -1);
    EXPECT_EQ(trigKindOfFunctionCode(6), kExpressionInvalid);
    MExpression sec;
    MExpression csc;
    EXPECT_EQ(buildSec(sec, var('x')).kind(), 23);
    EXPECT_EQ(buildCsc(csc, var('x')).kind(), 24);
}

// The integer constants start at 851 like nodes built from an int, while i and e, which are built
// from terms, stay at 850.
TEST(MExpressionTest, ConstantsHoldTheirValuesAndStatus)
{
    const struct {
        const MExpression* e;
        const char* text;
        int status;
    } cases[] = {
        { &kExpressionZero, "0", 851 },  { &kExpressionOne, "1", 851 },    { &kExpressionTwo, "2", 851 },
        { &kExpressionThree, "3", 851 }, { &kExpressionFour, "4", 851 },   { &kExpressionTen, "10", 851 },
        { &kExpressionMinusOne, "-1", 851 }, { &kExpressionI, "i", 850 }, { &kExpressionE, "e", 850 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.e->kind(), kExpressionTerm);
        EXPECT_EQ(describe(*c.e), c.text);
        EXPECT_EQ(c.e->status(), c.status);
        expectDefaultOptions(*c.e);
    }
    EXPECT_TRUE(kExpressionI.term().isEqual(kTermI));
    EXPECT_TRUE(kExpressionE.term().isEqual(kTermE));
}

TEST(MExpressionTest, CopyIsDeepAndCopiesThePayloadOfItsKind)
{
    MExpression sum = sumOf({ var('x'), MExpression(3) });
    // With true as the second argument the option is set on this node alone, so the copy must
    // carry over the node's own options as well as its children.
    sum.setOption(102, true);
    MExpression copy(sum);
    EXPECT_EQ(describe(copy), describe(sum));
    EXPECT_EQ(copy.quotientStyle(), 102);
    // Equal text with different child addresses shows that the children were duplicated. Sharing
    // them would make both trees delete the same nodes.
    EXPECT_NE(copy.getChild(0), sum.getChild(0));

    const MExpression m = matrixNode();
    const MExpression mc(m);
    ASSERT_NE(mc.getMatrix(), nullptr);
    EXPECT_NE(mc.getMatrix(), m.getMatrix());
    EXPECT_TRUE(mc.getMatrix()->isStructurallyEqual(*m.getMatrix()));
}

// Clearing resets kind and status but leaves options and payload in place. The payload getters
// look at the kind first, so a matrix kept inside a sum node is reported as null although it still
// exists.
TEST(MExpressionTest, ClearKeepsThePayloadWhichAnotherKindIgnores)
{
    MExpression m = matrixNode();
    MMatrix* matrix = m.getMatrix();
    m.setOption(203, true);
    EXPECT_TRUE(m.clear());
    EXPECT_EQ(m.kind(), kExpressionInvalid);
    EXPECT_EQ(m.status(), 850);
    EXPECT_EQ(m.productSign(), 203);
    EXPECT_FALSE(m.isValid());
    const MExpression sum = sumOf({ var('x'), var('y') });
    // The assignment copies the kind and children of the sum, and must neither free nor expose the
    // matrix left from before.
    m = sum;
    EXPECT_EQ(m.kind(), kExpressionSum);
    EXPECT_EQ(m.getMatrix(), nullptr);
    // Made a matrix node again, the kept payload is the one it holds.
    m.setKind(kExpressionMatrix);
    EXPECT_EQ(m.getMatrix(), matrix);
}

// An assignment that released its old content before reading the source would destroy its own data
// here. The matrix address must stay the same, so the payload is not even reallocated.
TEST(MExpressionTest, SelfAssignmentAndSelfMoveChangeNothing)
{
    MExpression m = matrixNode();
    MMatrix* matrix = m.getMatrix();
    MExpression& alias = m;
    m = alias;
    EXPECT_EQ(m.kind(), kExpressionMatrix);
    EXPECT_EQ(m.getMatrix(), matrix);
    MExpression s = sumOf({ var('x'), var('y'), MExpression(1) });
    s = static_cast<const MExpression&>(s);
    s.moveFrom(s);
    EXPECT_EQ(describe(s), "10(x, y, 1)");
}

TEST(MExpressionTest, AssigningADescendantIsSafe)
{
    MExpression s = sumOf({ node(kExpressionPower, var('x'), MExpression(2)), MExpression(1) });
    // The source is owned by the target. Its content has to be secured before the old children are
    // deleted, or the copy would read freed memory.
    s = s.child(0);
    EXPECT_EQ(describe(s), "13(x, 2)");
}

// A move hands over the pointers themselves, so addresses taken beforehand must reappear in the
// target. The source must give up its pointer, or two nodes would delete one matrix.
TEST(MExpressionTest, MoveTakesPayloadsAndChildrenAndEmptiesTheSource)
{
    MExpression m = matrixNode();
    MMatrix* matrix = m.getMatrix();
    MExpression moved(std::move(m));
    EXPECT_EQ(moved.getMatrix(), matrix);
    EXPECT_EQ(m.getMatrix(), nullptr); // NOLINT(bugprone-use-after-move): the moved-from state is specified

    MExpression s = sumOf({ var('x'), var('y'), var('z') });
    MExpression* first = s.getChild(0);
    MExpression t;
    t.moveFrom(s);
    EXPECT_EQ(t.getChild(0), first);
    EXPECT_EQ(t.childCount(), 3);
    EXPECT_EQ(s.childCount(), 0);
    // Three children had pushed the list out of its inline storage. After the move the source is
    // back on that storage and no longer refers to the buffer it gave away.
    EXPECT_TRUE(s.children().isInline());
}

// Absorbing replaces whatever the target held: the sum loses its two children when it becomes a
// matrix node. The content is taken from the source and not copied, which leaves the source
// without matrix or children.
TEST(MExpressionTest, AbsorbTakesOnlyThePayloadOfTheNewKind)
{
    MExpression other = matrixNode();
    MMatrix* matrix = other.getMatrix();
    MExpression e = sumOf({ var('x'), var('y') });
    e.absorb(other);
    EXPECT_EQ(e.kind(), kExpressionMatrix);
    EXPECT_EQ(e.getMatrix(), matrix);
    EXPECT_EQ(e.childCount(), 0);
    EXPECT_EQ(other.getMatrix(), nullptr);

    MExpression power = node(kExpressionPower, var('x'), MExpression(2));
    MExpression target(4);
    target.absorb(power);
    EXPECT_EQ(describe(target), "13(x, 2)");
    EXPECT_EQ(power.childCount(), 0);
}

// The result is not a success flag. Code 91 reaches the whole tree and yet returns false, as does
// the unknown code 500, which changes nothing, while 102 and 301 return true.
TEST(MExpressionTest, SetOptionReportsAndDescends)
{
    MExpression tree = node(kExpressionQuotient, sumOf({ var('x'), MExpression(1) }), var('y'));
    EXPECT_FALSE(tree.setOption(91, false));
    EXPECT_EQ(tree.angleUnit(), 91);
    EXPECT_EQ(tree.child(0).child(1).angleUnit(), 91);
    EXPECT_EQ(tree.child(1).angleUnit(), 91);

    // The copy serves as a snapshot of the options, to be compared after the unknown code.
    MExpression before(tree);
    EXPECT_FALSE(tree.setOption(500, false));
    int a[5], b[5];
    tree.getOptions(a);
    before.getOptions(b);
    EXPECT_TRUE(std::equal(a, a + 5, b));

    MExpression sum = sumOf({ var('x'), var('y') });
    EXPECT_TRUE(sum.setOption(102, false));
    EXPECT_EQ(sum.child(1).quotientStyle(), 102);

    MExpression only = sumOf({ var('x'), var('y') });
    // Passing true limits the change to this node, so the child keeps the default 302. In
    // contrast, setOptionRecursive goes down to the children.
    EXPECT_TRUE(only.setOption(301, true));
    EXPECT_EQ(only.negativeNumberParens(), 301);
    EXPECT_EQ(only.child(0).negativeNumberParens(), 302);
    EXPECT_TRUE(only.setOptionRecursive(401));
    EXPECT_EQ(only.child(0).imaginaryParens(), 401);

    // A matrix node passes the code to its entries.
    MExpression m = matrixNode();
    // Matrix entries are not in the child list, so a descent over children alone would miss them.
    m.setOption(202, false);
    EXPECT_EQ(m.getMatrix()->entry(1, 2)->productSign(), 202);
}

// The second argument decides whether the state stored in the terms follows the node status. With
// true, 850 marks terms as needing simplification and 852 marks them as simplified.
TEST(MExpressionTest, SetStatusReachesEveryNodeAndOptionallyTheTerms)
{
    MExpression tree = node(kExpressionPower, sumOf({ var('x'), MExpression(1) }), MExpression(2));
    tree.setStatus(851, false);
    EXPECT_EQ(tree.child(0).child(0).status(), 851);
    tree.setStatus(850, true);
    EXPECT_EQ(tree.child(0).child(0).status(), 850);
    EXPECT_EQ(tree.child(0).child(0).term().state(), kTermNeedsSimplifying);
    tree.setStatus(852, true);
    EXPECT_EQ(tree.child(1).term().state(), kTermSimplified);
    EXPECT_EQ(tree.status(), 852);
}

TEST(MExpressionTest, SetKindAndMarkChanged)
{
    MExpression e(3);
    // Any extent will do, as the test only asks whether the cache is still regarded as valid.
    e.setCachedExtent(MTextExtent());
    // Setting the kind a node already has returns false and keeps status and layout. A real change
    // returns true, drops the status to 850 and invalidates the layout.
    EXPECT_FALSE(e.setKind(kExpressionTerm));
    EXPECT_EQ(e.status(), 851);
    EXPECT_TRUE(e.layoutValid());
    EXPECT_TRUE(e.setKind(kExpressionAbsoluteValue));
    EXPECT_EQ(e.status(), 850);
    EXPECT_FALSE(e.layoutValid());
}

TEST(MExpressionTest, ReplaceByChildAndCollapseSingleChild)
{
    MExpression power = node(kExpressionPower, sumOf({ var('x'), var('y') }), MExpression(2));
    // An index without a child leaves the node as it is. With a valid index the node takes over
    // the content of its own child, so the child must outlive the replacement of its parent's
    // content.
    power.replaceByChild(5);
    EXPECT_EQ(describe(power), "13(10(x, y), 2)");
    power.replaceByChild(0);
    EXPECT_EQ(describe(power), "10(x, y)");

    MExpression single = sumOf({ node(kExpressionQuotient, var('x'), MExpression(2)) });
    single.collapseSingleChild();
    EXPECT_EQ(describe(single), "12(x, 2)");
    // Two children make this node ineligible for collapsing, so it stays a quotient.
    MExpression quotient = node(kExpressionQuotient, var('x'), MExpression(2));
    quotient.collapseSingleChild();
    EXPECT_EQ(describe(quotient), "12(x, 2)");
}

// Only a child of the same kind as its parent is merged, and this happens at every level: 10(10(x,
// y), z, 11(11(2, a), b)) becomes 10(x, y, z, 11(2, a, b)). The product remains a child of the
// sum.
TEST(MExpressionTest, FlattenMergesNestedSumsAndProducts)
{
    MExpression e = sumOf({ sumOf({ var('x'), var('y') }), var('z'),
                            node(kExpressionProduct, node(kExpressionProduct, MExpression(2), var('a')), var('b')) });
    e.flatten();
    EXPECT_EQ(describe(e), "10(x, y, z, 11(2, a, b))");
    // Both sums have one child, so after merging nothing needs a sum node and the result is the
    // bare x.
    MExpression one = sumOf({ sumOf({ var('x') }) });
    one.flatten();
    EXPECT_EQ(describe(one), "x");
}

TEST(MExpressionTest, BuildersCopyTheirOperandsAndUseDefaults)
{
    MExpression x = var('x');
    // A product sign other than the default 201 reveals whether a builder passes on the options of
    // its operand. The built nodes must show 201.
    x.setOption(202, true);
    const MExpression three(3);
    // Owns nothing by itself; the loop deletes each built node. The negation comes back by value,
    // unlike the others, and is therefore wrapped in a heap copy.
    struct Case {
        MExpression* built;
        const char* shape;
    } cases[] = {
        { x.buildSum(three), "10(x, 3)" },      { new MExpression(x.buildNegation()), "11(-1, x)" },
        { x.buildProduct(three), "11(x, 3)" },  { x.buildQuotient(three), "12(x, 3)" },
        { x.buildPower(three), "13(x, 3)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        EXPECT_EQ(describe(*c.built), c.shape);
        EXPECT_EQ(c.built->status(), 850);
        EXPECT_EQ(c.built->productSign(), 201);
        EXPECT_EQ(c.built->term().isEqual(kTermZero), true);
        delete c.built;
    }
    EXPECT_EQ(describe(x), "x");
    EXPECT_EQ(x.productSign(), 202);

    // The in-place forms push the present content down to become the first child: 2 becomes 10(2,
    // x), and dividing that by 3 gives 12(10(2, x), 3).
    MExpression e(2);
    e.addInPlace(x);
    EXPECT_EQ(describe(e), "10(2, x)");
    e.divideInPlace(three);
    EXPECT_EQ(describe(e), "12(10(2, x), 3)");
    EXPECT_EQ(e.status(), 850);
}

// A product gets the factor as one more child and stays flat. Any other kind tried here becomes
// the first child of a new product, while the caller's node keeps its address.
TEST(MExpressionTest, MultiplyInPlaceAppendsToAProductOrWrapsTheNode)
{
    MExpression product = node(kExpressionProduct, MExpression(2), var('x'));
    MExpression* identity = &product;
    product.multiplyInPlace(var('y'));
    EXPECT_EQ(describe(*identity), "11(2, x, y)");

    MExpression sum = sumOf({ var('x'), MExpression(1) });
    sum.multiplyInPlace(var('y'));
    EXPECT_EQ(describe(sum), "11(10(x, 1), y)");
    EXPECT_EQ(sum.status(), 850);

    // Wrapping must move the payload down with the kind, or the first factor would be a matrix
    // node without a matrix.
    MExpression m = matrixNode();
    m.multiplyInPlace(MExpression(2));
    ASSERT_EQ(m.kind(), kExpressionProduct);
    EXPECT_NE(m.child(0).getMatrix(), nullptr);

    // The argument is the node being changed, so its value has to be copied before the node turns
    // into a product.
    MExpression self = var('x');
    self.multiplyInPlace(self);
    EXPECT_EQ(describe(self), "11(x, x)");
}

TEST(MExpressionTest, PolynomialConstructorOrdersByTheFlag)
{
    // 3 + 0x + 5x^2; the constructor takes the leading coefficient first.
    const MIntegerPolynomial p(5, 0, 3);
    const MExpression ascending(p, 'x', true);
    const MExpression descending(p, 'x', false);
    EXPECT_EQ(ascending.kind(), kExpressionSum);
    // The zero coefficient of x produces no child, leaving two terms for three coefficients.
    ASSERT_EQ(ascending.childCount(), 2);
    EXPECT_TRUE(ascending.child(0).term().isEqual(MTerm(3)));
    EXPECT_TRUE(ascending.child(1).term().isEqual(MTerm(MNumber(5), MVariable('x', 2))));
    ASSERT_EQ(descending.childCount(), 2);
    EXPECT_TRUE(descending.child(0).term().isEqual(MTerm(MNumber(5), MVariable('x', 2))));
    EXPECT_TRUE(descending.child(1).term().isEqual(MTerm(3)));
    EXPECT_EQ(ascending.status(), 851);
    EXPECT_EQ(ascending.child(1).status(), 851);

    // With a single nonzero coefficient the node is that term itself and not a sum of one child:
    // 0, 4, 0 gives 4x.
    const MExpression single(MIntegerPolynomial(0, 4, 0), 'x', true);
    EXPECT_EQ(single.kind(), kExpressionTerm);
    EXPECT_TRUE(single.term().isEqual(MTerm(MNumber(4), MVariable('x', 1))));
    EXPECT_EQ(single.status(), 851);

    const MExpression constant(MIntegerPolynomial(0, 7), 't', false);
    EXPECT_TRUE(constant.term().isEqual(MTerm(7)));
    // When all coefficients vanish there is no term to keep, and the node still has to be a valid
    // zero.
    const MExpression zero(MIntegerPolynomial(0, 0, 0), 'x', true);
    EXPECT_TRUE(zero.term().isEqual(kTermZero));
}

// The arguments are letter, subscript and exponent. The subscript expression hangs on the variable
// inside the term, not in the child list, so it is reached through the variable's subscript.
TEST(MExpressionTest, SubscriptConstructorAttachesTheExpression)
{
    const MExpression e('a', MExpression(2), 3);
    ASSERT_EQ(e.kind(), kExpressionTerm);
    EXPECT_EQ(e.status(), 850);
    const MVariableList& vars = e.term().variables();
    ASSERT_EQ(vars.count(), 1);
    const MVariable& v = vars.at(0);
    EXPECT_EQ(v.code(), 'a');
    EXPECT_EQ(v.exponent(), 3);
    ASSERT_TRUE(v.hasSubscript());
    const MExpression* sub = subscriptExpression(v.subscript());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(describe(*sub), "2");
}

// The getters for two and three dimensions answer only for their own kind, while getVector serves
// both and is null for other nodes. Setting a 3D vector on a 2D node changes the kind, so
// getVector2D turns null.
TEST(MExpressionTest, CopyChildAndPayloadEntries)
{
    const MExpression q = node(kExpressionQuotient, var('x'), MExpression(4));
    MExpression out;
    q.copyChild(out, 1);
    EXPECT_EQ(describe(out), "4");

    MExpression e;
    EXPECT_EQ(e.getVector(), nullptr);
    e.setVector2D(new MExpVector2D(MExpression(1), MExpression(2)));
    EXPECT_TRUE(e.isVectorKind());
    EXPECT_EQ(e.getVector(), e.getVector2D());
    EXPECT_EQ(e.getVector()->dimension(), 2);
    e.setVector3D(new MExpVector3D(MExpression(1), MExpression(2), MExpression(3)));
    EXPECT_EQ(e.getVector2D(), nullptr);
    EXPECT_EQ(e.getVector()->dimension(), 3);
}

}  // namespace mexpression_test
