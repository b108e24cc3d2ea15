#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QQmlEngine;
class QJSEngine;

namespace nimbi::shell {

// Hands out the vector icon of each menu tab and the logos of the current brand.
// An icon is a QML component of the module Nimbi.Skins, given by its address: the
// caller makes a new drawing from it each time it shows the icon (a Loader with
// that source, sized by its container). The icons are the same for every brand;
// the logos follow the brand code ("TOVAL" or any other) and, for the brand logo,
// the tablet test at the time of the call.
class NimbiIconFactory : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        QString currentBrand READ currentBrand WRITE setCurrentBrand NOTIFY currentBrandChanged)
    // getLogo() and getLogoVelmar() as of the last brand set.
    Q_PROPERTY(QUrl logo READ logo NOTIFY logoChanged)
    Q_PROPERTY(QUrl logoVelmar READ logoVelmar NOTIFY logoVelmarChanged)
    Q_PROPERTY(QUrl logo_velmar READ logo_velmar NOTIFY logo_velmarChanged)
    Q_PROPERTY(QUrl logo_velmar_dravon READ logo_velmar_dravon NOTIFY logo_velmar_dravonChanged)

public:
    static inline const QString ERROR_SINGLETON =
        QStringLiteral("Error Singleton NimbiIconFactory");
    static inline const QString DEFAULT_BRAND = QStringLiteral("PELLA");
    static inline const QString TOVALINE_BRAND = QStringLiteral("TOVAL");

    static inline const QString HOME_ICON = QStringLiteral("homeIcon");
    static inline const QString SUIVI_ICON = QStringLiteral("suiviIcon");
    static inline const QString INFO_DESTINATAIRE_ICON = QStringLiteral("infoDestinataireIcon");
    static inline const QString INFO_PRO_ICON = QStringLiteral("infoProIcon");
    static inline const QString INFO_RESEAU_ICON = QStringLiteral("infoReseauIcon");
    static inline const QString INTEG_AUTO_ICON = QStringLiteral("integAutoIcon");
    static inline const QString TUTORIAL_ICON = QStringLiteral("tutorialIcon");

    // Where the icon components and the logo bitmaps live.
    static inline const QString ICON_PATH = QStringLiteral("qrc:/Nimbi/Skins/");
    static inline const QString LOGO_PATH = QStringLiteral("qrc:/Nimbi/Shell/images/");

    static NimbiIconFactory* getInstance();
    // Only getInstance() may build the instance; any other construction throws
    // std::logic_error("Error Singleton NimbiIconFactory").
    NimbiIconFactory();

    QString currentBrand() const { return m_currentBrand; }
    // Stores the code (null included) and signals change(), also for the same code.
    void setCurrentBrand(const QString& brand);

    // The icon kind (component name) of a tab: white, or blue when selected.
    static QString iconKind(const QString& iconId, bool selected = false);
    // The white icon kind of a tab; there is no selected variant.
    static QString mobileIconKind(const QString& iconId);
    static QUrl iconUrl(const QString& kind);

    Q_INVOKABLE QUrl getIcon(const QString& iconId, bool selected = false) const {
        return iconUrl(iconKind(iconId, selected));
    }
    Q_INVOKABLE QUrl getMobileIcon(const QString& iconId) const {
        return iconUrl(mobileIconKind(iconId));
    }
    Q_INVOKABLE QUrl getLogo() const;
    Q_INVOKABLE QUrl getLogoVelmar() const;

    QUrl logo() const { return m_logo; }
    QUrl logoVelmar() const { return m_logoVelmar; }
    QUrl logo_velmar() const { return m_logo_velmar; }
    QUrl logo_velmar_dravon() const { return m_logo_velmar_dravon; }

    // Decides the tablet size of the brand logo. By default the runtime's platform
    // values decide (any width over 960, or a mobile height over 960); an empty
    // function restores that.
    static void setTabletTest(std::function<bool()> test);

    static NimbiIconFactory* create(QQmlEngine*, QJSEngine*);

signals:
    void change();
    void currentBrandChanged();
    void logoChanged();
    void logoVelmarChanged();
    void logo_velmarChanged();
    void logo_velmar_dravonChanged();

private:
    void refreshLogos();

    QString m_currentBrand = DEFAULT_BRAND;
    const QUrl m_logo_pellane;
    const QUrl m_logo_pellane_tablette;
    const QUrl m_logo_tovaline;
    const QUrl m_logo_tovaline_tablette;
    const QUrl m_logo_velmar;
    const QUrl m_logo_velmar_dravon;
    QUrl m_logo;
    QUrl m_logoVelmar;
};

}  // namespace nimbi::shell
