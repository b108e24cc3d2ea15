#pragma once

#include <QString>
#include <QVariant>

#include "platform/remoting/Fault.h"

namespace nimbi::shell {

// Turns the fault of a remote call into the text a screen shows, from the
// texts of the resource bundle. Stateless; never instantiated.
//
// Shown texts never carry a session id: the value of ";jsessionid=..." in an
// address or a server message is masked. The fault itself is left as it
// came, so the rules that read it (the lost-session test of the navigation)
// still see the raw text.
class ErrorManager {
public:
    // Fault codes of a channel that could not connect or whose call failed.
    static inline QString NO_CONNECTION = QStringLiteral("Channel.Connect.Failed");
    static inline QString NO_CONNECTION_2 = QStringLiteral("NetConnection.Call.Failed");
    static inline QString NO_CONNECTION_3 = QStringLiteral("Channel.Call.Failed");

    // The mask that replaces a session id's value.
    static inline const QString SESSION_ID_MASK = QStringLiteral("***");

    ErrorManager() = delete;

    // The detailed text (default) or the one-line text of `fault`. A channel
    // fault with a code other than the three above gives the empty text.
    static QString getUnderstandableErrorMessage(const remoting::Fault& fault,
                                                 bool detailed = true);

    // What a remote fault says of the server as a whole, read from the nested
    // cause of a channel fault: the session is lost (a status holding "502"
    // and an address holding "jsessionid") or the server is unavailable (a
    // status holding "503" with the code NO_CONNECTION_2). Anything else is
    // neither. `details` receives the cause's details when there is a cause.
    enum class ServerState { Other, SessionLost, Unavailable };
    static ServerState serverState(const QVariant& fault, QString* details = nullptr);

    // `text` with the value of every ";jsessionid=" masked (any letter case).
    static QString maskSessionIds(const QString& text);

    // Whether the server's exception object carries a member of that name
    // (a decoded typed object, a map or a record's property).
    static bool hasMember(const QVariant& object, const QString& name);
    // That member's value, invalid when there is none.
    static QVariant member(const QVariant& object, const QString& name);
};

}  // namespace nimbi::shell
