// What the control skins do, in a scene: the sign-in form's states and busy
// overlay, the disabled sign-in button, the room the list picker's label leaves
// for the drop-down segment, the radio button's orientation subscription, and
// the fading scroll bar's hold, fade and end.

#include "support/SceneHelpers.h"

#include "components/ComponentsModule.h"
#include "platform/runtime/Platform.h"
#include "platform/ui/PopupHost.h"
#include "platform/ui/SkinButton.h"
#include "platform/ui/SkinHost.h"
#include "shell/views/ViewsModule.h"

#include <QSignalSpy>

using namespace nimbi;

namespace {

QByteArray buttonScene(const char* skin, int width) {
    return QByteArrayLiteral(
               "import QtQuick\nimport Nimbi.Platform.Ui\nimport Nimbi.Skins\n"
               "Item {\n"
               "  SkinButton { objectName: \"rest\"; width: ") +
           QByteArray::number(width) + " ; height: 60; label: \"Label\"; skin: Component { " +
           skin +
           " {} } }\n"
           "  SkinButton { objectName: \"button\"; y: 100; width: " +
           QByteArray::number(width) + "; height: 60; label: \"Label\"; skin: Component { " + skin +
           " {} } }\n"
           "}\n";
}

}  // namespace

class TstSkinBehaviour : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shell::registerViewTypes(); }
    void cleanup() { runtime::Platform::instance().clearOverrides(); }

    // The host's "logging" brings the busy overlay over the column, made once and
    // reused; leaving it takes the overlay out of the form. The states the host
    // does not ask for draw as told: "disabled" at half opacity, the two error
    // states as "normal".
    void loginBoxStates() {
        test::Scene scene;
        shell::setupViews(scene.view.engine());
        QQuickItem* root = scene.load(R"(
import QtQuick
import Nimbi.Views
Item { LoginBox { objectName: "box"; width: 400; title: "Nimbi" } })");
        QVERIFY(root);
        auto* box = scene.find<ui::SkinHost>("box");
        QVERIFY(box && box->skinItem());
        QQuickItem* skin = box->skinItem();
        QCOMPARE(box->skinState(), QStringLiteral("normal"));
        QCOMPARE(skin->property("busyGroup").value<QObject*>(), nullptr);

        box->setProperty("isLogging", true);
        QCOMPARE(box->skinState(), QStringLiteral("logging"));
        auto* busy = skin->property("busyGroup").value<QQuickItem*>();
        QVERIFY(busy);
        QCOMPARE(busy->parentItem(), skin);
        QQuickItem* column = skin->findChild<QQuickItem*>(QStringLiteral("formColumn"));
        const QList<QQuickItem*> drawn = skin->childItems();
        QVERIFY(drawn.indexOf(busy) > drawn.indexOf(column));

        box->setProperty("isLogging", false);
        QCOMPARE(box->skinState(), QStringLiteral("normal"));
        QCOMPARE(busy->parentItem(), nullptr);
        box->setProperty("isLogging", true);
        QCOMPARE(skin->property("busyGroup").value<QQuickItem*>(), busy);
        QCOMPARE(busy->parentItem(), skin);
        box->setProperty("isLogging", false);

        const struct {
            const char* state;
            qreal opacity;
        } rows[] = {{"disabled", 0.5}, {"invalidLogin", 1}, {"loginFault", 1}, {"normal", 1}};
        for (const auto& row : rows) {
            box->setRequestedSkinState(QString::fromLatin1(row.state));
            QCOMPARE(skin->property("state").toString(), QString::fromLatin1(row.state));
            QCOMPARE(skin->opacity(), row.opacity);
            QCOMPARE(busy->parentItem(), nullptr);
        }
    }

    // Disabled, the sign-in button draws the rest state's frame and gradient,
    // the whole button at half opacity.
    void disabledLoginButtonKeepsRestColours() {
        test::Scene scene;
        QVERIFY(scene.load(buttonScene("LoginButtonSkin", 200)));
        auto* rest = scene.find<ui::SkinButton>("rest");
        auto* button = scene.find<ui::SkinButton>("button");
        // The pointer may rest on the other button: keep that one at rest.
        rest->setRequestedSkinState(QStringLiteral("up"));
        button->setEnabled(false);
        QCOMPARE(button->skinState(), QStringLiteral("disabled"));
        QQuickItem* skin = button->skinItem();
        QCOMPARE(skin->opacity(), 0.5);
        QCOMPARE(rest->skinState(), QStringLiteral("up"));
        for (const char* colour : {"frameColor", "fillTop", "fillBottom", "labelColor"})
            QCOMPARE(skin->property(colour), rest->skinItem()->property(colour));
        // And pressing it does nothing to its look.
        QTest::mousePress(&scene.view, Qt::LeftButton, {}, test::Scene::centreOf(button));
        QCOMPARE(button->skinState(), QStringLiteral("disabled"));
        QTest::mouseRelease(&scene.view, Qt::LeftButton, {}, test::Scene::centreOf(button));
    }

    // At any width and density, the list picker button's label ends before the
    // drop-down segment (the right tenth), and at least the density's margin
    // before the button's right edge.
    void dropDownLabelLeavesRoomForTheSegment_data() {
        QTest::addColumn<int>("density");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("extraMargin");
        for (int density : {160, 240, 320}) {
            const int extra = density == 320 ? 35 : density == 240 ? 30 : 25;
            for (int width : {40, 120, 300, 900, 2000})
                QTest::addRow("%d dpi, %d px", density, width) << density << width << extra;
        }
    }
    void dropDownLabelLeavesRoomForTheSegment() {
        QFETCH(int, density);
        QFETCH(int, width);
        QFETCH(int, extraMargin);
        runtime::Platform::instance().setVersionOverride(QStringLiteral("AND 13"));
        runtime::Platform::instance().setDensityOverride(density);
        test::Scene scene(QSize(2100, 300));
        QVERIFY(scene.load(buttonScene("ComboBoxButtonSkin", width)));
        auto* button = scene.find<ui::SkinButton>("button");
        button->setLabel(
            QStringLiteral("DRAVON LOGISTIQUE ET TRANSPORTS DU SUD-OUEST\n0123456789\n"
                           "Agence de Bordeaux et de la Gironde"));
        QQuickItem* label =
            button->skinItem()->findChild<QQuickItem*>(QStringLiteral("labelDisplay"));
        QVERIFY(label);
        QVERIFY(label->clip());
        const qreal right = label->x() + label->width();
        QVERIFY2(right <= width - width / 10.0,
                 qPrintable(QStringLiteral("label ends at %1").arg(right)));
        // Too narrow for any text: the label takes no room at all.
        QVERIFY(label->width() == 0 || right <= width - extraMargin);
        // Its lines are cut to that width, not laid past it.
        for (QQuickItem* line : label->childItems()) QVERIFY(line->width() <= label->width());
    }

    // The list picker button shows one line per line of its entry's label that
    // has text: the "all accounts" entry keeps the empty code and service lines
    // of an account's label, and shows one line; a whole account asks for the
    // height of its three.
    void dropDownLabelLines() {
        test::Scene scene;
        QVERIFY(scene.load(buttonScene("ComboBoxButtonSkin", 400)));
        auto* button = scene.find<ui::SkinButton>("button");
        QQuickItem* label =
            button->skinItem()->findChild<QQuickItem*>(QStringLiteral("labelDisplay"));
        QVERIFY(label);
        const auto lines = [label] {
            int n = 0;
            for (QQuickItem* line : label->childItems())
                if (line->property("text").isValid() && line->isVisible()) ++n;
            return n;
        };
        button->setLabel(QStringLiteral("All accounts\n\n"));
        QTRY_COMPARE(lines(), 1);
        const qreal oneLine = button->skinItem()->implicitHeight();
        button->setLabel(QStringLiteral("TRANSPORTS AUBRAC LYON\n0012345\nAgence de Lyon"));
        QTRY_COMPARE(lines(), 3);
        QTRY_VERIFY(button->skinItem()->implicitHeight() > oneLine);
    }

    // However often the radio button leaves and rejoins the stage, one turn of the
    // device lays it out once, and off portrait its label takes the control's
    // width less the picture's.
    void radioFollowsOrientationOnce() {
        runtime::Platform::instance().setVersionOverride(QStringLiteral("AND 13"));
        test::Scene scene(QSize(480, 800));
        QQuickItem* root = scene.load(R"(
import QtQuick
import Nimbi.Skins
Item {
    Item { id: shelf; objectName: "shelf" }
    NimbiRadioButtonSkin { objectName: "radio"; width: 400; text: "Consignees" }
})");
        QVERIFY(root);
        auto* radio = scene.find("radio");
        QQuickItem* shelf = scene.find("shelf");
        for (int i = 0; i < 3; ++i) {
            radio->setParentItem(nullptr);
            QCoreApplication::processEvents();
            radio->setParentItem(shelf);
            QCoreApplication::processEvents();
        }
        QSignalSpy layouts(radio, SIGNAL(orientationLayout()));
        QQuickItem* label = radio->findChild<QQuickItem*>(QStringLiteral("labelDisplay"));
        const qreal picture = radio->property("pictureSize").toReal();
        const qreal gap = radio->property("gap").toReal();
        QCOMPARE(label->width(), 400 - picture - gap);

        scene.view.resize(800, 480);
        QTRY_COMPARE(layouts.count(), 1);
        QCOMPARE(label->width(), 400 - picture);
        scene.view.resize(480, 800);
        QTRY_COMPARE(layouts.count(), 2);
        QCOMPARE(label->width(), 400 - picture - gap);
    }

    // A label that needs three lines makes the radio button grow, and a wider
    // layout afterwards keeps the grown minimum height.
    void radioGrowsWithItsLabel() {
        test::Scene scene;
        QVERIFY(scene.load(R"(
import QtQuick
import Nimbi.Skins
Item {
    NimbiRadioButtonSkin {
        objectName: "radio"; width: 200
        text: "Notices sent to the consignees and to the shipper of the shipment, every kind included"
    }
})"));
        auto* radio = scene.find("radio");
        QQuickItem* label = radio->findChild<QQuickItem*>(QStringLiteral("labelDisplay"));
        QTRY_VERIFY(radio->height() >= label->property("contentHeight").toReal());
        const qreal grown = radio->property("minHeight").toReal();
        QVERIFY(grown > radio->property("pictureSize").toReal());
        radio->setWidth(460);
        QCoreApplication::processEvents();
        QCOMPARE(radio->property("minHeight").toReal(), grown);
    }

    // The message pop-up's body casts its shadow (stacked rectangles, no shader
    // effect): it lies under the body, follows its size, and goes with it.
    void messagePopUpShadowFollowsTheChrome() {
        test::Scene scene;
        components::registerQmlTypes();
        QQuickItem* root = scene.load(R"(
import QtQuick
import Nimbi.Components
Item {
    MessagePopUp { objectName: "popup"; title: "Server not available"
        Text { text: "Try again later" } }
})");
        QVERIFY(root);
        auto* popup = scene.find<ui::PopupHost>("popup");
        popup->open(root);
        QQuickItem* shadow = popup->skinItem()->findChild<QQuickItem*>(QStringLiteral("shadow"));
        QVERIFY(shadow);
        QQuickItem* chrome = popup->chrome();
        const QList<QQuickItem*> drawn = popup->skinItem()->childItems();
        QVERIFY(drawn.indexOf(shadow) < drawn.indexOf(chrome));
        QTRY_VERIFY(shadow->isVisible());
        QCOMPARE(shadow->size(), chrome->size());
        QVERIFY(shadow->childItems().size() > 1);
        scene.view.resize(800, 480);
        QTRY_COMPARE(shadow->width(), 800.0);
        popup->close();
        QTRY_VERIFY(!shadow->isVisible());
    }

    // The bar holds for a second whatever it is told, then fades and is gone;
    // showing it again afterwards leaves it unseen.
    void fadingScrollBar() {
        test::Scene scene;
        QVERIFY(scene.load(R"(
import QtQuick
import Nimbi.Skins
Item {
    Flickable {
        id: list; objectName: "list"; anchors.fill: parent
        contentHeight: 100   // fits: no bar needed
        InitialFadeScrollerSkin { objectName: "skin"; hostComponent: holder }
        Item { id: holder; property Flickable flickable: list }
    }
})"));
        auto* skin = scene.find("skin");
        auto* bar = skin->property("verticalScrollBar").value<QQuickItem*>();
        QVERIFY(bar);
        QVERIFY(bar->property("keepScrollBars").toBool());
        bar->setVisible(false);
        bar->setOpacity(0.2);
        bar->setProperty("scaleX", 0);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->opacity(), 1.0);
        QCOMPARE(bar->property("scaleX").toReal(), 1.0);

        QTRY_VERIFY_WITH_TIMEOUT(!bar->property("keepScrollBars").toBool(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), 3000);
        QCOMPARE(bar->opacity(), 0.0);
        QCOMPARE(bar->property("scaleX").toReal(), 0.0);
        QCOMPARE(bar->property("scaleY").toReal(), 0.0);
        auto* timer = bar->property("initialFadeTimer").value<QObject*>();
        QVERIFY(!timer->property("running").toBool());

        bar->setVisible(true);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->opacity(), 0.0);
        QCOMPARE(bar->property("scaleY").toReal(), 0.0);
    }
};

QTEST_MAIN(TstSkinBehaviour)
#include "tst_SkinBehaviour.moc"
