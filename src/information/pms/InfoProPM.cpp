/*
 * Runs two separate exchanges with the server for the signed-in user. The shipment list and its
 * count are asked for together, at sign-in and by the timer; the notices of one shipment are asked
 * for on demand or when the notice type changes. Each of the three requests has its own
 * LatestRequest, so their answers may come in any order. The list and notice handlers share one
 * order of steps: settle, lower the running flag, check the session, check the kind of answer,
 * then merge with what is held.
 */
#include "information/pms/InfoProPM.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "domain/commands/ExpeditionServiceFacade.h"
#include "domain/commands/SuiviExpeditionServiceFacade.h"
#include "domain/messages/ApplicationMessage.h"
#include "domain/messages/ExpeditionServiceMessage.h"
#include "domain/messages/SuiviExpeditionServiceMessage.h"
#include "domain/model/PagedResultDTO.h"
#include "domain/model/filters/ExpeditionFilter.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"
#include "domain/model/user/TypeConsultation.h"
#include "domain/model/user/UserSession.h"
#include "platform/container/HandlerArguments.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/ArrayUtil.h"
#include "shell/pms/ListModelRules.h"
#include "shell/pms/RecordIdentity.h"
#include "shell/pms/ShipmentMerge.h"

#include <optional>
#include <utility>

namespace nimbi::information {

Q_LOGGING_CATEGORY(lcInformation, "nimbi.information")

using domain::UserSession;

// The timer's lambdas read request members that are declared after it, so they may run only once
// construction is over. currentRefuniexp starts as no number: no shipment is chosen yet.
InfoProPM::InfoProPM(QObject* parent)
    : QObject(parent),
      currentRefuniexp(domain::field::NOT_A_NUMBER),
      // A tick waits for both the list and the count.
      m_refreshTimer(
          UserSession::TIMER_INFP,
          [this] { return m_listRequest.awaited() || m_countRequest.awaited(); },
          [this] { refreshInfoPro(); }),
      m_access(this, userInfos, som, dispatcher, shell::SharedObjectManager::INFO_PRO_IS_NOTIFIED,
               true) {
    m_listInfoProModel = new ui::RecordListModel(shell::identity::shipment, this);
    m_listInfoProNotifModel = new ui::RecordListModel(shell::identity::notice, this);
}

InfoProPM::~InfoProPM() = default;

void InfoProPM::setLogged(bool value) {
    if (m_isLogged == value) return;
    m_isLogged = value;
    emit isLoggedChanged();
}

void InfoProPM::setListInfoPro(const QVariant& list) {
    m_listInfoPro = list;
    m_listInfoProModel->setList(list);
    // A new list is no longer what a failure left.
    const bool wasFailed = std::exchange(m_listInfoProFailed, false);
    // List, rows and failed flag all hold their new values before this signal, so a slot that
    // reads any of them sees one state.
    emit listInfoProChanged();
    if (wasFailed) emit listInfoProFailedChanged();
}

void InfoProPM::setListInfoProNotif(const QVariant& list) {
    // Scripts can write this list too. Whatever they put here goes out with the next notices
    // request and is merged with its answer.
    m_listInfoProNotif = list;
    m_listInfoProNotifModel->setList(list);
    const bool wasFailed = std::exchange(m_listInfoProNotifFailed, false);
    emit listInfoProNotifChanged();
    if (wasFailed) emit listInfoProNotifFailedChanged();
}

void InfoProPM::setListInfoProFailed(bool value) {
    if (m_listInfoProFailed == value) return;
    m_listInfoProFailed = value;
    emit listInfoProFailedChanged();
}

void InfoProPM::setListInfoProNotifFailed(bool value) {
    if (m_listInfoProNotifFailed == value) return;
    m_listInfoProNotifFailed = value;
    emit listInfoProNotifFailedChanged();
}

void InfoProPM::setIsRunningSearchInfoPro(bool value) {
    if (m_isRunningSearchInfoPro == value) return;
    m_isRunningSearchInfoPro = value;
    emit isRunningSearchInfoProChanged();
}

void InfoProPM::setIsRunningInfoProNotif(bool value) {
    if (m_isRunningInfoProNotif == value) return;
    m_isRunningInfoProNotif = value;
    emit isRunningInfoProNotifChanged();
}

// --- sign-in and sign-off

void InfoProPM::reset() {
    // Whatever an earlier user still awaits is dropped when it comes.
    m_listRequest.forget();
    m_countRequest.forget();
    m_notifRequest.forget();
    // For a dropped answer the handlers return before they lower the running flags, so both are
    // lowered here.
    setIsRunningSearchInfoPro(false);
    setIsRunningInfoProNotif(false);
    setListInfoPro(QVariantList());
    setListInfoProNotif(QVariantList());
}

void InfoProPM::onUserLogged(const QSharedPointer<domain::ApplicationMessage>&) {
    const auto current = session();
    // Every sign-in starts from empty lists, and a user without the direct-anomaly right
    // leaves the model idle (a timer an earlier user started stops).
    reset();
    if (!current || !current->isDirectAno()) {
        setLogged(false);
        stopTimer();
        return;
    }
    // Must come before startTimer(), which does nothing while the flag is down.
    setLogged(true);
    refreshInfoPro();
    startTimer();
}

void InfoProPM::onUserUnLogged(const QSharedPointer<domain::ApplicationMessage>&) {
    setLogged(false);
    stopTimer();
    reset();
}

// --- list and count

void InfoProPM::refreshInfoPro() {
    const auto current = session();
    if (!current) return;
    // This flag follows the list request alone; the count may still be awaited when it goes down.
    setIsRunningSearchInfoPro(true);

    auto filter = QSharedPointer<domain::ExpeditionFilter>::create();
    filter->setLogin(current->identifiant());
    filter->setPassword(current->motDePasse());
    filter->setLangue(current->langue());
    filter->setCodeFiliale(current->codeMarque());
    // Unlike the notices request, this one sends no held records; they are joined to the answer in
    // onFindInfoDestiResult.
    filter->setExpeditions(QVariantList());
    filter->setIsDirectAno(current->isDirectAno());
    filter->setTypeConsultation(domain::TypeConsultation::TYPE_DA);

    auto* facade = domain::ExpeditionServiceFacade::getInstance();
    // The lambdas hold the locals by reference, so send may run them only before it returns.
    m_listRequest.send(filter, [&] { return facade->findAllByFilterDTOInfoPro(filter.data()); });
    m_countRequest.send(filter, [&] { return facade->countInfoPro(filter.data()); });
}

// Takes shipments, despite the name: the answer is a page of them.
void InfoProPM::onFindInfoDestiResult(
    const QVariant& answer, const QSharedPointer<domain::ExpeditionServiceMessage>& message) {
    // Only the answer to the latest list request is applied; an older one is dropped.
    if (!m_listRequest.settle(message.data())) return;
    // Lowered ahead of the checks, so that no early return leaves the area looking busy.
    setIsRunningSearchInfoPro(false);
    const auto current = session();
    if (!current) return;  // signed off meanwhile: nothing is applied
    domain::PagedResultDTO* page = nullptr;
    if (!shell::model::pageOf(answer, page)) {
        qCWarning(lcInformation)
            << "A shipment answer that is not a page of results was left aside";
        setListInfoProFailed(true);
        return;
    }

    // A null page counts as an answer without shipments and leaves only the held list to merge.
    const auto merged =
        shell::ShipmentMerge::of(page ? page->results() : QVariant(), m_listInfoPro,
                                 shell::model::listLimit(*current, UserSession::NUM_INFOP));
    shell::ShipmentMerge::prepare(merged.list, *current);
    setListInfoPro(merged.list);
    // No count is sent from here; the counters take theirs from onCountInfoPro.
    m_access.announce(merged.freshSince(current->lastDisconnect()));
}

void InfoProPM::onFindInfoDestiFault(
    const QVariant&, const QSharedPointer<domain::ExpeditionServiceMessage>& message) {
    if (!m_listRequest.settle(message.data())) return;
    setIsRunningSearchInfoPro(false);
    if (session()) setListInfoProFailed(true);
}

namespace {

// The whole part of a number, within the int range; nothing for what is no
// number (NaN included): the counters then keep theirs. A null answer is a
// count of 0, as for every handler of a number.
std::optional<int> wholeCount(const QVariant& answer) {
    if (container::detail::isNullAnswer(answer)) return 0;
    // Only true number types pass: a text such as "12" is refused, although QVariant could convert
    // it.
    switch (answer.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Float:
        case QMetaType::Double: {
            const double value = answer.toDouble();
            // NaN has to leave here, because clamp would let it through and casting it to int is
            // undefined.
            if (std::isnan(value)) return std::nullopt;
            // Clamped as a double, since a cast from beyond the int range is undefined too: 12.9
            // gives 12, -3.7 gives -3 and 3000000000 gives 2147483647.
            return int(std::clamp(std::trunc(value), double(std::numeric_limits<int>::min()),
                                  double(std::numeric_limits<int>::max())));
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

void InfoProPM::onCountInfoPro(const QVariant& answer,
                               const QSharedPointer<domain::ExpeditionServiceMessage>& message) {
    // The latest count only, and none once the session is gone.
    if (!m_countRequest.settle(message.data())) return;
    const std::optional<int> whole = wholeCount(answer);
    // Nothing and 0 differ here: a null answer sets the counters to 0, a text leaves them as they
    // were.
    if (!whole) {
        qCWarning(lcInformation) << "the info pro count is no number; the counters keep theirs";
        return;
    }
    if (!session()) return;
    m_count = *whole;
    m_access.sendCount(VIEW_ID, m_count);
}

void InfoProPM::onCountInfoProFault(
    const QVariant&, const QSharedPointer<domain::ExpeditionServiceMessage>& message) {
    // The result is not needed, as a count has no running flag or failed mark. The call itself
    // matters: while a count is awaited, a tick sends no refresh.
    m_countRequest.settle(message.data());
}

// --- notices of one shipment

void InfoProPM::setCurrentTypeInfo(const QString& value) {
    if (shell::model::sameValue(m_currentTypeInfo, value)) return;
    m_currentTypeInfo = value;
    // Emptied first because findInfoProNotif sends the held notices and its answer is merged with
    // them.
    setListInfoProNotif(QVariantList());
    if (m_isLogged) findInfoProNotif();
    emit currentTypeInfoChanged();
}

// A change of currentRefuniexp neither empties the notices nor asks for new ones. The caller has
// to empty the list before calling this, or the notices of two shipments are merged into one list.
void InfoProPM::findInfoProNotif() {
    const auto current = session();
    if (!current) return;
    setIsRunningInfoProNotif(true);
    auto filter = shell::model::shipmentNoticesFilter(*current, m_currentTypeInfo, currentRefuniexp,
                                                      m_listInfoProNotif);
    auto* facade = domain::SuiviExpeditionServiceFacade::getInstance();
    m_notifRequest.send(filter, [&] { return facade->findInfoDestiInfoPro(filter.data()); });
}

// Notices fetched here only fill the list; they are neither counted nor announced.
void InfoProPM::_onFindInfoProNotif(
    const QVariant& notices, const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message) {
    // The search results model asks under the same selector: only this model's latest
    // request is applied here.
    if (!m_notifRequest.settle(message.data())) return;
    setIsRunningInfoProNotif(false);
    const auto current = session();
    if (!current) return;
    if (!shell::model::isListAnswer(notices)) {
        qCWarning(lcInformation) << "A notice answer that is not a list was left aside";
        setListInfoProNotifFailed(true);
        return;
    }
    // Cut to the info pro list size, as the info pro screens show it.
    setListInfoProNotif(shell::ArrayUtil::mergeArrayCollections(
        domain::field::normalized(notices), m_listInfoProNotif,
        shell::model::listLimit(*current, UserSession::NUM_INFOP)));
}

void InfoProPM::_onFindInfoProNotifFault(
    const QVariant&, const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message) {
    if (!m_notifRequest.settle(message.data())) return;
    setIsRunningInfoProNotif(false);
    // The held notices remain and are marked; the next merged answer or a change of type lowers
    // the mark.
    if (session()) setListInfoProNotifFailed(true);
}

}  // namespace nimbi::information
