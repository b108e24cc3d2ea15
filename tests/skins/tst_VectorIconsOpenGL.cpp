// The vector icons drawn by OpenGL, as on a device: an icon magnified by its
// container's scale (the home tiles) keeps sharp edges. (Their smoothing comes
// from the window's multisampling, which a software X server's OpenGL
// announces but does not draw: it is not checked here.)

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <memory>

#include "platform/ui/UiModule.h"

namespace {

const QColor WHITE(0xFF, 0xFF, 0xFF);
const QColor BACKGROUND(0x32, 0x00, 0xE6);

bool near(QColor a, QColor b, int tolerance = 24) {
    return qAbs(a.red() - b.red()) < tolerance && qAbs(a.green() - b.green()) < tolerance &&
           qAbs(a.blue() - b.blue()) < tolerance;
}

}  // namespace

class TestVectorIconsOpenGL : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        nimbi::ui::requestSmoothShapes();
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    }

    // The house of the home icon, 32 x 32 in a container scaled by 6 (a large
    // home tile): across its left wall the colour turns from the background to
    // white within a pixel or two, not over the magnification's width.
    void magnifiedIconStaysSharp() {
        QQmlEngine engine;
        nimbi::ui::setupEngine(&engine);
        QQuickWindow window;
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
Item {
    width: 256; height: 256
    Item {
        width: 32; height: 32; scale: 6
        anchors.centerIn: parent
        Loader { anchors.fill: parent; source: "qrc:/Nimbi/Skins/HomeWhiteIcon.qml" }
    }
})",
                          QUrl(QStringLiteral("qrc:/tests/Scene.qml")));
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        window.setColor(BACKGROUND);
        window.resize(256, 256);
        root->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        const QImage image = window.grabWindow().convertToFormat(QImage::Format_RGB32);

        // The icon spans 32..224; the wall's outer edge stands at 4.4 / 26 of it.
        const int row = 32 + int(20.0 / 26 * 192);
        const int edge = 32 + int(4.4 / 26 * 192);
        QVERIFY(near(image.pixelColor(edge - 8, row), BACKGROUND));
        QVERIFY(near(image.pixelColor(edge + 8, row), WHITE));
        int between = 0;
        for (int x = edge - 8; x <= edge + 8; ++x) {
            const QColor c = image.pixelColor(x, row);
            if (!near(c, BACKGROUND) && !near(c, WHITE)) ++between;
        }
        QVERIFY2(between <= 2, qPrintable(QStringLiteral("%1 blurred pixels").arg(between)));
    }
};

QTEST_MAIN(TestVectorIconsOpenGL)
#include "tst_VectorIconsOpenGL.moc"
