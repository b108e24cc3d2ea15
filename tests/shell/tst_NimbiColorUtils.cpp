/*
 * Checks that switching brands moves one shared colour theme between a default and a tovaline
 * palette, and that the notify signals, the style maps, the app's style declarations and QML
 * bindings follow. THEME holds the expected values, and brandSwitches compares each of its fields
 * after a sequence of brands. The theme object lives for the whole run and keeps the last brand,
 * so the brand tests after the first one set the brand they start from. The drop shadow presets
 * are checked separately, as plain values.
 */
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

#include "platform/runtime/Platform.h"
#include "platform/ui/StyleRegistry.h"
#include "shell/theme/NimbiColorUtils.h"
#include "shell/theme/NimbiFilterUtils.h"
#include "shell/theme/ThemeQmlTypes.h"

using nimbi::shell::DropShadowFilter;
using nimbi::shell::NimbiColorUtils;
using nimbi::shell::NimbiFilterUtils;

namespace {

// One expected field: the name rgbOf takes, then its 0xRRGGBB value in each theme.
struct Row {
    const char* field;
    quint32 defaultTheme;
    quint32 tovaline;
};

// Every colour field with its value in the two themes.
const Row THEME[] = {
    {"listRollOverColor", 0xDFE5F9, 0x0C71B3},
    {"listSelectionColor", 0x89A0E9, 0x0C71B3},
    {"textOverColor", 0x5E7DE1, 0x0C71B3},
    {"textDownColor", 0x2850D3, 0x0C71B3},
    {"popUpBoxBgColor", 0xC2CEF3, 0xB7E5F3},
    {"datePickerButtonColorOne", 0x3E09FF, 0x00AECD},
    {"datePickerButtonColorTwo", 0x3600F7, 0x0089B6},
    {"datePickerButtonTextColor", 0xF2F2F2, 0xFFFFFF},
    {"datePickerGradientColorOne", 0xFBE3B5, 0x8DDBE9},
    {"datePickerGradientColorTwo", 0xF1C263, 0x55BDD8},
    {"datePickerGradientColorThree", 0xEDAD2B, 0x21A8CC},
    {"datePickerGradientColorFour", 0xF3BE51, 0x2198BF},
    {"buttonBarColor", 0x3200E6, 0x00749A},
    {"buttonBarGradientLightColor", 0x3600F7, 0x00749A},
    {"buttonBarGradientDarkColor", 0x3E09FF, 0x005A78},
    {"buttonSearchStrokeColor", 0x29226A, 0xB6002F},
    {"buttonSearchStrokeOverColor", 0x29226A, 0xBC395C},
    {"buttonSearchStrokeDownColor", 0x29226A, 0x73001E},
    {"buttonSearchGradientLightColor", 0x4C1AFF, 0xE2003A},
    {"buttonSearchGradientDarkColor", 0x3E09FF, 0xC1001F},
    {"buttonSearchGradientLightOverColor", 0x8E6FFF, 0xEB4773},
    {"buttonSearchGradientDarkOverColor", 0x815EFF, 0xD44958},
    {"buttonSearchGradientLightDownColor", 0x2F2B82, 0x910025},
    {"buttonSearchGradientDarkDownColor", 0x3200E6, 0xBD001E},
    {"buttonLabelColor", 0xFFFFFF, 0xFFFFFF},
    {"buttonSelectedLabelColor", 0x32DBFC, 0x32DBFC},
};

// Which values a brandSwitches row expects for the button bar. The bar needs this apart from the
// palette because an unknown brand turns buttonBarColor amber while the other fields do not.
enum class Bar { Default, Tovaline, Amber };

// The buttonBarColor of an unknown brand. It belongs to neither palette, so it is kept out of
// THEME.
constexpr quint32 AMBER = 0xF8B511;

// A spy on the notify signal of every bindable field.
struct AllSpies {
    // A QSignalSpy cannot be copied or moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    explicit AllSpies(QObject* o) {
        const QMetaObject* mo = o->metaObject();
        // Starting at propertyOffset() skips inherited properties such as objectName.
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            if (p.hasNotifySignal())
                spies.push_back(std::make_unique<QSignalSpy>(o, p.notifySignal()));
        }
    }
    // Counts signals sent since construction. Two properties that share a notify signal would both
    // count it.
    int total() const {
        int n = 0;
        for (const auto& s : spies) n += int(s->size());
        return n;
    }
};

}  // namespace

class TestNimbiColorUtils : public QObject {
    Q_OBJECT

private slots:
    // Runs first, on the untouched singleton.
    void nullBrandAtStartGivesTheDefaultTheme() {
        auto* theme = NimbiColorUtils::getInstance();
        QCOMPARE(theme->currentBrand(), QStringLiteral("PELLA"));
        // A null brand is ignored: the brand stays PELLA and the colours stay as they were.
        theme->setCurrentBrand(QString());
        QCOMPARE(theme->currentBrand(), QStringLiteral("PELLA"));
        for (const Row& r : THEME) QCOMPARE(theme->rgbOf(r.field), r.defaultTheme);
        QCOMPARE(theme->isPullDownArrowBlue(), false);
    }

    void onlyOneInstance() {
        QCOMPARE(NimbiColorUtils::getInstance(), NimbiColorUtils::getInstance());
        // The constructor throws once the singleton exists, which the calls above have made sure
        // of.
        try {
            NimbiColorUtils another;
            QFAIL("a second instance was built");
        } catch (const std::logic_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Error Singleton NimbiColorUils"));
        }
    }

    void brandSwitches_data() {
        QTest::addColumn<QStringList>("brands");
        QTest::addColumn<bool>("tovalineColumn");
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("barGradient");
        using B = Bar;
        QTest::newRow("TOVAL") << QStringList{"TOVAL"} << true << int(B::Tovaline)
                               << int(B::Tovaline);
        QTest::newRow("TOVAL then PELLA")
            << QStringList{"TOVAL", "PELLA"} << false << int(B::Default) << int(B::Default);
        // An unknown brand puts the palette back to default but leaves the bar gradient as the
        // previous brand had it, so after TOVAL an amber bar sits beside the gradient 0x00749A and
        // 0x005A78.
        QTest::newRow("TOVAL then unknown")
            << QStringList{"TOVAL", "ZZZZZ"} << false << int(B::Amber) << int(B::Tovaline);
        // Brand codes are case sensitive, so this one counts as unknown.
        QTest::newRow("TOVAL then toval")
            << QStringList{"TOVAL", "toval"} << false << int(B::Amber) << int(B::Tovaline);
        QTest::newRow("unknown after default")
            << QStringList{"PELLA", "ZZZZZ"} << false << int(B::Amber) << int(B::Default);
        // Null does not go back to the default: the amber of the brand before it remains.
        QTest::newRow("unknown then null")
            << QStringList{"ZZZZZ", QString()} << false << int(B::Amber) << int(B::Default);
        QTest::newRow("DORRI") << QStringList{"TOVAL", "DORRI"} << false << int(B::Default)
                               << int(B::Default);
        // The brand table's code of the same brand.
        QTest::newRow("DORR1") << QStringList{"TOVAL", "DORR1"} << false << int(B::Default)
                               << int(B::Default);
        // TOVAL comes first so that a brand which failed to reset the gradient would show leftover
        // tovaline values.
        for (const char* code : {"FENRO", "VIDRA", "MRLPX", "BRAST", "HALBR"})
            QTest::newRow(code) << QStringList{"TOVAL", code} << false << int(B::Default)
                                << int(B::Default);
    }
    void brandSwitches() {
        QFETCH(QStringList, brands);
        QFETCH(bool, tovalineColumn);
        QFETCH(int, bar);
        QFETCH(int, barGradient);
        auto* theme = NimbiColorUtils::getInstance();
        // The singleton still holds the colours of the previous row, and the gradient can depend
        // on the brand before, so each row starts from the default theme.
        theme->setCurrentBrand(QStringLiteral("PELLA"));
        for (const QString& b : brands) theme->setCurrentBrand(b);

        const auto barValue = [](int kind, const Row& r) {
            if (kind == int(Bar::Tovaline)) return r.tovaline;
            if (kind == int(Bar::Amber)) return AMBER;
            return r.defaultTheme;
        };
        for (const Row& r : THEME) {
            const QByteArray field(r.field);
            // The palette choice comes first and the bar fields then override it. For TOVAL then
            // ZZZZZ, listRollOverColor expects 0xDFE5F9, buttonBarColor 0xF8B511 and
            // buttonBarGradientDarkColor 0x005A78.
            quint32 expected = tovalineColumn ? r.tovaline : r.defaultTheme;
            if (field == "buttonBarColor") expected = barValue(bar, r);
            if (field.startsWith("buttonBarGradient"))
                expected =
                    barValue(barGradient == int(Bar::Amber) ? int(Bar::Default) : barGradient, r);
            // The row ends at the first wrong field, so the message names it. Padding to six hex
            // digits keeps leading zeros, as in 00749a.
            QVERIFY2(theme->rgbOf(r.field) == expected,
                     qPrintable(QStringLiteral("%1: %2 instead of %3")
                                    .arg(r.field)
                                    .arg(theme->rgbOf(r.field), 6, 16, QChar('0'))
                                    .arg(expected, 6, 16, QChar('0'))));
        }
        QCOMPARE(theme->isPullDownArrowBlue(), tovalineColumn);
        // The focus colour does not follow the bar: it stays 0x3200E6 beside an amber bar, and
        // under TOVAL it is 0x0C71B3, not the bar's 0x00749A.
        QCOMPARE(theme->globalStyle().value("focusColor").value<QColor>(),
                 QColor::fromRgb(tovalineColumn ? 0x0C71B3 : 0x3200E6));
        QCOMPARE(theme->globalStyle().value("selectionColor").value<QColor>(),
                 theme->popUpBoxBgColor());
    }

    void sameBrandTwiceNotifiesNobody() {
        auto* theme = NimbiColorUtils::getInstance();
        theme->setCurrentBrand(QStringLiteral("TOVAL"));
        // Attached after the first TOVAL, so the signals of that switch are not counted.
        AllSpies spies(theme);
        QSignalSpy applied(theme, &NimbiColorUtils::stylesApplied);
        theme->setCurrentBrand(QStringLiteral("TOVAL"));
        QCOMPARE(spies.total(), 0);
        QCOMPARE(applied.size(), 1);

        QSignalSpy bar(theme, &NimbiColorUtils::buttonBarColorChanged);
        QSignalSpy label(theme, &NimbiColorUtils::buttonLabelColorChanged);
        theme->setCurrentBrand(QStringLiteral("PELLA"));
        QCOMPARE(bar.size(), 1);
        // buttonLabelColor is 0xFFFFFF in both themes, so even a real switch does not notify for
        // it.
        QCOMPARE(label.size(), 0);
    }

    // The mobile branch follows the runtime's version string. The app's style
    // declarations take the two styles, so the controls that read them follow.
    void dropDownListStylesOnlyOffMobile() {
        using nimbi::ui::StyleRegistry;
        // True when both app style declarations equal the theme's own maps.
        const auto declared = [](NimbiColorUtils* theme) {
            return StyleRegistry::style(NimbiColorUtils::GLOBAL_STYLE) == theme->globalStyle() &&
                   StyleRegistry::style(NimbiColorUtils::DROP_DOWN_LIST_STYLE) ==
                       theme->dropDownListStyle();
        };
        auto* theme = NimbiColorUtils::getInstance();
        auto& platform = nimbi::runtime::Platform::instance();
        platform.setVersionOverride(QStringLiteral("LNX 12"));
        theme->setCurrentBrand(QStringLiteral("PELLA"));
        QCOMPARE(theme->dropDownListStyle().value("rollOverColor").value<QColor>(),
                 QColor::fromRgb(0xDFE5F9));
        QVERIFY(declared(theme));

        // On a mobile version the drop-down style keeps what it had, here 0xDFE5F9 from PELLA,
        // while the global style still moves to TOVAL.
        platform.setVersionOverride(QStringLiteral("AND 13"));
        theme->setCurrentBrand(QStringLiteral("TOVAL"));
        QCOMPARE(theme->dropDownListStyle().value("rollOverColor").value<QColor>(),
                 QColor::fromRgb(0xDFE5F9));
        QCOMPARE(theme->globalStyle().value("focusColor").value<QColor>(),
                 QColor::fromRgb(0x0C71B3));
        QVERIFY(declared(theme));

        // The brand is TOVAL already, yet setting it again off mobile brings the drop-down style
        // up to date. The styles must therefore be applied even when the brand is unchanged.
        platform.setVersionOverride(QStringLiteral("WIN 10"));
        theme->setCurrentBrand(QStringLiteral("TOVAL"));
        QCOMPARE(theme->dropDownListStyle().value("selectionColor").value<QColor>(),
                 QColor::fromRgb(0x0C71B3));
        QVERIFY(declared(theme));
        // The override sits in the shared Platform instance and would otherwise carry over into
        // the next test.
        platform.clearOverrides();
    }

    void qmlBindingFollowsTheBrand() {
        nimbi::shell::registerThemeQmlTypes();
        auto* theme = NimbiColorUtils::getInstance();
        theme->setCurrentBrand(QStringLiteral("PELLA"));
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Nimbi.Theme
            QtObject {
                property color bar: NimbiColorUtils.buttonBarColor
                property bool blueArrow: NimbiColorUtils.isPullDownArrowBlue
            })",
                          QUrl());
        // create() returns null when the source has errors, and errorString() then says why. The
        // object is declared after the engine and the component, so it is destroyed before them.
        std::unique_ptr<QObject> obj(component.create());
        QVERIFY2(obj, qPrintable(component.errorString()));
        QCOMPARE(obj->property("bar").value<QColor>(), QColor::fromRgb(0x3200E6));
        theme->setCurrentBrand(QStringLiteral("TOVAL"));
        QCOMPARE(obj->property("bar").value<QColor>(), QColor::fromRgb(0x00749A));
        QCOMPARE(obj->property("blueArrow").toBool(), true);
        theme->setCurrentBrand(QStringLiteral("NOPE1"));
        QCOMPARE(obj->property("bar").value<QColor>(), QColor::fromRgb(0xF8B511));
    }

    void shadowPresets_data() {
        QTest::addColumn<DropShadowFilter>("filter");
        QTest::addColumn<QList<double>>("expected");  // distance, angle, colour, alpha, blur x, y
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("boxDark default")
            << NimbiFilterUtils::boxDarkShadow_lightAlpha()
            << QList<double>{2, 90, 0x333333, 0.3, 1, 2} << QPointF(0, 2);
        // The argument is the angle in degrees: 0 moves the shadow from below to the right.
        QTest::newRow("boxDark 0") << NimbiFilterUtils::boxDarkShadow_lightAlpha(0)
                                   << QList<double>{2, 0, 0x333333, 0.3, 1, 2} << QPointF(2, 0);
        QTest::newRow("leftBar") << NimbiFilterUtils::leftBarShadow()
                                 << QList<double>{2, 0, 0, 0.2, 2, 0} << QPointF(2, 0);
        QTest::newRow("messagePopUp") << NimbiFilterUtils::messagePopUpShadow()
                                      << QList<double>{5, 90, 0, 0.6, 10, 10} << QPointF(0, 5);
        QTest::newRow("darkLight") << NimbiFilterUtils::onePixelDarkShadow_lightAlpha()
                                   << QList<double>{1, 90, 0, 0.2, 0, 0} << QPointF(0, 1);
        // The argument is the distance: -1 keeps the angle at 90 and moves the shadow up, hence
        // (0, -1).
        QTest::newRow("darkMedium above") << NimbiFilterUtils::onePixelDarkShadow_mediumAlpha(-1)
                                          << QList<double>{-1, 90, 0, 0.5, 0, 0} << QPointF(0, -1);
        QTest::newRow("light") << NimbiFilterUtils::onePixelLightShadow(1, 0.5)
                               << QList<double>{1, 90, 0xFFFFFF, 0.5, 0, 0} << QPointF(0, 1);
    }
    void shadowPresets() {
        QFETCH(DropShadowFilter, filter);
        QFETCH(QList<double>, expected);
        QFETCH(QPointF, offset);
        QCOMPARE(filter.distance, expected[0]);
        QCOMPARE(filter.angle, expected[1]);
        // Widened because the expected values share one list of doubles, which holds a 24-bit
        // colour exactly.
        QCOMPARE(double(filter.color), expected[2]);
        QCOMPARE(filter.alpha, expected[3]);
        QCOMPARE(filter.blurX, expected[4]);
        QCOMPARE(filter.blurY, expected[5]);
        QCOMPARE(filter.strength, 1.0);
        QCOMPARE(filter.quality, 3);
        QVERIFY(!filter.inner && !filter.knockout && !filter.hideObject);
        // The offset follows from distance and angle: 5 at 90 degrees gives (0, 5). QPointF
        // compares approximately, so a rounding remainder near 1e-16 passes.
        QCOMPARE(QPointF(filter.horizontalOffset(), filter.verticalOffset()), offset);
    }
};

QTEST_MAIN(TestNimbiColorUtils)
#include "tst_NimbiColorUtils.moc"
