/*
 * Draws one chest from the ChestMaster and callback stored by the two-argument Render. That call
 * draws at once, and Update calls the private Render again whenever renderTimer allows. Drawing
 * and tapping both ask IsLock, so the lock panel and the tap follow the same rule. Until a chest
 * is stored, both do nothing.
 */
#include "screens/main/chest_cell_view.h"

#include "engine/game_object.h"
#include "engine/world.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/sprites/atlas_cache.h"
#include "presentation/ui/button_extensions.h"
#include "state/masters/chest_master.h"
#include "state/models/game_data.h"
#include "state/rules/chest_draw.h"
#include "state/startup/data_center.h"
#include "state/util/color_extension.h"
#include "state/util/string_extenstions.h"
#include "state/util/util.h"

namespace {

engine::Color White() {
    return {1, 1, 1, 1};
}

} // namespace

void ChestCellView::Start() {
    if (button) {
        ButtonExtensions::OnClickWithNgDouble(*button, *this, [this] { Tap(); });
    }
}

void ChestCellView::Update() {
    if (renderTimer.CanRender(GetWorld().DeltaTime())) {
        Render();
    }
}

void ChestCellView::Render(std::shared_ptr<ChestMaster> chest,
                           std::function<void(const std::shared_ptr<ChestMaster>&)> tapped) {
    chestMaster = std::move(chest);
    callback = std::move(tapped);
    Render();
}

void ChestCellView::Render() {
    if (chestMaster == nullptr) {
        return;
    }
    if (chestImage) {
        chestImage->sprite = presentation::AtlasSprite(chestsSpriteAtlas, chestMaster->name);
    }
    const bool locked = IsLock();
    if (lockPanel) {
        lockPanel->SetActive(locked);
    }
    if (!chestPriceText) {
        return;
    }
    // Each branch sets text and colour together: the same text may last have shown a prayer
    // chest's price and would otherwise keep that colour.
    if (locked) {
        chestPriceText->SetText("-");
        chestPriceText->color = White();
    } else if (chestMaster->IsPrayerChest()) {
        chestPriceText->SetText(std::to_string(chestMaster->GetPrayer()));
        chestPriceText->color = ColorExtension::ToHex(PrayerPriceColor);
    } else {
        const auto data = DataCenter::data;
        chestPriceText->SetText(
            Util::ConvertShowGold(data != nullptr ? ChestDraw::GetPrice(*data, *chestMaster) : 0));
        chestPriceText->color = White();
    }
}

bool ChestCellView::IsLock() const {
    const auto data = DataCenter::data;
    // A missing chest or missing game data counts as locked. With needAttacks at 30, 29 attacks
    // are still locked and 30 are open.
    return chestMaster == nullptr || data == nullptr || data->castle.Attacks() < chestMaster->needAttacks;
}

void ChestCellView::Tap() {
    // This has to come before the lock check, because IsLock reports a null chest as locked and
    // the lock message reads needAttacks from it.
    if (chestMaster == nullptr) {
        return;
    }
    // The lock is worked out afresh, as the panel on screen can date from the last timed render.
    if (IsLock()) {
        AlertDialog::Show(GetWorld(),
                          StringExtenstions::ReplaceArg(Localization::MultiLine::Get("LockMessage", localize),
                                                        {std::to_string(chestMaster->needAttacks)}));
        return;
    }
    if (callback) {
        callback(chestMaster);
    }
}
