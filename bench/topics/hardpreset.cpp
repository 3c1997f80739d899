#include "hardpreset.h"

#include "foundation/carchive.h"
#include "foundation/cstring.h"
#include "generators/mgenerator.h"
#include "generators/mqueryoptions.h"
#include "questions/mquestion.h"
#include "util/mrandom.h"

#include <QBuffer>

#include <memory>
#include <optional>

namespace {

// The first questions of every run are stored and their bytes hashed: the
// same seed gives the same questions (shuffles included, whose engine the
// seed starts too), so the counter stays put while the making gets faster.
// OMNARO_BENCH_HASHED_QUESTIONS hashes more of them, to compare two builds
// over a long run (with OMNARO_BENCH_ITERATIONS).
constexpr int kFingerprintQuestions = 10;

int fingerprintQuestions()
{
    const int asked = qEnvironmentVariableIntValue("OMNARO_BENCH_HASHED_QUESTIONS");
    return asked > 0 ? asked : kFingerprintQuestions;
}

// FNV-1a.
quint32 addBytes(quint32 hash, const QByteArray& bytes)
{
    for (char c : bytes)
        hash = (hash ^ quint8(c)) * 16777619u;
    return hash;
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
    return addBytes(hash, bytes);
}

// OMNARO_BENCH_SEED picks another fixed seed, to compare two builds on more
// than one draw of each topic.
constexpr uint kBenchSeed = 2026;

uint benchSeed()
{
    bool ok = false;
    const uint asked = qEnvironmentVariable("OMNARO_BENCH_SEED").toUInt(&ok);
    return ok ? asked : kBenchSeed;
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
    threadSrand(benchSeed());
    quint32 fingerprint = 2166136261u;
    int made = 0;
    const int hashed = fingerprintQuestions();
    // What the set would show once it accepted the last question.
    std::optional<MSetTexts> askedTexts;
    for (auto _ : state) {
        std::unique_ptr<MQuestion> question(set.makeValidQuestion());
        benchmark::DoNotOptimize(question.get());
        if (question && question->setTexts())
            askedTexts = *question->setTexts();
        if (made < hashed && question) {
            state.PauseTiming();
            fingerprint = addToFingerprint(fingerprint, question.get());
            ++made;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["first_questions_hash"] = double(fingerprint);
    // The set's title and directions once the questions are made: what the
    // page shows above them.
    const CString title = askedTexts ? MGenerator::normalizeTitleCase(askedTexts->description) : set.getDescription();
    const CString directions = askedTexts ? askedTexts->directions : set.getDirections();
    const quint32 texts = addBytes(addBytes(2166136261u, QByteArray(title.constData(), title.getLength())),
                                   QByteArray(directions.constData(), directions.getLength()));
    state.counters["texts_hash"] = double(texts);
}

void makeQuestionsOnHard(benchmark::State& state, MGenerator& set)
{
    makeQuestionsOnPreset(state, set, MBenchPreset::kHard);
}
