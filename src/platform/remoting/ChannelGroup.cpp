/*
 * Keeps owned channels in insertion order, ignores null and repeated ones, and forgets a channel
 * when it is destroyed.
 */
#include "platform/remoting/ChannelGroup.h"

namespace nimbi::remoting {

void ChannelGroup::addChannel(Channel* channel) {
    if (!channel || m_channels.contains(channel)) return;
    channel->setParent(this);
    m_channels.append(channel);
    connect(channel, &QObject::destroyed, this, [this, channel] { m_channels.removeAll(channel); });
}

}  // namespace nimbi::remoting
