#pragma once

namespace nimbi::amf {

class ClassRegistry;

// Settings shared by the readers and writers. The defaults suit the portal.
struct Options {
    // Typed objects whose alias is registered here decode to records; every
    // other typed object decodes to an amf::Object. With no registry no type
    // is ever built from a class name on the wire.
    const ClassRegistry* registry = nullptr;

    // Write characters outside the Basic Multilingual Plane as two 3-byte
    // surrogate sequences (what Java-based decoders accept) instead of one
    // 4-byte UTF-8 sequence.
    bool supplementaryAsSurrogatePairs = true;

    // Decoding limits: nesting depth of containers, and members or items of
    // any one object, array or vector.
    int maxDepth = 256;
    int maxMembers = 10000;

    // Decoded data may take at most this many times the input's size (plus a
    // small fixed allowance) in memory.
    int maxAllocationFactor = 64;
};

}  // namespace nimbi::amf
