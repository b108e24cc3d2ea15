/*
 * Checks how the icon factory turns an icon id, the current brand and a tablet test into qrc URLs,
 * and how the Brand table finds brands by code and by label. The table tests set a brand on the
 * shared factory, ask for a URL and compare it whole or by file name. The factory, its tablet test
 * and the platform overrides last for the whole run, so cleanup() and clearOverrides() put them
 * back between tests. The last two tests work on Brand and its settings and read nothing from the
 * factory.
 */
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

#include "platform/runtime/AppSettings.h"
#include "platform/runtime/Platform.h"
#include "shell/theme/NimbiIconFactory.h"
#include "shell/theme/ThemeQmlTypes.h"
#include "shell/util/Brand.h"

using nimbi::shell::Brand;
using nimbi::shell::NimbiIconFactory;

class TestNimbiIconFactory : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row. The empty function gives up a
    // forced tablet answer, which defaultTabletTest needs, and drops the lambda that refers to a
    // local of tabletTestIsMadeAtEachCall. PELLA is the brand that everyBrandSetSignalsChange
    // counts from.
    void cleanup() {
        NimbiIconFactory::setTabletTest({});
        NimbiIconFactory::getInstance()->setCurrentBrand(QStringLiteral("PELLA"));
    }

    void onlyOneInstance() {
        QCOMPARE(NimbiIconFactory::getInstance(), NimbiIconFactory::getInstance());
        // PELLA is the brand before any has been set, as this test runs first.
        QCOMPARE(NimbiIconFactory::getInstance()->currentBrand(), QStringLiteral("PELLA"));
        try {
            NimbiIconFactory another;
            QFAIL("a second instance was built");
        } catch (const std::logic_error& e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("Error Singleton NimbiIconFactory"));
        }
    }

    // The mobile column repeats the unselected one in each row: a mobile icon is the white
    // variant.
    void iconTable_data() {
        QTest::addColumn<QString>("iconId");
        QTest::addColumn<QString>("unselected");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("mobile");
        QTest::newRow("home") << "homeIcon"
                              << "HomeWhiteIcon"
                              << "HomeBlueIcon"
                              << "HomeWhiteIcon";
        QTest::newRow("suivi") << "suiviIcon"
                               << "SuiviWhiteIcon"
                               << "SuiviBlueIcon"
                               << "SuiviWhiteIcon";
        QTest::newRow("info pro") << "infoProIcon"
                                  << "InfoDirectWhiteIcon"
                                  << "InfoDirectBlueIcon"
                                  << "InfoDirectWhiteIcon";
        QTest::newRow("info reseau") << "infoReseauIcon"
                                     << "Info_reseauWhiteIcon"
                                     << "Info_reseauBlueIcon"
                                     << "Info_reseauWhiteIcon";
        QTest::newRow("info desti") << "infoDestinataireIcon"
                                    << "Info_destiWhiteIcon"
                                    << "Info_destiBlueIcon"
                                    << "Info_destiWhiteIcon";
        QTest::newRow("integ auto") << "integAutoIcon"
                                    << "IntegrationBLWhiteIcon"
                                    << "IntegrationBLBlueIcon"
                                    << "IntegrationBLWhiteIcon";
        QTest::newRow("tutorial") << "tutorialIcon"
                                  << "HomeWhiteIcon"
                                  << "HomeBlueIcon"
                                  << "HomeWhiteIcon";
        // An id outside the table, a null id and an id in the wrong case all fall back to the home
        // icon instead of an empty URL.
        QTest::newRow("unknown") << "nope"
                                 << "HomeWhiteIcon"
                                 << "HomeBlueIcon"
                                 << "HomeWhiteIcon";
        QTest::newRow("none") << QString() << "HomeWhiteIcon"
                              << "HomeBlueIcon"
                              << "HomeWhiteIcon";
        QTest::newRow("case counts") << "HomeIcon"
                                     << "HomeWhiteIcon"
                                     << "HomeBlueIcon"
                                     << "HomeWhiteIcon";
    }
    void iconTable() {
        QFETCH(QString, iconId);
        QFETCH(QString, unselected);
        QFETCH(QString, selected);
        QFETCH(QString, mobile);
        auto* factory = NimbiIconFactory::getInstance();
        // Both brands must give the same icons; of the URLs tested here, only the logos depend on
        // the brand.
        for (const QString& brand : {QStringLiteral("PELLA"), QStringLiteral("TOVAL")}) {
            factory->setCurrentBrand(brand);
            QCOMPARE(factory->getIcon(iconId), QUrl("qrc:/Nimbi/Skins/" + unselected + ".qml"));
            QCOMPARE(factory->getIcon(iconId, true), QUrl("qrc:/Nimbi/Skins/" + selected + ".qml"));
            QCOMPARE(factory->getMobileIcon(iconId), QUrl("qrc:/Nimbi/Skins/" + mobile + ".qml"));
        }
    }

    void logos_data() {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("velmar");
        QTest::newRow("TOVAL tablet") << "TOVAL" << true << "logo_tovaline_tablette"
                                      << "logo_velmar";
        QTest::newRow("TOVAL phone") << "TOVAL" << false << "logo_tovaline"
                                     << "logo_velmar";
        QTest::newRow("PELLA tablet") << "PELLA" << true << "logo_pellane_tablette"
                                      << "logo_velmar_dravon";
        // Null and lower-case toval both get the PELLA logos, since only the exact code TOVAL
        // selects the others.
        QTest::newRow("null phone") << QString() << false << "logo_pellane"
                                    << "logo_velmar_dravon";
        QTest::newRow("toval phone") << "toval" << false << "logo_pellane"
                                     << "logo_velmar_dravon";
    }
    void logos() {
        QFETCH(QString, brand);
        QFETCH(bool, tablet);
        QFETCH(QString, logo);
        QFETCH(QString, velmar);
        auto* factory = NimbiIconFactory::getInstance();
        // The forced answer replaces the real screen, so the rows give the same result on any
        // machine. It affects the main logo only: both TOVAL rows expect the same velmar logo.
        NimbiIconFactory::setTabletTest([tablet] { return tablet; });
        factory->setCurrentBrand(brand);
        QCOMPARE(factory->getLogo(), QUrl("qrc:/Nimbi/Shell/images/" + logo + ".png"));
        QCOMPARE(factory->logo(), factory->getLogo());
        QCOMPARE(factory->getLogoVelmar(), QUrl("qrc:/Nimbi/Shell/images/" + velmar + ".png"));
        QCOMPARE(factory->logoVelmar(), factory->getLogoVelmar());
        // The bitmap ships with the program.
        const QString path = factory->getLogo().toString().mid(3);
        // mid(3) cuts the scheme from the URL, so qrc:/Nimbi becomes :/Nimbi, the form in which
        // QImage opens a resource. A file that is missing or cannot be decoded gives a null image.
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        QVERIFY(!QImage(factory->getLogoVelmar().toString().mid(3)).isNull());
    }

    void tabletTestIsMadeAtEachCall() {
        auto* factory = NimbiIconFactory::getInstance();
        bool tablet = false;
        // Captured by reference, so the assignment below changes the answer without a new
        // setTabletTest or setCurrentBrand call.
        NimbiIconFactory::setTabletTest([&tablet] { return tablet; });
        factory->setCurrentBrand(QStringLiteral("TOVAL"));
        QCOMPARE(factory->getLogo().fileName(), QStringLiteral("logo_tovaline.png"));
        tablet = true;
        // A logo chosen once, when the brand was set, would still be the phone one here.
        QCOMPARE(factory->getLogo().fileName(), QStringLiteral("logo_tovaline_tablette.png"));
    }

    // Without a forced answer the tablet test reads the runtime's platform values.
    void defaultTabletTest_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("tablet");
        // On a mobile version the longer side decides, so 1000 x 480 counts as a tablet. On a
        // desktop version the width decides, so 800 x 1200 does not. The side has to be above 960;
        // exactly 960 is not enough.
        QTest::newRow("mobile tall") << "AND 13" << QSize(600, 1024) << true;
        QTest::newRow("phone") << "AND 13" << QSize(480, 800) << false;
        QTest::newRow("phone landscape") << "IOS 16.1" << QSize(1000, 480) << true;
        QTest::newRow("desktop wide") << "LNX 12" << QSize(1000, 700) << true;
        QTest::newRow("desktop tall") << "LNX 12" << QSize(800, 1200) << false;
        QTest::newRow("exactly 960") << "AND 13" << QSize(960, 960) << false;
    }
    void defaultTabletTest() {
        QFETCH(QString, version);
        QFETCH(QSize, screen);
        QFETCH(bool, tablet);
        auto& platform = nimbi::runtime::Platform::instance();
        // Both values are forced because the version settles which side counts and the size is
        // what gets measured.
        platform.setVersionOverride(version);
        platform.setScreenSizeOverride(screen);
        auto* factory = NimbiIconFactory::getInstance();
        factory->setCurrentBrand(QStringLiteral("TOVAL"));
        QCOMPARE(factory->getLogo().fileName(), tablet
                                                    ? QStringLiteral("logo_tovaline_tablette.png")
                                                    : QStringLiteral("logo_tovaline.png"));
        // The Platform instance is shared, so the forced version and size must not reach the next
        // row.
        platform.clearOverrides();
    }

    void everyBrandSetSignalsChange() {
        auto* factory = NimbiIconFactory::getInstance();
        // change comes with each brand set, even a repeated one. logoChanged comes only when the
        // logo differs, so PELLA to TOVAL counts once and the second TOVAL adds nothing.
        QSignalSpy change(factory, &NimbiIconFactory::change);
        QSignalSpy logo(factory, &NimbiIconFactory::logoChanged);
        factory->setCurrentBrand(QStringLiteral("TOVAL"));
        factory->setCurrentBrand(QStringLiteral("TOVAL"));
        QCOMPARE(change.size(), 2);
        QCOMPARE(logo.size(), 1);
        // Null is stored as the current brand here, unlike in the colour theme, which ignores it.
        factory->setCurrentBrand(QString());
        QVERIFY(factory->currentBrand().isNull());
        QCOMPARE(change.size(), 3);
    }

    void qmlBindingFollowsTheBrand() {
        nimbi::shell::registerThemeQmlTypes();
        auto* factory = NimbiIconFactory::getInstance();
        NimbiIconFactory::setTabletTest([] { return false; });
        factory->setCurrentBrand(QStringLiteral("PELLA"));
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // portal reads a property and has to update when the brand switches. icon calls a method
        // whose result is the same for both brands, so it is checked once.
        component.setData(R"(
            import QtQml
            import Nimbi.Theme
            QtObject {
                property url portal: NimbiIconFactory.logoVelmar
                property url icon: NimbiIconFactory.getMobileIcon("suiviIcon")
            })",
                          QUrl());
        std::unique_ptr<QObject> obj(component.create());
        // A null object means the QML did not load, and errorString() gives the reason.
        QVERIFY2(obj, qPrintable(component.errorString()));
        QCOMPARE(obj->property("portal").toUrl().fileName(),
                 QStringLiteral("logo_velmar_dravon.png"));
        QCOMPARE(obj->property("icon").toUrl().fileName(), QStringLiteral("SuiviWhiteIcon.qml"));
        factory->setCurrentBrand(QStringLiteral("TOVAL"));
        QCOMPARE(obj->property("portal").toUrl().fileName(), QStringLiteral("logo_velmar.png"));
    }

    void brandSitesAreSettings() {
        auto& settings = nimbi::runtime::AppSettings::instance();
        // Only tovaline gets an entry. It reaches the Brand object through applySiteSettings(),
        // and a brand without an entry keeps its site, which is why the one of fenro is read
        // beforehand.
        settings.setValue(QStringLiteral("brandSites"), QStringLiteral("tovaline"),
                          QStringLiteral("https://tovaline.test/"));
        const QString fenro = Brand::fenro()->site();
        Brand::applySiteSettings();
        QCOMPARE(Brand::tovaline()->site(), QStringLiteral("https://tovaline.test/"));
        QCOMPARE(Brand::fenro()->site(), fenro);
        // Empties the shared settings so that the entry does not reach the next test.
        settings.clear();
    }

    void brandTable() {
        // The order counts, as brands() is compared index by index. The sizes are compared first,
        // which keeps at(i) in range.
        const QStringList codes{"PELLA", "FENRO", "DORR1", "VIDRA",
                                "MRLPX", "BRAST", "HALBR", "TOVAL"};
        QCOMPARE(Brand::brands().size(), codes.size());
        for (int i = 0; i < codes.size(); ++i) QCOMPARE(Brand::brands().at(i)->code(), codes.at(i));

        QCOMPARE(Brand::getBrandFromCode("TOVAL"), Brand::tovaline());
        QCOMPARE(Brand::tovaline()->superName(), QStringLiteral("tovaline"));
        // The table knows DORR1 with a digit, not DORRI with a letter. A lookup that finds nothing
        // returns null, and both lookups are case sensitive, as toval and Dravon show.
        QCOMPARE(Brand::getBrandFromCode("DORRI"), nullptr);
        QCOMPARE(Brand::getBrandFromCode("DORR1"), Brand::dorrin());
        QCOMPARE(Brand::getBrandFromCode("toval"), nullptr);
        Brand* dravon = Brand::getBrandFromLabel("dravon");
        QCOMPARE(dravon, Brand::dravon());
        QCOMPARE(dravon->superName(), QStringLiteral("dravon"));
        QCOMPARE(dravon->code(), Brand::DRAVON_CODE);
        QCOMPARE(Brand::getBrandFromLabel("Dravon"), nullptr);
        // Two brands share the super name dravon, so a super name does not identify one brand.
        QCOMPARE(Brand::halbrenco()->superName(), QStringLiteral("dravon"));
    }
};

QTEST_MAIN(TestNimbiIconFactory)
#include "tst_NimbiIconFactory.moc"
