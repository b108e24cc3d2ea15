#pragma once

// Internal: the fault shapes of transport failures.

#include <QString>

#include "platform/remoting/Fault.h"

namespace nimbi::remoting::detail {

inline const QString CONNECT_FAILED = QStringLiteral("Channel.Connect.Failed");
inline const QString CALL_FAILED = QStringLiteral("Channel.Call.Failed");
inline const QString NET_CALL_FAILED = QStringLiteral("NetConnection.Call.Failed");
inline const QString NET_BAD_VERSION = QStringLiteral("NetConnection.Call.BadVersion");

enum class Phase { Connect, Call };

// `statusCode` is the NetConnection code, `description` "HTTP: Status 502",
// "HTTP: Failed" or "" (bad packet), `url` the exact address called.
Fault transportFault(Phase phase, const QString& statusCode, const QString& description,
                     const QString& url);

// A call that could not even be encoded or sent.
Fault sendFault(const QString& detail);

}  // namespace nimbi::remoting::detail
