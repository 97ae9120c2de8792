#pragma once

#include "engine/task.h"

#include <cstdint>
#include <functional>
#include <string>

class Castle;
enum class HelpBit : std::uint64_t;

namespace services {

// What the rules ask the screen to show. The answers are tasks: a confirmation answers whether the
// player agreed, an alert and a help end once they have closed.
class NoticesPort {
public:
    // Why the driver pays prayers.
    enum class PrayerSource { AD, Review };

    virtual ~NoticesPort() = default;
    virtual engine::Task<> Alert(std::string text) = 0;
    // True once the player agrees; false when the question closes without it.
    virtual engine::Task<bool> Confirm(std::string text) = 0;
    // The help's first-time talk, after the talk on screen if there is one; ends once it has closed,
    // or at once when it was seen before.
    virtual engine::Task<> Help(HelpBit bit) = 0;
    // The castle has just gone up a level.
    virtual void LevelUp(Castle& castle) = 0;
    // The gold-for-prayers shop.
    virtual void BuyGold() = 0;
    // The notice of prayers paid (the prayers are the caller's to add).
    virtual void PrayerReward(PrayerSource source, int prayers) = 0;
};

// Shows nothing: every question is declined.
class NullNotices final : public NoticesPort {
public:
    engine::Task<> Alert(std::string) override { co_return; }
    engine::Task<bool> Confirm(std::string) override { co_return false; }
    engine::Task<> Help(HelpBit) override { co_return; }
    void LevelUp(Castle&) override {}
    void BuyGold() override {}
    void PrayerReward(PrayerSource, int) override {}
};

// The callback forms over the installed notices, not awaited.
void ShowAlert(std::string text);
// onOk runs once the player agrees.
void ShowConfirm(std::string text, std::function<void()> onOk);
void ShowHelp(HelpBit bit);

} // namespace services
