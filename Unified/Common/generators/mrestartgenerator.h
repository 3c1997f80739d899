#pragma once

// A question set whose topic builds a question in hooks: buildQuestionContent
// fills the body, the correct answer and the signature values (and may
// collect wrong-answer candidates), and flags an attempt whose random draw
// cannot be used; this base rebuilds flagged attempts from scratch, turns the
// result into a question with the set's shared settings and fills the wrong
// choices from the candidates, from the makeWrongChoice hook or from the
// answers of other freshly built questions.
//
// Every rebuild shares one budget per question (kMaxBuildAttempts build
// attempts): a topic whose options make a usable question impossible gets
// no question (null, which generation counts as a refusal) instead of
// keeping its worker busy for ever. A question that does come out within the
// budget is the same as without one.
//
// The scratch state below belongs to one makeQuestion call; each worker
// thread works on its own copy of the set, so it is never shared.

#include "mstandardgenerator.h"

#include "math/mmathlist.h"

#include <array>

class MExpQuestion;

class MRestartGenerator : public MStandardGenerator
{
public:
    // Where the wrong choices come from.
    enum WrongChoiceSource {
        kWrongFromHook = 0,
        kWrongFromOtherAnswers = 1,
        kNoWrongChoices = 2
    };
    // Build attempts one question may use, rebuilds of wrong answers included.
    static constexpr int kMaxBuildAttempts = 10000;
    // A wrong choice is given up (and the question with it) when its
    // candidate is made this often.
    static constexpr int kWrongChoiceCandidateLimit = 201;

    MRestartGenerator() = default;
    ~MRestartGenerator() override;

    // Builds until an attempt stands and its wrong choices can be filled,
    // then shuffles the choices; null when the budget ran out.
    MQuestion* makeQuestion() override;

    // The steps of makeQuestion, for the topics and their tests.
    // Repeats attempts until one stands; false when the budget ran out
    // (currentQuestion is null then).
    bool buildQuestion(bool forAnotherAnswer);
    void setupQuestion();
    // False when a wrong choice could not be found; the question is deleted then.
    bool fillWrongChoices();
    // The answer of a freshly built other question (owned by the caller), or
    // null when the budget ran out.
    MMathList* makeOtherAnswer();

    // Starts a new budget for the next build (makeQuestion does).
    void resetBuildBudget() { buildAttemptsLeft = kMaxBuildAttempts; }
    int buildAttemptsUsed() const { return kMaxBuildAttempts - buildAttemptsLeft; }
    MExpQuestion* questionBeingBuilt() const { return currentQuestion; }

protected:
    // The topic fills questionText, answer, signatureValues and optionally
    // the deferred candidates, and sets questionRejected when its draw cannot
    // be used; with the flag only the answer is wanted (for a wrong choice).
    virtual void buildQuestionContent(bool forAnotherAnswer) = 0;
    // The topic sets the set's directions and description and whatever text
    // currentQuestion leads with.
    virtual void setQuestionTexts() = 0;
    // One wrong-answer candidate, owned by the caller: here an integer from
    // 1 to 10.
    virtual MMathList* makeWrongChoice();

    MMathList questionText;
    MMathList answer;
    // The last six signature values; 0 before each attempt.
    std::array<qint32, 6> signatureValues{};
    // The first signature value; each topic sets its own.
    qint32 topicCode = 0;
    // Choices to make, 2 to 5.
    qint32 choiceCount = 5;
    bool questionRejected = false;
    // Owned until makeQuestion returns it.
    MExpQuestion* currentQuestion = nullptr;
    qint32 deferredMode = kDeferredInOrder;
    qint32 deferredChance = 50;
    qint32 wrongChoiceSource = kWrongFromHook;

private:
    int buildAttemptsLeft = kMaxBuildAttempts;
};
