/*
 * Keeps a live list of chat messages for one backend path. Attach starts a watch, and its events
 * pass through HandleChildAdded, which checks, merges, sorts and trims before telling the
 * callback. Post only writes to the backend, so the player's own message reaches the list through
 * the same watch. UseClient has to come first: without a client, attaching and posting do nothing.
 */
#include "online/chat/chat.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/ui/utf8.h"
#include "online/client/database_reference.h"
#include "online/signin/fire_base_settings.h"
#include "state/config/game_settings.h"
#include "state/config/settings.h"
#include "state/masters/monster_master.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/persist/binary_date_time.h"
#include "state/startup/data_center.h"
#include "state/text/localization.h"
#include "state/util/list_extension.h"
#include "state/util/network_clock.h"

#include <algorithm>
#include <memory>

namespace {

// Borrowed, not owned: whoever passes it to UseClient keeps it alive.
online::BackendClient* client = nullptr;
std::unique_ptr<Chat> globalChat;

// The first of the owned monsters (newest first) with the most battles.
std::shared_ptr<Monster> MostUsedMonster(const GameData& game) {
    const auto owned = game.Monsters();
    if (owned.empty()) {
        return nullptr;
    }
    return ListExtension::FindMax(owned, [](const auto& monster) { return monster->BattleCount(); });
}

bool IsPushKey(const std::string& key) {
    return key.size() == backend::PushKey::Length && std::ranges::all_of(key, [](char c) {
               return backend::PushKey::Alphabet.find(c) != std::string::npos;
           });
}

// The device's idea of now: the trusted time when it is held.
engine::DateTime Now() {
    return engine::ToUtc(NetworkClock::GetNetworkTime().value_or(engine::UtcNow()));
}

} // namespace

const engine::RunStaticReset Chat::reset_{engine::ResetOrder::Holders, [] {
                                              // Both are cleared so that a later GetGlobalInstance
                                              // builds a new chat instead of returning one tied to
                                              // the old client.
                                              globalChat.reset();
                                              client = nullptr;
                                          }};

// Takes a snapshot of the player's castle and most used monster at posting time. With no game
// loaded just the text, time and version are filled in; a player without a user id posts an empty
// one.
Chat::Message::Message(std::string text, engine::DateTime dateTime) {
    message = std::move(text);
    postTime = BinaryDateTime::ToBinary(dateTime);
    version = Settings::CurrentVersion;
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (game == nullptr) {
        return;
    }
    userId = game->GetUserId().value_or("");
    name = game->castle.GetName();
    attacks = game->castle.Attacks();
    maxAttacks = game->castle.MaxAttacks();
    if (const auto monster = MostUsedMonster(*game); monster != nullptr && monster->Master() != nullptr) {
        monsterAssetsName = monster->Master()->name;
        monsterLevel = monster->Level();
    }
}

engine::DateTime Chat::Message::GetPostTime() const {
    // FromJson refuses a time that is no date, so received messages do not reach the fallback.
    return engine::ToUtc(BinaryDateTime::FromBinary(postTime).value_or(engine::DateTime{}));
}

std::string Chat::Message::ToJson() const {
    return ChatPost::ToJson().dump();
}

std::optional<Chat::Message> Chat::Message::FromJson(const std::string& key, const backend::Json& value) {
    if (!IsPushKey(key)) {
        engine::LogWarning("A chat message whose key is not a push key is left out");
        return std::nullopt;
    }
    const auto refuse = [&key](const std::string& why) {
        engine::LogWarning("Chat message \"" + key + "\" is left out: " + why);
        return std::nullopt;
    };
    auto read = backend::ChatPost::FromJson(value);
    if (const auto* problem = std::get_if<std::string>(&read)) {
        return refuse(*problem);
    }
    backend::ChatPost& post = std::get<backend::ChatPost>(read);
    // Lengths are counted in UTF-16 units, in which a character outside the basic plane, such as
    // most emoji, takes two.
    if (engine::ui::Utf16Length(post.name) > MaxNameUnits) {
        return refuse("the name is too long");
    }
    if (engine::ui::Utf16Length(post.message) > static_cast<std::size_t>(GameSettings::ChatMaxLength)) {
        return refuse("the message is too long");
    }
    if (!BinaryDateTime::FromBinary(post.postTime)) {
        return refuse("the post time is no date");
    }
    Message message;
    // Assigns the base part alone; the key is not part of the posted record and is set separately.
    static_cast<backend::ChatPost&>(message) = std::move(post);
    message.messageKey = key;
    // An unknown monster costs the message its monster name, not its place in the chat. The size
    // is tested first, so an overlong name is not looked up.
    if (message.monsterAssetsName.size() > MaxMonsterNameCharacters ||
        !Monster::IsKnownMasterName(message.monsterAssetsName)) {
        message.monsterAssetsName.clear();
    }
    return message;
}

void Chat::UseClient(online::BackendClient* backendClient) {
    client = backendClient;
}

Chat& Chat::GetGlobalInstance() {
    if (globalChat == nullptr) {
        globalChat = std::make_unique<Chat>(GlobalName, true);
    }
    // Repeated on each call because the client may have been set, or the chat destroyed, since the
    // last one; when already listening it returns at once.
    globalChat->Attach();
    return *globalChat;
}

// Starting lastReadTime at the present keeps older history from counting as unread. With
// useCountry the path gets the current language as a prefix, giving each language its own chat.
// rootPath reads the chatName member, so that member must be declared before it.
Chat::Chat(std::string name, bool useCountry)
    : lastReadTime(engine::UtcNow()), chatName(std::move(name)),
      rootPath(
          std::string(RootPath) + "/" +
          (useCountry ? std::string(ToString(Localization::CurrentLanguage())) + "_" + chatName : chatName)) {
    Attach();
}

bool Chat::IsGlobal() const {
    // Compares identity, not name. It is false while the constructor runs, as globalChat is
    // assigned afterwards.
    return this == globalChat.get();
}

void Chat::Attach() {
    if (enable || client == nullptr || !FireBaseSettings::Enable) {
        return;
    }
    enable = true;
    // The client watches again after a failure, after the last child it reported.
    listener_ = client->Reference(rootPath).ChildAdded(
        [this](const online::ChildEvent& event) { HandleChildAdded(event); });
}

void Chat::Destroy() {
    RemoveDelegate();
    listener_.Detach();
    // Lets a later Attach listen again. The messages are kept, and children reported anew replace
    // their old entries by key.
    enable = false;
}

void Chat::Post(const std::string& text, engine::DateTime dateTime) {
    if (client == nullptr || !FireBaseSettings::Enable) {
        return;
    }
    client->Reference(rootPath).Push().SetRawJsonValue(
        Message(text, dateTime).ToJson(), [](const auto& status) {
            if (!status.Ok()) {
                engine::LogWarning("A chat post was not taken: " + status.Describe());
            }
        });
}

// A message posted exactly at lastReadTime counts as read. Trimmed messages are not counted, so
// the result stays within ChatKeepCount.
int Chat::UnreadCount() const {
    const engine::DateTime seen = engine::ToUtc(lastReadTime);
    return static_cast<int>(std::ranges::count_if(
        messages, [&seen](const Message& message) { return seen.ticks < message.GetPostTime().ticks; }));
}

void Chat::HandleChildAdded(const online::ChildEvent& event) {
    if (event.error) {
        engine::LogError("Chat: " + event.error->Describe());
        return;
    }
    std::optional<Message> message = Message::FromJson(event.key, event.value);
    if (!message) {
        return;
    }
    const engine::DateTime latest =
        Now().AddTicks(static_cast<std::int64_t>(FutureToleranceSeconds * engine::DateTime::TicksPerSecond));
    // The tolerance allows for clocks that differ a little. A message dated far ahead would
    // otherwise stay at the top of the list and remain unread.
    if (latest.ticks < message->GetPostTime().ticks) {
        engine::LogWarning("Chat message \"" + event.key + "\" is left out: it is dated in the future");
        return;
    }
    // A watch that reconnects may report a child again.
    const auto known = std::ranges::find(messages, message->messageKey, &Message::messageKey);
    if (known != messages.end()) {
        *known = std::move(*message);
    } else {
        messages.push_back(std::move(*message));
    }
    // Newest first; the stable sort leaves messages with equal times in their existing order.
    std::ranges::stable_sort(messages, [](const Message& a, const Message& b) {
        return b.GetPostTime().ticks < a.GetPostTime().ticks;
    });
    // Must follow the sort, since resize cuts from the end, where the oldest are. With room for
    // three and times 9, 8 and 7 held, a late message of time 5 is added and dropped again, and
    // the callback still runs.
    if (messages.size() > static_cast<std::size_t>(GameSettings::ChatKeepCount)) {
        messages.resize(GameSettings::ChatKeepCount);
    }
    if (callback) {
        callback(messages, *this);
    }
}
