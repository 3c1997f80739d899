#pragma once

#include <QStringList>

// The topics of the chapter "Rational Expressions" as the topic kit sees
// them: each one's class name, its answer rule, its out-of-range values and
// the option cases beyond the presets that its checks cover; and the
// readers the rules share.

#include "topickit.h"
#include "topicchecks.h"
#include "sweepcounts.h"
#include "topicclasssets.h"

#include "questions/mexpquestion.h"
#include "topics/algebra1topics.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class MExpression;
class MMathList;
class MSolutionSet;

template <class G>
std::unique_ptr<MExpQuestion> makeOneQuestion(G& set)
{
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.makeQuestion()));
}

// The first expression / solution set of a list (null when none).
const MExpression* firstExpression(const MMathList& list);
const MSolutionSet* firstSolutionSet(const MMathList& list);
// The list as it prints (its AsciiMath markup).
QString printedText(const MMathList& list);
// Both have one value at sample points where both are defined (at least two).
// tolerance is relative; the default is the kit's strict one.
bool sameRationalValue(const MExpression& a, const MExpression& b, double tolerance = 1e-11);
// Numerator and denominator (1 for a polynomial); false for anything else.
bool splitFraction(const MExpression& e, MExpression& numerator, MExpression& denominator);
// Numerator and denominator share no factor with the letter.
bool inLowestTerms(const MExpression& e);
// Every value of the set zeroes e.
bool everyValueZeroes(const MSolutionSet& set, const MExpression& e);
// The denominators below e that lead with a negative term ("-a^2 + 4a - 3"), as printed.
QStringList negativeLeadDenominators(const MExpression& e);
// The cues of each case's 1,000 questions, the kit sweep's own
// (sweepcounts.h), that the crowd and cue checks below read; one object a
// program.
MSweepCounts<MGiveawayCount>& rationalLookCounts();
// The kit's checks (expectKitChecks) with each case's sweep counted into
// rationalLookCounts.
MKitChecks rationalKitChecks(const MTopicKitTopic& topic);
// Over the presets' counts: the answer stands alone in none of the looks
// (choicelooks.h) in more than kGiveawayShare of them, so that no sign,
// power or bracket tells it from its wrong choices.
void expectAnswerInTheCrowdOnEveryPreset(const MTopicKitTopic& topic, const QStringList& looks);
// Over the cases' counts: no choice stands apart in any of the looks, on
// either side (the answer alone, or a value only wrong choices take), in
// more than kGiveawayShare of them.
void expectNoChoiceCues(const MTopicKitTopic& topic, const QList<MTopicOptions>& cases, const QStringList& looks);
// Over questions of the set at complexities 2 and 3 with opposite factors
// (options sets those two fields), no body's denominator leads negative.
void expectDenominatorsLeadPositive(const char* className,
                                    const std::function<void(MGenerator&, qint32 complexity)>& options);


MTopicKitTopic simplifyRationalTopic();
QList<MTopicOptions> simplifyRationalCases();
MTopicKitTopic multiplyRationalTopic(const char* className = "MMultRationalExpGenerator");
QList<MTopicOptions> multiplyRationalCases();
MTopicKitTopic addRationalTopic();
QList<MTopicOptions> addRationalCases();
MTopicKitTopic rationalEquationsTopic();
QList<MTopicOptions> rationalEquationsCases();
// The rule of the topics whose answer is their body as one fraction: equal
// to the body away from the zeros of its denominators, in lowest terms, no
// denominator equivalent to 0, no wrong choice of the answer's value.
QString oneFractionRule(const MExpQuestion& q);
