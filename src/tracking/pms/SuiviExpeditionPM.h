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

namespace nimbi::tracking {

Q_DECLARE_LOGGING_CATEGORY(lcTracking)

// The model of the current shipments screen and of the notices of one current shipment:
// the signed-in user's shipments of the last three months, refreshed on a timer while a
// user is signed in, announced when new ones arrive and the user asked for it; the chosen
// shipment kind, which the container publishes (and keeps across runs) under
// "ExpeCurrentAffineValue"; and the consignee notices of one chosen shipment.
//
// One shared object of the container. Lists are replaced by new lists, never changed in
// place; the records in them are shared (the answers' records).
class SuiviExpeditionPM : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        QVariant listExpeEnCours READ listExpeEnCoursForScripts NOTIFY listExpeEnCoursChanged)
    Q_PROPERTY(bool isRunningSearchExpeditionsEnCours READ isRunningSearchExpeditionsEnCours NOTIFY
                   isRunningSearchExpeditionsEnCoursChanged)
    // True while the list shown is what a failed request left (the request failed, its
    // answer was not a page, or the server did not answer); false again once the list is
    // replaced, by an answer or by an emptied list.
    Q_PROPERTY(
        bool listExpeEnCoursFailed READ listExpeEnCoursFailed NOTIFY listExpeEnCoursFailedChanged)
    Q_PROPERTY(QVariant currentAffineValue READ currentAffineValue WRITE setCurrentAffineValue
                   NOTIFY currentAffineValueChanged)
    Q_PROPERTY(bool isAffineAll READ isAffineAll NOTIFY affineFlagsChanged)
    Q_PROPERTY(bool isAffineEnl READ isAffineEnl NOTIFY affineFlagsChanged)
    Q_PROPERTY(bool isAffineExp READ isAffineExp NOTIFY affineFlagsChanged)
    Q_PROPERTY(bool isAffineRet READ isAffineRet NOTIFY affineFlagsChanged)
    Q_PROPERTY(bool isNotified READ isNotified WRITE setIsNotified NOTIFY isNotifiedChanged)
    Q_PROPERTY(QString currentTypeInfo READ currentTypeInfo WRITE setCurrentTypeInfo NOTIFY
                   currentTypeInfoChanged)
    Q_PROPERTY(double currentRefuniexp MEMBER currentRefuniexp)
    Q_PROPERTY(QVariant listSuiviNotif READ listSuiviNotifForScripts WRITE setListSuiviNotif NOTIFY
                   listSuiviNotifChanged)
    Q_PROPERTY(bool isRunningSearchExpeNotif READ isRunningSearchExpeNotif NOTIFY
                   isRunningSearchExpeNotifChanged)
    // The same for listSuiviNotif.
    Q_PROPERTY(
        bool listSuiviNotifFailed READ listSuiviNotifFailed NOTIFY listSuiviNotifFailedChanged)
    // The rows of listExpeEnCours for a list view (role `record`).
    Q_PROPERTY(QAbstractItemModel* listExpeEnCoursModel READ listExpeEnCoursModel CONSTANT)
    // The rows of listSuiviNotif for a list view (role `record`).
    Q_PROPERTY(QAbstractItemModel* listSuiviNotifModel READ listSuiviNotifModel CONSTANT)

public:
    // The id of the published shipment kind.
    static inline const QString AFFINE_VALUE_ID = QStringLiteral("ExpeCurrentAffineValue");

    Q_INVOKABLE explicit SuiviExpeditionPM(QObject* parent = nullptr);
    ~SuiviExpeditionPM() override;

    ui::RecordListModel* listExpeEnCoursModel() const { return m_listExpeEnCoursModel; }
    ui::RecordListModel* listSuiviNotifModel() const { return m_listSuiviNotifModel; }

    // Injected by the container.
    QPointer<shell::UserInfos> userInfos;
    QPointer<shell::SharedObjectManager> som;
    framework::DispatchFunction dispatcher;

    // The unique id of the shipment whose notices are asked for; NaN while unset.
    double currentRefuniexp;

    QVariant listExpeEnCours() const { return m_listExpeEnCours; }
    // What QML reads: the records without a share in them.
    QVariant listExpeEnCoursForScripts() const {
        return ui::RecordListModel::unshared(m_listExpeEnCours);
    }
    bool isRunningSearchExpeditionsEnCours() const { return m_isRunningSearchExpeditionsEnCours; }
    bool listExpeEnCoursFailed() const { return m_listExpeEnCoursFailed; }

    // The shipment kind: "EXP", "ENL", "RET"; anything else, absent included, means all.
    QVariant currentAffineValue() const { return m_currentAffineValue; }
    Q_INVOKABLE void setCurrentAffineValue(const QVariant& value);
    bool isAffineAll() const { return m_isAffineAll; }
    bool isAffineEnl() const { return m_isAffineEnl; }
    bool isAffineExp() const { return m_isAffineExp; }
    bool isAffineRet() const { return m_isAffineRet; }

    // The "ExpeIsNotified" flag of the local store (false when never stored).
    bool isNotified() const { return m_access.isNotified(); }
    Q_INVOKABLE void setIsNotified(bool value) {
        if (m_access.setIsNotified(value)) emit isNotifiedChanged();
    }

    QString currentTypeInfo() const { return m_currentTypeInfo; }
    Q_INVOKABLE void setCurrentTypeInfo(const QString& value);
    QVariant listSuiviNotif() const { return m_listSuiviNotif; }
    // What QML reads: the records without a share in them.
    QVariant listSuiviNotifForScripts() const {
        return ui::RecordListModel::unshared(m_listSuiviNotif);
    }
    // The screen installs an empty list before it asks for the notices of a shipment.
    Q_INVOKABLE void setListSuiviNotif(const QVariant& list);
    bool isRunningSearchExpeNotif() const { return m_isRunningSearchExpeNotif; }
    bool listSuiviNotifFailed() const { return m_listSuiviNotifFailed; }

    // Sends one shipment request for the current kind.
    Q_INVOKABLE void searchExpeditionsEnCours();
    // While a user is signed in, starts the refresh timer with the period of this
    // session; a running timer is left as it runs.
    Q_INVOKABLE void startTimer() {
        if (m_isLogged) m_refreshTimer.start(session());
    }
    Q_INVOKABLE void stopTimer() { m_refreshTimer.stop(); }
    // Sends one notice request for currentRefuniexp and currentTypeInfo.
    Q_INVOKABLE void findSuiviExpeNotif();

    // Handlers, bound by the container.
    void onUserLogged(const QSharedPointer<domain::ApplicationMessage>& message);
    void onUserUnLogged(const QSharedPointer<domain::ApplicationMessage>& message);
    void onFindAllByFilterDTOResult(
        const QVariant& answer, const QSharedPointer<domain::ExpeditionServiceMessage>& message);
    void onFindAllByFilterDTOFault(const QVariant& fault,
                                   const QSharedPointer<domain::ExpeditionServiceMessage>& message);
    void onFindSuiviExpeNotif(const QVariant& notices,
                              const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message);
    void onFindSuiviExpeNotifFault(
        const QVariant& fault,
        const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message);

    // Once the container is built: with no stored kind, the kind becomes absent (all
    // shipments) and the list an empty one, as for a first run on the device.
    void containerReady();

    // The refresh timer, for tests.
    const QTimer& timer() const { return m_refreshTimer.timer(); }

signals:
    void listExpeEnCoursChanged();
    void isRunningSearchExpeditionsEnCoursChanged();
    void currentAffineValueChanged();
    void affineFlagsChanged();
    void isNotifiedChanged();
    void currentTypeInfoChanged();
    void listSuiviNotifChanged();
    void isRunningSearchExpeNotifChanged();
    void listExpeEnCoursFailedChanged();
    void listSuiviNotifFailedChanged();

protected:
    // What an answer installs, as a subclass may install it (the snap tool's
    // sample models do).
    void setListExpeEnCours(const QVariant& list);

private:
    QSharedPointer<domain::UserSession> session() const { return m_access.session(); }
    void setIsRunningSearchExpeditionsEnCours(bool value);
    void setIsRunningSearchExpeNotif(bool value);
    void setListExpeEnCoursFailed(bool value);
    void setListSuiviNotifFailed(bool value);
    void updateAffineFlags();

    QVariant m_listExpeEnCours;
    bool m_isRunningSearchExpeditionsEnCours = false;
    QVariant m_currentAffineValue = QStringLiteral("");
    bool m_affineAssigned = false;
    bool m_isAffineAll = true;
    bool m_isAffineEnl = false;
    bool m_isAffineExp = false;
    bool m_isAffineRet = false;
    QString m_currentTypeInfo = QStringLiteral("ALL");
    QVariant m_listSuiviNotif;
    bool m_isRunningSearchExpeNotif = false;
    bool m_listExpeEnCoursFailed = false;
    bool m_listSuiviNotifFailed = false;
    bool m_isLogged = false;
    shell::RefreshTimer m_refreshTimer;
    shell::LatestRequest m_expeRequest;
    shell::LatestRequest m_notifRequest;
    ui::RecordListModel* m_listExpeEnCoursModel;  // a child
    ui::RecordListModel* m_listSuiviNotifModel;   // a child
    shell::SessionAccess m_access;
};

}  // namespace nimbi::tracking
