// Opening a topic's options dialog as the topic list opens it for a new set:
// the set made by its class name (which builds its dialog), its dialog run
// for a quantity of 0 with "Add && Continue" shown, until the dialog shows
// its four samples, made, measured, fitted and painted; then cancelled.
// Wall-clock time per opening, one bench per topic of the catalogue's
// chapters (BM_OpenOptionsDialog/<class name>). The sets' deletion is not
// timed. The counter first_ms is the topic's first opening in the process,
// which also loads what its questions need for the first time (data sets,
// fonts); the first bench run carries the process's own first costs too.
//
// Pin it to one core (taskset -c N) and say the machine's load with the
// figures: the samples are made on the GUI thread, so the figure is one
// core's.

#include "../support/benchmain.h"

#include "catalogue/malgebra1catalogue.h"
#include "topics/algebra1topics.h"

#include "foundation/cobject.h"
#include "generators/mgenerator.h"
#include "generators/mtopiccatalogue.h"
#include "ui/minteraction.h"
#include "util/mrandom.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned kSeed = 20261217;
constexpr double kNanosecondsPerMillisecond = 1e6;

QHash<const CRuntimeClass*, double> firstOpening;

// Plays the user who looks at the dialog once it shows and cancels it.
class MLookAndCancel : public MInteraction
{
public:
    MLookAndCancel() { setInteraction(this); }
    ~MLookAndCancel() override { setInteraction(nullptr); }
    MLookAndCancel(const MLookAndCancel&) = delete;
    MLookAndCancel& operator=(const MLookAndCancel&) = delete;

    int execDialog(QDialog& dialog) override
    {
        dialog.show();
        // The first paint of the dialog with its samples.
        QCoreApplication::processEvents();
        dialog.done(QDialog::Rejected);
        return QDialog::Rejected;
    }
};

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_OpenOptionsDialog(benchmark::State& state, const CRuntimeClass* record)
{
    MLookAndCancel user;
    threadSrand(kSeed);
    // Google Benchmark runs a bench more than once while it settles on a
    // number of iterations; only the process's first opening is first.
    static QSet<const CRuntimeClass*> opened;
    QElapsedTimer first;
    first.start();
    for (auto _ : state) {
        std::unique_ptr<MGenerator> set(dynamic_cast<MGenerator*>(record->CreateObject()));
        if (!set) {
            state.SkipWithError("not a question set");
            break;
        }
        set->edit(0, 1, 0, QStringLiteral("Add && Continue"));
        state.PauseTiming();
        if (!opened.contains(record)) {
            opened.insert(record);
            firstOpening[record] = double(first.nsecsElapsed()) / kNanosecondsPerMillisecond;
        }
        set.reset();
        flushDeletes();
        state.ResumeTiming();
    }
    state.counters["first_ms"] = firstOpening.value(record);
}

// The chapters' topic rows, in course order.
class MTopicClasses : public MTopicRowFactory
{
public:
    void addPlainRow(const QString&, const CString&) override {}
    void addIndentedRow(const QString&, const CString& className) override { names.push_back(className); }
    std::vector<CString> names;
};

void registerDialogBenches()
{
    registerAlgebra1Topics();
    MTopicClasses topics;
    MAlgebra1Catalogue().buildChapterCatalogue(topics);
    for (const CString& name : topics.names) {
        const CRuntimeClass* record = findRuntimeClass(name);
        if (!record || !record->hasFactory())
            continue;
        const std::string benchName = std::string("BM_OpenOptionsDialog/") + name.constData();
        benchmark::RegisterBenchmark(benchName.c_str(), BM_OpenOptionsDialog, record)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

const bool kRegistered = (addBenchRegistration(registerDialogBenches), true);

} // namespace
