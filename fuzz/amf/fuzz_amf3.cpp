// One bare AMF3 value: decode it, and when that works, encode the result and
// decode that again, which must succeed (a value with a cycle excepted, whose
// re-encoding may put the back reference where the decoder refuses it).

#include <QLoggingCategory>
#include <QSet>

#include "BackReferences.h"
#include "FuzzRecords.h"
#include "platform/amf/Reader3.h"

using namespace nimbi::amf;

namespace {

// Reads every member of every decoded object back as a QVariant, from the
// object and from a copy of it, so that each stored kind of member is made,
// copied and released. Each object is visited once (shared references make
// a graph, and back references are weak).
void readBack(const QVariant& v, QSet<const Object*>& seen) {
    if (v.metaType().id() == QMetaType::QVariantList) {
        for (const QVariant& item : *static_cast<const QVariantList*>(v.constData()))
            readBack(item, seen);
    } else if (v.metaType().id() == QMetaType::QVariantMap) {
        for (const QVariant& item : *static_cast<const QVariantMap*>(v.constData()))
            readBack(item, seen);
    } else if (v.metaType() == QMetaType::fromType<ObjectPtr>()) {
        const Object* o = static_cast<const ObjectPtr*>(v.constData())->get();
        if (!o || seen.contains(o)) return;
        seen.insert(o);
        const Object copy = *o;
        for (qsizetype i = 0; i < o->memberCount(); ++i) {
            const QVariant member = o->valueAt(i);
            if (copy.valueAt(i).metaType() != member.metaType()) abort();
            readBack(member, seen);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLoggingCategory::setFilterRules(QStringLiteral("nimbi.amf.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Options& options = fuzzOptions();
    QVariant value;
    try {
        Reader3 reader(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)),
                       options);
        value = reader.read();
    } catch (const DecodeError&) {
        return 0;
    }
    QSet<const Object*> seen;
    readBack(value, seen);
    QByteArray again;
    try {
        again = Writer3::encode(value, options);
    } catch (const EncodeError&) {
        return 0;
    }
    try {
        Reader3 reader(again, options);
        reader.read();
    } catch (const DecodeError& e) {
        if (e.kind() == DecodeError::UnsupportedCycle && test::holdsBackReference(value)) return 0;
        if (e.kind() != DecodeError::AllocationLimit && e.kind() != DecodeError::TooDeep) {
            fprintf(stderr, "re-encoded value does not decode: %s\n", e.what());
            abort();
        }
    }
    return 0;
}
