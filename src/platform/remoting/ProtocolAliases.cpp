/*
 * Starts from the default aliases and overwrites a field only where the settings group holds a
 * non-blank value.
 */
#include "platform/remoting/ProtocolAliases.h"

#include <QSettings>

namespace nimbi::remoting {

ProtocolAliases ProtocolAliases::fromSettings(QSettings& settings) {
    ProtocolAliases aliases;
    settings.beginGroup(QStringLiteral("protocolAliases"));
    const auto read = [&settings](const char* key, QString& field) {
        const QString value = settings.value(QLatin1String(key)).toString().trimmed();
        // An absent key and a value of spaces both end up empty here, so the default stays.
        if (!value.isEmpty()) field = value;
    };
    read("RemotingMessage", aliases.remotingMessage);
    read("CommandMessage", aliases.commandMessage);
    read("AcknowledgeMessage", aliases.acknowledgeMessage);
    read("ErrorMessage", aliases.errorMessage);
    read("AsyncMessage", aliases.asyncMessage);
    settings.endGroup();
    return aliases;
}

}  // namespace nimbi::remoting
