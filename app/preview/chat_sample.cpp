/*
 * Opens the chat dialog over a private embedded backend that already holds messages from three
 * other players. OpenHome makes a temporary folder, starts the backend there and signs in. The
 * sample game data and Chat's client are then set, the messages are posted through short-lived
 * clients of the same backend, and the dialog is shown last. The shared home object owns the
 * folder and client until the run statics are reset, and a behaviour in the world keeps frames in
 * step with the backend.
 */
#include "app/preview/chat_sample.h"

#include "app/memory_clipboard.h"
#include "backend/api/forwarding_api.h"
#include "engine/behaviour.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/run_statics.h"
#include "engine/world.h"
#include "online/chat/chat.h"
#include "online/client/database_reference.h"
#include "online/client/embedded_backend.h"
#include "online/signin/fire_base_settings.h"
#include "screens/chat/chat_dialog.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "state/util/network_clock.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace app {
namespace {

const backend::AppKey PreviewKey{"preview@castle.test", "preview"};

// A sample message with the player details it carries. The text is picked by the language's index
// in Localization::supportLangs, so both must keep the same order.
struct Poster {
    const char* userId;
    const char* name;
    const char* monster;
    int attacks;
    std::array<const char*, 4> text; // Japanese, English, Spanish, Chinese
};

const std::array<Poster, 3> Posters{{
    {"preview-a",
     "Mika",
     "Goblin",
     12,
     {"こんにちは！今日のイベントはもう終わった？", "Hi! Is today's event over already?",
      "¡Hola! ¿Ya terminó el evento de hoy?", "你好！今天的活动已经结束了吗？"}},
    {"preview-b",
     "Jun",
     "Griffin",
     40,
     {"ドラゴンがやっとレベル10になりました。デッキに入れるとかなり強いです。",
      "My dragon finally reached level 10. It is really strong in the deck.",
      "Mi dragón por fin llegó al nivel 10. Es muy fuerte en el mazo.",
      "我的龙终于升到10级了。放进卡组里非常强。"}},
    {"preview-c",
     "Sol",
     "Dragon",
     75,
     {"<b>ようこそ</b>", "<b>welcome</b>", "<b>bienvenido</b>", "<b>欢迎</b>"}},
}};

// Owns what the sample room stands on. The api pointer is only borrowed: the client owns that
// object, so the pointer is good no longer than the client is.
struct ChatHome {
    std::filesystem::path folder;
    backend::Api* api = nullptr;
    std::unique_ptr<online::BackendClient> client;
    // Takes what it is given, so a held message shows its notice.
    MemoryClipboard clipboard;

    ~ChatHome() {
        // The client goes first, closing the backend before its files are deleted. The error code
        // overload keeps a failed removal from throwing out of the destructor.
        client.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

std::unique_ptr<ChatHome> home;
// Gone with the run, after the rooms that listen through its client, while the libraries it
// stands on are still there.
const engine::RunStaticReset homeReset{engine::ResetOrder::Pools, [] { home.reset(); }};

// A headless frame takes no real time, while the backend answers in real time: each frame waits
// for the calls made so far and a moment for the room's reports, so a post shows in the frames a
// player would see it in.
class BackendPace final : public engine::Behaviour {
protected:
    void Update() override {
        // The home is created before this behaviour but may be reset while the world still lives,
        // so an update has to cope with its absence.
        if (home != nullptr && home->client != nullptr) {
            home->client->WaitUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

std::size_t IndexOf(Language language) {
    for (std::size_t i = 0; i < Localization::supportLangs.size(); ++i) {
        if (Localization::supportLangs[i] == language) {
            return i;
        }
    }
    // A language that is not offered falls back to the first text.
    return 0;
}

bool OpenHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "castle-cards-chat-XXXXXX").string();
    // mkdtemp replaces the X characters in place, which is why it needs a writable string;
    // afterwards pattern holds the real folder's path.
    if (mkdtemp(pattern.data()) == nullptr) {
        return false;
    }
    // The home takes charge of the folder before the backend is opened, so the folder is still
    // removed at the reset if opening or signing in fails.
    home = std::make_unique<ChatHome>();
    home->folder = pattern;
    auto api = online::EmbeddedApi::Open(home->folder, {PreviewKey, {}});
    if (!api.Ok()) {
        return false;
    }
    // The raw pointer is taken first, because the next line moves the owning pointer into the
    // client.
    home->api = api.Value().get();
    home->client = std::make_unique<online::BackendClient>(std::move(api.Value()));
    home->client->SignIn(PreviewKey, {},
                         [](const auto& account) { FireBaseSettings::Enable = account.Ok(); });
    // Sign-in answers through its callback, so Enable is read only after the wait.
    home->client->WaitUntilIdle();
    return FireBaseSettings::Enable;
}

void PostSamples(Language language) {
    const engine::DateTime now = engine::UtcNow();
    for (std::size_t i = 0; i < Posters.size(); ++i) {
        const Poster& poster = Posters[i];
        // Each poster gets a client of its own that forwards to the home's backend, so it can end
        // with the iteration while the backend stays open.
        online::BackendClient other(std::make_unique<backend::ForwardingApi>(*home->api));
        // Posters sign in with the same key as the player; what tells them apart in the room is
        // the userId written into each message.
        other.SignIn(PreviewKey, {}, [](const auto&) {});
        // The messages are dated 120, 90 and 60 seconds before now, oldest first.
        Chat::Message message(poster.text[IndexOf(language)],
                              now.AddSeconds(-120.0 + 30.0 * static_cast<double>(i)));
        message.userId = poster.userId;
        message.name = poster.name;
        message.attacks = poster.attacks;
        message.maxAttacks = poster.attacks + 5;
        message.monsterAssetsName = poster.monster;
        // Gives levels 3, 7 and 11.
        message.monsterLevel = 3 + static_cast<int>(i) * 4;
        other.Reference(Chat::GetGlobalInstance().rootPath)
            .Push()
            .SetRawJsonValue(message.ToJson(), [](const auto&) {});
        // The post must have gone through before this client is destroyed at the end of the
        // iteration; waiting also keeps the posts in order.
        other.WaitUntilIdle();
    }
}

} // namespace

bool OpenSampleChat(engine::World& world, std::string_view dialog, Language language) {
    // The name is tested first, so no folder or backend is made for another dialog. A backend that
    // fails to open gives the same false as an unknown name.
    if (dialog != "ChatDialog" || !OpenHome()) {
        return false;
    }
    DataCenter::data = std::make_shared<GameData>();
    DataCenter::data->userId = "preview-player";
    DataCenter::data->ngChatIds = std::vector<std::string>{};
    DataCenter::loaded = true;
    NetworkClock::SetNetworkTime(engine::UtcNow(), engine::UtcNow());
    // Chat is handed a plain pointer, so the home has to outlive its use; the reset order above
    // sees to that.
    Chat::UseClient(home->client.get());
    PostSamples(language);
    world.CreateObject("BackendPace").AddComponent<BackendPace>();
    ChatDialog::Show(world);
    return true;
}

} // namespace app
