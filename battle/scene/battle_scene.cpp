#include "battle/scene/battle_scene.h"

#include "battle/scene/battle_scene_hooks.h"
#include "battle/units/castle_core_animation.h"
#include "engine/game_object.h"
#include "engine/nav/nav_mesh.h"
#include "engine/run_statics.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "presentation/ui/button_extensions.h"
#include "state/models/battle_data.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"
#include "state/text/localize_master.h"

std::optional<battle::Opponent> BattleScene::OtherRank;

namespace {

// The battle under way; the scene holds it, so it goes with the scene or the battle's end.
std::weak_ptr<battle::BattleContext> running;

const engine::RunStaticReset reset{engine::ResetOrder::Values, [] {
                                       running.reset();
                                       BattleScene::OtherRank.reset();
                                   }};

} // namespace

BattleData* BattleScene::BattleDataInstance() {
    const auto context = running.lock();
    return context != nullptr ? context->Data() : nullptr;
}

void BattleScene::ShowHelpPaused(HelpBit bit, std::function<void()> closed) {
    BattleData* data = BattleDataInstance();
    const auto& show = BattleSceneHooks::Instance().showHelp;
    if (data == nullptr || (DataCenter::data != nullptr && DataCenter::data->IsShowHelp(bit))) {
        return;
    }
    data->enable = false;
    const auto resume = [closed = std::move(closed)] {
        if (BattleData* current = BattleDataInstance()) {
            current->enable = true;
        }
        if (closed) {
            closed();
        }
    };
    // A talk that never opens must not leave the loop paused.
    if (!show || !show(bit, resume)) {
        data->enable = true;
    }
}

std::array<BattleCard*, 4> BattleScene::HandCards() const {
    return {battleCard1.Get(), battleCard2.Get(), battleCard3.Get(), battleCard4.Get()};
}

namespace {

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

void BattleScene::Start() {
    GetGameObject().GetWorld().MainCamera().SetPosition(cameraPosition);
    SetChildText(noCostText.Get(), LocalizeMaster::GetGlobal("System.NoSummonPoint"));
    SetChildText(bossImage.Get(), LocalizeMaster::GetGlobal("System.BossBattle"));
    InitSetting().BindTo(OwnerLifetime()).Forget();
    if (noCostText) {
        noCostTextStartPosition = noCostText->GetTransform().localPosition;
        noCostText->SetActive(false);
    }
    if (bossPanel) {
        bossPanel->SetActive(false);
    }
    if (exitButton) {
        exitButton->GetGameObject().SetActive(!DataCenter::IsTutorial());
        ButtonExtensions::OnClickWithNgDouble(*exitButton, *this, [this] { TapExitButton(); });
    }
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
    engine::World& world = GetGameObject().GetWorld();
    if (world.GetInput().PointerUp() && playerCastle) {
        engine::Vector3 point = world.MainCamera().ScreenToWorld(world.GetInput().PointerPosition());
        point.z = playerCastle->GetGameObject().WorldPosition().z;
        TapScreen(point);
    }
    if (renderTimer1.CanRender(dt)) {
        SetSummonArea();
    }
    if (renderTimerEndCheck.CanRender(dt)) {
        CheckBattleStatus();
    }
    if (context_ != nullptr && !context_->IsBattleEnd() && renderTimerCreateEnemyMonster.CanRender(dt)) {
        CreateEnemyMonster().BindTo(OwnerLifetime()).Forget();
    }
}

void BattleScene::OnDestroy() {
    if (context_ != nullptr) {
        context_->EndBattle();
    }
}

void BattleScene::Adopt(std::shared_ptr<battle::BattleContext> context) {
    context_ = std::move(context);
    running = context_;
}
