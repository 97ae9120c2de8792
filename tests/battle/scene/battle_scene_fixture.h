#pragma once

#include "battle/scene/battle_components.h"
#include "battle/scene/battle_scene.h"
#include "battle/scene/battle_scene_hooks.h"
#include "battle/units/castle_core_animation.h"
#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/ui/presentation_components.h"
#include "state/hooks/game_hooks.h"
#include "state/models/battle_data.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/model.h"
#include "state/models/monster.h"
#include "state/startup/data_center.h"
#include "tests/support/captured_log.h"
#include "tests/support/frame_pump.h"
#include "tests/support/fresh_run.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The battle scene of the shipped pack on the frame pump, over a new saved game with the starter
// deck. The hooks record what the scene asks of the dialogs and the fader.
class BattleSceneTest : public ::testing::Test {
protected:
    BattleSceneTest() : assets_(CASTLE_CARDS_CONTENT_DIR) {
        RegisterPresentationComponents(engine::templates::GetComponentRegistry());
        battle::RegisterBattleComponents(engine::templates::GetComponentRegistry());
        engine::SetAssets(&assets_);
        Model::PooLResourceMasters.clear();
        data_ = std::make_shared<GameData>();
        data_->CreateNewGame();
        DataCenter::data = data_;
        DataCenter::loaded = true;
        BattleSceneHooks& hooks = BattleSceneHooks::Instance();
        hooks.showStageClear = [this](std::function<void()> next, int rankLevel) {
            results_.push_back("clear " + std::to_string(rankLevel));
            next_ = std::move(next);
        };
        hooks.showStageFailed = [this](std::function<void()> next) {
            results_.push_back("failed");
            next_ = std::move(next);
        };
        hooks.loadScene = [this](const std::string& scene, float) { scenes_.push_back(scene); };
        GameHooks::Instance().showConfirm = [this](const std::string&, std::function<void()> ok) {
            confirm_ = std::move(ok);
        };
        GameHooks::Instance().showAlert = [this](const std::string& text) { alerts_.push_back(text); };
    }
    ~BattleSceneTest() override {
        if (root_ != nullptr) {
            pump_.GetWorld().Destroy(*root_);
        }
        for (int i = 0; i < 5; ++i) {
            pump_.Step();
        }
        // The summon sounds made a silent sound manager; it must go before the object handles do.
        SoundManager::Reset();
    }

    // Leaves the tutorial (four stages played) at this stage.
    void AtStage(int stage) {
        data_->castle.AddReward(std::max(stage, 4), 0, 0, true);
        data_->castle.AddReward(stage - data_->castle.Attacks(), 0, 0, true);
    }
    // A current deck of the first count starters.
    void DeckOf(std::size_t count) {
        auto deck = std::make_shared<Deck>();
        const auto monsters = data_->Monsters();
        for (std::size_t i = 0; i < count && i < monsters.size(); ++i) {
            deck->AddMonster(*monsters[i]);
        }
        data_->AddDeck(deck);
        data_->SetCurrentDeck(deck);
    }

    // The scene instantiated and stepped until its map and castles are up.
    BattleScene& Open() {
        auto& registry = engine::templates::GetComponentRegistry();
        RegisterPresentationComponents(registry);
        battle::RegisterBattleComponents(registry);
        root_ = engine::templates::InstantiateAddress(pump_.GetWorld(), "Prefabs/Scene/BattleScene");
        EXPECT_NE(root_, nullptr);
        scene_ = root_->GetComponent<BattleScene>();
        for (int frame = 0; frame < 64 && !scene_->enemyCastle; ++frame) {
            pump_.Step();
        }
        EXPECT_TRUE(scene_->playerCastle && scene_->enemyCastle) << "the map loads";
        return *scene_;
    }
    BattleData& Data() { return *BattleScene::BattleDataInstance(); }
    void Seconds(float seconds) { pump_.Step(static_cast<int>(seconds * 64)); }
    void FillPoints(float points) { Data().UpdatSummonPoint(points / 0.5f, false); }

    support::CapturedLog log_;
    engine::AssetSystem assets_;
    support::FramePump pump_;
    std::shared_ptr<GameData> data_;
    engine::GameObject* root_ = nullptr;
    BattleScene* scene_ = nullptr;
    std::vector<std::string> results_;
    std::vector<std::string> scenes_;
    std::vector<std::string> alerts_;
    std::function<void()> next_;
    std::function<void()> confirm_;
    support::FreshRun fresh_;
};
