#pragma once

// What the polynomial topics share besides the generator base: the
// size-of-numbers slider (one table of largest numbers for every topic of
// the chapter), the reading of stored indexes that a damaged record may put
// outside their controls, and the filling of the four wrong choices with
// candidates that the question may refuse.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <map>
#include <utility>

class MExpQuestion;
class MExpression;

namespace polynomialtopic {

// The largest number of a size-slider position: 3, 5, 8, 10, 12, 14, 20, 50,
// 100 for positions 0 ... 8; any other position 13.
int largestNumberOfSize(int position);

// "±N" for the dialog's range label, N the largest number of the position.
QString rangeText(int position);

// What the last place shown watches besides the answer's looks and form
// (choiceforms::MAnswerLookWatch), for the topics whose slips change them;
// the flags combine.
enum MLastPlaceWatch : unsigned {
    kWatchLooks = 0,
    // A leading minus, a minus and a plus between terms, each a look of its own.
    kWatchSigns = 1u << 0,
    // The counts a student sees at a glance (printedPolynomialCounts).
    kWatchCounts = 1u << 1,
};

// The counts a polynomial shows as it prints, each a look: its terms, its
// numbers (a fraction's two, none for the 1 before a letter, an exponent
// aside) and the decimal places of those numbers (a whole number none),
// each count once, fewest first.
QList<QString> printedPolynomialCounts(const MExpression& e);

// Offers next(position) as the wrong choice at positions 1 ... 4, again for
// the same position while the question refuses it (equal to the answer or
// to an earlier choice). False when one position spent kRandomRedrawCap
// offers, or a candidate was invalid: the question then rejects itself.
// The last place shown passes over, for a while, a candidate that would
// leave the answer alone in a look (and in what watch adds).
bool fillWrongChoices(MExpQuestion& question, const std::function<MExpression(int position)>& next,
                      unsigned watch = kWatchLooks);

// fillWrongChoices, except that the first wrong choice is looked for among
// up to choiceforms::kSameFormDraws candidates in the answer's printed form
// (choiceforms::printedNumberKinds), so that the answer is not the only
// choice of its form; the candidates passed over are offered first at the
// later positions, so that no error model loses its turn. With watch as for
// fillWrongChoices.
bool fillWrongChoicesInAnswerForm(MExpQuestion& question, const MExpression& answer,
                                  const std::function<MExpression(int position)>& next,
                                  unsigned watch = kWatchLooks);

// A copy simplified with the mode, numeric fractions brought out as
// coefficients and, with sorted, the terms in descending degree.
MExpression finished(const MExpression& e, int mode, bool sorted);

// An exact coefficient p/q (q > 0, lowest terms; q 0 when it has no value).
// The engine's sums of several fraction coefficients with large
// denominators, and of binary decimals, can lose their value, so the
// topics collect their like terms with these.
struct MExactCoefficient
{
    qint64 p = 0;
    qint64 q = 1;
    bool isValid() const { return q > 0; }
    bool isZero() const { return p == 0; }
};

// The value of a number expression (a fraction, mixed number, decimal or
// integer), recovered exactly.
MExactCoefficient exactValueOf(const MExpression& number);
// a + sign b; invalid when it leaves the 64-bit range.
MExactCoefficient exactSum(const MExactCoefficient& a, const MExactCoefficient& b, int sign = 1);
MExactCoefficient exactProduct(const MExactCoefficient& a, const MExactCoefficient& b);
// -c.
MExactCoefficient exactNegation(const MExactCoefficient& c);
// c times the part as a simplified term, the coefficient as the number kind
// writes it (a fraction coefficient in front, a decimal, an integer); an
// invalid expression for an invalid c or one beyond the int range.
MExpression coefficientTimes(const MExactCoefficient& c, const MExpression& part, int kind);

// A polynomial in two letters with exact coefficients, by the exponents
// (of the first letter, of the second) of its terms. The products and
// powers the topics multiply out are worked here, so that their answers
// do not rest on the engine's sums of fractions.
class MExactPolynomial
{
public:
    MExactPolynomial() = default;
    static MExactPolynomial monomial(const MExactCoefficient& c, int i, int j);

    bool isValid() const { return m_valid; }
    MExactPolynomial& add(const MExactPolynomial& other, int sign = 1);
    MExactPolynomial times(const MExactPolynomial& other) const;

    // The terms in descending degree (more of the first letter first among
    // equal degrees), each a coefficient as the number kind writes it times
    // x^i y^j (y may be the number 1); invalid for an invalid polynomial.
    MExpression toExpression(const MExpression& x, const MExpression& y, int kind) const;

private:
    std::map<std::pair<int, int>, MExactCoefficient> m_terms;
    bool m_valid = true;
};

} // namespace polynomialtopic
