#pragma once

#include "engine/date_time.h"

namespace services {

// The global chat room of the player's language, as the home screens read it.
class ChatPort {
public:
    virtual ~ChatPort() = default;
    // The posts in the room newer than lastReadTime, the newest post the player has seen.
    virtual int UnreadCount(engine::DateTime lastReadTime) = 0;
};

// No room: nothing unread.
class NullChat final : public ChatPort {
public:
    int UnreadCount(engine::DateTime) override { return 0; }
};

} // namespace services
