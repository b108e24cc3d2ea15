// Pop-ups over the application: the layer, modality, closing (with and without
// a closing transition) and callouts anchored to their control.

#include "support/SceneHelpers.h"

#include "platform/ui/Callout.h"
#include "platform/ui/PopupHost.h"
#include "platform/ui/PopupLayer.h"

#include <QSignalSpy>

using namespace nimbi;

static const QByteArray SCENE = R"(
import QtQuick
import Nimbi.Platform.Ui
Item {
    property int taps: 0
    MouseArea { objectName: "under"; anchors.fill: parent; onClicked: parent.taps++ }
    Rectangle { objectName: "anchor"; x: 400; y: 20; width: 40; height: 30 }
    PopupHost {
        objectName: "plain"
        width: 200; height: 100
        Rectangle { objectName: "inside"; width: 50; height: 50 }
    }
    PopupHost {
        objectName: "fading"
        width: 200; height: 100
        skin: Component {
            Skin {
                id: s
                property alias chrome: body
                Rectangle { id: body; anchors.fill: parent }
                states: [ State { name: "normal" },
                          State { name: "closed"; PropertyChanges { target: body; opacity: 0 } } ]
                transitions: Transition { from: "normal"; to: "closed"
                                          NumberAnimation { property: "opacity"; duration: 150 } }
            }
        }
    }
    Callout { objectName: "callout"; width: 120; height: 60 }
})";

class TstUiPopups : public QObject {
    Q_OBJECT

private slots:
    // A closed pop-up is on no stage; open, it stands over everything and takes
    // the clicks that land on it, and only a modal one blocks the input around it.
    void layerAndModality() {
        test::Scene scene;
        QQuickItem* root = scene.load(SCENE);
        QVERIFY(root);
        auto* popup = scene.find<ui::PopupHost>("plain");
        QVERIFY(!popup->onStage() && !popup->parentItem());
        QCOMPARE(popup->skinState(), QStringLiteral("closed"));
        QCOMPARE(scene.find("inside")->parentItem(), popup->contentGroup());

        popup->open(root, false);
        auto* layer = ui::PopupLayer::of(&scene.view);
        QCOMPARE(popup->parentItem(), layer);
        QCOMPARE(popup->skinState(), QStringLiteral("normal"));
        QVERIFY(popup->chrome()->isVisible());
        scene.click(QPoint(300, 500));  // outside the pop-up
        QCOMPARE(root->property("taps").toInt(), 1);
        scene.click(QPoint(150, 80));  // on the pop-up, beside its content: the pop-up's
        QCOMPARE(root->property("taps").toInt(), 1);

        popup->close();
        QVERIFY(!popup->onStage() && !popup->parentItem());
        QCOMPARE(popup->skinState(), QStringLiteral("closed"));

        popup->open(root, true);
        scene.click(QPoint(300, 500));
        QCOMPARE(root->property("taps").toInt(), 1);
        popup->setEnabled(false);
        QCOMPARE(popup->skinState(), QStringLiteral("disabled"));
        popup->close(true, QStringLiteral("done"));
        QCOMPARE(popup->skinState(), QStringLiteral("disabledAndClosed"));
        // Reopened after state changes while closed, the body shows again.
        popup->setEnabled(true);
        popup->setEnabled(false);
        popup->open(root);
        QCOMPARE(popup->skinState(), QStringLiteral("disabled"));
        QVERIFY(popup->chrome()->isVisible());
        popup->close();
        scene.click(QPoint(300, 500));
        QCOMPARE(root->property("taps").toInt(), 2);
        // Owned by the scene, not by the layer.
        QCOMPARE(popup->parent(), root);
    }

    // A closing transition keeps the pop-up in the layer until it ends; the
    // input under it is free at once.
    void closingTransitionDefersLeaving() {
        test::Scene scene;
        QQuickItem* root = scene.load(SCENE);
        auto* popup = scene.find<ui::PopupHost>("fading");
        QSignalSpy closed(popup, &ui::PopupHost::closed);
        popup->open(root, true);
        popup->close(true, 7);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.first().at(0).toBool(), true);
        QCOMPARE(closed.first().at(1).toInt(), 7);
        QVERIFY(popup->onStage());
        scene.click(QPoint(300, 500));
        QCOMPARE(root->property("taps").toInt(), 1);
        QTRY_VERIFY(!popup->onStage());
        QVERIFY(!popup->parentItem());
        // Opened again during a fade, it stays.
        popup->open(root);
        popup->close();
        popup->open(root);
        QTest::qWait(250);
        QVERIFY(popup->onStage());
        QCOMPARE(popup->skinState(), QStringLiteral("normal"));
    }

    // A callout stands below its control, inside the window, and follows resizes
    // only while open.
    void calloutBelowItsControl() {
        test::Scene scene;
        scene.load(SCENE);
        auto* callout = scene.find<ui::Callout>("callout");
        QQuickItem* anchor = scene.find("anchor");
        callout->open(anchor);
        QCOMPARE(callout->position(), QPointF(360, 50));  // centred on 420, below 50
        anchor->setX(440);
        scene.view.resize(400, 800);  // the window narrows: kept inside
        QTRY_COMPARE(callout->position(), QPointF(280, 50));
        callout->close();
        scene.view.resize(480, 800);
        QTest::qWait(20);
        QCOMPARE(callout->position(), QPointF(280, 50));
    }

    // A centred pop-up stays in the middle of the window while open.
    void centredWhileOpen() {
        test::Scene scene;
        QQuickItem* root = scene.load(SCENE);
        auto* popup = scene.find<ui::PopupHost>("plain");
        popup->setCentred(true);
        popup->open(root);
        QCOMPARE(popup->position(), QPointF(140, 350));
        scene.view.resize(801, 480);
        QTRY_COMPARE(popup->position(), QPointF(300, 190));
        popup->close();
        scene.view.resize(480, 800);
        QTest::qWait(20);
        QCOMPARE(popup->position(), QPointF(300, 190));
    }

    void openWithoutWindowIsAWarning() {
        ui::PopupHost popup;
        QQuickItem loose;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot open without an owner"));
        popup.open(&loose);
        QVERIFY(!popup.isOpen());
    }
};

QTEST_MAIN(TstUiPopups)
#include "tst_UiPopups.moc"
