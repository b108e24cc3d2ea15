#pragma once

// What the refresh benchmarks share: a session whose list size is 500 with a status
// table of 42 rows, its current shipments model holding 500 shipments, and the refresh
// answers (half of the held shipments again, as new records, and 250 new ones); and
// the timing programs' own pieces: their environment, their figures, a frame's wait.

#include "domain/model/user/TbWebLibelleEtatDTO.h"
#include "domain/model/user/TbWebLibelleEtatId.h"
#include "support/ModelHarness.h"
#include "tracking/pms/SuiviExpeditionPM.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <vector>

namespace harness {

inline QVariant statusRow(const QString& situ, const QString& justif, const QString& label) {
    auto id = domain::field::makeRecord<domain::TbWebLibelleEtatId>();
    id->setCodeSitu(situ);
    id->setCodeJustif(justif);
    auto row = domain::field::makeRecord<domain::TbWebLibelleEtatDTO>();
    row->setLibelleEtatId(id);
    row->setLibelle(label);
    row->setLibelleColis(label);
    row->setEtat(label);
    return domain::field::item(row);
}

inline QVariant shipmentWithStatus(double refuniexp, int i) {
    auto e = domain::field::makeRecord<domain::Expedition>();
    e->setRefunienl(1);
    e->setRefuniexp(refuniexp);
    e->setRecepisse(QStringLiteral("R%1").arg(refuniexp));
    e->setNomdes(QStringLiteral("Consignee %1").arg(i));
    e->setCpsdes(QStringLiteral("75%1").arg(i % 100, 3, 10, QLatin1Char('0')));
    // The tracking event's codes, which decide the status when no time says otherwise.
    e->setSueCodsit(i % 2 ? QStringLiteral("LIV") : QStringLiteral("ENC"));
    e->setSueCodjus(QStringLiteral("CFM"));
    e->setClDateHorsSit(QDateTime::currentDateTime());
    return domain::field::item(e);
}

inline QList<Call> suiviCalls() {
    return callsOf(M::ExpeditionService_findAllByFilterDTOSuivi);
}

// Signs in and answers the first request with 500 shipments; the model is returned.
inline tracking::SuiviExpeditionPM* holdFiveHundred(Harness& h) {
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
    QVariantList first;
    for (int i = 0; i < 500; ++i) first << shipmentWithStatus(i, i);
    suiviCalls().last().answer(page(first));
    return pm;
}

// Sends a refresh and returns its call with the answer to give it: every other held
// shipment again (as new records), then 250 new ones numbered from `next` on.
inline std::pair<Call, QVariant> nextRefresh(tracking::SuiviExpeditionPM* pm, double& next) {
    const QVariantList held = domain::field::items(pm->listExpeEnCours());
    QVariantList answer;
    for (int i = 0; i < 250; ++i) {
        auto* e = qobject_cast<domain::Expedition*>(domain::field::objectOf(held[i * 2]));
        answer << shipmentWithStatus(e->refuniexp(), i);
    }
    for (int i = 0; i < 250; ++i) answer << shipmentWithStatus(next++, i);
    pm->searchExpeditionsEnCours();
    const Call call = suiviCalls().last();
    calls().clear();
    return {call, page(answer)};
}

// Offscreen with the software renderer unless told otherwise, and the source folder
// where the harness finds the settings file.
inline void useBenchEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("NIMBI_SOURCE_DIR"))
        qputenv("NIMBI_SOURCE_DIR", NIMBI_BENCH_SOURCE_DIR);
}

// Timings in milliseconds, and their quantiles.
struct Figures {
    std::vector<double> values;
    void add(double ms) { values.push_back(ms); }
    double at(double q) {
        std::sort(values.begin(), values.end());
        return values[size_t(q * double(values.size() - 1) + 0.5)];
    }
};

// Runs the event loop until the count of drawn frames passes `after`, for 5 s at
// most; whether it did.
inline bool waitFrame(const std::atomic<int>& frames, int after) {
    QElapsedTimer guard;
    guard.start();
    while (frames.load() <= after && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return frames.load() > after;
}

}  // namespace harness
