#include "tracking/pms/ExpeditionPM.h"

#include "domain/commands/ExpeditionServiceFacade.h"
#include "domain/commands/SuiviExpeditionServiceFacade.h"
#include "domain/messages/ApplicationMessage.h"
#include "domain/messages/ExpeditionServiceMessage.h"
#include "domain/messages/SuiviExpeditionServiceMessage.h"
#include "domain/model/PagedResultDTO.h"
#include "domain/model/filters/ExpeditionFilter.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"
#include "domain/model/user/UserSession.h"
#include "shell/nimbiutils/ArrayUtil.h"
#include "shell/nimbiutils/ErrorManager.h"
#include "shell/pms/ListModelRules.h"
#include "shell/pms/RecordIdentity.h"
#include "shell/pms/ShipmentMerge.h"
#include "shell/util/DravonConstants.h"
#include "tracking/pms/ShipmentOrder.h"
#include "tracking/pms/SuiviExpeditionPM.h"

#include <QJSValue>
#include <QMetaProperty>

#include <utility>

namespace nimbi::tracking {

using domain::UserSession;
using shell::DravonConstants;

namespace {

QString kindOf(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<QString>() ? value.toString() : QString();
}

// The server's own error texts travel in the exception's "listErrorMessage".
const QString LIST_ERROR_MESSAGE = QStringLiteral("listErrorMessage");

}  // namespace

ExpeditionPM::ExpeditionPM(QObject* parent)
    : QObject(parent),
      currentRefuniexp(domain::field::NOT_A_NUMBER),
      m_resultSort(ShipmentOrder::BY_DATE),
      m_refreshTimer(
          UserSession::TIMER_EXPE_S, [this] { return m_expeRequest.awaited(); },
          [this] { refreshExpeditions(); }),
      m_access(this, userInfos, dispatcher) {
    m_listExpeModel = new ui::RecordListModel(shell::identity::shipment, this);
    m_listSuiviNotifModel = new ui::RecordListModel(shell::identity::notice, this);
}

ExpeditionPM::~ExpeditionPM() = default;

void ExpeditionPM::setCurrentSearchState(const QString& state) {
    if (m_currentSearchState == state) return;
    m_currentSearchState = state;
    emit currentSearchStateChanged();
}

void ExpeditionPM::setCurrentExpeState(const QString& state) {
    if (m_currentExpeState == state) return;
    m_currentExpeState = state;
    emit currentExpeStateChanged();
}

void ExpeditionPM::setCurrentErrorMessage(const QString& text) {
    if (shell::model::sameValue(m_currentErrorMessage, text)) return;
    m_currentErrorMessage = text;
    emit currentErrorMessageChanged();
}

void ExpeditionPM::setListExpe(const QVariant& list) {
    m_listExpe = list;
    // A new list is no longer what a failure left; the flag is down before the
    // screens hear of the list.
    const bool wasFailed = std::exchange(m_listExpeFailed, false);
    showListExpe();
    emit listExpeChanged();
    if (wasFailed) emit listExpeFailedChanged();
}

void ExpeditionPM::showListExpe() {
    // A new list of the same records: the rows that stay keep their delegates
    // and only move.
    m_listExpeModel->setList(
        ShipmentOrder::sorted(m_listExpe, m_resultSort, m_resultSortDescending));
}

void ExpeditionPM::setResultSort(const QString& key) {
    if (!ShipmentOrder::isKey(key)) {
        qCWarning(lcTracking).noquote() << "No such order of the results:" << key;
        return;
    }
    if (m_resultSort == key) return;
    m_resultSort = key;
    showListExpe();
    emit resultSortChanged();
}

void ExpeditionPM::setResultSortDescending(bool descending) {
    if (m_resultSortDescending == descending) return;
    m_resultSortDescending = descending;
    showListExpe();
    emit resultSortDescendingChanged();
}

void ExpeditionPM::setListSuiviNotif(const QVariant& list) {
    m_listSuiviNotif = list;
    m_listSuiviNotifModel->setList(list);
    const bool wasFailed = std::exchange(m_listSuiviNotifFailed, false);
    emit listSuiviNotifChanged();
    if (wasFailed) emit listSuiviNotifFailedChanged();
}

void ExpeditionPM::setListExpeFailed(bool value) {
    if (m_listExpeFailed == value) return;
    m_listExpeFailed = value;
    emit listExpeFailedChanged();
}

void ExpeditionPM::setListSuiviNotifFailed(bool value) {
    if (m_listSuiviNotifFailed == value) return;
    m_listSuiviNotifFailed = value;
    emit listSuiviNotifFailedChanged();
}

void ExpeditionPM::setIsRunningSearchExpeditions(bool value) {
    if (m_isRunningSearchExpeditions == value) return;
    m_isRunningSearchExpeditions = value;
    emit isRunningSearchExpeditionsChanged();
}

void ExpeditionPM::setIsRunningExpeResultNotif(bool value) {
    if (m_isRunningExpeResultNotif == value) return;
    m_isRunningExpeResultNotif = value;
    emit isRunningExpeResultNotifChanged();
}

void ExpeditionPM::endRefreshState() {
    if (m_currentExpeState == STATE_LOADING) setCurrentExpeState(STATE_NORMAL);
}

// --- search and refresh

void ExpeditionPM::searchExpeditions(const QSharedPointer<domain::ExpeditionFilter>& filter) {
    if (!filter) return;
    const auto current = session();
    if (!current) {
        qCDebug(lcTracking) << "No session: the search is not sent";
        return;
    }
    m_filter = filter;
    setCurrentSearchState(STATE_LOADING);
    filter->setLogin(current->identifiant());
    filter->setPassword(current->motDePasse());
    filter->setCodeFiliale(current->codeMarque());
    filter->setIsDirectAno(current->isDirectAno());
    filter->setIsRetours(kindOf(m_currentAffineValue) == DravonConstants::RET);
    send(false);
}

namespace {

// The filter's fields a screen may give: every written field but the object's name
// (the sign-in fields are the session's and are set again by the search).
bool isCriterion(const QMetaProperty& property) {
    return property.isWritable() && qstrcmp(property.name(), "objectName") != 0;
}

}  // namespace

void ExpeditionPM::searchExpeditions(const QVariant& criteria) {
    using domain::ExpeditionFilter;
    if (criteria.metaType() == QMetaType::fromType<QSharedPointer<ExpeditionFilter>>()) {
        searchExpeditions(criteria.value<QSharedPointer<ExpeditionFilter>>());
        return;
    }
    if (criteria.metaType() == QMetaType::fromType<domain::field::RecordPtr>()) {
        if (auto filter = qSharedPointerObjectCast<ExpeditionFilter>(
                criteria.value<domain::field::RecordPtr>())) {
            searchExpeditions(filter);
            return;
        }
    }
    auto filter = QSharedPointer<ExpeditionFilter>::create();
    const QMetaObject* meta = filter->metaObject();
    if (auto* source = qobject_cast<const ExpeditionFilter*>(domain::field::objectOf(criteria))) {
        // The screen's object stays the screen's: the model searches with a copy. The
        // kind's code is carried by the kind object, copied whole.
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!isCriterion(property) || qstrcmp(property.name(), "typeConsultation") == 0)
                continue;
            property.write(filter.data(), property.read(source));
        }
        searchExpeditions(filter);
        return;
    }
    const QVariant plain = criteria.metaType() == QMetaType::fromType<QJSValue>()
                               ? criteria.value<QJSValue>().toVariant()
                               : criteria;
    if (plain.metaType() != QMetaType::fromType<QVariantMap>()) {
        qCWarning(lcTracking) << "A search was asked with neither a filter nor a map of fields:"
                              << plain.metaType().name();
        return;
    }
    const QVariantMap fields = plain.toMap();
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        const int index = meta->indexOfProperty(it.key().toUtf8().constData());
        if (index < 0 || !isCriterion(meta->property(index)) ||
            !meta->property(index).write(filter.data(), it.value())) {
            qCWarning(lcTracking) << "A search was asked with a field the filter cannot take:"
                                  << it.key();
            return;
        }
    }
    searchExpeditions(filter);
}

void ExpeditionPM::refreshExpeditions() {
    if (!m_filter) return;
    // A refresh would supersede the search still awaited and lose it: it waits for the
    // next tick.
    if (m_awaitingSearch && m_expeRequest.awaited()) return;
    if (!session()) return;
    setCurrentExpeState(STATE_LOADING);
    m_filter->setExpeditions(m_listExpe);
    send(true);
}

void ExpeditionPM::send(bool refresh) {
    setIsRunningSearchExpeditions(true);
    m_awaitingSearch = !refresh;
    const QVariant context = QVariantMap{{CONTEXT_REFRESH, refresh}};
    const QString kind = kindOf(m_currentAffineValue);
    auto* facade = domain::ExpeditionServiceFacade::getInstance();
    domain::ExpeditionFilter* filter = m_filter.data();
    m_expeRequest.send(m_filter, [&]() -> framework::ITarvelNotificationPtr {
        if (kind == DravonConstants::ENLE)
            return facade->findEnlevementsHorsSiteByFilterDTOResult(filter, context);
        if (kind == DravonConstants::EXPE)
            return facade->findMesExpeditionsByFilterDTOResult(filter, context);
        return facade->findAllByFilterDTOResult(filter, context);
    });
}

void ExpeditionPM::onFindAllByFilterDTOResult(
    const QVariant& answer, const QSharedPointer<domain::ExpeditionServiceMessage>& message) {
    // Only the answer to the latest search or refresh is applied; an older one is dropped.
    if (!m_expeRequest.settle(message.data())) return;
    setIsRunningSearchExpeditions(false);
    endRefreshState();
    const auto current = session();
    if (!current) return;  // signed off meanwhile: nothing is applied
    domain::PagedResultDTO* page = nullptr;
    if (!shell::model::pageOf(answer, page)) {
        qCWarning(lcTracking) << "A shipment answer that is not a page of results was left aside";
        // A search would otherwise stay "loading": it failed, the list is kept.
        setListExpeFailed(true);
        if (!message->context().toMap().value(CONTEXT_REFRESH).toBool()) {
            setCurrentErrorMessage(
                shell::ErrorManager::getUnderstandableErrorMessage(remoting::Fault{}, true));
            setCurrentSearchState(STATE_ERROR);
        }
        return;
    }
    const QVariant context = message->context();
    if (!context.isValid()) return;

    const QVariant results = page ? page->results() : QVariant();
    if (context.toMap().value(CONTEXT_REFRESH).toBool()) {
        const auto merged = shell::ShipmentMerge::of(
            results, m_listExpe, shell::model::listLimit(*current, UserSession::NUM_EXPE));
        shell::ShipmentMerge::prepare(merged.list, *current);
        setListExpe(merged.list);
    } else {
        // A search lists every shipment it found, without a size limit.
        const QVariant list = domain::field::normalized(results);
        shell::ShipmentMerge::prepare(domain::field::items(list), *current);
        setListExpe(list);
        setCurrentSearchState(STATE_RESULT);
    }
}

void ExpeditionPM::onFindAllByFilterDTOFault(
    const QVariant& error, const QSharedPointer<domain::ExpeditionServiceMessage>& message) {
    if (!m_expeRequest.settle(message.data())) return;
    const remoting::Fault fault = shell::model::faultOf(error);
    setIsRunningSearchExpeditions(false);
    // Unlike a merged answer, a failed refresh would otherwise leave the refresh state
    // "loading" for good.
    endRefreshState();
    if (!session()) return;
    setListExpeFailed(true);
    // A lost session or an unavailable server signs the user off with its own notice
    // (the navigation hears every request's fault): no second one from the search.
    if (shell::ErrorManager::serverState(error) != shell::ErrorManager::ServerState::Other) {
        if (m_currentSearchState == STATE_LOADING) setCurrentSearchState(STATE_NORMAL);
        return;
    }

    if (shell::ErrorManager::hasMember(fault.rootCause, LIST_ERROR_MESSAGE)) {
        // The server's own words come first, even when it gave none.
        const QVariantList errors =
            domain::field::items(shell::ErrorManager::member(fault.rootCause, LIST_ERROR_MESSAGE));
        if (!errors.isEmpty()) {
            const QVariant first = errors.first();
            QVariant description =
                shell::ErrorManager::member(first, QStringLiteral("description"));
            if (!description.isValid()) {
                if (QObject* object = domain::field::objectOf(first))
                    description = object->property("description");
            }
            setCurrentErrorMessage(description.toString());
        }
    } else {
        const QString text = shell::ErrorManager::getUnderstandableErrorMessage(fault, true);
        if (!text.isEmpty()) setCurrentErrorMessage(text);
    }
    setCurrentSearchState(STATE_ERROR);
}

void ExpeditionPM::setCurrentAffineValue(const QVariant& value) {
    if (shell::model::sameValue(m_currentAffineValue, value)) return;
    m_currentAffineValue = value;
    if (m_filter && m_isLogged) searchExpeditions(m_filter);
    emit currentAffineValueChanged();
}

// --- sign-in and sign-off

void ExpeditionPM::reset() {
    stopTimer();
    m_expeRequest.forget();
    m_notifRequest.forget();
    m_awaitingSearch = false;
    // The filter holds the user's password: it goes with the user.
    m_filter.reset();
    setIsRunningSearchExpeditions(false);
    setIsRunningExpeResultNotif(false);
    setCurrentSearchState(STATE_NORMAL);
    setCurrentExpeState(STATE_NORMAL);
    setListExpe(QVariantList());
    setListSuiviNotif(QVariantList());
    // The next user starts from the usual order.
    setResultSort(ShipmentOrder::BY_DATE);
    setResultSortDescending(true);
}

void ExpeditionPM::onUserLogged(const QSharedPointer<domain::ApplicationMessage>&) {
    // A new user starts from nothing; no search is made until the form asks.
    reset();
    m_isLogged = true;
}

void ExpeditionPM::onUserUnLogged(const QSharedPointer<domain::ApplicationMessage>&) {
    m_isLogged = false;
    reset();
}

// --- notices of one shipment

void ExpeditionPM::setCurrentTypeInfo(const QString& value) {
    if (shell::model::sameValue(m_currentTypeInfo, value)) return;
    m_currentTypeInfo = value;
    setListSuiviNotif(QVariantList());
    if (m_isLogged) findSuiviExpeNotif();
    emit currentTypeInfoChanged();
}

void ExpeditionPM::findSuiviExpeNotif() {
    const auto current = session();
    if (!current) return;
    setIsRunningExpeResultNotif(true);
    auto filter = shell::model::shipmentNoticesFilter(*current, m_currentTypeInfo, currentRefuniexp,
                                                      m_listSuiviNotif);
    auto* facade = domain::SuiviExpeditionServiceFacade::getInstance();
    m_notifRequest.send(filter, [&] { return facade->findInfoDestiResult(filter.data()); });
}

void ExpeditionPM::_onFindSuiviExpeNotif(
    const QVariant& notices, const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message) {
    // The info pro model asks under the same selector: only this model's latest request
    // is applied here, whatever else arrives.
    if (!m_notifRequest.settle(message.data())) return;
    setIsRunningExpeResultNotif(false);
    const auto current = session();
    if (!current) return;
    if (!shell::model::isListAnswer(notices)) {
        qCWarning(lcTracking) << "A notice answer that is not a list was left aside";
        setListSuiviNotifFailed(true);
        return;
    }
    setListSuiviNotif(shell::ArrayUtil::mergeArrayCollections(
        domain::field::normalized(notices), m_listSuiviNotif,
        shell::model::listLimit(*current, UserSession::NUM_INFOD)));
}

void ExpeditionPM::onFindSuiviExpeNotifFault(
    const QVariant&, const QSharedPointer<domain::SuiviExpeditionServiceMessage>& message) {
    if (!m_notifRequest.settle(message.data())) return;
    setIsRunningExpeResultNotif(false);
    if (session()) setListSuiviNotifFailed(true);
}

}  // namespace nimbi::tracking
