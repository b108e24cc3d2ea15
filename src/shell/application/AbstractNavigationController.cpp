#include "shell/application/AbstractNavigationController.h"

#include "platform/i18n/ResourceManager.h"
#include "platform/remoting/Fault.h"
#include "platform/remoting/HttpTransport.h"
#include "shell/application/MenuBarItemVO.h"
#include "shell/nimbiutils/ErrorManager.h"
#include "shell/nimbiutils/MobileUtil.h"
#include "shell/nimbiutils/UserInfos.h"
#include "shell/theme/NimbiIconFactory.h"

namespace nimbi::shell {

Q_LOGGING_CATEGORY(lcNavigation, "nimbi.shell.navigation")

using domain::ApplicationMessage;

const QStringList& AbstractNavigationController::countedViews() {
    static const QStringList views{SUIVI_EXPE_VIEW, INFO_NETWORK_VIEW, INFO_DESTI_VIEW,
                                   INFO_PRO_VIEW};
    return views;
}

AbstractNavigationController::AbstractNavigationController(QObject* parent) : QObject(parent) {
    initCounterView();
}

AbstractNavigationController::~AbstractNavigationController() = default;

void AbstractNavigationController::initCounterView() {
    for (const QString& id : countedViews()) m_counters.insert(id, 0);
}

void AbstractNavigationController::setServerErrorMessage(const QString& message) {
    if (m_serverErrorMessage == message) return;
    m_serverErrorMessage = message;
    emit serverErrorMessageChanged();
}

void AbstractNavigationController::setInvalidSession(bool invalid) {
    if (m_invalidSession == invalid) return;
    m_invalidSession = invalid;
    emit invalidSessionChanged();
}

QVariantList AbstractNavigationController::buttonBarDataProvider() const {
    QVariantList list;
    for (const auto& item : m_items)
        if (item) list.append(QVariant::fromValue<QObject*>(item.data()));
    return list;
}

void AbstractNavigationController::setButtonBarDataProvider(const QVariantList& items) {
    QList<QPointer<MenuBarItemVO>> typed;
    for (const QVariant& v : items)
        if (auto* item = qobject_cast<MenuBarItemVO*>(v.value<QObject*>())) typed.append(item);
    if (typed == m_items) return;
    m_items = typed;
    // Items given from outside open the tabs in order, as on mobile.
    m_menuTabs.clear();
    for (int i = 0; i < m_items.size(); ++i) m_menuTabs.append(i);
    emit buttonBarDataProviderChanged();
}

QList<MenuBarItemVO*> AbstractNavigationController::menuItems() const {
    QList<MenuBarItemVO*> out;
    for (const auto& item : m_items)
        if (item) out.append(item);
    return out;
}

MenuBarItemVO* AbstractNavigationController::menuItemFor(const QString& viewID) const {
    return m_buttonsMenu.value(viewID);
}

int AbstractNavigationController::menuTabIndex(int menuIndex) const {
    return m_menuTabs.value(menuIndex, -1);
}

int AbstractNavigationController::tabMenuIndex(int tabIndex) const {
    return int(m_menuTabs.indexOf(tabIndex));
}

void AbstractNavigationController::send(const QSharedPointer<ApplicationMessage>& message) {
    if (dispatcher)
        dispatcher(message);
    else
        qCWarning(lcNavigation) << "No dispatch function: the message" << message->type()
                                << "goes nowhere";
}

void AbstractNavigationController::setCurrentViewID(const QString& viewID) {
    if (viewID == m_currentViewID && !m_currentViewID.isNull()) return;
    m_currentViewID = viewID;
    emit currentViewIDChanged();
    // Info pro's counter is a total that only its model changes.
    if (viewID == INFO_PRO_VIEW) return;
    m_counters.insert(viewID, 0);
    updateCounterForView(viewID);
    send(ApplicationMessage::newResetCountViewMessage(viewID, QVariant()));
}

void AbstractNavigationController::onUpdateCountView(
    const QSharedPointer<ApplicationMessage>& message) {
    const QString viewID = message->viewID();
    if (viewID == m_currentViewID) return;
    if (viewID == INFO_PRO_VIEW)
        m_counters.insert(viewID, message->count());
    else
        m_counters.insert(viewID, m_counters.value(viewID) + message->count());
    updateCounterForView(viewID);
}

void AbstractNavigationController::updateCounterForView(const QString& viewID) {
    MenuBarItemVO* item = m_buttonsMenu.value(viewID);
    if (!item || !m_counters.contains(viewID)) return;
    const int count = m_counters.value(viewID);
    item->setHasCounter(count > 0);
    item->setCount(QString::number(count));
}

void AbstractNavigationController::hideCountersOnLogoff(const QString& viewID) {
    MenuBarItemVO* item = m_buttonsMenu.value(viewID);
    if (!item || !m_counters.contains(viewID)) return;
    item->setHasCounter(false);
    item->setCount(QStringLiteral(""));
}

MenuBarItemVO* AbstractNavigationController::buildMenuBarItem(const QString& labelKey,
                                                              const QString& iconId,
                                                              bool hasCounter, int count,
                                                              double scale) {
    Q_UNUSED(scale);
    auto* item = new MenuBarItemVO(this);
    item->setLabel(i18n::ResourceManager::getInstance()->getString(labelKey));
    NimbiIconFactory* icons = NimbiIconFactory::getInstance();
    item->setIcon(icons->getIcon(iconId));
    item->setSelectedIcon(icons->getIcon(iconId, true));
    item->setHasCounter(hasCounter);
    if (hasCounter) item->setCount(QString::number(count));
    return item;
}

void AbstractNavigationController::refreshButtonBarDataProvider() {
    const bool mobile = MobileUtil::isMobile();
    const domain::UserSession* session =
        userInfos ? userInfos->currentUserSessionObject() : nullptr;

    MenuBarItemVO* home =
        buildMenuBarItem(QStringLiteral("HOME_TITLE"), QStringLiteral("homeIcon"), false, 0, 60);
    MenuBarItemVO* suivi = buildMenuBarItem(QStringLiteral("HOME_MY_EXPEDITIONS"),
                                            QStringLiteral("suiviIcon"), false, 0, 60);
    MenuBarItemVO* reseau = buildMenuBarItem(QStringLiteral("HOME_INFO_NETWORK"),
                                             QStringLiteral("infoReseauIcon"), false, 0, 80);
    MenuBarItemVO* desti = buildMenuBarItem(QStringLiteral("HOME_INFO_DESTI"),
                                            QStringLiteral("infoDestinataireIcon"), false, 0, 80);
    MenuBarItemVO* pro = buildMenuBarItem(QStringLiteral("HOME_INFO_PRO"),
                                          QStringLiteral("infoProIcon"), false, 0, 60);
    MenuBarItemVO* integ = buildMenuBarItem(QStringLiteral("HOME_INTEG_AUTO"),
                                            QStringLiteral("integAutoIcon"), false, 0, 60);

    m_buttonsMenu = {{SUIVI_EXPE_VIEW, suivi},
                     {INFO_NETWORK_VIEW, reseau},
                     {INFO_DESTI_VIEW, desti},
                     {INFO_PRO_VIEW, pro}};

    pro->setHasVisible(!(session && !session->isDirectAno()));
    integ->setHasVisible(!mobile && session && session->hasIntegrationAuto());

    // The home item on the desktop too, so that a desktop user has a way back
    // to the home screen and its disconnect button: the menu index of an item
    // is its tab index everywhere.
    QList<QPointer<MenuBarItemVO>> items{home, suivi, reseau, desti, pro, integ};
    QList<int> tabs{0, 1, 2, 3, 4, 5};

    const QList<QPointer<MenuBarItemVO>> old = m_items;
    m_items = items;
    m_menuTabs = tabs;
    emit buttonBarDataProviderChanged();
    // The former items may still be bound by buttons until the menu rebuilds.
    for (const auto& item : old)
        if (item) item->deleteLater();

    for (const QString& id : countedViews()) updateCounterForView(id);
}

void AbstractNavigationController::onUserLogged(const QSharedPointer<ApplicationMessage>&) {
    m_signedIn = true;
    onLogin();
}

void AbstractNavigationController::onUserUnLogged(const QSharedPointer<ApplicationMessage>&) {
    // Every sign-off, whatever its reason: the session is forgotten, and the
    // faults of requests made until now belong to the session that ended.
    m_signOffSerial = framework::TarvelNotification::lastSerial();
    if (userInfos) userInfos->forgetSession();
    // The portal session ends with it: the calls under way are dropped (their
    // faults come later and are dropped by the rule above), and the next
    // sign-in goes to the address of the settings, without the former
    // session's cookie, suffix or replaced address.
    remoting::HttpTransport::instance().resetSession();
    // A sign-off while none is due (one is under way or done, or nobody
    // signed in) changes nothing more.
    if (!m_signedIn) return;
    m_signedIn = false;
    for (const QString& id : countedViews()) {
        m_counters.insert(id, 0);
        hideCountersOnLogoff(id);
    }
    onLogoff();
}

void AbstractNavigationController::onUserLogoffResult(
    const QVariant&, const QSharedPointer<domain::UserServiceMessage>&) {
    for (const QString& id : countedViews()) hideCountersOnLogoff(id);
}

void AbstractNavigationController::onUserLogoffError(
    const QVariant& fault, const QSharedPointer<framework::CG3Event>& message) {
    QString details;
    const ErrorManager::ServerState state = ErrorManager::serverState(fault, &details);
    if (state == ErrorManager::ServerState::Other) return;
    // A request made before the last sign-off belongs to a session that has
    // ended: its fault is dropped, so that one outage shows one notice however
    // many requests were under way.
    if (message && message->serial() <= m_signOffSerial) return;
    const QVariant self = QVariant::fromValue<QObject*>(this);
    if (state == ErrorManager::ServerState::SessionLost) {
        // The server has no session left: the user is signed off here, with
        // no sign-off call, and the fresh sign-in screen shows the notice.
        if (!m_signedIn) return;
        qCInfo(lcNavigation) << "The server session is lost; signing off";
        setInvalidSession(true);
        send(ApplicationMessage::newUserUnLoggedMessage(self));
        return;
    }
    qCInfo(lcNavigation) << "The server is not available; signing off";
    if (m_signedIn) send(ApplicationMessage::newUserUnLoggedMessage(self));
    // The details name the address called: its session id never shows.
    setServerErrorMessage(SERVER_NOT_AVAILABLE + QStringLiteral("\n\n") +
                          ErrorManager::maskSessionIds(details));
    displayErrorPopup();
}

}  // namespace nimbi::shell
