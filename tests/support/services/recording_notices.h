#pragma once

#include "engine/task_completion.h"
#include "state/models/castle.h"
#include "state/services/services.h"

#include <string>
#include <string_view>
#include <vector>

namespace support {

// Keeps what the rules ask the screen to show: alerts and confirmations as "alert:<text>" and
// "confirm:<text>", the gold shop as "gold shop", in order; helps, level-ups and prayer rewards
// apart. Alerts and helps close at once; a confirmation stays open until the test answers it.
class RecordingNotices final : public services::NoticesPort {
public:
    struct Prayers {
        PrayerSource source;
        int prayers;
        friend bool operator==(const Prayers&, const Prayers&) = default;
    };

    static constexpr std::string_view AlertPrefix = "alert:";

    ~RecordingNotices() override { services::Services::Uninstall(*this); }

    engine::Task<> Alert(std::string text) override {
        shown.push_back(std::string(AlertPrefix) + text);
        co_return;
    }
    engine::Task<bool> Confirm(std::string text) override {
        shown.push_back("confirm:" + text);
        auto& open = open_.emplace_back();
        auto answer = open.Wait();
        co_return co_await answer;
    }
    engine::Task<> Help(HelpBit bit) override {
        helps.push_back(bit);
        co_return;
    }
    void LevelUp(Castle& castle) override { levelUps.push_back(castle.Level()); }
    void BuyGold() override { shown.emplace_back("gold shop"); }
    void PrayerReward(PrayerSource source, int amount) override { prayers.push_back({source, amount}); }

    // The texts of the alerts, in order.
    std::vector<std::string> Alerts() const {
        std::vector<std::string> alerts;
        for (const std::string& notice : shown) {
            if (notice.starts_with(AlertPrefix)) {
                alerts.push_back(notice.substr(AlertPrefix.size()));
            }
        }
        return alerts;
    }
    // Answers the newest open confirmation.
    void Agree() { Answer(true); }
    void Decline() { Answer(false); }

    std::vector<std::string> shown;
    std::vector<HelpBit> helps;
    std::vector<int> levelUps;
    std::vector<Prayers> prayers;

private:
    void Answer(bool agreed) {
        engine::TaskCompletion<bool> open = std::move(open_.back());
        open_.pop_back();
        open.SetResult(agreed);
    }

    std::vector<engine::TaskCompletion<bool>> open_;
};

} // namespace support
