#pragma once

#include "platform/remoting/Channel.h"

namespace nimbi::remoting {

// The plain AMF channel: one HTTP POST per packet.
class AMFChannel : public Channel {
    Q_OBJECT
public:
    AMFChannel(const QString& id, const QString& uri, QObject* parent = nullptr)
        : Channel(id, uri, parent) {}
    bool isStreaming() const override { return false; }
};

}  // namespace nimbi::remoting
