/*
 * Holds one selected entry, shows its label, and lets the user choose another from a modal pop-up
 * list. A provider goes through setSource, which turns it into rows, and the reload that follows
 * brings the count and the selected index up to date. While the list is open, listIndex_ is a
 * working mark separate from the selection; finishList either commits it through setSelectedItem
 * or drops it. The key listener and the stage watch live only as long as the list is shown.
 */
#include "components/VersatileComboBox.h"

#include "domain/model/user/Compte.h"
#include "domain/model/user/TypeConsultation.h"
#include "domain/model/user/TypePrestationCommerciale.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/KeyRouter.h"
#include "platform/ui/PopupHost.h"

#include <QJSValue>
#include <QSharedPointer>

namespace nimbi::components {

namespace {

// QML hands arrays over as script values; C++ lists may hold shared records.
QVariant plain(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant();
    // The bare pointer does not keep the record alive; for a C++ list of shared records, the copy
    // held in dataProvider_ does.
    if (value.metaType() == QMetaType::fromType<QSharedPointer<QObject>>())
        return QVariant::fromValue(value.value<QSharedPointer<QObject>>().data());
    return value;
}

QObject* objectOf(const QVariant& value) {
    // Testing the flag rather than one exact type accepts a pointer to any QObject subclass.
    return value.metaType().flags().testFlag(QMetaType::PointerToQObject) ? value.value<QObject*>()
                                                                          : nullptr;
}

bool isPointer(const QVariant& value) {
    // Tells a null record pointer from a plain value; objectOf returns nullptr for both.
    return value.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

// None, false, 0 and the empty text stand for "no entry".
bool isEmptyEntry(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return true;
    if (isPointer(value)) return objectOf(value) == nullptr;
    switch (value.metaType().id()) {
        case QMetaType::Bool:
            return !value.toBool();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            return value.toDouble() == 0;
        case QMetaType::QString:
            return value.toString().isEmpty();
        default:
            // Other types count as entries even when they hold nothing, an empty map for example.
            return false;
    }
}

// The same entry: the same object for records, an equal value otherwise.
bool sameEntry(const QVariant& a, const QVariant& b) {
    // Records are compared by address, so the same object matches whether its variant was typed as
    // QObject* or as a subclass. A record never equals a plain value.
    if (isPointer(a) || isPointer(b))
        return isPointer(a) && isPointer(b) && objectOf(a) == objectOf(b);
    // Two invalid variants do not match, so having no selection never finds a row.
    return a.isValid() && a == b;
}

}  // namespace

VersatileEntryModel::VersatileEntryModel(VersatileComboBox* picker)
    : QAbstractListModel(picker), picker_(picker) {}

int VersatileEntryModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // Rows of a source model are read live from it; list_ is used only when there is no model.
    return model_ ? model_->rowCount() : int(list_.size());
}

QVariant VersatileEntryModel::entryAt(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return model_ ? modelEntry(row) : list_.at(row);
}

// A source with a "record" role gives that value as the entry. Otherwise the entry is a map of all
// its roles: roles "id" and "name" give {"id": 7, "name": "Paris"}. Such a map is built anew at
// each call and matched by value, so a selected one no longer finds its row once a field changes
// in the source.
QVariant VersatileEntryModel::modelEntry(int row) const {
    const QHash<int, QByteArray> roles = model_->roleNames();
    const QModelIndex index = model_->index(row, 0);
    const int recordRole = roles.key(QByteArrayLiteral("record"), -1);
    if (recordRole >= 0) return plain(model_->data(index, recordRole));
    QVariantMap fields;
    for (auto it = roles.cbegin(); it != roles.cend(); ++it)
        fields.insert(QString::fromUtf8(it.value()), plain(model_->data(index, it.key())));
    return fields;
}

// The first match wins: with equal entries in rows 1 and 3, choosing row 3 reports index 1.
int VersatileEntryModel::indexOf(const QVariant& entry) const {
    const int n = rowCount();
    for (int i = 0; i < n; ++i)
        if (sameEntry(entryAt(i), entry)) return i;
    return -1;
}

QVariant VersatileEntryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const QVariant entry = entryAt(index.row());
    if (role == EntryRole) return entry;
    // The text comes from the picker, so a row's label changes with the picker's label field and
    // the views must then be told to read it again.
    if (role == LabelRole || role == Qt::DisplayRole) return picker_->rowLabel(entry);
    return {};
}

QHash<int, QByteArray> VersatileEntryModel::roleNames() const {
    return {{EntryRole, "entry"}, {LabelRole, "label"}};
}

void VersatileEntryModel::setSource(const QVariant& provider) {
    // The links to the former model go first; otherwise its changes would keep resetting rows that
    // no longer come from it.
    for (const auto& c : modelWatch_) disconnect(c);
    modelWatch_.clear();
    const QVariant value = plain(provider);
    model_ = qobject_cast<QAbstractItemModel*>(objectOf(value));
    list_.clear();
    if (model_) {
        // Any change of the source's rows rebuilds the picker's: the list is
        // short and shown only while the user chooses.
        auto* m = model_.data();
        modelWatch_
            << connect(m, &QAbstractItemModel::modelReset, this, &VersatileEntryModel::reload)
            << connect(m, &QAbstractItemModel::rowsInserted, this, &VersatileEntryModel::reload)
            << connect(m, &QAbstractItemModel::rowsRemoved, this, &VersatileEntryModel::reload)
            << connect(m, &QAbstractItemModel::rowsMoved, this, &VersatileEntryModel::reload)
            << connect(m, &QAbstractItemModel::layoutChanged, this, &VersatileEntryModel::reload)
            << connect(m, &QAbstractItemModel::dataChanged, this, &VersatileEntryModel::reload)
            << connect(m, &QObject::destroyed, this, [this] {
                   // With model_ null, the count falls back to list_, which is empty in this case,
                   // so the reload asks nothing of the dying model.
                   model_ = nullptr;
                   reload();
               });
    } else if (value.canConvert<QVariantList>() &&
               value.metaType() != QMetaType::fromType<QString>()) {
        // A plain text is kept out of this branch and yields no rows. Each element is unwrapped on
        // its own, since a list may mix values and shared records.
        for (const QVariant& v : value.toList()) list_.append(plain(v));
    } else if (value.canConvert<QObjectList>()) {
        for (QObject* o : value.value<QObjectList>()) list_.append(QVariant::fromValue(o));
    }
    reload();
}

// A full reset makes the views read every row and label again. The signal follows it, so the
// picker recomputes its index on the new rows.
void VersatileEntryModel::reload() {
    beginResetModel();
    endResetModel();
    emit entriesChanged();
}

VersatileComboBox::VersatileComboBox(QQuickItem* parent)
    : ui::SkinHost(parent), entries_(new VersatileEntryModel(this)) {
    connect(entries_, &VersatileEntryModel::entriesChanged, this,
            &VersatileComboBox::entriesReloaded);
}

VersatileComboBox::~VersatileComboBox() {
    // The router's callback captures this object, so it must be gone before the members are.
    dropKeyListener();
    stageWatch_.stop();
}

QList<ui::SkinHost::PartDeclaration> VersatileComboBox::skinParts() const {
    auto parts = SkinHost::skinParts();
    parts.append({"btnSelect", true, PartKind::Item});
    parts.append({"myAlert", true, PartKind::Item});
    parts.append({"lstPopup", true, PartKind::Item});
    parts.append({"closeButton", false, PartKind::Item});
    return parts;
}

void VersatileComboBox::attachPart(const QByteArray& name, QObject* part) {
    SkinHost::attachPart(name, part);
    if (name == "btnSelect") {
        ui::connectClicked(part, this, SLOT(onSelectPressed()));
    } else if (name == "closeButton") {
        ui::connectClicked(part, this, SLOT(onClosePressed()));
    } else if (name == "myAlert") {
        // A part that is not a PopupHost leaves popup_ null, and openList then does nothing.
        popup_ = qobject_cast<ui::PopupHost*>(part);
        if (popup_)
            connect(popup_, &ui::PopupHost::closed, this, &VersatileComboBox::onPopupClosed);
    } else if (name == "lstPopup") {
        list_ = qobject_cast<QQuickItem*>(part);
    }
}

void VersatileComboBox::detachPart(const QByteArray& name, QObject* part) {
    SkinHost::detachPart(name, part);
    if (name == "btnSelect" || name == "closeButton") {
        ui::disconnectClicked(part, this);
    } else if (name == "myAlert") {
        // Done while popup_ is still set, so that finishList can close it; the mark is dropped,
        // not committed.
        if (listShown_) finishList(false);
        if (popup_) disconnect(popup_, nullptr, this, nullptr);
        popup_ = nullptr;
    } else if (name == "lstPopup") {
        list_ = nullptr;
    }
}

void VersatileComboBox::setDataProvider(const QVariant& provider) {
    // There is no test for an equal value: assigning the same provider again rebuilds the rows.
    dataProvider_ = provider;
    entries_->setSource(provider);
    emit dataProviderChanged();
}

void VersatileComboBox::entriesReloaded() {
    emit countChanged();
    // The selection outlives a change of rows and only its index moves: if two rows above a
    // selected row 2 go, the index becomes 0. It becomes -1 when the entry is no longer listed.
    updateSelectedIndex();
    if (listShown_) setListIndex(selectedIndex_);
}

void VersatileComboBox::setLabelField(const QString& field) {
    if (labelField_ == field) return;
    labelField_ = field;
    emit labelFieldChanged();
    if (auto text = labelFor(selectedItem()); text && *text != label_) {
        label_ = *text;
        emit labelChanged();
    }
    // Setting the source again is what makes the open rows take their labels from the new field.
    entries_->setSource(dataProvider_);
}

void VersatileComboBox::setPrompt(const QString& prompt) {
    if (prompt_ == prompt) return;
    prompt_ = prompt;
    emit promptChanged();
}

QVariant VersatileComboBox::selectedItem() const {
    // A record that went away is no selection any more.
    if (isPointer(selected_)) return selectedObject_ ? selected_ : QVariant();
    return selected_;
}

void VersatileComboBox::setSelectedItem(const QVariant& item) {
    const QVariant value = plain(item);
    // An empty entry is ignored, so the selection cannot be cleared this way. With a provider of
    // 0, 1 and 2, choosing the row of 0 leaves the selection as it was.
    if (isEmptyEntry(value) || sameEntry(value, selectedItem())) return;
    // Value, label and index are all updated before selectedItemChanged and the dispatched event,
    // so their listeners find the three in step.
    selected_ = value;
    selectedObject_ = objectOf(value);
    if (auto text = labelFor(value); text && *text != label_) {
        label_ = *text;
        emit labelChanged();
    }
    updateSelectedIndex();
    emit selectedItemChanged();
    events::EventDispatcher::dispatchEvent(this, SELECTED_ITEM_CHANGED);
}

void VersatileComboBox::setSelectedIndex(int index) {
    // Index -1 is refused like any other value out of range; it does not clear the selection.
    if (index < 0 || index >= count()) return;
    setSelectedItem(entryAt(index));
}

void VersatileComboBox::updateSelectedIndex() {
    const int index = entries_->indexOf(selectedItem());
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    emit selectedIndexChanged();
}

// No value means that the entry has no label of its own, and callers then keep the text they show;
// an empty text is a real label and replaces it.
std::optional<QString> VersatileComboBox::labelFor(const QVariant& entry) const {
    QObject* object = objectOf(entry);
    // A label field, once set, is the only source: an entry without it gives no value, and the
    // typed labels below are not tried.
    if (!labelField_.isEmpty()) {
        QVariant field;
        if (object)
            field = object->property(labelField_.toUtf8().constData());
        else if (entry.metaType() == QMetaType::fromType<QVariantMap>())
            field = entry.toMap().value(labelField_);
        if (field.isValid()) return field.toString();
        return std::nullopt;
    }
    if (!object) return std::nullopt;
    // An account (the all-accounts entry too) shows its three-line label, a
    // service type its libelle, a consultation kind its label.
    if (auto* compte = qobject_cast<domain::Compte*>(object)) return compte->label();
    if (auto* type = qobject_cast<domain::TypePrestationCommerciale*>(object))
        return type->libelle();
    if (auto* kind = qobject_cast<domain::TypeConsultation*>(object)) return kind->label();
    return std::nullopt;
}

// A row needs some text even where labelFor has none: a record falls back on its "label" property,
// then its object name; a map on its "label" key; a plain value on its text, 42 giving "42".
QString VersatileComboBox::rowLabel(const QVariant& entry) const {
    if (auto text = labelFor(entry)) return *text;
    if (QObject* object = objectOf(entry)) {
        const QVariant label = object->property("label");
        return label.isValid() ? label.toString() : object->objectName();
    }
    if (entry.metaType() == QMetaType::fromType<QVariantMap>())
        return entry.toMap().value(QStringLiteral("label")).toString();
    return entry.toString();
}

void VersatileComboBox::onSelectPressed() {
    openList();
}

void VersatileComboBox::onClosePressed() {
    closeList();
}

void VersatileComboBox::openList() {
    if (listShown_ || !popup_ || !window()) return;
    // Over the whole stage, modal: the pop-up sizes itself to the window.
    popup_->open(this, true);
    // If the pop-up did not open, nothing has been registered yet and the field stays closed.
    if (!popup_->isOpen()) return;
    // The mark starts from the selection at each opening, so a choice dropped earlier does not
    // come back.
    setListIndex(selectedIndex_);
    if (list_ && listIndex_ >= 0)
        QMetaObject::invokeMethod(list_, "positionViewAtIndex", Q_ARG(int, listIndex_),
                                  Q_ARG(int, 2 /* ListView.Center */));
    listShown_ = true;
    emit listShownChanged();
    // Ahead of the screens' own listeners (priority 0): BACK closes the list
    // and goes no further.
    router_ = ui::KeyRouter::of(window());
    keyListener_ = router_->addListener(this, 1, [this](ui::DeviceKeyEvent& event) {
        // Only the release of BACK is handled; other keys and the press pass on untouched.
        if (event.key() != ui::DeviceKey::Back || event.type() != ui::DeviceKeyEvent::KEY_UP)
            return;
        event.preventDefault();
        event.stopPropagation();
        closeList();
    });
    stageWatch_.watch(this, [this] { onStageLeft(); });
}

void VersatileComboBox::listTapped(int row) {
    // A tap on the marked row does nothing. If the list opens on row 2, a tap on row 4 marks it
    // and closes, while row 2 needs a double tap to close.
    if (!listShown_ || row < 0 || row >= count() || row == listIndex_) return;
    setListIndex(row);
    closeList();
}

void VersatileComboBox::listDoubleTapped() {
    if (listShown_ && listIndex_ >= 0) closeList();
}

void VersatileComboBox::setListIndex(int row) {
    if (listIndex_ == row) return;
    listIndex_ = row;
    emit listIndexChanged();
}

// Both ways of ending the list meet here: commit takes the marked row as the selection, otherwise
// the selection stays.
void VersatileComboBox::finishList(bool commit) {
    if (!listShown_ || finishing_) return;
    // Closing the pop-up can bring its closed signal back into this method while listShown_ is
    // still true; the flag stops that second pass.
    finishing_ = true;
    // The row is read before anything is torn down; a mark of -1 commits nothing.
    if (commit && listIndex_ >= 0) setSelectedItem(entryAt(listIndex_));
    if (popup_) popup_->close();
    listShown_ = false;
    emit listShownChanged();
    dropKeyListener();
    stageWatch_.stop();
    finishing_ = false;
}

void VersatileComboBox::onPopupClosed() {
    // Closed by someone else: the field follows.
    finishList(false);
}

void VersatileComboBox::onStageLeft() {
    // Leaving the window is not a choice, so the mark is dropped.
    finishList(false);
}

void VersatileComboBox::dropKeyListener() {
    // Both members are reset afterwards, so a second call, as from the destructor after the list
    // has closed, removes nothing twice.
    if (router_ && keyListener_) router_->removeListener(keyListener_);
    router_ = nullptr;
    keyListener_ = 0;
}

}  // namespace nimbi::components
