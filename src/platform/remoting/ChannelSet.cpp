/*
 * Appends each new channel once, takes it over as a child, and delists it by pointer on
 * destruction.
 */
#include "platform/remoting/ChannelSet.h"

namespace nimbi::remoting {

void ChannelSet::addChannel(Channel* channel) {
    if (!channel || channels_.contains(channel)) return;
    channel->setParent(this);
    channels_.append(channel);
    connect(channel, &QObject::destroyed, this, [this, channel] { channels_.removeAll(channel); });
}

}  // namespace nimbi::remoting
