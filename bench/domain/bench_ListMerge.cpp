// Merging a fresh answer with the list held: N fresh and N held records
// (distinct objects, as decoded answers always are), no size limit. The time
// per merge must grow linearly with N.

#include "domain/model/Expedition.h"
#include "shell/nimbiutils/ArrayUtil.h"

#include <benchmark/benchmark.h>

using namespace nimbi;

namespace {

QVariantList records(qsizetype count) {
    QVariantList out;
    out.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        out.append(domain::field::item(domain::field::makeRecord<domain::Expedition>()));
    }
    return out;
}

void BM_MergeArrayCollections(benchmark::State& state) {
    const QVariantList fresh = records(state.range(0));
    const QVariantList held = records(state.range(0));
    for (auto _ : state) {
        const QVariantList merged = shell::ArrayUtil::mergeArrayCollections(fresh, held);
        benchmark::DoNotOptimize(merged.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MergeArrayCollections)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
