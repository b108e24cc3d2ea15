#pragma once

#include "platform/events/Event.h"

#include <QDateTime>

namespace nimbi::components {

// What the date spinner pop-up reports: OK with the chosen date
// ("datePickerSet"), or cancel ("datePickerCancel", no date). The date is also
// the event's field "date", for listeners that read fields.
class DatePickerEvent : public events::Event {
public:
    static inline const QString DATE_PICKER_SET = QStringLiteral("datePickerSet");
    static inline const QString DATE_PICKER_CANCEL = QStringLiteral("datePickerCancel");
    static inline const QString DATE_FIELD = QStringLiteral("date");

    explicit DatePickerEvent(const QString& type, bool bubbles = false, bool cancelable = false)
        : events::Event(type, bubbles, cancelable) {}

    std::unique_ptr<events::Event> clone() const override { return cloneAs(*this); }

    // The chosen date; invalid when none was given.
    QDateTime date() const { return field(DATE_FIELD).toDateTime(); }
    void setDate(const QDateTime& date) { setField(DATE_FIELD, date); }
};

}  // namespace nimbi::components
