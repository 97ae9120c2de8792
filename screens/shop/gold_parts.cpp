/*
 * Draws a gold pack and sells it for prayers. Render reckons the gold and price from the kind and
 * the player's stage and keeps them in buyGold and needPlayer; TapButton puts those same numbers
 * in the question and hands copies to Buy, which runs once the player agrees. What was shown is
 * therefore what is charged and paid out, even if the stage changes in between.
 */
#include "screens/shop/gold_parts.h"

#include "engine/enum_names.h"
#include "engine/world.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/sprites/atlas_cache.h"
#include "presentation/ui/button_extensions.h"
#include "screens/home/widget_refs.h"
#include "state/config/settings.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "state/startup/player_status.h"
#include "state/text/localize_master.h"
#include "state/util/clamp_to_int.h"
#include "state/util/string_extenstions.h"
#include "state/util/util.h"

#include <cstddef>
#include <cstdint>

namespace {

struct Pack {
    int gold;
    int prayers;
};

// Indexed by the numeric value of Kind, so the entries must stay in the enum's order.
constexpr std::array<Pack, 6> Packs{{
    {Settings::BuyGold1, Settings::NeedPrayerToBuyGold1},
    {Settings::BuyGold2, Settings::NeedPrayerToBuyGold2},
    {Settings::BuyGold3, Settings::NeedPrayerToBuyGold3},
    {Settings::BuyGold4, Settings::NeedPrayerToBuyGold4},
    {Settings::BuyGold5, Settings::NeedPrayerToBuyGold5},
    {Settings::BuyGold6, Settings::NeedPrayerToBuyGold6},
}};

constexpr std::array<engine::EnumName<GoldParts::Kind>, 6> KindNames{{
    {GoldParts::Kind::Gold1, "Gold1"},
    {GoldParts::Kind::Gold2, "Gold2"},
    {GoldParts::Kind::Gold3, "Gold3"},
    {GoldParts::Kind::Gold4, "Gold4"},
    {GoldParts::Kind::Gold5, "Gold5"},
    {GoldParts::Kind::Gold6, "Gold6"},
}};

// The index is unchecked: the kind must be one of the six, 0 to 5.
const Pack& PackOf(GoldParts::Kind kind) {
    return Packs[static_cast<std::size_t>(kind)];
}

// Buys the pack once the player agreed; what it shows opens on the world.
void Buy(engine::World& world, int gold, int prayers, const std::string& completeText) {
    const std::shared_ptr<GameData> game = DataCenter::data;
    // Paying comes first and decides the sale: if it fails, no gold is added, nothing is saved and
    // no completion notice appears.
    if (game == nullptr || !game->UsePrayer(prayers)) {
        return;
    }
    PlayerStatus::PlaySEToReward();
    game->AddGold(gold, true);
    // Saved after both changes, so the payment and the gold are written together.
    game->Save();
    AlertDialog::Show(world, StringExtenstions::ReplaceArg(completeText, {Util::ConvertShowGold(gold)}));
}

} // namespace

using screens::SetText;

std::string_view GoldParts::KindName(Kind kind) {
    return engine::NameOf(KindNames, kind);
}

int GoldParts::BuyGold(Kind kind, int stage) {
    const std::int64_t gold = std::int64_t{PackOf(kind).gold} * GoldFactor;
    // Multiplies before dividing, so rounding happens once. A base of 1 gives 14, and at stage 3
    // that is 14 + 42 / 10 = 18; dividing first would give 17. The 64-bit gold widens the product
    // too, and the clamp comes last.
    return ClampToInt(gold + stage * gold / 10);
}

int GoldParts::NeedPrayer(Kind kind) {
    return PackOf(kind).prayers;
}

void GoldParts::Awake() {
    if (buyButton) {
        ButtonExtensions::OnClickWithNgDouble(*buyButton, *this, [this] { TapButton(); });
    }
}

std::string GoldParts::Text(std::string_view key) const {
    return Localization::MultiLine::Get(key, localize);
}

void GoldParts::Render(Kind kind) {
    // The kind's name is both text key and picture name: Gold3 looks up "Gold3Title" and the
    // sprite "Gold3".
    const std::string name(KindName(kind));
    SetText(titleText, Text(name + "Title"));
    if (goldImage) {
        goldImage->sprite = presentation::AtlasSprite(goldSpriteAtlas, name);
    }
    // With no game data the pack is drawn at stage 0, without any bonus.
    const int stage = DataCenter::data != nullptr ? DataCenter::data->castle.Attacks() : 0;
    buyGold = BuyGold(kind, stage);
    needPlayer = NeedPrayer(kind);
    SetText(goldText, StringExtenstions::ReplaceArg(LocalizeMaster::Common().Get("GoldAmount"),
                                                    {Util::ConvertShowGold(buyGold)}));
    SetText(prayerText, std::to_string(needPlayer));
}

void GoldParts::TapButton() {
    const std::string question = StringExtenstions::ReplaceArg(
        Text("Buy"), {Util::ConvertShowGold(buyGold), std::to_string(needPlayer)});
    // The pack as drawn, whatever becomes of this part before the answer.
    ConfirmDialog::Show(GetWorld(), question,
                        [&world = GetWorld(), gold = buyGold, prayers = needPlayer,
                         complete = Text("BuyComplete")] { Buy(world, gold, prayers, complete); });
}
