#pragma once

// How a radical expression looks on the page, as a student sees it before
// working anything: whether it shows a root, an exponent, a fraction bar or
// absolute-value bars, how many numbers and terms it prints, its letters
// and its signs. The topics whose wrong choices come from free draws (other
// radicals, other products and quotients) take, of a few draws, the one
// that looks most like the answer, so that neither the answer nor a wrong
// choice stands apart by its looks alone.

#include <QString>

#include <functional>

class MExpression;

namespace radicals {

struct MRadicalLooks
{
    bool valid = false;
    bool root = false;
    bool exponent = false;
    bool bar = false;
    bool absoluteBars = false;
    bool leadingMinus = false;
    bool minusBetweenTerms = false;
    bool plusBetweenTerms = false;
    // The numbers printed, an exponent or a root's index not among them (a
    // unit coefficient before a letter prints none, a fraction two).
    int numbers = 0;
    // The summands at the top level (a quotient is one term).
    int terms = 0;
    // The letters shown, sorted, each once.
    QString letters;

    // How many of the looks above the two share.
    int sharedWith(const MRadicalLooks& other) const;
};

MRadicalLooks radicalLooks(const MExpression& e);

// Draws spent by closestInLooks unless a topic says otherwise.
constexpr int kLookDraws = 60;

// Wrong choices a question looks for so; later ones are drawn as they come,
// so that a question whose look-alikes are few still fills its choices.
constexpr int kLookedOffers = 20;

// How closestInLooks weighs the looks: all alike, or the count of numbers
// before the others (for topics whose wrong choices print counts of
// numbers that no answer of theirs can).
enum MLookWeights { kEveryLookAlike, kNumbersFirst };

// Of up to draws candidates of draw(), the first that shares every look of
// the answer, else the first of those sharing the most (with kNumbersFirst,
// the most among those printing as many numbers as the answer, if any do);
// a draw that is not valid counts as none (an invalid expression when
// every draw was).
MExpression closestInLooks(const MRadicalLooks& answer, const std::function<MExpression()>& draw,
                           int draws = kLookDraws, MLookWeights weights = kEveryLookAlike);

} // namespace radicals
