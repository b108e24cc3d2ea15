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

    // Decoding limit on the nesting depth of containers. How many members or
    // items a container holds is bounded only by the input (each takes at
    // least one byte) and the allocation bound below.
    int maxDepth = 256;

    // Decoded data may take at most this many times the input's size (plus a
    // small fixed allowance) in memory.
    int maxAllocationFactor = 64;
};

}  // namespace nimbi::amf
