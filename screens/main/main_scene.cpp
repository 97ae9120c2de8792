/*
 * Keeps the home screen in step with DataCenter::data. Start wires the buttons, hides those that
 * depend on progress and draws everything once; Update then repeats the drawing on two timers, the
 * faster one for attack counts and buildings, the slower for the castle, skip, ranking and daily
 * events. The render methods read the game data afresh on each call and hold no copy of it. The
 * ranking place is the exception to this direct path, as it arrives later through a task.
 */
#include "screens/main/main_scene.h"

#include "engine/game_object.h"
#include "engine/world.h"
#include "presentation/monster/badge_parts.h"
#include "presentation/sound/music.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/game_object_extentions.h"
#include "screens/home/fotter_panel.h"
#include "screens/home/widget_refs.h"
#include "screens/main/atlas_sprite.h"
#include "screens/main/chest_scroller.h"
#include "screens/main/daily_event_dialog.h"
#include "screens/ranking/ranking_dialog.h"
#include "state/config/game_settings.h"
#include "state/config/settings.h"
#include "state/masters/building_master.h"
#include "state/models/building.h"
#include "state/models/game_data.h"
#include "state/services/services.h"
#include "state/startup/data_center.h"
#include "state/text/localize_master.h"
#include "state/util/util.h"

#include <algorithm>
#include <array>

namespace {

using screens::SetActive;
using screens::SetText;

// The shortcut of a building: shown once the building stands, with its pool and cap.
void RenderShortcut(const std::shared_ptr<Building>& building, const engine::Ref<engine::ui::Button>& button,
                    const engine::Ref<engine::ui::Image>& image,
                    const engine::Ref<engine::ui::Text>* valueText) {
    // Returns without hiding anything, so the shortcut relies on Start having hidden its button.
    // Once shown, the button is not hidden again by this function.
    if (building == nullptr || building->level < 1) {
        return;
    }
    SetActive(button, true);
    const auto master = building->BuildingMasterOf();
    const auto name = building->GetIconSprite();
    if (image && master && master->iconSpriteAtlas && name) {
        // When the atlas gives no address for the icon, the image keeps the sprite it already has.
        image->sprite = screens::AtlasSpriteAddress(*master->iconSpriteAtlas, *name).value_or(image->sprite);
    }
    // A null valueText marks a shortcut without a pool, as the chat's is. The others read as
    // filled amount over cap.
    if (valueText != nullptr) {
        SetText(*valueText, Util::ConvertShowGold(building->PoolValue()) + "/" +
                                Util::ConvertShowGold(building->MaxPoolValue()));
    }
}

} // namespace

std::string MainScene::CastleSprite(int level) {
    // The first castle level of each picture.
    constexpr std::array<int, 5> firstLevels{1, 4, 7, 11, 15};
    // upper_bound finds the first start above the level, so its position is the number of pictures
    // already reached. Level 6 passes 1 and 4 and gives Castle2, level 7 gives Castle3, and 15 or
    // more gives Castle5.
    const auto picture =
        std::upper_bound(firstLevels.begin(), firstLevels.end(), level) - firstLevels.begin();
    // A level below 1 gives position 0, which is raised to 1 because the pictures count from 1.
    return "Sprites/Castle/Castle" + std::to_string(std::max<std::ptrdiff_t>(picture, 1));
}

void MainScene::Start() {
    // The footer comes from a template of its own, beside the screen's.
    if (!fotterPanel) {
        // The footer is found by its object name, so renaming that object leaves fotterPanel
        // empty.
        if (engine::GameObject* footer = GetWorld().Find("Footer")) {
            fotterPanel = footer->GetComponent<FotterPanel>();
        }
    }
    SetActive(recoveryLimitAttackCountPanel, false);
    SetText(limitAttackCountText, "");
    // The castle's name is the player's own words.
    if (castleNameText) {
        // With rich text off, tags typed into the name show as plain characters and cannot restyle
        // the text.
        castleNameText->supportRichText = false;
    }
    // A button the template leaves out is passed over, so the screen still starts without it.
    const auto bind = [this](const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
        if (button) {
            ButtonExtensions::OnClickWithNgDouble(*button, *this, std::move(action));
        }
    };
    bind(goBattleButton, [this] { GoBattleButtonTap(); });
    bind(mineButton, [this] { TapMine(); });
    bind(templeButton, [this] { TapTemple(); });
    bind(chatButton, [this] { TapChat(); });
    // Building shortcuts start hidden and are shown by RenderBuilding below. Hiding them after
    // that call would blank them until the next timed render.
    SetActive(mineButton, false);
    SetActive(templeButton, false);
    SetActive(chatButton, false);
    bind(rankingButton, [this] { RankingDialog::Show(GetWorld()); });
    SetActive(rankingButton, false);
    SetActive(skipBattleButton, false);
    bind(skipBattleButton, [this] { TapSkipBattleButton(); });
    SetActive(dailyEventButton, false);
    bind(dailyEventButton, [this] { DailyEventDialog::Show(GetWorld()); });
    if (chestRenderArea) {
        chestRenderArea->Render();
    }
    // All three are called here so that the first frame is filled without waiting for the timers
    // in Update.
    Render();
    RenderAttacks();
    RenderBuilding();
    Music::GetInstance().PlayBGM(mainMusicReference);
    // The help waits HelpDelayFrames frames after Start and is tied to the screen's lifetime, so
    // it does not run on a screen that has gone.
    GetWorld().Timers().AfterFrames(OwnerLifetime(), HelpDelayFrames, [this] { ShowHelp(); });
}

void MainScene::Update() {
    const float dt = GetWorld().DeltaTime();
    // The two checks stand apart because both timers must be given the frame's time on every
    // frame.
    if (renderTimer.CanRender(dt)) {
        RenderAttacks();
        RenderBuilding();
    }
    if (renderTimer2.CanRender(dt)) {
        Render();
    }
}

std::string MainScene::Text(std::string_view key) const {
    return Localization::MultiLine::Get(key, localize);
}

void MainScene::Render() {
    const auto data = DataCenter::data;
    if (data == nullptr) {
        return;
    }
    const Castle& castle = data->castle;
    SetText(castleLevelText, std::to_string(castle.Level()));
    SetText(castleNameText, castle.GetName());
    if (castleImage) {
        castleImage->sprite = CastleSprite(castle.Level());
    }
    const bool maxLevel = castle.IsMaxLevel();
    SetText(expText, maxLevel ? LocalizeMaster::Common().Get("Max") : std::to_string(castle.Exp()));
    if (expBar) {
        // At the top level there is no next level to measure against, so the bar is drawn full and
        // the text above says "Max".
        GameObjectExtentions::SetScaleX(*expBar, maxLevel ? 1.0f : castle.ExpProgress());
    }
    RenderSkipBattleButton();
    // RenderRanking and RenderDailyEvents read DataCenter::data without testing it, so they belong
    // after the null check at the top of this method.
    RenderRanking();
    RenderDailyEvents();
}

void MainScene::RenderSkipBattleButton() {
    const auto data = DataCenter::data;
    if (data == nullptr) {
        return;
    }
    const Castle& castle = data->castle;
    // Hidden first and shown again only in the branch below, so the other cases need not hide it
    // themselves.
    SetActive(skipBattleButton, false);
    std::string text = std::to_string(castle.Attacks());
    // The skip is offered while the player stands below the highest stage reached. At stage 12
    // with a best of 20 the text is "12 / 20" and the button shows; at 20 it is plain "20", or the
    // "StageMax" text if 20 is also the last enemy level.
    if (castle.Attacks() < castle.MaxAttacks()) {
        SetActive(skipBattleButton, true);
        text += " / " + std::to_string(castle.MaxAttacks());
    } else if (castle.Attacks() == castle.MaxEnemyLevel()) {
        text = LocalizeMaster::Common().Get("StageMax", {text});
    }
    SetText(attacksText, std::move(text));
}

void MainScene::RenderRanking() {
    // The bound is inclusive: a best equal to ShowRankingAttacks still hides the button, and one
    // more shows it once a place is known.
    if (DataCenter::data->castle.MaxAttacks() <= GameSettings::ShowRankingAttacks) {
        SetActive(rankingButton, false);
        return;
    }
    // The answer may come after the screen has gone: it ends with the screen.
    ShowRankingPlace().BindTo(OwnerLifetime()).Forget();
}

engine::Task<> MainScene::ShowRankingPlace() {
    const std::optional<int> place = co_await services::Services::Ranking().GetSelfRanking();
    // Without a place the button stays as it was: hidden since Start, or showing an earlier
    // answer. The button is tested after the wait because it may have gone meanwhile.
    if (!place || !rankingButton) {
        co_return;
    }
    SetActive(rankingButton, true);
    // Place 99 is written out, and 100 becomes "99+", which keeps the badge short.
    BadgeParts::Show(*place > RankingBadgeLimit ? "99+" : std::to_string(*place),
                     rankingButton->GetGameObject());
}

void MainScene::RenderDailyEvents() {
    const auto& events = DataCenter::data->castle.dailyEvents;
    // Leaving early on an empty list also matters for the done mark below, where 0 done out of 0
    // events would count as all done.
    if (!events || events->empty()) {
        SetActive(dailyEventButton, false);
        return;
    }
    SetActive(dailyEventButton, true);
    const auto clear =
        std::count_if(events->begin(), events->end(), [](const auto& e) { return e.IsClear(); });
    const auto done = std::count_if(events->begin(), events->end(), [](const auto& e) { return e.IsDone(); });
    if (dailyEventButton) {
        // The badge counts the events that answer IsClear, while the done mark needs every event
        // to answer IsDone. With two of three done, the mark stays off.
        BadgeParts::Show(static_cast<int>(clear), dailyEventButton->GetGameObject());
    }
    SetActive(dailyEventDoneImage, static_cast<std::size_t>(done) == events->size());
}

void MainScene::RenderAttacks() {
    const auto data = DataCenter::data;
    if (data == nullptr) {
        return;
    }
    const Castle& castle = data->castle;
    const std::optional<std::string> recovery = castle.GetRecoveryAttackCountText();
    // The panel shows only while the castle has a recovery text to give, and the text is left
    // alone when there is none.
    SetActive(recoveryLimitAttackCountPanel, recovery.has_value());
    if (recovery) {
        SetText(recoveryLimitAttackCountText, *recovery);
    }
    const std::string cap = std::to_string(GameSettings::MaxAttackCount);
    // In the tutorial the remaining count is replaced by the infinity sign. Otherwise, with a cap
    // of 5 and 3 attacks left, the text is "3/5".
    SetText(limitAttackCountText,
            DataCenter::IsTutorial() ? "∞/" + cap : std::to_string(castle.LimitAttackCount()) + "/" + cap);
}

void MainScene::RenderBuilding() {
    const auto data = DataCenter::data;
    if (data == nullptr) {
        return;
    }
    RenderShortcut(data->GetBuilding(Building::Kind::Mine), mineButton, mineImage, &mineValueText);
    RenderShortcut(data->GetBuilding(Building::Kind::Temple), templeButton, templeImage, &templeValueText);
    const auto chat = data->GetBuilding(Building::Kind::Chat);
    RenderShortcut(chat, chatButton, chatImage, nullptr);
    // Repeats the test made in RenderShortcut, which does not report whether it showed the button,
    // so that no badge is put on a chat that is not built yet.
    if (chat != nullptr && chat->level >= 1 && chatButton) {
        BadgeParts::Show(services::Services::Chat().UnreadCount(data->chatLastReadTime),
                         chatButton->GetGameObject());
    }
}

// Draws the same two parts as the faster timer, for callers that cannot wait for its next turn.
// The timer itself is not reset.
void MainScene::UpdateRender() {
    RenderAttacks();
    RenderBuilding();
}
