// The message pop-up casts the theme's shadow below its body (a shader effect:
// drawn with OpenGL only).

#include "platform/ui/SceneHelpers.h"

#include "components/ComponentsModule.h"
#include "components/MessagePopUp.h"

#include <dlfcn.h>

using namespace nimbi;

class TstPopupShadow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { components::registerQmlTypes(); }

    void shadowBelowTheBody() {
        test::Scene scene;
        QQuickItem* root = scene.load(R"(
import QtQuick
import Nimbi.Components
Rectangle {
    color: "white"
    MessagePopUp { objectName: "popup"; title: "Server not available"; Item { width: 10; height: 60 } }
})");
        QVERIFY(root);
        auto* popup = scene.find<components::MessagePopUp>("popup");
        popup->open(root);
        QTRY_VERIFY(!popup->skinItem()->property("transitions").isNull());
        QTest::qWait(600);  // the fade in
        const QImage shot = scene.view.grabWindow();
        const int below = int(popup->y() + popup->chrome()->height()) + 3;
        const QColor shade = shot.pixelColor(240, below);
        const QColor clear = shot.pixelColor(240, below + 40);
        QVERIFY2(shade.lightness() < clear.lightness() - 20,
                 qPrintable(QStringLiteral("%1 vs %2").arg(shade.name(), clear.name())));
    }
};

// Mesa unloads its driver when the last context goes; the leak checker can then
// no longer name the driver's one-time allocations, which the suppressions
// list by module. Kept loaded, they are named and suppressed.
static const bool keepDriverLoaded = [] {
    dlopen("swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE);
    return true;
}();

QTEST_MAIN(TstPopupShadow)
#include "tst_PopupShadow.moc"
