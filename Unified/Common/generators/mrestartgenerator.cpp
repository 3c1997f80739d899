#include "mrestartgenerator.h"

#include "mstandardqueryoptions.h"

#include "questions/mdocumentpreferences.h"
#include "questions/mexpquestion.h"
#include "math/mexpression.h"
#include "math/mmathobject.h"
#include "util/mrandom.h"

#include <algorithm>
#include <memory>

namespace {

// The base wrong answer: a random integer in this range.
constexpr int kWrongChoiceLow = 1;
constexpr int kWrongChoiceHigh = 10;

} // namespace

MRestartGenerator::~MRestartGenerator()
{
    delete currentQuestion;
}

MQuestion* MRestartGenerator::makeQuestion()
{
    delete currentQuestion;
    currentQuestion = nullptr;
    resetBuildBudget();
    do {
        if (!buildQuestion(false))
            return nullptr;
        setupQuestion();
        setQuestionTexts();
    } while (!fillWrongChoices());
    currentQuestion->shuffleChoices(true);
    MExpQuestion* made = currentQuestion;
    currentQuestion = nullptr;
    return made;
}

bool MRestartGenerator::buildQuestion(bool forAnotherAnswer)
{
    for (;;) {
        delete currentQuestion;
        currentQuestion = nullptr;
        if (buildAttemptsLeft <= 0)
            return false;
        --buildAttemptsLeft;
        questionText.clear();
        answer.clear();
        clearDeferredChoices();
        signatureValues.fill(0);
        questionRejected = false;
        currentQuestion = new MExpQuestion;
        buildQuestionContent(forAnotherAnswer);
        if (!questionRejected && (questionText.hasError() || answer.hasError()))
            questionRejected = true;
        if (!questionRejected)
            return true;
    }
}

void MRestartGenerator::setupQuestion()
{
    const auto* standard = dynamic_cast<const MStandardQueryOptions*>(optionsDialog.data());
    const bool multipleChoice = standard && standard->m_nQuestionFormat != 0;
    currentQuestion->setQuestionType(multipleChoice ? kQuestionMultipleChoice : kQuestionFreeResponse);
    currentQuestion->setSignature(topicCode, signatureValues[0], signatureValues[1], signatureValues[2],
                                  signatureValues[3], signatureValues[4], signatureValues[5]);
    currentQuestion->setAnswerRevealed(answersRevealed != 0);
    if (choiceCount < MQuestion::kMaxChoices)
        currentQuestion->setNumChoices(choiceCount);
    currentQuestion->setNumChoicesShown(std::min<int>(documentPreferences().shownChoiceCount(), choiceCount));
    currentQuestion->setQuestion(questionText);
    currentQuestion->setChoice(0, answer, true);
    currentQuestion->setTrailingSpace(m_nSpaceTrailing);
}

bool MRestartGenerator::fillWrongChoices()
{
    if (wrongChoiceSource == kNoWrongChoices)
        return true;
    int index = 1;
    fillChoicesFromDeferred(index, currentQuestion, deferredMode, deferredChance);
    bool failed = false;
    while (index < choiceCount && !failed) {
        for (int made = 1;; ++made) {
            std::unique_ptr<MMathList> candidate(wrongChoiceSource == kWrongFromOtherAnswers ? makeOtherAnswer()
                                                                                            : makeWrongChoice());
            // The last candidate is made but never tried; a hook that flags
            // its wrong answer, or a budget that ran out, fails the question.
            if (made >= kWrongChoiceCandidateLimit || !candidate
                || (wrongChoiceSource == kWrongFromHook && questionRejected)) {
                failed = true;
                break;
            }
            if (currentQuestion->setChoice(index, *candidate, false)) {
                ++index;
                break;
            }
        }
    }
    if (failed) {
        delete currentQuestion;
        currentQuestion = nullptr;
        return false;
    }
    return true;
}

MMathList* MRestartGenerator::makeOtherAnswer()
{
    // The parked question already holds copies of its body, answer and signature.
    MExpQuestion* parked = currentQuestion;
    currentQuestion = nullptr;
    const bool built = buildQuestion(true);
    delete currentQuestion;
    currentQuestion = parked;
    return built ? new MMathList(answer) : nullptr;
}

MMathList* MRestartGenerator::makeWrongChoice()
{
    return new MMathList(MMathObject(MExpression(randomInt(kWrongChoiceLow, kWrongChoiceHigh))));
}
