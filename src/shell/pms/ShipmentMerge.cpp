/*
 * Merges a shipment answer into the held list in two passes: the keys of the answer are collected
 * first, then the held items are filtered against them. The uncut answer is kept beside the merged
 * list, and freshSince reads only that. The prepare step is separate and changes the shipments
 * themselves, not the list.
 */
#include "shell/pms/ShipmentMerge.h"

#include "domain/model/Expedition.h"
#include "domain/model/user/UserSession.h"
#include "shell/nimbiutils/ArrayUtil.h"
#include "shell/nimbiutils/MobileUtil.h"
#include "shell/pms/ListModelRules.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <utility>

namespace nimbi::shell {

namespace {

using Key = std::pair<double, double>;

// The identity of a shipment, or nothing when a reference is missing: a missing (NaN)
// reference matches no other shipment.
bool keyOf(const domain::Expedition* e, Key& key) {
    // Without this test a NaN would enter the hash set, where it could not be found again.
    if (!e || std::isnan(e->refunienl()) || std::isnan(e->refuniexp())) return false;
    // + 0.0 makes -0 and 0 the same key, as they compare equal.
    key = {e->refunienl() + 0.0, e->refuniexp() + 0.0};
    return true;
}

}  // namespace

ShipmentMerge ShipmentMerge::of(const QVariant& answer, const QVariant& held, int limit) {
    ShipmentMerge out;
    out.answer = domain::field::items(answer);

    QSet<Key> answered;
    answered.reserve(out.answer.size());
    for (const QVariant& item : std::as_const(out.answer)) {
        Key key;
        if (keyOf(qobject_cast<domain::Expedition*>(domain::field::objectOf(item)), key))
            answered.insert(key);
    }
    QVariantList leftovers;
    const QVariantList former = domain::field::items(held);
    leftovers.reserve(former.size());
    for (const QVariant& item : former) {
        Key key;
        const auto* shipment = qobject_cast<domain::Expedition*>(domain::field::objectOf(item));
        // An item that is no shipment or lacks a reference has no key and is kept, since nothing
        // shows that the answer repeats it.
        if (keyOf(shipment, key) && answered.contains(key)) continue;
        leftovers.append(item);
    }
    // The answer goes first, so the cut falls on former shipments before new ones. Answer A, B
    // with held B, C, D and limit 3 leaves C, D over and gives A, B, C.
    out.list = ArrayUtil::mergeArrayCollections(QVariant(out.answer), QVariant(leftovers), limit);
    return out;
}

QVariantList ShipmentMerge::freshSince(const QDateTime& lastDisconnect) const {
    QVariantList fresh;
    // Reads the answer, not the list, so a shipment that the limit cut off still counts as fresh.
    for (const QVariant& item : answer) {
        const auto* shipment = qobject_cast<domain::Expedition*>(domain::field::objectOf(item));
        if (shipment && model::isAfter(shipment->clDateHorsSit(), lastDisconnect))
            fresh.append(item);
    }
    return fresh;
}

void ShipmentMerge::prepare(const QVariantList& list, const domain::UserSession& session) {
    // Platform and labels are read once, so all shipments of one pass get the same values.
    const bool mobile = MobileUtil::isMobile();
    const QVariant labels = session.libellesEtatDTO();
    for (const QVariant& item : list) {
        if (auto* shipment = qobject_cast<domain::Expedition*>(domain::field::objectOf(item))) {
            shipment->setIsMobile(mobile);
            shipment->setLibellesEtatDTO(labels);
        }
    }
}

}  // namespace nimbi::shell
