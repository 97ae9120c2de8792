/*
 * Draws a monster's face, rarity frame, level and cost, from a monster handed in or one loaded by
 * asset name. A load runs as a coroutine and, once finished, compares its name with
 * renderMonsterAssetsName to decide whether its monster is stored and drawn or released.
 */
#include "presentation/monster/show_monster_card.h"

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "presentation/sprites/atlas_cache.h"
#include "state/models/monster.h"
#include "state/text/localize_master.h"

#include <utility>

namespace {

void Release(const std::shared_ptr<Monster>& made) {
    if (made != nullptr) {
        made->DestroyAddressableAssets();
    }
}

} // namespace

void ShowMonsterCard::Render(const std::string& assetsName, int level) {
    ReleaseMonster();
    // Set before Load starts, since Load checks this field when its monster arrives.
    renderMonsterAssetsName = assetsName;
    Load(this, assetsName, level).Forget();
}

// The name is taken by value because the coroutine outlives the caller's string.
engine::Task<> ShowMonsterCard::Load(engine::Ref<ShowMonsterCard> card, std::string assetsName, int level) {
    std::shared_ptr<Monster> made = co_await Monster::Create(assetsName);
    if (made == nullptr) {
        made = co_await Monster::Create(FallbackMonster);
    }
    if (made == nullptr) {
        co_return;
    }
    // Gone comes first, as the other tests dereference the card. The requested name is compared,
    // so a fallback monster still passes for the name that failed.
    if (card.Gone() || card->GetGameObject().Destroying() || card->renderMonsterAssetsName != assetsName) {
        // The card went, or a newer request owns it now.
        Release(made);
        co_return;
    }
    card->monster = made;
    card->Render(*made, level);
}

void ShowMonsterCard::Render(const Monster& shown, int level) {
    if (auto* picture = monsterImage.Get()) {
        picture->sprite = presentation::AtlasSprite(MonsterSpriteAtlas, shown.FaceSprite());
    }
    if (auto* frame = monsterFrameImage.Get()) {
        frame->sprite = presentation::AtlasSprite(cardSpriteAtlas, ToString(shown.GetRare()));
    }
    const bool showLevel = level > 0;
    if (auto* label = monsterLevelText.Get()) {
        label->SetText(LocalizeMaster::Common().Get("Level", {std::to_string(level)}));
        label->GetGameObject().SetActive(showLevel);
    }
    if (auto* panel = monsterLevelPanel.Get()) {
        panel->SetActive(showLevel);
    }
    if (auto* cost = costText.Get()) {
        cost->SetText(std::to_string(shown.Cost()));
    }
}

void ShowMonsterCard::ReleaseMonster() {
    // The field is emptied as it is read, so a repeated call releases nothing.
    Release(std::exchange(monster, nullptr));
}

void ShowMonsterCard::OnDestroy() {
    ReleaseMonster();
}
