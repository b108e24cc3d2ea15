#include "platform/amf/Value.h"

namespace nimbi::amf {

QStringList Object::memberNames() const {
    QStringList names;
    names.reserve(members_.size());
    for (const Member& m : members_) names.append(m.name);
    return names;
}

int Object::indexOf(const QString& name) const {
    for (qsizetype i = 0; i < members_.size(); ++i)
        if (members_[i].name == name) return int(i);
    return -1;
}

QVariant Object::value(const QString& name) const {
    int i = indexOf(name);
    return i < 0 ? QVariant() : members_[i].value;
}

void Object::insert(const QString& name, const QVariant& value, bool arrayCollection) {
    int i = indexOf(name);
    if (i >= 0) {
        members_[i].value = value;
        members_[i].arrayCollection = arrayCollection;
        return;
    }
    members_.insert(sealedCount_, Member{name, value, arrayCollection});
    ++sealedCount_;
}

void Object::insertDynamic(const QString& name, const QVariant& value) {
    dynamic_ = true;
    int i = indexOf(name);
    if (i >= 0) {
        members_[i].value = value;
        return;
    }
    members_.append(Member{name, value, false});
}

void registerConverters() {
    static const bool done = [] {
        QMetaType::registerConverter<ObjectPtr, QVariantMap>([](const ObjectPtr& o) {
            QVariantMap map;
            if (o)
                for (const Object::Member& m : o->members()) map.insert(m.name, m.value);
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
