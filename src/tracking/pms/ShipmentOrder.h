#pragma once

#include <QString>
#include <QVariant>

namespace nimbi::tracking {

// The order in which the search results are shown, chosen by the user on the
// results screen: by receipt date, by receipt number or by the name the row
// shows (the consignee, or the relay point's contact), newest or highest first
// or the other way round.
//
// The sort is stable: shipments that compare equal keep the order the list
// had (the portal's, then the merge's). A shipment without the key (no date,
// no number, no name) goes after all the others, whichever the direction.
class ShipmentOrder {
public:
    static inline const QString BY_DATE = QStringLiteral("date");
    static inline const QString BY_RECEPISSE = QStringLiteral("recepisse");
    static inline const QString BY_DESTINATAIRE = QStringLiteral("destinataire");

    static bool isKey(const QString& key);

    // `list` (a list of shared shipment records, or of plain objects) as a new
    // list in the order of `key`; entries that are not shipments go last, in
    // their order. An unknown key leaves the order as it is.
    static QVariantList sorted(const QVariant& list, const QString& key, bool descending);
};

}  // namespace nimbi::tracking
