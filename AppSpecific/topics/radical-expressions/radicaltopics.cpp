#include "radicaltopics.h"

#include "topicsupport/choiceforms.h"

#include "questions/mexpquestion.h"
#include "math/expressionshorthands.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "math/msimplifymode.h"
#include "util/mrandom.h"

#include "topicsupport/sizetable.h"
#include "topicsupport/topicvalues.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace radicals {

const int kSingleRadicalLargest[kSizeCount] = { 2, 3, 4, 5, 6, 8, 10, 15, 25, 50, 100 };
const char kSimplifyInstruction[] = "Simplify: ";
const char kSimplifyDirections[] = "Simplify.";
const char kAbsoluteDirections[] = "Simplify.  Use absolute value signs when necessary.";

namespace {

constexpr quint32 kRadicandWeight = 100000;
// Two points of positive values, one per letter a ... z, away from 1 so
// that powers differ.
constexpr double kSampleStart[2] = { 1.37, 2.11 };
constexpr double kSampleStep[2] = { 0.173, 0.291 };
constexpr double kRelativeTolerance = 1e-9;

} // namespace

int tableLargestNumber(const int (&table)[kSizeCount], qint32 index)
{
    return sizeTableEntry(table, index, kSizeFallback);
}

MExpression noCandidate()
{
    MExpression invalid;
    invalid.clear();
    return invalid;
}

MExpression simplifiedAnswer(const MExpression& e, bool keepAbsoluteValues)
{
    MExpression answer(e);
    answer.simplify(kSimplifyStandard);
    if (!keepAbsoluteValues) {
        answer.removeAbsoluteValues();
        answer.simplify(kSimplifyStandard);
    }
    return answer;
}

qint32 radicandCode(qint64 n, qint64 extra)
{
    return qint32(kRadicandWeight * quint32(n) + quint32(extra));
}

bool sameForPositiveValues(const MExpression& a, const MExpression& b)
{
    for (int sample = 0; sample < 2; ++sample) {
        double x = 0;
        double y = 0;
        if (!topicvalue::valueWithLetters(a, kSampleStart[sample], kSampleStep[sample], x)
            || !topicvalue::valueWithLetters(b, kSampleStart[sample], kSampleStep[sample], y))
            return false;
        if (std::fabs(x - y) > kRelativeTolerance * std::max({ 1.0, std::fabs(x), std::fabs(y) }))
            return false;
    }
    return true;
}

namespace {

// The answer with one of its terms turned in sign or doubled, a slip that
// keeps its terms and their letters (a doubled term keeps its sign); none
// for an answer of one term.
MExpression termSlip(const MExpression& answer, bool doubled)
{
    if (answer.kind() != kExpressionSum || answer.childCount() < 2)
        return noCandidate();
    const int slipped = randomInt(0, answer.childCount() - 1);
    MExpression slip;
    for (int k = 0; k < answer.childCount(); ++k) {
        const MExpression term = k == slipped
            ? expressionshorthands::product(MExpression(doubled ? 2 : -1), answer.child(k))
            : answer.child(k);
        slip = k == 0 ? term : expressionshorthands::sum(slip, term);
    }
    slip.simplify(kSimplifyStandard);
    return slip;
}

} // namespace

bool offerWrongRadicals(MExpQuestion& question, const MExpression& answer, const std::function<MExpression()>& next,
                        int lookDraws, bool signs)
{
    QList<MExpression> offered{ answer };
    // The first wrong choice is looked for in the answer's printed form (a
    // whole distance among roots, a root-free quotient); the candidates
    // passed over wait for the later places, so every rule still has its turn.
    const QString answerForm = choiceforms::printedNumberForm(answer);
    QList<MExpression> postponed;
    int formDraws = 0;
    // The last place shown passes over, for a while, a candidate that would
    // leave the answer alone in a look (choiceforms.h); the draw after each
    // one so passed over is a slip of the answer in one term, its sign turned
    // or, by turns, the term doubled, which keeps its terms (-20p - 4√(2p) +
    // 14 beside sums of two terms; 3√2 + 2n√6 without a minus sign).
    const int lastShown = choiceforms::lastShownPosition(question);
    choiceforms::MAnswerLookWatch looks(question.choiceAt(0), lastShown, lookDraws, signs);
    bool slipNext = false;
    int slips = 0;
    int position = 1;
    for (int draw = 0; position < kChoicesMade; ++draw) {
        if (draw >= kRandomRedrawCap)
            return false;
        const MExpression candidate = std::exchange(slipNext, false) ? termSlip(answer, ++slips % 2 == 0)
            : position > 1 && !postponed.isEmpty()                   ? postponed.takeFirst()
                                                                     : next();
        if (!candidate.isValid() || !candidate.isComplete())
            continue;
        bool repeats = false;
        for (const MExpression& earlier : offered)
            repeats = repeats || sameForPositiveValues(candidate, earlier);
        if (repeats)
            continue;
        if (position == 1 && formDraws < choiceforms::kSameFormDraws
            && choiceforms::printedNumberForm(candidate) != answerForm) {
            ++formDraws;
            postponed << candidate;
            continue;
        }
        const MMathObject choice(candidate);
        if (!looks.admits(position, choice)) {
            slipNext = position == lastShown;
            continue;
        }
        if (!question.setChoiceObject(position, choice, false))
            continue;
        looks.placed(choice);
        offered << candidate;
        ++position;
    }
    return true;
}

} // namespace radicals
