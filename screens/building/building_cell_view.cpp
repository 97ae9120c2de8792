/*
 * Draws one building row and carries out its build or level-up. A tap goes through TapButton's
 * checks and a confirmation to LevelUp, which pays, reports and then sends a message on the shared
 * subject so that every subscribed row redraws with the new gold and wood. The celebration burst
 * is found by its name, not by a pointer, so any row's redraw can remove it.
 */
#include "screens/building/building_cell_view.h"

#include "battle/context/one_shot_sound.h"
#include "engine/game_object.h"
#include "engine/run_statics.h"
#include "engine/world.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/dialog/confirm_dialog.h"
#include "presentation/sprites/atlas_cache.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/ui.h"
#include "screens/home/widget_refs.h"
#include "state/config/game_settings.h"
#include "state/models/building.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "state/text/localize_master.h"
#include "state/util/string_extenstions.h"
#include "state/util/util.h"

namespace {

std::unique_ptr<engine::Subject<bool>> renders;
// Drops the shared subject when run statics are reset, so subscriptions do not carry over;
// renderObserver builds a new one on the next call.
const engine::RunStaticReset reset{engine::ResetOrder::Values, [] { renders.reset(); }};

using screens::SetText;

// A need's text in the colour that tells whether it is met.
void SetNeed(const engine::Ref<engine::ui::Text>& text, std::string value, engine::Color color) {
    SetText(text, std::move(value));
    if (text) {
        text->color = color;
    }
}

// Orange where the player falls short of a need.
engine::Color NeedColor(bool met) {
    return met ? engine::Color{1, 1, 1, 1} : GameSettings::NGColor();
}

} // namespace

engine::Subject<bool>& BuildingCellView::renderObserver() {
    if (renders == nullptr) {
        renders = std::make_unique<engine::Subject<bool>>();
    }
    return *renders;
}

void BuildingCellView::Awake() {
    if (button) {
        ButtonExtensions::OnClickWithNgDouble(*button, *this, [this] { TapButton(); });
    }
    // A message that arrives before the first Render passes a null building, which Render ignores.
    // The subscription ends with the row.
    renderObserver().Subscribe(OwnerLifetime(), [this](bool) { Render(building); });
}

std::string BuildingCellView::Text(std::string_view key) const {
    return Localization::MultiLine::Get(key, localize);
}

void BuildingCellView::Render(std::shared_ptr<Building> shown) {
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (shown == nullptr || game == nullptr) {
        return;
    }
    building = std::move(shown);
    const auto master = building->BuildingMasterOf();
    const auto icon = building->GetIconSprite();
    // The sprite changes only when the atlas and the icon name are both known; otherwise the image
    // keeps what it showed before.
    if (iconImage && master && master->iconSpriteAtlas && icon) {
        iconImage->sprite = presentation::AtlasSprite(*master->iconSpriteAtlas, *icon);
    }
    const std::string name = building->GetName().value_or("");
    const bool owned = game->IsExistBuilding(*building);
    SetText(nameText, owned
                          ? LocalizeMaster::Common().Get("LevelName", {std::to_string(building->level), name})
                          : name);
    SetText(detailText, building->GetDetail().value_or(""));
    SetText(buttonText, Text(owned ? "LevelUp" : "Build"));
    // At the top level there is no next cost to ask for, so the needs become fixed texts.
    if (building->IsMaxLevel()) {
        SetNeed(needAttacksText, LocalizeMaster::Common().Get("Max"), GameSettings::NGColor());
        SetNeed(needGoldText, "-", NeedColor(true));
        SetNeed(needWoodText, "-", NeedColor(true));
    } else {
        const int attacks = building->NeedLevelUpAttacks();
        const int gold = building->NeedLevelUpGold();
        const int wood = building->NeedLevelUpWood(*game);
        // Meeting a need exactly is enough here, which matches the strict "less than" tests in
        // TapButton.
        SetNeed(needAttacksText, std::to_string(attacks), NeedColor(game->castle.Attacks() >= attacks));
        SetNeed(needGoldText, Util::ConvertShowGold(gold), NeedColor(game->GetGold() >= gold));
        SetNeed(needWoodText, Util::ConvertShowGold(wood), NeedColor(game->GetWood() >= wood));
    }
    // Any redraw cuts a celebration short.
    engine::World& world = GetWorld();
    if (engine::GameObject* burst = world.Find(BurstName)) {
        world.Destroy(*burst);
    }
}

// Stops at the first obstacle, so the player sees one alert at a time, and changes nothing itself.
void BuildingCellView::TapButton() {
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (building == nullptr || game == nullptr) {
        return;
    }
    engine::World& world = GetWorld();
    if (building->IsMaxLevel()) {
        AlertDialog::Show(world, Text("MaxLevel"));
        return;
    }
    if (const int attacks = building->NeedLevelUpAttacks(); game->castle.Attacks() < attacks) {
        AlertDialog::Show(world,
                          StringExtenstions::ReplaceArg(Text("NotEnoughAttacks"), {std::to_string(attacks)}));
        return;
    }
    if (const int wood = building->NeedLevelUpWood(*game); game->GetWood() < wood) {
        AlertDialog::Show(world,
                          StringExtenstions::ReplaceArg(Text("NotEnoughWoods"), {std::to_string(wood)}));
        return;
    }
    // The gold is tested by the payment, after the player agrees.
    const std::string key = game->IsExistBuilding(*building) ? "BuildingLevelUP" : "BuildingConfirm";
    const std::string question = StringExtenstions::ReplaceArg(Text(key), {building->GetName().value_or("")});
    // The row is held by Ref because it may be gone when the player answers. The building is
    // captured on its own, so the one paid for is the one named in the question even if the row
    // has since been given another.
    ConfirmDialog::Show(world, question, [row = engine::Ref<BuildingCellView>(this), target = building, key] {
        if (BuildingCellView* view = row.Get()) {
            view->LevelUp(target, key);
        }
    });
}

// The key is the one chosen before payment, so the closing notice matches the question:
// "BuildingConfirm" leads to "BuildingConfirmComplete". The level is read after the payment and is
// therefore the new one.
void BuildingCellView::LevelUp(const std::shared_ptr<Building>& target, const std::string& confirmKey) {
    const std::shared_ptr<GameData> game = DataCenter::data;
    // The gold and the wood are both taken before the level rises; a shortfall shows its notice.
    if (game == nullptr || !target->PayAndLevelUP(*game)) {
        return;
    }
    battle::PlayOneShot(levelUpSound).BindTo(OwnerLifetime()).Forget();
    engine::World& world = GetWorld();
    AlertDialog::Show(
        world, StringExtenstions::ReplaceArg(Text(confirmKey + "Complete"), {target->GetName().value_or(""),
                                                                             std::to_string(target->level)}));
    // Must come before the burst is created: each redraw destroys an object with the burst's name,
    // so sending the message afterwards would remove the new effect at once.
    renderObserver().OnNext(true);
    if (engine::GameObject* canvas = UI::MainCanvasObject(world);
        canvas && !burstParticleSystemPrefab.empty()) {
        // The name given here is what Render searches for; without it a redraw could not cut the
        // effect short, and it would run its full three seconds.
        UI::ShowParticle(*canvas, burstParticleSystemPrefab, BurstSeconds, 1, std::string(BurstName));
    }
}
