// Making questions of "Order of operations" with seven operations, the
// largest the topic offers, in each number format: the work of every
// generation thread and of the dialog's samples.

#include "topics/algebra1topics.h"
#include "topics/beginning-algebra/morderofopgenerator.h"

#include "questions/mquestion.h"
#include "util/mrandom.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_OrderOfOperationsSevenOperations(benchmark::State& state)
{
    registerAlgebra1Topics();
    MOrderOfOpGenerator set;
    set.m_nNumberFormat = qint32(state.range(0));
    set.m_nNumOperationsIndex = 5;
    set.m_bMultipleChoice = 1;
    set.settingsToDialog();
    threadSrand(1);
    for (auto _ : state) {
        std::unique_ptr<MQuestion> question(set.makeValidQuestion());
        benchmark::DoNotOptimize(question.get());
    }
    state.SetItemsProcessed(state.iterations());
}
// 0 integers, 1 fractions, 2 decimals.
BENCHMARK(BM_OrderOfOperationsSevenOperations)->Arg(0)->Arg(1)->Arg(2);

} // namespace
