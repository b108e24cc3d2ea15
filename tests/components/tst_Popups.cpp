// The message pop-up's centring, the drop-down pop-up's stage size and the busy
// overlay, in a scene.

#include "support/SceneHelpers.h"

#include "components/BusyGroup.h"
#include "components/ComponentsModule.h"
#include "components/DropDownPopUp.h"
#include "components/MessagePopUp.h"

using namespace nimbi;
using components::DropDownPopUp;
using components::MessagePopUp;

static const QByteArray SCENE = R"(
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Components
Item {
    property alias chromeWidth: fixedChrome.width
    property alias chromeHeight: fixedChrome.height
    MessagePopUp {
        objectName: "fixed"
        skin: Component { Skin { implicitWidth: 480; implicitHeight: 301; property Item chrome: fixedChrome } }
        Rectangle { id: fixedChrome; width: 480; height: 301 }
    }
    MessagePopUp {
        objectName: "message"
        title: "Server not available"
        Text { objectName: "text"; text: "Try again later"; width: 300; wrapMode: Text.Wrap }
    }
    DropDownPopUp { objectName: "dropDown"; title: "Accounts" }
    BusyGroup { objectName: "busy"; anchors.fill: parent; text: "Loading"; visible: false }
})";

class TstPopups : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { components::registerQmlTypes(); }

    void centring_data() {
        QTest::addColumn<QSize>("stage");
        QTest::addColumn<QSizeF>("chrome");
        QTest::addColumn<QPointF>("at");
        QTest::newRow("phone") << QSize(480, 800) << QSizeF(480, 301) << QPointF(0, 249);
        QTest::newRow("odd sizes drop the fraction")
            << QSize(481, 801) << QSizeF(300, 300) << QPointF(90, 250);
        QTest::newRow("larger than the stage")
            << QSize(480, 800) << QSizeF(600, 900) << QPointF(0, 0);
    }
    // The rule, through a pop-up opened on a stage of that size.
    void centring() {
        QFETCH(QSize, stage);
        QFETCH(QSizeF, chrome);
        QFETCH(QPointF, at);
        test::Scene scene(stage);
        QQuickItem* root = scene.load(SCENE);
        QVERIFY(root);
        root->setProperty("chromeWidth", chrome.width());
        root->setProperty("chromeHeight", chrome.height());
        auto* popup = scene.find<MessagePopUp>("fixed");
        popup->open(root);
        QCOMPARE(popup->position(), at);
    }

    // Turning the device centres an open pop-up again; once closed, resizes no
    // longer move it; autoCenter false leaves it where it was put.
    void followsTheStageWhileOpen() {
        test::Scene scene;
        QQuickItem* root = scene.load(SCENE);
        auto* popup = scene.find<MessagePopUp>("fixed");
        root->setProperty("chromeWidth", 480);
        popup->open(root, true);
        scene.view.resize(800, 480);
        QTRY_COMPARE(popup->position(), QPointF(160, 89));
        popup->close();
        QVERIFY(!popup->onStage());
        scene.view.resize(480, 800);
        QTest::qWait(20);
        QCOMPARE(popup->position(), QPointF(160, 89));

        popup->setAutoCenter(false);
        popup->setPosition(QPointF(5, 6));
        popup->open(root);
        scene.view.resize(600, 800);
        QTest::qWait(20);
        QCOMPARE(popup->position(), QPointF(5, 6));
    }

    // The default skin: a chrome as wide as the screen, so the pop-up stands at
    // x 0 and spans the width, also after a turn; disabled it is half
    // transparent, closed it shows nothing.
    void defaultSkinIsScreenWide() {
        test::Scene scene;
        QQuickItem* root = scene.load(SCENE);
        auto* popup = scene.find<MessagePopUp>("message");
        popup->open(root);
        QCOMPARE(popup->chrome()->width(), 480.0);
        QCOMPARE(popup->x(), 0.0);
        QCOMPARE(popup->part("titleDisplay")->property("text").toString(),
                 QStringLiteral("Server not available"));
        QCOMPARE(scene.find("text")->parentItem(), popup->contentGroup());
        const qreal h = popup->chrome()->height();
        QCOMPARE(popup->y(), std::floor((800 - h) / 2));
        scene.view.resize(800, 480);
        QTRY_COMPARE(popup->chrome()->width(), 800.0);
        QCOMPARE(popup->x(), 0.0);
        popup->setEnabled(false);
        QCOMPARE(popup->skinState(), QStringLiteral("disabled"));
        QCOMPARE(popup->skinItem()->opacity(), 0.5);
        popup->close();
        QCOMPARE(popup->skinState(), QStringLiteral("disabledAndClosed"));
        QTRY_VERIFY(!popup->onStage());
        QVERIFY(!popup->chrome()->isVisible());
    }

    // The drop-down covers the whole stage after opening and after every turn
    // while open; closed, it stops following the stage.
    void dropDownCoversTheStage() {
        test::Scene scene;
        QQuickItem* root = scene.load(SCENE);
        auto* dd = scene.find<DropDownPopUp>("dropDown");
        dd->open(root);
        QCOMPARE(QRectF(dd->position(), dd->size()), QRectF(0, 0, 480, 800));
        scene.view.resize(800, 480);
        QTRY_COMPARE(dd->size(), QSizeF(800, 480));
        QCOMPARE(dd->chrome()->width(), 800.0);
        dd->close();
        QVERIFY(!dd->chrome()->isVisible());
        scene.view.resize(480, 800);
        QTest::qWait(20);
        QCOMPARE(dd->size(), QSizeF(800, 480));
        dd->open(root);
        QCOMPARE(dd->size(), QSizeF(480, 800));
    }

    // The overlay shows its text and keeps the taps from what lies under it.
    void busyOverlay() {
        test::Scene scene;
        QQuickItem* root = scene.load(SCENE);
        auto* busy = scene.find<components::BusyGroup>("busy");
        busy->setVisible(true);
        QCOMPARE(busy->part("titleDisplay")->property("text").toString(),
                 QStringLiteral("Loading"));
        busy->setText(QStringLiteral("Signing in"));
        QCOMPARE(busy->part("titleDisplay")->property("text").toString(),
                 QStringLiteral("Signing in"));
        QCOMPARE(busy->skinState(), QStringLiteral("normal"));
        root->setEnabled(false);
        QCOMPARE(busy->skinState(), QStringLiteral("disabled"));
        root->setEnabled(true);
        scene.click(QPoint(10, 10));
        QTest::mousePress(&scene.view, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(scene.view.mouseGrabberItem() &&
                scene.view.mouseGrabberItem()->parentItem()->objectName() ==
                    QStringLiteral("backdrop"));
        QTest::mouseRelease(&scene.view, Qt::LeftButton, {}, QPoint(10, 10));
    }
};

QTEST_MAIN(TstPopups)
#include "tst_Popups.moc"
