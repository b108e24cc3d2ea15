#include "platform/amf/Value.h"

#include <cstdlib>
#include <cstring>

namespace nimbi::amf {

namespace detail {

ValueArray::ValueArray(const ValueArray& other) {
    reserve(other.size_);
    for (qsizetype i = 0; i < other.size_; ++i) append(other.data_[i]);
}

ValueArray& ValueArray::operator=(const ValueArray& other) {
    if (this != &other) {
        ValueArray copy(other);
        swap(copy);
    }
    return *this;
}

ValueArray::~ValueArray() {
    for (qsizetype i = 0; i < size_; ++i) data_[i].~QVariant();
    std::free(data_);
}

// QVariant is relocatable (Qt moves it with memcpy too), so growing is a
// plain reallocation.
void ValueArray::reserve(qsizetype n) {
    if (n <= capacity_) return;
    void* grown = std::realloc(static_cast<void*>(data_), size_t(n) * sizeof(QVariant));
    if (!grown) throw std::bad_alloc();
    data_ = static_cast<QVariant*>(grown);
    capacity_ = n;
}

void ValueArray::shrinkToFit() {
    if (size_ == capacity_) return;
    if (size_ == 0) {
        std::free(data_);
        data_ = nullptr;
        capacity_ = 0;
        return;
    }
    if (void* smaller = std::realloc(static_cast<void*>(data_), size_t(size_) * sizeof(QVariant))) {
        data_ = static_cast<QVariant*>(smaller);
        capacity_ = size_;
    }
}

void ValueArray::insert(qsizetype i, const QVariant& value) {
    QVariant copy(value);
    slot();
    std::memmove(static_cast<void*>(data_ + i + 1), static_cast<const void*>(data_ + i),
                 size_t(size_ - i) * sizeof(QVariant));
    new (data_ + i) QVariant(std::move(copy));
    ++size_;
}

}  // namespace detail

int Object::indexOf(const QString& name) const {
    for (qsizetype i = 0; i < names_.size(); ++i)
        if (names_.at(i) == name) return int(i);
    return -1;
}

QVariant Object::value(const QString& name) const {
    int i = indexOf(name);
    return i < 0 ? QVariant() : values_[i];
}

// Flags past the end of the list are false, so the list stays empty until a
// member needs one.
void Object::setCollection(qsizetype i, bool arrayCollection) {
    if (i >= collections_.size()) {
        if (!arrayCollection) return;
        collections_.resize(i + 1, false);
    }
    collections_[i] = arrayCollection;
}

void Object::insert(const QString& name, const QVariant& value, bool arrayCollection) {
    int i = indexOf(name);
    if (i >= 0) {
        values_[i] = value;
        setCollection(i, arrayCollection);
        return;
    }
    names_.insert(sealedCount_, name);
    values_.insert(sealedCount_, value);
    if (collections_.size() > sealedCount_) collections_.insert(sealedCount_, false);
    setCollection(sealedCount_, arrayCollection);
    ++sealedCount_;
}

void Object::insertDynamic(const QString& name, const QVariant& value) {
    dynamic_ = true;
    int i = indexOf(name);
    if (i >= 0) {
        values_[i] = value;
        return;
    }
    names_.append(name);
    values_.append(value);
}

void registerConverters() {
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
    if (v.metaType() == QMetaType::fromType<WeakObjectPtr>())
        return v.value<WeakObjectPtr>().toStrongRef();
    return {};
}

RecordPtr toRecord(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<RecordPtr>()) return v.value<RecordPtr>();
    return {};
}

}  // namespace nimbi::amf
