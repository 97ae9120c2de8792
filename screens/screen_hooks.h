#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class World;
} // namespace engine

enum class HelpBit : std::uint64_t;

namespace screens {

// What the home screens ask of the dialogs and of the parts after them (talks, badges, the
// ranking board, the chat, the backend). The game installs the dialogs at start-up
// (RegisterScreenDialogs) and each later part its own; until then a request does nothing.
struct ScreenHooks {
    std::function<void(const std::string& text)> showAlert;
    // A confirmation. With usePrayer above 0 its OK pays that many prayers first (a shortfall
    // shows the payment's own notice and the confirmation stays) and onOk runs only once paid.
    std::function<void(const std::string& text, int usePrayer, std::function<void()> onOk)> showConfirm;
    // A choice list; chosen gets the row's index.
    std::function<void(const std::string& title, const std::vector<std::string>& rows,
                       std::function<void(int index)> chosen)>
        showChoice;
    // The reward notices of the mine, the temple and the daily login bonus.
    std::function<void(int gold)> showMineGold;
    std::function<void(int prayers)> showTemplePrayers;
    std::function<void(int prayers)> showLoginBonus;
    std::function<void()> showRankingDialog;
    std::function<void()> showDailyEventDialog;
    std::function<void()> showChatDialog;
    // Plays a first-time help talk once and runs onClose when it closes; true when the talk opened.
    // A help seen before does nothing and onClose never runs; while another talk is open the help
    // stays unseen and onClose runs at once.
    std::function<bool(HelpBit bit, std::function<void()> onClose)> showHelp;
    // Darkens all but the target; onTap runs when the player taps it.
    std::function<void(engine::GameObject& target, std::function<void()> onTap)> showSpotlight;
    // A count badge on a button; the empty text removes it.
    std::function<void(engine::GameObject& button, const std::string& text)> showBadge;
    // Calls back with the player's place on the ranking board; never when the board is empty
    // or cannot be read.
    std::function<void(std::function<void(int place)> answer)> getSelfRanking;
    // The global chat's unread posts newer than the time the player last read.
    std::function<int()> chatUnreadCount;
    // The chest row of the main screen, and whether a chest is open at the current stage.
    std::function<void(engine::GameObject& area)> renderChests;
    std::function<bool()> isUseChest;
    // Pays a pending operator prayer grant once the saved game is in.
    std::function<void()> afterCoreDataLoad;

    static ScreenHooks& Instance();

    // Runs a hook when one is installed.
    template <class Signature, class... Args>
    static void Call(const std::function<Signature>& hook, Args&&... args) {
        if (hook) {
            hook(std::forward<Args>(args)...);
        }
    }
};

// Points the dialog requests at the game's dialogs in the world, which must outlive the run.
void RegisterScreenDialogs(engine::World& world);
// The scene fader's fade to the scene over the interval in seconds; without a fader the scene
// loads at the end of the frame.
void LoadScene(engine::World& world, const std::string& scene, float interval);
// A count badge: 0 removes it.
void ShowCountBadge(engine::GameObject& button, int count);
void ShowAlert(const std::string& text);
void ShowConfirm(const std::string& text, int usePrayer, std::function<void()> onOk);

} // namespace screens
