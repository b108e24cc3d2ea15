/*
 * Keeps the consignee notices in step with the server by asking, merging and asking again. Sign-in
 * empties the list, sends a request and starts the timer; each request carries the notices already
 * held, and its answer is merged with them into the list the next request carries. An answer or a
 * fault has to settle with m_request before it may touch any state. The session is read afresh at
 * each step, since it can end between request and answer.
 */
#include "information/pms/InfoDestiPM.h"

#include "domain/commands/SuiviExpeditionServiceFacade.h"
#include "domain/messages/ApplicationMessage.h"
#include "domain/messages/SuiviExpeditionServiceMessage.h"
#include "domain/model/InformationDestinataire.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"
#include "domain/model/user/UserSession.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/ArrayUtil.h"
#include "shell/nimbiutils/DateUtils.h"
#include "shell/pms/ListModelRules.h"
#include "shell/pms/RecordIdentity.h"

#include <QSet>

#include <utility>

namespace nimbi::information {

// The area's log, defined beside the info pro model.
Q_DECLARE_LOGGING_CATEGORY(lcInformation)

using domain::InformationDestinataire;
using domain::UserSession;

// The lambdas may run only once construction is over: m_request is declared after m_refreshTimer,
// so it does not exist yet when the timer is built.
InfoDestiPM::InfoDestiPM(QObject* parent)
    : QObject(parent),
      m_refreshTimer(
          UserSession::TIMER_INFD, [this] { return m_request.awaited(); },
          [this] { refreshInfoDesti(); }),
      m_access(this, userInfos, som, dispatcher, shell::SharedObjectManager::INFO_DESTI_IS_NOTIFIED,
               true) {
    m_listDestiModel = new ui::RecordListModel(shell::identity::notice, this);
}

InfoDestiPM::~InfoDestiPM() = default;

void InfoDestiPM::setListDesti(const QVariant& list) {
    m_listDesti = list;
    m_listDestiModel->setList(list);
    // A new list is no longer what a failure left.
    const bool wasFailed = std::exchange(m_listDestiFailed, false);
    emit listDestiChanged();
    if (wasFailed) emit listDestiFailedChanged();
}

void InfoDestiPM::setListDestiFailed(bool value) {
    if (m_listDestiFailed == value) return;
    m_listDestiFailed = value;
    emit listDestiFailedChanged();
}

void InfoDestiPM::setIsRunningSearchInfoDesti(bool value) {
    if (m_isRunningSearchInfoDesti == value) return;
    m_isRunningSearchInfoDesti = value;
    emit isRunningSearchInfoDestiChanged();
}

void InfoDestiPM::sendCount(int count) {
    m_access.sendCount(VIEW_ID, count);
}

void InfoDestiPM::setCurrentTypeInfo(const QString& value) {
    if (shell::model::sameValue(m_currentTypeInfo, value)) return;
    m_currentTypeInfo = value;
    // Emptied before the refresh: the held notices go out in the filter and are merged with the
    // answer, so those of the former type would stay in the list.
    setListDesti(QVariantList());
    if (m_isLogged) {
        refreshInfoDesti();
        sendCount(0);
    }
    emit currentTypeInfoChanged();
}

// --- sign-in and sign-off

void InfoDestiPM::onUserLogged(const QSharedPointer<domain::ApplicationMessage>&) {
    // Every sign-in starts from an empty list: nothing of an earlier user is merged into,
    // or sent with, this user's requests.
    m_request.forget();
    // A dropped answer never reaches the line that lowers this flag, so it is lowered here.
    setIsRunningSearchInfoDesti(false);
    setListDesti(QVariantList());
    m_isLogged = true;
    refreshInfoDesti();
    startTimer();
}

void InfoDestiPM::onUserUnLogged(const QSharedPointer<domain::ApplicationMessage>&) {
    // Cleared first, or the change of type below would send a request and a count for the user who
    // is leaving.
    m_isLogged = false;
    setCurrentTypeInfo(InformationDestinataire::TYPE_INFO_DEST);
    stopTimer();
    m_request.forget();
    setIsRunningSearchInfoDesti(false);
    // Still needed after the change of type, which returns early and leaves the list alone when
    // the type was already this one.
    setListDesti(QVariantList());
}

// --- notices

void InfoDestiPM::refreshInfoDesti() {
    const auto current = session();
    if (!current) return;

    auto filter = QSharedPointer<domain::SuiviExpeditionFilter>::create();
    filter->setComptes(QVariant(domain::field::items(current->comptes())));
    filter->setFiliale(current->codeMarque());
    filter->setLangue(current->langue());
    filter->setLogin(current->identifiant());
    filter->setPassword(current->motDePasse());
    const QDateTime now = QDateTime::currentDateTime();
    // Both ends come from one reading of the clock, so the span is seven days: a refresh on a
    // Friday asks from the Friday before.
    filter->setStartDate(shell::DateUtils::dateAdd(shell::DateUtils::DAY_OF_MONTH, -7, now));
    filter->setEndDate(now);
    filter->setInfosDesti(m_listDesti);
    filter->setTypeInfoDesti(m_currentTypeInfo);

    setIsRunningSearchInfoDesti(true);
    auto* facade = domain::SuiviExpeditionServiceFacade::getInstance();
    m_request.send(filter, [&] { return facade->findInfoDesti(filter.data()); });
}

void InfoDestiPM::onFindInfoDestiResult(
    const QVariant& notices, const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message) {
    // Only the answer to the latest request is applied: one asked before a change of
    // type, or overtaken by a newer tick, is dropped.
    if (!m_request.settle(message.data())) return;
    setIsRunningSearchInfoDesti(false);
    const auto current = session();
    if (!current) return;  // signed off meanwhile: nothing is applied
    if (!shell::model::isListAnswer(notices)) {
        // Neither a list nor an empty answer: the list stays, and no count is sent.
        qCWarning(lcInformation) << "A notice answer that is not a list was left aside";
        setListDestiFailed(true);
        return;
    }

    const QVariantList answer = domain::field::items(notices);
    QSet<int> answered;
    for (const auto* notice : domain::field::recordsOf<InformationDestinataire>(QVariant(answer)))
        answered.insert(notice->envId());
    QVariantList kept;
    for (const QVariant& item : domain::field::items(m_listDesti)) {
        const auto* held = qobject_cast<InformationDestinataire*>(domain::field::objectOf(item));
        // The answer's version of a notice replaces the held one: with 1, 2 and 3 held and 3 and 4
        // answered, 1 and 2 are kept. An item that is not a notice has no envId to compare and is
        // kept too.
        if (held && answered.contains(held->envId())) continue;
        kept.append(item);
    }
    setListDesti(shell::ArrayUtil::mergeArrayCollections(
        QVariant(answer), QVariant(kept),
        shell::model::listLimit(*current, UserSession::NUM_INFOD)));

    QVariantList fresh;
    const QDateTime lastDisconnect = current->lastDisconnect();
    for (const QVariant& item : answer) {
        const auto* notice = qobject_cast<InformationDestinataire*>(domain::field::objectOf(item));
        // Taken from the answer, not from the merged list, so notices cut off by the list limit
        // still count. With a last disconnect on Monday, an answer with notices of Sunday and
        // Tuesday gives a count of 1.
        if (notice && shell::model::isAfter(notice->date(), lastDisconnect)) fresh.append(item);
    }
    sendCount(int(fresh.size()));
    m_access.announce(fresh);
}

void InfoDestiPM::onFindInfoDestiFault(
    const QVariant&, const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message) {
    if (!m_request.settle(message.data())) return;
    setIsRunningSearchInfoDesti(false);
    if (session()) setListDestiFailed(true);
}

}  // namespace nimbi::information
