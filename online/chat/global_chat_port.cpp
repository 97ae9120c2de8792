/*
 * Stores the caller's read time in the shared global room before counting.
 */
#include "online/chat/global_chat_port.h"

#include "online/chat/chat.h"

int GlobalChatPort::UnreadCount(engine::DateTime lastReadTime) {
    Chat& room = Chat::GetGlobalInstance();
    room.lastReadTime = lastReadTime;
    return room.UnreadCount();
}
