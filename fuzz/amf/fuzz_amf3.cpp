// One bare AMF3 value: decode it, and when that works, encode the result and
// decode that again, which must succeed.

#include <QLoggingCategory>

#include "FuzzRecords.h"
#include "platform/amf/Reader3.h"

using namespace nimbi::amf;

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
        if (e.kind() != DecodeError::AllocationLimit && e.kind() != DecodeError::TooDeep) {
            fprintf(stderr, "re-encoded value does not decode: %s\n", e.what());
            abort();
        }
    }
    return 0;
}
