// Skinnable hosts: parts found and followed as the skin makes them, required
// parts, default skins by class, skin states and content placement.

#include "support/SceneHelpers.h"

#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/SkinButton.h"
#include "platform/ui/SkinContainer.h"
#include "platform/ui/StyleRegistry.h"

#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cmath>

using namespace nimbi;

// A host with one required item part, one optional item part and a factory.
class ProbeHost : public ui::SkinContainer {
    Q_OBJECT

public:
    QStringList log;
    bool busy = false;

    Q_INVOKABLE void setBusy(bool b) {
        busy = b;
        updateSkinState();
    }

protected:
    QList<PartDeclaration> skinParts() const override {
        auto parts = SkinContainer::skinParts();
        parts.append({"frame", true, PartKind::Item});
        parts.append({"overlay", false, PartKind::Item});
        parts.append({"rowFactory", false, PartKind::Component});
        return parts;
    }
    QString currentSkinState() const override {
        return busy ? QStringLiteral("busy") : SkinContainer::currentSkinState();
    }
    void attachPart(const QByteArray& name, QObject* part) override {
        SkinContainer::attachPart(name, part);
        log << QStringLiteral("+") + QString::fromLatin1(name);
    }
    void detachPart(const QByteArray& name, QObject* part) override {
        SkinContainer::detachPart(name, part);
        log << QStringLiteral("-") + QString::fromLatin1(name);
    }
};

class TstUiSkins : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qmlRegisterType<ProbeHost>("Probe", 1, 0, "ProbeHost");
        QVERIFY(skins.isValid());
        writeSkin("ProbeSkin.qml", R"(
import QtQuick
import Nimbi.Platform.Ui
Skin {
    id: s
    objectName: "defaultSkin"
    implicitWidth: 120; implicitHeight: 40
    property alias frame: frameItem
    property alias contentGroup: group
    property Item overlay: null
    property Component rowFactory: Component { Item {} }
    Rectangle { id: frameItem; anchors.fill: parent; objectName: "frame" }
    Item { id: group; objectName: "group"; anchors.fill: parent }
    Component { id: overlayMaker; Item { objectName: "overlay" } }
    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: s; opacity: 0.5 } },
        State { name: "busy"; StateChangeScript { script: if (!s.overlay) s.overlay = overlayMaker.createObject(s) } }
    ]
})");
        ui::StyleRegistry::setSkin(QStringLiteral("ProbeHost"), skinUrl("ProbeSkin.qml"));
    }

    // Parts appear, including one the skin makes later in a state, and content
    // goes into the content group; a QML subtype of the host gets its skin.
    void partsAndContentFollowTheSkin() {
        test::Scene scene;
        auto* root = scene.load(R"(
import QtQuick
import Probe
Item {
    component Sub: ProbeHost {}
    Sub { objectName: "host"; Rectangle { objectName: "declared"; width: 10; height: 10 } }
})");
        QVERIFY(root);
        auto* host = scene.find<ProbeHost>("host");
        QVERIFY(host && host->skinItem());
        QCOMPARE(host->skinItem()->objectName(), QStringLiteral("defaultSkin"));
        QCOMPARE(host->log, (QStringList{"+contentGroup", "+frame", "+rowFactory"}));
        QVERIFY(qobject_cast<QQmlComponent*>(host->part("rowFactory")));
        QCOMPARE(scene.find("declared")->parentItem(), scene.find("group"));
        QCOMPARE(host->implicitWidth(), 120.0);

        host->setBusy(true);
        QCOMPARE(host->skinState(), QStringLiteral("busy"));
        QCOMPARE(host->log.last(), QStringLiteral("+overlay"));
        QCOMPARE(host->part("overlay")->objectName(), QStringLiteral("overlay"));
    }

    // The skin's state follows the host's enabled flag (also when an ancestor
    // is disabled); a skin swapped at run time drops the old parts first.
    void skinStateAndSkinSwap() {
        test::Scene scene;
        auto* root = scene.load(R"(
import QtQuick
import Nimbi.Platform.Ui
import Probe
Item {
    id: top
    ProbeHost { objectName: "host" }
    Component { id: other; Skin { property Item frame: Item { objectName: "otherFrame" } } }
    function swap() { top.children[0].skin = other }
})");
        QVERIFY(root);
        auto* host = scene.find<ProbeHost>("host");
        QCOMPARE(host->skinState(), QStringLiteral("normal"));
        root->setEnabled(false);
        QCOMPARE(host->skinState(), QStringLiteral("disabled"));
        QCOMPARE(host->skinItem()->property("state").toString(), QStringLiteral("disabled"));
        QCOMPARE(host->skinItem()->opacity(), 0.5);
        root->setEnabled(true);
        QCOMPARE(host->skinState(), QStringLiteral("normal"));

        host->log.clear();
        QMetaObject::invokeMethod(root, "swap");
        QCOMPARE(host->log, (QStringList{"-contentGroup", "-frame", "-rowFactory", "+frame"}));
        QVERIFY(!host->contentGroup());
        QCOMPARE(host->part("frame")->objectName(), QStringLiteral("otherFrame"));
    }

    // A skin without a required part is a warning; the host still works.
    void missingRequiredPartWarns() {
        test::Scene scene;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("lacks the required part \"frame\""));
        auto* root = scene.load(R"(
import QtQuick
import Nimbi.Platform.Ui
import Probe
ProbeHost { objectName: "host"; skin: Component { Skin { property Item contentGroup: Item {} } } })");
        QVERIFY(root);
        auto* host = qobject_cast<ProbeHost*>(root);
        QVERIFY(host->skinItem());
        QVERIFY(!host->part("frame"));
        QCOMPARE(host->log, QStringList{"+contentGroup"});
        host->setEnabled(false);
        QCOMPARE(host->skinState(), QStringLiteral("disabled"));
    }

    // A button answers anywhere in its area and walks through its states.
    void buttonStates() {
        test::Scene scene;
        auto* root = scene.load(R"(
import QtQuick
import Nimbi.Platform.Ui
Item { SkinButton { objectName: "b"; toggle: true; width: 80; height: 40; x: 10; y: 10 } })");
        QVERIFY(root);
        auto* b = scene.find<ui::SkinButton>("b");
        QSignalSpy clicks(b, &ui::SkinButton::clicked);
        QCOMPARE(b->skinState(), QStringLiteral("up"));
        QTest::mousePress(&scene.view, Qt::LeftButton, {}, QPoint(12, 12));
        QCOMPARE(b->skinState(), QStringLiteral("down"));
        QTest::mouseRelease(&scene.view, Qt::LeftButton, {}, QPoint(12, 12));
        QCOMPARE(clicks.count(), 1);
        // Desktop: the pointer still rests on it.
        QCOMPARE(b->skinState(), QStringLiteral("overAndSelected"));
        // Released outside: no click.
        QTest::mousePress(&scene.view, Qt::LeftButton, {}, QPoint(50, 30));
        QTest::mouseMove(&scene.view, QPoint(200, 300));
        QTest::mouseRelease(&scene.view, Qt::LeftButton, {}, QPoint(200, 300));
        QCOMPARE(clicks.count(), 1);
        b->setEnabled(false);
        QCOMPARE(b->skinState(), QStringLiteral("disabledAndSelected"));
    }

    // A bar makes one button per item with the factory of its place, and tells
    // the user's picks apart from selections set by code.
    void buttonBar() {
        test::Scene scene;
        QQuickItem* root = scene.load(R"(
import QtQuick
import Nimbi.Platform.Ui
Item {
    ButtonBarHost {
        objectName: "bar"
        width: 300; height: 40
        skin: Component {
            Skin {
                property alias dataGroup: row
                property Component firstButton: Component { SkinButton { objectName: "first"; width: 60; height: 40 } }
                property Component middleButton: Component { SkinButton { objectName: "middle"; width: 60; height: 40 } }
                property Component lastButton: Component { SkinButton { objectName: "last"; width: 60; height: 40 } }
                Row { id: row }
            }
        }
    }
})");
        QVERIFY(root);
        auto* bar = scene.find<ui::ButtonBarHost>("bar");
        QSignalSpy change(bar, &ui::ButtonBarHost::change);
        bar->setRequireSelection(true);
        bar->setDataProvider(QVariantList{"fr_FR", "en_US", "it_IT", "es_ES"});
        QStringList names;
        for (int i = 0; i < bar->count(); ++i) names << bar->buttonAt(i)->objectName();
        QCOMPARE(names, (QStringList{"first", "middle", "middle", "last"}));
        QCOMPARE(bar->buttonAt(1)->property("label").toString(), QStringLiteral("en_US"));
        QCOMPARE(bar->selectedIndex(), 0);
        QVERIFY(bar->buttonAt(0)->property("selected").toBool());

        bar->setSelectedIndex(1);
        QCOMPARE(change.count(), 0);
        QTest::qWait(20);  // the row lays the buttons out
        scene.click(bar->buttonAt(3));
        QCOMPARE(change.count(), 1);
        QCOMPARE(bar->selectedItem().toString(), QStringLiteral("es_ES"));
        QVERIFY(bar->buttonAt(3)->property("selected").toBool() &&
                !bar->buttonAt(1)->property("selected").toBool());
        scene.click(bar->buttonAt(3));  // the selection stays
        QCOMPARE(bar->selectedIndex(), 3);
        QVERIFY(bar->buttonAt(3)->property("selected").toBool());
        QCOMPARE(change.count(), 1);

        bar->setDataProvider(QVariantList{"only"});
        QCOMPARE(bar->buttonAt(0)->objectName(), QStringLiteral("first"));
        QCOMPARE(bar->selectedIndex(), 0);
    }

    // The busy indicator shows its ring while running and keeps its place in
    // a row when stopped; it turns in steps, a frame each. Once stopped, or on
    // a hidden screen, it asks for no more frames.
    void activityIndicator() {
        test::Scene scene(QSize(200, 100));
        QQuickItem* root = scene.load(R"(
import QtQuick
import Nimbi.Platform.Ui
Item {
    property alias busy: indicator.running
    property alias shown: screen.visible
    Row {
        Item { id: screen; width: 60; height: 60
            Row { ActivityIndicator { id: indicator; objectName: "indicator"; width: 40; height: 40 }
                  Rectangle { objectName: "next"; width: 10; height: 10 } } }
    }
})");
        QVERIFY(root);
        auto* indicator = scene.find("indicator");
        auto* ring = indicator->findChild<QQuickItem*>(QStringLiteral("ring"));
        QVERIFY(ring);
        const qreal nextX = scene.find("next")->x();
        QCOMPARE(nextX, 40.0);
        QVERIFY(!ring->isVisible());

        int frames = 0;
        connect(
            &scene.view, &QQuickWindow::afterRendering, this, [&frames] { ++frames; },
            Qt::DirectConnection);
        // Frames asked for, and drawn, after the last change: none when idle.
        auto framesWhileIdle = [&] {
            QTest::qWait(100);  // the frame of the change itself
            QCoreApplication::processEvents();
            frames = 0;
            QTest::qWait(300);
            return frames;
        };
        root->setProperty("busy", true);
        QVERIFY(ring->isVisible());
        QCOMPARE(scene.find("next")->x(), nextX);
        QTRY_VERIFY(frames > 2);  // turning
        // By one dot at a time, a few steps a second: a frame per step, not
        // one at every tick of the animation clock.
        frames = 0;
        QSet<int> angles;
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(50);
            const qreal angle = ring->rotation();
            QCOMPARE(std::fmod(angle, 45.0), 0.0);
            angles << int(angle);
        }
        QVERIFY(angles.size() > 1);
        QVERIFY2(frames <= 12, qPrintable(QString::number(frames)));

        root->setProperty("busy", false);
        QVERIFY(!ring->isVisible());
        QCOMPARE(scene.find("next")->x(), nextX);
        QCOMPARE(framesWhileIdle(), 0);

        // Running on a screen that is hidden, then stopped while hidden, then
        // shown again: no frame at any point.
        root->setProperty("busy", true);
        QTRY_VERIFY(frames > 2);
        root->setProperty("shown", false);
        QCOMPARE(framesWhileIdle(), 0);
        root->setProperty("busy", false);
        root->setProperty("shown", true);
        QCOMPARE(framesWhileIdle(), 0);
    }

private:
    void writeSkin(const char* name, const char* text) {
        QFile f(skins.filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QUrl skinUrl(const char* name) const {
        return QUrl::fromLocalFile(skins.filePath(QString::fromLatin1(name)));
    }

    QTemporaryDir skins;
};

QTEST_MAIN(TstUiSkins)
#include "tst_UiSkins.moc"
