/*
 * Runs the frame loop of a battle and builds the context it works on. Adopt creates that context,
 * wires its stepper, effects, sounds and spawner, and publishes it through a weak pointer from
 * which the static functions reach the running battle. Update advances the clock and the summon
 * points, passes a tap on to the hand, and paces the summon area, the end check and the enemy's
 * summons with separate timers. It asks again partway whether the battle still runs, since an
 * earlier step may have stopped it.
 */
#include "battle/scene/battle_scene.h"

#include "battle/context/battle_stepper.h"
#include "battle/context/motion.h"
#include "battle/scene/battle_clock.h"
#include "battle/units/castle_core_animation.h"
#include "engine/game_object.h"
#include "engine/run_statics.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "presentation/help/help.h"
#include "state/config/game_settings.h"
#include "state/config/settings.h"
#include "state/models/battle_data.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "state/startup/player_status.h"
#include "state/text/localize_master.h"

std::optional<battle::Opponent> BattleScene::OtherRank;

namespace {

// The battle under way; the scene holds it, so it goes with the scene or the battle's end.
std::weak_ptr<battle::BattleContext> running;

// Both statics outlive the scene object, so they are registered for the reset of run statics.
const engine::RunStaticReset reset{engine::ResetOrder::Values, [] {
                                       running.reset();
                                       BattleScene::OtherRank.reset();
                                   }};

// Writes the text into the object's own Text component and, by recursion, into those of its
// descendants, so the caller need not know which child carries the label. A null object is
// ignored.
void SetChildText(engine::GameObject* object, const std::string& text) {
    if (object == nullptr) {
        return;
    }
    if (auto* widget = object->GetComponent<engine::ui::Text>()) {
        widget->SetText(text);
    }
    for (engine::GameObject* child : object->Children()) {
        SetChildText(child, text);
    }
}

} // namespace

// The shared pointer taken here is released on return, so callers get a borrowed pointer and
// should not keep it.
BattleData* BattleScene::BattleDataInstance() {
    const auto context = running.lock();
    return context != nullptr ? context->Data() : nullptr;
}

// When no battle runs, the battle has ended or the help was already seen, this returns without
// pausing and closed is not called.
void BattleScene::ShowHelpPaused(HelpBit bit, std::function<void()> closed) {
    const auto context = running.lock();
    if (context == nullptr || context->IsBattleEnd() ||
        (DataCenter::data != nullptr && DataCenter::data->IsShowHelp(bit))) {
        return;
    }
    // The pause comes before the talk opens: if the talk closed within the call, a later pause
    // would undo the resume.
    context->SetPaused(true);
    // The battle is looked up anew when the talk closes, since it may be gone by then; closed runs
    // even so.
    const auto resume = [closed = std::move(closed)] {
        if (const auto current = running.lock()) {
            current->SetPaused(false);
        }
        if (closed) {
            closed();
        }
    };
    // A talk that never opens must not leave the battle paused.
    if (!Help::Show(context->World(), bit, resume)) {
        context->SetPaused(false);
    }
}

std::array<BattleCard*, 4> BattleScene::HandCards() const {
    return {battleCard1.Get(), battleCard2.Get(), battleCard3.Get(), battleCard4.Get()};
}

void BattleScene::Start() {
    GetGameObject().GetWorld().MainCamera().SetPosition(cameraPosition);
    SetChildText(noCostText.Get(), LocalizeMaster::GetGlobal("System.NoSummonPoint"));
    SetChildText(bossImage.Get(), LocalizeMaster::GetGlobal("System.BossBattle"));
    intro_.PlacePanelsOut();
    intro_.InitSetting().BindTo(OwnerLifetime()).Forget();
    hand_.HideNoCostMessage();
    intro_.HideBossPanel();
    outcome_.BindExitButton();
    if (attacksTest && DataCenter::data != nullptr) {
        attacksTest->SetText(std::to_string(DataCenter::data->castle.Attacks()));
    }
}

void BattleScene::Update() {
    BattleData* data = context_ != nullptr ? context_->Data() : nullptr;
    if (data == nullptr || !data->enable) {
        return;
    }
    const float dt = GetGameObject().GetWorld().DeltaTime();
    UpdateLimitTime();
    UpdateSummonPoint();
    hand_.ShowSummonHelpWhenPaid();
    // The steps above can change the battle, for one by felling the player's castle at time-out,
    // so the flag is read again before taps and summons.
    if (!data->enable) {
        return;
    }
    engine::World& world = GetGameObject().GetWorld();
    if (world.GetInput().PointerUp() && playerCastle) {
        engine::Vector3 point = world.MainCamera().ScreenToWorld(world.GetInput().PointerPosition());
        // The tap takes the castle's z, so the point lies at the field's depth and not at the
        // camera's.
        point.z = playerCastle->GetGameObject().WorldPosition().z;
        TapScreen(point);
    }
    if (renderTimer1.CanRender(dt)) {
        SetSummonArea();
    }
    if (renderTimerEndCheck.CanRender(dt)) {
        CheckBattleStatus();
    }
    // The end check just above may have ended the battle, so this is asked again; once it has
    // ended, the enemy's timer is no longer fed.
    if (context_ != nullptr && !context_->IsBattleEnd() && renderTimerCreateEnemyMonster.CanRender(dt)) {
        CreateEnemyMonster().BindTo(OwnerLifetime()).Forget();
    }
}

// The context is shared, so dropping the scene's own pointer need not end the battle; it is ended
// explicitly here.
void BattleScene::OnDestroy() {
    if (context_ != nullptr) {
        context_->EndBattle();
    }
}

void BattleScene::UpdateLimitTime() {
    if (context_ == nullptr || context_->Data() == nullptr) {
        return;
    }
    const bool tutorial = DataCenter::IsTutorial();
    // In the tutorial elapsedTime stands still and the clock's text is not switched on.
    if (!tutorial) {
        elapsedTime += GetGameObject().GetWorld().DeltaTime();
        if (limitTimeText && !limitTimeText->GetGameObject().ActiveSelf()) {
            limitTimeText->GetGameObject().SetActive(true);
        }
    }
    const battle::ClockFace face = battle::BattleClock::Face(elapsedTime, tutorial);
    if (limitTimeText) {
        limitTimeText->SetText(face.text);
        if (face.doublePhase) {
            limitTimeText->color = GameSettings::NGColor();
        }
    }
    if (face.timeOut && playerCastle && playerCastle->IsAlive()) {
        playerCastle->Damaged(playerCastle->hp);
    }
}

engine::Task<> BattleScene::Summon(std::shared_ptr<Monster> monster, engine::Vector3 position,
                                   CastleCoreAnimation* castle, std::optional<int> summonUnitCount) {
    if (spawner_ != nullptr) {
        co_await spawner_->Summon(std::move(monster), position, castle, summonUnitCount);
    }
}

void BattleScene::Adopt(std::shared_ptr<BattleData> data) {
    auto* stepper = GetGameObject().GetComponent<battle::BattleStepper>();
    if (stepper == nullptr) {
        stepper = &GetGameObject().AddComponent<battle::BattleStepper>();
    }
    context_ = std::make_shared<battle::BattleContext>(GetGameObject().GetWorld(), std::move(data), *stepper);
    stepper->SetContext(context_);
    context_->otherRank = OtherRank;
    // Effects hang under monsterArea. The result is null when the area is missing or the template
    // gives no object, so callers must test it.
    context_->makeEffect = [this](const std::string& address, engine::Vector3 at) -> engine::GameObject* {
        engine::GameObject* parent = monsterArea.Get();
        engine::GameObject* effect =
            parent != nullptr ? engine::templates::InstantiateAddress(parent->GetWorld(), address, parent)
                              : nullptr;
        if (effect != nullptr) {
            battle::PlaceAt(*effect, at);
        }
        return effect;
    };
    context_->playSound = [](std::string_view sound) {
        PlayerStatus::PlaySE(std::string(sound), 1.0f, true);
    };
    spawner_ = std::make_unique<battle::UnitSpawner>(
        context_, *this, monsterArea.Get(), weaponArea.Get(),
        battle::UnitLooks{damageColorSprite, deathAnimation, summonAnimation});
    // Published last, so the static functions find a battle whose effects, sounds and spawner are
    // already in place.
    running = context_;
}
