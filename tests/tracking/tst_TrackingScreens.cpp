// The search form and the results screen in a scene: the form's criteria,
// what it keeps in the local store, its own copy of the last filter across
// users; the search screen keeping its criteria only while it is covered; the
// results' title when the screen comes back from a covering one.

#include "support/ModelHarness.h"
#include "support/SceneHelpers.h"

#include "domain/model/filters/ExpeditionFilter.h"
#include "domain/model/user/Compte.h"
#include "domain/model/user/ComptePK.h"
#include "domain/model/user/TypeConsultation.h"
#include "domain/model/user/TypePrestationCommerciale.h"
#include "domain/model/user/UserSession.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/storage/LocalStore.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewNavigator.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/UserInfos.h"
#include "tracking/SearchForm.h"
#include "tracking/TrackingModule.h"
#include "tracking/pms/ExpeditionPM.h"
#include "tracking/pms/SuiviExpeditionPM.h"

#include <QQmlContext>
#include <QTemporaryDir>

using namespace nimbi;
using domain::field::RecordPtr;

namespace {

const QByteArray FORM_SCENE = R"(
import QtQuick
import Nimbi.Tracking
Item {
    SearchForm { objectName: "form"; width: 480; height: 800 }
}
)";

const QByteArray SHIPMENTS_SCENE = R"(
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Tracking
ViewNavigator {
    firstView: Component { SuiviExpe { model: pm } }
}
)";

const QByteArray RESULT_SCENE = R"(
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Tracking
Item {
    id: root
    property alias nav: navigator
    ViewNavigator { id: navigator; anchors.fill: parent }
    property Component results: Component { ExpeResult { model: pm } }
    property Component cover: Component { View { objectName: "cover" } }
}
)";

// The search screen on a stack of its own, signed in, with a screen to cover it.
const QByteArray SEARCH_SCENE = R"(
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Tracking
Item {
    id: root
    property alias nav: navigator
    ViewNavigator { id: navigator; anchors.fill: parent }
    property Component search: Component { SearchFormExpe { model: pm } }
    property Component cover: Component { View { objectName: "cover" } }
}
)";

QSharedPointer<domain::UserSession> sessionOf(const QString& user) {
    auto session = QSharedPointer<domain::UserSession>::create();
    session->setIdentifiant(user);
    auto key = domain::field::makeRecord<domain::ComptePK>();
    key->setCodeSA(QStringLiteral("LYO"));
    key->setCompte(QStringLiteral("0012345"));
    auto compte = domain::field::makeRecord<domain::Compte>();
    compte->setNom(QStringLiteral("TRANSPORTS AUBRAC"));
    compte->setLibelleSA(QStringLiteral("Lyon"));
    compte->setIdField(key);
    session->setComptes(QVariantList{QVariant::fromValue<RecordPtr>(compte)});
    QVariantList kinds;
    for (const char* value : {"ALL", "EC"}) {
        auto kind = domain::field::makeRecord<domain::TypeConsultation>();
        kind->setValue(QString::fromLatin1(value));
        kind->setLabel(QString::fromLatin1(value));
        kinds << QVariant::fromValue<RecordPtr>(kind);
    }
    session->setExpeditionKindList(kinds);
    auto presta = domain::field::makeRecord<domain::TypePrestationCommerciale>();
    presta->setCode(QStringLiteral("MES"));
    presta->setLibelle(QStringLiteral("Messagerie"));
    session->setTypePrestationCommerciale(QVariantList{QVariant::fromValue<RecordPtr>(presta)});
    return session;
}

// The search model of `h` with the results of a search that found `count`
// shipments, for the scene's `pm`.
tracking::ExpeditionPM* foundShipments(harness::Harness& h, int count) {
    auto* pm = h.get<tracking::ExpeditionPM>();
    auto filter = QSharedPointer<domain::ExpeditionFilter>::create();
    filter->setRecepisse(QStringLiteral("R-1"));
    pm->searchExpeditions(filter);
    QVariantList found;
    for (int i = 0; i < count; ++i) found << harness::shipment(3, i);
    harness::calls().last().answer(harness::page(found));
    return pm;
}

}  // namespace

class TstTrackingScreens : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    static QObject* skinPart(tracking::SearchForm* form, const char* name) {
        return form->skinItem()->property(name).value<QObject*>();
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        storage::LocalStore::setStorageDirectory(m_dir.path());
        tracking::registerQmlTypes();
    }
    void cleanupTestCase() { storage::LocalStore::setStorageDirectory(QString()); }

    // The filter: criteria as typed (names and towns upper-cased), the
    // account's list of one, all service types; the kept copy has no
    // credentials even once the search model completed the filter. The form's
    // own copy serves while the store is empty, for the same user only.
    void formCopyFollowsTheUser() {
        test::Scene scene;
        QVERIFY(scene.load(FORM_SCENE));
        auto* form = scene.find<tracking::SearchForm>("form");
        QVERIFY(form && form->skinItem());
        auto store = storage::LocalStore::getLocal(QStringLiteral("NIMBI_VELMAR_SO"));
        store->clear();

        auto alice = sessionOf(QStringLiteral("alice"));
        form->setUserSession(alice.data());
        QCOMPARE(skinPart(form, "txtRecepisse")->property("text").toString(), QString());
        QVERIFY(form->isMandatoryFieldsComplete());
        // The fields show the defaults: all accounts, the first kind, all services.
        QVERIFY(skinPart(form, "lstCompte")
                    ->property("label")
                    .toString()
                    .startsWith(i18n::ResourceManager::getInstance()->getString(
                        QStringLiteral("EXPE_SEARCH_ACCOUNT_ALL"))));
        QCOMPARE(skinPart(form, "lstKind")->property("label").toString(), QStringLiteral("ALL"));
        skinPart(form, "txtRecepisse")->setProperty("text", QStringLiteral(" R-1 "));
        skinPart(form, "txtDestCity")->setProperty("text", QStringLiteral("lyon"));
        const QVariantList accounts =
            skinPart(form, "lstCompte")->property("dataProvider").toList();
        QCOMPARE(accounts.size(), 2);
        skinPart(form, "lstCompte")->setProperty("selectedItem", accounts.at(1));

        const auto filter = form->data();
        QCOMPARE(filter->recepisse(), QStringLiteral(" R-1 "));
        QCOMPARE(filter->ville(), QStringLiteral("LYON"));
        QCOMPARE(domain::field::items(filter->comptes()).size(), 1);
        QCOMPARE(domain::field::items(filter->typePrestationCommerciale()).size(), 1);
        QCOMPARE(filter->typeConsultation(), QStringLiteral("ALL"));
        filter->setLogin(QStringLiteral("alice"));
        filter->setPassword(QStringLiteral("secret"));
        const auto kept = shell::SharedObjectManager::restoreSafeFilter(*store);
        QVERIFY(kept);
        QCOMPARE(kept->recepisse(), QStringLiteral(" R-1 "));
        QVERIFY(kept->login().isEmpty() && kept->password().isEmpty());

        // The store is emptied (a sign-in without remember-me): the form's copy.
        store->clear();
        skinPart(form, "txtRecepisse")->setProperty("text", QString());
        form->setForm();
        QCOMPARE(skinPart(form, "txtRecepisse")->property("text").toString(),
                 QStringLiteral(" R-1 "));
        form->setUserSession(sessionOf(QStringLiteral("alice")).data());
        QCOMPARE(skinPart(form, "txtRecepisse")->property("text").toString(),
                 QStringLiteral(" R-1 "));

        // Another user: the copy goes, the form starts from its defaults.
        auto bob = sessionOf(QStringLiteral("bob"));
        form->setUserSession(bob.data());
        QCOMPARE(skinPart(form, "txtRecepisse")->property("text").toString(), QString());
        QCOMPARE(skinPart(form, "txtDestCity")->property("text").toString(), QString());
        QVERIFY(!form->safeFilter());
    }

    // Criteria typed and never searched are not remembered: BACK and another
    // tab keep nothing; a screen pushed over the search keeps the criteria
    // (in the store, and for the way back).
    void searchKeepsCriteriaOnlyWhileCovered_data() {
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("kept");
        QTest::newRow("back") << "back" << false;
        QTest::newRow("another tab") << "tab" << false;
        QTest::newRow("covered") << "cover" << true;
    }
    void searchKeepsCriteriaOnlyWhileCovered() {
        QFETCH(QString, leave);
        QFETCH(bool, kept);
        auto store = storage::LocalStore::getLocal(QStringLiteral("NIMBI_VELMAR_SO"));
        store->clear();
        // The search model as the container makes it, with its session holder
        // signed in; no search is sent here.
        tracking::ExpeditionPM pm;
        shell::UserInfos infos;
        infos.setCurrentUserSession(sessionOf(QStringLiteral("alice")));
        pm.userInfos = &infos;
        test::Scene scene;
        scene.view.rootContext()->setContextProperty(QStringLiteral("pm"), &pm);
        QQuickItem* root = scene.load(SEARCH_SCENE);
        QVERIFY(root);
        auto* nav = root->property("nav").value<ui::ViewNavigator*>();
        nav->setActive(true);
        ui::View* search = nav->pushView(root->property("search"));
        QVERIFY(search);
        auto* form = search->findChild<tracking::SearchForm*>(QStringLiteral("form"));
        QVERIFY(form && form->skinItem());
        QTRY_COMPARE(skinPart(form, "lstCompte")->property("dataProvider").toList().size(), 2);
        skinPart(form, "txtRecepisse")->setProperty("text", QStringLiteral("R-9"));

        if (leave == QLatin1String("back"))
            nav->popView();
        else if (leave == QLatin1String("tab"))
            nav->setActive(false);
        else
            nav->pushView(root->property("cover"));
        const auto saved = shell::SharedObjectManager::restoreSafeFilter(*store);
        QCOMPARE(bool(saved), kept);
        if (!kept) return;
        QCOMPARE(saved->recepisse(), QStringLiteral("R-9"));
        // Back from the covering screen: the form shows what was kept.
        skinPart(form, "txtRecepisse")->setProperty("text", QString());
        nav->popView();
        QTRY_VERIFY(search->isActive());
        QCOMPARE(skinPart(form, "txtRecepisse")->property("text").toString(),
                 QStringLiteral("R-9"));
    }

    // Timed refreshes that replace most of a long list while rows scroll in
    // and out: every row shows a listed shipment, none a freed one.
    void shipmentsSurviveRefreshes() {
        harness::Harness h;
        auto* pm = h.get<tracking::SuiviExpeditionPM>();
        h.signIn(
            harness::session(QStringLiteral("rows"), true, {{domain::UserSession::NUM_EXPE, 60}}));
        pm->stopTimer();
        const auto shipment = [](double id) {
            auto e = domain::field::makeRecord<domain::Expedition>();
            e->setRefunienl(1);
            e->setRefuniexp(id);
            e->setRecepisse(QStringLiteral("R%1").arg(id));
            e->setInstructionADonner(int(id) % 3 == 0);
            return domain::field::item(e);
        };
        QVariantList first;
        for (int i = 0; i < 60; ++i) first << shipment(i);
        harness::callsOf(harness::M::ExpeditionService_findAllByFilterDTOSuivi)
            .last()
            .answer(harness::page(first));

        test::Scene scene;
        scene.view.rootContext()->setContextProperty(QStringLiteral("pm"), pm);
        QQuickItem* root = scene.load(SHIPMENTS_SCENE);
        QVERIFY(root);
        auto* nav = qobject_cast<ui::ViewNavigator*>(root);
        nav->setActive(true);
        QQuickItem* list = nav->activeView()->findChild<QQuickItem*>(QStringLiteral("mainGroup"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 60);
        double next = 1000;
        for (int round = 0; round < 12; ++round) {
            // Half of the list again as new records, half new shipments.
            QVariantList answer;
            for (int i = 0; i < 30; ++i) {
                const QVariantList held = domain::field::items(pm->listExpeEnCours());
                auto* e = qobject_cast<domain::Expedition*>(domain::field::objectOf(held[i * 2]));
                answer << shipment(e->refuniexp());
            }
            for (int i = 0; i < 30; ++i) answer << shipment(next++);
            pm->searchExpeditionsEnCours();
            harness::callsOf(harness::M::ExpeditionService_findAllByFilterDTOSuivi)
                .last()
                .answer(harness::page(answer));
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, (round * 17) % 60),
                                      Q_ARG(int, 0));
            QTest::qWait(20);
        }
        QCOMPARE(list->property("count").toInt(), 60);
        QStringList listed;
        for (const QVariant& v : domain::field::items(pm->listExpeEnCours()))
            listed << domain::field::objectOf(v)->property("recepisse").toString();
        QList<QQuickItem*> todo = list->childItems();
        int rows = 0;
        while (!todo.isEmpty()) {
            QQuickItem* item = todo.takeFirst();
            if (item->objectName() != QLatin1String("expeItemRenderer")) {
                todo += item->childItems();
                continue;
            }
            if (!item->isVisible()) continue;
            ++rows;
            QTRY_VERIFY(listed.contains(item->property("numrecep").toString()));
        }
        QVERIFY(rows > 0);
    }

    // The callout's radio buttons choose the model's order of the rows and
    // show the one in force; the order's words follow the key.
    void resultOrderFromTheCallout() {
        harness::Harness h;
        h.signIn(harness::session());
        tracking::ExpeditionPM* pm = foundShipments(h, 2);
        test::Scene scene;
        scene.view.rootContext()->setContextProperty(QStringLiteral("pm"), pm);
        QQuickItem* root = scene.load(RESULT_SCENE);
        QVERIFY(root);
        auto* nav = root->property("nav").value<ui::ViewNavigator*>();
        nav->setActive(true);
        ui::View* results = nav->pushView(root->property("results"));
        QVERIFY(results);
        auto* gear = results->findChild<QQuickItem*>(QStringLiteral("btnLeftIcon"));
        QVERIFY(gear && test::standsStill(gear));
        scene.click(gear);
        auto* callout = results->property("settingsMenuMobile").value<QQuickItem*>();
        QTRY_VERIFY(callout && callout->property("isOpen").toBool());
        auto radio = [callout](const char* name) {
            return callout->findChild<QQuickItem*>(QString::fromLatin1(name));
        };
        auto checked = [&](const char* name) { return radio(name)->property("checked").toBool(); };
        auto* bundle = i18n::ResourceManager::getInstance();
        QVERIFY(checked("sortDate") && checked("orderDescending"));
        QCOMPARE(radio("orderDescending")->property("text").toString(),
                 bundle->getString(QStringLiteral("RESULT_ORDER_NEW")));

        QVERIFY(test::standsStill(radio("sortRecepisse")));
        scene.click(radio("sortRecepisse"));
        QCOMPARE(pm->property("resultSort").toString(), QStringLiteral("recepisse"));
        QVERIFY(checked("sortRecepisse") && !checked("sortDate"));
        QCOMPARE(radio("orderDescending")->property("text").toString(),
                 bundle->getString(QStringLiteral("RESULT_ORDER_DESC")));
        scene.click(radio("orderAscending"));
        QCOMPARE(pm->property("resultSortDescending").toBool(), false);
        scene.click(radio("sortDestinataire"));
        QCOMPARE(pm->property("resultSort").toString(), QStringLiteral("destinataire"));
        // The model changes its order (sign-off): the buttons follow.
        pm->setProperty("resultSort", QStringLiteral("date"));
        pm->setProperty("resultSortDescending", true);
        QVERIFY(checked("sortDate") && !checked("sortDestinataire"));
        QVERIFY(checked("orderDescending") && !checked("orderAscending"));
    }

    // The results screen counts the list as it is when it comes back from a
    // screen that covered it.
    void resultTitleAfterComingBack() {
        harness::Harness h;
        h.signIn(harness::session());
        tracking::ExpeditionPM* pm = foundShipments(h, 2);
        test::Scene scene;
        scene.view.rootContext()->setContextProperty(QStringLiteral("pm"), pm);
        QQuickItem* root = scene.load(RESULT_SCENE);
        QVERIFY(root);
        auto* nav = root->property("nav").value<ui::ViewNavigator*>();
        nav->setActive(true);
        auto* bundle = i18n::ResourceManager::getInstance();
        ui::View* results = nav->pushView(root->property("results"));
        QVERIFY(results);
        QTRY_COMPARE(results->title(), bundle->getString(QStringLiteral("EXPE_RESULTS_TITLE"),
                                                         {QStringLiteral("2")}));
        nav->pushView(root->property("cover"));
        QVERIFY(!results->isActive());
        foundShipments(h, 1);
        nav->popView();
        QTRY_VERIFY(results->isActive());
        QCOMPARE(results->title(),
                 bundle->getString(QStringLiteral("EXPE_RESULT_TITLE"), {QStringLiteral("1")}));
        foundShipments(h, 3);
        QCOMPARE(results->title(),
                 bundle->getString(QStringLiteral("EXPE_RESULTS_TITLE"), {QStringLiteral("3")}));
    }
};

QTEST_MAIN(TstTrackingScreens)
#include "tst_TrackingScreens.moc"
