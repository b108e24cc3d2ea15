#include "tracking/pms/ShipmentOrder.h"

#include "domain/model/Expedition.h"
#include "platform/ui/RecordListModel.h"

#include <QCollator>

#include <algorithm>
#include <optional>

namespace nimbi::tracking {

bool ShipmentOrder::isKey(const QString& key) {
    return key == BY_DATE || key == BY_RECEPISSE || key == BY_DESTINATAIRE;
}

QVariantList ShipmentOrder::sorted(const QVariant& list, const QString& key, bool descending) {
    const QVariantList entries = list.toList();
    if (!isKey(key)) return entries;
    // Each entry's key, read once: a date in milliseconds or a text; none when
    // the shipment has no such value (or the entry is no shipment).
    struct Keyed {
        QVariant entry;
        std::optional<qint64> date;
        QString text;
        bool hasKey = false;
    };
    QList<Keyed> keyed;
    keyed.reserve(entries.size());
    for (const QVariant& entry : entries) {
        Keyed k{entry, std::nullopt, QString(), false};
        if (const auto* e =
                qobject_cast<const domain::Expedition*>(ui::RecordListModel::objectOf(entry))) {
            if (key == BY_DATE) {
                if (e->datrcp().isValid()) k.date = e->datrcp().toMSecsSinceEpoch();
                k.hasKey = k.date.has_value();
            } else {
                k.text = (key == BY_RECEPISSE ? e->recepisse()
                          : e->isTopRelais()  ? e->nomctc()
                                              : e->nomdes())
                             .trimmed();
                k.hasKey = !k.text.isEmpty();
            }
        }
        keyed.append(k);
    }
    // Numbers inside texts compare as numbers ("R9" before "R10"), letters
    // without regard to case or accents. The C locale's collator knows
    // neither, so a process without a language sorts as English does.
    QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale());
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.hasKey != b.hasKey) return a.hasKey;
        if (!a.hasKey) return false;
        const int order = a.date ? (*a.date < *b.date   ? -1
                                    : *a.date > *b.date ? 1
                                                        : 0)
                                 : collator.compare(a.text, b.text);
        return descending ? order > 0 : order < 0;
    });
    QVariantList out;
    out.reserve(keyed.size());
    for (const Keyed& k : keyed) out.append(k.entry);
    return out;
}

}  // namespace nimbi::tracking
