#pragma once

#include "platform/remoting/AMFChannel.h"

namespace nimbi::remoting {

// The streaming AMF channel. Remote calls travel exactly as on the plain
// channel; the push stream it could open serves subscribers only, and nothing
// in this client subscribes, so none is opened.
class StreamingAMFChannel final : public AMFChannel {
    Q_OBJECT
public:
    StreamingAMFChannel(const QString& id, const QString& uri, QObject* parent = nullptr)
        : AMFChannel(id, uri, parent) {}
    bool isStreaming() const override { return true; }
};

}  // namespace nimbi::remoting
