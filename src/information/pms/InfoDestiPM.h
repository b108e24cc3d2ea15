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
class SuiviExpeditionServiceMessage;
class UserSession;
}  // namespace nimbi::domain
namespace nimbi::shell {
class SharedObjectManager;
class UserInfos;
}  // namespace nimbi::shell

namespace nimbi::information {

// The model of the consignee notices area: the e-mail and SMS notices of the last seven
// days about the signed-in user's shipments, of the chosen notice type ("DEST" by
// default, "EXPE" or "ALL"), refreshed on a timer; after every answer it reports the
// number of new notices (added to the area's counters) and announces them when the user
// asked for it.
//
// One shared object of the container. The list is replaced by a new list, never changed
// in place.
class InfoDestiPM : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentTypeInfo READ currentTypeInfo WRITE setCurrentTypeInfo NOTIFY
                   currentTypeInfoChanged)
    Q_PROPERTY(bool isNotified READ isNotified WRITE setIsNotified NOTIFY isNotifiedChanged)
    Q_PROPERTY(QVariant listDesti READ listDestiForScripts NOTIFY listDestiChanged)
    Q_PROPERTY(bool isRunningSearchInfoDesti READ isRunningSearchInfoDesti NOTIFY
                   isRunningSearchInfoDestiChanged)
    // True while the list shown is what a failed request left (a fault, an answer that is
    // not a list); false again once the list is replaced.
    Q_PROPERTY(bool listDestiFailed READ listDestiFailed NOTIFY listDestiFailedChanged)
    // The rows of listDesti for a list view (role `record`).
    Q_PROPERTY(QAbstractItemModel* listDestiModel READ listDestiModel CONSTANT)

public:
    static inline const QString VIEW_ID = QStringLiteral("infoDestiView");

    Q_INVOKABLE explicit InfoDestiPM(QObject* parent = nullptr);
    ~InfoDestiPM() override;

    ui::RecordListModel* listDestiModel() const { return m_listDestiModel; }

    QPointer<shell::UserInfos> userInfos;
    QPointer<shell::SharedObjectManager> som;
    framework::DispatchFunction dispatcher;

    QString currentTypeInfo() const { return m_currentTypeInfo; }
    Q_INVOKABLE void setCurrentTypeInfo(const QString& value);
    // The "InfoDestiIsNotified" flag of the local store (true when never stored).
    bool isNotified() const { return m_access.isNotified(); }
    Q_INVOKABLE void setIsNotified(bool value) {
        if (m_access.setIsNotified(value)) emit isNotifiedChanged();
    }
    QVariant listDesti() const { return m_listDesti; }
    // What QML reads: the records without a share in them.
    QVariant listDestiForScripts() const { return ui::RecordListModel::unshared(m_listDesti); }
    bool isRunningSearchInfoDesti() const { return m_isRunningSearchInfoDesti; }
    bool listDestiFailed() const { return m_listDestiFailed; }
    bool isLogged() const { return m_isLogged; }

    // Sends one notices request.
    Q_INVOKABLE void refreshInfoDesti();

    void onUserLogged(const QSharedPointer<domain::ApplicationMessage>& message);
    void onUserUnLogged(const QSharedPointer<domain::ApplicationMessage>& message);
    void onFindInfoDestiResult(
        const QVariant& notices,
        const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message);
    void onFindInfoDestiFault(const QVariant& fault,
                              const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message);

    const QTimer& timer() const { return m_refreshTimer.timer(); }

signals:
    void currentTypeInfoChanged();
    void isNotifiedChanged();
    void listDestiChanged();
    void isRunningSearchInfoDestiChanged();
    void listDestiFailedChanged();

protected:
    // Starts the refresh timer with the period of this session; a running timer is
    // left as it runs.
    void startTimer() { m_refreshTimer.start(session()); }
    void stopTimer() { m_refreshTimer.stop(); }
    // What an answer installs, as a subclass may install it (the snap tool's
    // sample models do).
    void setListDesti(const QVariant& list);

private:
    QSharedPointer<domain::UserSession> session() const { return m_access.session(); }
    void setListDestiFailed(bool value);
    void setIsRunningSearchInfoDesti(bool value);
    void sendCount(int count);

    bool m_isLogged = false;
    QString m_currentTypeInfo = QStringLiteral("DEST");
    QVariant m_listDesti;
    bool m_isRunningSearchInfoDesti = false;
    bool m_listDestiFailed = false;
    shell::RefreshTimer m_refreshTimer;
    shell::LatestRequest m_request;
    ui::RecordListModel* m_listDestiModel;  // a child
    shell::SessionAccess m_access;
};

}  // namespace nimbi::information
