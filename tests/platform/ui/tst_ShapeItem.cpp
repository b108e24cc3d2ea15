// The icons' shape leaving the window and coming back, frame after frame, as
// an icon does in a pop-up opened and closed or on a screen pushed and popped.

#include "support/SceneHelpers.h"

#include <QImage>

using namespace nimbi;

class TstShapeItem : public QObject {
    Q_OBJECT

private slots:
    void drawsAfterLeavingTheWindowAgainAndAgain() {
        test::Scene scene(QSize(40, 40));
        QQuickItem* root = scene.load(R"(
            import QtQuick
            import QtQuick.Shapes
            import Nimbi.Platform.Ui
            Item {
                Item { objectName: "holder"; anchors.fill: parent }
                ShapeItem {
                    objectName: "shape"
                    width: 20; height: 20
                    ShapePath {
                        strokeColor: "transparent"; fillColor: "blue"
                        startX: 0; startY: 0
                        PathLine { x: 20; y: 0 }
                        PathLine { x: 20; y: 20 }
                        PathLine { x: 0; y: 20 }
                        PathLine { x: 0; y: 0 }
                    }
                    ShapePath { strokeColor: "red"; PathLine { x: 4; y: 16 } }
                }
            })");
        QVERIFY(root);
        auto* shape = scene.find("shape");
        auto* holder = scene.find("holder");
        QVERIFY(shape && holder);

        // Each round frees the shape's node and makes a new one, which the
        // allocator usually places where the old one was.
        QImage frame;
        for (int round = 0; round < 300; ++round) {
            shape->setParentItem(nullptr);
            scene.view.grabWindow();
            shape->setParentItem(round % 2 ? holder : root);
            frame = scene.view.grabWindow();
        }
        QCOMPARE(frame.pixelColor(10, 10), QColor(Qt::blue));
    }
};

QTEST_MAIN(TstShapeItem)
#include "tst_ShapeItem.moc"
