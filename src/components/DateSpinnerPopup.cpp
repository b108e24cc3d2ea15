#include "components/DateSpinnerPopup.h"

#include "components/DatePickerEvent.h"
#include "platform/events/EventDispatcher.h"

#include <algorithm>

namespace nimbi::components {

DateSpinnerPopup::DateSpinnerPopup(QQuickItem* parent) : ui::PopupHost(parent) {
    setCentred(true);
}

QList<ui::SkinHost::PartSpec> DateSpinnerPopup::skinParts() const {
    auto parts = ui::PopupHost::skinParts();
    parts.append({"currentDateLabel", false, PartKind::Item});
    parts.append({"okButton", false, PartKind::Item});
    parts.append({"cancelButton", false, PartKind::Item});
    return parts;
}

void DateSpinnerPopup::setLocaleVariable(const QString& locale) {
    if (localeVariable_ == locale) return;
    localeVariable_ = locale;
    emit localeVariableChanged();
}

void DateSpinnerPopup::setCurrentDate(const QDateTime& date) {
    if (date == currentDate_ && date.isValid() == currentDate_.isValid()) return;
    const int days = daysInMonth();
    currentDate_ = date;
    const QDate d = date.date();
    day_ = d.isValid() ? d.day() : 0;
    month_ = d.isValid() ? d.month() - 1 : 0;
    year_ = d.isValid() ? d.year() : 0;
    emit currentDateChanged();
    if (daysInMonth() != days) emit daysInMonthChanged();
}

int DateSpinnerPopup::daysInMonth() const {
    const QDate first(year_, month_ + 1, 1);
    return first.isValid() ? first.daysInMonth() : 31;
}

void DateSpinnerPopup::setYearMonthDay(int year, int month, int day) {
    month = std::clamp(month, 0, 11);
    const QDate first(year, month + 1, 1);
    if (!first.isValid()) return;
    const QDate date(year, month + 1, std::clamp(day, 1, first.daysInMonth()));
    const QTime time = currentDate_.isValid() ? currentDate_.time() : QTime(0, 0);
    setCurrentDate(QDateTime(date, time));
}

void DateSpinnerPopup::accept() {
    const QDateTime date = currentDate_;
    emit datePickerSet(date);
    DatePickerEvent event(DatePickerEvent::DATE_PICKER_SET);
    event.setDate(date);
    events::EventDispatcher::dispatchEvent(this, event);
}

void DateSpinnerPopup::cancel() {
    emit datePickerCancel();
    DatePickerEvent event(DatePickerEvent::DATE_PICKER_CANCEL);
    events::EventDispatcher::dispatchEvent(this, event);
}

}  // namespace nimbi::components
