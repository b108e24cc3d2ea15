#pragma once

#include <QDateTime>
#include <QVariant>
#include <QVariantList>

namespace nimbi::domain {
class UserSession;
}

namespace nimbi::shell {

// The merge of a shipment answer into the shipments held, as the shipment lists do it:
// the answer's shipments in the server's order, then the held shipments that the answer
// does not repeat (same refunienl and refuniexp) in their former order, cut from the end
// to the list size. A repeated shipment is listed once, as the answer's record.
struct ShipmentMerge {
    QVariantList list;    // the new list
    QVariantList answer;  // the answer's shipments, in order

    // `limit` 0 cuts nothing. A missing answer keeps every held shipment.
    static ShipmentMerge of(const QVariant& answer, const QVariant& held, int limit);

    // The answer's shipments whose clDateHorsSit is later than `lastDisconnect` (all the
    // dated ones without it), in answer order.
    QVariantList freshSince(const QDateTime& lastDisconnect) const;

    // Gives every shipment of `list` the platform test and the session's status labels.
    static void prepare(const QVariantList& list, const domain::UserSession& session);
};

}  // namespace nimbi::shell
