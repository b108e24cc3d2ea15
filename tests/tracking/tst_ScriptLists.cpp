// The lists of the five list models as QML reads them: the same records, and
// no share in them. A record must die when its model lets it go, never later
// in the script engine's collector, whose sweep would then run the record's
// watchers (a row's bindings and handlers) and corrupt the script heap.

#include "information/pms/InfoDestiPM.h"
#include "information/pms/InfoProPM.h"
#include "information/pms/InfoReseauPM.h"
#include "support/ModelHarness.h"
#include "tracking/pms/ExpeditionPM.h"
#include "tracking/pms/SuiviExpeditionPM.h"

#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>

using namespace harness;

namespace {

QVariant shipments(int n, double refunienl) {
    QVariantList out;
    for (int i = 1; i <= n; ++i) out << shipment(refunienl, i);
    return out;
}

QVariant notices(int n) {
    QVariantList out;
    for (int i = 1; i <= n; ++i) out << notice(i);
    return out;
}

// What every awaited request of a signed-in user gets: a page of shipments, a
// list of notices or of network news, or a count.
void answerAll() {
    const QList<Call> pending = calls();
    calls().clear();
    for (const Call& c : pending) {
        if (c.selector == M::ExpeditionService_countInfoPro)
            c.answer(2);
        else if (c.selector.startsWith(QLatin1String("ExpeditionService_")))
            c.answer(page(shipments(3, 1).toList()));
        else if (c.selector.startsWith(QLatin1String("SuiviExpeditionService_")))
            c.answer(notices(3));
        else
            c.answer(QVariant(QVariantList{info(1), info(2), info(3)}));
    }
}

}  // namespace

class TestScriptLists : public QObject {
    Q_OBJECT

private slots:
    // A list never assigned is absent to a script too.
    void anAbsentListStaysAbsent() {
        Harness h;
        QQmlEngine engine;
        auto* pm = h.get<tracking::ExpeditionPM>();
        QQmlEngine::setObjectOwnership(pm, QQmlEngine::CppOwnership);
        QVERIFY(!pm->listExpe().isValid());
        QVERIFY(engine.newQObject(pm).property(QStringLiteral("listExpe")).isUndefined());
    }

    // Every list property read by a script and kept there: it shows the
    // records, and once the models let them go (a sign-off empties every list)
    // they are gone at once, though the script still holds what it read.
    void scriptsHoldNoShareOfTheRecords() {
        Harness h;
        auto* suivi = h.get<tracking::SuiviExpeditionPM>();
        auto* expe = h.get<tracking::ExpeditionPM>();
        auto* infoPro = h.get<information::InfoProPM>();
        auto* desti = h.get<information::InfoDestiPM>();
        auto* reseau = h.get<information::InfoReseauPM>();
        h.signIn(session());
        expe->searchExpeditions(QVariantMap{{QStringLiteral("recepisse"), QStringLiteral("R-1")}});
        answerAll();
        suivi->setListSuiviNotif(notices(2));
        expe->setListSuiviNotif(notices(2));
        infoPro->setListInfoProNotif(notices(2));

        QQmlEngine engine;
        QList<QJSValue> held;
        QList<QPointer<QObject>> records;
        {
            struct Case {
                QObject* pm;
                const char* property;
                QVariant list;
            };
            const QList<Case> cases{
                {suivi, "listExpeEnCours", suivi->listExpeEnCours()},
                {suivi, "listSuiviNotif", suivi->listSuiviNotif()},
                {expe, "listExpe", expe->listExpe()},
                {expe, "listSuiviNotif", expe->listSuiviNotif()},
                {infoPro, "listInfoPro", infoPro->listInfoPro()},
                {infoPro, "listInfoProNotif", infoPro->listInfoProNotif()},
                {desti, "listDesti", desti->listDesti()},
                {reseau, "listReseau", reseau->listReseau()},
            };

            for (const Case& c : cases) {
                const QString name = QString::fromLatin1(c.property);
                const QList<QObject*> shown = recordsIn(c.list);
                QVERIFY2(!shown.isEmpty(), qPrintable(name));
                QQmlEngine::setObjectOwnership(c.pm, QQmlEngine::CppOwnership);
                const QJSValue list = engine.newQObject(c.pm).property(name);
                QCOMPARE(list.property(QStringLiteral("length")).toInt(), shown.size());
                for (int i = 0; i < shown.size(); ++i) {
                    QCOMPARE(list.property(quint32(i)).toQObject(), shown[i]);
                    records << shown[i];
                }
                held << list;
            }
        }  // the test's own copies of the lists go

        h.signOff();
        engine.collectGarbage();  // would free what the held lists shared, too late
        for (int i = 0; i < records.size(); ++i)
            QVERIFY2(records[i].isNull(), qPrintable(QStringLiteral("record %1").arg(i)));
        QCOMPARE(held[0].property(0).toQObject(), nullptr);
    }
};

QTEST_MAIN(TestScriptLists)
#include "tst_ScriptLists.moc"
