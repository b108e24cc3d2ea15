#pragma once

#include "domain/model/PagedResultDTO.h"
#include "domain/model/filters/SuiviExpeditionFilter.h"
#include "domain/model/user/UserSession.h"
#include "platform/container/HandlerArguments.h"
#include "platform/remoting/Fault.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>

#include <cmath>
#include <limits>

namespace nimbi::shell {

// Small rules that the list presentation models share.
namespace model {

// The list size of a web parameter ("EXTRACT_..."), as the merge takes it: the whole
// part of the number; 20 for a parameter that is missing or not a number; 0, no cut,
// for 0, a negative number or a fraction below 1 (a server's setting for "no limit").
inline int listLimit(const domain::UserSession& session, const QString& key) {
    const double value = session.getNum(key);
    if (std::isnan(value)) return int(domain::UserSession::DEFAULT_NUM);
    if (value < 1) return 0;
    if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return int(value);
}

// The refresh period of a web parameter ("REFRESH_..."), in timer milliseconds: 60 s for
// a parameter that is missing, not a number, infinite or under 1 s (0 and negative
// included); a period longer than a timer takes is cut to the longest one.
inline int refreshIntervalMs(const domain::UserSession& session, const QString& key) {
    double seconds = session.getTimer(key);
    if (std::isnan(seconds) || seconds < 1 || std::isinf(seconds))
        seconds = domain::UserSession::DEFAULT_TIMER_SECONDS;
    const double ms = seconds * 1000.0;
    if (ms >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return int(ms);
}

// An item is new when its date is strictly later than the user's last disconnection; an
// item without a date never is, and without a last disconnection every dated item is.
inline bool isAfter(const QDateTime& date, const QDateTime& lastDisconnect) {
    if (!date.isValid()) return false;
    if (!lastDisconnect.isValid()) return true;
    return date > lastDisconnect;
}

// Exact comparison of two untyped values, type included: an absent value, the empty text
// and a text are three different values.
inline bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isValid() != b.isValid()) return false;
    if (!a.isValid()) return true;
    return a.metaType() == b.metaType() && a == b;
}

// The page of a shipment answer, in `page`: null for an empty answer. False for an answer
// of any other kind, which the models leave aside.
inline bool pageOf(const QVariant& answer, domain::PagedResultDTO*& page) {
    page = nullptr;
    if (container::detail::isNullAnswer(answer)) return true;
    page = qobject_cast<domain::PagedResultDTO*>(container::detail::objectOf(answer));
    return page != nullptr;
}

// Whether a list answer is one: a list, or nothing (an empty answer). An answer of any
// other kind is a failed request, which the models do not take for an empty list.
inline bool isListAnswer(const QVariant& answer) {
    if (container::detail::isNullAnswer(answer)) return true;
    return domain::field::normalized(answer).metaType() == QMetaType::fromType<QVariantList>();
}

// The fault of a failed request: the remote call's fault, or, for a request whose command
// could not start, a client fault without details (what went wrong is logged by the
// container, not shown).
inline remoting::Fault faultOf(const QVariant& error) {
    if (error.metaType() == QMetaType::fromType<remoting::Fault>())
        return error.value<remoting::Fault>();
    remoting::Fault fault;
    fault.faultCode = QStringLiteral("Client.Error.RequestNotStarted");
    return fault;
}

// The caller context with which a model signs the messages it sends.
inline QVariant contextOf(QObject* model) {
    return QVariant::fromValue(model);
}

// The request for the notices of one shipment: the user's credentials, the notice
// type, the shipment and the notices already held, 20 at the most.
inline QSharedPointer<domain::SuiviExpeditionFilter> shipmentNoticesFilter(
    const domain::UserSession& session, const QString& typeInfo, double refuniexp,
    const QVariant& held) {
    auto filter = QSharedPointer<domain::SuiviExpeditionFilter>::create();
    filter->setLogin(session.identifiant());
    filter->setPassword(session.motDePasse());
    filter->setTypeInfoDesti(typeInfo);
    filter->setShipmentRefuniexp(refuniexp);
    filter->setInfosDesti(held);
    filter->setNb(20);
    return filter;
}

}  // namespace model

}  // namespace nimbi::shell
