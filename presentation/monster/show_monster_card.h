#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/task.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <memory>
#include <string>

class Monster;

// The read-only monster card: picture, rarity frame, level and summon cost. A card shown by asset
// name holds the monster it made, and its master, until the next request by name or its own end.
class ShowMonsterCard final : public engine::Behaviour {
public:
    static constexpr const char* FallbackMonster = "Goblin";
    static constexpr const char* MonsterSpriteAtlas = "Sprites/Monster";

    engine::Ref<engine::ui::Image> monsterImage;
    engine::Ref<engine::ui::Image> monsterFrameImage;
    engine::Ref<engine::ui::Text> monsterLevelText;
    engine::Ref<engine::GameObject> monsterLevelPanel;
    engine::Ref<engine::ui::Text> costText;
    // The frames' atlas, named after the rarities.
    std::string cardSpriteAtlas = "Sprites/Card";
    std::string renderMonsterAssetsName;
    std::shared_ptr<Monster> monster;

    // Loads the monster of that asset name (the fallback monster when it cannot) and shows it,
    // unless a newer request by name came in meanwhile or the card went: the load is then let go.
    void Render(const std::string& assetsName, int level);
    // Shows a monster at once; the card holds nothing for it.
    void Render(const Monster& shown, int level);

protected:
    void OnDestroy() override;

private:
    static engine::Task<> Load(engine::Ref<ShowMonsterCard> card, std::string assetsName, int level);
    void ReleaseMonster();
};
