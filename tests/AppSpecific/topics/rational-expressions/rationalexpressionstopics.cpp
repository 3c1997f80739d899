/*
 * Describes four kinds of rational-expression question to the topic kit and judges the questions
 * their generators make. Each topic pairs an answer rule with a function that loads out-of-range
 * settings and one that tests what became of them; a matching case list adds option sets to the
 * presets. The rules read body and choices, compare values numerically at sample points, and
 * return an empty string for a good question or a message naming the fault. Separately, one shared
 * object collects counts from the kit's sweep, and the look checks at the end read their shares
 * from it.
 */
#include "rationalexpressionstopics.h"
#include "choicerules.h"

#include "topics/rational-expressions/maddrationalexpgenerator.h"
#include "topics/rational-expressions/mmultrationalexpgenerator.h"
#include "topics/rational-expressions/mrationalequationsgenerator.h"
#include "topics/rational-expressions/msimplifyrationalexpgenerator.h"

#include "questions/mexpquestion.h"
#include "foundation/cobject.h"
#include "generators/mgenerator.h"
#include "generators/mqueryoptions.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/msolutionset.h"
#include "util/mrandom.h"


#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The points are non-integers of both signs, so they miss integer zeros of a denominator. A point
// where either expression has no finite value is dropped, which is why there are more of them than
// the two sameRationalValue needs.
constexpr double kSamples[] = { 1.4142, -2.7183, 3.1416, -0.5772, 6.0221, 0.3010, -4.6692 };
// Used only where an answer is compared with its body. Wrong choices are compared with the answer
// at the strict default, so a merely similar value is not taken for the same one.
constexpr double kLooseTolerance = 1e-7;
// Values no control of the dialogs offers. The topics read the radio
// indexes and flags outside their controls as the defaults; a size loads at
// the nearer end of its slider (the largest, 8 or 10 positions).
constexpr qint32 kBadSize = 99;
// What a set loaded from the out-of-range values holds when it is not what
// the topic makes of them.
constexpr char kOutOfRangeAsTheTopicSays[] = "the out-of-range values did not load as the topic says";
// The simplifying topic's complexity is the one radio index below that is expected at its last
// button, 3; the others must come back as their defaults.
constexpr qint32 kBadRadio = 7;
constexpr qint32 kBadFlag = 5;

bool valueAt(const MExpression& e, double x, double& out)
{
    // Each letter its own value, so that two-letter expressions compare too.
    MExpression at(e);
    // The value depends on the letter alone, not on its place in the expression, so two
    // expressions being compared give the same letter the same number. At x = 1.4142, a stays
    // 1.4142 and c becomes 1.4142 + 2 * 0.1377 = 1.6896.
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        if (at.hasVariable(letter))
            at.substituteVariable(letter, MExpression(x + 0.1377 * (letter - 'a')), 0);
    }
    // A division by zero may show up as a failed evaluation or as an infinite or NaN result; both
    // count as undefined here, and the caller skips the point.
    return at.evaluate(&out) && std::isfinite(out);
}

// The tolerance is relative for large values and absolute below 1, since the scale never drops
// under 1. For values near 200 a difference of up to 2e-9 passes; near 0 the limit is 1e-11.
bool closeEnough(double a, double b)
{
    return std::fabs(a - b) <= 1e-11 * std::max({ 1.0, std::fabs(a), std::fabs(b) });
}

QString choiceText(const MExpQuestion& q, int i)
{
    return q.getChoiceText(i).toQString();
}

// Compares item by item, so the text must be a whole item of the list; a longer item that merely
// contains it is not meant to match.
bool holdsText(const MMathList& list, const char* text)
{
    const MMathObject wanted(text);
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i)->isEqual(wanted))
            return true;
    }
    return false;
}

// The body's one quotient and its shown denominator.
bool bodyQuotient(const MExpQuestion& q, MExpression& body, MExpression& denominator)
{
    const MExpression* e = firstExpression(q.bodyList());
    if (!e || q.bodyList().count() != 1)
        return false;
    // body is filled before the denominator is asked for, so on a false result it may already be
    // set. Callers must test the result before using either output.
    body = *e;
    return e->getDenominator(denominator);
}

// "Simplifying and excluded values": the reduced form equals the body away
// from its excluded values and keeps no common factor; the excluded values
// zero the shown denominator, as many as it has distinct real zeros (the
// sampled sign changes and double roots are SymPy's to count); no wrong
// choice agrees with the answer.
QString simplifyRule(const MExpQuestion& q)
{
    MExpression body;
    MExpression denominator;
    if (!bodyQuotient(q, body, denominator))
        return QStringLiteral("the body is not one quotient");
    const MMathList& answer = q.choiceAt(q.getCorrectIndex());
    const MExpression* reduced = firstExpression(answer);
    const MSolutionSet* zeros = firstSolutionSet(answer);
    const QString text = q.getChoiceText(q.getCorrectIndex()).toQString();
    // Either part of the answer may be absent, as a question can ask for the reduced form, the
    // excluded values or both. Each part is checked only if present, and the test further down
    // rejects an answer with neither.
    if (reduced) {
        // Near a zero of a denominator (6.0221 in (a - 6)/(a² - 12a + 36)) the
        // unreduced body loses digits: it agrees with the answer more loosely.
        if (!sameRationalValue(*reduced, body, kLooseTolerance))
            return QStringLiteral("the answer %1 is not the body's value").arg(text);
        if (!inLowestTerms(*reduced))
            return QStringLiteral("the answer %1 is not in lowest terms").arg(text);
    }
    // The statement takes the place of a solution set, so it is accepted only when the denominator
    // holds no letter, as in (3x + 6)/3.
    const bool noneStated = holdsText(answer, "No excluded values.");
    if (zeros) {
        if (!everyValueZeroes(*zeros, denominator))
            return QStringLiteral("an excluded value of %1 does not zero the denominator").arg(text);
    } else if (noneStated && denominator.countVariables(false, false) != 0) {
        return QStringLiteral("\"No excluded values.\" for a denominator with a letter");
    }
    if (!reduced && !zeros && !noneStated)
        return QStringLiteral("the answer %1 holds neither a reduced form nor excluded values").arg(text);
    // An answer with both parts must be exactly three items: the reduced form, the separator, then
    // the values or the statement that there are none. Positions matter here, whereas the readers
    // above find the parts by type.
    if (reduced && (zeros || noneStated) && (answer.count() != 3 || !answer.at(1)->isEqual(MMathObject(" ;  "))))
        return QStringLiteral("the two parts of %1 are not joined by \" ;  \"").arg(text);
    for (int i = 0; i < q.getNumChoices(); ++i) {
        if (i == q.getCorrectIndex())
            continue;
        const MExpression* e = firstExpression(q.choiceAt(i));
        const MSolutionSet* s = firstSolutionSet(q.choiceAt(i));
        // Two absent expressions count as the same. The first test also makes the dereference of
        // reduced valid: once e is known to be present, so is reduced.
        const bool sameExpression = (e == nullptr) == (reduced == nullptr) && (!e || sameRationalValue(*e, *reduced));
        // Two sets match when the choice's values all zero the denominator and are as many as the
        // answer's. For (x - 2)(x + 3) with answer {2, -3}, the choice {2, 3} differs because 3 is
        // no zero, and {2} differs by its count. If a set is missing on either side, the parts
        // match only when it is missing on both.
        const bool sameZeros = s && zeros ? everyValueZeroes(*s, denominator) && s->count() == zeros->count()
                                          : (s == nullptr) == (zeros == nullptr);
        // Both parts must agree before a choice is rejected, so a wrong choice may share the
        // correct reduced form as long as its excluded values differ, and the other way round.
        if (sameExpression && sameZeros)
            return QStringLiteral("the wrong choice %1 is the answer %2").arg(choiceText(q, i), text);
    }
    return QString();
}

// Searches the whole tree, because a zero denominator can sit inside a larger expression, as in 2
// + 1/(x - x). Equivalence to 0 is tested rather than the printed form, so a denominator that only
// cancels to 0 is meant to be found too.
bool denominatorIsZero(const MExpression& e)
{
    MExpression d;
    if (e.getDenominator(d) && d.isEquivalentTo(MExpression(0)))
        return true;
    for (int k = 0; k < e.childCount(); ++k) {
        if (denominatorIsZero(e.child(k)))
            return true;
    }
    return false;
}

// Sorting makes the comparison independent of the order in which a set lists its values: {3, -1}
// and {-1, 3} both give -1, 3.
QList<double> setValues(const MSolutionSet& set)
{
    QList<double> values;
    for (int i = 0; i < set.count(); ++i) {
        MExpression v;
        double d = NAN;
        if (set.solutionAt(i, v))
            v.evaluate(&d);
        values << d;
    }
    std::sort(values.begin(), values.end());
    return values;
}

// Rational equations: the set is never empty, its first value has no
// radical, every value satisfies the equation and zeroes no denominator;
// no wrong choice holds the answer's values.
QString equationRule(const MExpQuestion& q)
{
    const MMathList& body = q.bodyList();
    // The type has to be tested before the cast below, since static_cast checks nothing at run
    // time.
    if (body.count() != 1 || body.at(0)->type() != kMathObjectEquation)
        return QStringLiteral("the body is not one equation");
    const auto* equation = static_cast<const MEquation*>(body.at(0)->getObject());
    const MSolutionSet* answer = firstSolutionSet(q.choiceAt(q.getCorrectIndex()));
    const QString text = q.getChoiceText(q.getCorrectIndex()).toQString();
    if (!answer || answer->count() < 1)
        return QStringLiteral("the answer %1 is no set of values").arg(text);
    MExpression first;
    answer->solutionAt(0, first);
    if (!first.hasNoSpecialConstantsOrRadicals(1))
        return QStringLiteral("the first value of %1 is not rational").arg(text);
    // Built only to find the letter, which may stand on just one side of the equation. Its value
    // is never used, so adding the sides instead of subtracting them makes no difference.
    const MExpression difference = MExpression(kExpressionSum, equation->left(), equation->right());
    const char letter = difference.getSingleVariable();
    for (int i = 0; i < answer->count(); ++i) {
        MExpression v;
        double x = 0;
        double l = 0;
        double r = 0;
        answer->solutionAt(i, v);
        // Each side is evaluated on its own, before any comparison. A value that makes a side
        // undefined is an extraneous root: in x/(x - 2) = 2/(x - 2), x = 2 solves the cleared
        // equation x = 2 but zeroes both denominators.
        if (!v.evaluate(&x) || !equation->left().evaluate(&l, letter, x) || !equation->right().evaluate(&r, letter, x)
            || !std::isfinite(l) || !std::isfinite(r))
            return QStringLiteral("the value %1 of %2 zeroes a denominator").arg(x).arg(text);
        // Solutions may be irrational and reach this point rounded, hence a looser limit than for
        // comparing choices. With sides near 500 a difference of up to 5e-5 passes.
        if (std::fabs(l - r) > 1e-7 * std::max({ 1.0, std::fabs(l), std::fabs(r) }))
            return QStringLiteral("the value %1 of %2 does not satisfy the equation").arg(x).arg(text);
    }
    const QList<double> right = setValues(*answer);
    for (int i = 0; i < q.getNumChoices(); ++i) {
        const MSolutionSet* s = firstSolutionSet(q.choiceAt(i));
        // Tested before the correct index is skipped, so the answer and the wrong choices alike
        // must hold a solution set.
        if (!s)
            return QStringLiteral("choice %1 is no set").arg(i);
        if (i == q.getCorrectIndex())
            continue;
        const QList<double> values = setValues(*s);
        // The sizes are compared first, and the loop stops as soon as same is false, so both lists
        // are read only within their range.
        bool same = values.size() == right.size();
        for (int k = 0; same && k < values.size(); ++k)
            same = closeEnough(values.at(k), right.at(k));
        if (same)
            return QStringLiteral("the wrong choice %1 is the answer").arg(choiceText(q, i));
    }
    return QString();
}

} // namespace

// Works from the answer outwards: its value against the body, its shape, its reduction, then each
// choice. The body may be any expression the sample points can evaluate; only the answer has to be
// a single fraction or a polynomial.
QString oneFractionRule(const MExpQuestion& q)
{
    const MExpression* body = firstExpression(q.bodyList());
    const MExpression* answer = firstExpression(q.choiceAt(q.getCorrectIndex()));
    if (!body || !answer || q.choiceAt(q.getCorrectIndex()).count() != 1)
        return QStringLiteral("the body or the answer is not one expression");
    const QString text = q.getChoiceText(q.getCorrectIndex()).toQString();
    if (!sameRationalValue(*answer, *body, kLooseTolerance))
        return QStringLiteral("the answer %1 is not the body's value").arg(text);
    MExpression n;
    MExpression d;
    // inLowestTerms would also fail on an answer that cannot be split, so testing the shape first
    // keeps the two faults apart in the message. The parts themselves are not used afterwards.
    if (!splitFraction(*answer, n, d))
        return QStringLiteral("the answer %1 is not one fraction of polynomials").arg(text);
    if (!inLowestTerms(*answer))
        return QStringLiteral("the answer %1 is not in lowest terms").arg(text);
    for (int i = 0; i < q.getNumChoices(); ++i) {
        const MExpression* e = firstExpression(q.choiceAt(i));
        if (!e)
            return QStringLiteral("choice %1 is no expression").arg(i);
        // Must be tested separately: an expression undefined at every sample point never equals
        // the answer in sameRationalValue, so it would pass as an ordinary wrong choice. The
        // correct choice is held to this as well.
        if (denominatorIsZero(*e))
            return QStringLiteral("choice %1 has a denominator 0").arg(choiceText(q, i));
        if (i != q.getCorrectIndex() && sameRationalValue(*e, *answer))
            return QStringLiteral("the wrong choice %1 has the answer's value").arg(choiceText(q, i));
    }
    return QString();
}

// The result points at an object reached through the list and is not the caller's to delete, so it
// must not be used after the list is gone.
const MExpression* firstExpression(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i)->type() == kMathObjectExpression)
            return static_cast<const MExpression*>(list.at(i)->getObject());
    }
    return nullptr;
}

const MSolutionSet* firstSolutionSet(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i)->type() == kMathObjectSolutionSet)
            return static_cast<const MSolutionSet*>(list.at(i)->getObject());
    }
    return nullptr;
}

QString printedText(const MMathList& list)
{
    return list.getMarkup(kMarkupAsciiMath).toQString();
}

// Compares values rather than forms, so (x² - 1)/(x - 1) and x + 1 count as the same although only
// one is undefined at 1. One disagreement at a shared point settles it.
bool sameRationalValue(const MExpression& a, const MExpression& b, double tolerance)
{
    int shared = 0;
    for (double x : kSamples) {
        double u = 0;
        double v = 0;
        if (!valueAt(a, x, u) || !valueAt(b, x, v))
            continue;
        if (std::fabs(u - v) > tolerance * std::max({ 1.0, std::fabs(u), std::fabs(v) }))
            return false;
        ++shared;
    }
    // With fewer than two shared points nothing has been shown, and the answer is false. A caller
    // looking for equal choices therefore reads "not comparable" as "different".
    return shared >= 2;
}

// For 3x + 1 the parts are 3x + 1 and 1. A complex fraction such as (1/x)/(x + 1) is refused
// because its numerator is no polynomial. The outputs may be written even when the result is
// false.
bool splitFraction(const MExpression& e, MExpression& numerator, MExpression& denominator)
{
    if (e.getNumerator(numerator) && e.getDenominator(denominator))
        return numerator.isPolynomial() && denominator.isPolynomial();
    numerator = e;
    denominator = MExpression(1);
    return e.isPolynomial();
}

QStringList negativeLeadDenominators(const MExpression& e)
{
    QStringList found;
    // A divisor that is itself a fraction is no denominator; its own is.
    if (e.getKind() == kExpressionQuotient && e.childCount() == 2 && e.child(1).getKind() != kExpressionQuotient) {
        const MExpression& d = e.child(1);
        // The lead is the first term in the order shown, not the one of highest degree: -a^2 + 4a
        // - 3 is reported, while 4a - a^2 - 3 is not. A denominator that is no sum is its own
        // lead.
        const MExpression& lead = d.getKind() == kExpressionSum && d.childCount() > 0 ? d.child(0) : d;
        if (lead.isNegative())
            found << d.toText().toQString();
    }
    // Descends into numerators and divisors alike, so for (a/b)/(c/d) the inner b and d are both
    // looked at. A term is not opened.
    if (e.getKind() != kExpressionTerm) {
        for (int i = 0; i < e.childCount(); ++i)
            found << negativeLeadDenominators(e.child(i));
    }
    return found;
}

void expectDenominatorsLeadPositive(const char* className,
                                    const std::function<void(MGenerator&, qint32 complexity)>& options)
{
    // Comes before the sets are made, as newTopicSet is given the topic only by its class name.
    registerAlgebra1Topics();
    for (qint32 complexity : { 2, 3 }) {
        SCOPED_TRACE(complexity);
        // The caller's options are written before settingsToDialog runs, so that it works on the
        // finished settings.
        const MTopicSetPtr set = newTopicSet(className, { QString(), [&](MGenerator& g) {
                                                             options(g, complexity);
                                                             g.settingsToDialog();
                                                         } });
        ASSERT_TRUE(set);
        // Seeded anew for each complexity, so the questions of the second run do not depend on how
        // many random numbers the first one drew.
        threadSrand(9);
        for (int i = 0; i < 400; ++i) {
            std::unique_ptr<MExpQuestion> q = makeOneQuestion(*set);
            // The ASSERT checks leave the whole function at the first failure, while the EXPECT
            // below lets the loop go on and report further bodies.
            ASSERT_FALSE(q->isRejected());
            const MExpression* body = firstExpression(q->bodyList());
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(negativeLeadDenominators(*body), QStringList()) << printedText(q->bodyList()).toStdString();
        }
    }
}

bool inLowestTerms(const MExpression& e)
{
    MExpression n;
    MExpression d;
    if (!splitFraction(e, n, d))
        return false;
    // The common factor is owned here and freed on return; null is read as no common factor. One
    // of degree 0 also passes, so (2x + 2)/(4x) counts as reduced although 2 divides both parts.
    std::unique_ptr<MExpression> common(computeCommonFactor(n, d));
    return !common || common->getDegree(false, false) <= 0;
}

// An empty set gives true, so a caller that needs a complete set must compare counts as well, as
// simplifyRule does. If e has no single letter, a non-empty set gives false. The limit 1e-7 is
// absolute and leaves room for irrational zeros that are evaluated with rounding.
bool everyValueZeroes(const MSolutionSet& set, const MExpression& e)
{
    const char letter = e.getSingleVariable();
    for (int i = 0; i < set.count(); ++i) {
        MExpression value;
        double x = 0;
        double y = 1;
        if (!set.solutionAt(i, value) || !value.evaluate(&x) || !letter || !e.evaluate(&y, letter, x)
            || std::fabs(y) > 1e-7)
            return false;
    }
    return true;
}

// --- Simplifying and excluded values ----------------------------------------------------

MTopicKitTopic simplifyRationalTopic()
{
    using G = MSimplifyRationalExpGenerator;
    return kitTopic<G>(
        "MSimplifyRationalExpGenerator", simplifyRule,
        [](G& g) {
            g.numberSize = kBadSize;
            g.directionsKind = kBadRadio;
            g.includeOppositeFactors = kBadFlag;
            g.includeUnsimplifiable = kBadFlag;
            g.hardFactoring = kBadFlag;
            g.complexity = kBadRadio;
        },
        [](const G& g) {
            // A default-constructed fields object supplies the expected values, so a changed
            // default needs no edit here. The slider end and the last complexity button are
            // written out as numbers and do need one.
            const MSimplifyRationalExpFields d;
            // The complexity at the last of its buttons.
            return g.numberSize == 8 && g.directionsKind == d.directionsKind
                && g.includeOppositeFactors == d.includeOppositeFactors
                && g.includeUnsimplifiable == d.includeUnsimplifiable && g.hardFactoring == d.hardFactoring
                && g.complexity == 3;
        },
        kOutOfRangeAsTheTopicSays);
}

QList<MTopicOptions> simplifyRationalCases()
{
    using G = MSimplifyRationalExpGenerator;
    // The presets come first and the added cases reach combinations chosen for this topic. A case
    // sets only the fields it is about; the others keep the value the set starts with.
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("monomials, excluded values", [](G& g) {
        g.complexity = 0;
        g.directionsKind = 1;
    });
    cases << topicCase<G>("monomials, simplify, unsimplifiable", [](G& g) {
        g.complexity = 0;
        g.directionsKind = 0;
        g.includeUnsimplifiable = 1;
    });
    cases << topicCase<G>("one side, both, size 0", [](G& g) {
        g.complexity = 1;
        g.numberSize = 0;
        g.includeUnsimplifiable = 1;
    });
    cases << topicCase<G>("both sides, excluded values, hard", [](G& g) {
        g.complexity = 2;
        g.directionsKind = 1;
        g.hardFactoring = 1;
        g.includeUnsimplifiable = 1;
    });
    cases << topicCase<G>("more than two, simplify, size 8", [](G& g) {
        g.complexity = 3;
        g.directionsKind = 0;
        g.numberSize = 8;
        g.includeUnsimplifiable = 1;
        g.hardFactoring = 1;
    });
    return cases;
}

// --- Multiplying and dividing ----------------------------------------------------------

MTopicKitTopic multiplyRationalTopic(const char* className)
{
    using G = MMultRationalExpGenerator;
    // The class name is a parameter, so another class can be checked with the same rule and
    // settings; it has to be usable as the generator type G, because both functions below work on
    // that type.
    return kitTopic<G>(
        className, oneFractionRule,
        [](G& g) {
            g.numberSize = kBadSize;
            g.operation = kBadRadio;
            g.hardFactoring = kBadFlag;
            g.includeOppositeFactors = kBadFlag;
            g.includeNoDenominator = kBadFlag;
            g.complexity = kBadRadio;
        },
        [](const G& g) {
            const MMultRationalExpFields d;
            // Unlike in the simplifying topic, an out-of-range complexity is expected to return to
            // its default here, not to the last button.
            return g.numberSize == 8 && g.operation == d.operation && g.hardFactoring == d.hardFactoring
                && g.includeOppositeFactors == d.includeOppositeFactors
                && g.includeNoDenominator == d.includeNoDenominator && g.complexity == d.complexity;
        },
        kOutOfRangeAsTheTopicSays);
}

QList<MTopicOptions> multiplyRationalCases()
{
    using G = MMultRationalExpGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("monomials, divide, bare", [](G& g) {
        g.complexity = 0;
        g.operation = 1;
        g.includeNoDenominator = 1;
    });
    cases << topicCase<G>("factored, either, size 0", [](G& g) {
        g.complexity = 1;
        g.operation = 2;
        g.numberSize = 0;
    });
    cases << topicCase<G>("some, divide, hard, bare", [](G& g) {
        g.complexity = 2;
        g.operation = 1;
        g.hardFactoring = 1;
        g.includeNoDenominator = 1;
    });
    // Leaves operation unset, so the "multiply" in its name holds only while that is the starting
    // value.
    cases << topicCase<G>("most, multiply, size 8", [](G& g) {
        g.complexity = 3;
        g.numberSize = 8;
    });
    return cases;
}

// --- Adding and subtracting --------------------------------------------------------------

MTopicKitTopic addRationalTopic()
{
    using G = MAddRationalExpGenerator;
    return kitTopic<G>(
        "MAddRationalExpGenerator", oneFractionRule,
        [](G& g) {
            g.numberSize = kBadSize;
            g.operation = kBadRadio;
            g.hardFactoring = kBadFlag;
            g.includeNoDenominator = kBadFlag;
            g.alreadyFactored = kBadFlag;
            g.complexity = kBadRadio;
            g.denominatorKind = kBadRadio;
        },
        [](const G& g) {
            const MAddRationalExpFields d;
            // The largest size is 10 for this topic, against 8 for simplifying and multiplying.
            return g.numberSize == 10 && g.operation == d.operation && g.hardFactoring == d.hardFactoring
                && g.includeNoDenominator == d.includeNoDenominator && g.alreadyFactored == d.alreadyFactored
                && g.complexity == d.complexity && g.denominatorKind == d.denominatorKind;
        },
        kOutOfRangeAsTheTopicSays);
}

QList<MTopicOptions> addRationalCases()
{
    using G = MAddRationalExpGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("like, monomials, subtract", [](G& g) {
        g.complexity = 0;
        g.denominatorKind = 0;
        g.operation = 1;
        g.includeNoDenominator = 0;
    });
    cases << topicCase<G>("like, two factors, factored, size 0", [](G& g) {
        g.complexity = 0;
        g.denominatorKind = 1;
        g.alreadyFactored = 1;
        g.numberSize = 0;
        g.includeNoDenominator = 0;
    });
    // Complexity 0 is what the "like" cases above set. This case and the next leave it alone and
    // so rely on the starting value for unlike denominators.
    cases << topicCase<G>("unlike, monomials, add", [](G& g) {
        g.denominatorKind = 0;
        g.operation = 0;
    });
    cases << topicCase<G>("unlike, many factors, hard, factored, size 10", [](G& g) {
        g.denominatorKind = 2;
        g.hardFactoring = 1;
        g.alreadyFactored = 1;
        g.numberSize = 10;
    });
    return cases;
}

// --- Rational equations ------------------------------------------------------------------

MTopicKitTopic rationalEquationsTopic()
{
    using G = MRationalEquationsGenerator;
    return kitTopic<G>(
        "MRationalEquationsGenerator", equationRule,
        [](G& g) {
            g.numberSize = kBadSize;
            g.requireQuadratic = kBadRadio;
            g.denominatorContent = kBadRadio;
            g.includeNoDenominator = kBadFlag;
        },
        [](const G& g) {
            const MRationalEquationsFields d;
            return g.numberSize == 10 && g.requireQuadratic == d.requireQuadratic
                && g.denominatorContent == d.denominatorContent && g.includeNoDenominator == d.includeNoDenominator;
        },
        kOutOfRangeAsTheTopicSays);
}

QList<MTopicOptions> rationalEquationsCases()
{
    using G = MRationalEquationsGenerator;
    QList<MTopicOptions> cases = topicPresets();
    // Only the quadratic flag and the size are set; the monomial denominators in the name come
    // from the starting value of denominatorContent, which the binomial cases set to 1.
    cases << topicCase<G>("monomials, quadratic, size 0", [](G& g) {
        g.requireQuadratic = 1;
        g.numberSize = 0;
    });
    cases << topicCase<G>("binomials, linear, all fractions", [](G& g) {
        g.denominatorContent = 1;
        g.includeNoDenominator = 0;
    });
    cases << topicCase<G>("binomials, quadratic, size 10", [](G& g) {
        g.denominatorContent = 1;
        g.requireQuadratic = 1;
        g.numberSize = 10;
    });
    return cases;
}

namespace {

// The cases' questions at 1,000 each, the kit sweep's own, every look held
// to the kit's share of them (the answer alone in it, or any cue).
constexpr int kQuestions = 1000;

} // namespace

MSweepCounts<MGiveawayCount>& rationalLookCounts()
{
    // Built on the first call and then kept for the life of the program, so the sweep that fills
    // it and the checks that read it use the same object.
    static MSweepCounts<MGiveawayCount> counts(
        kQuestions, [](MGiveawayCount& count, const MExpQuestion& q) { count.count(q); },
        [](MGiveawayCount& count) { count.finish(); });
    return counts;
}

MKitChecks rationalKitChecks(const MTopicKitTopic& topic)
{
    MKitChecks checks;
    // The visitor lets the counts watch the questions the kit's sweep makes anyway, so the look
    // checks need no second sweep for cases already counted.
    checks.visit = rationalLookCounts().visitor(topic);
    return checks;
}

namespace {

void expectLooksWithinShare(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases, const QStringList& looks,
                            bool answerAloneOnly)
{
    for (const MTopicOptions& options : cases) {
        SCOPED_TRACE(options.name.toStdString());
        const MGiveawayCount& count = rationalLookCounts().of(topic, options);
        // Requires more than 500 of the 1,000 questions to have choices, since a share of only a
        // few would mean little. A failure ends the function, leaving the later cases unchecked.
        ASSERT_GT(count.withChoices, kQuestions / 2);
        for (const QString& look : looks) {
            // answerAlone counts only looks that single out the answer, while byKind is the wider
            // count used when cues on either side matter. A look with no entry reads as 0.
            const int found = answerAloneOnly ? count.answerAlone.value(look) : count.byKind.value(look);
            // The limit is a share of the questions that have choices, not of all that were made,
            // so questions without choices cannot dilute a cue.
            EXPECT_LE(found, kGiveawayShare * count.withChoices)
                << look.toStdString() << " (answer alone " << count.answerAlone.value(look) << ", wrong alone "
                << count.wrongAlone.value(look)
                << "): " << count.examples.value(look).join(QLatin1String(" // ")).toStdString();
        }
    }
}

} // namespace

void expectAnswerInTheCrowdOnEveryPreset(const MTopicKitTopic& topic, const QStringList& looks)
{
    // Takes no case list: the crowd check covers the presets alone, and true limits it to looks in
    // which the answer stands by itself.
    expectLooksWithinShare(topic, topicPresets(), looks, true);
}

void expectNoChoiceCues(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases, const QStringList& looks)
{
    expectLooksWithinShare(topic, cases, looks, false);
}
