// Every settings panel and settings callout of the screens, and the search
// screen with its form and error pop-up, on a phone at each density: their
// radio buttons, check boxes, text fields and buttons are the app's skins (none
// of Qt Quick Controls' own look), the pictures of the radio buttons and check
// boxes at the density's size, and every one of those, its label wrapped,
// stands inside a 480-wide screen.

#include "support/SceneHelpers.h"

#include "information/pms/InfoDestiPM.h"
#include "information/pms/InfoProPM.h"
#include "information/pms/InfoReseauPM.h"
#include "information/views/InformationModule.h"
#include "platform/i18n/ResourceManager.h"
#include "platform/runtime/Platform.h"
#include "platform/ui/PopupHost.h"
#include "tracking/TrackingModule.h"
#include "tracking/pms/ExpeditionPM.h"
#include "tracking/pms/SuiviExpeditionPM.h"

#include <QQmlContext>

using namespace nimbi;

namespace {

// A panel alone on the stage, or a screen in its tab's stack whose callout the
// test opens.
// A screen or panel that needs its model names the test's model of the area
// (`shipmentsModel`, `resultsModel`, `proModel`, `destiModel`, `newsModel`) in
// `settings`.
QByteArray panelScene(const char* type, const char* settings = "") {
    return QByteArrayLiteral(
               "import QtQuick\nimport Nimbi.Tracking\nimport Nimbi.Information\n"
               "Item { ") +
           type + " { objectName: \"subject\"; visible: true; " + settings + " } }\n";
}
QByteArray screenScene(const char* type, const char* settings = "") {
    return QByteArrayLiteral(
               "import QtQuick\nimport Nimbi.Platform.Ui\nimport Nimbi.Tracking\n"
               "import Nimbi.Information\n"
               "ViewNavigator {\n  id: root\n"
               "  firstView: Component { ") +
           type + " { objectName: \"screen\"; " + settings + " } }\n}\n";
}

}  // namespace

class TstPanelSkins : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        tracking::registerQmlTypes();
        information::registerQmlTypes();
        // The longest labels of the four languages.
        i18n::ResourceManager::getInstance()->setLocale(QStringLiteral("fr_FR"));
    }
    void cleanup() { runtime::Platform::instance().clearOverrides(); }

    void panelsAndCallouts_data() {
        QTest::addColumn<QByteArray>("qml");
        // What the test looks at: the scene's "subject", or the screen itself,
        // or the screen's callout of that name, which the test opens.
        QTest::addColumn<QByteArray>("callout");
        QTest::addColumn<int>("radios");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("density");
        const struct {
            const char* name;
            QByteArray qml;
            QByteArray callout;
            int radios, boxes, inputs;
        } subjects[] = {
            {"shipments panel",
             panelScene("SuiviExpeSettingMenu", "model: shipmentsModel"),
             {},
             4,
             1,
             0},
            {"shipment notices panel",
             panelScene("SuiviExpeNotifSettingMenu", "model: shipmentsModel"),
             {},
             3,
             0,
             0},
            {"result notices panel",
             panelScene("ExpeResultNotifSettingMenu", "model: resultsModel"),
             {},
             3,
             0,
             0},
            {"info pro notices panel",
             panelScene("InfoProNotifSettingMenu", "model: proModel"),
             {},
             3,
             0,
             0},
            {"consignee notices panel",
             panelScene("InfoDestiSettingsMenu", "model: destiModel"),
             {},
             3,
             1,
             0},
            {"info pro panel", panelScene("InfoProSettingsMenu", "model: proModel"), {}, 0, 1, 0},
            {"network news panel",
             panelScene("InfoReseauSettingsMenu", "model: newsModel"),
             {},
             0,
             1,
             0},
            {"results callout", screenScene("ExpeResult", "model: resultsModel"), "callout", 5, 0,
             0},
            {"info pro callout", screenScene("InfoPro", "model: proModel"), "settingsMenuMobile", 0,
             1, 0},
            {"network news callout", screenScene("InfoReseau", "model: newsModel"),
             "settingsMenuMobile", 0, 1, 0},
            // Five criteria and the two date fields' texts.
            {"search screen", screenScene("SearchFormExpe", "model: resultsModel"), "screen", 0, 0,
             7},
        };
        for (const auto& s : subjects)
            for (int density : {160, 240, 320})
                QTest::addRow("%s, %d", s.name, density)
                    << s.qml << s.callout << s.radios << s.boxes << s.inputs << density;
    }
    void panelsAndCallouts() {
        QFETCH(QByteArray, qml);
        QFETCH(QByteArray, callout);
        QFETCH(int, radios);
        QFETCH(int, boxes);
        QFETCH(int, inputs);
        QFETCH(int, density);
        runtime::Platform::instance().setVersionOverride(QStringLiteral("AND 13"));
        runtime::Platform::instance().setDensityOverride(density);
        // The areas' models as the container makes them, with nothing to show;
        // they outlive the scene.
        tracking::SuiviExpeditionPM shipmentsModel;
        tracking::ExpeditionPM resultsModel;
        information::InfoProPM proModel;
        information::InfoDestiPM destiModel;
        information::InfoReseauPM newsModel;
        test::Scene scene(QSize(480, 800));
        scene.view.rootContext()->setContextProperty(QStringLiteral("shipmentsModel"),
                                                     &shipmentsModel);
        scene.view.rootContext()->setContextProperty(QStringLiteral("resultsModel"), &resultsModel);
        scene.view.rootContext()->setContextProperty(QStringLiteral("proModel"), &proModel);
        scene.view.rootContext()->setContextProperty(QStringLiteral("destiModel"), &destiModel);
        scene.view.rootContext()->setContextProperty(QStringLiteral("newsModel"), &newsModel);
        QVERIFY(scene.load(qml));
        QObject* subject = scene.find<QObject>("subject");
        if (!callout.isEmpty()) {
            QTRY_VERIFY(scene.find("screen"));
            subject = scene.find("screen");
        }
        if (!callout.isEmpty() && callout != "screen") {
            QQuickItem* screen = scene.find("screen");
            QVERIFY(QMetaObject::invokeMethod(screen, "toggleSettings"));
            auto* popup = screen->property(callout).value<ui::PopupHost*>();
            QVERIFY(popup);
            QTRY_VERIFY(popup->isOpen() && popup->chrome() && popup->chrome()->isVisible());
            QVERIFY(test::standsStill(popup->chrome()));
            subject = popup;
        }
        QVERIFY(subject);
        QVERIFY2(test::stockControls(subject).isEmpty(),
                 qPrintable(test::stockControls(subject).join(u", ")));

        const QList<QQuickItem*> radioButtons = test::itemsOfType(subject, "NimbiRadioButtonSkin");
        const QList<QQuickItem*> checkBoxes = test::itemsOfType(subject, "NimbiCheckBoxSkin");
        QCOMPARE(radioButtons.size(), radios);
        QCOMPARE(checkBoxes.size(), boxes);
        QCOMPARE(test::itemsOfType(subject, "NimbiTextInputSkin").size(), inputs);
        const qreal side = density == 320 ? 64 : density == 240 ? 48 : 32;
        QCoreApplication::processEvents();
        const auto pictureOf = [](QQuickItem* control, const char* name) {
            return control->findChild<QQuickItem*>(QString::fromLatin1(name));
        };
        for (QQuickItem* control : radioButtons + checkBoxes) {
            const bool radio = radioButtons.contains(control);
            QQuickItem* picture = pictureOf(control, radio ? "radio" : "box");
            QVERIFY(picture);
            QCOMPARE(picture->width(), side);
            QCOMPARE(picture->height(), side);
            QVERIFY(control->height() >= side);
            // The control and its wrapped label stand inside the screen.
            const QRectF r =
                control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
            QQuickItem* label = pictureOf(control, "labelDisplay");
            QVERIFY(label);
            const qreal labelRight =
                label
                    ->mapToScene(QPointF(label->property("leftPadding").toReal() +
                                             label->property("contentWidth").toReal(),
                                         0))
                    .x();
            const QString where = control->property("text").toString();
            QVERIFY2(r.left() >= 0 && r.right() <= 480,
                     qPrintable(where + QStringLiteral(" %1 %2").arg(r.left()).arg(r.right())));
            QVERIFY2(labelRight <= 480, qPrintable(where));
        }
    }
};

QTEST_MAIN(TstPanelSkins)
#include "tst_PanelSkins.moc"
