/*
 * Fills the wrong choices of a question from a caller's source of candidates, and does the exact
 * fraction and polynomial arithmetic behind answers. A candidate is judged by the watches first
 * and by the question second, and the watches record it once it is placed; since they start from
 * choice 0, the answer must be set before a fill begins. Exact sums and products end in one
 * reducing step that marks a failed value with denominator 0. That mark passes through later sums
 * and products and through a polynomial's valid flag, until the conversion yields an invalid
 * expression.
 */
#include "mpolynomialtopic.h"

#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "math/msimplifymode.h"
#include "math/mnumber.h"
#include "math/mterm.h"
#include "topicsupport/choiceforms.h"
#include "topicsupport/sizetable.h"
#include "topicsupport/topicexpressions.h"
#include "util/mrandom.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <numeric>
#include <vector>

namespace polynomialtopic {

namespace {

// Indexed by slider position: position 3 gives 10. A position outside the table gives the value
// below.
constexpr int kLargestNumbers[] = { 3, 5, 8, 10, 12, 14, 20, 50, 100 };
constexpr int kLargestNumberOffSlider = 13;
// Position 0 holds the answer, so the wrong choices take positions 1 to 4.
constexpr int kChoicesMade = 5;
// Far above any denominator the number draws make.
constexpr qint64 kLargestRecoveredDenominator = 1000000;
constexpr int kContinuedFractionSteps = 40;
constexpr double kRecoveryTolerance = 1e-12;

// Brings p/q to lowest terms with a positive denominator: 6/-4 becomes -3/2. The result 0/0 means
// no value, for a zero denominator or a result too large for 64 bits.
MExactCoefficient reduced(__int128 p, __int128 q)
{
    if (q == 0)
        return { 0, 0 };
    if (q < 0) {
        p = -p;
        q = -q;
    }
    // Euclid's algorithm leaves the greatest common divisor in a. With p = 0 that is q itself, so
    // a zero always becomes 0/1.
    __int128 a = p < 0 ? -p : p;
    __int128 b = q;
    while (b != 0) {
        const __int128 t = a % b;
        a = b;
        b = t;
    }
    if (a > 1) {
        p /= a;
        q /= a;
    }
    // The lower bound leaves out the smallest 64-bit value, so that the numerator can be negated
    // and passed to llabs without overflow.
    if (p > LLONG_MAX || p < -LLONG_MAX || q > LLONG_MAX)
        return { 0, 0 };
    return { qint64(p), qint64(q) };
}

} // namespace

int largestNumberOfSize(int position)
{
    return sizeTableEntry(kLargestNumbers, position, kLargestNumberOffSlider);
}

QString rangeText(int position)
{
    return plusMinusLabel(largestNumberOfSize(position));
}

namespace {

// The numbers of a polynomial as they print, and the places of each.
void countNumbers(const MExpression& e, int& numbers, QList<int>& places)
{
    const auto place = [&places](int count) {
        if (!places.contains(count))
            places << count;
    };
    if (e.kind() == kExpressionTerm) {
        const MNumber& c = e.term().coefficient();
        // A coefficient of -1 before a letter prints a bare minus, so it adds neither a number nor
        // decimal places. A lone 1 or -1 has no letters and is counted.
        if (!e.term().variables().isEmpty() && (c.isInteger(1) || c.isInteger(-1)))
            return;
        // A fraction coefficient prints its numerator and its denominator.
        numbers += c.kind() == kNumberFraction ? 2 : c.kind() == kNumberMixed ? 3 : 1;
        // Kinds other than decimals record 0 places, so 0.5x + 1.25 + 3 records 1, 2 and 0.
        place(c.kind() == kNumberDecimal ? c.getDecimalPlaces() : 0);
        return;
    }
    // An exponent is no number of the polynomial's.
    const int children = e.kind() == kExpressionPower ? std::min(1, e.childCount()) : e.childCount();
    for (int k = 0; k < children; ++k)
        countNumbers(e.child(k), numbers, places);
}

// The summands of a sum, nested sums flattened; 1 for anything else.
int termsOf(const MExpression& e)
{
    if (e.kind() != kExpressionSum)
        return 1;
    int terms = 0;
    for (int k = 0; k < e.childCount(); ++k)
        terms += termsOf(e.child(k));
    return terms;
}

// Whether a polynomial of one term prints a mark of algebra: a letter or a
// fraction bar (a plain number has no terms to count, whatever its sign:
// -4 is as lone as 4). Any node but a term prints a bar or a letter.
bool printsMathMark(const MExpression& e)
{
    if (e.kind() != kExpressionTerm)
        return true;
    const MNumber& c = e.term().coefficient();
    return !e.term().variables().isEmpty() || c.kind() == kNumberFraction || c.kind() == kNumberMixed;
}

// Watches the counts of printedPolynomialCounts at the last place shown, as
// choiceforms::MAnswerLookWatch watches the looks: a candidate that would
// leave the answer alone in one, while at least half of the choices share
// another value of it, is passed over there, for up to kSameFormDraws
// candidates.
class MCountWatch
{
public:
    MCountWatch(const MMathList& answer, int lastShown, bool on)
        : m_lastShown(lastShown)
        , m_on(on)
    {
        m_choices << countsOf(answer);
    }

    // Tries the candidate together with the choices already placed and refuses it if the answer
    // would then stand out in some count. A refusal uses up one of the kSameFormDraws passes; once
    // they are spent, this watch admits whatever comes, so it cannot block the last place for
    // good.
    bool countsAdmit(int position, const MMathObject& candidate)
    {
        if (!m_on || position != m_lastShown || m_passedOver >= choiceforms::kSameFormDraws)
            return true;
        QList<QList<QString>> made = m_choices;
        made << countsOf(MMathList(candidate));
        for (int look = 0; look < made.first().size(); ++look) {
            if (answerAlone(made, look)) {
                ++m_passedOver;
                return false;
            }
        }
        return true;
    }

    void countPlaced(const MMathObject& choice)
    {
        if (m_on)
            m_choices << countsOf(MMathList(choice));
    }

private:
    // A choice that is not a single expression gives an empty list. If the answer is such a
    // choice, countsAdmit has no looks to compare and admits the candidate.
    static QList<QString> countsOf(const MMathList& choice)
    {
        const MMathObject* object = choice.count() == 1 ? choice.at(0) : nullptr;
        if (!object || object->type() != kMathObjectExpression)
            return {};
        return printedPolynomialCounts(*static_cast<const MExpression*>(object->getObject()));
    }

    // Whether the answer (the first) stands alone in the look while at
    // least half of the choices with the look share another value of it (a
    // lone number has no count of terms).
    static bool answerAlone(const QList<QList<QString>>& made, int look)
    {
        // value() returns an empty string for a look that a choice lacks, so choices without
        // counts drop out of the tally here and below.
        const QString answer = made.first().value(look);
        if (answer.isEmpty())
            return false;
        QHash<QString, int> counts;
        int read = 0;
        for (const QList<QString>& choice : made) {
            const QString value = choice.value(look);
            if (!value.isEmpty()) {
                ++counts[value];
                ++read;
            }
        }
        int largest = 0;
        for (int n : counts)
            largest = std::max(largest, n);
        // With the answer at 3 terms and the others at 2, 2 and 4, the largest group is 2 of 4
        // read, so the answer is alone. With 2, 4 and 5 no value is shared, and the answer does
        // not stand out.
        return counts.value(answer) == 1 && largest > 1 && 2 * largest >= read;
    }

    // The answer's counts come first, then those of the placed choices; answerAlone relies on that
    // order.
    QList<QList<QString>> m_choices;
    int m_lastShown;
    bool m_on;
    // Not reset between candidates: it covers the whole fill that the watch was made for.
    int m_passedOver = 0;
};

// The watches of one question's last place shown.
struct MLastPlaceWatches
{
    // Reads choice 0 and the last shown position from the question once, so both must be settled
    // by now.
    MLastPlaceWatches(const MExpQuestion& question, unsigned watch)
        : looks(question.choiceAt(0), choiceforms::lastShownPosition(question), choiceforms::kSameFormDraws,
                (watch & kWatchSigns) != 0)
        , counts(question.choiceAt(0), choiceforms::lastShownPosition(question), (watch & kWatchCounts) != 0)
    {
    }

    bool watchesAdmit(int position, const MMathObject& candidate)
    {
        // The counts are asked only if the looks admit the candidate, so one refused by the looks
        // does not use up a pass of the counts.
        return looks.admits(position, candidate) && counts.countsAdmit(position, candidate);
    }

    void watchesPlaced(const MMathObject& choice)
    {
        looks.placed(choice);
        counts.countPlaced(choice);
    }

    choiceforms::MAnswerLookWatch looks;
    MCountWatch counts;
};

// Offers next(position) at the position until the question takes one;
// false after kRandomRedrawCap offers or at an invalid candidate. The last
// place shown passes over, for a while, a candidate that would leave the
// answer alone in a look (choiceforms.h, and the counts where watched).
bool placeWrongChoice(MExpQuestion& question, int position, const std::function<MExpression(int position)>& next,
                      MLastPlaceWatches& watches)
{
    for (int offer = 0; offer < kRandomRedrawCap; ++offer) {
        const MExpression candidate = next(position);
        if (!candidate.isValid())
            return false;
        const MMathObject choice(candidate);
        // The watches must be asked first, because a successful setChoiceObject already places the
        // choice.
        if (watches.watchesAdmit(position, choice) && question.setChoiceObject(position, choice, false)) {
            watches.watchesPlaced(choice);
            return true;
        }
    }
    return false;
}

} // namespace

QList<QString> printedPolynomialCounts(const MExpression& e)
{
    int numbers = 0;
    QList<int> places;
    countNumbers(e, numbers, places);
    // Sorted so that the same set of place counts gives the same text, whatever order the terms
    // stand in.
    std::sort(places.begin(), places.end());
    QStringList placeTexts;
    for (int count : places)
        placeTexts << QString::number(count);
    const int terms = termsOf(e);
    return { terms > 1 || printsMathMark(e) ? QString::number(terms) : QString(), QString::number(numbers),
             placeTexts.join(QLatin1Char(' ')) };
}

bool fillWrongChoices(MExpQuestion& question, const std::function<MExpression(int position)>& next, unsigned watch)
{
    MLastPlaceWatches watches(question, watch);
    for (int position = 1; position < kChoicesMade; ++position) {
        if (!placeWrongChoice(question, position, next, watches))
            return false;
    }
    return true;
}

// Works in two stages: a limited search for a first wrong choice in the answer's form, then a fill
// that uses up the set-aside candidates before asking next for new ones.
bool fillWrongChoicesInAnswerForm(MExpQuestion& question, const MExpression& answer,
                                  const std::function<MExpression(int position)>& next, unsigned watch)
{
    const QString answerForm = choiceforms::printedNumberKinds(answer);
    MLastPlaceWatches watches(question, watch);
    std::deque<MExpression> passedOver;
    int position = 1;
    for (int draw = 0; position == 1 && draw < choiceforms::kSameFormDraws; ++draw) {
        const MExpression candidate = next(1);
        if (!candidate.isValid())
            return false;
        if (choiceforms::printedNumberKinds(candidate) == answerForm
            && question.setChoiceObject(1, MMathObject(candidate), false)) {
            watches.watchesPlaced(MMathObject(candidate));
            position = 2;
        } else {
            // Also receives a candidate of the right form that the question refused.
            passedOver.push_back(candidate);
        }
    }
    // If the search found nothing, position is still 1, and the set-aside candidates compete for
    // that place as well.
    for (; position < kChoicesMade; ++position) {
        bool placed = false;
        while (!placed && !passedOver.empty()) {
            const MMathObject choice(passedOver.front());
            // Taken off the queue before it is judged, so a candidate refused here is dropped and
            // the loop must end.
            passedOver.pop_front();
            placed = watches.watchesAdmit(position, choice) && question.setChoiceObject(position, choice, false);
            if (placed)
                watches.watchesPlaced(choice);
        }
        if (!placed && !placeWrongChoice(question, position, next, watches))
            return false;
    }
    return true;
}

// Recovers p/q from the double value by continued fractions. For 0.75 the convergents are 0/1, 1/1
// and 3/4, and the last one matches.
MExactCoefficient exactValueOf(const MExpression& number)
{
    double v = 0;
    if (!number.isValid() || !number.evaluate(&v) || !std::isfinite(v))
        return { 0, 0 };
    // Continued fraction convergents until one matches the value.
    qint64 h0 = 0, h1 = 1, k0 = 1, k1 = 0;
    double x = v;
    for (int step = 0; step < kContinuedFractionSteps; ++step) {
        // floor keeps the remainder non-negative for negative values too: -0.5 gives -1 with
        // remainder 0.5, then the convergent -1/2.
        const double a = std::floor(x);
        if (std::fabs(a) > double(LLONG_MAX / 4))
            return { 0, 0 };
        const qint64 ai = qint64(a);
        const qint64 h2 = ai * h1 + h0;
        const qint64 k2 = ai * k1 + k0;
        if (k2 > kLargestRecoveredDenominator)
            break;
        h0 = h1;
        h1 = h2;
        k0 = k1;
        k1 = k2;
        // The tolerance is relative above 1 and absolute below it, as a double's spacing grows
        // with its size.
        if (std::fabs(v - double(h1) / double(k1)) <= kRecoveryTolerance * std::max(1.0, std::fabs(v)))
            break;
        // With no remainder the expansion has ended, and 1 / rest would divide by zero.
        const double rest = x - a;
        if (rest <= 0)
            break;
        x = 1 / rest;
    }
    return reduced(h1, k1);
}

MExactCoefficient exactSum(const MExactCoefficient& a, const MExactCoefficient& b, int sign)
{
    if (!a.isValid() || !b.isValid())
        return { 0, 0 };
    // Cross products of 64-bit values, and the sum of two of them, fit in 128 bits, so the range
    // is checked only after reducing: 1/6 + 1/3 is 9/18, then 1/2.
    return reduced(__int128(a.p) * b.q + __int128(sign) * b.p * a.q, __int128(a.q) * b.q);
}

MExactCoefficient exactProduct(const MExactCoefficient& a, const MExactCoefficient& b)
{
    if (!a.isValid() || !b.isValid())
        return { 0, 0 };
    return reduced(__int128(a.p) * b.p, __int128(a.q) * b.q);
}

MExactCoefficient exactNegation(const MExactCoefficient& c)
{
    // The default coefficient is 0/1, so this is 0 - c, and an invalid c stays invalid.
    return exactSum(MExactCoefficient(), c, -1);
}

MExpression coefficientTimes(const MExactCoefficient& c, const MExpression& part, int kind)
{
    // The expressions below are built from int, so both parts are checked before the casts.
    if (!c.isValid() || std::llabs(c.p) > INT_MAX || c.q > INT_MAX)
        return topicexpr::invalidExpression();
    MExpression coefficient(int(c.p));
    // For 3/2 the decimal kind writes 1.5 and the other kinds write a quotient of 3 and 2.
    if (c.q != 1) {
        coefficient = kind == kRandomDecimal
            ? MExpression(double(c.p) / double(c.q))
            : MExpression(kExpressionQuotient, MExpression(int(c.p)), MExpression(int(c.q)));
    }
    MExpression term(kExpressionProduct, coefficient, part);
    term.simplify(kSimplifyStandard);
    term.extractFractionCoefficients(false);
    return term;
}

MExactPolynomial MExactPolynomial::monomial(const MExactCoefficient& c, int i, int j)
{
    MExactPolynomial p;
    p.m_valid = c.isValid();
    // A zero coefficient stores no term, so a zero polynomial is valid and has an empty map.
    if (p.m_valid && !c.isZero())
        p.m_terms[{ i, j }] = c;
    return p;
}

MExactPolynomial& MExactPolynomial::add(const MExactPolynomial& other, int sign)
{
    m_valid = m_valid && other.m_valid;
    for (const auto& term : other.m_terms) {
        // Indexing creates a 0/1 entry for exponents not yet present, so a new term and a like
        // term take the same path.
        const MExactCoefficient total = exactSum(m_terms[term.first], term.second, sign);
        m_valid = m_valid && total.isValid();
        // Cancelled terms are removed so that they never print. An invalid total has p = 0 and is
        // erased as well, but m_valid already records the failure.
        if (total.isZero())
            m_terms.erase(term.first);
        else
            m_terms[term.first] = total;
    }
    return *this;
}

// Multiplies each pair of terms, adding exponents, and lets add() collect like terms: (x + 1)(x -
// 1) gives x^2, -x, x and -1, and the middle two cancel.
MExactPolynomial MExactPolynomial::times(const MExactPolynomial& other) const
{
    MExactPolynomial result;
    result.m_valid = m_valid && other.m_valid;
    for (const auto& a : m_terms) {
        for (const auto& b : other.m_terms)
            result.add(monomial(exactProduct(a.second, b.second), a.first.first + b.first.first,
                                a.first.second + b.first.second));
    }
    return result;
}

MExpression MExactPolynomial::toExpression(const MExpression& x, const MExpression& y, int kind) const
{
    // Stays 0 if there are no terms, so a polynomial that cancelled out prints as 0.
    MExpression result(0);
    if (!m_valid) {
        result.clear();
        return result;
    }
    std::vector<std::pair<int, int>> order;
    for (const auto& term : m_terms)
        order.push_back(term.first);
    // The map's own order is by ascending exponents, so the terms are sorted anew: x^2 y comes
    // before x y^2, both of degree 3, and x y^2 before x^2.
    std::sort(order.begin(), order.end(), [](const std::pair<int, int>& a, const std::pair<int, int>& b) {
        const int da = a.first + a.second, db = b.first + b.second;
        return da != db ? da > db : a.first > b.first;
    });
    bool first = true;
    for (const auto& exponents : order) {
        MExpression part(kExpressionProduct, MExpression(kExpressionPower, x, MExpression(exponents.first)),
                         MExpression(kExpressionPower, y, MExpression(exponents.second)));
        part.simplify(kSimplifyStandard);
        const MExpression term = coefficientTimes(m_terms.at(exponents), part, kind);
        if (!term.isValid())
            return term;
        // The first term replaces the starting 0, which would otherwise be a summand.
        if (first)
            result = term;
        else
            result.addInPlace(term);
        first = false;
    }
    result.simplify(kSimplifyTidyTerms);
    return result;
}

MExpression finished(const MExpression& e, int mode, bool sorted)
{
    MExpression result(e);
    result.simplify(mode);
    result.extractFractionCoefficients(false);
    // Sorting comes last, so it orders the terms that the two steps above leave.
    if (sorted)
        result.sortByDegree();
    return result;
}

} // namespace polynomialtopic
