/*
 * Keeps a stored date, a button and a spinner pop-up in step through one flag, shown_. Opening
 * gives the pop-up the date and starts the stage watch; OK, cancel and a close from elsewhere all
 * run closePicker(), which undoes both. Skin parts come and go through attachPart() and
 * detachPart(), so popup_ can be null and is tested before use.
 */
#include "components/VersatileDatePicker.h"

#include "components/DateSpinnerPopup.h"
#include "platform/events/EventDispatcher.h"
#include "platform/i18n/ResourceManager.h"

#include <QLocale>

namespace nimbi::components {

VersatileDatePicker::VersatileDatePicker(QQuickItem* parent) : ui::SkinHost(parent) {
    connect(this, &VersatileDatePicker::dateSelected, this,
            &VersatileDatePicker::dateStringChanged);
    // The text is computed on each read, so a switch of locale only has to announce it for
    // bindings to read it again.
    connect(i18n::ResourceManager::getInstance(), &i18n::ResourceManager::localeChainChanged, this,
            &VersatileDatePicker::dateStringChanged);
}

VersatileDatePicker::~VersatileDatePicker() {
    stageWatch_.stop();
}

QList<ui::SkinHost::PartDeclaration> VersatileDatePicker::skinParts() const {
    auto parts = SkinHost::skinParts();
    parts.append({"txtDate", true, PartKind::Item});
    parts.append({"bmp", true, PartKind::Item});
    parts.append({"datePicker", true, PartKind::Item});
    return parts;
}

void VersatileDatePicker::attachPart(const QByteArray& name, QObject* part) {
    SkinHost::attachPart(name, part);
    if (name == "bmp") {
        // The slot is named by text and looked up at run time: renaming onButtonPressed() without
        // this line still compiles, but the button stops working.
        ui::connectClicked(part, this, SLOT(onButtonPressed()));
    } else if (name == "datePicker") {
        popup_ = qobject_cast<DateSpinnerPopup*>(part);
        // A part of another type leaves popup_ null, and openPicker() then does nothing.
        if (!popup_) return;
        connect(popup_, &DateSpinnerPopup::datePickerSet, this, &VersatileDatePicker::onDateSet);
        connect(popup_, &DateSpinnerPopup::datePickerCancel, this,
                &VersatileDatePicker::onCancelled);
        connect(popup_, &ui::PopupHost::closed, this, &VersatileDatePicker::onPopupClosed);
    }
}

void VersatileDatePicker::detachPart(const QByteArray& name, QObject* part) {
    SkinHost::detachPart(name, part);
    if (name == "bmp") {
        ui::disconnectClicked(part, this);
    } else if (name == "datePicker") {
        // Disconnecting and clearing popup_ come first, so the closePicker() reached below resets
        // the flag and the watch without calling into the departing part.
        if (popup_) disconnect(popup_, nullptr, this, nullptr);
        popup_ = nullptr;
        onPopupClosed();
    }
}

QDateTime VersatileDatePicker::date() const {
    // The present moment is never stored: each read gives a later one, and hasDate() stays false.
    return date_.isValid() ? date_ : QDateTime::currentDateTime();
}

void VersatileDatePicker::setDate(const QDateTime& date) {
    // Every write is announced, the same date again too.
    date_ = date;
    emit dateSelected();
    events::EventDispatcher::dispatchEvent(this, DATE_SELECTED);
}

QString VersatileDatePicker::dateString() const {
    const QLocale locale(i18n::ResourceManager::getInstance()->locale());
    return locale.toString(date().date(), QLocale::ShortFormat);
}

void VersatileDatePicker::onButtonPressed() {
    togglePicker();
}

void VersatileDatePicker::togglePicker() {
    if (shown_)
        closePicker();
    else
        openPicker();
}

void VersatileDatePicker::openPicker() {
    if (shown_ || !popup_ || !window()) return;
    // Over the application, not modal: the rest of the screen stays usable.
    popup_->open(this, false);
    // The pop-up may not have opened; shown_ is set only once it has, so the flag never claims a
    // list of signals is still to come.
    if (!popup_->isOpen()) return;
    popup_->setCurrentDate(date());
    shown_ = true;
    emit datePickerShownChanged();
    stageWatch_.watch(this, [this] { onStageLeft(); });
}

void VersatileDatePicker::closePicker() {
    if (!shown_) return;
    // Cleared before close(), because the pop-up's closed signal leads back here through
    // onPopupClosed() and must stop at the test above.
    shown_ = false;
    emit datePickerShownChanged();
    stageWatch_.stop();
    if (popup_) popup_->close();
}

void VersatileDatePicker::onDateSet(const QDateTime& date) {
    if (!shown_) return;
    // Stored before closing, so dateSelected handlers still see datePickerShown as true.
    setDate(date);
    closePicker();
}

void VersatileDatePicker::onCancelled() {
    closePicker();
}

void VersatileDatePicker::onPopupClosed() {
    // Closed by someone else: the field follows.
    closePicker();
}

void VersatileDatePicker::onStageLeft() {
    if (!shown_) return;
    // With a pop-up present, shown_ is left alone here: the pop-up's own signals lead to
    // closePicker().
    if (popup_)
        popup_->cancel();
    else
        closePicker();
}

}  // namespace nimbi::components
