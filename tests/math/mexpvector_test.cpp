// The vector payloads: vector variables (names, markup in both styles,
// hash, layout, archive) and component vectors (text, markup, hash,
// arithmetic, numeric value, layout, archive).

#include "expressiontesting.h"

#include "math/mexpvector.h"
#include "math/mmathobject.h"
#include "math/mnotationstyles.h"

#include "../util/paintingtesting.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textutilities.h"

#include <gtest/gtest.h>

#include <memory>

namespace mexpvector_test {

namespace {

// Sets the vector style for the life of the object.
class ScopedVectorStyle
{
public:
    // The old style is read in the initialiser list, before the body replaces it, so the
    // destructor can put it back. Because the restore sits in the destructor, it also runs when a
    // failed ASSERT returns early, and a style set here does not leak into later tests.
    explicit ScopedVectorStyle(int style) : m_previous(vectorStyle()) { setVectorStyle(style); }
    ~ScopedVectorStyle() { setVectorStyle(m_previous); }

private:
    // The style that was in force at construction. Nested objects unwind correctly because each
    // one remembers its own predecessor.
    int m_previous;
};

// The vector starts with the placeholder letter X. Reading a plain letter replaces it, while
// reading a longer name leaves the X in place and stores the text beside it. A failed read is
// reported with its text, but the vector is still returned.
MVectorVar readVector(const char* text)
{
    MVectorVar v(quint8('X'), nullptr);
    EXPECT_TRUE(v.readName(CString(text))) << text;
    return v;
}

} // namespace

TEST(MExpVectorTest, NamesAreReadAsLettersOrNames)
{
    struct Case {
        const char* text;
        bool named;
        const char* display;
    };
    // A letter with a subscript still counts as a plain variable. A letter with an exponent does
    // not: v^2 is kept whole as a name, just as AB is.
    const Case cases[] = {
        { "v", false, "v" },
        { "AB", true, "AB" },
        { "v^2", true, "v^2" },
        { "x_1", false, "x_1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MVectorVar v = readVector(c.text);
        EXPECT_EQ(v.isNamed(), c.named);
        EXPECT_EQ(v.toText(), CString(c.display));
        EXPECT_TRUE(v.isComplete());
    }
    // readName reports a refusal through its result, so a caller has to look at it. Text such as
    // 2v and the empty text are both turned down.
    MVectorVar refused(quint8('X'), nullptr);
    EXPECT_FALSE(refused.readName(CString("2v")));
    EXPECT_FALSE(refused.readName(CString("")));
    // A named vector keeps the reader's X.
    EXPECT_EQ(readVector("AB").variable().code(), 'X');
    // The source text wraps the name in vector(...), the form the expression reader takes, whereas
    // toText gives the bare name. Both kinds of vector use the same wrapper.
    EXPECT_EQ(readVector("AB").toSourceText(), CString("vector(AB)"));
    EXPECT_EQ(readVector("v").toSourceText(), CString("vector(v)"));
    // A default vector holds the character '0' as its letter, not a zero byte, so code that looks
    // for an unset variable must compare with '0'.
    const MVectorVar fresh;
    EXPECT_EQ(fresh.variable().code(), '0');
    EXPECT_EQ(fresh.variable().exponent(), 1);
    EXPECT_FALSE(fresh.isNamed());
}

TEST(MExpVectorTest, TheReaderMakesVectorVariableNodes)
{
    const MExpression plain("vector(v)");
    // The kind is asserted and not just expected, because the lines below dereference
    // getVectorVariable().
    ASSERT_EQ(plain.kind(), kExpressionVectorVariable);
    EXPECT_EQ(plain.status(), kStatusSimplified);
    EXPECT_FALSE(plain.getVectorVariable()->isNamed());
    const MExpression named("vector(PQ)");
    ASSERT_EQ(named.kind(), kExpressionVectorVariable);
    EXPECT_TRUE(named.getVectorVariable()->isNamed());
    // Copying the expression has to carry the name along. A copy that took the variable alone
    // would print the placeholder X.
    EXPECT_EQ(MExpression(named).toSourceText(), CString("vector(PQ)"));
    // The refusal of 2v by the name reader shows up here as an invalid expression.
    EXPECT_FALSE(MExpression("vector(2v)").isValid());
}

TEST(MExpVectorTest, NamedVectorsCompareByName)
{
    EXPECT_TRUE(readVector("AB").isEqual(readVector("AB")));
    // Both keep the reader's X, yet they are different vectors.
    EXPECT_FALSE(readVector("AB").isEqual(readVector("CD")));
    // The plain vector X has the same letter code as the placeholder inside AB, so comparing codes
    // alone would call these two equal.
    EXPECT_FALSE(readVector("AB").isEqual(readVector("X")));
    EXPECT_TRUE(readVector("v").isEqual(readVector("v")));
    EXPECT_FALSE(readVector("v").isEqual(readVector("w")));
    // The same rule must hold when the comparison goes through the expression nodes that own the
    // vectors.
    EXPECT_FALSE(MExpression("vector(AB)").isStructurallyEqual(MExpression("vector(CD)")));
}

TEST(MExpVectorTest, MarkupFollowsTheNameAndTheStyle)
{
    MVectorVar one(quint8('X'), nullptr);
    // setName makes a named vector even from one letter, whereas readName would turn a single
    // letter into a plain variable. This is how the case of a one-letter name is reached.
    one.setName(CString("u"));
    struct Case {
        int style;
        MVectorVar vector;
        const char* tex;
        const char* ascii;
    };
    MVectorVar theta(quint8(kNamedTheta), nullptr);
    // Style 0 writes a plain variable in bold and style 1 writes it with an arrow. A name gets an
    // arrow even in style 0, and in TeX its length picks the form: u gives \vec u, AB gives
    // \vec{AB} and PQR gives \overrightarrow{PQR}. Theta needs \boldsymbol instead of \bf.
    const Case cases[] = {
        { 0, readVector("AB"), "\\vec{AB}", "vec(AB)" },
        { 0, readVector("PQR"), "\\overrightarrow{PQR}", "vec(PQR)" },
        { 0, one, "\\vec u", "vecu" },
        { 1, readVector("v"), "\\vec v", "vecv" },
        { 0, readVector("v"), "{\\bf v}", "bbv" },
        { 0, theta, "\\boldsymbol{\\theta}", "bbtheta" },
    };
    // The accents are joined to the letter by the markup joiner.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tex);
        // The style object lives for one pass of the loop, so each case starts from the
        // surrounding style and the order of the cases does not matter.
        const ScopedVectorStyle style(c.style);
        EXPECT_EQ(c.vector.getMarkup(0), CString(c.tex));
        EXPECT_EQ(c.vector.getMarkup(1), CString(c.ascii));
    }
    // A name is the reader's or a file's text: it is escaped in both modes.
    const ScopedVectorStyle arrow(1);
    // The angle brackets turn into entities and the backquote into an apostrophe. The name is
    // longer than two characters, so TeX gets the long arrow.
    const MVectorVar tagged = readVector("AB<i>`");
    EXPECT_EQ(tagged.getMarkup(0), CString("\\overrightarrow{AB&lt;i&gt;'}"));
    EXPECT_EQ(tagged.getMarkup(1), CString("vec(AB&lt;i&gt;')"));
    MVectorVar bracketed(quint8('X'), nullptr);
    // Mode 1 puts a name between round brackets, as in vec(AB). A name that has round brackets of
    // its own is reported as not writable in that mode.
    bracketed.setName(CString("a(b)"));
    EXPECT_FALSE(bracketed.canWriteMarkup(1));
    EXPECT_TRUE(readVector("v").canWriteMarkup(1));
}

TEST(MExpVectorTest, VectorVariableHash)
{
    // A named vector hashes its text alone, so the shared placeholder X plays no part. The product
    // is taken in unsigned arithmetic, where overflow wraps, and is converted to int at the end.
    EXPECT_EQ(readVector("AB").computeHash(), int(quint32(textHash(CString("AB"))) * 1001u));
    // A plain letter is its character code times 100013: 'v' is 118, which gives 11801534.
    EXPECT_EQ(readVector("v").computeHash(), int('v' * 100013u));
    const MVectorVar sub = readVector("x_1");
    ASSERT_NE(sub.variable().subscript(), nullptr);
    // A subscript takes nine times its own hash away from the letter's part, so x_1 and x get
    // different values unless the subscript hashes to zero. The assertion above guards the
    // dereference.
    EXPECT_EQ(sub.computeHash(), int(quint32('x') * 100013u - 9u * quint32(sub.variable().subscript()->getHash())));
}

TEST(MExpVectorTest, SingleLineOnlyUnnamedInTheBoldStyle)
{
    {
        // The inner block ends the bold style before the arrow style is set. In bold the letter v
        // counts as a single line, but a named vector does not, even here.
        const ScopedVectorStyle bold(0);
        EXPECT_TRUE(readVector("v").isSingleLine());
        EXPECT_FALSE(readVector("AB").isSingleLine());
    }
    const ScopedVectorStyle arrow(1);
    EXPECT_FALSE(readVector("v").isSingleLine());
}

TEST(MExpVectorTest, VectorVariableLayoutMeasuresWhatItPaints)
{
    // The last argument of layoutVectorVar chooses the pass: true measures, false paints. The
    // contract checked for both styles is that measuring leaves the pen alone, and that painting
    // gives the same extent and moves the pen right by its width.
    for (int style : { 0, 1 }) {
        const ScopedVectorStyle scoped(style);
        for (const char* text : { "v", "AB", "x_1" }) {
            SCOPED_TRACE(text);
            MVectorVar v = readVector(text);
            TwipsCanvas canvas(400, 200);
            // The pen starts away from the origin, so a layout that set x to the width instead of
            // adding it would be caught: the end must be 300 plus the width.
            MIntPoint pen(300, -1800);
            MTextExtent measured;
            v.layoutVectorVar(measured, canvas.get(), pen, defaultFont(), true);
            // The painting pass below reuses this pen, so a measuring pass that moved it would
            // shift the drawing.
            EXPECT_EQ(pen, MIntPoint(300, -1800));
            EXPECT_GT(measured.width(), 0);
            MTextExtent painted;
            v.layoutVectorVar(painted, canvas.get(), pen, defaultFont(), false);
            EXPECT_EQ(painted, measured);
            EXPECT_EQ(pen.x, 300 + measured.width());
        }
    }
}

TEST(MExpVectorTest, VectorVariableArchive)
{
    const MVectorVar shapes[] = { readVector("v"), readVector("AB"), readVector("x_1"), MVectorVar() };
    for (const MVectorVar& shape : shapes) {
        // Serialize both loads and stores, depending on the direction of the archive, so it is
        // called on a modifiable copy of the const shape.
        MVectorVar source(shape);
        const QByteArray bytes = storeWith([&](CArchive& ar) { source.Serialize(ar); });
        MVectorVar back;
        loadWith(bytes, [&](CArchive& ar) { back.Serialize(ar); });
        EXPECT_TRUE(back.isEqual(source));
        // The name and the hash are checked besides isEqual, so that a lost name could not pass as
        // equality of the letters alone.
        EXPECT_EQ(back.name(), source.name());
        EXPECT_EQ(back.computeHash(), source.computeHash());
    }
    // CreateObject hands back a new object that the caller owns. Its class is asked for through
    // the CObject pointer, so the answer has to come from the object's real type.
    std::unique_ptr<CObject> made(MVectorVar::classRecord()->CreateObject());
    EXPECT_EQ(made->getRuntimeClass()->getClassName(), "MVectorVar");
}

TEST(MExpVectorTest, ComponentVectorTextAndMarkup)
{
    MExpression v2("vector(1, x)");
    // The reference points into the vector owned by v2, so v2 must stay alive and unchanged while
    // it is used.
    const MExpVectorBase& two = *v2.getVector();
    EXPECT_EQ(two.toText(), CString("<1, x>"));
    EXPECT_EQ(two.toSourceText(), CString("vector(1, x)"));
    EXPECT_EQ(v2.toSourceText(), CString("vector(1, x)"));
    EXPECT_TRUE(two.canWriteMarkup(0));
    EXPECT_EQ(two.getMarkup(0), CString("\\langle1,x\\rangle"));
    // Mode 1 writes the angle brackets as (: and :), the AsciiMath spelling, while mode 0 uses the
    // TeX commands.
    EXPECT_EQ(two.getMarkup(1), CString("(:1,x:)"));
    // A stacked component stretches the brackets.
    MExpression stacked("vector(1/2, 3, 4)");
    EXPECT_TRUE(stacked.getVector()->getMarkup(0).startsWith("\\left\\langle"));
    EXPECT_TRUE(stacked.getVector()->getMarkup(0).endsWith("\\right\\rangle"));
}

TEST(MExpVectorTest, ComponentVectorHashCombinesTheColumnParts)
{
    const MExpVector2D v(var('x'), var('y'));
    const quint32 h1 = quint32(var('x').computeHash());
    const quint32 h2 = quint32(var('y').computeHash());
    // The terms reduce to 2 * h1 - 17 * h2 - 13, modulo 2 to the 32nd, and the term with 37 adds
    // nothing here. The two components have different weights, so the order matters: <x, y> and
    // <y, x> will normally hash differently.
    EXPECT_EQ(v.computeHash(), int(2u * (2u + h1) + 37u * 0u - 17u * (1u + h2)));
    const MExpVector2D same(var('x'), var('y'));
    EXPECT_EQ(v.computeHash(), same.computeHash());
}

TEST(MExpVectorTest, ArithmeticInPlace)
{
    MExpVector2D a(MExpression(1), MExpression(2));
    // Addition works component by component and changes the receiver: 1 + 3 is 4 and 2 + 4 is 6.
    a.addInPlace(MExpVector2D(MExpression(3), MExpression(4)));
    double x = 0;
    double y = 0;
    ASSERT_TRUE(a.component(0)->evaluate(&x));
    ASSERT_TRUE(a.component(1)->evaluate(&y));
    EXPECT_DOUBLE_EQ(x, 4);
    EXPECT_DOUBLE_EQ(y, 6);
    // The factor is applied to the sums already stored, so the second component goes from 6 to 12.
    a.multiplyBy(MExpression(2));
    ASSERT_TRUE(a.component(1)->evaluate(&y));
    EXPECT_DOUBLE_EQ(y, 12);
    // Different dimensions give default (zero) components.
    MExpVector2D b(MExpression(1), MExpression(2));
    // The receiver keeps its own dimension of two, but its old values 1 and 2 are lost. Callers
    // who need them must compare the dimensions before adding.
    b.addInPlace(MExpVector3D(MExpression(1), MExpression(1), MExpression(1)));
    EXPECT_EQ(b.dimension(), 2);
    EXPECT_TRUE(b.component(0)->equalsInteger(0));
    EXPECT_TRUE(b.component(1)->equalsInteger(0));
    // The magnitude.
    const MExpVector3D c(MExpression(1), MExpression(2), MExpression(2));
    double length = 0;
    // The root of 1 + 4 + 4 is 3. The magnitude comes back as an expression, so it has to be
    // evaluated before it can be compared as a number.
    ASSERT_TRUE(c.magnitudeExpression().evaluate(&length));
    EXPECT_DOUBLE_EQ(length, 3);
}

TEST(MExpVectorTest, NumericValueAndPoints)
{
    const MExpVector2D v(MExpression(3), MExpression(-4));
    // The constructor works out the points from numeric components: the vector runs from the
    // origin to (3, -4).
    EXPECT_EQ(v.endPoint().x, 3);
    EXPECT_EQ(v.endPoint().y, -4);
    EXPECT_EQ(v.startPoint().x, 0);
    bool ok = false;
    const MVector n = v.numericValue(&ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(n.x, 3);
    const MExpVector2D symbolic(var('x'), MExpression(1));
    // One component without a number makes the whole result zero: y is 0 although the second
    // component is 1. The flag is still true from the call before, so this also shows that a
    // failure writes it.
    const MVector zero = symbolic.numericValue(&ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(zero.x, 0);
    EXPECT_EQ(zero.y, 0);
}

TEST(MExpVectorTest, ComponentVectorLayoutMeasuresWhatItPaints)
{
    // One vector has flat components and the other holds a fraction that stretches the brackets.
    // In both cases the measured and painted extents must agree and the pen must end after the
    // painted width.
    for (const char* text : { "vector(1, x)", "vector(1/2, 3, 4)" }) {
        SCOPED_TRACE(text);
        MExpression e(text);
        MExpVectorBase& v = *e.getVector();
        TwipsCanvas canvas(400, 200);
        MIntPoint pen(300, -1800);
        MTextExtent measured;
        v.layoutVector(measured, canvas.get(), pen, defaultFont(), true);
        EXPECT_EQ(pen, MIntPoint(300, -1800));
        MTextExtent painted;
        v.layoutVector(painted, canvas.get(), pen, defaultFont(), false);
        EXPECT_EQ(painted, measured);
        EXPECT_EQ(pen.x, 300 + measured.width());
    }
}

TEST(MExpVectorTest, CopiesKeepThePointsAndTheArchiveDoesNot)
{
    const MExpVector2D v(MExpression(1), MExpression(2));
    MExpVector2D assigned;
    // Assigning to an existing object runs the assignment operator. Initialising it from v would
    // test the copy constructor instead, which the source object below covers.
    assigned = v;
    EXPECT_EQ(assigned.endPoint().y, 2);
    EXPECT_TRUE(assigned.isEqual(v));
    MExpVector2D source(v);
    const QByteArray bytes = storeWith([&](CArchive& ar) { source.Serialize(ar); });
    MExpVector2D back;
    loadWith(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_TRUE(back.isEqual(v));
    // The source's end point had x = 1, but the loaded vector has 0 there while its components
    // compare equal. So isEqual does not look at the points, and code that needs them after a load
    // cannot take them from the archive.
    EXPECT_EQ(back.endPoint().x, 0);
}

TEST(MExpVectorTest, NewerRecordsAreRefused)
{
    // A record opens with a 32-bit version. These four bytes are the whole archive, so the
    // exception expected here can only come if the version is checked before more is read.
    const QByteArray bytes = storeWith([](CArchive& ar) { ar.writeInt32(2); });
    MExpVector2D v;
    EXPECT_THROW(loadWith(bytes, [&](CArchive& ar) { v.Serialize(ar); }), MLoadingFutureVersionException);
    MVectorVar w;
    EXPECT_THROW(loadWith(bytes, [&](CArchive& ar) { w.Serialize(ar); }), MLoadingFutureVersionException);
    // The component matrix's own version is checked too.
    const QByteArray matrix = storeWith([](CArchive& ar) {
        ar.writeInt32(1);
        ar.writeInt32(3);
    });
    EXPECT_THROW(loadWith(matrix, [&](CArchive& ar) { v.Serialize(ar); }), MLoadingFutureVersionException);
}

TEST(MExpVectorTest, FactoriesMakeVectorsOfTheirDimension)
{
    // The class records take no arguments, so the dimension has to come from the class itself. The
    // objects belong to the caller.
    std::unique_ptr<CObject> two(MExpVector2D::classRecord()->CreateObject());
    std::unique_ptr<CObject> three(MExpVector3D::classRecord()->CreateObject());
    EXPECT_EQ(dynamic_cast<MExpVector2D*>(two.get())->dimension(), 2);
    EXPECT_EQ(dynamic_cast<MExpVector3D*>(three.get())->dimension(), 3);
    EXPECT_EQ(two->getRuntimeClass()->getClassName(), "MExpVector2D");
}

}  // namespace mexpvector_test
