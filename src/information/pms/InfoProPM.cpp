#include "information/pms/InfoProPM.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "domain/commands/ExpeditionServiceFacade.h"
#include "domain/commands/SuiviExpeditionServiceFacade.h"
#include "domain/messages/ApplicationMessage.h"
#include "domain/messages/ExpeditionServiceMessage.h"
#include "domain/messages/NotificationMessage.h"
#include "domain/messages/SuiviExpeditionServiceMessage.h"
#include "domain/model/PagedResultDTO.h"
#include "domain/model/filters/ExpeditionFilter.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"
#include "domain/model/user/TypeConsultation.h"
#include "domain/model/user/UserSession.h"
#include "platform/container/HandlerArguments.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/ArrayUtil.h"
#include "shell/nimbiutils/UserInfos.h"
#include "shell/pms/ModelSupport.h"
#include "shell/pms/RecordIdentity.h"
#include "shell/pms/ShipmentMerge.h"

namespace nimbi::information {

Q_LOGGING_CATEGORY(lcInformation, "nimbi.information")

using domain::UserSession;

InfoProPM::InfoProPM(QObject* parent)
    : QObject(parent), currentRefuniexp(domain::field::NOT_A_NUMBER) {
    m_listInfoProModel = new ui::RecordListModel(shell::identity::shipment, this);
    m_listInfoProNotifModel = new ui::RecordListModel(shell::identity::notice, this);
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &InfoProPM::onTimerTick);
}

InfoProPM::~InfoProPM() = default;

QSharedPointer<UserSession> InfoProPM::session() const {
    return userInfos ? userInfos->currentUserSession() : QSharedPointer<UserSession>();
}

void InfoProPM::setLogged(bool value) {
    if (m_isLogged == value) return;
    m_isLogged = value;
    emit isLoggedChanged();
}

void InfoProPM::setListInfoPro(const QVariant& list) {
    m_listInfoPro = list;
    m_listInfoProModel->setList(list);
    emit listInfoProChanged();
}

void InfoProPM::setListInfoProNotif(const QVariant& list) {
    m_listInfoProNotif = list;
    m_listInfoProNotifModel->setList(list);
    emit listInfoProNotifChanged();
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

bool InfoProPM::isNotified() const {
    return som && som->getIsNotified(shell::SharedObjectManager::INFO_PRO_IS_NOTIFIED, true);
}

void InfoProPM::setIsNotified(bool value) {
    if (!som || isNotified() == value) return;
    som->setIsNotified(shell::SharedObjectManager::INFO_PRO_IS_NOTIFIED, value);
    emit isNotifiedChanged();
}

// --- sign-in and sign-off

void InfoProPM::reset() {
    // Whatever an earlier user still awaits is dropped when it comes.
    m_listRequest.forget();
    m_countRequest.forget();
    m_notifRequest.forget();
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
    setLogged(true);
    refreshInfoPro();
    startTimer();
}

void InfoProPM::onUserUnLogged(const QSharedPointer<domain::ApplicationMessage>&) {
    setLogged(false);
    stopTimer();
    reset();
}

// --- timer

void InfoProPM::startTimer() {
    // The period comes from the session of this start (a missing, non-numeric or
    // sub-second setting gives the default); a running timer is left as it runs.
    const auto current = session();
    if (m_timer.isActive() || !m_isLogged || !current) return;
    m_timer.setInterval(shell::model::refreshIntervalMs(*current, UserSession::TIMER_INFP));
    m_timer.start();
}

void InfoProPM::stopTimer() {
    m_timer.stop();
}

void InfoProPM::onTimerTick() {
    // Only the answers to the last requests are applied: a tick while the previous list
    // or count is still awaited would keep a slow server from ever having one applied.
    if (m_listRequest.awaited() || m_countRequest.awaited()) return;
    refreshInfoPro();
}

// --- list and count

void InfoProPM::refreshInfoPro() {
    const auto current = session();
    if (!current) return;
    setIsRunningSearchInfoPro(true);

    auto filter = QSharedPointer<domain::ExpeditionFilter>::create();
    filter->setLogin(current->identifiant());
    filter->setPassword(current->motDePasse());
    filter->setLangue(current->langue());
    filter->setCodeFiliale(current->codeMarque());
    filter->setExpeditions(QVariantList());
    filter->setIsDirectAno(current->isDirectAno());
    filter->setTypeConsultation(domain::TypeConsultation::TYPE_DA);

    auto* facade = domain::ExpeditionServiceFacade::getInstance();
    m_listRequest.send(filter, [&] { return facade->findAllByFilterDTOInfoPro(filter.data()); });
    m_countRequest.send(filter, [&] { return facade->countInfoPro(filter.data()); });
}

void InfoProPM::onFindInfoDestiResult(
    const QVariant& answer, const QSharedPointer<domain::ExpeditionServiceMessage>& message) {
    // Only the answer to the latest list request is applied; an older one is dropped.
    if (!m_listRequest.settle(message.data())) return;
    setIsRunningSearchInfoPro(false);
    const auto current = session();
    if (!current) return;  // signed off meanwhile: nothing is applied
    domain::PagedResultDTO* page = nullptr;
    if (!shell::model::pageOf(answer, page)) {
        qCWarning(lcInformation)
            << "A shipment answer that is not a page of results was left aside";
        return;
    }

    const auto merged =
        shell::ShipmentMerge::of(page ? page->results() : QVariant(), m_listInfoPro,
                                 shell::model::listLimit(*current, UserSession::NUM_INFOP));
    shell::ShipmentMerge::prepare(merged.list, *current);
    setListInfoPro(merged.list);
    const QVariantList fresh = merged.freshSince(current->lastDisconnect());
    if (!fresh.isEmpty() && isNotified() && dispatcher)
        dispatcher(
            domain::NotificationMessage::newUpdateMessage(fresh, shell::model::contextOf(this)));
}

void InfoProPM::onFindInfoDestiFault(
    const QVariant&, const QSharedPointer<domain::ExpeditionServiceMessage>& message) {
    if (!m_listRequest.settle(message.data())) return;
    setIsRunningSearchInfoPro(false);
}

namespace {

// The whole part of a number, within the int range; nothing for what is no
// number. A null answer is a count of 0, as for every handler of a number.
std::optional<int> wholeCount(const QVariant& answer) {
    if (container::detail::isNullAnswer(answer)) return 0;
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
            if (std::isnan(value)) return 0;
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
    if (!whole) {
        qCWarning(lcInformation) << "the info pro count is no number; the counters keep theirs";
        return;
    }
    if (!session()) return;
    const int count = *whole;
    m_count = count;
    if (dispatcher)
        dispatcher(domain::ApplicationMessage::newUpdateCountViewMessage(
            VIEW_ID, count, shell::model::contextOf(this)));
}

void InfoProPM::onCountInfoProFault(
    const QVariant&, const QSharedPointer<domain::ExpeditionServiceMessage>& message) {
    m_countRequest.settle(message.data());
}

// --- notices of one shipment

void InfoProPM::setCurrentTypeInfo(const QString& value) {
    if (shell::model::sameValue(m_currentTypeInfo, value)) return;
    m_currentTypeInfo = value;
    setListInfoProNotif(QVariantList());
    if (m_isLogged) findInfoProNotif();
    emit currentTypeInfoChanged();
}

void InfoProPM::findInfoProNotif() {
    const auto current = session();
    if (!current) return;
    setIsRunningInfoProNotif(true);
    auto filter = shell::model::shipmentNoticesFilter(*current, m_currentTypeInfo, currentRefuniexp,
                                                      m_listInfoProNotif);
    auto* facade = domain::SuiviExpeditionServiceFacade::getInstance();
    m_notifRequest.send(filter, [&] { return facade->findInfoDestiInfoPro(filter.data()); });
}

void InfoProPM::_onFindInfoProNotif(
    const QVariant& notices, const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message) {
    // The search results model asks under the same selector: only this model's latest
    // request is applied here.
    if (!m_notifRequest.settle(message.data())) return;
    setIsRunningInfoProNotif(false);
    const auto current = session();
    if (!current) return;
    // Cut to the info pro list size, as the info pro screens show it.
    setListInfoProNotif(shell::ArrayUtil::mergeArrayCollections(
        domain::field::normalized(notices), m_listInfoProNotif,
        shell::model::listLimit(*current, UserSession::NUM_INFOP)));
}

void InfoProPM::_onFindInfoProNotifFault(
    const QVariant&, const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message) {
    if (!m_notifRequest.settle(message.data())) return;
    setIsRunningInfoProNotif(false);
}

}  // namespace nimbi::information
