/*
 * Composes the message texts of the two codec exceptions. A DecodeError gets one text made from
 * its kind, byte offset and detail, and also keeps the three parts for callers that need them
 * singly.
 */
#include "platform/amf/Errors.h"

namespace nimbi::amf {

namespace {
// The detail goes in last, so a percent sequence inside it is not taken for a placeholder.
std::string describe(DecodeError::Kind kind, qsizetype offset, const QString& detail) {
    return QStringLiteral("AMF decode error (%1) at byte %2: %3")
        .arg(QLatin1String(DecodeError::kindName(kind)))
        .arg(offset)
        .arg(detail)
        .toStdString();
}
}  // namespace

// The text is built from the parameters, since the base is initialised before the members.
DecodeError::DecodeError(Kind kind, qsizetype offset, const QString& detail)
    : std::runtime_error(describe(kind, offset, detail)),
      kind_(kind),
      offset_(offset),
      detail_(detail) {}

const char* DecodeError::kindName(Kind kind) {
    switch (kind) {
        case Truncated:
            return "truncated";
        case UnknownMarker:
            return "unknown marker";
        case BadReference:
            return "bad reference";
        case TooDeep:
            return "too deep";
        case UnknownExternalizable:
            return "unknown externalizable";
        case UnsupportedVersion:
            return "unsupported version";
        case UnsupportedCycle:
            return "unsupported cycle";
        case AllocationLimit:
            return "allocation limit";
        case BadValue:
            return "bad value";
    }
    return "bad value";
}

EncodeError::EncodeError(const QString& message)
    : std::runtime_error("AMF encode error: " + message.toStdString()) {}

}  // namespace nimbi::amf
