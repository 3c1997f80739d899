/*
 * Makes one question by drawing attempts until one is usable and its wrong choices can be filled.
 * The topic's hooks write into an MRestartBuild, setupQuestion copies that into the question, and
 * fillWrongChoices completes it. A failed fill starts again with a new attempt, and every attempt,
 * including those made for other answers, is taken from the same build's budget.
 */
#include "mrestartgenerator.h"

#include "questions/mdocumentpreferences.h"
#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "util/mrandom.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// The base wrong answer: a random integer in this range.
constexpr int kWrongChoiceLow = 1;
constexpr int kWrongChoiceHigh = 10;

} // namespace

MRestartBuild::MRestartBuild()
    : m_attemptsLeft(MRestartGenerator::kMaxBuildAttempts)
{
}

MRestartBuild::~MRestartBuild() = default;

int MRestartBuild::attemptsUsed() const
{
    return MRestartGenerator::kMaxBuildAttempts - m_attemptsLeft;
}

MRestartGenerator::~MRestartGenerator() = default;

MQuestion* MRestartGenerator::makeQuestion()
{
    // Made outside the loop, so a failed fill does not renew the budget.
    MRestartBuild build;
    do {
        if (!buildQuestion(build, false))
            return nullptr;
        setupQuestion(build);
        setQuestionTexts(build);
    } while (!fillWrongChoices(build));
    // Comes last because the steps before it rely on the correct answer being choice 0.
    build.m_question->shuffleChoices(true);
    return build.m_question.release();
}

bool MRestartGenerator::buildQuestion(MRestartBuild& build, bool forAnotherAnswer) const
{
    for (;;) {
        // Dropped before the budget check, so the question is null whenever this returns false.
        build.m_question.reset();
        if (build.m_attemptsLeft <= 0)
            return false;
        --build.m_attemptsLeft;
        // Whatever a rejected attempt left is cleared here; the topic's own state is not, and
        // carries over between attempts.
        build.questionText.clear();
        build.answer.clear();
        build.m_deferred.clear();
        build.signatureValues.fill(0);
        build.rejected = false;
        build.m_question = std::make_unique<MExpQuestion>();
        buildQuestionContent(build, forAnotherAnswer);
        // Content with an error counts as rejected even if the hook raised no flag.
        if (!build.rejected && (build.questionText.hasError() || build.answer.hasError()))
            build.rejected = true;
        if (!build.rejected)
            return true;
    }
}

void MRestartGenerator::setupQuestion(MRestartBuild& build) const
{
    MExpQuestion& question = *build.m_question;
    const bool multipleChoice = workingFormat() != 0;
    question.setQuestionType(multipleChoice ? kQuestionMultipleChoice : kQuestionFreeResponse);
    const std::array<qint32, 6>& values = build.signatureValues;
    question.setSignature(topicCode, values[0], values[1], values[2], values[3], values[4], values[5]);
    question.setAnswerRevealed(answersRevealed != 0);
    if (choiceCount < MQuestion::kMaxChoices)
        question.setNumChoices(choiceCount);
    // Never more than are made: a preference of 5 with a choiceCount of 4 shows 4.
    question.setNumChoicesShown(std::min<int>(documentPreferences().shownChoiceCount(), choiceCount));
    question.setQuestion(build.questionText);
    question.setChoice(0, build.answer, true);
    question.setTrailingSpace(m_nSpaceTrailing);
}

bool MRestartGenerator::fillWrongChoices(MRestartBuild& build)
{
    if (wrongChoiceSource == kNoWrongChoices)
        return true;
    int index = 1;
    // The deferred walk (and its shuffle) works on the set's own list.
    clearDeferredChoices();
    for (const MMathObject& candidate : build.m_deferred)
        addDeferredChoice(candidate);
    fillChoicesFromDeferred(index, build.m_question.get(), deferredMode, deferredChance);
    clearDeferredChoices();
    bool failed = false;
    // Only places still open are filled: with choiceCount 5 and index 3, places 3 and 4 remain.
    while (index < choiceCount && !failed) {
        // A candidate that setChoice refuses is replaced by another for the same place. With the
        // limit at 201, at most 200 are tried per place, and the count restarts for the next one.
        for (int made = 1;; ++made) {
            std::unique_ptr<MMathList> candidate(wrongChoiceSource == kWrongFromOtherAnswers ? makeOtherAnswer(build)
                                                                                            : makeWrongChoice(build));
            // The last candidate is made but never tried; a hook that flags
            // its wrong answer, or a budget that ran out, fails the question.
            if (made >= kWrongChoiceCandidateLimit || !candidate
                || (wrongChoiceSource == kWrongFromHook && build.rejected)) {
                failed = true;
                break;
            }
            if (build.m_question->setChoice(index, *candidate, false)) {
                ++index;
                break;
            }
        }
    }
    if (failed) {
        // Dropping the question sends makeQuestion back to build a new one.
        build.m_question.reset();
        return false;
    }
    return true;
}

MMathList* MRestartGenerator::makeOtherAnswer(MRestartBuild& build) const
{
    // The parked question already holds copies of its body, answer and signature.
    std::unique_ptr<MExpQuestion> parked = std::move(build.m_question);
    // Overwrites the build's texts, answer and signature values and would delete the question
    // being assembled, which is why that is set aside first.
    const bool built = buildQuestion(build, true);
    build.m_question = std::move(parked);
    // A copy, because the next attempt clears the build's answer.
    return built ? new MMathList(build.answer) : nullptr;
}

MMathList* MRestartGenerator::makeWrongChoice(MRestartBuild& build) const
{
    Q_UNUSED(build);
    // Ten values repeat often; a repeat that setChoice refuses costs one more candidate.
    return new MMathList(MMathObject(MExpression(randomInt(kWrongChoiceLow, kWrongChoiceHigh))));
}
