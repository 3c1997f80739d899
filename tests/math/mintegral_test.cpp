// The integral payload: the call and phrase forms, text and source text,
// markup, comparisons, hash, layout and archive.

#include "expressiontesting.h"

#include "math/mintegral.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"

#include "../util/paintingtesting.h"
#include "util/fonts.h"
#include "foundation/mexception.h"
#include "util/mloadingfutureversionexception.h"

#include <gtest/gtest.h>

#include <memory>

namespace mintegral_test {

namespace {

// A copy, so that it outlives a temporary node.
MIntegral integralOf(const MExpression& e)
{
    EXPECT_EQ(e.kind(), kExpressionIntegral);
    return *e.getIntegral();
}

// Keeps the expression as it was read, with no simplify step, unlike src.
CString sourceOf(const char* text)
{
    MExpression e(text);
    return e.toSourceText();
}

// The source text of an expression read from the text, without brackets.
CString src(const char* text)
{
    // Expected texts are put together from this result, so they follow the expression writer's own
    // spelling instead of fixing it in each case.
    MExpression e(text);
    e.simplify(605);
    return e.toSourceText(false);
}

} // namespace

// With no variable given, the integrand supplies it: ln(z) yields z, and 7, which has none, falls
// back to x. In 2xy+1 the caller names y, and that choice is kept.
TEST(MIntegralTest, CallFormsChooseOrKeepTheVariable)
{
    struct Case {
        const char* text;
        const char* variable;
        // True when both bounds are expected, false when neither is; a single bound has its own
        // test below.
        bool bounds;
    };
    const Case cases[] = {
        { "integral(2x+1)", "x", false },
        { "integral(7)", "x", false },
        { "integral(2xy+1, y)", "y", false },
        { "integral(ln(z), -5, 5)", "z", true },
        { "integral(log(3, e^x), x, -PI, PI)", "x", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MExpression e(c.text);
        // Binding the returned copy to a const reference keeps it alive until the end of the loop
        // body.
        const MIntegral& i = integralOf(e);
        // Stops the test here if the parts are missing, because the next line dereferences the
        // variable.
        ASSERT_TRUE(i.hasIntegrand());
        EXPECT_EQ(describe(*i.variable()), CString(c.variable));
        EXPECT_EQ(i.lowerBound() != nullptr, c.bounds);
        EXPECT_EQ(i.upperBound() != nullptr, c.bounds);
        EXPECT_TRUE(e.isComplete());
    }
}

// The variable is left out when reading the text again would choose the same one. The log case is
// given with x but written without it, while xy has two variables and must keep its x.
TEST(MIntegralTest, SourceTextUsesTheShortestCallThatReadsBack)
{
    struct Case {
        const char* text;
        CString source;
    };
    const Case cases[] = {
        { "integral(2x+1)", "integral(" + src("2x+1") + ")" },
        { "integral(2xy+1, y)", "integral(" + src("2xy+1") + ", y)" },
        { "integral(ln(z), -5, 5)", "integral(" + src("ln(z)") + ", -5, 5)" },
        // e is not counted: x is the integrand's only variable.
        { "integral(log(3, e^x), x, -PI, PI)", "integral(" + src("log(3, e^x)") + ", " + src("-PI") + ", PI)" },
        { "integral(xy, x, 0, 1)", "integral(xy, x, 0, 1)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CString source = sourceOf(c.text);
        EXPECT_EQ(source, c.source);
        // Matching text is not enough on its own: the written form must also parse to an integral
        // with equal parts.
        const MExpression back(source.constData());
        EXPECT_TRUE(integralOf(back).isStructurallyEqual(integralOf(MExpression(c.text))));
    }
}

// The name appears for 2xy+1, where y could not be guessed, and is dropped for 2x+1. An integral
// without parts yields a fixed message instead of an empty string.
TEST(MIntegralTest, DisplayTextNamesTheVariableOnlyWhenNeeded)
{
    EXPECT_EQ(MExpression("integral(2x+1)").toText(), "Integral of [ " + src("2x+1") + " ]");
    EXPECT_EQ(MExpression("integral(2xy+1, y)").toText(),
              "Integral of [ " + src("2xy+1") + " ] with respect to [ y ]");
    EXPECT_EQ(MExpression("integral(x^2, 0, 1)").toText(), "Integral of [ " + src("x^2") + " ] from [0] to [1]");
    EXPECT_EQ(MIntegral().toText(), CString("Invalid integral (AM77)"));
}

TEST(MIntegralTest, PhraseFormReadsItsBracketedParts)
{
    const MExpression phrase("[integral of [x^2] with respect to [x] from [0] to [1]]");
    const MIntegral& i = integralOf(phrase);
    ASSERT_TRUE(i.hasIntegrand());
    // The phrase puts its parts in the same places as the four-argument call, so both routes give
    // equal integrals.
    EXPECT_TRUE(i.isStructurallyEqual(integralOf(MExpression("integral(x^2, x, 0, 1)"))));

    // A bound is read by the list notation: bare math, a span of its own and
    // an equation all read as what they hold; a part with text beside its
    // span keeps both, so it is no single expression.
    struct Bound {
        const char* text;
        int kind; // of the single element, or 0 for several
    };
    const Bound bounds[] = {
        { "[integral of [x^2] from [0] to [1]]", kMathObjectExpression },
        { "[integral of [x^2] from [ [ 0 ] ] to [1]]", kMathObjectExpression },
        { "[integral of [x^2] from [x = 0] to [1]]", kMathObjectEquation },
        { "[integral of [x^2] from [[0] cm] to [1]]", 0 },
        { "[integral of [x^2] from [2x +] to [1]]", kMathObjectFancyText },
    };
    for (const Bound& b : bounds) {
        SCOPED_TRACE(b.text);
        // Built directly from the text, not through MExpression, so the bound's list can be
        // inspected whatever it holds.
        const MIntegral bounded(b.text);
        ASSERT_TRUE(bounded.hasIntegrand());
        ASSERT_NE(bounded.lowerBound(), nullptr);
        // For [0] cm the span and the unit text stay separate elements, so the list holds more
        // than one. The exact number is left open.
        if (b.kind == 0) {
            EXPECT_GT(bounded.lowerBound()->count(), 1);
        } else {
            // Must hold before the element at index 0 is read. The unfinished 2x + also passes
            // here: it is kept as one text element and does not make the whole phrase fail.
            ASSERT_EQ(bounded.lowerBound()->count(), 1);
            EXPECT_EQ(bounded.lowerBound()->at(0)->type(), b.kind);
        }
    }
    // This phrase names no variable and wraps its lower bound in extra brackets, yet it equals i:
    // x is taken from the integrand and the brackets leave no trace.
    EXPECT_TRUE(MIntegral("[integral of [x^2] from [ [ 0 ] ] to [1]]").isStructurallyEqual(i));

    // Capitals, doubled blanks, and the "to" of "respect to" never taken for a bound.
    const MIntegral shouting("[INTEGRATE  of [y^3] with respect to [y]]");
    ASSERT_TRUE(shouting.hasIntegrand());
    EXPECT_EQ(describe(*shouting.variable()), CString("y"));
    // If the words "respect to" were split, [y] would turn up here as an upper bound.
    EXPECT_EQ(shouting.upperBound(), nullptr);

    // The display text of the one-argument form reads back to an equal integral.
    const MExpression simple("integral(2x+1)");
    // The display text has no outer brackets, so they are added to make it a phrase the reader
    // accepts.
    const MExpression again((CString("[") + simple.toText() + "]").constData());
    EXPECT_TRUE(integralOf(again).isStructurallyEqual(integralOf(simple)));

    // Not an integral phrase, or no "of": no parts, and the reader refuses it.
    for (const char* text : { "[integral [x]]", "[sum of [x]]" }) {
        SCOPED_TRACE(text);
        // The two readers report refusal differently: MIntegral is left without an integrand,
        // while MExpression becomes invalid.
        EXPECT_FALSE(MIntegral(text).hasIntegrand());
        EXPECT_FALSE(MExpression(text).isValid());
    }
}

// With only a lower bound, the writer uses the bracketed phrase in place of a call. The source
// text already has its outer brackets, so it can be read back as it stands.
TEST(MIntegralTest, OneBoundFallsBackToThePhraseThatReadsBack)
{
    MIntegral i("[integral of [x^2] from [0]]");
    ASSERT_TRUE(i.hasIntegrand());
    ASSERT_NE(i.lowerBound(), nullptr);
    EXPECT_EQ(i.upperBound(), nullptr);
    const CString source = i.toSourceText();
    EXPECT_EQ(source, "[Integral of [ " + src("x^2") + " ] from [0]]");
    const MExpression back(source.constData());
    EXPECT_TRUE(integralOf(back).isStructurallyEqual(i));
}

TEST(MIntegralTest, ComparisonsNeedTheIntegrandAndMatchingBounds)
{
    // The arguments are integrand, variable, lower bound and upper bound. The other objects differ
    // from this one in a single bound value, in a missing upper bound, or in having no bounds.
    const MIntegral a(var('x', 2), var('x'), MExpression(0), MExpression(1));
    const MIntegral same(a);
    const MIntegral otherBound(var('x', 2), var('x'), MExpression(0), MExpression(2));
    MIntegral lowerOnly("[integral of [x^2] from [0]]");
    const MIntegral indefinite(var('x', 2));
    const MIntegral empty;
    EXPECT_TRUE(a.isStructurallyEqual(same));
    EXPECT_TRUE(a.isEquivalentTo(same));
    EXPECT_FALSE(a.isStructurallyEqual(otherBound));
    EXPECT_FALSE(a.isEquivalentTo(otherBound));
    // A bound present on one side and absent on the other is enough to make the two differ.
    EXPECT_FALSE(a.isStructurallyEqual(lowerOnly));
    EXPECT_FALSE(a.isEquivalentTo(indefinite));
    EXPECT_TRUE(indefinite.isStructurallyEqual(MIntegral(var('x', 2))));
    // Equality is not reflexive for an integral without an integrand: it does not even equal
    // itself.
    EXPECT_FALSE(empty.isStructurallyEqual(empty));
    EXPECT_FALSE(empty.isEquivalentTo(a));
}

TEST(MIntegralTest, HashWeighsThePartsByPosition)
{
    const MIntegral indefinite(var('x', 2));
    // The integrand counts 10000 times, the variable 100, the lower bound 10 and the upper bound
    // once, so swapping parts normally changes the hash. The sum uses unsigned numbers because
    // they wrap on overflow, where signed overflow would be undefined. Only the integrand was
    // passed, yet x still contributes, since the constructor chose it.
    const quint32 expected = quint32(var('x', 2).computeHash()) * 10000u + quint32(var('x').computeHash()) * 100u;
    EXPECT_EQ(indefinite.computeHash(), int(expected));
    const MIntegral bounded(var('x', 2), var('x'), MExpression(0), MExpression(1));
    const quint32 withBounds = expected + quint32(bounded.lowerBound()->getHash()) * 10u
        + quint32(bounded.upperBound()->getHash());
    EXPECT_EQ(bounded.computeHash(), int(withBounds));
    // With no integrand the hash is the fixed value 0.
    EXPECT_EQ(MIntegral().computeHash(), 0);
}

TEST(MIntegralTest, MarkupWritesTheSignBoundsIntegrandAndDifferential)
{
    const MIntegral bounded(var('x', 2), var('x'), MExpression(0), MExpression(10));
    EXPECT_TRUE(bounded.canWriteMarkup(0));
    EXPECT_TRUE(bounded.canWriteMarkup(1));
    const CString tex = bounded.getMarkup(0);
    // In format 0 a bound of one character stands bare and a longer one needs braces: TeX would
    // raise only the 1 of ^10. Format 1 below writes the same bound without braces.
    EXPECT_TRUE(tex.startsWith("\\int_0^{10}")) << tex.constData();
    // find returns a position, so 0 or more means the spacing command is present somewhere; where
    // it stands is not checked.
    EXPECT_GE(tex.find("\\,"), 0) << tex.constData();
    const CString ascii = bounded.getMarkup(1);
    EXPECT_TRUE(ascii.startsWith("int_0^10")) << ascii.constData();
    EXPECT_GE(ascii.find("\\ "), 0) << ascii.constData();

    // A sum integrand is enclosed.
    const MExpression sum("integral(2x+1)");
    EXPECT_GE(integralOf(sum).getMarkup(0).find("("), 0);
    EXPECT_FALSE(MIntegral().canWriteMarkup(0));
}

TEST(MIntegralTest, LayoutMeasuresWhatItPaintsAndAdvancesThePen)
{
    const char* const texts[] = { "integral(2x+1)", "integral(x^2, 0, 1)", "integral(xy, y, -1, 1)" };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        MExpression e(text);
        // Works on the node inside the expression, not on a copy from integralOf.
        MIntegral& i = *e.getIntegral();
        TwipsCanvas canvas(400, 200);
        // Starting away from the origin shows that the pen moves by the width from where it stood,
        // not to an absolute place.
        MIntPoint pen(300, -1800);
        MTextExtent measured;
        i.layoutIntegral(measured, canvas.get(), pen, defaultFont(), true);
        // The measuring pass must leave the pen alone, so the painting pass can start from the
        // same point.
        EXPECT_EQ(pen, MIntPoint(300, -1800));
        EXPECT_GT(measured.width(), 0);
        EXPECT_GT(measured.height(), measured.depth());
        MTextExtent painted;
        i.layoutIntegral(painted, canvas.get(), pen, defaultFont(), false);
        // Both passes must agree, otherwise the space reserved for the integral would not match
        // what is drawn.
        EXPECT_EQ(painted, measured);
        EXPECT_EQ(pen.x, 300 + measured.width());
    }
    // Bounds make the integral taller than the bare sign.
    TwipsCanvas canvas;
    MIntPoint pen(0, 0);
    MExpression bare("integral(x^2)");
    MExpression bounded("integral(x^2, 0, 1)");
    const MTextExtent b = bare.getIntegral()->layout(canvas.get(), pen, defaultFont(), 1);
    const MTextExtent d = bounded.getIntegral()->layout(canvas.get(), pen, defaultFont(), 1);
    // Equal heights are accepted here; only the width has to grow strictly.
    EXPECT_GE(d.height(), b.height());
    EXPECT_GT(d.width(), b.width());
    // Without integrand the error text is laid out.
    MIntegral empty;
    EXPECT_GT(empty.layout(canvas.get(), pen, defaultFont(), 1).width(), 0);
}

TEST(MIntegralTest, ArchiveRoundTripsEveryShape)
{
    const MIntegral shapes[] = {
        MIntegral(var('x', 2)),
        MIntegral(var('x', 2), var('x'), MExpression(0), MExpression(1)),
        MIntegral("[integral of [x^2] from [0]]"),
        MIntegral(),
    };
    for (const MIntegral& shape : shapes) {
        // A copy that can be changed, because Serialize is not const: the same method stores and
        // loads.
        MIntegral source(shape);
        const QByteArray bytes = storeWith([&](CArchive& ar) { source.Serialize(ar); });
        // Starts out holding y, so the empty shape passes only if loading clears what was there
        // before.
        MIntegral back(var('y'));
        loadWith(bytes, [&](CArchive& ar) { back.Serialize(ar); });
        EXPECT_EQ(back.hasIntegrand(), source.hasIntegrand());
        EXPECT_EQ(back.lowerBound() != nullptr, source.lowerBound() != nullptr);
        EXPECT_EQ(back.upperBound() != nullptr, source.upperBound() != nullptr);
        EXPECT_EQ(back.computeHash(), source.computeHash());
        // Storing the loaded object again must give the same bytes, which also catches differences
        // that the hash could miss.
        EXPECT_EQ(storeWith([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    }
    // Version 0 reads like version 1; version 2 is refused.
    const QByteArray empty0 = storeWith([](CArchive& ar) {
        for (int v : { 0, 0, 0, 0, 0 })
            ar.writeInt32(v);
    });
    MIntegral zero(var('x'));
    loadWith(empty0, [&](CArchive& ar) { zero.Serialize(ar); });
    EXPECT_FALSE(zero.hasIntegrand());
    // The record ends right after its version number, so the refusal has to come before anything
    // else is read.
    const QByteArray newer = storeWith([](CArchive& ar) { ar.writeInt32(2); });
    MIntegral refused;
    EXPECT_THROW(loadWith(newer, [&](CArchive& ar) { refused.Serialize(ar); }), MLoadingFutureVersionException);
    // A record cut short raises the archive's exception.
    MIntegral full(var('x', 2), var('x'), MExpression(0), MExpression(1));
    const QByteArray whole = storeWith([&](CArchive& ar) { full.Serialize(ar); });
    MIntegral cut;
    // Three bytes are taken off the end, so reading begins normally and fails only near the end of
    // the record.
    EXPECT_THROW(loadWith(whole.left(whole.size() - 3), [&](CArchive& ar) { cut.Serialize(ar); }), MException);
}

TEST(MIntegralTest, FactoryMakesAnEmptyIntegral)
{
    // The factory returns a new object through its base type, and the caller must delete it, hence
    // the unique_ptr.
    std::unique_ptr<CObject> made(MIntegral::classRecord()->CreateObject());
    auto* i = dynamic_cast<MIntegral*>(made.get());
    ASSERT_NE(i, nullptr);
    EXPECT_FALSE(i->hasIntegrand());
    EXPECT_EQ(made->getRuntimeClass()->getClassName(), "MIntegral");
}

}  // namespace mintegral_test
