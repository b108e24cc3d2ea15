#pragma once

// Whether a decoded value holds a back reference (an amf::WeakObjectPtr),
// that is, whether the graph it came from had a cycle. Re-encoding such a
// graph may place the cycle's back edge elsewhere, on a record or a list,
// where the decoder rejects it (cycles through values without identity in
// the value model are refused): the fuzzers and the regression test accept
// that refusal for these values only.

#include <QSet>
#include <QVariant>

#include "platform/amf/ClassRegistry.h"
#include "platform/amf/Packet.h"
#include "platform/amf/Value.h"

namespace nimbi::amf::test {

inline bool holdsBackReference(const QVariant& v, QSet<const void*>& seen) {
    const QMetaType type = v.metaType();
    if (type == QMetaType::fromType<WeakObjectPtr>()) return true;
    if (type.id() == QMetaType::QVariantList) {
        for (const QVariant& item : *static_cast<const QVariantList*>(v.constData()))
            if (holdsBackReference(item, seen)) return true;
    } else if (type.id() == QMetaType::QVariantMap) {
        for (const QVariant& item : *static_cast<const QVariantMap*>(v.constData()))
            if (holdsBackReference(item, seen)) return true;
    } else if (type == QMetaType::fromType<ObjectPtr>()) {
        const Object* o = static_cast<const ObjectPtr*>(v.constData())->get();
        if (!o || seen.contains(o)) return false;
        seen.insert(o);
        for (qsizetype i = 0; i < o->memberCount(); ++i)
            if (holdsBackReference(o->valueAt(i), seen)) return true;
    } else if (type == QMetaType::fromType<RecordPtr>()) {
        const QObject* r = static_cast<const RecordPtr*>(v.constData())->get();
        if (!r || seen.contains(r)) return false;
        seen.insert(r);
        for (const QMetaProperty& p : ClassRegistry::travellingProperties(r->metaObject())) {
            QVariant field = p.read(r);
            QVariant generic;
            if (ClassRegistry::toGeneric(field, &generic)) field = generic;
            if (holdsBackReference(field, seen)) return true;
        }
    }
    return false;
}

inline bool holdsBackReference(const QVariant& v) {
    QSet<const void*> seen;
    return holdsBackReference(v, seen);
}

inline bool holdsBackReference(const Packet& packet) {
    for (const PacketHeader& h : packet.headers)
        if (holdsBackReference(h.value)) return true;
    for (const PacketMessage& m : packet.messages)
        if (holdsBackReference(m.body)) return true;
    return false;
}

}  // namespace nimbi::amf::test
