// The given inequality's sides are the two-step equations' sides
// (makeTwoStepSides, mtwostepbuilders.h) with a random relation between
// them, the variable side on the side the options ask for.
//
// The answer A is the solved inequality (a decimal boundary written as a
// plain decimal). Each wrong-choice attempt changes A further: with a 50 %
// chance the relation within its strictness, otherwise a random boundary of
// the number kind in [-5L, L] (the line moved around it), written as the
// answer's boundary is, so that the answer never stands out by the look of
// its number (a whole boundary among decimals did); in solve and graph
// the candidate's graph may show a random relation, and a graph shown before
// drops the attempt. Every loop shares one attempt budget; at its end the
// question rejects itself.

#include "mtwostepinequalitiesgenerator.h"

#include "inequalitynumberlines.h"
#include "mtwostepinequalitiesoptions.h"

#include "topicsupport/mtwostepbuilders.h"
#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/topicvalues.h"

#include "questions/mexpquestion.h"
#include "foundation/carchive.h"
#include "geometry/mlinegraph.h"
#include "math/mexpression.h"
#include "math/minequality.h"
#include "math/mmathlist.h"
#include "math/mmathobject.h"
#include "math/mrandomnumber.h"
#include "util/mrandom.h"

#include <cmath>

M_IMPLEMENT_SERIAL(MTwoStepInequalitiesGenerator, CObject, 1)

namespace {

const char kInitialDescription[] = "Solving Two-Step Inequalities";
const char* const kTitles[] = { "Solving Two-Step Inequalities Containing Integers",
                                "Solving Two-Step Inequalities Containing Fractions",
                                "Solving Two-Step Inequalities Containing Decimals" };
constexpr int kTrailingSpace = 800;

} // namespace

// --- construction ------------------------------------------------------------------------

MTwoStepInequalitiesGenerator::MTwoStepInequalitiesGenerator()
    : MTwoStepInequalitiesGeneratorBase(kSolveAndGraphDirections, kInitialDescription, &writeOptionTexts)
{
    m_nSpaceTrailing = kTrailingSpace;
}

MTwoStepInequalitiesGenerator::~MTwoStepInequalitiesGenerator() = default;

int MTwoStepInequalitiesGenerator::largestNumber() const
{
    return twoStepLargestNumber(workingOptions().m_nNumberSize);
}

void MTwoStepInequalitiesGenerator::writeOptionTexts(const MTwoStepInequalitiesFields& o, MSetTexts& texts)
{
    texts.directions = o.m_nDirections == 1 ? kSolveOnlyDirections : kSolveAndGraphDirections;
    if (o.m_nNumberFormat >= 0 && o.m_nNumberFormat <= 2)
        texts.description = kTitles[o.m_nNumberFormat];
}

// --- making questions ----------------------------------------------------------------------

bool MTwoStepInequalitiesGenerator::makeInequality(const MTwoStepInequalitiesFields& o, MAttemptBudget& budget,
                                                   MInequality& given, int signature[6])
{
    MTwoStepSideOptions sides;
    sides.top = twoStepLargestNumber(o.m_nNumberSize);
    sides.kind = numberFormatToKind(o.m_nNumberFormat);
    sides.bigDivision = o.m_bBigDivision != 0;
    sides.negDivisor = o.m_bDivNeg != 0;
    MExpression e;
    MExpression r;
    signature[4] = signature[5] = 0;
    if (!makeTwoStepSides(sides, budget, e, r, signature))
        return false;
    signature[4] = randomInequalitySign();
    if (o.m_nVariableSide == kVariableOnLeft
        || (o.m_nVariableSide == kVariableOnEitherSide && randomChance(chance::kHalf)))
        given = MInequality(e, signature[4], r);
    else
        given = MInequality(r, signature[4], e);
    return true;
}

MQuestion* MTwoStepInequalitiesGenerator::makeQuestion(const MTwoStepInequalitiesFields& o) const
{
    const int top = twoStepLargestNumber(o.m_nNumberSize);
    const int kind = numberFormatToKind(o.m_nNumberFormat);
    const bool graph = o.m_nDirections != 1;
    MAttemptBudget budget;

    int signature[6] = { 0, 0, 0, 0, 0, 0 };
    MInequality given;
    MInequality a;
    bool sound = makeInequality(o, budget, given, signature) && given.solve(a);
    if (sound && kind == kRandomDecimal)
        a.right() = MExpression(topicvalue::orZero(a.right()));
    const MInequality answer = a;

    MShownGraphs shown;
    shown.add(a);
    MLineGraph line1;
    MLineGraph line2;
    setNumberLinesForSolution(a, line1, line2);

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType == 1, answersRevealed != 0);
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], signature[4],
                           signature[5]);
    const MMathList answerList
        = solvedAnswerList(*question, MMathObject(a), line1, line2, graph, o.m_bGiveGraph != 0);

    MMathList body{ MMathObject(given) };
    question->setChoice(0, answerList, true);

    const bool inclusive = signature[4] == kRelationLessOrEqual || signature[4] == kRelationGreaterOrEqual;
    int position = 1;
    if (sound)
        sound = addSolvedWrongChoices(*question, position, a, answer, &answer.right(), inclusive, top, kind, graph,
                                      line2, shown, budget);

    question->setTrailingSpace(m_nSpaceTrailing);
    return finishQuestion(question, body, sound);
}

// --- archive -------------------------------------------------------------------------------

void MTwoStepInequalitiesGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_nQuestionType, &m_nNumberSize,  &m_nNumberFormat, &m_nVariableSide,
                               &m_bDivNeg,       &m_bBigDivision, &m_nDirections,   &m_bGiveGraph };
    serializeOptionInts(ar, kStoredVersion, fields);
}
