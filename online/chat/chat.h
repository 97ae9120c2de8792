#pragma once

#include "backend/records/chat_post.h"
#include "engine/date_time.h"
#include "engine/run_statics.h"
#include "online/client/backend_client.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A chat room of the backend's database: its children are messages under push keys. The room
// listens for added children once signed in, keeps the newest 100 by post time (the backend trims
// its own copy), counts what the player has not read and posts new messages. Main thread only;
// the listener's reports arrive there through the dispatcher.
class Chat {
public:
    // One chat message as the records carry it. A peer's message is outside data: FromJson takes it
    // field by field and refuses it whole when a field is of the wrong kind or too long.
    struct Message : backend::ChatPost {
        static constexpr std::size_t MaxNameUnits = 20;
        static constexpr std::size_t MaxMonsterNameCharacters = 64;

        // The child's push key; never written.
        std::string messageKey;

        Message() = default;
        // The player's new post of the text at that time, with the castle's and the most used
        // monster's values.
        Message(std::string text, engine::DateTime dateTime);

        // The post time as a UTC instant; the epoch for a number no date-time encodes to.
        engine::DateTime GetPostTime() const;
        std::string ToJson() const;
        // The message of a child, or nothing (logged) when it is unusable. A monster name that
        // names no monster master is emptied, so the row shows the fallback card.
        static std::optional<Message> FromJson(const std::string& key, const backend::Json& value);
    };

    using Callback = std::function<void(const std::vector<Message>& messages, Chat& room)>;

    static constexpr const char* RootPath = "Chat";
    static constexpr const char* GlobalName = "Global";
    // A post dated further ahead of this device's clock is ignored: it would stay newest forever.
    static constexpr double FutureToleranceSeconds = 5 * 60;

    // The client the rooms listen and post through; none keeps them offline. The program's session
    // sets it; a new run forgets it.
    static void UseClient(online::BackendClient* client);
    // The global room of the current language, made on the first call; every call attaches the
    // listener once signed in.
    static Chat& GetGlobalInstance();

    // The newest post time the player has seen (UTC).
    engine::DateTime lastReadTime;
    bool enable = false;
    std::string chatName;
    std::string rootPath;
    // Newest first, at most 100.
    std::vector<Message> messages;
    Callback callback;

    Chat(std::string name, bool useCountry);
    ~Chat() { Destroy(); }
    Chat(const Chat&) = delete;
    Chat& operator=(const Chat&) = delete;

    bool IsEqual(const std::string& name) const { return chatName == name; }
    bool IsGlobal() const;
    void Set(Callback listener) { callback = std::move(listener); }
    void RemoveDelegate() { callback = nullptr; }
    // Clears the listener and stops listening.
    void Destroy();
    // Posts the text at that time when signed in; nothing otherwise. It comes back through the listener.
    void Post(const std::string& text, engine::DateTime dateTime);
    // The messages posted after lastReadTime.
    int UnreadCount() const;

    void HandleChildAdded(const online::ChildEvent& event);

private:
    void Attach();

    online::ChildListener listener_;
    static const engine::RunStaticReset reset_;
};
