// Each part is built backwards: a variable side E (one operation, or a
// linear expression) and the number E is worth at a random boundary t, or,
// with the variable on both sides, two variable sides whose boundary is
// whole (integers) or short (decimals).
//
// An "or" compound that does not come out as two disjoint rays gets its
// parts' relations turned so that the rays point apart; an "and" one so
// that they point at each other; a double inequality gives both parts one
// direction (less-than in nine of ten) and is drawn again until it is (or,
// when special, is not) a proper interval. A special "or" or "and" turns
// one part's relation so that the compound reduces.
//
// Wrong choices: other compounds of the question's connector, each offered
// with a 30 % chance, and after each compound (the question's own first)
// its parts solved alone, an "and" read as "or", and with 20 % chances each
// no solution and all real numbers. A choice whose set of numbers was shown
// before (the answer's included) is not offered. A compound answer keeps
// the last place shown for a wrong compound, so that it is never the only
// one. Every loop shares one attempt budget; at its end the question
// rejects itself.

#include "mcompoundinequalitiesgenerator.h"

#include "inequalitynumberlines.h"
#include "inequalityplaces.h"
#include "mabsvalueinequalitiesgenerator.h"
#include "mcompoundinequalitiesoptions.h"

#include "topicsupport/choiceforms.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicquestions.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/minterval.h"
#include "geometry/mlinegraph.h"
#include "math/mcompoundinequality.h"
#include "math/mequation.h"
#include "math/mexpression.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "math/msimplifymode.h"
#include "math/msolutionset.h"
#include "math/questionbuilders.h"
#include "util/mrandom.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

M_IMPLEMENT_SERIAL(MCompoundInequalitiesGenerator, CObject, 1)

namespace {

constexpr int kChoicesMade = 5;
constexpr int kSpecialChance = 25;
constexpr int kLessFormChance = 90;
// A wrong compound is offered with a 30 % chance.
constexpr int kOfferChance = 30;
constexpr int kEmptyDecoyChance = 20;
constexpr int kAllRealsDecoyChance = 20;
// A both-sides part's boundary has at most this many places.
constexpr int kPartPlaces = 3;
constexpr double kAnswerLineInches = 2.0;
constexpr double kWorkLineInches = 2.3;
constexpr int kLeastLineSpan = 12;
constexpr int kFitMargin = 1;

const char kDescription[] = "Solving Compound Inequalities";
const char kSolveAndGraphCompound[] = "Solve each compound inequality and graph its solution.";
const char kSolveOnlyCompound[] = "Solve each compound inequality.";
const char kGraphSeparator[] = " :  ";

using inequalityplaces::placesLimit;

// The part solved for its letter and the boundary's value.
bool solvedPart(const MInequality& part, MInequality& solved, double& value)
{
    return part.solve(solved) && solved.right().evaluate(&value) && std::isfinite(value);
}

// What a student sees of a choice without solving: its kind (inequality,
// compound, equation, a special set) and each number's form in order
// (whole, a fraction, a decimal of so many places).
QString printedShape(const MMathObject& solution)
{
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.(\\d+))?(\\s*/\\s*\\d+)?"));
    if (solution.type() == kMathObjectSolutionSet
        && static_cast<const MSolutionSet*>(solution.getObject())->count() == 0)
        return QStringLiteral("special");
    QString shape = QString::number(solution.type());
    QRegularExpressionMatchIterator it = number.globalMatch(solution.toText().toQString());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        shape += !m.captured(2).isEmpty() ? QStringLiteral(" frac")
            : m.captured(1).isEmpty()     ? QStringLiteral(" int")
                                          : QStringLiteral(" dec%1").arg(m.captured(1).size());
    }
    return shape;
}

// A wrong choice in the answer's own form, from the answer's numbers: a ray
// or both rays of a compound turned (the relation reversed where it should
// not be, or not where it should), a single value's sign slipped.
bool answerFormSlip(const MMathObject& answer, MMathObject& slip, MLineGraph& line)
{
    line.deleteAllIntervals();
    switch (answer.type()) {
    case kMathObjectInequality: {
        MInequality turned(*static_cast<const MInequality*>(answer.getObject()));
        turned.reverseRelation();
        line.addInterval(MInterval(turned));
        slip = MMathObject(turned);
        return true;
    }
    case kMathObjectCompoundInequality: {
        MCompoundInequality turned(*static_cast<const MCompoundInequality*>(answer.getObject()));
        turned.first().reverseRelation();
        turned.second().reverseRelation();
        MMathObject reduced;
        if (!turned.makeNumberLine(line, reduced))
            return false;
        slip = MMathObject(turned);
        return true;
    }
    case kMathObjectEquation: {
        const auto* point = static_cast<const MEquation*>(answer.getObject());
        MExpression negated = point->rightSide();
        negated.multiplyInPlace(MExpression(-1));
        negated.simplify(kSimplifyStandard);
        if (negated.isEquivalentTo(point->rightSide()))
            return false;
        const MCompoundInequality chain(negated, kRelationLessOrEqual, point->leftSide(), kRelationLessOrEqual,
                                        negated);
        return chain.makeNumberLine(line, slip) && slip.type() == kMathObjectEquation;
    }
    default:
        return false;
    }
}

// The wrong choices of one question: each offered set of numbers once.
class ChoiceOffers
{
public:
    // Without special cases every answer of the set is a compound (a bounded
    // interval or two rays): a single ray, "No solution" or "All real numbers"
    // among the choices would be one that only wrong choices take, struck out
    // unworked, so only compounds are offered then.
    ChoiceOffers(MExpQuestion& question, bool graph, bool decimals, bool compoundsOnly)
        : m_question(question)
        , m_lastShown(choiceforms::lastShownPosition(question))
        , m_graph(graph)
        , m_decimals(decimals)
        , m_compoundsOnly(compoundsOnly)
    {
    }

    int next() const { return m_next; }
    bool full() const { return m_next >= kChoicesMade; }
    // The answer's set, never offered again.
    void shown(const MLineGraph& line) { m_shown.add(line); }
    // A compound answer keeps the last place shown for a wrong compound
    // until one came: among simple inequalities alone it would give itself away. A
    // special answer (no solution, all real numbers) gets the other special
    // one beside it, for the same reason.
    void answerIs(const MMathObject& solution)
    {
        m_wantCompound = isCompound(solution);
        m_specialAnswer = specialKind(solution);
        m_answer = solution;
        m_answerShape = printedShape(solution);
        // Among compounds alone the last place shown takes none that would
        // leave the answer alone in its signs ("-8/5 <= m <= -4/7" among
        // intervals of positive numbers), for a while.
        if (m_compoundsOnly)
            m_looks.emplace(MMathList(solution), m_lastShown, choiceforms::kSameFormDraws, true);
    }

    // Where no wrong choice came in the answer's form, one slip of the
    // answer's own numbers that has it, or for a special answer the other
    // special set: alone in its form the answer would give itself away.
    void offerAnswerFormSlip()
    {
        m_slipTried = true;
        if (m_haveAnswerShape || full())
            return;
        MMathObject slip;
        MLineGraph line;
        line.setLength(kAnswerLineInches);
        if (m_specialAnswer != 0) {
            MSolutionSet other;
            if (m_specialAnswer == kSolutionList) {
                line.addInterval(MInterval(0, kIntervalUnboundedLow, kIntervalUnboundedHigh, 0));
                other.setKind(kSolutionAllReals);
            }
            offer(MMathObject(other), line);
        } else if (answerFormSlip(m_answer, slip, line)) {
            // Written as the answer is, a fraction kept where the answer
            // keeps one among decimals.
            offer(slip, line, 100, true);
        }
    }

    // Offers the solution with its line at the next index; with chance
    // only in that many percent of the calls. A slip of the answer's own
    // numbers keeps their form; other solutions are written in decimals
    // where the question asks for them.
    void offer(MMathObject solution, MLineGraph line, int chance = 100, bool answersNumbers = false)
    {
        if (full() || !randomChance(chance))
            return;
        const bool compound = isCompound(solution);
        if (m_compoundsOnly && m_wantCompound && !compound)
            return;
        if (m_wantCompound && !m_haveCompound && !compound && m_next == m_lastShown)
            return;
        // The last place shown goes first to a slip in the answer's form where none came.
        if (m_next == m_lastShown && !m_haveAnswerShape && !m_slipTried) {
            m_slipTried = true;
            offerAnswerFormSlip();
            if (full())
                return;
        }
        if (m_decimals && !answersNumbers) {
            const int places = placesLimit();
            solution.convertFractionsToDecimals();
            if (solution.getMaxDecimalPlaces() > places || !lineEndsFitPlaces(line, places))
                return;
        }
        if (m_looks && !m_looks->admits(m_next, solution))
            return;
        if (!m_shown.add(line))
            return;
        MMathList choice(solution);
        if (m_graph) {
            line.fitRangeToIntervals(kFitMargin);
            line.widenRange(kLeastLineSpan);
            choice.append(MMathObject(kGraphSeparator));
            choice.append(numberLinePicture(line));
        }
        if (m_question.setChoice(m_next, choice, false)) {
            if (m_looks)
                m_looks->placed(solution);
            ++m_next;
            m_haveCompound = m_haveCompound || compound;
            m_haveAnswerShape = m_haveAnswerShape || printedShape(solution) == m_answerShape;
        }
    }

    // The compound's parts solved alone, an "and" read as "or", and now and
    // then no solution and all real numbers.
    void offerParts(const MCompoundInequality& compound)
    {
        MLineGraph line;
        line.setLength(kAnswerLineInches);
        for (const MInequality* part : { &compound.first(), &compound.second() }) {
            MInequality solved;
            // A part whose variable cancelled has no solution of its own to offer.
            if (!part->solve(solved))
                continue;
            line.deleteAllIntervals();
            line.addInterval(MInterval(solved));
            offer(MMathObject(solved), line);
        }
        if (compound.connector() == kConnectorAnd) {
            MCompoundInequality asOr(compound);
            asOr.setConnector(kConnectorOr);
            MMathObject solution;
            if (asOr.makeNumberLine(line, solution))
                offer(solution, line);
        }
        MSolutionSet none;
        if (m_specialAnswer == kSolutionAllReals || randomChance(kEmptyDecoyChance)) {
            line.deleteAllIntervals();
            offer(MMathObject(none), line);
        }
        if (m_specialAnswer == kSolutionList || randomChance(kAllRealsDecoyChance)) {
            line.deleteAllIntervals();
            line.addInterval(MInterval(0, kIntervalUnboundedLow, kIntervalUnboundedHigh, 0));
            MSolutionSet all;
            all.setKind(kSolutionAllReals);
            offer(MMathObject(all), line);
        }
    }

private:
    static bool isCompound(const MMathObject& solution) { return solution.type() == kMathObjectCompoundInequality; }
    // kSolutionList for no solution, kSolutionAllReals for all real numbers, else 0.
    static int specialKind(const MMathObject& solution)
    {
        if (solution.type() != kMathObjectSolutionSet)
            return 0;
        const auto* set = static_cast<const MSolutionSet*>(solution.getObject());
        if (set->count() != 0)
            return 0;
        return set->kind() == kSolutionAllReals || set->kind() == kSolutionList ? set->kind() : 0;
    }

    MExpQuestion& m_question;
    // The last wrong choice a page shows (choiceforms.h).
    int m_lastShown;
    bool m_graph;
    bool m_decimals;
    bool m_compoundsOnly;
    std::optional<choiceforms::MAnswerLookWatch> m_looks;
    MShownSolutions m_shown;
    int m_next = 1;
    bool m_wantCompound = false;
    int m_specialAnswer = 0;
    MMathObject m_answer;
    QString m_answerShape;
    bool m_haveAnswerShape = false;
    bool m_slipTried = false;
    bool m_haveCompound = false;
};

} // namespace

// --- construction ------------------------------------------------------------------------

MCompoundInequalitiesGenerator::MCompoundInequalitiesGenerator()
    : MCompoundInequalitiesGeneratorBase(kSolveAndGraphCompound, kDescription, &writeOptionTexts)
{
}

MCompoundInequalitiesGenerator::~MCompoundInequalitiesGenerator() = default;

int MCompoundInequalitiesGenerator::largestNumber() const
{
    return MAbsValueInequalitiesGenerator::largestNumberOfIndex(workingOptions().m_nNumberSize);
}

void MCompoundInequalitiesGenerator::writeOptionTexts(const MCompoundInequalitiesFields& o, MSetTexts& texts)
{
    texts.directions = o.m_nDirections == 1 ? kSolveOnlyCompound : kSolveAndGraphCompound;
}

// --- the parts -------------------------------------------------------------------------------

bool MCompoundInequalitiesGenerator::makeSide(const MCompoundInequalitiesFields& o, const MExpression& x,
                                              int values[2], MExpression& side)
{
    const int top = MAbsValueInequalitiesGenerator::largestNumberOfIndex(o.m_nNumberSize);
    const int kind = numberFormatToKind(o.m_nNumberFormat);
    if (o.m_nComplexity == kCompoundOneStepParts)
        side = randomOneOperationExpression(x, top, kind, values, o.m_bTreatTenMinusX != 0);
    else
        side = randomLinearExpression(x, top, kind, &values[0], &values[1], 0);
    if (!side.isValid())
        return false;
    if (kind == kRandomFraction) {
        side.simplify(kSimplifyWithDivision);
        side.extractFractionCoefficients(false);
    }
    return true;
}

bool MCompoundInequalitiesGenerator::makePart(const MCompoundInequalitiesFields& o, const MExpression& x,
                                              const MExpression* given, int values[3], MAttemptBudget& budget,
                                              MInequality& part)
{
    const int top = MAbsValueInequalitiesGenerator::largestNumberOfIndex(o.m_nNumberSize);
    const int kind = numberFormatToKind(o.m_nNumberFormat);
    const char letter = x.getSingleVariable();
    values[2] = randomInequalitySign();
    while (budget.spend()) {
        MExpression left;
        if (given)
            left = *given;
        else if (!makeSide(o, x, values, left))
            continue;
        if (o.m_nComplexity != kCompoundVariableOnBothSides) {
            // The number E is worth at a boundary t.
            MExpression value = left;
            value.substituteVariable(letter, randomNumber(-top, top, kind), 0);
            value.simplify(kSimplifyStandard);
            if (!value.isValid() || (kind == kRandomInteger && !value.isExactInteger()))
                continue;
            part = MInequality(left, values[2], value);
            return true;
        }
        int unused[2] = { 0, 0 };
        MExpression right;
        if (!makeSide(o, x, unused, right))
            continue;
        part = MInequality(left, values[2], right);
        MInequality solved;
        if (part.solve(solved)
            && ((kind == kRandomInteger && !solved.right().isExactInteger())
                || (kind == kRandomDecimal && solved.getMaxDecimalPlaces() > kPartPlaces)))
            continue;
        return true;
    }
    return false;
}

// --- the compounds ----------------------------------------------------------------------------

bool MCompoundInequalitiesGenerator::makeOrCompound(const MCompoundInequalitiesFields& o, const MExpression& x,
                                                    bool special, int signature[6], MAttemptBudget& budget,
                                                    MCompoundInequality& compound)
{
    MInequality p1;
    MInequality p2;
    if (!makePart(o, x, nullptr, signature, budget, p1) || !makePart(o, x, nullptr, signature + 3, budget, p2))
        return false;
    compound = MCompoundInequality(p1, kConnectorOr, p2);
    while (budget.spend()) {
        MInequality b1;
        MInequality b2;
        double y1 = 0;
        double y2 = 0;
        const bool solved = solvedPart(p1, b1, y1) && solvedPart(p2, b2, y2);
        const bool apart = solved && b1.right().isNotEquivalentTo(b2.right());
        if (special) {
            // Two disjoint rays become one side: all real numbers or one ray.
            if (apart && !compound.isReducible())
                p1.reverseRelation();
            compound = MCompoundInequality(p1, kConnectorOr, p2);
            if (compound.isReducible())
                return true;
            // x < 2 or x > 2 stays a compound: other parts.
            if (!makePart(o, x, nullptr, signature, budget, p1) || !makePart(o, x, nullptr, signature + 3, budget, p2))
                return false;
            compound = MCompoundInequality(p1, kConnectorOr, p2);
            continue;
        }
        if (apart && !compound.isReducible())
            return true;
        if (apart) {
            // Point the rays apart: x < the lower or x > the higher boundary.
            const bool secondHigher = y2 > y1;
            if (b1.isGreaterRelation() == secondHigher)
                p1.reverseRelation();
            if (b2.isLessRelation() == secondHigher)
                p2.reverseRelation();
        } else if (!makePart(o, x, nullptr, signature, budget, p1)
                   || !makePart(o, x, nullptr, signature + 3, budget, p2)) {
            return false;
        }
        compound = MCompoundInequality(p1, kConnectorOr, p2);
    }
    return false;
}

bool MCompoundInequalitiesGenerator::makeAndCompound(const MCompoundInequalitiesFields& o, const MExpression& x,
                                                     bool special, int signature[6], MAttemptBudget& budget,
                                                     MCompoundInequality& compound)
{
    MInequality p1;
    MInequality p2;
    if (!makePart(o, x, nullptr, signature, budget, p1) || !makePart(o, x, nullptr, signature + 3, budget, p2))
        return false;
    compound = MCompoundInequality(p1, kConnectorAnd, p2);
    while (special) {
        // A bounded interval becomes one ray.
        if (!compound.isReducible()) {
            p1.reverseRelation();
            compound = MCompoundInequality(p1, kConnectorAnd, p2);
        }
        if (compound.isReducible())
            return true;
        if (!budget.spend() || !makePart(o, x, nullptr, signature, budget, p1)
            || !makePart(o, x, nullptr, signature + 3, budget, p2))
            return false;
        compound = MCompoundInequality(p1, kConnectorAnd, p2);
    }
    while (compound.isReducible()) {
        if (!budget.spend())
            return false;
        MInequality b1;
        MInequality b2;
        double y1 = 0;
        double y2 = 0;
        if (solvedPart(p1, b1, y1) && solvedPart(p2, b2, y2) && b1.right().isNotEquivalentTo(b2.right())) {
            // Point the rays at each other: x > the lower and x < the higher boundary.
            const bool secondHigher = y2 > y1;
            if (b1.isLessRelation() == secondHigher)
                p1.reverseRelation();
            if (b2.isGreaterRelation() == secondHigher)
                p2.reverseRelation();
        } else if (!makePart(o, x, nullptr, signature, budget, p1)
                   || !makePart(o, x, nullptr, signature + 3, budget, p2)) {
            return false;
        }
        compound = MCompoundInequality(p1, kConnectorAnd, p2);
    }
    return true;
}

bool MCompoundInequalitiesGenerator::makeDoubleInequality(const MCompoundInequalitiesFields& o,
                                                          const MExpression& x, bool special, int signature[6],
                                                          MAttemptBudget& budget, MCompoundInequality& compound)
{
    const bool lessForm = randomChance(kLessFormChance);
    while (budget.spend()) {
        MInequality p1;
        MInequality p2;
        if (!makePart(o, x, nullptr, signature, budget, p1))
            return false;
        // The side built first stands in the middle.
        p1.swapSides();
        const MExpression middle = p1.right();
        if (!makePart(o, x, &middle, signature + 3, budget, p2))
            return false;
        const bool strict1 = randomChance(chance::kHalf);
        const bool strict2 = randomChance(chance::kHalf);
        if (lessForm) {
            p1.setRelation(strict1 ? kRelationLess : kRelationLessOrEqual);
            p2.setRelation(strict2 ? kRelationLess : kRelationLessOrEqual);
        } else {
            p1.setRelation(strict1 ? kRelationGreater : kRelationGreaterOrEqual);
            p2.setRelation(strict2 ? kRelationGreater : kRelationGreaterOrEqual);
        }
        compound = MCompoundInequality(p1, kConnectorAnd, p2);
        if (compound.isReducible() == special)
            return true;
    }
    return false;
}

bool MCompoundInequalitiesGenerator::makeCompound(const MCompoundInequalitiesFields& o, const MExpression& x,
                                                  bool orKind, bool special, int signature[6],
                                                  MAttemptBudget& budget, MCompoundInequality& compound)
{
    for (int i = 0; i < 6; ++i)
        signature[i] = 0;
    if (orKind)
        return makeOrCompound(o, x, special, signature, budget, compound);
    const int format = o.m_nConjunctionFormat;
    if (format == kAndAsDoubleInequality || (format == kAndEitherWay && randomChance(chance::kHalf)))
        return makeDoubleInequality(o, x, special, signature, budget, compound);
    return makeAndCompound(o, x, special, signature, budget, compound);
}

// --- making questions ----------------------------------------------------------------------

MQuestion* MCompoundInequalitiesGenerator::makeQuestion(const MCompoundInequalitiesFields& o) const
{
    const bool decimals = numberFormatToKind(o.m_nNumberFormat) == kRandomDecimal;
    const bool graph = o.m_nDirections != 1;
    MAttemptBudget budget;

    const MExpression x = randomVariable();
    const int places = placesLimit();
    int signature[6] = { 0, 0, 0, 0, 0, 0 };
    MCompoundInequality given;
    MLineGraph line;
    MMathObject solution;
    bool sound = false;
    bool orKind = false;
    while (!sound && budget.spend()) {
        const bool special = o.m_bIncludeSpecialCases != 0 && randomChance(kSpecialChance);
        orKind = o.m_nJunctionType == kJunctionOr
            || (o.m_nJunctionType == kJunctionEither && randomChance(chance::kHalf));
        if (!makeCompound(o, x, orKind, special, signature, budget, given))
            break;
        if (decimals && given.getMaxDecimalPlaces() > places)
            continue;
        if (!given.makeNumberLine(line, solution) || !lineShowsCompound(given, line) || !lineIsReadable(line))
            continue;
        if (decimals) {
            solution.convertFractionsToDecimals();
            if (solution.getMaxDecimalPlaces() > places || !lineEndsFitPlaces(line, places)
                || !lineShowsSolution(solution, line))
                continue;
        }
        sound = true;
    }
    line.setLength(kAnswerLineInches);
    line.widenRange(kLeastLineSpan);
    MLineGraph workLine(line);
    workLine.setLength(kWorkLineInches);

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType == 1, answersRevealed != 0);
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    const MMathList answerList = solvedAnswerList(*question, solution, workLine, line, graph, o.m_bGiveGraph != 0);

    MMathList body{ MMathObject(given) };
    question->setChoice(0, answerList, true);

    ChoiceOffers offers(*question, graph, decimals, o.m_bIncludeSpecialCases == 0);
    offers.shown(line);
    offers.answerIs(solution);
    if (sound)
        offers.offerParts(given);
    while (sound && !offers.full()) {
        MCompoundInequality other;
        int otherSignature[6];
        MLineGraph otherLine;
        MMathObject otherSolution;
        if (!budget.spend() || !makeCompound(o, x, orKind, false, otherSignature, budget, other)) {
            sound = false;
            break;
        }
        if (!other.makeNumberLine(otherLine, otherSolution))
            continue;
        offers.offer(otherSolution, otherLine, kOfferChance);
        offers.offerParts(other);
    }

    question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

// --- archive -------------------------------------------------------------------------------

void MCompoundInequalitiesGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_nQuestionType,      &m_nNumberSize, &m_nNumberFormat, &m_nJunctionType,
                               &m_nDirections,        &m_nConjunctionFormat, &m_nComplexity, &m_bGiveGraph,
                               &m_bIncludeSpecialCases, &m_bTreatTenMinusX };
    serializeOptionInts(ar, kStoredVersion, fields);
}
