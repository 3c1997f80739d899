// A question starts from one inequality: a boundary of the number format in
// [-k, k], a random relation, a random letter, negated and placed on either
// side by the options. Solving it gives A, the letter alone on the left;
// the number line runs from -(k+1) to k+1 with A's one-sided interval.
//
// Wrong choices change A and show it (graph mode: the line of the changed
// A; write mode: A itself). First each of the four relations with its own
// 60 % chance; then the boundary is mirrored and random relations are
// offered, with a 5 % chance of a new boundary at least 1 from the old one,
// until five choices exist. A candidate that describes the answer's set of
// numbers is refused, whatever its text. All attempts of a question share
// one budget; at its end the question rejects itself.

#include "mgraphinequalitiesgenerator.h"

#include "inequalitynumberlines.h"
#include "mgraphinequalitiesoptions.h"

#include "topicsupport/mattemptbudget.h"
#include "topicsupport/topicquestions.h"
#include "topicsupport/topicvalues.h"
#include "topicsupport/sizetable.h"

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
#include "util/mrandom.h"

#include <cmath>
#include <iterator>
#include <memory>

M_IMPLEMENT_SERIAL(MGraphInequalitiesGenerator, CObject, 1)

namespace {

constexpr int kChoicesMade = 5;
// Each relation of the first pass is offered with this chance.
constexpr int kFirstPassChance = 60;
// The second pass draws a new boundary with this chance.
constexpr int kNewBoundaryChance = 5;
// A new boundary lies at least this far from the old one.
constexpr double kLeastBoundaryMove = 1.0;
constexpr double kProvidedLineInches = 2.25;
constexpr double kChoiceLineInches = 2.1;

const int kBoundaryBounds[] = { 6, 2, 3 };
constexpr int kBoundaryBoundFallback = 13;

const int kFirstPassRelations[] = { kRelationLess, kRelationLessOrEqual, kRelationGreater, kRelationGreaterOrEqual };

const char kGraphDescription[] = "Graphing Inequalities";
const char kGraphDirections[] = "Draw a graph for each inequality.";
const char kGraphInstruction[] = "Graph: ";
const char kWriteDescription[] = "Writing Inequalities for Graphs";
const char kWriteDirections[] = "Write an inequality for each graph.";
const char kWriteInstruction[] = "Write an inequality: ";

} // namespace

// --- construction ------------------------------------------------------------------------

MGraphInequalitiesGenerator::MGraphInequalitiesGenerator()
    : MGraphInequalitiesGeneratorBase(kGraphDirections, kGraphDescription, &writeOptionTexts)
{
}

MGraphInequalitiesGenerator::~MGraphInequalitiesGenerator() = default;

int MGraphInequalitiesGenerator::boundaryBound(int numberFormat)
{
    return sizeTableEntry(kBoundaryBounds, numberFormat, kBoundaryBoundFallback);
}

void MGraphInequalitiesGenerator::writeOptionTexts(const MGraphInequalitiesFields& o, MSetTexts& texts)
{
    const bool write = o.m_nComplexity == 1;
    texts.description = write ? kWriteDescription : kGraphDescription;
    texts.directions = write ? kWriteDirections : kGraphDirections;
}

// --- making questions ----------------------------------------------------------------------

MInequality MGraphInequalitiesGenerator::makeInequality(const MGraphInequalitiesFields& o, int signature[4])
{
    const int k = boundaryBound(o.m_nNumberFormat);
    const MExpression boundary
        = randomNumberWithValue(-k, k, numberFormatToKind(o.m_nNumberFormat), &signature[0]);
    const int relation = randomInequalitySign();
    signature[1] = relation;
    MExpression side = randomVariable();
    if (o.m_nNegation == kNegationAlways || (o.m_nNegation == kNegationSometimes && randomChance(chance::kHalf))) {
        side = side.buildNegation();
        signature[2] = 1;
    }
    MInequality given;
    if (o.m_nVariableSide == kVariableOnLeft
        || (o.m_nVariableSide == kVariableOnEitherSide && randomChance(chance::kHalf))) {
        given = MInequality(side, relation, boundary);
        signature[3] = 1;
    } else {
        given = MInequality(boundary, relation, side);
        signature[3] = 2;
    }
    // Which side and whether negated do not show in a graph.
    if (o.m_nComplexity == 1)
        signature[2] = signature[3] = 0;
    return given;
}

MQuestion* MGraphInequalitiesGenerator::makeQuestion(const MGraphInequalitiesFields& o) const
{
    const bool write = o.m_nComplexity == 1;
    const int k = boundaryBound(o.m_nNumberFormat);
    const int kind = numberFormatToKind(o.m_nNumberFormat);

    int signature[4] = { 0, 0, 0, 0 };
    const MInequality given = makeInequality(o, signature);
    MInequality a;
    bool sound = given.solve(a);
    const MInequality answer = a;

    MLineGraph line(-(k + 1), k + 1, kProvidedLineInches);
    line.addInterval(MInterval(a));
    const MLineGraph provided(line);

    MExpQuestion* question = newTopicQuestion(o.m_nQuestionType == 1, answersRevealed != 0);
    question->setSignature(kSignatureCode, signature[0], signature[1], signature[2], signature[3], 0, 0);
    question->setInstruction(CString(write ? kWriteInstruction : kGraphInstruction), true);

    MMathList body;
    if (write) {
        body.append(numberLinePicture(line));
        question->setChoiceObject(0, MMathObject(answer), true);
    } else {
        body.append(MMathObject(given));
        line.setLength(kChoiceLineInches);
        question->setChoiceObject(0, numberLinePicture(line), true);
        if (o.m_bGiveGraph) {
            question->adoptWorkShape(numberLineWorkShape(provided));
            question->adoptAnswerShape(numberLineAnswerShape(provided, nullptr));
        }
    }

    // The changed A as a choice: its line in graph mode, itself in write mode.
    auto candidate = [&]() {
        if (write)
            return MMathObject(a);
        line.deleteAllIntervals();
        line.addInterval(MInterval(a));
        return numberLinePicture(line);
    };
    // Offers the changed A at position n, unless it states the answer's set.
    auto offer = [&](int& n) {
        if (sameSolutionSet(a, answer))
            return;
        if (question->setChoiceObject(n, candidate(), false))
            ++n;
    };

    int n = 1;
    if (sound) {
        for (int relation : kFirstPassRelations) {
            if (n < kChoicesMade && randomChance(kFirstPassChance)) {
                a.setRelation(relation);
                offer(n);
            }
        }
        // Where no relation's chance came up, one relation other than the
        // answer's still keeps its boundary: otherwise every wrong choice
        // has the mirrored one, and the answer alone shows its sign.
        for (int attempt = 0; n == 1 && attempt < kRandomRedrawCap; ++attempt) {
            a.setRelation(kFirstPassRelations[randomInt(0, int(std::size(kFirstPassRelations)) - 1)]);
            offer(n);
        }
        // The mirrored boundary: -3 becomes 3.
        a.right() = a.right().buildNegation();
        a.right().simplify(kSimplifyStandard);
    }
    MAttemptBudget budget;
    while (sound && n < kChoicesMade) {
        if (!budget.spend()) {
            sound = false;
            break;
        }
        a.setRelation(randomInequalitySign());
        if (randomChance(kNewBoundaryChance)) {
            const double v = topicvalue::orZero(a.right());
            MExpression boundary = randomNumber(-k, k, kind);
            while (std::fabs(topicvalue::orZero(boundary) - v) < kLeastBoundaryMove && budget.spend())
                boundary = randomNumber(-k, k, kind);
            a.right() = boundary;
        }
        offer(n);
    }

    return finishQuestion(question, body, sound);
}

// --- archive -------------------------------------------------------------------------------

void MGraphInequalitiesGenerator::serializeOptions(CArchive& ar)
{
    qint32* const fields[] = { &m_nQuestionType, &m_nNumberFormat, &m_nVariableSide,
                               &m_nNegation,     &m_nComplexity,   &m_bGiveGraph };
    serializeOptionInts(ar, kStoredVersion, fields);
}
