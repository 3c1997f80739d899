// The page frame, the two sample lines, and the pages of fonts, numbers,
// terms, expressions and relations. The samples are a catalogue of the
// expression notation, given exactly as the pages use them.

#include "printtestpages.h"

#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/minequality.h"
#include "math/mnumber.h"
#include "math/mprintable.h"
#include "math/mterm.h"
#include "util/fonts.h"
#include "util/textrun.h"

#include <QPainter>

#include <memory>
#include <vector>

namespace {

// Chosen when compiling, from Qt's platform macros, so a Qt header has to come before this point.
// Any system other than Windows and macOS reads "Linux".
const char kBuildPlatform[] =
#if defined(Q_OS_WIN)
    "Win32";
#elif defined(Q_OS_MACOS)
    "macOS";
#else
    "Linux";
#endif

// The last argument of drawTextRun selects the pass: 0 draws, while drawTextSample passes 1 to get
// the extent first. The cursor goes in by reference, so callers set it again afterwards instead of
// relying on its value.
void drawTextRunAt(QPainter& painter, const QFont& font, const QString& text, MIntPoint& cursor)
{
    drawTextRun(&painter, font, text, cursor, 0);
}

MExpression tidiedExpression(const char* text)
{
    MExpression expression(text);
    expression.simplify(kSimplifyTidyTerms, nullptr);
    return expression;
}

// The samples are taken by non-const reference because drawPrintableSample requires it. The cursor
// carries the position from one sample to the next.
void drawExpressions(QPainter& painter, std::vector<MExpression>& samples, MIntPoint& cursor)
{
    for (MExpression& sample : samples)
        drawPrintableSample(painter, sample, cursor);
}

// One page of expressions read from texts and simplified.
void printSimplifiedExpressionPage(QPainter& painter, const char* title, std::initializer_list<const char*> texts)
{
    MIntPoint cursor;
    // The qualifier is needed because the using directive for printtest stands further down.
    printtest::startPage(painter, title, cursor);
    std::vector<MExpression> samples;
    // The number of texts is known, so the vector gets its room once and does not move finished
    // expressions while it grows.
    samples.reserve(texts.size());
    for (const char* text : texts)
        samples.push_back(tidiedExpression(text));
    drawExpressions(painter, samples, cursor);
}

} // namespace

namespace printtest {

QString pageTitle(const char* pattern)
{
    // Puts the Qt version into %1 and the platform into %2 in a single call, so a pattern needs
    // both marks. QT_VERSION_STR is the version compiled against, which can differ from the
    // library loaded at run time.
    return QString::fromLatin1(pattern).arg(QLatin1String(QT_VERSION_STR), QLatin1String(kBuildPlatform));
}

// Comes first on a page: it overwrites whatever the cursor held, draws the title, and leaves the
// cursor where the first sample starts. Heights grow upwards, so moving down the page means
// subtracting.
void startPage(QPainter& painter, const char* titlePattern, MIntPoint& cursor)
{
    cursor = MIntPoint(0, kTitleY);
    drawTextRunAt(painter, defaultFont(), pageTitle(titlePattern), cursor);
    // Set from the constants again, not from the cursor left by the title, so the first line does
    // not depend on how the title was drawn.
    cursor = MIntPoint(0, kTitleY - kTitleToFirstLine);
}

QString extentFigures(int width, int height, int depth)
{
    // Fixed field widths keep the figures in columns: 480, 56 and 12 give "W: 480  H: 56  D: 12".
    // A number too long for its field widens the text and is not cut.
    return QString::asprintf("W:%4i  H:%3i  D:%3i", width, height, depth);
}

} // namespace printtest

using namespace printtest;

// Draws one line in three columns' worth of steps: measure, outline and draw the text at kSampleX,
// then print its figures at kFiguresX. The cursor is both input and result: it comes back at its
// old x, one line lower.
void drawTextSample(QPainter& painter, const QFont& font, const QString& text, MIntPoint& cursor)
{
    // Kept because the cursor is moved between the columns, and both the figures and the next line
    // are placed from this point.
    const MIntPoint start = cursor;
    cursor.x = kSampleX;
    // The measuring pass runs first because the outline needs the extent and goes down before the
    // text, which is then drawn over it.
    const MTextExtent extent = drawTextRun(&painter, font, text, cursor, 1);
    drawExtentOutline(&painter, cursor, extent, kOutlineColour);
    drawTextRunAt(painter, font, text, cursor);
    cursor = MIntPoint(kFiguresX, start.y);
    drawTextRunAt(painter, defaultFont(), extentFigures(extent.width(), extent.height(), extent.depth()), cursor);
    // The pitch is fixed and ignores the measured height, so a font much larger than the default
    // would run into the next line. drawPrintableSample steps by the real height instead.
    cursor = MIntPoint(start.x, start.y - kTextLinePitch);
}

void drawSymbolSample(QPainter& painter, const QString& text, MIntPoint& cursor)
{
    drawTextSample(painter, symbolFont(defaultFont(), false), text, cursor);
}

void drawVariableSample(QPainter& painter, const CString& text, MIntPoint& cursor)
{
    // The bytes are read as UTF-8, so names outside ASCII also come through. Otherwise this is a
    // plain text line in the italic form of the default font.
    drawTextSample(painter, italicFont(defaultFont()), text.toQString("UTF-8"), cursor);
}

// The counterpart of drawTextSample for objects of any height. There the cursor's y is the line
// the text is drawn on; here it is the top of the sample, and the drawing line is worked out from
// the ascent.
void drawPrintableSample(QPainter& painter, MPrintable& printable, MIntPoint& cursor)
{
    const MIntPoint start = cursor;
    // A measuring pass, needed before the object can be placed. The cursor is rebuilt from start
    // afterwards, so it does not matter what this call leaves in it.
    const MTextExtent extent = printable.draw(&painter, cursor, 1);
    // Lowers the drawing line by the ascent so that the object's top meets start.y. From a top of
    // 9000, an ascent of 200 puts the line at 8800.
    cursor = MIntPoint(kSampleX, start.y - extent.ascent());
    drawExtentOutline(&painter, cursor, extent, kOutlineColour);
    printable.draw(&painter, cursor, 0);
    // The figures go on the same line as the object, so they stay level with it even when it is
    // tall.
    cursor = MIntPoint(kFiguresX, start.y - extent.ascent());
    drawTextRunAt(painter, defaultFont(), extentFigures(extent.width(), extent.height(), extent.depth()), cursor);
    // Steps down by the measured height plus a gap. With a top of 9000 and a height of 280 the
    // next sample starts at 8720 less the gap, so tall objects do not overlap.
    cursor = MIntPoint(start.x, start.y - extent.height() - kObjectLineGap);
}

// --- fonts -----------------------------------------------------------------------------

void printBaseFontTestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - Base Font (Times New Roman) Print Test", cursor);
    // The last sample is a lone space: it leaves no ink, so the outline and the figures are what
    // show its extent.
    for (const char* text : { "abcdefg", "hijklmn", "opqrstu", "vwxyz", "ABCQWXYZ", "0123456789", "(", ")", " " })
        drawTextSample(painter, defaultFont(), QString::fromLatin1(text), cursor);
}

void printSymbolFontTestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - Symbol Font Print Test", cursor);
    // Turns several symbol codes into one line with a space between neighbours; a single code
    // needs no joining and goes straight through symbolText.
    const auto joined = [](std::initializer_list<int> codes) {
        QStringList parts;
        for (int code : codes)
            parts << symbolText(code);
        return parts.join(QLatin1Char(' '));
    };
    const QString lines[] = {
        QStringLiteral("0123456789"),
        QStringLiteral("-5"),
        QStringLiteral("80 = 6 + 75 - 1.8"),
        symbolText(kSymbolAlpha),
        symbolText(kSymbolCapitalDelta),
        joined({ kSymbolLess, kSymbolLessOrEqual, kSymbolEquals, kSymbolGreaterOrEqual, kSymbolGreater }),
        joined({ kSymbolNotEqual, kSymbolAlmostEqual }),
        joined({ kSymbolCapitalSigma, kSymbolEllipsis }),
        symbolText(kSymbolIntegral),
    };
    for (const QString& line : lines)
        drawSymbolSample(painter, line, cursor);
}

void printVariableFontTestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - Variable Font Print Test", cursor);
    for (const char* text : { "f", "x", "y", "a", "xyz", "fix" })
        drawVariableSample(painter, CString(text), cursor);
}

// --- numbers and terms ---------------------------------------------------------------

void printNumberTestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - MNumber Print Test", cursor);
    MNumber samples[] = { MNumber(21), MNumber(-170), MNumber(3.1415926, 1), MNumber(1, 1), MNumber(0, 1) };
    for (MNumber& sample : samples)
        drawPrintableSample(painter, sample, cursor);
}

void printTermTestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - MTerm Print Test", cursor);
    // Reads a term and simplifies it on request. The first three samples stay exactly as read; the
    // later texts are simplified, among them ones with repeated letters such as fxxy and one with
    // a factor of 1.
    const auto read = [](const char* text, bool simplify) {
        MTerm term(text);
        if (simplify)
            term.simplify(kSimplifySmallest);
        return term;
    };
    // Named symbol codes: 1 pi, 7 capital delta.
    MTerm samples[] = {
        read("-5x", false),
        read("f", false),
        read("infinity", false),
        read("fxxy", true),
        read("MMFWWWWWZl", true),
        MTerm(7, 100, -20),
        MTerm(1, 1, 1),
        read("ffjjppyyggxxMMNNddllFFHHIIJJKKSSTTUUVVWWXXYYZZZ", true),
        read("-5i", true),
        read("1x", true),
        read("1234567890ixxWWQQZZZZZZZZZZZZ", true),
    };
    for (MTerm& sample : samples)
        drawPrintableSample(painter, sample, cursor);
}

// --- expressions ---------------------------------------------------------------------

void printBasicExpressionTestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - Basic MExpression Print Test", cursor);
    // Product signs 202 and 203, quotient style 102.
    const auto withOption = [](const char* text, int code, bool beforeSimplifying) {
        MExpression expression(text);
        if (beforeSimplifying)
            expression.setOptionRecursive(code);
        expression.simplify(kSimplifyTidyTerms, nullptr);
        if (!beforeSimplifying)
            expression.setOptionRecursive(code);
        return expression;
    };
    std::vector<MExpression> samples;
    samples.push_back(MExpression(500));
    for (const char* text : { "5xyyz", "2x+1", "8x-4", "2xy * -9xx" })
        samples.push_back(tidiedExpression(text));
    // The same product as the last of the tidied texts above, so the default sign and the two
    // chosen ones stand one below the other.
    samples.push_back(withOption("2xy * -9xx", 202, false));
    samples.push_back(withOption("2xy * -9xx", 203, false));
    samples.push_back(tidiedExpression("(2x+1)/500"));
    samples.push_back(withOption("(x+1)/2", 102, true));
    // Among these, the power nested five deep and the quotients under an exponent test how raised
    // parts stack and how tall the brackets grow.
    for (const char* text : { "x^n + y^(n-1)", "(x+1)^2zz", "(x+1)(x-1)", "((x+1)(x-1))^2", "(((((x+1)^n)^n)^n)^n)^n",
                              "((x+1)/2)^n", "((x+1)/(2/x))^n" })
        samples.push_back(tidiedExpression(text));
    drawExpressions(painter, samples, cursor);
}

void printFunctions1TestPage(QPainter& painter)
{
    // Where a function takes an index or a base, it comes first: root(n, 10a) is the n-th root of
    // 10a, and log(10, 55ixy) has base 10. The radicals, absolute values and logarithms run
    // through similar operands, from a plain product to a sum with a fraction and a nested call.
    printSimplifiedExpressionPage(painter, "Qt %1 (%2) - Functions 1 MExpression Print Test",
                                  { "sqrt(10a)", "sqrt(aa + bb/2)", "sqrt(sqrt(100 - zz))", "root(n, 10a)",
                                    "root(n, aa + bb/2)", "root(a, root(b, 100 - zz))", "7 + root(6 - n/2, 10a)",
                                    "abs(10a)", "abs(aa + bb/2)", "abs(abs(100 - zz))", "log(10, 55ixy)",
                                    "log(e, 5000)", "log(n, 10a)", "log(n, aa + bb/2)", "log(a, log(b, 100 - zz))",
                                    "7 + log(6 - n/2, 10a)" });
}

void printFunctions2TestPage(QPainter& painter)
{
    // The second six are the inverses of the first six, in the same order and with the same
    // arguments, so sample n pairs with sample n + 6.
    printSimplifiedExpressionPage(painter, "Qt %1 (%2) - Functions 2 MExpression Print Test",
                                  { "sin(x)", "cos(theta)", "tan(pi)", "sec(x/2)", "csc(180 - x)", "cot(y)", "asin(x)",
                                    "acos(theta)", "atan(pi)", "asec(x/2)", "acsc(180 - x)", "acot(y)" });
}

void printFunctions3TestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - Functions 3 MExpression Print Test", cursor);
    const MExpression x("x");
    const MExpression f("f");
    const MExpression n("n");
    // The builders below write into existing slots, so the size must cover the highest index used:
    // 15 for indexes 0 to 14. A slot left unset would still be simplified and drawn.
    std::vector<MExpression> samples(15);
    samples[0] = MExpression("int(4h-r)");
    samples[1] = MExpression("int(4h-r)");
    samples[2] = MExpression("int(int(4h-r))");
    // The first argument receives the result. The three limits pass 0, -1 and 1 as the last
    // argument, so each of those values appears once.
    buildLimit(samples[3], x, MExpression(10), MExpression("xx/(x-10)"), 0);
    buildLimit(samples[4], MExpression("r"), MExpression(0), MExpression("r - 8"), -1);
    // Named symbol codes: 2 theta, 1 pi.
    buildLimit(samples[5], MExpression(MTerm(2, 1, 1)), MExpression(MTerm(1, 1, 1)), MExpression("(theta)^2"), 1);
    buildComposition(samples[6], f, MExpression("g"));
    // The order of a derivative is given here as a whole number, 1 and then 2. The symbolic order
    // n needs the variant that takes an expression, used for the sample after them.
    buildLagrangeDerivativeOfOrder(samples[7], f, x, 1);
    buildLagrangeDerivativeOfOrder(samples[8], f, x, 2);
    buildLagrangeDerivative(samples[9], f, x, n);
    buildLeibnizDerivative(samples[10], MExpression("6xx - 9x"), x, 1);
    buildLeibnizDerivative(samples[11], MExpression("e^W"), MExpression("W"), 2);
    // Again the form for a symbolic order; the Leibniz samples around it pass 1, 2 and 3 as
    // numbers.
    buildLeibnizDerivativeOf(samples[12], MExpression("2^(2m + 1)"), MExpression("m"), n);
    buildLeibnizDerivative(samples[13], MExpression("y"), x, 1);
    buildLeibnizDerivative(samples[14], MExpression("y"), x, 3);
    // Tidying waits until the slots are filled, so built and parsed samples go through the same
    // step before drawing.
    for (MExpression& sample : samples)
        sample.simplify(kSimplifyTidyTerms, nullptr);
    drawExpressions(painter, samples, cursor);
}

void printSubscriptsTestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - Subscripts Print Test", cursor);
    std::vector<MExpression> samples;
    // Three ways to write a subscript: a digit straight after the name (x1), an underscore (a_a),
    // and an underscore with brackets for a longer one (x_[n/2]). Unlike the pages made by
    // printSimplifiedExpressionPage, these are drawn as read, without tidying.
    for (const char* text : { "x1 + x2 + x3 + x4", "a_a - b_b - f_W/(Z2 - Z1)", "(1 + x_[n/2] + y_[n/(n/2)])/(x^(n+1))",
                              "log((pi_[(2x+1)/(x1-1)])^(x/2+50), omega_9)" })
        samples.push_back(MExpression(text));
    drawExpressions(painter, samples, cursor);
}

void printMatricesTestPage(QPainter& painter)
{
    // A matrix is a list of rows, so [[1, 2, 3, 4]] is one row and [[1], [2], [3], [4]] one
    // column. In the product a 2 by 2 matrix meets a 2 by 4 one; the inner sizes agree, and the
    // result would be 2 by 4.
    printSimplifiedExpressionPage(
        painter, "Qt %1 (%2) - Matrices Print Test",
        { "[[1, 2], [3, 4]]", "[[1, 2, 3, 4]]", "[[1], [2], [3], [4]]", "c+[[w, x], [y, z]]", "b+[[w, x, y, z]]",
          "c+[[w], [x], [y], [z]]",
          "[[20x-40, (x/2)^3, x], [3, 1+2+3+4+5+6, (1-2/3)/(2/3+1)], [x+1, x-1, 1/(1/(1/x))]]",
          "([[-7, 2], [0, 3]] * [[x, 9, 4g, p-1], [0, 1, 2/3, 1]])/2", "det([[80, -4], [1, 500]])" });
}

void printSummationsTestPage(QPainter& painter)
{
    // Several bounds are themselves expressions: 10000-10000+1 amounts to 1, and 50/2 to 25. In
    // the nested sum the inner upper bound is the outer x, so the inner sum depends on the outer
    // one.
    printSimplifiedExpressionPage(painter, "Qt %1 (%2) - Summations Print Test",
                                  { "[sum from [x = 1] to [100] of [xx]]",
                                    "[sum from [x = -100000] to [0] of [xx+1]]",
                                    "[sum from [x = 0] to [10000-10000+1] of [x]]",
                                    "[sum from [x = 1/2] to [50] of [x]]",
                                    "[sum from [x = 1] to [50/2] of [x]]",
                                    "[sum from [x = 1] to [50/2] of [(x+1)/2/2]]",
                                    "[sum from [x = 1] to [50] of [[sum from [y = 1] to [x] of [xy]]]]",
                                    "[sum from [x = 1] to [100] of [xx]]^2",
                                    "1+[sum from [x = 1] to [100] of [xx]]^2",
                                    "2/(1+[sum from [x = 1] to [100] of [xx]]^2)" });
}

void printIntegralsTestPage(QPainter& painter)
{
    // The number of arguments decides their meaning: the integrand alone, then integrand and
    // variable, then integrand with two bounds, and with four the variable stands between the
    // integrand and the bounds, as in x, -PI, PI.
    printSimplifiedExpressionPage(painter, "Qt %1 (%2) - Integrals Print Test",
                                  { "integral(2x+1)", "integral(2xy+1, y)", "integral((x/2)^2 + 1)",
                                    "integral((x/2)^2/2)", "integral((x/2)^2/2/2)", "integral((1/3)aa)",
                                    "integral(ln(z), -5, 5)", "integral(log(3, e^x), x, -PI, PI)",
                                    "integral(2sin(theta)-theta/2, 0, 2*PI)", "integral(integral(1/xx))",
                                    "integral(2/root(3, x)) / 20" });
}

void printEvaluationsTestPage(QPainter& painter)
{
    // The first two samples share f and a and differ in the number of arguments, which puts the
    // two-argument and three-argument forms side by side.
    printSimplifiedExpressionPage(painter, "Qt %1 (%2) - Evaluations Print Test",
                                  { "eval(f, a)", "eval(f, a, a)", "eval(compose(f, g), a)", "eval(f + g, a)",
                                    "eval(f/g, a)", "eval(2aa-25, a, a)", "eval(f, x/2)", "eval(compose(f, g), xx)",
                                    "eval(f/g, xx/2)", "eval(2x-xx, -50, 50)" });
}

// --- relations -------------------------------------------------------------------------

void printEquationsTestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - Equations Print Test", cursor);
    const char* const texts[] = {
        "5x = -20",
        "1-5/x = (1/(2x-5))^n",
        "x = (-b + sqrt(bb-4abc))/2a",
        "e^(pi*i) = -1",
        "e = lim(n, INFINITY, (1+1/n)^n)",
        "leibniz(1, e^x, x) = e^x",
        "cc = aa + bb -2ab*cos(C)",
        "a/sin(A) = b/sin(B)",
        "[sum from [x=0] to [n] of [x]] = (n(n+1))/2",
        "[sum from [n=0] to [infinity] of [r^n]] = 1/(1-r)",
        "eval(f, a) = eval(f, a) + eval(lagrange(1, f), a)(x-a) + eval(lagrange(2, f), a)/2*(x-a)^2 + raisedellipsis",
    };
    // Equations are read, tidied and drawn one at a time, so one object is alive per round; the
    // cursor alone links a sample to the next.
    for (const char* text : texts) {
        MEquation equation(text);
        equation.simplify(kSimplifyTidyTerms, nullptr);
        drawPrintableSample(painter, equation, cursor);
    }
}

void printInequalitiesTestPage(QPainter& painter)
{
    MIntPoint cursor;
    startPage(painter, "Qt %1 (%2) - Inequalities Print Test", cursor);
    // Covers the five relation signs the reader is given here, with <> for "not equal", and ends
    // with a fraction inside a fraction: (1/2)/3 equals 1/6.
    for (const char* text : { "n > 0", "a >= 0", "m < 10", "b <= 10", "x <> x + 1", "x/2 < (1/2)/3" }) {
        MInequality inequality(text);
        inequality.simplify(kSimplifyTidyTerms, nullptr);
        drawPrintableSample(painter, inequality, cursor);
    }
}
