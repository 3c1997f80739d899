// Every topic of the catalogue on each of its presets (the defaults, Easy,
// Medium and Hard), one bench per generator class and preset: the topics of
// the chapters in course order, then the variants that only the keyword
// index reaches. Run one preset with --benchmark_filter=BM_Topic/Easy/. The list is read from the catalogue that
// the program installs, so a topic added there is measured here too.
// Items per second are questions per second; the counter
// first_questions_hash hashes the stored bytes of the first ten questions
// (read it in the JSON output, --benchmark_format=json).

#include "hardpreset.h"

#include "../support/benchmain.h"

#include "catalogue/malgebra1catalogue.h"

#include "foundation/cobject.h"
#include "generators/mgenerator.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace {

// The class names of the chapter catalogue's topic rows.
class TopicNames : public MTopicRowFactory
{
public:
    void addPlainRow(const QString&, const CString&) override {}
    void addIndentedRow(const QString&, const CString& className) override { add(className); }

    void add(const CString& className)
    {
        const QString name = QString::fromUtf8(className.constData(), className.getLength());
        if (!name.isEmpty() && !m_seen.contains(name)) {
            m_seen.insert(name);
            names.append(name);
        }
    }

    QStringList names;

private:
    QSet<QString> m_seen;
};

QStringList catalogueTopics()
{
    const MAlgebra1Catalogue catalogue;
    TopicNames topics;
    catalogue.buildChapterCatalogue(topics);
    QList<MTopicGroup*> keywords;
    catalogue.buildKeywordIndex(keywords);
    for (const MTopicGroup* keyword : keywords) {
        topics.add(keyword->className);
        for (const MTopicEntry* entry : keyword->topics)
            topics.add(entry->className);
    }
    qDeleteAll(keywords);
    return topics.names;
}

void makeTopicQuestions(benchmark::State& state, CRuntimeClass* record, MBenchPreset preset)
{
    std::unique_ptr<CObject> object(record->CreateObject());
    auto* set = dynamic_cast<MGenerator*>(object.get());
    if (!set) {
        state.SkipWithError("not a question set");
        return;
    }
    makeQuestionsOnPreset(state, *set, preset);
}

// Names that no registered generator carries (the custom question set, when
// its library is not linked) have nothing to measure. OMNARO_BENCH_ITERATIONS
// fixes the number of questions of each bench, so that runs of two builds
// hash the same questions.
void registerTopicBenches()
{
    registerAlgebra1Topics();
    const int iterations = qEnvironmentVariableIntValue("OMNARO_BENCH_ITERATIONS");
    const MBenchPreset presets[] = { MBenchPreset::kDefaults, MBenchPreset::kEasy, MBenchPreset::kMedium,
                                     MBenchPreset::kHard };
    for (MBenchPreset preset : presets) {
        for (const QString& name : catalogueTopics()) {
            CRuntimeClass* record = findRuntimeClass(CString(name.toUtf8()));
            if (!record || !record->hasFactory())
                continue;
            const std::string benchName =
                std::string("BM_Topic/") + benchPresetName(preset) + "/" + name.toStdString();
            benchmark::internal::Benchmark* bench =
                benchmark::RegisterBenchmark(benchName.c_str(), makeTopicQuestions, record, preset);
            if (iterations > 0)
                bench->Iterations(iterations);
        }
    }
}

const bool kRegistered = (addBenchRegistration(&registerTopicBenches), true);

} // namespace
