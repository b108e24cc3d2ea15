#pragma once

#include <QString>

class QSettings;

namespace nimbi::remoting {

// The class aliases of the remoting protocol's own message objects. They are
// fixed protocol strings; the settings file may restate them (group
// "protocolAliases"), any key it omits keeps its default.
struct ProtocolAliases {
    QString remotingMessage = QStringLiteral("flex.messaging.messages.RemotingMessage");
    QString commandMessage = QStringLiteral("flex.messaging.messages.CommandMessage");
    QString acknowledgeMessage = QStringLiteral("flex.messaging.messages.AcknowledgeMessage");
    QString errorMessage = QStringLiteral("flex.messaging.messages.ErrorMessage");
    QString asyncMessage = QStringLiteral("flex.messaging.messages.AsyncMessage");

    static ProtocolAliases fromSettings(QSettings& settings);
};

}  // namespace nimbi::remoting
