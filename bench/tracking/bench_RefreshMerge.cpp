// A refresh of the current shipments: an answer of 500 shipments (half of them already
// listed, half new) arrives for a held list of 500. Measured: from the answer's arrival
// at the request's call (the container's responder, the model's handler, the merge, the
// status labels of every listed shipment) to the new list being set. The list size is
// 500, so every iteration meets a held list of 500.

#include "domain/model/user/TbWebLibelleEtatDTO.h"
#include "domain/model/user/TbWebLibelleEtatId.h"
#include "support/ModelHarness.h"
#include "tracking/pms/SuiviExpeditionPM.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace harness;

namespace {

QVariant statusRow(const QString& situ, const QString& justif, const QString& label) {
    auto id = domain::field::makeRecord<domain::TbWebLibelleEtatId>();
    id->setCodeSitu(situ);
    id->setCodeJustif(justif);
    auto row = domain::field::makeRecord<domain::TbWebLibelleEtatDTO>();
    row->setLibelleEtatId(id);
    row->setLibelle(label);
    row->setEtat(label);
    return domain::field::item(row);
}

QVariant shipmentWithStatus(double refuniexp, int i) {
    auto e = domain::field::makeRecord<domain::Expedition>();
    e->setRefunienl(1);
    e->setRefuniexp(refuniexp);
    e->setCodsit(i % 2 ? QStringLiteral("LIV") : QStringLiteral("ENC"));
    e->setCodjus(QStringLiteral("CFM"));
    e->setClDateHorsSit(QDateTime::currentDateTime());
    return domain::field::item(e);
}

void BM_RefreshAnswerOf500Into500(benchmark::State& state) {
    Harness h;
    auto* pm = h.get<tracking::SuiviExpeditionPM>();
    auto s = session(QStringLiteral("bench"), true, {{domain::UserSession::NUM_EXPE, 500}});
    QVariantList table;
    for (int i = 0; i < 40; ++i)
        table << statusRow(QStringLiteral("S%1").arg(i), QStringLiteral("CFM"),
                           QStringLiteral("label %1").arg(i));
    table << statusRow(QStringLiteral("LIV"), QStringLiteral("CFM"), QStringLiteral("Livrée"));
    table << statusRow(QStringLiteral("ENC"), QStringLiteral("CFM"), QStringLiteral("En cours"));
    s->setLibellesEtatDTO(table);
    h.signIn(s);
    const auto suivi = [] { return callsOf(M::ExpeditionService_findAllByFilterDTOSuivi); };
    QVariantList first;
    for (int i = 0; i < 500; ++i) first << shipmentWithStatus(i, i);
    suivi().last().answer(page(first));

    double next = 500;
    for (auto _ : state) {
        state.PauseTiming();
        // Half of the held shipments come again, and 250 new ones.
        const QVariantList held = domain::field::items(pm->listExpeEnCours());
        QVariantList answer;
        for (int i = 0; i < 250; ++i) {
            auto* e = qobject_cast<domain::Expedition*>(domain::field::objectOf(held[i * 2]));
            answer << shipmentWithStatus(e->refuniexp(), i);
        }
        for (int i = 0; i < 250; ++i) answer << shipmentWithStatus(next++, i);
        pm->searchExpeditionsEnCours();
        const Call call = suivi().last();
        const QVariant result = page(answer);
        calls().clear();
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
