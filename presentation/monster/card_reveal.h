#pragma once

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/image.h"
#include "engine/vector.h"

#include <memory>
#include <string>

class AnimationMaster;
class MonsterMaster;

namespace presentation {

// The parts of a chest card that its reveal moves and turns over.
struct CardFace {
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::ui::Image> frame;
    engine::Ref<engine::ui::Image> face;
    // The cost gem, hidden while the back shows.
    engine::Ref<engine::GameObject> costPanel;
    engine::Ref<engine::GameObject> animationArea;
    // Where the card rests: its anchored position as the template placed it.
    engine::Vector2 home;
};

// How long a reveal takes; the big card of a single draw and the small cards of ten differ.
struct RevealTiming {
    float flySeconds;
    float turnSeconds;
    // A super-rare card holds this long once its frame animation has started.
    float superRareHoldSeconds;
    // The single draw keeps the player waiting before a rarer card turns.
    bool suspense;
};

// The card back, the card flying in from below to one side, a wait for a rarer card, the card
// turning away, the rarity's frame animation, then the card turning back with the monster's face
// and rarity frame. The chance of the side, the distance and the waits comes from the game's
// generator, in that order.
struct CardReveal {
    static constexpr float FlyDrop = 1000;
    static constexpr int FlySpread = 300;
    static constexpr const char* BackSprite = "Sprites/Card/Back";
    static constexpr const char* FrameAtlas = "Sprites/Card";
    static constexpr const char* FaceAtlas = "Sprites/Monster";

    // The card's resting place, read while it is where its template put it.
    static engine::Vector2 HomeOf(const engine::GameObject& card);
    // Shows the back on the card, at rest and facing the player.
    static void ShowBack(const CardFace& face);
    // The animation may be null (it plays nothing); canGiveSuperRare is the chest's.
    static engine::Routine Play(engine::Behaviour& host, CardFace face, std::shared_ptr<MonsterMaster> master,
                                std::shared_ptr<const AnimationMaster> animation, RevealTiming timing,
                                bool canGiveSuperRare);
};

} // namespace presentation
