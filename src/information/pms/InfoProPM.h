#pragma once

#include "framework/notification/TarvelNotification.h"
#include "platform/remoting/Fault.h"
#include "platform/ui/RecordListModel.h"
#include "shell/pms/LatestRequest.h"
#include "shell/pms/RefreshTimer.h"
#include "shell/pms/SessionAccess.h"

#include <QAbstractItemModel>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QVariant>

namespace nimbi::domain {
class ApplicationMessage;
class ExpeditionServiceMessage;
class PagedResultDTO;
class SuiviExpeditionServiceMessage;
class UserSession;
}  // namespace nimbi::domain
namespace nimbi::shell {
class SharedObjectManager;
class UserInfos;
}  // namespace nimbi::shell

namespace nimbi::information {

Q_DECLARE_LOGGING_CATEGORY(lcInformation)

// The model of the info pro area: the signed-in user's shipments with direct anomalies,
// the server's count of them for the menu and home counters (set, not added), and the
// consignee notices of one shipment of that list. It works only for a user with the
// direct-anomaly right and stays idle for any other.
//
// One shared object of the container. Lists are replaced by new lists, never changed in
// place.
class InfoProPM : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool _isLogged READ isLogged NOTIFY isLoggedChanged)
    Q_PROPERTY(QVariant listInfoProNotif READ listInfoProNotifForScripts WRITE setListInfoProNotif
                   NOTIFY listInfoProNotifChanged)
    Q_PROPERTY(double currentRefuniexp MEMBER currentRefuniexp)
    Q_PROPERTY(QString currentTypeInfo READ currentTypeInfo WRITE setCurrentTypeInfo NOTIFY
                   currentTypeInfoChanged)
    Q_PROPERTY(QVariant listInfoPro READ listInfoProForScripts NOTIFY listInfoProChanged)
    Q_PROPERTY(bool isRunningSearchInfoPro READ isRunningSearchInfoPro NOTIFY
                   isRunningSearchInfoProChanged)
    Q_PROPERTY(
        bool isRunningInfoProNotif READ isRunningInfoProNotif NOTIFY isRunningInfoProNotifChanged)
    // True while the list shown is what a failed request left (a fault, an answer of
    // another kind); false again once the list is replaced.
    Q_PROPERTY(bool listInfoProFailed READ listInfoProFailed NOTIFY listInfoProFailedChanged)
    Q_PROPERTY(bool listInfoProNotifFailed READ listInfoProNotifFailed NOTIFY
                   listInfoProNotifFailedChanged)
    Q_PROPERTY(bool isNotified READ isNotified WRITE setIsNotified NOTIFY isNotifiedChanged)
    // The rows of listInfoPro for a list view (role `record`).
    Q_PROPERTY(QAbstractItemModel* listInfoProModel READ listInfoProModel CONSTANT)
    // The rows of listInfoProNotif for a list view (role `record`).
    Q_PROPERTY(QAbstractItemModel* listInfoProNotifModel READ listInfoProNotifModel CONSTANT)

public:
    static inline const QString VIEW_ID = QStringLiteral("infoProView");

    Q_INVOKABLE explicit InfoProPM(QObject* parent = nullptr);
    ~InfoProPM() override;

    ui::RecordListModel* listInfoProModel() const { return m_listInfoProModel; }
    ui::RecordListModel* listInfoProNotifModel() const { return m_listInfoProNotifModel; }

    QPointer<shell::UserInfos> userInfos;
    QPointer<shell::SharedObjectManager> som;
    framework::DispatchFunction dispatcher;

    double currentRefuniexp;

    bool isLogged() const { return m_isLogged; }
    // The last count the server answered.
    int count() const { return m_count; }
    QVariant listInfoProNotif() const { return m_listInfoProNotif; }
    // What QML reads: the records without a share in them.
    QVariant listInfoProNotifForScripts() const {
        return ui::RecordListModel::unshared(m_listInfoProNotif);
    }
    Q_INVOKABLE void setListInfoProNotif(const QVariant& list);
    QString currentTypeInfo() const { return m_currentTypeInfo; }
    Q_INVOKABLE void setCurrentTypeInfo(const QString& value);
    QVariant listInfoPro() const { return m_listInfoPro; }
    // What QML reads: the records without a share in them.
    QVariant listInfoProForScripts() const { return ui::RecordListModel::unshared(m_listInfoPro); }
    bool isRunningSearchInfoPro() const { return m_isRunningSearchInfoPro; }
    bool isRunningInfoProNotif() const { return m_isRunningInfoProNotif; }
    bool listInfoProFailed() const { return m_listInfoProFailed; }
    bool listInfoProNotifFailed() const { return m_listInfoProNotifFailed; }
    // The "InfoProIsNotified" flag of the local store (true when never stored).
    bool isNotified() const { return m_access.isNotified(); }
    Q_INVOKABLE void setIsNotified(bool value) {
        if (m_access.setIsNotified(value)) emit isNotifiedChanged();
    }

    // Asks for the list and the count.
    Q_INVOKABLE void refreshInfoPro();
    // Asks for the notices of the shipment currentRefuniexp.
    Q_INVOKABLE void findInfoProNotif();

    void onUserLogged(const QSharedPointer<domain::ApplicationMessage>& message);
    void onUserUnLogged(const QSharedPointer<domain::ApplicationMessage>& message);
    void onFindInfoDestiResult(const QVariant& answer,
                               const QSharedPointer<domain::ExpeditionServiceMessage>& message);
    void onFindInfoDestiFault(const QVariant& fault,
                              const QSharedPointer<domain::ExpeditionServiceMessage>& message);
    // Any number, taken by its whole part (within the int range): the portal
    // may answer a count as a double. Something else is no count, but still
    // ends the request, so that the timer's refreshes go on.
    void onCountInfoPro(const QVariant& count,
                        const QSharedPointer<domain::ExpeditionServiceMessage>& message);
    // Ends the wait for a count that failed; the counters keep their value.
    void onCountInfoProFault(const QVariant& fault,
                             const QSharedPointer<domain::ExpeditionServiceMessage>& message);
    void _onFindInfoProNotif(const QVariant& notices,
                             const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message);
    void _onFindInfoProNotifFault(
        const QVariant& fault,
        const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message);

    const QTimer& timer() const { return m_refreshTimer.timer(); }

signals:
    void isLoggedChanged();
    void listInfoProNotifChanged();
    void currentTypeInfoChanged();
    void listInfoProChanged();
    void isRunningSearchInfoProChanged();
    void isRunningInfoProNotifChanged();
    void listInfoProFailedChanged();
    void listInfoProNotifFailedChanged();
    void isNotifiedChanged();

protected:
    // While a user is signed in, starts the refresh timer with the period of this
    // session; a running timer is left as it runs.
    void startTimer() {
        if (m_isLogged) m_refreshTimer.start(session());
    }
    void stopTimer() { m_refreshTimer.stop(); }
    // What an answer installs, as a subclass may install it (the snap tool's
    // sample models do).
    void setListInfoPro(const QVariant& list);

private:
    QSharedPointer<domain::UserSession> session() const { return m_access.session(); }
    void reset();
    void setLogged(bool value);
    void setIsRunningSearchInfoPro(bool value);
    void setIsRunningInfoProNotif(bool value);
    void setListInfoProFailed(bool value);
    void setListInfoProNotifFailed(bool value);

    int m_count = 0;
    bool m_isLogged = false;
    QVariant m_listInfoProNotif;
    QString m_currentTypeInfo = QStringLiteral("DEST");
    QVariant m_listInfoPro;
    bool m_isRunningSearchInfoPro = false;
    bool m_isRunningInfoProNotif = false;
    bool m_listInfoProFailed = false;
    bool m_listInfoProNotifFailed = false;
    shell::RefreshTimer m_refreshTimer;
    shell::LatestRequest m_listRequest;
    shell::LatestRequest m_countRequest;
    shell::LatestRequest m_notifRequest;
    ui::RecordListModel* m_listInfoProModel;       // a child
    ui::RecordListModel* m_listInfoProNotifModel;  // a child
    shell::SessionAccess m_access;
};

}  // namespace nimbi::information
