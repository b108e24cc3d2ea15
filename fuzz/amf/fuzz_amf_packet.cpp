// A whole AMF0 packet: decode it, and when that works, encode it again and
// decode the result, which must succeed (a packet holding a cycle excepted, as
// for a bare value).

#include <QLoggingCategory>

#include "BackReferences.h"
#include "FuzzRecords.h"
#include "platform/amf/Packet.h"

using namespace nimbi::amf;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QLoggingCategory::setFilterRules(QStringLiteral("nimbi.amf.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Options& options = fuzzOptions();
    Packet packet;
    try {
        packet = Packet::decode(
            QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), options);
    } catch (const DecodeError&) {
        return 0;
    }
    QByteArray again;
    try {
        again = packet.encode(options);
    } catch (const EncodeError&) {
        return 0;
    }
    try {
        Packet::decode(again, options);
    } catch (const DecodeError& e) {
        if (e.kind() == DecodeError::UnsupportedCycle && test::holdsBackReference(packet)) return 0;
        if (e.kind() != DecodeError::AllocationLimit && e.kind() != DecodeError::TooDeep) {
            fprintf(stderr, "re-encoded packet does not decode: %s\n", e.what());
            abort();
        }
    }
    return 0;
}
