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
// What one makeQuestion call works on lives in its MRestartBuild, which the
// hooks fill and read; the hooks are const, so that making a question
// writes nothing on the set.

#include "mstandardgenerator.h"

#include "math/mmathlist.h"
#include "math/mmathobject.h"

#include <array>
#include <memory>
#include <vector>

class MExpQuestion;

// A topic's own working values for one build (see MRestartBuild::topicState).
struct MRestartTopicState
{
    virtual ~MRestartTopicState() = default;
};

// The work of one makeQuestion call: the attempt being built, the question
// being assembled from it and the build budget the call's attempts share.
class MRestartBuild
{
public:
    MRestartBuild();
    ~MRestartBuild();
    MRestartBuild(const MRestartBuild&) = delete;
    MRestartBuild& operator=(const MRestartBuild&) = delete;

    // The topic fills these in buildQuestionContent; emptied before each attempt.
    MMathList questionText;
    MMathList answer;
    // The last six signature values; 0 before each attempt.
    std::array<qint32, 6> signatureValues{};
    // Set by a hook when the attempt (or, in makeWrongChoice, the question)
    // cannot be used.
    bool rejected = false;

    // A wrong-answer candidate for the deferred fill of this attempt.
    void addDeferredChoice(const MMathObject& object) { m_deferred.push_back(object); }

    // The question being assembled: made afresh for each attempt; null when
    // the budget ran out or a failed fill gave it up.
    MExpQuestion* question() const { return m_question.get(); }

    int attemptsUsed() const;

    // The topic's own values kept between its hooks in this call, made on
    // first use; State derives from MRestartTopicState, and one build only
    // ever serves one topic.
    template <class State>
    State& topicState()
    {
        if (!m_topic)
            m_topic = std::make_unique<State>();
        return static_cast<State&>(*m_topic);
    }

private:
    friend class MRestartGenerator;

    std::unique_ptr<MExpQuestion> m_question;
    std::vector<MMathObject> m_deferred;
    int m_attemptsLeft;
    std::unique_ptr<MRestartTopicState> m_topic;
};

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

    // The steps of makeQuestion on one build, for the topics and their tests.
    // Repeats attempts until one stands; false when the budget ran out
    // (the build's question is null then).
    bool buildQuestion(MRestartBuild& build, bool forAnotherAnswer) const;
    void setupQuestion(MRestartBuild& build) const;
    // False when a wrong choice could not be found; the question is deleted
    // then. The deferred candidates pass through the set's own list, where
    // the deferred fill walks them, and leave it empty.
    bool fillWrongChoices(MRestartBuild& build);
    // The answer of a freshly built other question (owned by the caller), or
    // null when the budget ran out.
    MMathList* makeOtherAnswer(MRestartBuild& build) const;

protected:
    // The topic fills the build's questionText, answer, signatureValues and
    // optionally its deferred candidates, and sets its rejected flag when its
    // draw cannot be used; with the flag only the answer is wanted (for a
    // wrong choice).
    virtual void buildQuestionContent(MRestartBuild& build, bool forAnotherAnswer) const = 0;
    // The topic sets whatever text the build's question leads with.
    virtual void setQuestionTexts(MRestartBuild& build) const = 0;
    // One wrong-answer candidate, owned by the caller: here an integer from
    // 1 to 10.
    virtual MMathList* makeWrongChoice(MRestartBuild& build) const;

    // The first signature value; each topic sets its own.
    qint32 topicCode = 0;
    // Choices to make, 2 to 5.
    qint32 choiceCount = 5;
    qint32 deferredMode = kDeferredInOrder;
    qint32 deferredChance = 50;
    qint32 wrongChoiceSource = kWrongFromHook;
};
