/*
 * Fills the card's widgets from a Monster and passes taps to a callback. Render with arguments
 * stores both and then draws; Render without them redraws from the stored monster, so it can be
 * called again after the monster changes. Start connects the button, and the handler reads the
 * monster and callback as they are at each tap.
 */
#include "presentation/monster/edit_card.h"

#include "engine/game_object.h"
#include "presentation/monster/show_monster_card.h"
#include "presentation/sprites/atlas_cache.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/game_object_extentions.h"
#include "state/models/monster.h"
#include "state/text/localize_master.h"

#include <utility>

namespace {

// Parts left unset in a template are skipped.
void SetText(const engine::Ref<engine::ui::Text>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

} // namespace

void EditCard::Render(std::shared_ptr<Monster> shown, Callback onTap) {
    monster = std::move(shown);
    callback = std::move(onTap);
    Render();
}

void EditCard::Render() {
    // A monster without its master stays stored; only the container is hidden, so a later Render
    // can still show it.
    const bool shows = monster != nullptr && monster->Master() != nullptr;
    SetActive(container, shows);
    if (!shows) {
        return;
    }
    if (faceImage) {
        faceImage->sprite =
            presentation::AtlasSprite(ShowMonsterCard::MonsterSpriteAtlas, monster->FaceSprite());
    }
    SetActive(flyImage, monster->IsFly());
    if (cardFrame) {
        cardFrame->sprite = presentation::AtlasSprite(cardSpriteAtlas, ToString(monster->GetRare()));
    }
    SetText(costText, std::to_string(monster->Cost()));
    const LocalizeMaster& common = LocalizeMaster::Common();
    // A dash replaces the count at the top level; below it, 3 cards of 10 reads "3 / 10".
    if (monster->IsMaxLevel()) {
        SetText(levelText, common.Get("Level", {common.Get("Max")}));
        SetText(countText, "-");
    } else {
        SetText(levelText, common.Get("Level", {std::to_string(monster->Level())}));
        SetText(countText,
                std::to_string(monster->Count()) + " / " + std::to_string(monster->NeedNextCardCount()));
    }
    if (countBarGameObject) {
        GameObjectExtentions::SetScaleX(*countBarGameObject, monster->NextLevelCountRate());
    }
    SetActive(newMarkFlg, monster->newFlg);
}

void EditCard::Start() {
    if (tapButton) {
        ButtonExtensions::OnClickWithNgDouble(*tapButton, *this, [this] {
            // Both are checked at tap time, as a card may be drawn without a callback.
            if (monster != nullptr && callback) {
                callback(*this);
            }
        });
    }
}
