#pragma once

#include "framework/notification/TarvelNotification.h"
#include "platform/remoting/Fault.h"
#include "platform/ui/RecordListModel.h"
#include "shell/pms/LatestRequest.h"
#include "shell/pms/RefreshTimer.h"
#include "shell/pms/SessionAccess.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QVariant>

namespace nimbi::domain {
class ApplicationMessage;
class InformationServiceMessage;
class UserSession;
}  // namespace nimbi::domain
namespace nimbi::shell {
class SharedObjectManager;
class UserInfos;
}  // namespace nimbi::shell

namespace nimbi::information {

// The model of the network information area: the firm's messages about its network in
// the user's sign-in language, refreshed on a timer; after every answer it reports how
// many of the answered messages start today (added to the area's counters) and announces
// them when the user asked for it.
//
// One shared object of the container. The list is replaced by a new list, never changed
// in place.
class InfoReseauPM : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariant listReseau READ listReseauForScripts NOTIFY listReseauChanged)
    Q_PROPERTY(bool isRunningSearchInformation READ isRunningSearchInformation NOTIFY
                   isRunningSearchInformationChanged)
    // True while the list shown is what a failed request left (a fault, an answer that is
    // not a list); false again once the list is replaced.
    Q_PROPERTY(bool listReseauFailed READ listReseauFailed NOTIFY listReseauFailedChanged)
    Q_PROPERTY(bool isNotified READ isNotified WRITE setIsNotified NOTIFY isNotifiedChanged)
    // The rows of listReseau for a list view (role `record`).
    Q_PROPERTY(QAbstractItemModel* listReseauModel READ listReseauModel CONSTANT)

public:
    static inline const QString VIEW_ID = QStringLiteral("infoNetworkView");

    Q_INVOKABLE explicit InfoReseauPM(QObject* parent = nullptr);
    ~InfoReseauPM() override;

    ui::RecordListModel* listReseauModel() const { return m_listReseauModel; }

    QPointer<shell::UserInfos> userInfos;
    QPointer<shell::SharedObjectManager> som;
    framework::DispatchFunction dispatcher;

    QVariant listReseau() const { return m_listReseau; }
    // What QML reads: the records without a share in them.
    QVariant listReseauForScripts() const { return ui::RecordListModel::unshared(m_listReseau); }
    bool isRunningSearchInformation() const { return m_isRunningSearchInformation; }
    bool listReseauFailed() const { return m_listReseauFailed; }
    // The "infoReseauIsNotified" flag of the local store (true when never stored).
    bool isNotified() const { return m_access.isNotified(); }
    Q_INVOKABLE void setIsNotified(bool value) {
        if (m_access.setIsNotified(value)) emit isNotifiedChanged();
    }

    // Sends one request.
    Q_INVOKABLE void refreshInfoReseau();

    void onUserLogged(const QSharedPointer<domain::ApplicationMessage>& message);
    void onUserUnLogged(const QSharedPointer<domain::ApplicationMessage>& message);
    void onFindListInformationTransportResult(
        const QVariant& items, const QSharedPointer<domain::InformationServiceMessage>& message);
    void onFindListInformationTransportFault(
        const QVariant& fault, const QSharedPointer<domain::InformationServiceMessage>& message);

    const QTimer& timer() const { return m_refreshTimer.timer(); }

signals:
    void listReseauChanged();
    void isRunningSearchInformationChanged();
    void listReseauFailedChanged();
    void isNotifiedChanged();

protected:
    // Starts the refresh timer with the period of this session; a running timer is
    // left as it runs.
    void startTimer() { m_refreshTimer.start(session()); }
    void stopTimer() { m_refreshTimer.stop(); }
    // What an answer installs, as a subclass may install it (the snap tool's
    // sample models do).
    void setListReseau(const QVariant& list);

private:
    QSharedPointer<domain::UserSession> session() const { return m_access.session(); }
    void setListReseauFailed(bool value);
    void setIsRunningSearchInformation(bool value);

    QVariant m_listReseau;
    bool m_isRunningSearchInformation = false;
    bool m_listReseauFailed = false;
    shell::RefreshTimer m_refreshTimer;
    shell::LatestRequest m_request;
    ui::RecordListModel* m_listReseauModel;  // a child
    shell::SessionAccess m_access;
};

}  // namespace nimbi::information
