// The kit's cue rule (tests/support/topickit/choicelooks.h) beside the
// questions it reads: for a few topics and presets, the rule's count over
// 200 questions made once (both formats of every shown choice read, the
// wrong choices' looks tallied), and the making of those 200 questions as
// the sweep makes them, so that the rule's share of a sweep shows. Items
// per second are questions per second.

#include "../support/benchmain.h"

#include "choicerules.h"
#include "topickit.h"

#include "questions/mexpquestion.h"
#include "topics/algebra1topics.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <memory>
#include <vector>

namespace {

constexpr int kQuestions = 200;

struct Case
{
    const char* className;
    MTopicPreset preset;
};

const Case kCases[] = {
    { "MLiteralEquationsGenerator", MTopicPreset::kMedium },
    { "MReadingDotPlotGenerator", MTopicPreset::kDefaults },
    { "MFactorGenerator", MTopicPreset::kDefaults },
    { "MSolveQuadFormulaGenerator", MTopicPreset::kHard },
};

MTopicKitTopic topicOf(const Case& c)
{
    registerAlgebra1Topics();
    MTopicKitTopic topic;
    topic.className = c.className;
    return topic;
}

std::vector<std::unique_ptr<MExpQuestion>> madeQuestions(const Case& c)
{
    std::vector<std::unique_ptr<MExpQuestion>> made;
    forEachTopicQuestion(topicOf(c), topicPreset(c.preset), 1, kQuestions,
                         [&made](const MExpQuestion& q) { made.push_back(std::make_unique<MExpQuestion>(q)); }, true);
    return made;
}

void BM_ChoiceCues(benchmark::State& state, const Case& c)
{
    const std::vector<std::unique_ptr<MExpQuestion>> made = madeQuestions(c);
    for (auto _ : state) {
        MGiveawayCount count;
        for (const auto& q : made)
            count.count(*q);
        count.finish();
        benchmark::DoNotOptimize(count.giveaways);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(made.size()));
}

void BM_SweepQuestions(benchmark::State& state, const Case& c)
{
    for (auto _ : state) {
        int made = 0;
        forEachTopicQuestion(topicOf(c), topicPreset(c.preset), 1, kQuestions, [&made](const MExpQuestion&) { ++made; },
                             true);
        benchmark::DoNotOptimize(made);
    }
    state.SetItemsProcessed(state.iterations() * kQuestions);
}

QString nameOf(const char* bench, const Case& c)
{
    return QStringLiteral("%1/%2/%3").arg(QLatin1String(bench), QLatin1String(c.className), topicPreset(c.preset).name);
}

} // namespace

namespace {

void registerCueBenches()
{
    for (const Case& c : kCases) {
        benchmark::RegisterBenchmark(nameOf("BM_ChoiceCues", c).toLatin1().constData(), BM_ChoiceCues, c)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(nameOf("BM_SweepQuestions", c).toLatin1().constData(), BM_SweepQuestions, c)
            ->Unit(benchmark::kMillisecond);
    }
}

const bool kRegistered = (addBenchRegistration(&registerCueBenches), true);

} // namespace
