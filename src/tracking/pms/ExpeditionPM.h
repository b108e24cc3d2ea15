#pragma once

#include "framework/notification/TarvelNotification.h"
#include "platform/remoting/Fault.h"
#include "platform/ui/RecordListModel.h"
#include "shell/nimbiutils/UserInfos.h"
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
class ExpeditionFilter;
class ExpeditionServiceMessage;
class PagedResultDTO;
class SuiviExpeditionServiceMessage;
class UserSession;
}  // namespace nimbi::domain
namespace nimbi::shell {
class UserInfos;
}

namespace nimbi::tracking {

// The model of the shipment search: it runs the search the form built, holds the result
// list, keeps it fresh on a timer once a search has succeeded, words a failed search for
// the search screen's pop-up, and loads the consignee notices of one listed shipment. It
// follows the shipment kind published under "ExpeCurrentAffineValue".
//
// One shared object of the container. Lists are replaced by new lists, never changed in
// place; the current filter is the model's (shared with the form that built it).
//
// The rows of the results (`listExpeModel`) show `listExpe` in the order the user chose
// on the results screen (`resultSort`, `resultSortDescending`; ShipmentOrder): by receipt
// date, newest first, until another choice, kept at every refresh and new search, and
// back to that at sign-off. `listExpe` itself keeps the merge's order.
class ExpeditionPM : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentSearchState READ currentSearchState WRITE setCurrentSearchState NOTIFY
                   currentSearchStateChanged)
    Q_PROPERTY(QString currentExpeState READ currentExpeState NOTIFY currentExpeStateChanged)
    Q_PROPERTY(QString currentErrorMessage READ currentErrorMessage WRITE setCurrentErrorMessage
                   NOTIFY currentErrorMessageChanged)
    Q_PROPERTY(QVariant listExpe READ listExpeForScripts NOTIFY listExpeChanged)
    Q_PROPERTY(bool isRunningSearchExpeditions READ isRunningSearchExpeditions NOTIFY
                   isRunningSearchExpeditionsChanged)
    // True while the result list shown is what a failed search or refresh left; false
    // again once the list is replaced.
    Q_PROPERTY(bool listExpeFailed READ listExpeFailed NOTIFY listExpeFailedChanged)
    Q_PROPERTY(QVariant currentAffineValue READ currentAffineValue WRITE setCurrentAffineValue
                   NOTIFY currentAffineValueChanged)
    Q_PROPERTY(QString currentTypeInfo READ currentTypeInfo WRITE setCurrentTypeInfo NOTIFY
                   currentTypeInfoChanged)
    Q_PROPERTY(double currentRefuniexp MEMBER currentRefuniexp)
    Q_PROPERTY(QVariant listSuiviNotif READ listSuiviNotifForScripts WRITE setListSuiviNotif NOTIFY
                   listSuiviNotifChanged)
    Q_PROPERTY(bool isRunningExpeResultNotif READ isRunningExpeResultNotif NOTIFY
                   isRunningExpeResultNotifChanged)
    // "date", "recepisse" or "destinataire" (ShipmentOrder); another value is refused.
    Q_PROPERTY(QString resultSort READ resultSort WRITE setResultSort NOTIFY resultSortChanged)
    Q_PROPERTY(bool resultSortDescending READ resultSortDescending WRITE setResultSortDescending
                   NOTIFY resultSortDescendingChanged)
    // The same for listSuiviNotif.
    Q_PROPERTY(
        bool listSuiviNotifFailed READ listSuiviNotifFailed NOTIFY listSuiviNotifFailedChanged)
    // The rows of listExpe for a list view (role `record`), in the order chosen.
    Q_PROPERTY(QAbstractItemModel* listExpeModel READ listExpeModel CONSTANT)
    // The rows of listSuiviNotif for a list view (role `record`).
    Q_PROPERTY(QAbstractItemModel* listSuiviNotifModel READ listSuiviNotifModel CONSTANT)
    // The session holder the search form follows; the container sets it before
    // any screen is made.
    Q_PROPERTY(nimbi::shell::UserInfos* userInfos READ userInfosObject CONSTANT)

public:
    static inline const QString STATE_NORMAL = QStringLiteral("normal");
    static inline const QString STATE_LOADING = QStringLiteral("loading");
    static inline const QString STATE_RESULT = QStringLiteral("result");
    static inline const QString STATE_ERROR = QStringLiteral("error");
    // The field of the caller context that tells a timed refresh from a search.
    static inline const QString CONTEXT_REFRESH = QStringLiteral("refresh");

    Q_INVOKABLE explicit ExpeditionPM(QObject* parent = nullptr);
    ~ExpeditionPM() override;

    ui::RecordListModel* listExpeModel() const { return m_listExpeModel; }
    ui::RecordListModel* listSuiviNotifModel() const { return m_listSuiviNotifModel; }

    // Injected by the container.
    QPointer<shell::UserInfos> userInfos;
    framework::DispatchFunction dispatcher;
    shell::UserInfos* userInfosObject() const { return userInfos.data(); }

    // The unique id of the shipment whose notices are asked for; NaN while unset.
    double currentRefuniexp;

    QString currentSearchState() const { return m_currentSearchState; }
    Q_INVOKABLE void setCurrentSearchState(const QString& state);
    QString currentExpeState() const { return m_currentExpeState; }
    QString currentErrorMessage() const { return m_currentErrorMessage; }
    Q_INVOKABLE void setCurrentErrorMessage(const QString& text);
    QVariant listExpe() const { return m_listExpe; }
    // What QML reads: the records without a share in them.
    QVariant listExpeForScripts() const { return ui::RecordListModel::unshared(m_listExpe); }
    bool isRunningSearchExpeditions() const { return m_isRunningSearchExpeditions; }
    bool listExpeFailed() const { return m_listExpeFailed; }
    QVariant currentAffineValue() const { return m_currentAffineValue; }
    Q_INVOKABLE void setCurrentAffineValue(const QVariant& value);
    QString currentTypeInfo() const { return m_currentTypeInfo; }
    Q_INVOKABLE void setCurrentTypeInfo(const QString& value);
    QVariant listSuiviNotif() const { return m_listSuiviNotif; }
    // What QML reads: the records without a share in them.
    QVariant listSuiviNotifForScripts() const {
        return ui::RecordListModel::unshared(m_listSuiviNotif);
    }
    Q_INVOKABLE void setListSuiviNotif(const QVariant& list);
    bool isRunningExpeResultNotif() const { return m_isRunningExpeResultNotif; }
    QString resultSort() const { return m_resultSort; }
    Q_INVOKABLE void setResultSort(const QString& key);
    bool resultSortDescending() const { return m_resultSortDescending; }
    Q_INVOKABLE void setResultSortDescending(bool descending);
    bool listSuiviNotifFailed() const { return m_listSuiviNotifFailed; }

    // The filter of the last search; null before the first one and after a sign-off.
    QSharedPointer<domain::ExpeditionFilter> currentFilter() const { return m_filter; }

    // Starts a new search with the form's filter, which becomes the current filter.
    void searchExpeditions(const QSharedPointer<domain::ExpeditionFilter>& filter);
    // The same for a screen: `criteria` is a filter (shared, or an object whose fields are
    // copied into a new filter) or a map of filter fields by their wire names (`recepisse`,
    // `reference`, `destinataire`, `startDate`, ...). Anything else, or a map naming a
    // field the filter does not have, is refused with a warning and sends nothing.
    Q_INVOKABLE void searchExpeditions(const QVariant& criteria);
    // Sends the current filter again as a refresh (each timer tick).
    Q_INVOKABLE void refreshExpeditions();
    // While a user is signed in, starts the refresh timer with the period of this
    // session; a running timer is left as it runs.
    Q_INVOKABLE void startTimer() {
        if (m_isLogged) m_refreshTimer.start(session());
    }
    Q_INVOKABLE void stopTimer() { m_refreshTimer.stop(); }
    Q_INVOKABLE void findSuiviExpeNotif();

    // Handlers, bound by the container.
    void onUserLogged(const QSharedPointer<domain::ApplicationMessage>& message);
    void onUserUnLogged(const QSharedPointer<domain::ApplicationMessage>& message);
    void onFindAllByFilterDTOResult(
        const QVariant& answer, const QSharedPointer<domain::ExpeditionServiceMessage>& message);
    void onFindAllByFilterDTOFault(const QVariant& fault,
                                   const QSharedPointer<domain::ExpeditionServiceMessage>& message);
    void _onFindSuiviExpeNotif(
        const QVariant& notices,
        const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message);
    void onFindSuiviExpeNotifFault(
        const QVariant& fault,
        const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message);

    const QTimer& timer() const { return m_refreshTimer.timer(); }

signals:
    void currentSearchStateChanged();
    void currentExpeStateChanged();
    void currentErrorMessageChanged();
    void listExpeChanged();
    void isRunningSearchExpeditionsChanged();
    void currentAffineValueChanged();
    void currentTypeInfoChanged();
    void listSuiviNotifChanged();
    void isRunningExpeResultNotifChanged();
    void resultSortChanged();
    void resultSortDescendingChanged();
    void listExpeFailedChanged();
    void listSuiviNotifFailedChanged();

protected:
    // What an answer installs, as a subclass may install it (the snap tool's
    // sample models do).
    void setListExpe(const QVariant& list);

private:
    QSharedPointer<domain::UserSession> session() const { return m_access.session(); }
    void send(bool refresh);
    void reset();
    void setCurrentExpeState(const QString& state);
    // Gives the rows listExpe in the order chosen.
    void showListExpe();
    void setIsRunningSearchExpeditions(bool value);
    void setIsRunningExpeResultNotif(bool value);
    void setListExpeFailed(bool value);
    void setListSuiviNotifFailed(bool value);
    void endRefreshState();

    QString m_currentSearchState = STATE_NORMAL;
    QString m_currentExpeState = STATE_NORMAL;
    QString m_currentErrorMessage = QStringLiteral("");
    QVariant m_listExpe;
    bool m_isRunningSearchExpeditions = false;
    QVariant m_currentAffineValue = QStringLiteral("");
    QString m_currentTypeInfo = QStringLiteral("ALL");
    QVariant m_listSuiviNotif;
    bool m_isRunningExpeResultNotif = false;
    QString m_resultSort;
    bool m_resultSortDescending = true;
    bool m_listExpeFailed = false;
    bool m_listSuiviNotifFailed = false;
    bool m_isLogged = false;
    QSharedPointer<domain::ExpeditionFilter> m_filter;
    shell::RefreshTimer m_refreshTimer;
    // Searches and refreshes are one kind of request: the latest wins. A refresh is not
    // sent while a search is awaited, so a search is never lost behind a refresh.
    shell::LatestRequest m_expeRequest;
    bool m_awaitingSearch = false;
    shell::LatestRequest m_notifRequest;
    ui::RecordListModel* m_listExpeModel;        // a child
    ui::RecordListModel* m_listSuiviNotifModel;  // a child
    shell::SessionAccess m_access;
};

}  // namespace nimbi::tracking
