#pragma once

#include <QString>
#include <stdexcept>

namespace nimbi::amf {

// A malformed input. Its text names the fault and its byte offset in the
// input, never the bytes themselves (they may hold credentials).
class DecodeError : public std::runtime_error {
public:
    enum Kind {
        Truncated,              // a length or a value runs past the end of the input
        UnknownMarker,          // a type marker this format does not have
        BadReference,           // a string, object or traits index outside its table
        TooDeep,                // nesting deeper than the configured limit
        UnknownExternalizable,  // an externalizable class the codec cannot read
        UnsupportedVersion,     // a packet version other than 0 or 3
        UnsupportedCycle,       // a cycle through a list, map or record
        AllocationLimit,        // decoded data would take too much memory for the input size
        BadValue,               // anything else that cannot be a valid value
    };

    DecodeError(Kind kind, qsizetype offset, const QString& detail);

    Kind kind() const { return kind_; }
    qsizetype offset() const { return offset_; }
    const QString& detail() const { return detail_; }
    static const char* kindName(Kind kind);

private:
    Kind kind_;
    qsizetype offset_;
    QString detail_;
};

// A value the encoders cannot write (a type with no AMF form, a cycle through
// values without identity, a record class without alias).
class EncodeError : public std::runtime_error {
public:
    explicit EncodeError(const QString& message);
};

}  // namespace nimbi::amf
