#pragma once

#include <QList>
#include <QObject>

#include "platform/remoting/Channel.h"

namespace nimbi::remoting {

// The channels a remote object may use, in order of preference; calls go to
// the first one. The set owns its channels.
class ChannelSet final : public QObject {
    Q_OBJECT
public:
    explicit ChannelSet(QObject* parent = nullptr) : QObject(parent) {}

    // Takes ownership.
    void addChannel(Channel* channel);
    const QList<Channel*>& channels() const { return channels_; }
    Channel* currentChannel() const { return channels_.isEmpty() ? nullptr : channels_.first(); }

private:
    QList<Channel*> channels_;
};

}  // namespace nimbi::remoting
