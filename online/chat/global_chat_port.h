#pragma once

#include "state/services/chat_port.h"

// The main screen's view of the global room: the unread count since the newest post the player saw.
class GlobalChatPort final : public services::ChatPort {
public:
    int UnreadCount(engine::DateTime lastReadTime) override;
};
