#pragma once

// A small restartable topic for the tests of the restartable bases: its
// question is "What is [a + b]?" with the answer a + b, its signature
// (212, a, b, 0, 0, 0, 0), and knobs that make the hooks misbehave in the
// ways the base must handle. Counters tell how often each hook ran.

#include "generators/mmoderngenerator.h"
#include "generators/mstandardqueryoptions.h"

#include <atomic>

class MTestRestartOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    // With radioButtons, a "freeResponse" / "multipleChoice" group.
    explicit MTestRestartOptions(QWidget* parent, bool radioButtons = true);
};

class MTestRestartGenerator : public MModernGenerator<MTestRestartOptions>
{
    M_DECLARE_SERIAL(MTestRestartGenerator)

public:
    static constexpr qint32 kTopicCode = 212;

    MTestRestartGenerator();
    ~MTestRestartGenerator() override;

    void settingsToDialog() override;
    void dialogToSettings() override;
    void Serialize(CArchive& ar) override;

    // The knobs (plain fields; worker copies carry only rejectAlways, which
    // is stored with the set).
    // The answer is fixedAnswer when it is above 0, otherwise a + b with a
    // and b drawn from 1 to 50 (or, with countedAnswers, 1 + the build's number).
    int fixedAnswer = 0;
    bool countedAnswers = false;
    // The first n builds flag themselves, or put an invalid expression in the body.
    int rejectFirst = 0;
    int invalidFirst = 0;
    bool rejectAlways = false;
    // Added as deferred candidates on every build.
    QList<int> deferredValues;
    // makeWrongChoice: use the base's; flag the first n calls; give the
    // answer itself for the first n calls.
    bool baseWrongChoice = true;
    int wrongRejectFirst = 0;
    int wrongAnswerFirst = 0;

    // The base's settings, for the tests.
    void setChoiceCount(int n) { choiceCount = n; }
    void setWrongChoiceSource(int source) { wrongChoiceSource = source; }
    void setDeferred(int mode, int chance)
    {
        deferredMode = mode;
        deferredChance = chance;
    }

    // How often each hook ran; the hooks are const, the counting is the
    // test's own.
    mutable std::atomic<int> builds{ 0 };
    mutable std::atomic<int> buildsForAnother{ 0 };
    mutable std::atomic<int> wrongChoices{ 0 };
    mutable std::atomic<int> textCalls{ 0 };

protected:
    void buildQuestionContent(MRestartBuild& build, bool forAnotherAnswer) const override;
    void setQuestionTexts(MRestartBuild& build) const override;
    MMathList* makeWrongChoice(MRestartBuild& build) const override;

private:
    // The answer of the build's last attempt.
    static int lastAnswer(MRestartBuild& build);
};

// Registers the topic's class record (needed to read it or copy it).
void registerRestartTopic();
