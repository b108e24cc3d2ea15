/*
 * Builds one button per data item from the skin's factories and keeps the selection in step with
 * them. Changes to the data or the factories go through rebuild(), which drops the old buttons and
 * makes new ones; a change of dataGroup only moves the existing ones. Entry i of buttons_ belongs
 * to entry i of items_, and clicks and selection rely on that match. Selection requests from code
 * and clicks meet in select(), which applies the requireSelection rule, updates the buttons and
 * then emits the signals.
 */
#include "platform/ui/ButtonBarHost.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuickWindow>

namespace nimbi::ui {

ButtonBarHost::ButtonBarHost(QQuickItem* parent) : SkinHost(parent) {}

QList<SkinHost::PartDeclaration> ButtonBarHost::skinParts() const {
    auto parts = SkinHost::skinParts();
    parts.append({"dataGroup", false, PartKind::Item});
    parts.append({"firstButton", false, PartKind::Component});
    parts.append({"middleButton", true, PartKind::Component});
    parts.append({"lastButton", false, PartKind::Component});
    return parts;
}

void ButtonBarHost::attachPart(const QByteArray& name, QObject* part) {
    SkinHost::attachPart(name, part);
    if (name == "dataGroup") {
        dataGroup_ = qobject_cast<QQuickItem*>(part);
        // Buttons made before the group arrived move into it without being rebuilt, so they keep
        // their state.
        for (const auto& b : buttons_)
            if (b) b->setParentItem(dataGroup_ ? dataGroup_.data() : this);
        return;
    }
    auto* factory = qobject_cast<QQmlComponent*>(part);
    if (name == "firstButton")
        first_ = factory;
    else if (name == "middleButton")
        middle_ = factory;
    else if (name == "lastButton")
        last_ = factory;
    else
        return;
    // A new skin brings its factories one by one: the buttons are made once,
    // when it has given them all.
    if (!skinArriving()) rebuild();
}

// The rebuild that attachPart() held back while the skin was arriving happens here.
void ButtonBarHost::skinAttached() {
    SkinHost::skinAttached();
    rebuild();
}

void ButtonBarHost::detachPart(const QByteArray& name, QObject* part) {
    SkinHost::detachPart(name, part);
    if (name == "dataGroup") {
        dataGroup_ = nullptr;
        for (const auto& b : buttons_)
            if (b) b->setParentItem(this);
        return;
    }
    if (name == "firstButton")
        first_ = nullptr;
    else if (name == "middleButton")
        middle_ = nullptr;
    else if (name == "lastButton")
        last_ = nullptr;
    else
        return;
    // Buttons of the lost factory must go. Without middleButton, rebuild() leaves the bar empty;
    // without firstButton or lastButton, middleButton takes over.
    rebuild();
}

void ButtonBarHost::setDataProvider(const QVariant& items) {
    const int oldIndex = selectedIndex_;
    dataProvider_ = items;
    items_ = items.toList();
    // A list of QObject pointers may not convert through toList(), so it is unpacked item by item
    // into variants.
    if (items_.isEmpty() && items.canConvert<QObjectList>())
        for (QObject* o : items.value<QObjectList>()) items_.append(QVariant::fromValue(o));
    emit dataProviderChanged();
    rebuild();
    // The index survives a change of data if it still fits. With index 3 and a new list of 2 items
    // it becomes -1, or 0 when a selection is required.
    if (selectedIndex_ >= items_.size()) selectedIndex_ = -1;
    if (requireSelection_ && selectedIndex_ < 0 && !items_.isEmpty()) selectedIndex_ = 0;
    // rebuild() marked the buttons with the old index, so they are marked again after the
    // correction.
    applySelection();
    // The item at the same index is another item: selectedItem changed.
    if (oldIndex != selectedIndex_ || selectedIndex_ >= 0) emit selectedIndexChanged();
}

void ButtonBarHost::setSelectedIndex(int index) {
    select(index, false);
}

void ButtonBarHost::setSelectedItem(const QVariant& item) {
    // An item that is not in the list gives -1, a request to clear the selection; among equal
    // items the first is chosen.
    select(int(items_.indexOf(item)), false);
}

void ButtonBarHost::setRequireSelection(bool on) {
    if (requireSelection_ == on) return;
    requireSelection_ = on;
    emit requireSelectionChanged();
    // Turning the rule on fills an empty selection with the first item and does not emit change();
    // turning it off leaves the selection as it is.
    if (on && selectedIndex_ < 0 && !items_.isEmpty()) select(0, false);
}

QQuickItem* ButtonBarHost::buttonAt(int index) const {
    return index >= 0 && index < buttons_.size() ? buttons_[index].data() : nullptr;
}

// A single item counts as first, not last: for one item, index 0 takes firstButton, or
// middleButton if that is missing, but not lastButton.
QQmlComponent* ButtonBarHost::factoryFor(int index) const {
    if (index == 0 && first_) return first_;
    if (index == items_.size() - 1 && index > 0 && last_) return last_;
    return middle_;
}

void ButtonBarHost::clearButtons() {
    for (const auto& b : buttons_)
        if (b) {
            // The button leaves the scene at once but is deleted later, since a rebuild can be
            // triggered from within that button's own click signal.
            b->setParentItem(nullptr);
            b->deleteLater();
        }
    buttons_.clear();
}

void ButtonBarHost::rebuild() {
    clearButtons();
    if (!middle_ || items_.isEmpty()) return;
    QQmlContext* context = qmlContext(this);
    for (int i = 0; i < items_.size(); ++i) {
        QQmlComponent* factory = factoryFor(i);
        // Creation is split in two so that the parent and the item's data are set before
        // completeCreate() finishes the component and its onCompleted handlers run.
        QObject* made =
            factory->beginCreate(factory->creationContext() ? factory->creationContext() : context);
        auto* button = qobject_cast<QQuickItem*>(made);
        if (!button) {
            if (made) {
                // A creation that was begun has to be completed even for an object that is thrown
                // away.
                factory->completeCreate();
                delete made;
            }
            qmlWarning(this) << "a button factory made no Item";
            // The null entry keeps later buttons at the index of their items.
            buttons_.append(nullptr);
            continue;
        }
        button->setParent(this);
        button->setParentItem(dataGroup_ ? dataGroup_.data() : this);
        assignItem(button, items_[i], i);
        factory->completeCreate();
        connectClicked(button, this, SLOT(onButtonClicked()));
        buttons_.append(button);
    }
    applySelection();
}

// Writes only properties the button declares, so a plain Item works as a button too. An object or
// map without a label gives an invalid variant, and the button then keeps its own label; other
// values are shown as text.
void ButtonBarHost::assignItem(QQuickItem* button, const QVariant& item, int) {
    if (button->metaObject()->indexOfProperty("toggle") >= 0) button->setProperty("toggle", false);
    if (button->metaObject()->indexOfProperty("itemData") >= 0)
        button->setProperty("itemData", item);
    QVariant label;
    if (QObject* o = item.value<QObject*>())
        label = o->property("label");
    else if (item.canConvert<QVariantMap>() && item.typeId() == QMetaType::QVariantMap)
        label = item.toMap().value(QStringLiteral("label"));
    else
        label = item.toString();
    if (label.isValid() && button->metaObject()->indexOfProperty("label") >= 0)
        button->setProperty("label", label);
}

void ButtonBarHost::onButtonClicked() {
    const int index = int(buttons_.indexOf(qobject_cast<QQuickItem*>(sender())));
    // Clicks from a button no longer in the list are ignored.
    if (index < 0) return;
    if (index == selectedIndex_) {
        if (!requireSelection_)
            select(-1, true);
        else
            applySelection();  // a toggle button must not clear itself
        return;
    }
    select(index, true);
}

// Any index out of range means "none". When a selection is required and there are items, such a
// request is refused: the buttons are marked again with the current index and no signal is
// emitted.
void ButtonBarHost::select(int index, bool byUser) {
    if (index < -1 || index >= items_.size()) index = -1;
    if (index < 0 && requireSelection_ && !items_.isEmpty()) {
        applySelection();
        return;
    }
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    // Done before the signals, so that their handlers find the buttons already showing the new
    // selection.
    applySelection();
    emit selectedIndexChanged();
    if (byUser) emit change();
}

void ButtonBarHost::applySelection() {
    for (int i = 0; i < buttons_.size(); ++i)
        if (QQuickItem* b = buttons_[i]; b && b->metaObject()->indexOfProperty("selected") >= 0)
            b->setProperty("selected", i == selectedIndex_);
}

}  // namespace nimbi::ui
