// The shipment row in a scene: the status looks, the relay-point and town
// lines, the notice counter, the separator, server texts shown as plain text,
// a row reused for another shipment, the two events it raises, and the rows of a
// long list drawn as they come near the view.

#include "support/SceneHelpers.h"

#include "domain/model/Expedition.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/RecordListModel.h"
#include "shell/theme/NimbiColorUtils.h"
#include "tracking/TrackingModule.h"

#include <QQmlContext>

using namespace nimbi;
using domain::Expedition;

namespace {

const QByteArray SCENE = R"(
import QtQuick
import Nimbi.Tracking
Item {
    property alias row: renderer
    ExpeItemRenderer { id: renderer; objectName: "row"; width: 480 }
}
)";

// The rows of a list, declared as the shipment screens declare them.
const QByteArray LIST_SCENE = R"(
import QtQuick
import Nimbi.Tracking
Item {
    ListView {
        objectName: "list"
        anchors.fill: parent
        cacheBuffer: 40 * 400
        model: rows
        delegate: ExpeListRow {}
    }
}
)";

struct Look {
    const char* name;
    bool instruction;
    bool valid;
    const char* look;
    bool anomalyButton;
    bool stateIcon;
    QColor etat;
    QColor status;
    bool brandBar;
};

}  // namespace

class TstExpeItemRenderer : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Scene> m_scene;
    QQuickItem* m_row = nullptr;

    static QSharedPointer<Expedition> shipment() {
        auto e = QSharedPointer<Expedition>::create();
        e->setRecepisse(QStringLiteral("PL240118"));
        e->setEtat(QStringLiteral("In transit"));
        e->setLibelleEtat(QStringLiteral("Left the hub"));
        e->setNomdes(QStringLiteral("MARTIN SARL"));
        e->setNomctc(QStringLiteral("RELAIS DU PORT"));
        e->setLocalite(QStringLiteral("LYON"));
        e->setPays(QStringLiteral("FR"));
        e->setEgedes(QStringLiteral("LYON 3"));
        e->setCpsdes(QStringLiteral(" 69003 "));
        e->setReference1(QStringLiteral("CMD-1"));
        e->setDatrcp(QDateTime(QDate(2026, 12, 22), QTime(9, 30)));
        e->setRefuniexp(11);
        return e;
    }
    QQuickItem* part(const char* name) const {
        return m_row->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    QString text(const char* name) const { return part(name)->property("text").toString(); }
    // Gives the row a record and lets its deferred commit run.
    void give(const QSharedPointer<Expedition>& e) {
        m_row->setProperty("data", QVariant::fromValue<QObject*>(e.data()));
        QTRY_COMPARE(m_row->property("numrecep").toString(), e->recepisse());
        // The positioners lay the new content out at the next polish.
        QTest::qWait(50);
    }

private slots:
    void init() {
        tracking::registerQmlTypes();
        m_scene = std::make_unique<test::Scene>();
        QVERIFY(m_scene->load(SCENE));
        m_row = m_scene->find("row");
        QVERIFY(m_row);
    }
    void cleanup() { m_scene.reset(); }

    // The status rule, and a reused row: every look is drawn over the one
    // before it, so nothing of the former shipment stays.
    void statusLooksOnAReusedRow() {
        const QColor brand = shell::NimbiColorUtils::getInstance()->buttonBarColor();
        const QColor orange(QRgb(0xF28920)), green(QRgb(0x199300)), black(QRgb(0x000000));
        const Look looks[] = {
            {"both flags", true, true, "anomaly", true, true, orange, orange, false},
            {"plain after anomaly", false, false, "plain", false, false, black, black, true},
            {"valid", false, true, "valid", false, true, green, black, true},
            {"anomaly after valid", true, false, "anomaly", true, true, orange, orange, false},
            {"valid after anomaly", false, true, "valid", false, true, green, black, true},
        };
        int n = 0;
        for (const Look& l : looks) {
            auto e = shipment();
            e->setRecepisse(QStringLiteral("PL%1").arg(n++));
            e->setInstructionADonner(l.instruction);
            e->setPictoVert(l.valid);
            give(e);
            QCOMPARE(m_row->property("look").toString(), QString::fromLatin1(l.look));
            QVERIFY2(part("suiviGroup")->isVisible() == l.anomalyButton, l.name);
            QVERIFY2(part("suiviSpacer")->isVisible() == l.anomalyButton, l.name);
            QVERIFY2(part("etatImg")->isVisible() == l.stateIcon, l.name);
            QCOMPARE(part("txtetat")->property("color").value<QColor>(), l.etat);
            QCOMPARE(part("txtStatus")->property("color").value<QColor>(), l.status);
            QCOMPARE(part("buttonBar")->property("color").value<QColor>(),
                     l.brandBar ? brand : orange);
            const QString icon = part("etatImg")->property("source").toString();
            QVERIFY2(l.stateIcon == !icon.isEmpty(), l.name);
            if (l.stateIcon)
                QVERIFY2(
                    icon.endsWith(l.valid && !l.instruction ? "icon_valid.qml" : "icon_ano.qml"),
                    l.name);
        }
    }

    // The texts: relay point or consignee, town with or without the country,
    // the consignee's town only with a consignee name, counters only with
    // counts; markup from the server is shown as it is written.
    void textsAndCounter() {
        auto e = shipment();
        e->setNomdes(QStringLiteral("LEROY <b>BTP</b>"));
        e->setCompteurNotifEnvoye(0);
        e->setCompteurNotifNonEnvoye(2);
        give(e);
        QCOMPARE(text("txtNumrecep"), QStringLiteral("PL240118"));
        QCOMPARE(text("txtNom"), QStringLiteral("LEROY <b>BTP</b>"));
        QCOMPARE(part("txtNom")->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(text("txtVille"), QStringLiteral("LYON (FR)"));
        QCOMPARE(text("txtLocalite"), QStringLiteral("LYON 3 (69003)"));
        QCOMPARE(text("txtDate"), QStringLiteral("22/12/2026"));
        QCOMPARE(text("txtRef1"), QStringLiteral("CMD-1"));
        QVERIFY(part("nbNotif")->isVisible());
        QCOMPARE(part("nbNotif")->property("nb_notif_ok").toInt(), 0);
        QCOMPARE(part("nbNotif")->property("nb_notif_ko").toInt(), 2);
        for (const char* name : {"txtNumrecep", "txtetat", "txtStatus", "txtVille", "txtLocalite",
                                 "txtDate", "txtRef1"})
            QCOMPARE(part(name)->property("textFormat").toInt(), int(Qt::PlainText));

        auto relay = shipment();
        relay->setRecepisse(QStringLiteral("PL2"));
        relay->setCodopt(QStringLiteral("A2P"));
        relay->setPays(QString());
        relay->setNomdes(QString());
        give(relay);
        QCOMPARE(text("txtNom"), QStringLiteral("RELAIS DU PORT"));
        QCOMPARE(text("txtVille"), QStringLiteral("LYON"));
        QCOMPARE(text("txtLocalite"), QString());
        QVERIFY(!part("nbNotif")->isVisible());

        auto other = shipment();
        other->setRecepisse(QStringLiteral("PL3"));
        other->setCodopt(QStringLiteral("XYZ"));
        give(other);
        QCOMPARE(text("txtNom"), QStringLiteral("MARTIN SARL"));
    }

    void separatorFromTheSecondRow() {
        give(shipment());
        QVERIFY(!part("sep")->isVisible());
        m_row->setProperty("itemIndex", 3);
        QVERIFY(part("sep")->isVisible());
    }

    // A refresh hands every row of a long list a new record: the rows far from
    // the view keep what they drew, out of the scene, and draw their record once
    // scrolled near; the first row has no separator, the others have one.
    void farRowsDrawTheirRecordWhenNear() {
        ui::RecordListModel rows([](const QObject* o) {
            return QByteArray::number(o->property("refuniexp").toDouble());
        });
        const auto listOf = [](const char* prefix) {
            QVariantList list;
            for (int i = 0; i < 30; ++i) {
                auto e = shipment();
                e->setRecepisse(QString::fromLatin1(prefix) + QString::number(i));
                e->setRefuniexp(i);
                list << domain::field::item(e);
            }
            return list;
        };
        rows.setList(listOf("A"));
        test::Scene scene;
        scene.view.rootContext()->setContextProperty(QStringLiteral("rows"), &rows);
        QVERIFY(scene.load(LIST_SCENE));
        auto* list = scene.find("list");
        const auto rowAt = [list](int i) {
            QQuickItem* item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item),
                                      Q_ARG(int, i));
            return item;
        };
        const auto shown = [](QQuickItem* row) { return row->property("numrecep").toString(); };
        QTRY_COMPARE(shown(rowAt(0)), QStringLiteral("A0"));
        QTRY_VERIFY(rowAt(20));
        QQuickItem* far = rowAt(20);
        QTRY_VERIFY(!far->isVisible());
        // Made far away, it may or may not have drawn its first record.
        const QString before = shown(far);

        rows.setList(listOf("B"));
        QTRY_COMPARE(shown(rowAt(0)), QStringLiteral("B0"));
        QCOMPARE(rowAt(20), far);
        QCOMPARE(shown(far), before);
        QVERIFY(rowAt(0)->isVisible());
        QCOMPARE(rowAt(0)->property("sepShown").toBool(), false);
        QCOMPARE(rowAt(1)->property("sepShown").toBool(), true);

        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, 20),
                                  Q_ARG(int, 1 /* ListView.Beginning */));
        QCOMPARE(shown(far), QStringLiteral("B20"));
        QVERIFY(far->isVisible());
        QCOMPARE(far->property("sepShown").toBool(), true);
        QVERIFY(!rowAt(0)->isVisible());
    }

    // The counter raises "goToExpeNotif" with `expe`, the anomaly button
    // "DETAIL_ANO" with `data`; both bubble to the row's ancestors.
    void eventsCarryTheShipment() {
        auto e = shipment();
        e->setInstructionADonner(true);
        e->setCompteurNotifEnvoye(1);
        give(e);
        QStringList heard;
        QObject* expe = nullptr;
        QObject* data = nullptr;
        QObject* root = m_scene->root;
        events::EventDispatcher::addEventListener(
            root, QStringLiteral("goToExpeNotif"), root, [&](events::Event& ev) {
                heard << ev.type();
                expe = domain::field::objectOf(ev.field(QStringLiteral("expe")));
            });
        events::EventDispatcher::addEventListener(
            root, QStringLiteral("DETAIL_ANO"), root, [&](events::Event& ev) {
                heard << ev.type();
                data = domain::field::objectOf(ev.field(QStringLiteral("data")));
            });
        const QRect window(QPoint(0, 0), m_scene->view.size());
        QTRY_VERIFY(window.contains(test::Scene::centreOf(part("nbNotif"))));
        QVERIFY(window.contains(test::Scene::centreOf(part("suiviGroup"))));
        m_scene->click(part("nbNotif"));
        m_scene->click(part("suiviGroup"));
        QCOMPARE(heard, (QStringList{"goToExpeNotif", "DETAIL_ANO"}));
        QCOMPARE(expe, e.data());
        QCOMPARE(data, e.data());
    }
};

QTEST_MAIN(TstExpeItemRenderer)
#include "tst_ExpeItemRenderer.moc"
