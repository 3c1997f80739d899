#include "hardpreset.h"

#include "foundation/carchive.h"
#include "generators/mgenerator.h"
#include "generators/mqueryoptions.h"
#include "questions/mquestion.h"
#include "util/mrandom.h"

#include <QBuffer>

#include <memory>

namespace {

// The first questions of every run are stored and their bytes hashed: the
// same seed gives the same questions, so the counter stays put while the
// making gets faster. Not for the topics that shuffle a sum's terms: the
// shuffle engine is seeded from the clock, so theirs differ from run to run.
// OMNARO_BENCH_HASHED_QUESTIONS hashes more of them, to compare two builds
// over a long run (with OMNARO_BENCH_ITERATIONS).
constexpr int kFingerprintQuestions = 10;

int fingerprintQuestions()
{
    const int asked = qEnvironmentVariableIntValue("OMNARO_BENCH_HASHED_QUESTIONS");
    return asked > 0 ? asked : kFingerprintQuestions;
}

quint32 addToFingerprint(quint32 hash, const MQuestion* question)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        CArchive ar(&buffer, kArchiveStore);
        ar.WriteObject(question);
    }
    // FNV-1a over the stored bytes.
    for (char c : bytes)
        hash = (hash ^ quint8(c)) * 16777619u;
    return hash;
}

} // namespace

const char* benchPresetName(MBenchPreset preset)
{
    switch (preset) {
    case MBenchPreset::kDefaults:
        return "Defaults";
    case MBenchPreset::kEasy:
        return "Easy";
    case MBenchPreset::kMedium:
        return "Medium";
    case MBenchPreset::kHard:
        break;
    }
    return "Hard";
}

void makeQuestionsOnPreset(benchmark::State& state, MGenerator& set, MBenchPreset preset)
{
    MQueryOptions* options = set.getOptionsDialog();
    if (!options) {
        state.SkipWithError("the set has no options dialog");
        return;
    }
    // As the preset button puts it on a dialog that shows the set's options.
    set.settingsToDialog();
    options->updateData(false);
    switch (preset) {
    case MBenchPreset::kDefaults:
        break;
    case MBenchPreset::kEasy:
        options->onEasyClicked();
        break;
    case MBenchPreset::kMedium:
        options->onMediumClicked();
        break;
    case MBenchPreset::kHard:
        options->onHardClicked();
        break;
    }
    set.dialogToSettings();
    threadSrand(2026);
    quint32 fingerprint = 2166136261u;
    int made = 0;
    const int hashed = fingerprintQuestions();
    for (auto _ : state) {
        std::unique_ptr<MQuestion> question(set.makeValidQuestion());
        benchmark::DoNotOptimize(question.get());
        if (made < hashed && question) {
            state.PauseTiming();
            fingerprint = addToFingerprint(fingerprint, question.get());
            ++made;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["first_questions_hash"] = double(fingerprint);
}

void makeQuestionsOnHard(benchmark::State& state, MGenerator& set)
{
    makeQuestionsOnPreset(state, set, MBenchPreset::kHard);
}
