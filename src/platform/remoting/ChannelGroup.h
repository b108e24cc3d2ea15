#pragma once

#include <QList>
#include <QObject>

#include "platform/remoting/Channel.h"

namespace nimbi::remoting {

// The channels a remote object may use, in order of preference; calls go to
// the first one. The group owns its channels.
class ChannelGroup final : public QObject {
    Q_OBJECT
public:
    explicit ChannelGroup(QObject* parent = nullptr) : QObject(parent) {}

    // Takes ownership.
    void addChannel(Channel* channel);
    Channel* currentChannel() const { return m_channels.isEmpty() ? nullptr : m_channels.first(); }

private:
    QList<Channel*> m_channels;
};

}  // namespace nimbi::remoting
