/*
 * Keeps the list of network messages in step with the server for the signed-in user. Sign-in
 * clears the list, sends a first request and starts the timer; a request carries the codes of the
 * records already held, and its answer is merged into them. Both answer handlers first ask
 * m_request whether the message belongs to the request they wait for, then drop the running flag,
 * then check that a session still exists. Failures leave the list as it is and raise a flag that
 * the next replacement of the list clears.
 */
#include "information/pms/InfoReseauPM.h"

#include "domain/commands/InformationServiceFacade.h"
#include "domain/messages/ApplicationMessage.h"
#include "domain/messages/InformationServiceMessage.h"
#include "domain/model/InformationReseau.h"
#include "domain/model/filters/InformationFilter.h"
#include "domain/model/user/UserSession.h"
#include "platform/runtime/Platform.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/ArrayUtil.h"
#include "shell/nimbiutils/DateUtils.h"
#include "shell/nimbiutils/UserInfos.h"
#include "shell/pms/ListModelRules.h"
#include "shell/pms/RecordIdentity.h"

#include <utility>

namespace nimbi::information {

// The area's log, defined beside the info pro model.
Q_DECLARE_LOGGING_CATEGORY(lcInformation)

using domain::InformationReseau;
using domain::UserSession;

// Both timer callbacks capture this and read members when they are called, so m_request may be
// declared after m_refreshTimer. The list model is a child of this object, and QObject deletes it.
InfoReseauPM::InfoReseauPM(QObject* parent)
    : QObject(parent),
      m_refreshTimer(
          UserSession::TIMER_INFR, [this] { return m_request.awaited(); },
          [this] { refreshInfoReseau(); }),
      m_access(this, userInfos, som, dispatcher,
               shell::SharedObjectManager::INFO_RESEAU_IS_NOTIFIED, true) {
    m_listReseauModel = new ui::RecordListModel(shell::identity::networkInformation, this);
}

InfoReseauPM::~InfoReseauPM() = default;

// Variant, row model and failure flag are all updated before the first signal, so a handler of
// either signal sees them agree. listReseauChanged is emitted on every call, even for an equal
// list; the failure signal only when the flag was set.
void InfoReseauPM::setListReseau(const QVariant& list) {
    m_listReseau = list;
    m_listReseauModel->setList(list);
    // A new list is no longer what a failure left.
    const bool wasFailed = std::exchange(m_listReseauFailed, false);
    emit listReseauChanged();
    if (wasFailed) emit listReseauFailedChanged();
}

void InfoReseauPM::setListReseauFailed(bool value) {
    if (m_listReseauFailed == value) return;
    m_listReseauFailed = value;
    emit listReseauFailedChanged();
}

void InfoReseauPM::setIsRunningSearchInformation(bool value) {
    if (m_isRunningSearchInformation == value) return;
    m_isRunningSearchInformation = value;
    emit isRunningSearchInformationChanged();
}

// --- sign-in and sign-off

void InfoReseauPM::onUserLogged(const QSharedPointer<domain::ApplicationMessage>&) {
    // Every sign-in starts from an empty list: no code of an earlier user's messages is
    // sent with this user's requests.
    m_request.forget();
    setIsRunningSearchInformation(false);
    setListReseau(QVariantList());
    // Must follow the clearing above: the request takes its codes from m_listReseau and raises the
    // running flag that was just lowered.
    refreshInfoReseau();
    startTimer();
}

void InfoReseauPM::onUserUnLogged(const QSharedPointer<domain::ApplicationMessage>&) {
    stopTimer();
    m_request.forget();
    setIsRunningSearchInformation(false);
    setListReseau(QVariantList());
}

// --- messages

void InfoReseauPM::refreshInfoReseau() {
    // Without a session the method returns before the running flag is raised, since no answer
    // would come to lower it.
    const auto current = session();
    if (!current) return;
    setIsRunningSearchInformation(true);

    auto filter = QSharedPointer<domain::InformationFilter>::create();
    // The language chosen at sign-in, not the session's own.
    filter->setLangue(userInfos->currentLanguage().left(2));
    filter->setDate(runtime::Platform::instance().now());
    // The codes of the records held now; after sign-in the list is empty and so is this one.
    QVariantList codes;
    for (const auto* held : domain::field::recordsOf<InformationReseau>(m_listReseau))
        codes.append(held->codeInformation());
    filter->setInfosTpsIds(QVariant(codes));

    auto* facade = domain::InformationServiceFacade::getInstance();
    // The lambda refers to the locals filter and facade by reference, so it must not be called
    // after this method has returned.
    m_request.send(filter,
                   [&] { return facade->findListInformationTransportMessage(filter.data()); });
}

void InfoReseauPM::onFindListInformationTransportResult(
    const QVariant& items, const QSharedPointer<domain::InformationServiceMessage>& message) {
    // Only the answer to the latest request is applied; an older one is dropped.
    if (!m_request.settle(message.data())) return;
    // Lowered before the session and list checks, so that every early return below leaves the flag
    // down.
    setIsRunningSearchInformation(false);
    const auto current = session();
    if (!current) return;  // signed off meanwhile: nothing is applied
    if (!shell::model::isListAnswer(items)) {
        // Neither a list nor an empty answer: the list stays, and no count is sent.
        qCWarning(lcInformation)
            << "A network information answer that is not a list was left aside";
        setListReseauFailed(true);
        return;
    }

    const QVariantList answer = domain::field::items(items);
    // The merge takes the answer first and the held list second, under the limit derived from the
    // session. Going through setListReseau also clears an earlier failure.
    setListReseau(shell::ArrayUtil::mergeArrayCollections(
        QVariant(answer), m_listReseau, shell::model::listLimit(*current, UserSession::NUM_INFOR)));

    const QDateTime today = runtime::Platform::instance().now().date().startOfDay();
    // Counted from the answer, not from the merged list: a message that is held but not answered
    // again does not count. With three answered messages, two of them starting today, the count is
    // 2.
    QVariantList counted;
    for (const QVariant& item : answer) {
        const auto* info = qobject_cast<InformationReseau*>(domain::field::objectOf(item));
        // An item that is not a network record casts to null and is skipped.
        if (info && shell::DateUtils::dateEquals(info->dateDebut(), today)) counted.append(item);
    }
    // Sent for every applied answer, also when the count is 0.
    m_access.sendCount(VIEW_ID, int(counted.size()));
    m_access.announce(counted);
}

void InfoReseauPM::onFindListInformationTransportFault(
    const QVariant&, const QSharedPointer<domain::InformationServiceMessage>& message) {
    if (!m_request.settle(message.data())) return;
    setIsRunningSearchInformation(false);
    // The held records stay visible and are marked as left by a failure; after sign-off there is
    // nothing to mark.
    if (session()) setListReseauFailed(true);
}

}  // namespace nimbi::information
