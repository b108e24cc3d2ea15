/*
 * Keeps two lists up to date, the shipments under way and the notices of one shipment, by the same
 * cycle of request, answer and merge. A request goes out with a filter built from the session and
 * the list now held; its answer or fault comes back to a handler, which first checks that it
 * belongs to the latest request. An accepted answer is merged with the held list, and the result
 * replaces that list, its row model and its failure flag together. Sign-in, sign-off and a change
 * of kind or notice type empty the lists concerned first, so that old records enter neither the
 * next filter nor the next merge.
 */
#include "tracking/pms/SuiviExpeditionPM.h"

#include "domain/commands/ExpeditionServiceFacade.h"
#include "domain/commands/SuiviExpeditionServiceFacade.h"
#include "domain/messages/ApplicationMessage.h"
#include "domain/messages/ExpeditionServiceMessage.h"
#include "domain/messages/SuiviExpeditionServiceMessage.h"
#include "domain/model/Expedition.h"
#include "domain/model/InformationDestinataire.h"
#include "domain/model/PagedResultDTO.h"
#include "domain/model/filters/ExpeditionFilter.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"
#include "domain/model/user/UserSession.h"
#include "shell/application/SharedObjectManager.h"
#include "shell/nimbiutils/ArrayUtil.h"
#include "shell/nimbiutils/DateUtils.h"
#include "shell/nimbiutils/MobileUtil.h"
#include "shell/pms/ListModelRules.h"
#include "shell/pms/RecordIdentity.h"
#include "shell/pms/ShipmentMerge.h"
#include "shell/util/DravonConstants.h"

#include <utility>

namespace nimbi::tracking {

Q_LOGGING_CATEGORY(lcTracking, "nimbi.tracking")

using domain::UserSession;
using shell::DravonConstants;

// The timer gets two callbacks on this object: one tells whether a shipment request is still
// awaited, the other sends a new one. The first reads m_expeRequest, which is declared after
// m_refreshTimer and so is built later; it must not be called during construction.
SuiviExpeditionPM::SuiviExpeditionPM(QObject* parent)
    : QObject(parent),
      currentRefuniexp(domain::field::NOT_A_NUMBER),
      m_refreshTimer(
          UserSession::TIMER_EXPE_C, [this] { return m_expeRequest.awaited(); },
          [this] { searchExpeditionsEnCours(); }),
      m_access(this, userInfos, som, dispatcher, shell::SharedObjectManager::EXPE_IS_NOTIFIED,
               false) {
    m_listExpeEnCoursModel = new ui::RecordListModel(shell::identity::shipment, this);
    m_listSuiviNotifModel = new ui::RecordListModel(shell::identity::notice, this);
}

SuiviExpeditionPM::~SuiviExpeditionPM() = default;

// The row model is filled before any signal goes out, so a slot that reads the model finds the
// same list as the property. The list is not compared with the old one: listExpeEnCoursChanged is
// emitted even when an empty list replaces an empty list.
void SuiviExpeditionPM::setListExpeEnCours(const QVariant& list) {
    m_listExpeEnCours = list;
    m_listExpeEnCoursModel->setList(list);
    // A new list is no longer what a failure left; the flag is down before the
    // screens hear of the list.
    const bool wasFailed = std::exchange(m_listExpeEnCoursFailed, false);
    emit listExpeEnCoursChanged();
    if (wasFailed) emit listExpeEnCoursFailedChanged();
}

void SuiviExpeditionPM::setListSuiviNotif(const QVariant& list) {
    m_listSuiviNotif = list;
    m_listSuiviNotifModel->setList(list);
    const bool wasFailed = std::exchange(m_listSuiviNotifFailed, false);
    emit listSuiviNotifChanged();
    if (wasFailed) emit listSuiviNotifFailedChanged();
}

// Raises or lowers the flag without touching the list, so a failed refresh leaves the earlier rows
// on screen.
void SuiviExpeditionPM::setListExpeEnCoursFailed(bool value) {
    if (m_listExpeEnCoursFailed == value) return;
    m_listExpeEnCoursFailed = value;
    emit listExpeEnCoursFailedChanged();
}

void SuiviExpeditionPM::setListSuiviNotifFailed(bool value) {
    if (m_listSuiviNotifFailed == value) return;
    m_listSuiviNotifFailed = value;
    emit listSuiviNotifFailedChanged();
}

void SuiviExpeditionPM::setIsRunningSearchExpeditionsEnCours(bool value) {
    if (m_isRunningSearchExpeditionsEnCours == value) return;
    m_isRunningSearchExpeditionsEnCours = value;
    emit isRunningSearchExpeditionsEnCoursChanged();
}

void SuiviExpeditionPM::setIsRunningSearchExpeNotif(bool value) {
    if (m_isRunningSearchExpeNotif == value) return;
    m_isRunningSearchExpeNotif = value;
    emit isRunningSearchExpeNotifChanged();
}

// --- shipment kind

void SuiviExpeditionPM::updateAffineFlags() {
    // Only a real QString can name a kind. A number or an absent value gives an empty text, which
    // matches none of the three constants, so m_isAffineAll becomes true. Exactly one of the four
    // flags is true afterwards, provided the constants differ.
    const QString kind = m_currentAffineValue.metaType() == QMetaType::fromType<QString>()
                             ? m_currentAffineValue.toString()
                             : QString();
    m_isAffineEnl = kind == DravonConstants::ENLE;
    m_isAffineExp = kind == DravonConstants::EXPE;
    m_isAffineRet = kind == DravonConstants::RET;
    m_isAffineAll = !m_isAffineEnl && !m_isAffineExp && !m_isAffineRet;
    emit affineFlagsChanged();
}

void SuiviExpeditionPM::setCurrentAffineValue(const QVariant& value) {
    // Set before the comparison, so that a value equal to the initial one still counts as assigned
    // and containerReady() leaves it alone.
    m_affineAssigned = true;
    if (shell::model::sameValue(m_currentAffineValue, value)) return;
    m_currentAffineValue = value;
    // The flags and the emptied list must both be in place before the search: the flags choose the
    // service call, and the list goes into the filter.
    updateAffineFlags();
    setListExpeEnCours(QVariantList());
    if (m_isLogged) searchExpeditionsEnCours();
    emit currentAffineValueChanged();
}

void SuiviExpeditionPM::containerReady() {
    // The setter marks the kind as assigned, so a second call does nothing.
    if (!m_affineAssigned) setCurrentAffineValue(QVariant());
}

// --- sign-in and sign-off

void SuiviExpeditionPM::onUserLogged(const QSharedPointer<domain::ApplicationMessage>&) {
    // Nothing of an earlier user is merged into, or sent with, this user's requests.
    m_expeRequest.forget();
    m_notifRequest.forget();
    // A forgotten request's answer no longer reaches the line that lowers its running flag, so
    // both flags are lowered here.
    setIsRunningSearchExpeditionsEnCours(false);
    setIsRunningSearchExpeNotif(false);
    setListExpeEnCours(QVariantList());
    setListSuiviNotif(QVariantList());
    // Must come before startTimer(), which does nothing while this is false.
    m_isLogged = true;
    searchExpeditionsEnCours();
    startTimer();
}

void SuiviExpeditionPM::onUserUnLogged(const QSharedPointer<domain::ApplicationMessage>&) {
    // Lowered first: if a slot reacts to the emptied lists below by changing the kind or the
    // notice type, no request is sent.
    m_isLogged = false;
    stopTimer();
    // Answers still awaited are dropped when they come.
    m_expeRequest.forget();
    m_notifRequest.forget();
    setIsRunningSearchExpeditionsEnCours(false);
    setIsRunningSearchExpeNotif(false);
    setListExpeEnCours(QVariantList());
    setListSuiviNotif(QVariantList());
}

// --- shipments

void SuiviExpeditionPM::searchExpeditionsEnCours() {
    const auto current = session();
    if (!current) {
        qCDebug(lcTracking) << "No session: the current shipments are not asked for";
        return;
    }
    // Raised only once a session is known; on the early return above, no answer would come to
    // lower it.
    setIsRunningSearchExpeditionsEnCours(true);

    auto filter = QSharedPointer<domain::ExpeditionFilter>::create();
    filter->setTypePrestationCommerciale(
        QVariant(domain::field::items(current->typePrestationCommerciale())));
    filter->setCodeFiliale(current->codeMarque());
    filter->setLangue(current->langue());
    filter->setLogin(current->identifiant());
    filter->setPassword(current->motDePasse());
    // Read once, so both ends of the range come from the same moment: a search on 15 May runs from
    // 15 February to 15 May.
    const QDateTime now = QDateTime::currentDateTime();
    filter->setStartDate(shell::DateUtils::dateAdd(shell::DateUtils::MONTH, -3, now));
    filter->setEndDate(now);
    filter->setExpeditions(m_listExpeEnCours);
    filter->setIsDirectAno(current->isDirectAno());
    // Returns have no service call of their own: they go through findAllByFilterDTOSuivi, and this
    // field sets them apart from a search for all kinds.
    filter->setIsRetours(m_isAffineRet);

    auto* facade = domain::ExpeditionServiceFacade::getInstance();
    // The lambda captures local variables by reference, so it must run before this method returns.
    m_expeRequest.send(filter, [&]() -> framework::ITarvelNotificationPtr {
        if (m_isAffineEnl) return facade->findEnlevementsHorsSiteByFilterDTOSuivi(filter.data());
        if (m_isAffineExp) return facade->findMesExpeditionsByFilterDTOSuivi(filter.data());
        return facade->findAllByFilterDTOSuivi(filter.data());
    });
}

void SuiviExpeditionPM::onFindAllByFilterDTOResult(
    const QVariant& answer, const QSharedPointer<domain::ExpeditionServiceMessage>& message) {
    // Only the answer to the latest shipment request is applied: an older one (overlapping
    // requests, a kind changed meanwhile) is dropped.
    if (!m_expeRequest.settle(message.data())) return;
    // Lowered before the checks below, so neither a missing session nor an unusable answer leaves
    // the screen waiting.
    setIsRunningSearchExpeditionsEnCours(false);
    const auto current = session();
    if (!current) return;  // signed off meanwhile: nothing is applied
    domain::PagedResultDTO* page = nullptr;
    if (!shell::model::pageOf(answer, page)) {
        qCWarning(lcTracking) << "A shipment answer that is not a page of results was left aside";
        setListExpeEnCoursFailed(true);
        return;
    }

    // A null page can pass the check above; it is merged as an absent result.
    const QVariant results = page ? page->results() : QVariant();
    const auto merged = shell::ShipmentMerge::of(
        results, m_listExpeEnCours, shell::model::listLimit(*current, UserSession::NUM_EXPE));
    const QVariantList fresh = merged.freshSince(current->lastDisconnect());
    shell::ShipmentMerge::prepare(merged.list, *current);
    setListExpeEnCours(merged.list);
    // Announced after the list is installed, so whoever reacts finds the new shipments in it.
    m_access.announce(fresh);
}

void SuiviExpeditionPM::onFindAllByFilterDTOFault(
    const QVariant&, const QSharedPointer<domain::ExpeditionServiceMessage>& message) {
    // The fault of a superseded request ends here: the newer one is still running, so neither its
    // running flag nor the failure flag may change.
    if (!m_expeRequest.settle(message.data())) return;
    setIsRunningSearchExpeditionsEnCours(false);
    // The list stays as it was; the screen tells when that is an emptied one.
    if (session()) setListExpeEnCoursFailed(true);
}

// --- notices of one shipment

void SuiviExpeditionPM::setCurrentTypeInfo(const QString& value) {
    if (shell::model::sameValue(m_currentTypeInfo, value)) return;
    m_currentTypeInfo = value;
    setListSuiviNotif(QVariantList());
    if (m_isLogged) findSuiviExpeNotif();
    emit currentTypeInfoChanged();
}

// Assigning currentRefuniexp sends nothing by itself, so a caller sets it first and then calls
// this.
void SuiviExpeditionPM::findSuiviExpeNotif() {
    const auto current = session();
    if (!current) return;
    setIsRunningSearchExpeNotif(true);

    auto filter = shell::model::shipmentNoticesFilter(*current, m_currentTypeInfo, currentRefuniexp,
                                                      m_listSuiviNotif);

    auto* facade = domain::SuiviExpeditionServiceFacade::getInstance();
    m_notifRequest.send(filter, [&] { return facade->findInfoDestiSuivi(filter.data()); });
}

void SuiviExpeditionPM::onFindSuiviExpeNotif(
    const QVariant& notices, const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message) {
    // Only the answer to the latest notice request is applied (a quick change of type
    // sends a new one).
    if (!m_notifRequest.settle(message.data())) return;
    setIsRunningSearchExpeNotif(false);
    const auto current = session();
    if (!current) return;
    if (!shell::model::isListAnswer(notices)) {
        qCWarning(lcTracking) << "A notice answer that is not a list was left aside";
        setListSuiviNotifFailed(true);
        return;
    }
    // Merges with the list held now, not the one sent in the filter: if it was emptied meanwhile,
    // the old notices do not return from here.
    setListSuiviNotif(shell::ArrayUtil::mergeArrayCollections(
        domain::field::normalized(notices), m_listSuiviNotif,
        shell::model::listLimit(*current, UserSession::NUM_INFOD)));
}

void SuiviExpeditionPM::onFindSuiviExpeNotifFault(
    const QVariant&, const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message) {
    if (!m_notifRequest.settle(message.data())) return;
    setIsRunningSearchExpeNotif(false);
    if (session()) setListSuiviNotifFailed(true);
}

}  // namespace nimbi::tracking
