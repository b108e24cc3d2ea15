#pragma once

#include "domain/messages/ApplicationMessage.h"
#include "domain/messages/UserServiceMessage.h"
#include "framework/notification/TarvelNotification.h"
#include "shell/application/INavigationController.h"

#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QVariant>

namespace nimbi::shell {

Q_DECLARE_LOGGING_CATEGORY(lcNavigation)

class MenuBarItemVO;
class UserInfos;

// The base of the navigation controller: one counter of new items per area,
// the tab menu's items rebuilt at every sign-in with each counter as a badge,
// the clearing of a counter when its area comes on screen, and the two remote
// faults that mean the server session is lost (502 with "jsessionid" in the
// address called: local sign-off, and the fresh sign-in screen tells the user)
// or the server is unavailable (503 with "NetConnection.Call.Failed": local
// sign-off and the server-error pop-up). Either is heard once per outage: the
// faults of requests made before a sign-off are dropped. Every sign-off ends
// the portal session of the remoting client too (HttpTransport::resetSession:
// calls under way aborted, gateway address, suffix and cookies back to what
// the settings say). The subclass fills
// the hooks: sign-in, sign-off, the pop-up and the making of a menu item.
//
// Menu indexes and tab indexes are equal: the menu has its home item on the
// desktop too. menuTabIndex() and tabMenuIndex() still map one to the other,
// for a menu given from outside.
class AbstractNavigationController : public QObject, public INavigationController {
    Q_OBJECT
    Q_PROPERTY(QString serverErrorMessage READ serverErrorMessage WRITE setServerErrorMessage NOTIFY
                   serverErrorMessageChanged)
    Q_PROPERTY(QVariantList buttonBarDataProvider READ buttonBarDataProvider WRITE
                   setButtonBarDataProvider NOTIFY buttonBarDataProviderChanged)
    Q_PROPERTY(
        QString currentViewID READ currentViewID WRITE setCurrentViewID NOTIFY currentViewIDChanged)
    Q_PROPERTY(bool invalidSession READ invalidSession NOTIFY invalidSessionChanged)

public:
    static inline const QString LOGIN_VIEW = QStringLiteral("loginView");
    static inline const QString HOME_VIEW = QStringLiteral("homeView");
    static inline const QString SUIVI_EXPE_VIEW = QStringLiteral("suiviExpeView");
    static inline const QString INFO_NETWORK_VIEW = QStringLiteral("infoNetworkView");
    static inline const QString INFO_DESTI_VIEW = QStringLiteral("infoDestiView");
    static inline const QString INFO_PRO_VIEW = QStringLiteral("infoProView");
    // The four counted areas, in menu order.
    static const QStringList& countedViews();

    static inline const QString SERVER_NOT_AVAILABLE = QStringLiteral("Server not available");

    explicit AbstractNavigationController(QObject* parent = nullptr);
    ~AbstractNavigationController() override;

    // From the container.
    framework::DispatchFunction dispatcher;
    QPointer<UserInfos> userInfos;

    // --- INavigationController
    QString serverErrorMessage() const override { return m_serverErrorMessage; }
    void setServerErrorMessage(const QString& message);
    void setController(Nimbi*) override {}
    QString currentViewID() const { return m_currentViewID; }
    void setCurrentViewID(const QString& viewID) override;
    QVariantList buttonBarDataProvider() const override;
    void setButtonBarDataProvider(const QVariantList& items) override;
    QObject* object() override { return this; }

    bool invalidSession() const { return m_invalidSession; }
    // The counter of an area (0 for an id without one).
    Q_INVOKABLE int counter(const QString& viewID) const { return m_counters.value(viewID); }
    // The menu item of a counted area, or null.
    Q_INVOKABLE nimbi::shell::MenuBarItemVO* menuItemFor(const QString& viewID) const;
    // The menu's items in menu order.
    QList<MenuBarItemVO*> menuItems() const;
    // The tab that the menu item at `menuIndex` opens; -1 outside the menu.
    Q_INVOKABLE int menuTabIndex(int menuIndex) const;
    // The menu index of a tab's item; -1 when the menu has none.
    Q_INVOKABLE int tabMenuIndex(int tabIndex) const;

    // --- message, result and error handlers (bound by the configuration)
    void onUserLogged(const QSharedPointer<domain::ApplicationMessage>& message);
    void onUserUnLogged(const QSharedPointer<domain::ApplicationMessage>& message);
    void onUpdateCountView(const QSharedPointer<domain::ApplicationMessage>& message);
    void onUserLogoffResult(const QVariant& result,
                            const QSharedPointer<domain::UserServiceMessage>& message);
    void onUserLogoffError(const QVariant& fault,
                           const QSharedPointer<framework::CG3Event>& message);

    // Whether a user is signed in (from "application_userLogged" to the next
    // sign-off of any kind).
    bool isSignedIn() const { return m_signedIn; }

signals:
    void serverErrorMessageChanged();
    void buttonBarDataProviderChanged();
    void currentViewIDChanged();
    void invalidSessionChanged();

protected:
    void initCounterView();
    void refreshButtonBarDataProvider();
    virtual MenuBarItemVO* buildMenuBarItem(const QString& labelKey, const QString& iconId,
                                            bool hasCounter = false, int count = 0,
                                            double scale = 60);
    void updateCounterForView(const QString& viewID);
    void hideCountersOnLogoff(const QString& viewID);
    void setInvalidSession(bool invalid);
    void send(const QSharedPointer<domain::ApplicationMessage>& message);

    // Hooks of the subclass.
    virtual void onLogin() {}
    virtual void onLogoff() {}
    virtual void displayErrorPopup() {}

private:
    QString m_currentViewID;
    bool m_invalidSession = false;
    bool m_signedIn = false;
    // The serial of the last request made before the last sign-off.
    quint64 m_signOffSerial = 0;
    QString m_serverErrorMessage;
    QList<QPointer<MenuBarItemVO>> m_items;
    QList<int> m_menuTabs;
    QHash<QString, int> m_counters;
    QHash<QString, QPointer<MenuBarItemVO>> m_buttonsMenu;
};

}  // namespace nimbi::shell
