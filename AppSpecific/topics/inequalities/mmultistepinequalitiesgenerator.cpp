// The given inequality's sides come from the multi-step equations' builder
// that "Complexity" selects (mmultistepbuilders.h), with a random relation
// between them and the built side where the options ask for it.
//
// One attempt makes and solves an inequality. Where the variable cancels,
// the constant inequality decides: all real numbers or no solution. With
// special cases one question in five is meant to be such a one, and up to
// 20 attempts are made to get the kind wanted; with decimals an answer of
// too many places always makes another attempt.
//
// Wrong choices: with special cases, "no solution" and "all real numbers"
// each come with a 20 % chance (never when it is the answer), and beside a
// special answer the other one always comes, so that the answer is not the
// only set among inequalities. Then each attempt changes the answer
// inequality A further: with a 50 % chance the relation within its
// strictness, otherwise a random boundary of the number kind in [-5L, L],
// written as the answer's boundary is; in solve and graph the candidate's
// graph may show a random relation, and a graph shown before drops the
// attempt. Every loop shares one attempt budget; at its end the question
// rejects itself.
//
// The signature is the given inequality's two sides as printed, its letter
// set aside and the sides in either order: the builders' drawn values let
// two draws that print one inequality, or one in other letters, through as
// two questions. As the drawn values did, it leaves the relation out.

#include "mmultistepinequalitiesgenerator.h"

#include "inequalitynumberlines.h"
#include "mmultistepinequalitiesoptions.h"

#include "topicsupport/mmultistepbuilders.h"
#include "topicsupport/signaturetext.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/topicvalues.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/minterval.h"
#include "geometry/mlinegraph.h"
#include "math/mexpression.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "math/msimplifymode.h"
#include "math/msolutionset.h"
#include "util/mrandom.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MMultiStepInequalitiesGenerator, CObject, 1)

namespace {

// One question in five is meant to be special; so is each special decoy.
constexpr int kSpecialChance = 20;
constexpr int kSpecialDecoyChance = 20;
// The attempts that try for the wanted kind (special or not).
constexpr int kKindAttempts = 20;
// Three decimal places are allowed in one question in twenty.
constexpr int kTwoPlacesChance = 95;
constexpr int kUsualPlaces = 2;
constexpr int kRarePlaces = 3;
// The constant inequalities' lines: d .. d + 10 with d in -10 .. 10.
constexpr int kConstantLineLeast = -10;
constexpr int kConstantLineMost = 10;
constexpr int kLineSpan = 10;
constexpr double kAllRealsInches = 0.6;
constexpr double kNoSolutionInches = 1.0;
constexpr double kWorkLineInches = 2.0;
constexpr double kChoiceLineInches = 1.3;
constexpr int kFitMargin = 1;
constexpr double kZeroTolerance = 1e-9;

const char kInitialDescription[] = "Solving Multi-Step Inequalities";
const char* const kTitles[] = { "Solving Multi-Step Inequalities Containing Integers",
                                "Solving Multi-Step Inequalities Containing Fractions",
                                "Solving Multi-Step Inequalities Containing Decimals" };
constexpr int kTrailingSpace = 800;
const char kGraphSeparator[] = " :  ";
const char kAlwaysFalse[] = "2 < 0";
const char kAlwaysTrue[] = "2 < 10";

// The code of the inequality's two sides as printed, the letter renamed
// and the sides in either order.
qint32 inequalitySignature(const MInequality& given)
{
    return signaturetext::unorderedCode({ signaturetext::withLettersInOrder(given.left().toText().toQString()),
                                          signaturetext::withLettersInOrder(given.right().toText().toQString()) });
}

void fitLine(MLineGraph& line)
{
    line.fitRangeToIntervals(kFitMargin);
    line.widenRange(kLineSpan);
}

// The special answers shown so far, by kind: no solution, all real numbers.
struct ShownSpecials
{
    bool none = false;
    bool all = false;
    // False (nothing changes) when the set's kind was shown already.
    bool add(const MSolutionSet& set)
    {
        bool& shown = set.kind() == kSolutionAllReals ? all : none;
        if (shown)
            return false;
        shown = true;
        return true;
    }
};

} // namespace

bool settleConstantInequality(const MInequality& given, MSolutionSet& set, MLineGraph& line)
{
    MExpression d;
    given.left().buildDifference(d, given.right());
    d.simplify(kSimplifyStandard);
    if (d.getDegree(true, true) != 0)
        return false;
    double v = topicvalue::orZero(d);
    // Decimal sides may leave rounding noise where the difference is 0.
    if (std::fabs(v) < kZeroTolerance)
        v = 0;
    bool holds = true;
    switch (given.relation()) {
    case kRelationLess: holds = v < 0; break;
    case kRelationLessOrEqual: holds = v <= 0; break;
    case kRelationGreater: holds = v > 0; break;
    case kRelationGreaterOrEqual: holds = v >= 0; break;
    default: break;
    }
    const int from = randomInt(kConstantLineLeast, kConstantLineMost);
    line.setRange(from, from + kLineSpan);
    line.deleteAllIntervals();
    set.clear();
    if (holds) {
        set.setKind(kSolutionAllReals);
        line.addInterval(MInterval(0, kIntervalUnboundedLow, kIntervalUnboundedHigh, 0));
        line.setLength(kAllRealsInches);
    } else {
        line.setLength(kNoSolutionInches);
    }
    return true;
}

// --- construction ------------------------------------------------------------------------

MMultiStepInequalitiesGenerator::MMultiStepInequalitiesGenerator()
    : MMultiStepInequalitiesGeneratorBase(kSolveAndGraphDirections, kInitialDescription, &writeOptionTexts)
{
    m_nSpaceTrailing = kTrailingSpace;
}

MMultiStepInequalitiesGenerator::~MMultiStepInequalitiesGenerator() = default;

int MMultiStepInequalitiesGenerator::largestNumber() const
{
    return multiStepLargestNumber(workingOptions().m_nNumberSize);
}

void MMultiStepInequalitiesGenerator::writeOptionTexts(const MMultiStepInequalitiesFields& o, MSetTexts& texts)
{
    texts.directions = o.m_nDirections == 1 ? kSolveOnlyDirections : kSolveAndGraphDirections;
    if (o.m_nNumberFormat >= 0 && o.m_nNumberFormat <= 2)
        texts.description = kTitles[o.m_nNumberFormat];
}

// --- making questions ----------------------------------------------------------------------

bool MMultiStepInequalitiesGenerator::makeInequality(const MMultiStepInequalitiesFields& o, const MExpression& x,
                                                     MAttemptBudget& budget, MInequality& given, int signature[6],
                                                     int& relation, int& maxPlaces)
{
    const int top = multiStepLargestNumber(o.m_nNumberSize);
    const int kind = numberFormatToKind(o.m_nNumberFormat);
    maxPlaces = randomMiss(kTwoPlacesChance) ? kRarePlaces : kUsualPlaces;
    auto* build = o.m_nComplexity == kDistributeTwice ? makeSidesDistributeTwice
        : o.m_nComplexity == kDistributeOnce          ? makeSidesDistributeOnce
                                                      : makeSidesNoDistribution;
    MExpression p;
    MExpression q;
    for (;;) {
        if (!budget.spend())
            return false;
        for (int i = 0; i < 6; ++i)
            signature[i] = 0;
        if (!build(x, top, kind, o.m_bBothSides != 0, o.m_bIncludeSpecialCases != 0, p, q, signature, budget))
            return false;
        if (kind != kRandomDecimal
            || (p.getMaxDecimalPlaces() <= maxPlaces && q.getMaxDecimalPlaces() <= maxPlaces))
            break;
    }
    relation = randomInequalitySign();
    if (o.m_nVariableSide == kVariableOnLeft
        || (o.m_nVariableSide == kVariableOnEitherSide && randomChance(chance::kHalf)))
        given = MInequality(p, relation, q);
    else
        given = MInequality(q, relation, p);
    return true;
}

MQuestion* MMultiStepInequalitiesGenerator::makeQuestion(const MMultiStepInequalitiesFields& o) const
{
    const int top = multiStepLargestNumber(o.m_nNumberSize);
    const int kind = numberFormatToKind(o.m_nNumberFormat);
    const bool graph = o.m_nDirections != 1;
    MAttemptBudget budget;

    const bool wantSpecial = o.m_bIncludeSpecialCases != 0 && randomChance(kSpecialChance);
    int signature[6] = { 0, 0, 0, 0, 0, 0 };
    int relation = kRelationLessOrEqual;
    MInequality given;
    MInequality a;
    MSolutionSet t;
    MLineGraph line1;
    MLineGraph line2;
    MExpression x;
    bool special = false;
    bool sound = true;
    int maxPlaces = kUsualPlaces;
    int lastSolvedRelation = kRelationLessOrEqual;
    for (int attempt = 1;; ++attempt) {
        line1.deleteAllIntervals();
        line2.deleteAllIntervals();
        special = false;
        bool tooManyPlaces = false;
        x = randomVariable();
        if (!makeInequality(o, x, budget, given, signature, relation, maxPlaces)) {
            sound = false;
            break;
        }
        MInequality solved;
        if (given.solve(solved)) {
            a = solved;
            lastSolvedRelation = a.relation();
            setNumberLinesForSolution(a, line1, line2);
            if (kind == kRandomDecimal) {
                a.right() = MExpression(topicvalue::orZero(a.right()));
                tooManyPlaces = a.getMaxDecimalPlaces() > maxPlaces;
            }
        } else if (settleConstantInequality(given, t, line2)) {
            line1 = line2;
            line1.setLength(kWorkLineInches);
            // The wrong rays' seed, written as solved boundaries are: beside a
            // special answer no ray may print a mixed number that no answer does.
            a = MInequality(x, lastSolvedRelation, writtenAsSolved(randomNumber(top, top, kind)));
            special = true;
        } else {
            // Neither linear nor constant: not a question of this topic.
            tooManyPlaces = true;
        }
        if (!((attempt < kKindAttempts && special != wantSpecial) || tooManyPlaces))
            break;
        if (!budget.spend()) {
            sound = false;
            break;
        }
    }

    // The answer's sets: a special answer is no ray, so only its kind is kept.
    MShownGraphs shown;
    ShownSpecials shownSpecials;
    const MInequality answer = special ? MInequality() : a;
    if (special)
        shownSpecials.add(t);
    else
        shown.add(a);

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType == 1, answersRevealed != 0);
    question->setSignature(kSignatureCode, inequalitySignature(given), 0, 0, 0, 0, 0);
    if (graph) {
        line1.fitRangeToIntervals(kFitMargin);
        fitLine(line2);
    }
    const MMathObject answerObject = special ? MMathObject(t) : MMathObject(a);
    const MMathList answerList = solvedAnswerList(*question, answerObject, line1, line2, graph, o.m_bGiveGraph != 0);

    MMathList body{ MMathObject(given) };
    question->setChoice(0, answerList, true);

    int position = 1;
    if (sound && o.m_bIncludeSpecialCases) {
        for (const char* decoy : { kAlwaysFalse, kAlwaysTrue }) {
            // The other special set beside a special answer comes always; the
            // chance is drawn as ever.
            const bool otherSpecial = special && (decoy == kAlwaysFalse) == (t.kind() == kSolutionAllReals);
            if (!randomChance(kSpecialDecoyChance) && !otherSpecial)
                continue;
            MSolutionSet set;
            settleConstantInequality(MInequality(decoy), set, line2);
            if (!shownSpecials.add(set))
                continue;
            MMathList candidate{ MMathObject(set) };
            if (graph) {
                fitLine(line2);
                candidate.append(MMathObject(kGraphSeparator));
                candidate.append(numberLinePicture(line2));
            }
            if (question->setChoice(position, candidate, false))
                ++position;
        }
    }
    line2.setLength(kChoiceLineInches);

    const bool inclusive = relation == kRelationLessOrEqual || relation == kRelationGreaterOrEqual;
    if (sound)
        sound = addSolvedWrongChoices(*question, position, a, answer, special ? nullptr : &answer.right(), inclusive,
                                      top, kind, graph, line2, shown, budget, true);

    question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

// --- archive -------------------------------------------------------------------------------

void MMultiStepInequalitiesGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_nQuestionType, &m_nNumberSize,          &m_nVariableSide,
                               &m_nComplexity,   &m_bBothSides,           &m_bIncludeSpecialCases,
                               &m_nNumberFormat, &m_nDirections,          &m_bGiveGraph };
    serializeOptionInts(ar, kStoredVersion, fields);
}
