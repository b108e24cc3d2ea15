// A refresh of the current shipments: an answer of 500 shipments (half of them already
// listed, half new) arrives for a held list of 500. Measured: from the answer's arrival
// at the request's call (the container's responder, the model's handler, the merge, the
// status labels of every listed shipment) to the new list being set and shown by the
// model's list model (its rows' difference, with no view attached). The list size is
// 500, so every iteration meets a held list of 500.

#include "RefreshFixture.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace harness;

namespace {

void BM_RefreshAnswerOf500Into500(benchmark::State& state) {
    Harness h;
    auto* pm = holdFiveHundred(h);

    double next = 500;
    for (auto _ : state) {
        state.PauseTiming();
        const auto [call, result] = nextRefresh(pm, next);
        state.ResumeTiming();

        call.answer(result);

        state.PauseTiming();
        if (domain::field::items(pm->listExpeEnCours()).size() != 500)
            state.SkipWithError("the merged list does not hold 500 shipments");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RefreshAnswerOf500Into500)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("NIMBI_SOURCE_DIR"))
        qputenv("NIMBI_SOURCE_DIR", NIMBI_BENCH_SOURCE_DIR);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
