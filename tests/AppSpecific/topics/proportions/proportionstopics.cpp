/*
 * Recomputes the answers of three generated topics from the question body alone and reports the
 * first disagreement. Proportions are checked in floating point through their cross product, the
 * two percent topics in integer fractions read back from the printed sentence. Each answer rule
 * returns an empty string when the question holds and a message otherwise, so an empty string
 * means success. The topic functions hand these rules to the kit together with a setter of
 * out-of-range values and a test of what those values became, and the case functions list option
 * sets beyond the presets.
 */
#include "proportionstopics.h"

#include "topics/proportions/mpercentchangegenerator.h"
#include "topics/proportions/mpercentgenerator.h"
#include "topics/proportions/mproportionsgenerator.h"

#include "questions/mexpquestion.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "topics/algebra1topics.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// Each value lies beyond its control's last position. The setters below also negate the size and
// radio values to reach the lower end.
constexpr qint32 kBadSize = 99;
constexpr qint32 kBadRadio = 7;
constexpr qint32 kBadFlag = 5;

// Null for an empty list and for a list of two or more, so callers test one pointer instead of the
// count.
const MMathObject* onlyObject(const MMathList& list)
{
    return list.count() == 1 ? list.at(0) : nullptr;
}

// A body that is not a single text object gives an empty string. The percent rules then find no
// numbers in it and report the question instead of crashing.
QString textOf(const MMathList& list)
{
    const MMathObject* o = onlyObject(list);
    return o && o->type() == kMathObjectText ? o->toText().toQString() : QString();
}

// --- solving proportions -------------------------------------------------------------------

bool solutionValue(const MMathList& list, double& value)
{
    const MMathObject* o = onlyObject(list);
    if (!o || o->type() != kMathObjectSolutionSet)
        return false;
    // The type test above is what makes this cast valid; keep the two together.
    const auto* set = static_cast<const MSolutionSet*>(o->getObject());
    MExpression v;
    // The order matters: kind and count are settled before the first solution is fetched, and the
    // value is evaluated last. An empty set, a set of two solutions or one that does not evaluate
    // gives false.
    return set->kind() == kSolutionList && set->count() == 1 && set->solutionAt(0, v) && v.evaluate(&value);
}

// The proportion's cross product X1 X4 - X3 X2 at x: linear in x, so that a
// rounded answer lies within half a hundredth of its zero.
bool crossProduct(const MEquation& e, char letter, double x, double& out)
{
    const MExpression& l = e.left();
    const MExpression& r = e.right();
    // Without a quotient on both sides there are no four terms to multiply, so child(0) and
    // child(1) are read after this test.
    if (l.kind() != kExpressionQuotient || r.kind() != kExpressionQuotient)
        return false;
    double x1 = 0, x2 = 0, x3 = 0, x4 = 0;
    if (!l.child(0).evaluate(&x1, letter, x) || !l.child(1).evaluate(&x2, letter, x)
        || !r.child(0).evaluate(&x3, letter, x) || !r.child(1).evaluate(&x4, letter, x))
        return false;
    // For x/2 = 1/3 this is 3x - 2, which is zero at x = 2/3. Multiplying out avoids dividing by a
    // denominator that holds the letter.
    out = x1 * x4 - x3 * x2;
    return true;
}

// An exact solution passes whatever the flag says. A rounded one passes when the cross product
// changes sign within half a hundredth either side of v. For x/2 = 1/3 and v = 0.67 the product is
// about -0.005 at 0.665 and 0.025 at 0.675, so the true zero lies between and 0.67 is accepted.
bool solves(const MEquation& e, char letter, double v, bool rounded)
{
    // The extra 1e-9 keeps a solution that sits right on the half hundredth, such as 0.125 shown
    // as 0.13, inside the interval despite floating-point error.
    constexpr double kHalfHundredth = 0.005 + 1e-9;
    double at = 0;
    if (!crossProduct(e, letter, v, at))
        return false;
    if (std::fabs(at) < 1e-9)
        return true;
    double below = 0;
    double above = 0;
    return rounded && crossProduct(e, letter, v - kHalfHundredth, below)
        && crossProduct(e, letter, v + kHalfHundredth, above) && (below <= 0) != (above < 0);
}

// Finds the letter, reads the marked choice as one number and tests it in the equation, then makes
// sure that no other choice solves the equation exactly.
QString proportionAnswer(const MExpQuestion& q)
{
    const MMathObject* body = onlyObject(q.bodyList());
    if (!body || body->type() != kMathObjectEquation)
        return QStringLiteral("the body is not one equation");
    const auto& e = *static_cast<const MEquation*>(body->getObject());
    // The letter may stand on either side, so the right side is asked when the left one yields
    // none.
    char letter = e.left().getSingleVariable();
    if (!letter)
        letter = e.right().getSingleVariable();
    double v = 0;
    if (!letter || !solutionValue(q.choiceAt(q.getCorrectIndex()), v))
        return QStringLiteral("no letter or no single answer");
    // A rounded answer can lose its decimal point: 2.997 to hundredths is 3. Values that are whole
    // hundredths therefore count as possibly rounded too, while a fraction such as 1/3 has to
    // solve the equation exactly.
    const bool rounded = q.getChoiceText(q.getCorrectIndex()).find('.') >= 0
        || std::fabs(v * 100 - std::round(v * 100)) < 1e-9;
    if (!solves(e, letter, v, rounded))
        return QStringLiteral("%1 does not solve the proportion").arg(v);
    for (int i = 0; i < q.getNumChoices(); ++i) {
        double w = 0;
        // Wrong choices are held to the exact solution here, hence false. Near misses that would
        // round to the answer are left to the exactValue rule set in proportionsTopic. A choice
        // that is not a single number cannot solve the equation and is passed over.
        if (i != q.getCorrectIndex() && solutionValue(q.choiceAt(i), w) && solves(e, letter, w, false))
            return QStringLiteral("choice %1 solves it too").arg(i);
    }
    return QString();
}

// --- exact decimals --------------------------------------------------------------------------

// A non-negative rational n / d.
struct Exact
{
    long long n = 0;
    long long d = 1;
};

// The digits without the point become the numerator and each decimal place multiplies the
// denominator by ten: "12.50" gives 1250/100, "7" gives 7/1. Nothing is reduced, so compare two of
// these by cross-multiplying, not field by field.
Exact readDecimal(const QString& text)
{
    Exact e;
    const int dot = text.indexOf(QLatin1Char('.'));
    const QString digits = QString(text).remove(QLatin1Char('.'));
    e.n = digits.toLongLong();
    for (int k = dot < 0 ? 0 : text.size() - dot - 1; k > 0; --k)
        e.d *= 10;
    return e;
}

// The factor k goes into the numerator, and the result is left unreduced.
Exact times(const Exact& a, const Exact& b, long long k = 1)
{
    return { a.n * b.n * k, a.d * b.d };
}

// a / b times k, by multiplying with the reciprocal. b must not be zero, since its numerator
// becomes the denominator.
Exact over(const Exact& a, const Exact& b, long long k = 1)
{
    return { a.n * b.d * k, a.d * b.n };
}

// Rounded half away from zero to the places, written without trailing zeros.
QString roundedText(const Exact& e, int places)
{
    long long scale = 1;
    for (int k = 0; k < places; ++k)
        scale *= 10;
    // floor(n / d * scale + 1/2), in 128 bits.
    const __int128 top = __int128(e.n) * scale * 2 + e.d;
    // Doubling both parts turns the added half into the integer e.d. For 2/3 to two places: (2 *
    // 100 * 2 + 3) / (3 * 2) = 403 / 6, which truncates to 67 and prints as 0.67.
    const long long r = static_cast<long long>(top / (__int128(e.d) * 2));
    QString text = QString::number(r / scale);
    if (places > 0 && r % scale) {
        // The remainder has lost its leading zeros: 1.05 leaves 5, which must be padded to "05" or
        // it would print as 1.5. The remainder is not zero here, so the loop below stops at a
        // nonzero digit.
        QString fraction = QString::number(r % scale).rightJustified(places, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        text += QLatin1Char('.') + fraction;
    }
    return text;
}

// Strictly greater, so a value equal to k passes a limit. Cross-multiplying needs no division and
// relies on the denominator not being negative.
bool above(const Exact& e, long long k)
{
    return e.n > k * e.d;
}

// The quantities of a sentence: "$12.50", "3 inches", "12%".
struct Quantity
{
    Exact value;
    QString unit;
    bool percent = false;
};

// Collects the numbers in reading order, which the callers use to tell part from whole and start
// from end. Units keep their leading space and are brought to the plural, so "1 inch" and "3
// inches" compare as like units.
QList<Quantity> quantities(const QString& text)
{
    // The word boundaries after ft and m stop a unit from being cut out of a longer word: "5 more"
    // is a bare 5, not 5 m.
    static const QRegularExpression number(
        QStringLiteral("(\\$)?(\\d+(?:\\.\\d+)?)(%| minutes?| miles?| ft\\b| m\\b| grams?| tons?| inch(?:es)?| hours?)?"));
    QList<Quantity> found;
    auto it = number.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        Quantity q;
        q.value = readDecimal(m.captured(2));
        q.percent = m.captured(3) == QLatin1String("%");
        // A dollar sign in front wins over anything after the number. A percent carries its flag
        // and an empty unit, so callers must test the flag to tell it from a plain number.
        q.unit = m.captured(1).isEmpty() ? (q.percent ? QString() : m.captured(3)) : QStringLiteral("$");
        // One unit, whichever number it goes with.
        if (q.unit == QLatin1String(" inch"))
            q.unit = QStringLiteral(" inches");
        else if (!q.unit.isEmpty() && q.unit != QLatin1String("$") && !q.unit.endsWith(QLatin1Char('s'))
                 && q.unit != QLatin1String(" ft") && q.unit != QLatin1String(" m"))
            q.unit += QLatin1Char('s');
        found << q;
    }
    return found;
}

// The text in number is what gets printed; value serves just to choose between singular and
// plural.
QString withUnit(const QString& number, const QString& unit, const Exact& value)
{
    if (unit == QLatin1String("$")) {
        if (!number.contains(QLatin1Char('.')))
            return QLatin1Char('$') + number;
        // Money shows either no decimals or two: "12" becomes $12 and "12.5" becomes $12.50. This
        // counts on number having at most two places, which roundedAnswer ensures.
        const int places = number.size() - number.indexOf(QLatin1Char('.')) - 1;
        return QLatin1Char('$') + number + QString(2 - places, QLatin1Char('0'));
    }
    if (unit.isEmpty())
        return number;
    // Holds for exactly one, so 0.5 takes the plural. Units outside the table, such as " ft", stay
    // as they are.
    const bool one = value.n == value.d;
    QString u = unit;
    static const struct
    {
        const char* singular;
        const char* plural;
    } kNames[] = { { " minute", " minutes" }, { " gram", " grams" }, { " ton", " tons" },
                   { " inch", " inches" },   { " mile", " miles" },   { " hour", " hours" } };
    for (const auto& n : kNames) {
        if (u == QLatin1String(n.singular) || u == QLatin1String(n.plural))
            u = QLatin1String(one ? n.singular : n.plural);
    }
    return number + u;
}

// roundPercentAnswer: tenths above 2 without money, else hundredths.
QString roundedAnswer(const Exact& x, const QString& unit)
{
    // 33.333 becomes 33.3, while 1.256 becomes 1.26 and $33.333 becomes $33.33.
    const int places = above(x, 2) && unit != QLatin1String("$") ? 1 : 2;
    const QString number = roundedText(x, places);
    // The printed number decides the plural, not x: 0.999 inches rounds to 1 and must read "1
    // inch".
    return withUnit(number, unit, readDecimal(number));
}

} // namespace

// --- percents --------------------------------------------------------------------------------

QString percentProblem(const MExpQuestion& q)
{
    const QString text = textOf(q.bodyList());
    const QList<Quantity> found = quantities(text);
    if (found.size() != 2)
        return QStringLiteral("the sentence \"%1\" does not hold two numbers").arg(text);
    QString expected;
    // Signature entry 1 tells what is asked for: 0 the percent, 1 the part, anything else the
    // whole.
    const int kind = q.getSignature()[1];
    // Matters for kind 0 alone. "What percent of 12 is 3?" names the whole first, "3 is what
    // percent of 12?" the part.
    const bool partFirst = text.startsWith(QLatin1String("What")) ? false : true;
    if (kind == 0) {
        // "part is what percent of whole?" or "What percent of whole is part?"
        const Quantity& part = partFirst ? found[0] : found[1];
        const Quantity& whole = partFirst ? found[1] : found[0];
        if (part.unit != whole.unit || part.percent || whole.percent)
            return QStringLiteral("the two quantities of \"%1\" differ in unit").arg(text);
        // 3 of 12 gives 300/12, which prints as 25%.
        const Exact percent = over(part.value, whole.value, 100);
        if (above(percent, 800))
            return QStringLiteral("\"%1\" asks for more than 800%").arg(text);
        expected = roundedAnswer(percent, QString()) + QLatin1Char('%');
    } else {
        const bool percentFirst = found[0].percent;
        const Quantity& percent = percentFirst ? found[0] : found[1];
        const Quantity& given = percentFirst ? found[1] : found[0];
        if (!percent.percent || given.percent)
            return QStringLiteral("\"%1\" holds no percent and quantity").arg(text);
        // For 15% of 40 the product is 600, and the next line divides it by 100 to get 6. The
        // other way round, 6 is 15% of 6 * 100 / 15 = 40.
        const Exact x = kind == 1 ? times(percent.value, given.value) : over(given.value, percent.value, 100);
        const Exact scaled = kind == 1 ? Exact{ x.n, x.d * 100 } : x;
        expected = roundedAnswer(scaled, given.unit);
    }
    const int correct = q.getCorrectIndex();
    // The comparison is by text, so a wrong unit, plural or number of decimals fails as surely as
    // a wrong value.
    if (q.getChoiceText(correct).toQString() != expected)
        return QStringLiteral("\"%1\": the answer is %2, not %3").arg(text, expected, q.getChoiceText(correct).toQString());
    for (int i = 0; i < q.getNumChoices(); ++i) {
        if (i != correct && q.getChoiceText(i).toQString() == expected)
            return QStringLiteral("\"%1\": choice %2 is the answer").arg(text).arg(i);
    }
    return QString();
}

// --- percent of change --------------------------------------------------------------------------

QString percentChangeProblem(const MExpQuestion& q, int rounding)
{
    const QString text = textOf(q.bodyList());
    const QList<Quantity> found = quantities(text);
    if (!text.startsWith(QLatin1String("From ")) || found.size() != 2 || found[0].unit != found[1].unit)
        return QStringLiteral("\"%1\" is not a change between two like quantities").arg(text);
    const Exact a = found[0].value;
    const Exact b = found[1].value;
    // Both quantities are brought to the common denominator a.d * b.d, which then cancels. From
    // 2.5 to 4 gives 25 and 40, a change of 15 * 100 / 25 = 60% increase.
    const long long an = a.n * b.d;
    const long long bn = b.n * a.d;
    if (an == bn)
        return QStringLiteral("\"%1\" changes nothing").arg(text);
    const Exact change{ std::llabs(bn - an) * 100, an };
    // A start of zero makes the denominator zero, and this test then reports the question before
    // roundedText could divide by it.
    if (above(change, 400))
        return QStringLiteral("\"%1\" changes by more than 400%").arg(text);
    const QString direction = bn > an ? QStringLiteral("% increase") : QStringLiteral("% decrease");
    const QString answer = q.getChoiceText(q.getCorrectIndex()).toQString();
    QStringList expected;
    // With rounding -1 both forms are allowed: from 3 to 4 may be stated as 33% or 33.3% increase.
    if (rounding != 1)
        expected << roundedText(change, 0) + direction;
    if (rounding != 0)
        expected << roundedText(change, 1) + direction;
    if (!expected.contains(answer))
        return QStringLiteral("\"%1\": the answer is %2, not %3").arg(text, expected.join(QStringLiteral(" or ")), answer);
    for (int i = 0; i < q.getNumChoices(); ++i) {
        if (i != q.getCorrectIndex() && q.getChoiceText(i).toQString() == answer)
            return QStringLiteral("\"%1\": choice %2 is the answer").arg(text).arg(i);
    }
    return QString();
}

// --- the topics -----------------------------------------------------------------------------------

// Out-of-range values: sizes outside the table make 13; a set loads each value
// at the nearer end of its control (the size slider's first or last position,
// a radio group's first or last button, a flag set).

namespace {

// The proportion's exact solution: the zero of its cross product, which is
// linear in the letter.
bool exactProportionSolution(const MExpQuestion& q, double& exact)
{
    const MMathObject* body = onlyObject(q.bodyList());
    if (!body || body->type() != kMathObjectEquation)
        return false;
    const auto& e = *static_cast<const MEquation*>(body->getObject());
    char letter = e.left().getSingleVariable();
    if (!letter)
        letter = e.right().getSingleVariable();
    double at0 = 0;
    double at1 = 0;
    // Equal values at 0 and 1 mean that the letter cancels out, which leaves no single zero to
    // return and would divide by zero below.
    if (!letter || !crossProduct(e, letter, 0, at0) || !crossProduct(e, letter, 1, at1) || at1 == at0)
        return false;
    // The zero of the line through the samples at 0 and 1. For x/2 = 1/3 they are -2 and 1, giving
    // 2 / 3.
    exact = -at0 / (at1 - at0);
    return true;
}

} // namespace

MTopicKitTopic proportionsTopic()
{
    using G = MProportionsGenerator;
    MTopicKitTopic topic = kitTopic<G>(
        "MProportionsGenerator", proportionAnswer,
        [](G& g) {
            g.m_nNumberSize = kBadSize;
            g.m_nNumberFormat = kBadRadio;
            // Negative, so that this control is tried below its first button while the others are
            // tried above their last; the test after it expects 0 here and the last button
            // elsewhere.
            g.m_nAnswerFormat = -kBadRadio;
            g.m_nComplexity = kBadRadio;
            g.m_nQuestionType = g.m_bAllowNegative = g.m_bCoefNotOne = kBadFlag;
        },
        [](const G& g) {
            return g.m_nNumberSize == 8 && g.m_nNumberFormat == 1 && g.m_nAnswerFormat == 0 && g.m_nComplexity == 3
                && g.m_bCoefNotOne == 1;
        });
    // A decimal answer is the solution rounded to hundredths: no wrong
    // choice may round it too.
    topic.choiceRules.exactValue = exactProportionSolution;
    return topic;
}

MTopicKitTopic percentTopic()
{
    using G = MPercentGenerator;
    MTopicKitTopic topic = kitTopic<G>(
        "MPercentGenerator", percentProblem,
        [](G& g) {
            // The size goes below the slider here and has to load as 0; the other two topics push
            // it above and expect 8.
            g.m_nNumberSize = -kBadSize;
            g.m_nComplexity = kBadRadio;
            g.m_nQuestionType = g.m_bAbove100 = g.m_bBelow1 = g.m_bUseUnits = kBadFlag;
        },
        [](const G& g) { return g.m_nNumberSize == 0 && g.m_nComplexity == 3 && g.m_bUseUnits == 1; });
    return topic;
}

MTopicKitTopic percentChangeTopic()
{
    using G = MPercentChangeGenerator;
    // The rule receives the question without its options, so it cannot know which rounding was
    // chosen and passes -1 to accept either.
    return kitTopic<G>(
        "MPercentChangeGenerator", [](const MExpQuestion& q) { return percentChangeProblem(q, -1); },
        [](G& g) {
            g.m_nNumberSize = kBadSize;
            g.m_nRounding = kBadRadio;
            g.m_nQuestionType = g.m_bAbove100 = g.m_bBelow2 = g.m_bUseUnits = kBadFlag;
        },
        [](const G& g) { return g.m_nNumberSize == 8 && g.m_nRounding == 1 && g.m_bBelow2 == 1; });
}

// Each case sets just the fields that matter to it. Sizes 0 and 8 are the two ends of the slider,
// as the load tests above expect them.
QList<MTopicOptions> proportionsCases()
{
    using G = MProportionsGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("exact fractions, one binomial, leading primes", [](G& g) {
        g.m_nAnswerFormat = 0;
        g.m_nComplexity = 1;
        g.m_bCoefNotOne = 1;
        g.m_bAllowNegative = 1;
    }) << topicCase<G>("decimal numbers, monomial and binomial", [](G& g) {
        g.m_nNumberFormat = 1;
        g.m_nComplexity = 2;
        g.m_nNumberSize = 8;
    }) << topicCase<G>("exact, two binomials, smallest", [](G& g) {
        g.m_nAnswerFormat = 0;
        g.m_nComplexity = 3;
        g.m_nNumberSize = 0;
        g.m_bCoefNotOne = 1;
    });
    return cases;
}

QList<MTopicOptions> percentCases()
{
    using G = MPercentGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("units, largest", [](G& g) {
        g.m_bUseUnits = 1;
        g.m_nNumberSize = 8;
    }) << topicCase<G>("find the whole with units, small percents", [](G& g) {
        g.m_bUseUnits = 1;
        g.m_nComplexity = 2;
        g.m_bAbove100 = 0;
    }) << topicCase<G>("find the percent, no percents beyond 1 to 100", [](G& g) {
        g.m_nComplexity = 0;
        g.m_bAbove100 = g.m_bBelow1 = 0;
        g.m_nNumberSize = 0;
    });
    return cases;
}

// The nearest percent is tried at both ends of the size slider.
QList<MTopicOptions> percentChangeCases()
{
    using G = MPercentChangeGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("units, nearest percent, largest", [](G& g) {
        g.m_bUseUnits = 1;
        g.m_nRounding = 0;
        g.m_nNumberSize = 8;
        g.m_bAbove100 = g.m_bBelow2 = 1;
    }) << topicCase<G>("smallest, nearest percent", [](G& g) {
        g.m_nRounding = 0;
        g.m_nNumberSize = 0;
    });
    return cases;
}
