/*
 * Chooses logo and icon addresses for the current brand and screen size. setCurrentBrand() stores
 * the code, recomputes both logos through getLogo() and getLogoVelmar(), and signals those that
 * differ from the cached ones. The icon functions depend on their arguments alone, not on the
 * brand. One instance serves the program and is handed to QML by create().
 */
#include "shell/theme/NimbiIconFactory.h"

#include "platform/runtime/Platform.h"

#include <QQmlEngine>

#include <stdexcept>

namespace nimbi::shell {

namespace {

NimbiIconFactory* s_instance = nullptr;
bool s_creating = false;

// A screen wider than 960 counts as a tablet, and so does a mobile one taller
// than that.
bool defaultTabletTest() {
    constexpr int threshold = 960;
    const auto& platform = runtime::Platform::instance();
    const QString code = platform.versionString().left(3);
    const bool mobile = code == u"IOS" || code == u"AND" || code == u"QNX";
    const QSize area = platform.screenSize();
    // A mobile screen of 800 by 1280 is a tablet by its height; the same size on a desktop is not,
    // as its width is below 960. Exactly 960 does not count.
    return (mobile && area.height() > threshold) || area.width() > threshold;
}

std::function<bool()>& tabletTest() {
    static std::function<bool()> test = defaultTabletTest;
    return test;
}

QUrl logoUrl(const char* name) {
    return QUrl(NimbiIconFactory::LOGO_PATH + QLatin1String(name) + QLatin1String(".png"));
}

}  // namespace

NimbiIconFactory* NimbiIconFactory::getInstance() {
    if (!s_instance) {
        s_creating = true;
        s_instance = new NimbiIconFactory();
        s_creating = false;
    }
    return s_instance;
}

NimbiIconFactory::NimbiIconFactory()
    : m_logo_pellane(logoUrl("logo_pellane")),
      m_logo_pellane_tablette(logoUrl("logo_pellane_tablette")),
      m_logo_tovaline(logoUrl("logo_tovaline")),
      m_logo_tovaline_tablette(logoUrl("logo_tovaline_tablette")),
      m_logo_velmar(logoUrl("logo_velmar")),
      m_logo_velmar_dravon(logoUrl("logo_velmar_dravon")) {
    // The URL members are already set when this check runs; the cached logos come after it because
    // getLogo() picks from those members.
    if (!s_creating || s_instance) throw std::logic_error(ERROR_SINGLETON.toStdString());
    m_logo = getLogo();
    m_logoVelmar = getLogoVelmar();
}

void NimbiIconFactory::setTabletTest(std::function<bool()> test) {
    tabletTest() = test ? std::move(test) : std::function<bool()>(defaultTabletTest);
}

void NimbiIconFactory::setCurrentBrand(const QString& brand) {
    // QString treats null and empty as equal, so the null state is compared separately to notice a
    // change between them.
    const bool differs = brand != m_currentBrand || brand.isNull() != m_currentBrand.isNull();
    m_currentBrand = brand;
    if (differs) emit currentBrandChanged();
    // Runs for an unchanged brand too, since the tablet test may now answer differently.
    // setTabletTest() itself does not refresh the logos.
    refreshLogos();
    // Sent on each call, even if neither brand nor logos changed.
    emit change();
}

void NimbiIconFactory::refreshLogos() {
    const QUrl logo = getLogo();
    if (logo != m_logo) {
        m_logo = logo;
        emit logoChanged();
    }
    const QUrl velmar = getLogoVelmar();
    if (velmar != m_logoVelmar) {
        m_logoVelmar = velmar;
        emit logoVelmarChanged();
    }
}

QString NimbiIconFactory::iconKind(const QString& iconId, bool selected) {
    const auto pick = [selected](const char* white, const char* blue) {
        return QString::fromLatin1(selected ? blue : white);
    };
    if (iconId == SUIVI_ICON) return pick("SuiviWhiteIcon", "SuiviBlueIcon");
    if (iconId == INFO_PRO_ICON) return pick("InfoDirectWhiteIcon", "InfoDirectBlueIcon");
    if (iconId == INFO_RESEAU_ICON) return pick("Info_reseauWhiteIcon", "Info_reseauBlueIcon");
    if (iconId == INFO_DESTINATAIRE_ICON) return pick("Info_destiWhiteIcon", "Info_destiBlueIcon");
    if (iconId == INTEG_AUTO_ICON) return pick("IntegrationBLWhiteIcon", "IntegrationBLBlueIcon");
    // An unrecognised id falls back to the home icon.
    return pick("HomeWhiteIcon", "HomeBlueIcon");
}

QString NimbiIconFactory::mobileIconKind(const QString& iconId) {
    // Mobile icons use the white variant, whatever the selection.
    return iconKind(iconId, false);
}

QUrl NimbiIconFactory::iconUrl(const QString& kind) {
    // The kind doubles as the component's file name: "HomeWhiteIcon" gives "HomeWhiteIcon.qml"
    // under ICON_PATH.
    return QUrl(ICON_PATH + kind + QLatin1String(".qml"));
}

QUrl NimbiIconFactory::getLogo() const {
    const bool tablet = tabletTest()();
    if (m_currentBrand == TOVALINE_BRAND)
        return tablet ? m_logo_tovaline_tablette : m_logo_tovaline;
    return tablet ? m_logo_pellane_tablette : m_logo_pellane;
}

QUrl NimbiIconFactory::getLogoVelmar() const {
    // This logo has no tablet variant, so just the brand decides.
    return m_currentBrand == TOVALINE_BRAND ? m_logo_velmar : m_logo_velmar_dravon;
}

NimbiIconFactory* NimbiIconFactory::create(QQmlEngine*, QJSEngine*) {
    NimbiIconFactory* factory = getInstance();
    // Keeps the engine from deleting the object that s_instance still points to.
    QQmlEngine::setObjectOwnership(factory, QQmlEngine::CppOwnership);
    return factory;
}

}  // namespace nimbi::shell
