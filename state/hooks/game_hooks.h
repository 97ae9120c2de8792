#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class Castle;
class MusicMaster;
enum class HelpBit : std::uint64_t;

// What the rules ask of the later parts of the game (dialogs, screens, sound, online services).
// Those parts install their handlers at start-up; until then each request does nothing.
struct GameHooks {
    // A confirmation with the given text; onOk runs when the player agrees.
    std::function<void(const std::string& text, std::function<void()> onOk)> showConfirm;
    std::function<void(const std::string& text)> showAlert;
    // The gold-for-prayers shop.
    std::function<void()> showBuyGoldDialog;
    std::function<void(Castle& castle)> showLevelUpDialog;
    // Posts the player's castle and deck to the ranking board (not awaited).
    std::function<void()> postRanking;
    std::function<void(HelpBit bit)> showHelp;
    // Plays a loaded sound effect once at its own volume.
    std::function<void(const MusicMaster& effect)> playOneShot;

    static GameHooks& Instance();

    // Runs a hook when one is installed.
    template <class Signature, class... Args>
    static void Call(const std::function<Signature>& hook, Args&&... args) {
        if (hook) {
            hook(std::forward<Args>(args)...);
        }
    }
};
