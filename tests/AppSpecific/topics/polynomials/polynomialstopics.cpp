/*
 * Describes five polynomial topics to the topic kit: for each one a class name, a check of a
 * finished question, a set of out-of-range values and a test of what they load as, together with
 * the option cases to run. The four arithmetic topics share one check, which compares body and
 * answer by value and then looks at how both print; naming rebuilds the expected name from the
 * body. A check returns an empty string when the question passes and a description of the fault
 * otherwise. The case lists start with the presets, and some tests rely on that order or on a
 * case's name. The remaining helpers read choices for these checks and for the test files.
 */
#include "polynomialstopics.h"
#include "choicelooks.h"
#include "lookcues.h"
#include "topicclasssets.h"

#include "topics/polynomials/maddpolynomialgenerator.h"
#include "topics/polynomials/mdividepolygenerator.h"
#include "topics/polynomials/mmultiplypolygenerator.h"
#include "topics/polynomials/mmultiplypolyspecialgenerator.h"
#include "topics/polynomials/mnamingpolygenerator.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "math/mprintable.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The value at the probe: each letter of letters takes its own value.
bool valueAt(const MExpression& e, const QString& letters, int probe, double* value)
{
    // Works on a copy, because the replacement changes the expression in place and the caller
    // evaluates the same one again at the next probe.
    MExpression put(e);
    for (int i = 0; i < letters.size(); ++i) {
        const QByteArray letter = letters.mid(i, 1).toLatin1();
        // The values differ by letter and by probe, so an answer that trades two letters is
        // noticed. The first letter takes -0.73, -0.36 and 0.01 over the three probes, the second
        // -0.12, 0.25 and 0.62; none is 0, so dividing by a power of one of them stays defined.
        put.replaceSubexpression(MExpression(letter.constData()), MExpression(0.37 * (probe + 1) + 0.61 * i - 1.1));
    }
    return put.evaluate(value) != 0;
}

// The body and the answer agree in value at a few points (the engine's
// own equivalence test is what the topic uses to make the answer).
QString checkSameValue(const MExpQuestion& question)
{
    const MExpression* body = onlyExpression(question.bodyList());
    const MExpression* answer = onlyExpression(question.choiceAt(question.getCorrectIndex()));
    if (!body || !answer)
        return QStringLiteral("the body or the answer is not one expression");
    // The letters come from the body and serve both sides, so each letter has the same value in
    // body and answer even if they list them in another order. A letter that cancels out of the
    // answer does no harm.
    const QString letters = body->listVariableLetters(false).toQString();
    for (int probe = 0; probe < 3; ++probe) {
        double b = 0, a = 0;
        if (!valueAt(*body, letters, probe, &b) || !valueAt(*answer, letters, probe, &a))
            return QStringLiteral("the body or the answer has no value");
        // The tolerance is relative for large values and absolute below 1: a body worth 250 allows
        // a difference of 2.5e-5, one worth 0.02 allows 1e-7.
        if (std::fabs(a - b) > 1e-7 * std::max(1.0, std::fabs(b)))
            return QStringLiteral("the answer %1 is not the body %2")
                .arg(answer->toText().toQString(), body->toText().toQString());
    }
    // Equal values say nothing about the print, so both expressions are also searched for badly
    // written terms.
    for (const MExpression* e : { body, answer }) {
        const QString fault = printedFormFault(*e);
        if (!fault.isEmpty())
            return fault;
    }
    return QString();
}

} // namespace

// Gives null when the list does not hold exactly one object or that object is no expression, so
// callers test the result before use. The type has to be checked before the static_cast, which
// checks nothing itself.
const MExpression* onlyExpression(const MMathList& list)
{
    const MMathObject* object = list.count() == 1 ? list.at(0) : nullptr;
    if (!object || object->type() != kMathObjectExpression)
        return nullptr;
    return static_cast<const MExpression*>(object->getObject());
}

QString printedFormFault(const MExpression& e)
{
    const QString text = e.getMarkup(kMarkupAsciiMath).toQString();
    // Finds a 1 standing alone before a letter or a parenthesis, as in "1x" or "1 (". The
    // character in front may be neither a digit nor a point, so "11x" and "2.1x" pass.
    static const QRegularExpression unitCoefficient(QStringLiteral("(^|[^0-9.])1 ?[a-z(]"));
    // Both this pattern and the next accept the hyphen and the true minus sign, with or without a
    // space after the sign.
    static const QRegularExpression plusMinus(QStringLiteral("\\+ ?(-|\u2212)"));
    // A point or a digit after the 0 means a longer number, so "-0.5" passes while "-0" and "-0x"
    // are reported.
    static const QRegularExpression minusZero(QStringLiteral("(-|\u2212) ?0([^.0-9]|$)"));
    if (unitCoefficient.match(text).hasMatch())
        return QStringLiteral("%1 prints a coefficient 1").arg(text);
    if (plusMinus.match(text).hasMatch())
        return QStringLiteral("%1 prints + -").arg(text);
    if (minusZero.match(text).hasMatch())
        return QStringLiteral("%1 prints -0").arg(text);
    return QString();
}

// --- adding and subtracting ------------------------------------------------------------------

MTopicKitTopic addPolynomialTopic()
{
    using G = MAddPolynomialGenerator;
    // The first function puts fields outside their ranges, and the second states what they must be
    // after loading: here size 40 becomes 8, format 7 becomes 2, operations -1 becomes 0 and
    // degree 9 becomes 3. If a control's range changes, the expected ends have to change with it.
    return kitTopic<G>(
        "MAddPolynomialGenerator", checkSameValue,
        [](G& g) {
            g.p_bMultipleChoice = 1;
            g.p_nNumberSize = 40;
            g.p_nNumberFormat = 7;
            g.p_nOperations = -1;
            g.p_nMaxDegree = 9;
            g.p_nTerms1 = g.p_nTerms2 = 6;
            g.p_nTerms3 = -2;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control.
            return g.p_nNumberSize == 8 && g.p_nNumberFormat == 2 && g.p_nOperations == 0 && g.p_nMaxDegree == 3
                && g.p_nTerms1 == 2 && g.p_nTerms3 == 0;
        });
}

QList<MTopicOptions> addPolynomialCases()
{
    using G = MAddPolynomialGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("fractions, subtraction, no parentheses, three addends", [](G& g) {
        g.p_nNumberFormat = 1;
        g.p_nOperations = 1;
        g.p_bUseParentheses = 0;
        g.p_nTerms3 = 2;
    }) << topicCase<G>("decimals, two variables, four terms each, addition", [](G& g) {
        g.p_nNumberFormat = 2;
        g.p_nOperations = 0;
        g.p_bTwoVariables = 1;
        g.p_bLeadCoefPositive = 0;
        g.p_nTerms1 = g.p_nTerms2 = 2;
        // p_nTerms1 is held to at most 2 on loading, while this field is given 3, so don't assume
        // that the term fields share one scale.
        g.p_nTerms3 = 3;
        g.p_nMaxDegree = 3;
    }) << topicCase<G>("fractions, two variables, parentheses, mix of three", [](G& g) {
        g.p_nNumberFormat = 1;
        g.p_bTwoVariables = 1;
        g.p_nTerms1 = 0;
        g.p_nTerms2 = 0;
        g.p_nTerms3 = 1;
        g.p_nNumberSize = 8;
    });
    return cases;
}

// --- multiplying -----------------------------------------------------------------------------------

MTopicKitTopic multiplyPolyTopic()
{
    using G = MMultiplyPolyGenerator;
    // Both ends are tried: size -5 and second factor -1 must rise to 0, format 9 and first factor
    // 4 must drop to 2, and a flag of 3 must become 1.
    return kitTopic<G>(
        "MMultiplyPolyGenerator", checkSameValue,
        [](G& g) {
            g.p_bMultipleChoice = 1;
            g.p_nNumberSize = -5;
            g.p_nNumberFormat = 9;
            g.p_nFactor1 = 4;
            g.p_nFactor2 = -1;
            g.p_bDiffOfSquares = g.p_bPerfectSquares = g.p_bTwoVariables = 3;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control.
            return g.p_nNumberSize == 0 && g.p_nNumberFormat == 2 && g.p_nFactor1 == 2 && g.p_nFactor2 == 0
                && g.p_bTwoVariables == 1;
        });
}

QList<MTopicOptions> multiplyPolyCases()
{
    using G = MMultiplyPolyGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("fractions, two variables, monomial times trinomial", [](G& g) {
        g.p_nNumberFormat = 1;
        g.p_bTwoVariables = 1;
        g.p_nFactor1 = 0;
        g.p_nFactor2 = 1;
    }) << topicCase<G>("decimals, trinomial times binomial, any lead", [](G& g) {
        g.p_nNumberFormat = 2;
        g.p_nFactor1 = 2;
        g.p_nFactor2 = 0;
        g.p_bLeadCoefPositive = 0;
    }) << topicCase<G>("fractions up to 100, binomials, no conjugates", [](G& g) {
        g.p_nNumberFormat = 1;
        g.p_nNumberSize = 8;
        g.p_bDiffOfSquares = 0;
        g.p_bLeadCoefPositive = 0;
    }) << topicCase<G>("two variables, trinomials squared, up to 3", [](G& g) {
        g.p_bTwoVariables = 1;
        g.p_nNumberSize = 0;
        // Going by the case names, a trinomial is 2 in p_nFactor1 but 1 in p_nFactor2: the first
        // list starts with the monomial, the second with the binomial.
        g.p_nFactor1 = 2;
        g.p_nFactor2 = 1;
    });
    return cases;
}

// --- special products ------------------------------------------------------------------------------

MTopicKitTopic specialProductTopic()
{
    using G = MMultiplyPolySpecialGenerator;
    // Size 77 must load as 8, format -3 as 0, complexity 8 as 2 and a flag of 4 as 1.
    return kitTopic<G>(
        "MMultiplyPolySpecialGenerator", checkSameValue,
        [](G& g) {
            g.p_bMultipleChoice = 1;
            g.p_nNumberSize = 77;
            g.p_nNumberFormat = -3;
            g.p_nComplexity = 8;
            g.p_bLeadCoefPositive = g.p_bAlwaysLinear = 4;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control.
            return g.p_nNumberSize == 8 && g.p_nNumberFormat == 0 && g.p_nComplexity == 2 && g.p_bAlwaysLinear == 1;
        });
}

QList<MTopicOptions> specialProductCases()
{
    using G = MMultiplyPolySpecialGenerator;
    // The presets have to stay in front: the sweep test gives the first topicPresets().size()
    // entries 1000 questions and the later ones 400.
    QList<MTopicOptions> cases = topicPresets();
    // The name serves as a key: a test picks this case by the same words and fails if it does not
    // find exactly one.
    cases << topicCase<G>("fractions, two variables, higher powers", [](G& g) {
        g.p_nNumberFormat = 1;
        g.p_bTwoVariables = 1;
        g.p_bAlwaysLinear = 0;
        g.p_bLeadCoefPositive = 0;
    }) << topicCase<G>("decimals, conjugates, lead one, variable last", [](G& g) {
        // p_bVariableLast is not set here, so "variable last" rests on the field's default; tests
        // that want the variable first set it to 0.
        g.p_nNumberFormat = 2;
        g.p_nComplexity = 0;
        g.p_bLeadCoefOne = 1;
    }) << topicCase<G>("squares up to 100, any lead", [](G& g) {
        g.p_nNumberSize = 8;
        g.p_nComplexity = 1;
        g.p_bLeadCoefPositive = 0;
        g.p_bAlwaysLinear = 0;
    });
    return cases;
}

// --- dividing --------------------------------------------------------------------------------------

MTopicKitTopic dividePolyTopic()
{
    using G = MDividePolyGenerator;
    // The shared value check suits division too: a quotient with a remainder must equal the body
    // with the remainder's part included. On loading, kind 5 must become 2, size -2 must become 0
    // and a flag of 6 must become 1.
    return kitTopic<G>(
        "MDividePolyGenerator", checkSameValue,
        [](G& g) {
            g.p_bMultipleChoice = 1;
            g.p_nDivisionKind = 5;
            g.p_nNumberSize = -2;
            g.p_bLeadCoefOne = g.p_bNoMissingPowers = g.p_bStandardForm = g.p_bNoRemainder = 6;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control.
            return g.p_nDivisionKind == 2 && g.p_nNumberSize == 0 && g.p_bNoRemainder == 1;
        });
}

QList<MTopicOptions> dividePolyCases()
{
    using G = MDividePolyGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("monomials up to 100, not standard form", [](G& g) {
        g.p_nDivisionKind = 0;
        g.p_nNumberSize = 8;
        g.p_bStandardForm = 0;
    }) << topicCase<G>("cubics, any lead, no remainder", [](G& g) {
        g.p_nDivisionKind = 2;
        g.p_bLeadCoefOne = 0;
        g.p_bNoRemainder = 1;
        g.p_bNoMissingPowers = 0;
    }) << topicCase<G>("quadratics, missing powers, size 0", [](G& g) {
        g.p_nNumberSize = 0;
        g.p_bNoMissingPowers = 0;
        g.p_bStandardForm = 0;
    });
    return cases;
}

// --- naming ----------------------------------------------------------------------------------------

QString statedName(const MMathList& list)
{
    // Anything but a single text object gives an empty string, which then fails the comparison
    // with an expected name.
    return list.count() == 1 && list.at(0)->type() == kMathObjectText ? list.at(0)->toText().toQString() : QString();
}

namespace {

// The degree of each term of a sum, in order (one entry for a single term).
QList<int> termDegrees(const MExpression& e)
{
    QList<int> degrees;
    if (e.kind() == kExpressionSum) {
        for (int i = 0; i < e.childCount(); ++i)
            degrees << e.child(i).getDegree(true, true);
    } else {
        // A single term is no sum and has no terms to walk through, but still yields one entry;
        // checkName takes the largest entry and needs the list not to be empty.
        degrees << e.getDegree(true, true);
    }
    return degrees;
}

// The stated name is the one of the body's degree and term count; the
// exponents are distinct and, in standard form, decrease.
QString checkName(const MExpQuestion& q)
{
    const auto* body = q.bodyList().count() == 1 && q.bodyList().at(0)->type() == kMathObjectExpression
        ? static_cast<const MExpression*>(q.bodyList().at(0)->getObject())
        : nullptr;
    if (!body)
        return QStringLiteral("the body is not one expression");
    const QList<int> degrees = termDegrees(*body);
    const int degree = *std::max_element(degrees.begin(), degrees.end());
    // Compares the engine's reading of the whole body with the one taken term by term, so the name
    // below is built on numbers that both agree on.
    if (body->getDegree(true, true) != degree || body->countTerms() != degrees.size())
        return QStringLiteral("the engine reads another degree or count");
    const QStringList words = statedName(q.choiceAt(q.getCorrectIndex())).split(QLatin1Char(' '));
    // The check is not given the options, so it reads them back from the answer: "fourth degree
    // trinomial" sets quartic to false, and the name is then rebuilt with the same wording.
    // Whether the option itself was obeyed is tested with the edge cases of naming.
    bool quartic = !words.contains(QStringLiteral("fourth"));
    bool quintic = !words.contains(QStringLiteral("fifth"));
    const QString expected = MNamingPolyGenerator::polynomialName(degree, degrees.size(), quartic, quintic).toQString();
    if (statedName(q.choiceAt(q.getCorrectIndex())) != expected)
        return QStringLiteral("named %1, expected %2").arg(statedName(q.choiceAt(q.getCorrectIndex())), expected);
    QList<int> sorted = degrees;
    // Sorting a copy puts equal exponents side by side wherever they stand in the body: 2, 5, 2
    // becomes 5, 2, 2, and adjacent_find meets the pair.
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return QStringLiteral("two terms share an exponent");
    for (int i = 0; i < q.getNumChoices(); ++i) {
        // A second choice with the same words would leave the question with two right answers.
        if (i != q.getCorrectIndex() && statedName(q.choiceAt(i)) == expected)
            return QStringLiteral("a wrong choice is the answer");
    }
    return QString();
}

} // namespace

MTopicKitTopic namingTopic()
{
    using G = MNamingPolyGenerator;
    // Degree 40 must load as 8, the last of the combo's nine items, terms -3 as index 0 and a flag
    // of 5 as 1.
    return kitTopic<G>(
        "MNamingPolyGenerator", checkName,
        [](G& g) {
            g.p_nMaxDegree = 40;
            g.p_nMaxTerms = -3;
            g.p_bQuartic = g.p_bQuintic = g.p_bNotStandardForm = g.p_bMultipleChoice = 5;
        },
        [](const G& g) {
            // Each loads at the nearer end of its control: the combo boxes'
            // last and first items, the boxes checked.
            return g.p_nMaxDegree == 8 && g.p_nMaxTerms == 0 && g.p_bQuartic == 1;
        },
        "not within the controls");
}

QList<MTopicOptions> namingCases()
{
    using G = MNamingPolyGenerator;
    QList<MTopicOptions> cases = topicPresets();
    cases << topicCase<G>("fourth and fifth degree in words, not standard form", [](G& g) {
        g.p_bQuartic = g.p_bQuintic = 0;
        // Degree 5 has to be within reach, or "fifth degree" would never be asked for.
        g.p_nMaxDegree = 5;
        g.p_nMaxTerms = 5;
        g.p_bNotStandardForm = 1;
    });
    return cases;
}

// Returns how many of the questions have an answer that stands alone in at least one of the given
// looks; the caller sets the limit. example may be null, and it is left untouched when nothing is
// found.
int answersAloneInLooks(const MTopicKitTopic& topic, const MTopicOptions& options, unsigned seed, int count,
                        const QStringList& looks, QString* example)
{
    int alone = 0;
    forEachTopicQuestion(topic, options, seed, count, [&](const MExpQuestion& q) {
        for (const QString& look : answerAloneInLooks(q)) {
            if (!looks.contains(look))
                continue;
            ++alone;
            // Each hit overwrites the text, so the caller is shown the last one found.
            if (example)
                *example = describeChoices(q) + QStringLiteral(" (") + look + QLatin1Char(')');
            // Leaves after the first look that matches, so a question whose answer stands alone in
            // two looks still counts once.
            break;
        }
    }, true);
    return alone;
}
