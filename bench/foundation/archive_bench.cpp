// Storing and loading object graphs through the archive: the path of every
// save, open, undo snapshot and deep copy.

#include "foundation/carchive.h"
#include "foundation/cptrlist.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The unique_ptrs in lists own the child lists, and top holds only their raw pointers, so lists
// must outlive the WriteObject call that walks them.
QByteArray storeLists(int count)
{
    std::vector<std::unique_ptr<CObList>> lists(count);
    CObList top;
    for (auto& l : lists) {
        l = std::make_unique<CObList>();
        top.addTail(l.get());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, kArchiveStore);
    ar.WriteObject(&top);
    return bytes;
}

void BM_StoreObjectGraph(benchmark::State& state)
{
    const int count = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(storeLists(count));
    // Counts only the child lists: with an argument of 1000, 1001 lists are written in each pass,
    // since top is stored too.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StoreObjectGraph)->Arg(1000)->Arg(100000);

void BM_LoadObjectGraph(benchmark::State& state)
{
    const int count = int(state.range(0));
    // Stored once before the timed loop, so only loading is measured.
    QByteArray bytes = storeLists(count);
    for (auto _ : state) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, kArchiveLoad);
        ar.ReadObject(nullptr);
        // The returned root is dropped. The loaded objects are freed through the archive's own
        // record of what it created, without walking the graph; otherwise each pass would leak
        // them.
        for (CObject* obj : ar.createdObjects())
            delete obj;
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoadObjectGraph)->Arg(1000)->Arg(100000);

void BM_StringRoundTrip(benchmark::State& state)
{
    const CString text(QByteArray(int(state.range(0)), 'x'));
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        CArchive store(&out, kArchiveStore);
        store << text;
        // A second buffer over the same bytes starts reading at position 0, whatever the write
        // position of out.
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        CArchive load(&in, kArchiveLoad);
        CString back;
        load >> back;
        benchmark::DoNotOptimize(back);
    }
    // The text counts once per pass although it is both written and read.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StringRoundTrip)->Arg(64)->Arg(1 << 20);

} // namespace
