/*
 * Runs the reveal of a drawn card as one routine: back, flight, optional wait, turn away, change
 * of pictures, turn back. Play calls ShowBack first, which resets position, scale and pictures
 * whatever state the card was left in. The home in CardFace must be read through HomeOf before the
 * first move, since ShowBack and the flight both bring the card back to it.
 */
#include "presentation/monster/card_reveal.h"

#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "presentation/sprites/animation_master.h"
#include "presentation/sprites/atlas_cache.h"
#include "presentation/ui/optional_parts.h"
#include "presentation/ui/ui.h"
#include "state/masters/monster_master.h"
#include "state/util/util.h"

namespace presentation {
namespace {

constexpr int RareSuspensePercent = 25;

// Seconds a rarer card keeps the player waiting before it turns.
float SuspenseSeconds(state::MonsterRare rare, bool canGiveSuperRare) {
    if (rare == state::MonsterRare::SuperRare) {
        // The draw is in tenths of a second, so 7 waits 0.7 seconds.
        return static_cast<float>(Util::Rand(6, 12)) / 10;
    }
    // The conditions run left to right, so the chance is drawn only for a Rare card of a chest
    // that can give a super-rare one.
    if (rare == state::MonsterRare::Rare && canGiveSuperRare && Util::RandSuccess(RareSuspensePercent)) {
        return static_cast<float>(Util::Rand(8)) / 10;
    }
    return 0;
}

} // namespace

engine::Vector2 CardReveal::HomeOf(const engine::GameObject& card) {
    const auto* rect = card.GetComponent<engine::ui::RectTransform>();
    return rect != nullptr ? rect->anchoredPosition : engine::Vector2{};
}

void CardReveal::ShowBack(const CardFace& face) {
    if (face.frame) {
        face.frame->sprite = BackSprite;
    }
    if (face.face) {
        face.face->GetGameObject().SetActive(false);
    }
    SetShown(face.costPanel, false);
    if (face.card) {
        face.card->SetActive(true);
        if (auto* rect = face.card->GetComponent<engine::ui::RectTransform>()) {
            rect->anchoredPosition = face.home;
        }
        face.card->GetTransform().localScale = {1, 1, 1};
    }
}

engine::Routine CardReveal::Play(engine::Behaviour& host, CardFace face,
                                 std::shared_ptr<MonsterMaster> master,
                                 std::shared_ptr<const AnimationMaster> animation, RevealTiming timing,
                                 bool canGiveSuperRare) {
    ShowBack(face);
    const float side = Util::RandBool() ? 1.0f : -1.0f;
    const float spread = static_cast<float>(Util::Rand(FlySpread));
    // With home (0, 0), side -1 and spread 120 the card starts at (-120, -1000).
    const engine::Vector2 from{face.home.x + side * spread, face.home.y - FlyDrop};
    co_await UI::AnchoredMoveAnimation(face.card, from, face.home, timing.flySeconds);
    if (timing.suspense) {
        if (const float wait = SuspenseSeconds(master->rare, canGiveSuperRare); wait > 0) {
            co_await engine::WaitSeconds{wait};
        }
    }
    // At x scale 0 the card has no width, which hides the change of face and frame below.
    co_await UI::ScaleAnimation(face.card, {1, 1, 1}, {0, 1, 1}, timing.turnSeconds);
    if (animation != nullptr && face.animationArea) {
        // Started on the host and not awaited, so the steps below go on while it plays.
        host.StartRoutine(animation->Animation(*face.animationArea));
    }
    if (master->rare == state::MonsterRare::SuperRare) {
        co_await engine::WaitSeconds{timing.superRareHoldSeconds};
    }
    if (face.face) {
        face.face->sprite = AtlasSprite(FaceAtlas, master->faceSprite);
        face.face->GetGameObject().SetActive(true);
    }
    if (face.frame) {
        face.frame->sprite = AtlasSprite(FrameAtlas, ToString(master->rare));
    }
    SetShown(face.costPanel, true);
    co_await UI::ScaleAnimation(face.card, {0, 1, 1}, {1, 1, 1}, timing.turnSeconds);
}

} // namespace presentation
