#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/text/localization.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One gold pack for prayers: its title, picture, gold and price, and the buy button. The gold grows
// with the stage the player has reached; it is reckoned when the pack is drawn and holds while it
// shows.
class GoldParts final : public engine::Behaviour {
public:
    enum class Kind : std::int32_t { Gold1 = 0, Gold2 = 1, Gold3 = 2, Gold4 = 3, Gold5 = 4, Gold6 = 5 };
    static constexpr std::array<Kind, 6> Kinds{Kind::Gold1, Kind::Gold2, Kind::Gold3,
                                               Kind::Gold4, Kind::Gold5, Kind::Gold6};
    static constexpr int GoldFactor = 14;

    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Image> goldImage;
    engine::Ref<engine::ui::Text> goldText;
    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::Text> prayerText;
    // The pack pictures, named after the kinds.
    std::string goldSpriteAtlas;
    // "<kind>Title" for each kind, "Buy" and "BuyComplete".
    std::vector<Localization::MultiLine> localize = Localization::MultiLine::Create();
    int buyGold = 0;
    int needPlayer = 0;

    static std::string_view KindName(Kind kind);
    // The pack's gold at a stage: its base × 14 × (1 + stage / 10), rounded down, reckoned in 64 bits
    // and held to the int range.
    static int BuyGold(Kind kind, int stage);
    static int NeedPrayer(Kind kind);

    void Render(Kind kind);
    // Asks first; once agreed, pays the prayers (a shortfall shows its notice and sells nothing) and
    // adds the gold even at the cap.
    void TapButton();

protected:
    void Awake() override;

private:
    std::string Text(std::string_view key) const;
};
