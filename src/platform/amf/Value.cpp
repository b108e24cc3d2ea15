/*
 * Moves member values between QVariant and a compact slot form, and keeps them in a growable array
 * beside an object's names. Writing a member looks its name up, then overwrites the slot in place
 * or opens a new one; reading rebuilds a QVariant from the slot. Names and slots are parallel, so
 * an index means the same member in both, and the sealed count marks where dynamic members start.
 * Converters and casts at the end let callers unwrap decoded values.
 */
#include "platform/amf/Value.h"

#include <QDateTime>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace nimbi::amf {

namespace detail {

void Slot::setValue(const QVariant& value) {
    switch (value.metaType().id()) {
        case QMetaType::UnknownType:
            setUndefined();
            return;
        case QMetaType::Nullptr:
            setNull();
            return;
        case QMetaType::Bool:
            setBool(*static_cast<const bool*>(value.constData()));
            return;
        case QMetaType::Int:
            setInt(*static_cast<const int*>(value.constData()));
            return;
        case QMetaType::Double:
            setDouble(*static_cast<const double*>(value.constData()));
            return;
        case QMetaType::QString:
            setText(*static_cast<const QString*>(value.constData()));
            return;
        case QMetaType::QVariantList:
            setList(*static_cast<const QVariantList*>(value.constData()));
            return;
        default:
            // Dates given by callers keep their time zone: held whole.
            setHeld(QVariant(value));
    }
}

// Compact kinds gain nothing from a move, since a slot shares text and list data by reference.
// Only a value held whole is moved, which saves copying it.
void Slot::setValue(QVariant&& value) {
    switch (value.metaType().id()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::Double:
        case QMetaType::QString:
        case QMetaType::QVariantList:
            setValue(std::as_const(value));
            return;
        default:
            setHeld(std::move(value));
    }
}

QVariant Slot::toVariant() const {
    switch (Kind(kind_)) {
        case Undefined:
            return QVariant();
        case Null:
            return QVariant::fromValue(nullptr);
        case False:
            return QVariant(false);
        case True:
            return QVariant(true);
        case Int:
            return QVariant(intValue());
        case Double:
            return QVariant(doubleValue());
        case Date:
            return QVariant(dateFromMsecs(doubleValue()));
        case Text:
        case RawText:
            return QVariant(text());
        case List:
            return QVariant(list());
        case Held:
            return held();
    }
    return QVariant();
}

SlotArray::SlotArray(const SlotArray& other) {
    // Room is taken for the size, not the other array's capacity, so a copy carries no spare
    // slots.
    reserve(other.size_);
    for (qsizetype i = 0; i < other.size_; ++i) {
        new (data_ + i) Slot(other.data_[i]);
        ++size_;
    }
}

SlotArray& SlotArray::operator=(const SlotArray& other) {
    if (this != &other) {
        // Copying comes first, so a failed allocation leaves this array as it was; the old slots
        // go with the temporary.
        SlotArray copy(other);
        swap(copy);
    }
    return *this;
}

SlotArray::~SlotArray() {
    // Memory past size_ holds no counted slots, so the loop stops there.
    for (qsizetype i = 0; i < size_; ++i) data_[i].~Slot();
    std::free(data_);
}

// A slot moves as its bytes, so growing is a plain reallocation.
void SlotArray::reserve(qsizetype n) {
    if (n <= capacity_) return;
    void* grown = std::realloc(static_cast<void*>(data_), size_t(n) * sizeof(Slot));
    // On failure realloc leaves the old block intact, and data_ still points to it.
    if (!grown) throw std::bad_alloc();
    data_ = static_cast<Slot*>(grown);
    capacity_ = n;
}

void SlotArray::shrinkToFit() {
    if (size_ == capacity_) return;
    // Handled apart because realloc to zero bytes varies between implementations.
    if (size_ == 0) {
        std::free(data_);
        data_ = nullptr;
        capacity_ = 0;
        return;
    }
    if (void* smaller = std::realloc(static_cast<void*>(data_), size_t(size_) * sizeof(Slot))) {
        data_ = static_cast<Slot*>(smaller);
        capacity_ = size_;
    }
}

void SlotArray::insert(qsizetype i, const QVariant& value) {
    Slot made;
    made.setValue(value);
    if (size_ == capacity_) reserve(capacity_ ? 2 * capacity_ : 4);
    // With three slots and i = 1, slots 1 and 2 move to 2 and 3. Slot 1 then holds stale bytes of
    // a value that now lives in slot 2, so it is constructed anew; assigning would swap those
    // bytes into `made`, whose destructor would release them.
    std::memmove(static_cast<void*>(data_ + i + 1), static_cast<const void*>(data_ + i),
                 size_t(size_ - i) * sizeof(Slot));
    new (data_ + i) Slot(std::move(made));
    ++size_;
}

}  // namespace detail

int Object::indexOf(const QString& name) const {
    for (qsizetype i = 0; i < names_.size(); ++i)
        if (names_.at(i) == name) return int(i);
    return -1;
}

// A missing member and one stored as undefined read the same; contains() tells them apart.
QVariant Object::value(const QString& name) const {
    int i = indexOf(name);
    return i < 0 ? QVariant() : values_[i].toVariant();
}

void Object::insert(const QString& name, const QVariant& value, bool arrayCollection) {
    int i = indexOf(name);
    if (i >= 0) {
        // Setters overwrite the bits without releasing them, so the old reference must go first.
        // The member keeps its position, even among the dynamic ones.
        values_[i].clear();
        values_[i].setValue(value);
        values_[i].setArrayCollection(arrayCollection);
        return;
    }
    // Sealed a, b and dynamic x become a, b, c, x, and the count goes from 2 to 3.
    names_.insert(sealedCount_, name);
    values_.insert(sealedCount_, value);
    values_[sealedCount_].setArrayCollection(arrayCollection);
    ++sealedCount_;
}

void Object::insertDynamic(const QString& name, const QVariant& value) {
    dynamic_ = true;
    int i = indexOf(name);
    if (i >= 0) {
        // clear() resets this flag, so it is saved and put back.
        const bool collection = values_[i].isArrayCollection();
        values_[i].clear();
        values_[i].setValue(value);
        values_[i].setArrayCollection(collection);
        return;
    }
    names_.append(name);
    values_.append(value);
}

void registerConverters() {
    // A static's initializer runs once, so repeated calls register nothing twice.
    static const bool done = [] {
        QMetaType::registerConverter<ObjectPtr, QVariantMap>([](const ObjectPtr& o) {
            QVariantMap map;
            if (o)
                for (qsizetype i = 0; i < o->memberCount(); ++i)
                    map.insert(o->nameAt(i), o->valueAt(i));
            return map;
        });
        return true;
    }();
    (void)done;
}

ObjectPtr toObject(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<ObjectPtr>()) return v.value<ObjectPtr>();
    // Gives null once the object's last strong holder is gone.
    if (v.metaType() == QMetaType::fromType<WeakObjectPtr>())
        return v.value<WeakObjectPtr>().toStrongRef();
    return {};
}

RecordPtr toRecord(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<RecordPtr>()) return v.value<RecordPtr>();
    return {};
}

}  // namespace nimbi::amf
