#include "domain/model/AbstractEntity.h"

#include <QMetaProperty>

namespace nimbi::domain {

namespace {

// Numbers and texts by value (NaN equals nothing), records by identity, lists
// item by item under the same rule.
bool identical(const QVariant& a, const QVariant& b) {
    if (a.isValid() != b.isValid()) return false;
    if (!a.isValid()) return true;
    const bool aList = a.metaType() == QMetaType::fromType<QVariantList>();
    const bool bList = b.metaType() == QMetaType::fromType<QVariantList>();
    if (aList || bList) {
        if (!(aList && bList)) return false;
        const QVariantList x = a.toList();
        const QVariantList y = b.toList();
        if (x.size() != y.size()) return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (!identical(x.at(i), y.at(i))) return false;
        }
        return true;
    }
    if (a.metaType() == QMetaType::fromType<double>() ||
        b.metaType() == QMetaType::fromType<double>()) {
        return a.toDouble() == b.toDouble();
    }
    return field::same(a, b);
}

}  // namespace

AbstractEntity::AbstractEntity(QObject* parent) : QObject(parent) {}

QVariantList AbstractEntity::getPKs(const QVariant& entities) {
    QVariantList keys;
    for (AbstractEntity* entity : field::recordsOf<AbstractEntity>(entities)) {
        if (const QSharedPointer<IdentityField> key = entity->idField()) {
            keys.append(field::item(key));
        }
    }
    return keys;
}

bool AbstractEntity::equals(const QObject* other) const {
    if (!other) return false;
    const QMetaObject* theirs = other->metaObject();
    const QMetaObject* ours = metaObject();
    int compared = 0;
    // QObject's own objectName is not a record field.
    for (int i = QObject::staticMetaObject.propertyCount(); i < theirs->propertyCount(); ++i) {
        const QMetaProperty property = theirs->property(i);
        if (!property.isReadable()) continue;
        const int mine = ours->indexOfProperty(property.name());
        if (mine < QObject::staticMetaObject.propertyCount()) continue;
        if (!identical(ours->property(mine).read(this), property.read(other))) return false;
        ++compared;
    }
    return compared > 0;
}

}  // namespace nimbi::domain
