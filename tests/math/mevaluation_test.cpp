// The evaluation payload: call and phrase forms, expansion into F(b) - F(a),
// numeric value, text, markup, equality, hash, layout and archive.

#include "expressiontesting.h"

#include "math/mequation.h"
#include "math/mevaluation.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"

#include "../util/paintingtesting.h"
#include "foundation/mexception.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"

#include <gtest/gtest.h>

#include <memory>

namespace mevaluation_test {

namespace {

// A copy, so that it outlives a temporary node.
MEvaluation evaluationOf(const MExpression& e)
{
    // EXPECT is used because gtest's ASSERT macros need a function that returns void.
    EXPECT_EQ(e.kind(), kExpressionEvaluation);
    return *e.getEvaluation();
}

// The source text of an expression read from the text, without brackets.
CString src(const char* text)
{
    // Expected texts are built by the same reading and simplifying, so the tests don't fix how x^2
    // or x/2 is printed.
    MExpression e(text);
    e.simplify(605);
    return e.toSourceText(false);
}

} // namespace

TEST(MEvaluationTest, CallFormsGiveBothBarKindsAndWriteBack)
{
    struct Case {
        const char* text;
        int barKind;
        CString source;
    };
    // The number of arguments picks the bar kind: an expression and one value give 1, an
    // expression and two values give 2. The middle case also has negative bounds, which must
    // survive the way out and back.
    const Case cases[] = {
        { "eval(f, x/2)", 1, "eval(f, " + src("x/2") + ")" },
        { "eval(2x-xx, -50, 50)", 2, "eval(" + src("2x-xx") + ", -50, 50)" },
        { "eval(x^2, 3)", 1, "eval(" + src("x^2") + ", 3)" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MExpression e(c.text);
        // The helper returns by value; binding the result to a const reference keeps that copy
        // alive to the end of the loop body.
        const MEvaluation& v = evaluationOf(e);
        ASSERT_TRUE(v.hasParts());
        EXPECT_EQ(v.barKind(), c.barKind);
        EXPECT_TRUE(e.isComplete());
        const CString source = e.toSourceText();
        EXPECT_EQ(source, c.source);
        // The written text is read again and compared as a payload, so a source form that looks
        // right but reads differently fails here.
        EXPECT_TRUE(evaluationOf(MExpression(source.constData())).isEqual(v));
    }
}

TEST(MEvaluationTest, PhraseFormsReadTheirValues)
{
    const MEvaluation between("[eval [x^2] from [0] to [3]]");
    ASSERT_TRUE(between.hasParts());
    EXPECT_EQ(between.barKind(), 2);
    ASSERT_NE(between.to(), nullptr);
    // The phrase and the call form must lead to the same payload, since they are two spellings of
    // one evaluation.
    EXPECT_TRUE(between.isEqual(evaluationOf(MExpression("eval(x^2, 0, 3)"))));

    const MEvaluation at("[evaluate [f] at [x = 2]]");
    ASSERT_TRUE(at.hasParts());
    EXPECT_EQ(at.barKind(), 1);
    // The value [x = 2] stays one equation object in the list; it isn't reduced to the bare 2.
    // Expansion relies on this to learn the variable's name.
    EXPECT_EQ(at.atOrFrom()->count(), 1);
    EXPECT_EQ(at.atOrFrom()->at(0)->type(), kMathObjectEquation);

    // The node reader accepts the phrase.
    EXPECT_EQ(MExpression("[eval [x^2] from [0] to [3]]").kind(), kExpressionEvaluation);

    // Mixed or missing key words give no parts, and the reader refuses them.
    for (const char* text : { "[eval [x] at [1] from [0]]", "[eval [x] to [3]]", "[evaluation]", "[at [x] eval]" }) {
        SCOPED_TRACE(text);
        // In turn: "at" mixed with "from", "to" without "from", a key word with no operands, and a
        // phrase that doesn't start with its key word.
        EXPECT_FALSE(MEvaluation(text).hasParts());
    }
    // The refusal has to reach the node: it becomes invalid instead of holding an evaluation
    // without parts.
    EXPECT_FALSE(MExpression("[eval [x] to [3]]").isValid());
}

TEST(MEvaluationTest, DisplayTextOfBothKinds)
{
    EXPECT_EQ(MExpression("eval(x^2, 3)").toText(), "eval [ " + src("x^2") + " ] at [3]");
    EXPECT_EQ(MExpression("eval(x^2, 0, 3)").toText(), "eval [ " + src("x^2") + " ] from [0] to [3]");
    // A lower value without an upper one is a complete phrase, so it has parts, though it can't be
    // expanded.
    const MEvaluation open("[eval [x^2] from [0]]");
    ASSERT_TRUE(open.hasParts());
    EXPECT_EQ(open.toText(), "eval [ " + src("x^2") + " ] from [0]");
    // Not a call form: the phrase, which reads back.
    EXPECT_EQ(open.toSourceText(), "[eval [ " + src("x^2") + " ] from [0]]");
    EXPECT_TRUE(MEvaluation(open.toSourceText().constData()).isEqual(open));
    // An evaluation without parts still gives a fixed text, so callers that display it need no
    // check first.
    EXPECT_EQ(MEvaluation().toText(), CString("Invalid Evaluation"));
}

TEST(MEvaluationTest, ExpansionReplacesTheVariableByBothValues)
{
    const MEvaluation& bar = evaluationOf(MExpression("eval(2x-xx, -50, 50)"));
    ASSERT_TRUE(bar.canExpand());
    MExpression expanded;
    // Expanding builds the difference as an ordinary expression, which is then evaluated by
    // itself. The payload's own evaluate and the node's evaluate below must reach the same number.
    ASSERT_TRUE(bar.expand(expanded));
    double value = 0;
    ASSERT_TRUE(expanded.evaluate(&value));
    // (2*50 - 2500) - (2*(-50) - 2500) = 200.
    EXPECT_DOUBLE_EQ(value, 200.0);
    double direct = 0;
    ASSERT_TRUE(bar.evaluate(direct, 0, 0));
    EXPECT_DOUBLE_EQ(direct, 200.0);
    // The node evaluates through its payload.
    double viaNode = 0;
    EXPECT_TRUE(MExpression("eval(2x-xx, -50, 50)").evaluate(&viaNode));
    EXPECT_DOUBLE_EQ(viaNode, 200.0);

    // A constant expands to 0.
    MExpression zero;
    // 7 contains no variable to replace, so both values give 7 and the difference must come out as
    // the integer 0.
    ASSERT_TRUE(evaluationOf(MExpression("eval(7, 1, 2)")).expand(zero));
    EXPECT_TRUE(zero.equalsInteger(0));

    // Equations variable = value name the variable.
    const MEvaluation equations("[eval [t^2] from [t = 1] to [t = 3]]");
    // The bounds are equations here, and the name t comes from their left sides: 3^2 - 1^2 = 8.
    ASSERT_TRUE(equations.canExpand());
    double eq = 0;
    ASSERT_TRUE(equations.evaluate(eq, 0, 0));
    EXPECT_DOUBLE_EQ(eq, 8.0);

    // No upper value, or a value at a point: nothing to expand.
    const MEvaluation open("[eval [x^2] from [0]]");
    EXPECT_FALSE(open.canExpand());
    MExpression out;
    // expand reports failure through its result, in step with canExpand, so a caller that skips
    // the query still learns that nothing was built.
    EXPECT_FALSE(open.expand(out));
    EXPECT_EQ(open.toText().find(" to ["), -1);
    EXPECT_FALSE(evaluationOf(MExpression("eval(x^2, 3)")).canExpand());
}

TEST(MEvaluationTest, EqualityNeedsPartsAndTheSameBarKind)
{
    const MEvaluation& at = evaluationOf(MExpression("eval(x^2, 3)"));
    const MEvaluation& from = evaluationOf(MExpression("eval(x^2, 3, 4)"));
    const MEvaluation& other = evaluationOf(MExpression("eval(x^2, 5)"));
    const MEvaluation empty;
    EXPECT_TRUE(at.isEqual(MEvaluation(at)));
    EXPECT_FALSE(at.isEqual(other));
    // An evaluation without parts equals no evaluation that has them.
    EXPECT_FALSE(empty.isEqual(at));
    EXPECT_FALSE(at.isEqual(empty));
    // Two evaluations without parts do equal each other, so equality still holds between default
    // objects.
    EXPECT_TRUE(empty.isEqual(MEvaluation()));
    // f(a) is not the bar from a.
    MEvaluation barFromThree(var('x', 2), MExpression(3), 2);
    // This bar has the same expression and the same value 3 as the first evaluation and lacks an
    // upper value, so the bar kind alone has to tell them apart.
    EXPECT_FALSE(at.isEqual(barFromThree));
    EXPECT_FALSE(at.isEqual(from));
    // The nodes compare through the payload.
    EXPECT_FALSE(MExpression("eval(x^2, 3)").isStructurallyEqual(MExpression(barFromThree)));
}

TEST(MEvaluationTest, HashWeighsValueExpressionAndUpperValue)
{
    const MEvaluation& at = evaluationOf(MExpression("eval(x^2, 3)"));
    // The sums are made in quint32 so that they wrap at 32 bits; the same products in int could
    // overflow, which is undefined.
    const quint32 expected = quint32(at.atOrFrom()->getHash()) * 30000u + quint32(at.expression()->computeHash());
    EXPECT_EQ(at.computeHash(), int(expected));
    const MEvaluation& from = evaluationOf(MExpression("eval(x^2, 3, 4)"));
    // An upper value adds its hash times 200 to the same formula, so the weight 30000 of the first
    // value is unchanged by its presence.
    const quint32 withTo = quint32(from.atOrFrom()->getHash()) * 30000u
        + quint32(from.expression()->computeHash()) + quint32(from.to()->getHash()) * 200u;
    EXPECT_EQ(from.computeHash(), int(withTo));
    // Without parts there is nothing to hash, and the result is a plain 0.
    EXPECT_EQ(MEvaluation().computeHash(), 0);
}

TEST(MEvaluationTest, MarkupOfBothKinds)
{
    const MEvaluation& at = evaluationOf(MExpression("eval(f, 2)"));
    EXPECT_TRUE(at.canWriteMarkup(0));
    EXPECT_TRUE(at.canWriteMarkup(1));
    // A function name at a point is written as a call, f(2), without any bar, and that form is the
    // same in both markups.
    EXPECT_EQ(at.getMarkup(1), CString("f(2)"));
    EXPECT_EQ(at.getMarkup(0), CString("f(2)"));
    const MEvaluation& bar = evaluationOf(MExpression("eval(x^2, 0, 10)"));
    EXPECT_TRUE(bar.canWriteMarkup(0));
    // The bar has no AsciiMath form.
    EXPECT_FALSE(bar.canWriteMarkup(1));
    // Asking for a form that can't be written gives an empty string, not a partial one.
    EXPECT_EQ(bar.getMarkup(1), CString());
    const CString tex = bar.getMarkup(0);
    EXPECT_TRUE(tex.startsWith("\\left.")) << tex.constData();
    // The bounds are set as TeX scripts: the single character 0 stands bare, while 10 needs
    // braces, or TeX would raise only the 1.
    EXPECT_GE(tex.find("\\right|_0^{10}"), 0) << tex.constData();
    EXPECT_FALSE(MEvaluation().canWriteMarkup(0));
}

TEST(MEvaluationTest, SingleLineOnlyAtAPlainValue)
{
    EXPECT_TRUE(evaluationOf(MExpression("eval(f, 2)")).isSingleLine());
    EXPECT_TRUE(MExpression("eval(f, 2)").isSingleLine());
    // Two bounds are stacked at the bar, so this needs more than one line even though the
    // expression is just f.
    EXPECT_FALSE(evaluationOf(MExpression("eval(f, 1, 2)")).isSingleLine());
}

TEST(MEvaluationTest, LayoutMeasuresWhatItPaints)
{
    const char* const texts[] = { "eval(f, x/2)", "eval(2x-xx, -50, 50)", "eval(x^2, 3)" };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        MExpression e(text);
        MEvaluation& v = *e.getEvaluation();
        TwipsCanvas canvas(400, 200);
        // The pen starts away from the origin, so painting that sets the pen to the width instead
        // of advancing it by the width would fail below.
        MIntPoint pen(300, -1800);
        MTextExtent measured;
        // The last argument chooses measuring: true leaves the pen where it is, false paints and
        // moves it right by the measured width. Both passes must give the same extent.
        v.layoutEvaluation(measured, canvas.get(), pen, defaultFont(), true);
        EXPECT_EQ(pen, MIntPoint(300, -1800));
        EXPECT_GT(measured.width(), 0);
        MTextExtent painted;
        v.layoutEvaluation(painted, canvas.get(), pen, defaultFont(), false);
        EXPECT_EQ(painted, measured);
        EXPECT_EQ(pen.x, 300 + measured.width());
    }
    // The bar's values are set smaller than the font.
    MExpression bar("eval(x^2, 0, 3)");
    TwipsCanvas canvas;
    MIntPoint pen(0, 0);
    bar.getEvaluation()->layout(canvas.get(), pen, defaultFont(), 1);
    // Laying out stores the reduced size in the value objects themselves, which is why it can be
    // read back afterwards: 240 * 13 / 20 = 156.
    EXPECT_EQ(bar.getEvaluation()->atOrFrom()->at(0)->fontSize(), 240 * 13 / 20);
    MEvaluation empty;
    // An evaluation without parts must still take up some width.
    EXPECT_GT(empty.layout(canvas.get(), pen, defaultFont(), 1).width(), 0);
}

TEST(MEvaluationTest, ArchiveRoundTripsAndRefusesNewerVersions)
{
    // The four shapes cover a value at a point, both bounds, a lower bound alone, and no parts at
    // all.
    const MEvaluation shapes[] = {
        evaluationOf(MExpression("eval(x^2, 3)")),
        evaluationOf(MExpression("eval(x^2, 0, 3)")),
        MEvaluation("[eval [x^2] from [0]]"),
        MEvaluation(),
    };
    for (const MEvaluation& shape : shapes) {
        MEvaluation source(shape);
        const QByteArray bytes = storeWith([&](CArchive& ar) { source.Serialize(ar); });
        // The target starts out with parts of its own, so loading has to replace them, and for the
        // last shape remove them.
        MEvaluation back(var('y'), MExpression(1), 2);
        loadWith(bytes, [&](CArchive& ar) { back.Serialize(ar); });
        // Stored again before any comparison, which caches standard forms
        // in the value objects.
        EXPECT_EQ(storeWith([&](CArchive& ar) { back.Serialize(ar); }), bytes);
        EXPECT_TRUE(back.isEqual(source));
        EXPECT_EQ(back.barKind(), source.barKind());
        EXPECT_EQ(back.to() != nullptr, source.to() != nullptr);
    }
    // The record is nothing but the version number 2. Getting the future version exception shows
    // that the version is checked before more is read.
    const QByteArray newer = storeWith([](CArchive& ar) { ar.writeInt32(2); });
    MEvaluation refused;
    EXPECT_THROW(loadWith(newer, [&](CArchive& ar) { refused.Serialize(ar); }), MLoadingFutureVersionException);
    MEvaluation full = evaluationOf(MExpression("eval(x^2, 0, 3)"));
    const QByteArray whole = storeWith([&](CArchive& ar) { full.Serialize(ar); });
    MEvaluation cut;
    // Three missing bytes must end in an exception, not in an evaluation that looks complete.
    EXPECT_THROW(loadWith(whole.left(whole.size() - 3), [&](CArchive& ar) { cut.Serialize(ar); }), MException);
}

TEST(MEvaluationTest, FactoryMakesAnEmptyEvaluation)
{
    // CreateObject returns a bare pointer that the caller must delete, hence the unique_ptr. The
    // cast checks that the class record makes this very type.
    std::unique_ptr<CObject> made(MEvaluation::classRecord()->CreateObject());
    auto* v = dynamic_cast<MEvaluation*>(made.get());
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->hasParts());
    EXPECT_EQ(v->barKind(), 1);
}

}  // namespace mevaluation_test
