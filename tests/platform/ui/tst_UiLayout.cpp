// Constraint layout with NaN for "unset", density classes and the handwriting face.

#include "support/SceneHelpers.h"

#include "platform/ui/Constraints.h"
#include "platform/ui/Device.h"
#include "platform/ui/Fonts.h"

#include <QFontInfo>

#include <cmath>

using namespace nimbi;
using ui::Constraints;

// Checks how an item's rectangle is worked out from its parent's size, first by calling the
// resolver directly with a table of specs, then through attached properties on a live scene that
// is resized. The remaining tests force density and version through the shared Platform instance
// and ask the font system which face it really uses.
class TstUiLayout : public QObject {
    Q_OBJECT

private slots:
    void resolve_data() {
        const qreal N = Constraints::UNSET;
        QTest::addColumn<QList<qreal>>("spec");  // l r t b hc vc pw ph
        QTest::addColumn<QRectF>("expected");
        // Parent 400 x 300, item declared at (5, 6) size 50 x 40.
        QTest::newRow("all unset keeps the declared place")
            << QList<qreal>{N, N, N, N, N, N, N, N} << QRectF(5, 6, 50, 40);
        QTest::newRow("right edge")
            << QList<qreal>{N, 0, N, N, N, N, N, N} << QRectF(350, 6, 50, 40);
        QTest::newRow("left and right stretch")
            << QList<qreal>{10, 20, N, N, N, N, N, N} << QRectF(10, 6, 370, 40);
        // Width is 50% of 400 = 200 and height 10% of 300 = 30. Centring gives x = (400 - 200) / 2
        // + 0 = 100 and y = (300 - 30) / 2 + 10 = 145, so the centre values are offsets from the
        // middle.
        QTest::newRow("percent and centre")
            << QList<qreal>{N, N, N, N, 0, 10, 50, 10} << QRectF(100, 145, 200, 30);
        QTest::newRow("bottom with percent height")
            << QList<qreal>{N, N, N, 0, N, N, N, 100} << QRectF(5, 0, 50, 300);
        QTest::newRow("left wins over centre")
            << QList<qreal>{7, N, N, N, 30, N, N, N} << QRectF(7, 6, 50, 40);
    }
    void resolve() {
        QFETCH(QList<qreal>, spec);
        QFETCH(QRectF, expected);
        // Filled by position, so each row needs eight numbers in the order noted at the column.
        Constraints::Values s{spec[0], spec[1], spec[2], spec[3],
                              spec[4], spec[5], spec[6], spec[7]};
        QCOMPARE(Constraints::resolve(s, QSizeF(400, 300), QRectF(5, 6, 50, 40)), expected);
    }

    // In QML the constraints follow the parent's size; NaN hands the place back
    // to the declared one.
    void attachedFollowsParent() {
        test::Scene scene(QSize(400, 300));
        QQuickItem* root = scene.load(R"(
import QtQuick
import Nimbi.Platform.Ui
Item {
    Rectangle { objectName: "r"; x: 3; y: 4; width: 50; height: 20
                Constraints.right: 0; Constraints.percentHeight: 50 }
})");
        QVERIFY(root);
        QQuickItem* r = scene.find("r");
        QCOMPARE(QRectF(r->position(), r->size()), QRectF(350, 4, 50, 150));
        scene.view.resize(600, 400);
        // The resize may take effect only once events are processed, hence the retry: x = 600 -
        // 50, height = 50% of 400.
        QTRY_COMPARE(QRectF(r->position(), r->size()), QRectF(550, 4, 50, 200));
        qmlAttachedPropertiesObject<Constraints>(r)->setProperty("right", qQNaN());
        QCOMPARE(r->x(), 3.0);
    }

    void densityPicks() {
        auto& p = runtime::Platform::instance();
        // Each tuple holds a density, then the results expected from the three-value and
        // four-value calls; the fourth value, 10, is not chosen at these densities.
        for (auto [d, three, four] : {std::tuple{320, 95, 40}, {240, 75, 30}, {160, 55, 20}}) {
            p.setDensityOverride(d);
            QCOMPARE(ui::Device::pick(95, 75, 55).toInt(), three);
            QCOMPARE(ui::Device::pick(40, 30, 20, 10).toInt(), four);
        }
        p.setVersionOverride(QStringLiteral("AND 13"));
        QVERIFY(ui::Device::isMobile());
        p.setVersionOverride(QStringLiteral("LNX 12"));
        QVERIFY(!ui::Device::isMobile());
        // The overrides would otherwise carry over into later tests.
        p.clearOverrides();
    }

    void handwritingFaceAnswersToIndieFlower() {
        QVERIFY(ui::Fonts::loadHandwriting());
        QFont font(ui::Fonts::HANDWRITING_FAMILY);
        QCOMPARE(QFontInfo(font).family(), ui::Fonts::handwritingFace());
        // Guards against the match above passing on the default font.
        QVERIFY(ui::Fonts::handwritingFace() != QFontInfo(QFont()).family());
    }
};

QTEST_MAIN(TstUiLayout)
#include "tst_UiLayout.moc"
