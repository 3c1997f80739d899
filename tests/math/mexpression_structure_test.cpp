// The structural passes: normalisation, the tidy passes of products and
// quotients, zero removal and the merging of quotient factors.

#include "treetesting.h"

#include "math/mexpressionpayloads.h"

#include <gtest/gtest.h>

namespace mexpression_structure_test {

namespace {

// Checks the passes that reshape an expression tree without the full simplifier. Inputs are built
// node by node or parsed, one pass runs in place, and the outcome is compared as the text that
// treeShape gives, so order and nesting of the children count as well as the value. The passes
// differ in how far they go: normalizeStructure combines like terms, removeZeros drops neutral
// elements, the tidy passes reorder and reduce factors, and the merges build one quotient. Return
// codes and the status left on the node are checked where callers depend on them.
MExpression power(const MExpression& base, const MExpression& exponent)
{
    return node(kExpressionPower, base, exponent);
}

// The denominator is not looked at here: the tests need quotients by 0 and by 1 to reach the pass
// under test.
MExpression quotient(const MExpression& a, const MExpression& b)
{
    return node(kExpressionQuotient, a, b);
}

// Taken by value because normalizeStructure works in place while the table entries are const.
std::string normalized(MExpression e)
{
    e.normalizeStructure();
    return treeShape(e);
}

} // namespace

TEST(NormalizeStructureTest, Table)
{
    struct Case {
        MExpression input;
        const char* shape;
    };
    // 0^0 fits both the rule x^0 = 1 and the rule 0^x = 0, so it has to be caught before either.
    // In the product of 2x, y + 1 and 3 the terms multiply to 6x, while the sum stays a factor and
    // is not expanded.
    const Case cases[] = {
        { power(MExpression(0), MExpression(0)), "invalid" },
        // 0 to a negative power has no value either.
        { power(MExpression(0), MExpression(-2)), "invalid" },
        { power(ex("x"), MExpression(0)), "1" },
        { power(MExpression(0), ex("x")), "0" },
        { power(MExpression(1), ex("x")), "1" },
        { power(ex("x+1"), MExpression(1)), "sum(x, 1)" },
        { ex("2x+3x"), "5x" },
        // A real and an imaginary constant are not like terms.
        { ex("x+2i+3"), "sum(x, 2i, 3)" },
        { nary(kExpressionProduct, { ex("2x"), ex("y+1"), ex("3") }), "prod(6x, sum(y, 1))" },
        { nary(kExpressionProduct, { ex("y+1"), MExpression(1) }), "sum(y, 1)" },
        { quotient(ex("x+1"), MExpression(1)), "sum(x, 1)" },
        { nary(kExpressionProduct, { ex("x+1") }), "sum(x, 1)" },
        // Bottom-up: the inner power is reduced before the product.
        { nary(kExpressionProduct, { power(ex("y"), MExpression(0)), ex("x+1") }), "sum(x, 1)" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(normalized(c.input), c.shape) << treeShape(c.input);
}

TEST(NormalizeStructureTest, TrivialPowersKeepTheirDisplayOptions)
{
    for (MExpression e : { power(ex("x"), MExpression(0)), power(MExpression(0), ex("x")) }) {
        // Set on the power node itself, whose content the pass then replaces by the number 1 or 0.
        // An option that went with the old content would be lost.
        e.setOption(kAngleRadians, false);
        e.normalizeStructure();
        int codes[MExpression::kOptionCount];
        e.getOptions(codes);
        // Slot 4 is where the code set above is read back.
        EXPECT_EQ(codes[4], kAngleRadians) << treeShape(e);
    }
}

TEST(NormalizeStructureTest, ZeroRulesAndFlattening)
{
    // A zero denominator makes the quotient invalid, whereas a zero numerator over x + 1 gives 0.
    EXPECT_EQ(normalized(quotient(ex("x"), MExpression(0))), "invalid");
    EXPECT_EQ(normalized(quotient(MExpression(0), ex("x+1"))), "0");
    EXPECT_EQ(normalized(nary(kExpressionProduct, { MExpression(0), ex("x+1") })), "0");
    // The inner sum has to be spliced in before like terms are collected: only then do the two x
    // stand side by side and become 2x.
    EXPECT_EQ(normalized(nary(kExpressionSum, { ex("x"), nary(kExpressionSum, { ex("x"), ex("y") }) })),
              "sum(2x, y)");
    EXPECT_EQ(normalized(nary(kExpressionSum, { ex("x+1"), MExpression(0) })), "sum(x, 1)");
    // A matrix keeps its zero factor, which then scales it: a zero matrix,
    // not the number 0.
    MExpression m;
    m.setMatrix(new MMatrix(2, 2));
    MExpression product = nary(kExpressionProduct, { MExpression(0), m });
    product.normalizeStructure();
    EXPECT_EQ(product.kind(), kExpressionMatrix);
}

TEST(NormalizeStructureTest, ChildrenOfAnInvalidNodeAreNotVisited)
{
    MExpression e = nary(kExpressionSum, { ex("2x+3x") });
    // Set after the child is in place, which gives an invalid node that still has something to
    // visit.
    e.setKind(kExpressionInvalid);
    e.normalizeStructure();
    ASSERT_EQ(e.childCount(), 1);
    // The table above reduces the same 2x + 3x to 5x, so the unchanged child shows that the pass
    // stopped at the parent.
    EXPECT_EQ(treeShape(e.child(0)), "sum(2x, 3x)");
}

TEST(RemoveZerosTest, Table)
{
    struct Case {
        MExpression input;
        const char* shape;
    };
    // A sum of nothing but zeros becomes 0 and not an empty sum. The factor 3 is drawn into x,
    // whose coefficient is 1, but 3 and 2x stay apart: this pass does no arithmetic on two real
    // coefficients.
    const Case cases[] = {
        { nary(kExpressionSum, { MExpression(0), MExpression(0) }), "0" },
        { nary(kExpressionSum, { ex("x"), MExpression(0), ex("y") }), "sum(x, y)" },
        { nary(kExpressionProduct, { ex("x+1"), MExpression(1), MExpression(1) }), "sum(x, 1)" },
        { nary(kExpressionProduct, { MExpression(3), ex("x") }), "3x" },
        { nary(kExpressionProduct, { MExpression(3), ex("2x") }), "prod(3, 2x)" },
        { quotient(ex("x"), MExpression(1)), "x" },
        { power(ex("x+1"), MExpression(1)), "sum(x, 1)" },
    };
    for (const Case& c : cases) {
        // The pass changes its object, so it gets a copy and the input can still be printed on
        // failure.
        MExpression e(c.input);
        e.removeZeros();
        EXPECT_EQ(treeShape(e), c.shape) << treeShape(c.input);
    }
}

TEST(TidyProductsTest, ConstantsAndFractions)
{
    // The constant goes into the fraction, which then stands behind x.
    MExpression e = nary(kExpressionProduct, { MExpression(2), quotient(MExpression(1), MExpression(3)), ex("x") });
    // 2 * 1/3 becomes 2/3, and the fraction moves behind x.
    e.tidyProductsAndQuotients(0);
    EXPECT_EQ(treeShape(e), "prod(x, quot(2, 3))");

    // Two plain fractions multiply and reduce.
    MExpression f = nary(kExpressionProduct, { quotient(MExpression(2), MExpression(3)),
                                               quotient(MExpression(3), MExpression(4)), ex("x+1") });
    // 2/3 * 3/4 is 6/12, reduced to 1/2.
    f.tidyProductsAndQuotients(0);
    // Quotients go behind the other factors, and sums behind those.
    EXPECT_EQ(treeShape(f), "prod(quot(1, 2), sum(x, 1))");

    // The flag multiplies term factors with variables too.
    MExpression g = nary(kExpressionProduct, { ex("x"), MExpression(2), ex("y") });
    g.tidyProductsAndQuotients(1);
    EXPECT_EQ(treeShape(g), "2xy");
    MExpression h = nary(kExpressionProduct, { ex("x"), MExpression(2), ex("y") });
    // With flag 0 the factors x, 2 and y keep their places, though the same call with 1 gives 2xy.
    h.tidyProductsAndQuotients(0);
    EXPECT_EQ(treeShape(h), "prod(x, 2, y)");
}

TEST(TidyProductsTest, FractionReducesAgainstAQuotient)
{
    // (2/3) * (x / 4y): the 2 and the 4 cancel crosswise.
    MExpression e = nary(kExpressionProduct, { quotient(MExpression(2), MExpression(3)), quotient(ex("x"), ex("4y")) });
    // The 2 and the 4 shrink to 1 and 2, which leaves x over 3 * 2y, that is x/6y.
    e.tidyProductsAndQuotients(0);
    EXPECT_EQ(treeShape(e), "quot(x, 6y)");
}

TEST(TidyProductsTest, TermQuotients)
{
    MExpression q = quotient(ex("6x"), MExpression(MTerm(MNumber(4), MVariable(quint8('x'), 2))));
    // 6x over 4x^2 loses the common factor 2x, leaving 3 over 2x. The result 1 reports a
    // reduction.
    EXPECT_EQ(q.reduceTermQuotient(), 1);
    EXPECT_EQ(treeShape(q), "quot(3, 2x)");

    MExpression r = quotient(MExpression(6), MExpression(3));
    r.tidyProductsAndQuotients(0);
    // The denominator reduces to 1, and the node turns into the plain number instead of staying a
    // quotient by 1.
    EXPECT_EQ(treeShape(r), "2");

    MExpression sum = quotient(ex("x+1"), ex("x"));
    // x + 1 is a sum and not a term, so the x below must not be cancelled against a part of it.
    EXPECT_EQ(sum.reduceTermQuotient(), 0);
    EXPECT_EQ(ex("x").reduceTermQuotient(), 0);
}

TEST(CombineProductsTest, TermsFirstAndGroupsLast)
{
    MExpression root;
    buildSquareRoot(root, ex("x"));
    MExpression e = nary(kExpressionProduct, { ex("x+1"), root, MExpression(3), ex("sin(x)"), MExpression(2) });
    e.combineProducts();
    // The constants 3 and 2 meet as 6 in front, although other factors stood between them. The
    // sine, shown as kind20, moves ahead of the root, and the sum goes from first to last.
    EXPECT_EQ(treeShape(e), "prod(6, kind20(x), root(2, x), sum(x, 1))");
}

TEST(MergeQuotientsTest, FactorsGatherIntoOneQuotient)
{
    const MExpression a = ex("x+1");
    const MExpression b = ex("x+2");
    const MExpression c = ex("x+3");
    const MExpression d = ex("x+4");
    const MExpression e = ex("x+5");
    MExpression p = nary(kExpressionProduct, { quotient(a, b), quotient(c, d), e });
    // The plain factor x + 5 counts as a numerator and joins the other two there.
    EXPECT_EQ(p.mergeQuotientFactors(0, nullptr), 1);
    EXPECT_EQ(treeShape(p),
              "quot(prod(sum(x, 1), sum(x, 3), sum(x, 5)), prod(sum(x, 2), sum(x, 4)))");

    MExpression pair = nary(kExpressionProduct, { quotient(a, b), quotient(c, d) });
    EXPECT_EQ(pair.mergeQuotientPair(), 1);
    EXPECT_EQ(treeShape(pair), "quot(prod(sum(x, 1), sum(x, 3)), prod(sum(x, 2), sum(x, 4)))");

    MExpression single = nary(kExpressionProduct, { quotient(a, b), e });
    // The pair merge needs two quotients; one quotient and a sum are left to mergeQuotientFactors.
    EXPECT_EQ(single.mergeQuotientPair(), 0);
    EXPECT_EQ(ex("x+1").mergeQuotientFactors(0, nullptr), 0);
    // The result 1 says that the node is a product, not that something was merged: there is no
    // quotient here. The sum above is no product and gives 0.
    EXPECT_EQ(nary(kExpressionProduct, { a, e }).mergeQuotientFactors(0, nullptr), 1);
}

TEST(MergeQuotientsTest, DeepMergeWorksBottomUp)
{
    const MExpression inner = nary(kExpressionProduct, { quotient(ex("x+1"), ex("x+2")), ex("y+1") });
    MExpression e = nary(kExpressionSum, { inner, ex("z") });
    // The root is a sum, which the plain merge refuses, so the product is reached only by
    // descending into the children.
    e.mergeQuotientFactorsDeep();
    EXPECT_EQ(treeShape(e), "sum(quot(prod(sum(x, 1), sum(y, 1)), sum(x, 2)), z)");
}

TEST(MergeQuotientsTest, ResimplifiesWhenAsked)
{
    MExpression p = nary(kExpressionProduct, { quotient(ex("x+1"), ex("x+2")), ex("y") });
    // The mode decides the status after a real merge: 801 ends as simplified, 800 as alternative.
    p.mergeQuotientFactors(801, nullptr);
    EXPECT_EQ(p.status(), kStatusSimplified);
    MExpression q = nary(kExpressionProduct, { quotient(ex("x+1"), ex("x+2")), ex("y") });
    q.mergeQuotientFactors(800, nullptr);
    EXPECT_EQ(q.status(), kStatusAlternative);

    // Nothing merged, nothing simplified: the product rules call this on the
    // product they are working on.
    for (const int mode : { 800, 801 }) {
        MExpression plain = nary(kExpressionProduct, { ex("x"), ex("y+1") });
        EXPECT_EQ(plain.mergeQuotientFactors(mode, nullptr), 1);
        EXPECT_EQ(treeShape(plain), "prod(x, sum(y, 1))") << mode;
        // Neither of the two statuses above may appear, as either would mean that the product had
        // been simplified again.
        EXPECT_EQ(plain.status(), kStatusChanged) << mode;
    }
}

// The product rule calls the merge on its own node: a product without a
// quotient is not simplified again, else the rule re-entered itself without end.
TEST(MergeQuotientsTest, ProductWithoutQuotientIsNotResimplified)
{
    MExpression p = ex("2*3");
    EXPECT_EQ(p.mergeQuotientFactors(801, nullptr), 1);
    EXPECT_EQ(treeShape(p), "prod(2, 3)");
    for (const char* text : { "2*3", "x^2" }) {
        MExpression e = ex(text);
        // Runs the whole simplifier over the same kind of input; coming back at all is part of the
        // check, and the result has to be a single term.
        e.simplify(600);
        EXPECT_EQ(e.kind(), kExpressionTerm) << text << " " << treeShape(e);
    }
}

}  // namespace mexpression_structure_test
