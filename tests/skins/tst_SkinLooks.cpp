// What the control skins draw, state by state, as tables: the notice type
// bar's segments (colours, opacity, corner radius), the disconnect button's
// icon and its shadow (also as pixels), the pop-up buttons' gradient swap, the
// map button's corner radius on every layer, the notice counter's sizes by
// density with its counts clear of the bell, and the home tiles' captions
// inside their tiles.

#include "support/SceneHelpers.h"

#include "components/ComponentsModule.h"
#include "platform/runtime/Platform.h"
#include "platform/ui/ButtonBarHost.h"
#include "platform/ui/SkinButton.h"
#include "shell/theme/NimbiColorUtils.h"
#include "shell/views/ViewsModule.h"

#include <QImage>

using namespace nimbi;

namespace {

QColor colourOf(const QObject* o, const char* property) {
    return o->property(property).value<QColor>();
}

QQuickItem* element(const QQuickItem* in, const char* name) {
    return in->findChild<QQuickItem*>(QString::fromLatin1(name));
}

// Whether `a` is `b` within `tolerance` on each channel.
bool near(QColor a, QColor b, int tolerance = 6) {
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

QString rgb(QColor c) {
    return c.name();
}

const QByteArray TYPE_BAR = R"(
import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Skins
Item {
    ButtonBarHost {
        objectName: "bar"; width: 480; height: 60
        skin: Component { ButtonBarTypeInfoSkin {} }
        dataProvider: [ { label: "All" }, { label: "Consignee" }, { label: "Shipper" } ]
    }
})";

QByteArray buttonScene(const char* skin, QSizeF size, const char* extra = "") {
    return QByteArrayLiteral(
               "import QtQuick\nimport Nimbi.Platform.Ui\nimport Nimbi.Skins\n"
               "import Nimbi.Views\nItem {\n  SkinButton { objectName: \"button\"; "
               "x: 20; y: 20; width: ") +
           QByteArray::number(size.width()) + "; height: " + QByteArray::number(size.height()) +
           "; label: \"OK\"; " + extra + " skin: Component { " + skin + " {} } }\n}\n";
}

}  // namespace

class TstSkinLooks : public QObject {
    Q_OBJECT

    shell::NimbiColorUtils* theme() const { return shell::NimbiColorUtils::getInstance(); }

private slots:
    void initTestCase() { shell::registerViewTypes(); }
    void cleanup() {
        runtime::Platform::instance().clearOverrides();
        theme()->setCurrentBrand(shell::NimbiColorUtils::DEFAULT_BRAND);
    }

    // Each segment, first, middle and last alike: dark grey with a white label
    // in the four selected states, the normal look otherwise; hover and press
    // change nothing; disabled at half opacity. Neither the brand nor the tint
    // reaches the label.
    void typeBarSegments_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<qreal>("opacity");
        const struct {
            const char* state;
            bool selected;
            qreal opacity;
        } rows[] = {{"up", false, 1},
                    {"over", false, 1},
                    {"down", false, 1},
                    {"disabled", false, 0.5},
                    {"upAndSelected", true, 1},
                    {"overAndSelected", true, 1},
                    {"downAndSelected", true, 1},
                    {"disabledAndSelected", true, 0.5}};
        for (const auto& r : rows)
            QTest::newRow(r.state) << QString::fromLatin1(r.state) << r.selected << r.opacity;
    }
    void typeBarSegments() {
        QFETCH(QString, state);
        QFETCH(bool, selected);
        QFETCH(qreal, opacity);
        test::Scene scene;
        QVERIFY(scene.load(TYPE_BAR));
        auto* bar = scene.find<ui::ButtonBarHost>("bar");
        QTRY_COMPARE(bar->count(), 3);
        for (const QString& brand : {QStringLiteral("PELLA"), QStringLiteral("TOVAL")}) {
            theme()->setCurrentBrand(brand);
            bar->skinItem()->setProperty("segmentTintColor", QColor(0xCC0000));
            for (int i = 0; i < 3; ++i) {
                auto* segment = qobject_cast<ui::SkinHost*>(bar->buttonAt(i));
                QVERIFY(segment);
                segment->setRequestedSkinState(state);
                QQuickItem* skin = segment->skinItem();
                QCOMPARE(skin->property("state").toString(), state);
                QCOMPARE(skin->opacity(), opacity);
                const QColor label = colourOf(element(skin, "labelDisplay"), "color");
                const QColor fill = colourOf(skin, "fillColor");
                if (selected) {
                    QCOMPARE(rgb(fill), QStringLiteral("#4d4d4d"));
                    QCOMPARE(rgb(label), QStringLiteral("#ffffff"));
                } else {
                    QCOMPARE(fill, colourOf(skin, "normalFillColor"));
                    QCOMPARE(label, colourOf(skin, "normalLabelColor"));
                }
            }
        }
    }

    // The radius the segments get by style reaches both rectangles of every
    // segment; the bar disabled is drawn at half opacity.
    void typeBarRadiusAndDisabledBar() {
        test::Scene scene;
        QVERIFY(scene.load(TYPE_BAR));
        auto* bar = scene.find<ui::ButtonBarHost>("bar");
        QTRY_COMPARE(bar->count(), 3);
        for (qreal radius : {2.0, 7.5, 0.0}) {
            bar->skinItem()->setProperty("segmentCornerRadius", radius);
            for (int i = 0; i < 3; ++i) {
                QQuickItem* skin = qobject_cast<ui::SkinHost*>(bar->buttonAt(i))->skinItem();
                QCOMPARE(element(skin, "fill")->property("radius").toReal(), radius);
                QCOMPARE(element(skin, "border")->property("radius").toReal(), radius);
            }
        }
        bar->setEnabled(false);
        bar->applySkinNow();
        QCOMPARE(bar->skinItem()->opacity(), 0.5);
    }

    // The disconnect icon is half the button's height, centred, whatever the
    // width (wider than a narrow button); its shadow is its black silhouette at
    // half opacity, one pixel above it.
    void disconnectIcon_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("320") << QSizeF(120, 64);
        QTest::newRow("240") << QSizeF(90, 48);
        QTest::newRow("160") << QSizeF(60, 32);
        QTest::newRow("narrow") << QSizeF(20, 64);
    }
    void disconnectIcon() {
        QFETCH(QSizeF, size);
        test::Scene scene;
        QVERIFY(scene.load(buttonScene("DisconnectButtonSkin", size)));
        auto* button = scene.find<ui::SkinButton>("button");
        QQuickItem* skin = button->skinItem();
        QQuickItem* icon = element(skin, "disconnectIcon");
        QQuickItem* shadow = element(skin, "disconnectIconShadow");
        QVERIFY(icon && shadow);
        QCOMPARE(icon->height(), size.height() / 2);
        QCOMPARE(icon->x() + icon->width() / 2, size.width() / 2);
        QCOMPARE(icon->y() + icon->height() / 2, size.height() / 2);
        QCOMPARE(shadow->x(), icon->x());
        QCOMPARE(shadow->y(), icon->y() - 1);
        QCOMPARE(shadow->size(), icon->size());
        // What the shadow is drawn with: its silhouette colour's alpha times
        // every opacity between it and the button.
        auto* silhouette = shadow->property("item").value<QQuickItem*>();
        QVERIFY(silhouette);
        const QColor colour = colourOf(silhouette, "silhouetteColor");
        QCOMPARE(rgb(colour), QStringLiteral("#000000"));
        qreal alpha = colour.alphaF();
        for (QQuickItem* i = silhouette; i && i != skin; i = i->parentItem()) alpha *= i->opacity();
        QVERIFY2(qAbs(alpha - 0.5) < 0.01, qPrintable(QString::number(alpha)));
        if (size.width() < icon->width()) QVERIFY(icon->x() < 0);
    }

    // As drawn: the pixel row just above the icon's stroke is the button's
    // face darkened by the half-black shadow. A button 480 high puts that row
    // on whole pixels (the stroke's top at 131).
    void disconnectShadowPixels() {
        test::Scene scene(QSize(600, 560));
        QVERIFY(scene.load(buttonScene("DisconnectButtonSkin", QSizeF(560, 480))));
        auto* button = scene.find<ui::SkinButton>("button");
        button->setRequestedSkinState(QStringLiteral("up"));
        QVERIFY(test::standsStill(button));
        const QImage image = scene.view.grabWindow();
        const int centre = 20 + 280;
        const int row = 20 + 130;
        const QColor face = image.pixelColor(20 + 60, row);
        const QColor shaded = image.pixelColor(centre, row);
        const QColor expected =
            QColor::fromRgbF(face.redF() / 2, face.greenF() / 2, face.blueF() / 2);
        QVERIFY2(
            near(shaded, expected),
            qPrintable(
                QStringLiteral("%1 over %2, not %3").arg(rgb(shaded), rgb(face), rgb(expected))));
        // Below it, the white stroke itself.
        QVERIFY(image.pixelColor(centre, row + 3).lightness() > 240);
    }

    // The pop-up buttons show the brand's gradient upside down while pressed
    // or under the pointer; the blue button never changes. Both follow the
    // brand.
    void gradientSwap_data() {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("swapped");
        for (const char* state : {"up", "over", "down", "disabled"}) {
            const bool swap = QByteArray(state) == "over" || QByteArray(state) == "down";
            QTest::addRow("pop-up, %s", state) << "MessagePopUpButtonSkin" << state << swap;
            QTest::addRow("blue, %s", state) << "BlueButtonSkin" << state << false;
        }
    }
    void gradientSwap() {
        QFETCH(QString, skin);
        QFETCH(QString, state);
        QFETCH(bool, swapped);
        test::Scene scene;
        QVERIFY(scene.load(buttonScene(skin.toLatin1(), QSizeF(200, 60))));
        auto* button = scene.find<ui::SkinButton>("button");
        for (const QString& brand : {QStringLiteral("PELLA"), QStringLiteral("TOVAL")}) {
            theme()->setCurrentBrand(brand);
            button->setRequestedSkinState(state);
            QQuickItem* s = button->skinItem();
            QCOMPARE(s->property("state").toString(), state);
            const QColor one = colourOf(theme(), "datePickerButtonColorOne");
            const QColor two = colourOf(theme(), "datePickerButtonColorTwo");
            QVERIFY(one != two);
            QCOMPARE(colourOf(s, "fillTop"), swapped ? two : one);
            QCOMPARE(colourOf(s, "fillBottom"), swapped ? one : two);
            QCOMPARE(rgb(colourOf(s, "frameColor")), QStringLiteral("#00475d"));
            QCOMPARE(s->opacity(), state == u"disabled" ? 0.5 : 1.0);
        }
    }

    // The map button's layers all take the host's corner radius (the shadow,
    // a pixel outside the face, one more; the inner down stroke one less), at
    // once when it changes; strokes made later, when the button is first
    // pressed, take the radius of that moment.
    void mapButtonRadius() {
        test::Scene scene;
        QVERIFY(scene.load(
            buttonScene("MapButtonSkin", QSizeF(45, 45), "property real cornerRadius: 2;")));
        auto* button = scene.find<ui::SkinButton>("button");
        QQuickItem* skin = button->skinItem();
        QVERIFY(!element(skin, "hldownstroke1"));
        const struct {
            const char* layer;
            qreal more;
        } layers[] = {{"shadow", 1},    {"fill", 0},   {"lowlight", 0},
                      {"highlight", 0}, {"border", 0}, {"highlightStroke", 0}};
        for (qreal radius : {2.0, 6.0, 3.5}) {
            button->setProperty("cornerRadius", radius);
            for (const auto& l : layers) {
                QQuickItem* layer = element(skin, l.layer);
                QVERIFY2(layer, l.layer);
                QCOMPARE(layer->property("radius").toReal(), radius + l.more);
            }
        }
        button->setRequestedSkinState(QStringLiteral("down"));
        QQuickItem* down1 = element(skin, "hldownstroke1");
        QQuickItem* down2 = element(skin, "hldownstroke2");
        QVERIFY(down1 && down2);
        QCOMPARE(down1->property("radius").toReal(), 3.5);
        QCOMPARE(down2->property("radius").toReal(), 2.5);
        QVERIFY(!element(skin, "highlightStroke")->isVisible());
        button->setProperty("cornerRadius", 5.0);
        QCOMPARE(down1->property("radius").toReal(), 5.0);
    }

    // The notice counter by density, and its sent count drawn in what the bell
    // leaves of the green group, smaller when its digits need it.
    void noticeCounter_data() {
        QTest::addColumn<int>("density");
        QTest::addColumn<QSize>("button");
        QTest::addColumn<QSize>("group");
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("bell");
        QTest::addColumn<int>("count");
        const struct {
            int density;
            QSize button, group;
            int label, bell;
        } rows[] = {{320, {135, 40}, {67, 33}, 48, 40},
                    {240, {100, 30}, {50, 25}, 35, 30},
                    {160, {68, 20}, {33, 16}, 23, 20}};
        for (const auto& r : rows)
            for (int count : {1, 12, 128})
                QTest::addRow("%d, %d", r.density, count)
                    << r.density << r.button << r.group << r.label << r.bell << count;
    }
    void noticeCounter() {
        QFETCH(int, density);
        QFETCH(QSize, button);
        QFETCH(QSize, group);
        QFETCH(int, label);
        QFETCH(int, bell);
        QFETCH(int, count);
        runtime::Platform::instance().setDensityOverride(density);
        test::Scene scene;
        components::registerQmlTypes();
        QVERIFY(scene.load(QByteArrayLiteral("import QtQuick\nimport Nimbi.Components\nItem { "
                                             "NotificationButton { objectName: \"counter\"; "
                                             "nb_notif_ok: ") +
                           QByteArray::number(count) + "; nb_notif_ko: 3 } }"));
        QQuickItem* counter = scene.find("counter");
        QCOMPARE(counter->size(), QSizeF(button));
        for (const char* name : {"notifOkGroup", "notifKoGroup"})
            QCOMPARE(element(counter, name)->size(), QSizeF(group));
        QQuickItem* ok = element(counter, "notifOkLabel");
        QCOMPARE(ok->width(), label);
        QCOMPARE(element(counter, "notifKoLabel")->width(), label);
        QQuickItem* bellItem = element(counter, "notifImg");
        QCOMPARE(bellItem->size(), QSizeF(bell, bell));
        QVERIFY(test::standsStill(ok));
        // Where the digits are painted, centred in the room the label leaves.
        const qreal room = ok->width() - ok->property("leftPadding").toReal();
        const qreal painted = ok->property("contentWidth").toReal();
        const qreal left =
            ok->mapToItem(counter,
                          QPointF(ok->property("leftPadding").toReal() + (room - painted) / 2, 0))
                .x();
        const qreal bellRight = bellItem->mapToItem(counter, QPointF(bell, 0)).x();
        QVERIFY2(painted <= room + 0.5,
                 qPrintable(QStringLiteral("%1 in %2").arg(painted).arg(room)));
        QVERIFY2(left >= bellRight,
                 qPrintable(QStringLiteral("digits from %1, bell to %2").arg(left).arg(bellRight)));
    }

    // A home tile's caption wraps between words and keeps a margin inside the
    // tile on both sides (two fifths of its size at least); a word too long
    // for the room draws the caption smaller.
    void tileCaption_data() {
        QTest::addColumn<QSize>("stage");
        QTest::addColumn<qreal>("tileWidth");
        QTest::addColumn<QString>("caption");
        const QStringList captions{
            QStringLiteral("Avvisi al destinatario"), QStringLiteral("Notizie dalla rete"),
            QStringLiteral("Avisos al destinatario"), QStringLiteral("Consignee notices")};
        const struct {
            QSize stage;
            qreal tile;
        } phones[] = {{{480, 800}, 160}, {{320, 480}, 106}, {{1080, 2400}, 360}, {{800, 480}, 213}};
        for (const auto& p : phones)
            for (const QString& c : captions)
                QTest::addRow("%dx%d, %s", p.stage.width(), p.stage.height(), qPrintable(c))
                    << p.stage << p.tile << c;
    }
    void tileCaption() {
        QFETCH(QSize, stage);
        QFETCH(qreal, tileWidth);
        QFETCH(QString, caption);
        runtime::Platform::instance().setVersionOverride(QStringLiteral("AND 13"));
        test::Scene scene(stage);
        components::registerQmlTypes();
        QVERIFY(scene.load(QByteArrayLiteral("import QtQuick\nimport Nimbi.Components\nItem { "
                                             "HomeButton { objectName: \"tile\"; width: ") +
                           QByteArray::number(tileWidth) + "; height: 200; labelButton: \"" +
                           caption.toUtf8() + "\" } }"));
        QQuickItem* tile = scene.find("tile");
        QQuickItem* background = element(tile, "background");
        QQuickItem* label = tile->property("labelHome").value<QQuickItem*>();
        QVERIFY(background && label);
        QVERIFY(test::standsStill(label));
        // Two fifths of the caption's size by the stage (the tile's rules).
        const qreal margin =
            0.4 * tile->property("metrics").toMap().value(QStringLiteral("fontSize")).toReal();
        QVERIFY(margin > 0);
        // Each painted line, centred in the label.
        const qreal painted = label->property("contentWidth").toReal();
        const qreal left =
            label->mapToItem(background, QPointF((label->width() - painted) / 2, 0)).x();
        QVERIFY2(left >= margin - 0.5 && left + painted <= background->width() - margin + 0.5,
                 qPrintable(QStringLiteral("%1 .. %2 in %3")
                                .arg(left)
                                .arg(left + painted)
                                .arg(background->width())));
        QVERIFY(!label->property("truncated").toBool());
    }
};

QTEST_MAIN(TstSkinLooks)
#include "tst_SkinLooks.moc"
