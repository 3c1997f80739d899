#pragma once

// What the topics of "Rational Expressions" share: the size-of-numbers
// tables, the coefficient signature of a numerator and a denominator,
// stored options brought back into their controls' ranges, the comparison of choices by value (away from the
// zeros of their denominators) and the wrong choices that must differ from
// the answer and from each other.

#include "math/mmathlist.h"

#include <QtGlobal>

#include <functional>

class CArchive;
class MExpQuestion;
class MExpression;
class MMathList;
class MExchangeContext;
class QAbstractButton;
class QAbstractSlider;
class QLineEdit;

namespace rational {

constexpr int kStackedFraction = 101;
constexpr int kDivisionSign = 102;
constexpr int kChoicesMade = 5;
// The largest number of a size index outside the slider.
constexpr int kSizeFallback = 13;

// Simplifying, multiplying and dividing: slider 0 ... 8.
constexpr int kProductSizeCount = 9;
// Adding, subtracting and equations: slider 0 ... 10.
constexpr int kSumSizeCount = 11;
int productLargestNumber(qint32 index);
int sumLargestNumber(qint32 index);

// The base of a question's draw: the topic's options it reads, and the
// largest number their size allows by the table of the topic's kind
// (productLargestNumber or sumLargestNumber).
template <class Fields, int (*kLargestNumber)(qint32)>
class MSizedDraw
{
protected:
    explicit MSizedDraw(const Fields& options)
        : o(options)
    {
    }

    int largestNumber() const { return kLargestNumber(o.numberSize); }

    const Fields& o;
};

// The degree of e in all its letters together.
int degreeOf(const MExpression& e);
// Whether e holds a letter.
bool hasLetter(const MExpression& e);

// Whether a polynomial in standard form, sorted with a positive lead where
// one can lead, still leads with a negative term ("-a² + 4a - 3", where an
// opposite factor was multiplied out with another factor).
bool leadsNegative(const MExpression& polynomial);

// The integer parts of the coefficients of the three highest degrees of
// first (standard form), then of second; 0 where a degree falls below 0.
void coefficientSignature(const MExpression& first, const MExpression& second, int out[6]);

// An invalid expression: a part that could not be drawn (a question holding
// one rejects itself).
MExpression noExpression();

// Both have one value wherever both are defined at a handful of sample
// points of their single letter (at least two of them), so that an answer
// and a choice equal away from excluded values count as one.
bool sameValue(const MExpression& a, const MExpression& b);
// Whether e has a value at two of those points at least (sameValue(e, e),
// read once).
bool hasSampledValue(const MExpression& e);
// Object by object: expressions by value, solution sets by their values,
// texts by their text.
bool sameChoice(const MMathList& a, const MMathList& b);

// Fills the wrong choices 1 to 4 with the candidates next() writes (false:
// no candidate this time). A candidate equal to the answer or an earlier
// choice, or one the question refuses, is drawn again; so is one that
// admits (where given) refuses beside the wrong choices placed so far.
// False when the draws reached kRandomRedrawCap. A constant answer's first
// wrong choice is its slip (its sign, or a fraction turned over), so that no
// constant stands alone. A spare (where given) is offered once, at the last
// place shown, after the watch there has passed over a candidate: a wrong
// choice of the topic's own error model that keeps the answer's looks.
// The text watch counts a lone expression's terms as the page prints them
// (a quotient is one term), or, for multiplying and dividing, whose draws
// were made on it, from its second character on, which reads a bracketed
// numerator's signs as between terms.
enum class MLoneTermReading { kAsPrinted, kFromSecondCharacter };
using MWrongListAdmits = std::function<bool(const MMathList& candidate, const QList<MMathList>& placed)>;
bool offerWrongLists(MExpQuestion& question, const MMathList& answer, const std::function<bool(MMathList&)>& next,
                     const MWrongListAdmits& admits = nullptr, const MMathList& spare = MMathList(),
                     MLoneTermReading loneTerms = MLoneTermReading::kAsPrinted);

// The seven option ints that simplifying and multiplying store and their
// dialogs exchange in one order: the question type, the slider, a radio
// group, three check boxes, the complexity group.
void serializeSevenOptions(CArchive& ar, qint32 version, qint32* const (&fields)[7]);
struct MSevenOptionControls
{
    QLineEdit* quantity;
    QAbstractButton* freeResponse;
    QAbstractSlider* slider;
    QAbstractButton* firstChoice;
    QAbstractButton* checks[3];
    QAbstractButton* firstComplexity;
};
void exchangeSevenOptions(MExchangeContext& context, const MSevenOptionControls& controls, int* quantity,
                          qint32* const (&fields)[7]);

} // namespace rational
