/*
 * Keeps one date in two forms, the full currentDate_ and the separate day, month and year that the
 * wheels edit. Changes to a single field go through setYearMonthDay, which makes a real date of
 * them, and end in setCurrentDate, where the fields and signals are brought up to date. The
 * spinner itself is built once, when the component completes.
 */
#include "components/DateSpinnerPopup.h"

#include "components/DatePickerEvent.h"
#include "platform/events/EventDispatcher.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlInfo>

#include <algorithm>

namespace nimbi::components {

DateSpinnerPopup::DateSpinnerPopup(QQuickItem* parent) : ui::PopupHost(parent) {
    setCentred(true);
}

void DateSpinnerPopup::componentComplete() {
    ui::PopupHost::componentComplete();
    QQmlEngine* engine = qmlEngine(this);
    if (!engine || content_) return;
    QQmlComponent component(engine,
                            QUrl(QStringLiteral("qrc:/Nimbi/Components/DateSpinnerContent.qml")));
    QObject* made = component.createWithInitialProperties(
        {{QStringLiteral("popup"), QVariant::fromValue(this)}}, qmlContext(this));
    // Null both when creation failed and when the root object is not an item; only the second
    // leaves an object to delete.
    content_ = qobject_cast<QQuickItem*>(made);
    if (!content_) {
        delete made;
        qmlWarning(this) << "cannot make the spinner: " << component.errorString();
        return;
    }
    // The caller owns what the component creates, so the parent set here frees it along with the
    // pop-up.
    content_->setParent(this);
    QQmlListProperty<QObject> list = content();
    list.append(&list, content_);
    emit spinnerContentChanged();
}

void DateSpinnerPopup::setLocaleVariable(const QString& locale) {
    if (localeVariable_ == locale) return;
    localeVariable_ = locale;
    emit localeVariableChanged();
}

void DateSpinnerPopup::setCurrentDate(const QDateTime& date) {
    // Validity is compared too, so going from no date to a date, or back, counts as a change.
    if (date == currentDate_ && date.isValid() == currentDate_.isValid()) return;
    // Read before the fields change, because daysInMonth() computes from them. January to February
    // emits the signal, July to August (31 days each) does not.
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
    // There is no year 0, so while no date is set a new day or month alone is ignored.
    // setYear(2024) then gives 1 January 2024 at midnight.
    if (!first.isValid()) return;
    // From 31 January 2023, setMonth(1) gives 28 February 2023.
    const QDate date(year, month + 1, std::clamp(day, 1, first.daysInMonth()));
    const QTime time = currentDate_.isValid() ? currentDate_.time() : QTime(0, 0);
    setCurrentDate(QDateTime(date, time));
}

void DateSpinnerPopup::accept() {
    // Copied first, so the event carries the same date as the signal even if a slot changes the
    // current date.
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
