/*
 * Checks that the vector icons load, report the right size and colour, and put pixels on the
 * screen. Two of the tests create the components without a window and read their properties. The
 * other two write a QML scene as text, hand it to Scene, grab the window and compare pixels by
 * near(). A slot ending in _data runs first and supplies the rows for the test of the same name.
 * The icon names come from vectorIconNames(), so the loading and drawing tests follow that list.
 */
#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "shell/theme/NimbiIconFactory.h"
#include "skins/VectorIcons.h"

using nimbi::shell::NimbiIconFactory;

namespace {

const QColor WHITE(0xFF, 0xFF, 0xFF);
const QColor BLUE(0x32, 0xDB, 0xFC);
const QColor BACKGROUND(0x32, 0x00, 0xE6);  // the default brand bar behind the menu icons

// A window showing one scene, drawn by the software renderer.
struct Scene {
    // Members are destroyed in reverse order: the root item first, then the window, then the
    // engine. The item must go before the engine that created it, so keep this order.
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;

    bool load(const QByteArray& qml, QSize size) {
        QQmlComponent component(&engine);
        // The URL only serves as the base address of the inline text; no file is read from it.
        component.setData(qml, QUrl(QStringLiteral("qrc:/tests/Scene.qml")));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        // This catches errors in the scene text itself. A Loader whose source fails still gives a
        // valid root, so a broken icon shows up only in the pixel checks.
        if (!root) {
            qWarning() << component.errorString();
            return false;
        }
        window.setColor(BACKGROUND);
        window.resize(size);
        // This sets the visual parent only; the unique_ptr stays the owner of the item.
        root->setParentItem(window.contentItem());
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    QImage grab() { return window.grabWindow().convertToFormat(QImage::Format_RGB32); }
};

// Each channel may differ by up to 39, which leaves room for smoothed edges. The brand bar and
// BLUE have the same red and differ by 22 in blue, so green alone (0 against 219) tells them
// apart.
bool near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 &&
           qAbs(a.blue() - b.blue()) < 40;
}

}  // namespace

class TestVectorIcons : public QObject {
    Q_OBJECT

private slots:
    // Every icon is a component of its own with its view box; without a size it
    // takes the view box as its size.
    void everyIconLoads_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSizeF>("viewBox");  // empty: the drawing chooses its own
        const QHash<QString, QSizeF> given{{"HomeWhiteIcon", {26, 26}},
                                           {"HomeBlueIcon", {26, 26}},
                                           {"SuiviWhiteIcon", {25.9995, 26}},
                                           {"SuiviBlueIcon", {25.9995, 26}},
                                           {"Info_reseauWhiteIcon", {44, 30}},
                                           {"Info_reseauBlueIcon", {44, 30}},
                                           {"IntegrationBLWhiteIcon", {45, 45}},
                                           {"IntegrationBLBlueIcon", {45, 45}},
                                           {"icon_valid", {16, 16}},
                                           {"icon_ano", {16, 16}},
                                           {"icon_ano_exclamation", {16, 16}},
                                           {"bell", {16, 16}},
                                           {"cross_grey", {18, 18}},
                                           {"arrow_right_tuto", {64, 64}},
                                           {"arrow_left_tuto", {64, 64}},
                                           {"icon_map", {16, 16}}};
        // A name without an entry in the table gets a default QSizeF, which counts as empty, so
        // its view box is not compared with a fixed value.
        for (const QString& name : nimbi::skins::vectorIconNames())
            QTest::newRow(qPrintable(name)) << name << given.value(name);
        // Adding or removing an icon means changing this number too.
        QCOMPARE(nimbi::skins::vectorIconNames().size(), 32);
    }
    void everyIconLoads() {
        QFETCH(QString, name);
        QFETCH(QSizeF, viewBox);
        QQmlEngine engine;
        QQmlComponent component(&engine, nimbi::skins::iconUrl(name));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // Declared after the engine and the component, so that the icon is destroyed before them.
        std::unique_ptr<QQuickItem> icon(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY(icon);
        const QSizeF box(icon->property("viewBoxWidth").toReal(),
                         icon->property("viewBoxHeight").toReal());
        if (!viewBox.isEmpty()) QCOMPARE(box, viewBox);
        QVERIFY(!box.isEmpty());
        // Nothing has set a size here, so the implicit size must come from the view box.
        QCOMPARE(QSizeF(icon->implicitWidth(), icon->implicitHeight()), box);
    }

    // Each icon the factory hands out loads, in the variant colour it names.
    void factoryIconsLoad() {
        auto* factory = NimbiIconFactory::getInstance();
        QQmlEngine engine;
        // The last id is a literal instead of a factory constant. It goes through the same three
        // checks, so the factory must answer it with loadable icons as well.
        const QStringList ids{NimbiIconFactory::HOME_ICON,
                              NimbiIconFactory::SUIVI_ICON,
                              NimbiIconFactory::INFO_DESTINATAIRE_ICON,
                              NimbiIconFactory::INFO_PRO_ICON,
                              NimbiIconFactory::INFO_RESEAU_ICON,
                              NimbiIconFactory::INTEG_AUTO_ICON,
                              NimbiIconFactory::TUTORIAL_ICON,
                              QStringLiteral("other")};
        for (const QString& id : ids) {
            const QList<QPair<QUrl, QColor>> variants{{factory->getIcon(id), WHITE},
                                                      {factory->getIcon(id, true), BLUE},
                                                      {factory->getMobileIcon(id), WHITE}};
            for (const auto& [url, colour] : variants) {
                QQmlComponent component(&engine, url);
                QVERIFY2(component.isReady(), qPrintable(url.toString() + component.errorString()));
                std::unique_ptr<QObject> icon(component.create());
                QVERIFY(icon);
                // The colour is read as a property, not from pixels, so it has to match exactly
                // and near() is not used.
                QCOMPARE(icon->property("color").value<QColor>(), colour);
            }
        }
    }

    // The drawing fills the size its user gives, whatever the proportions.
    void iconsScaleToTheirSize_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("view box") << QSize(26, 26);
        QTest::newRow("four times") << QSize(104, 104);
        QTest::newRow("stretched") << QSize(104, 52);
    }
    void iconsScaleToTheirSize() {
        QFETCH(QSize, size);
        Scene scene;
        QVERIFY(scene.load(QStringLiteral(R"(
            import QtQuick
            Item {
                width: %1; height: %2
                Loader { anchors.fill: parent; source: "qrc:/Nimbi/Skins/HomeWhiteIcon.qml" }
            })")
                               .arg(size.width())
                               .arg(size.height())
                               .toUtf8(),
                           size));
        const QImage image = scene.grab();
        // Converts view box coordinates (26 x 26) to image pixels, each axis with its own factor.
        // At 104 x 52 the point (7, 20) becomes pixel (28, 40). This assumes one image pixel per
        // scene unit.
        const auto at = [&](double vx, double vy) {
            return image.pixelColor(int(vx * size.width() / 26.0), int(vy * size.height() / 26.0));
        };
        QVERIFY(near(at(7, 20), WHITE));          // wall left of the door
        QVERIFY(near(at(13, 8), WHITE));          // roof
        // The two background probes are needed because a plain white block would pass the wall and
        // roof checks.
        QVERIFY(near(at(13, 21.5), BACKGROUND));  // door
        QVERIFY(near(at(2, 22), BACKGROUND));     // beside the house
    }

    // Every icon draws something visible at a menu size, on the brand bar for the
    // white and blue ones and on white for the others. NIMBI_ICON_SHEET=<dir>
    // keeps the picture for a look.
    void everyIconDrawsAtMenuSize() {
        const QStringList names = nimbi::skins::vectorIconNames();
        constexpr int cell = 64, columns = 6;
        // Rounds up so that a partly filled last row counts: 32 names give 37 / 6 = 6 rows, a
        // window of 384 x 384.
        const int rows = int(names.size() + columns - 1) / columns;
        QString cells;
        for (int i = 0; i < names.size(); ++i) {
            // A white icon on a white cell would count as nothing drawn, so the cell colour has to
            // follow the icon's name. A new light icon whose name matches none of these cases must
            // be added here.
            const bool onBar = names[i].endsWith(u"WhiteIcon") || names[i].endsWith(u"BlueIcon") ||
                               names[i].endsWith(u"_white") || names[i].endsWith(u"_tuto") ||
                               names[i] == u"disconnect_icon";
            // The icon gets 48 x 48 in a cell of 64, leaving a margin of 8 on each side that shows
            // the bare cell colour.
            cells += QStringLiteral(
                         "Rectangle { x: %1; y: %2; width: %3; height: %3; color: \"%4\"\n"
                         "  Loader { x: 8; y: 8; width: %3 - 16; height: %3 - 16; "
                         "source: \"qrc:/Nimbi/Skins/%5.qml\" } }\n")
                         .arg((i % columns) * cell)
                         .arg((i / columns) * cell)
                         .arg(cell)
                         .arg(onBar ? BACKGROUND.name() : QStringLiteral("#ffffff"))
                         .arg(names[i]);
        }
        Scene scene;
        const QSize size(columns * cell, rows * cell);
        QVERIFY(scene.load(("import QtQuick\nItem {\n" + cells + "}\n").toUtf8(), size));
        const QImage image = scene.grab();
        const QString dir = qEnvironmentVariable("NIMBI_ICON_SHEET");
        // Saved before the checks, so the picture is there even when an icon fails them.
        if (!dir.isEmpty()) image.save(QDir(dir).filePath(QStringLiteral("icons.png")));

        for (int i = 0; i < names.size(); ++i) {
            // Must use the same cell positions and margin as the scene text above. Icon 31 sits in
            // column 1, row 5, so its area starts at (72, 328).
            const QRect r((i % columns) * cell + 8, (i / columns) * cell + 8, cell - 16, cell - 16);
            // Two pixels into the margin, outside the icon's area, so this reads the cell colour
            // from the picture itself.
            const QColor bg = image.pixelColor((i % columns) * cell + 2, (i / columns) * cell + 2);
            int drawn = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (!near(image.pixelColor(x, y), bg)) ++drawn;
            // More than 2304 / 12 = 192 pixels must stand out from the cell. An icon that failed
            // to load leaves its cell bare, counts 0 and is named in the message; the first
            // failure ends the test.
            QVERIFY2(drawn > r.width() * r.height() / 12, qPrintable(names[i]));
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(TestVectorIcons)
#include "tst_VectorIcons.moc"
