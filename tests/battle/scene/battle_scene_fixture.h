#pragma once

#include "battle/objects/battle_components.h"
#include "battle/scene/battle_scene.h"
#include "battle/scene/battle_scene_hooks.h"
#include "battle/units/castle_core_animation.h"
#include "engine/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "presentation/sound/sound_manager.h"
#include "state/models/battle_data.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/model.h"
#include "state/models/monster.h"
#include "state/startup/data_center.h"
#include "tests/support/captured_log.h"
#include "tests/support/game/game_ui.h"
#include "tests/support/shipped_content.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The battle scene of the shipped pack in the game's UI (the scene brings its canvas), over a new
// saved game with the starter deck. The hooks record what the scene asks of the result dialogs
// and the fader.
class BattleSceneTest : public ::testing::Test {
protected:
    BattleSceneTest() {
        battle::RegisterBattleComponents(engine::templates::GetComponentRegistry());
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
    }
    ~BattleSceneTest() override {
        if (root_ != nullptr) {
            ui_.World().Destroy(*root_);
        }
        ui_.Step(5);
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
        battle::RegisterBattleComponents(engine::templates::GetComponentRegistry());
        root_ = engine::templates::InstantiateAddress(ui_.World(), "Prefabs/Scene/BattleScene");
        EXPECT_NE(root_, nullptr);
        scene_ = root_->GetComponent<BattleScene>();
        for (int frame = 0; frame < 64 && !scene_->enemyCastle; ++frame) {
            ui_.Step();
        }
        EXPECT_TRUE(scene_->playerCastle && scene_->enemyCastle) << "the map loads";
        return *scene_;
    }
    BattleData& Data() { return *BattleScene::BattleDataInstance(); }
    // The dialogs of the class open once they have had their frame to fill in.
    template <class T> std::vector<T*> Shown() {
        ui_.Step(2);
        return ui_.Open<T>();
    }
    void Seconds(float seconds) { ui_.Step(static_cast<int>(seconds * 64)); }
    void FillPoints(float points) { Data().UpdatSummonPoint(points / 0.5f, false); }

    support::CapturedLog log_;
    support::ShippedContent content_{CASTLE_CARDS_CONTENT_DIR};
    support::GameUi ui_{{720, 1280, {1280, 1920}, false}};
    std::shared_ptr<GameData> data_;
    engine::GameObject* root_ = nullptr;
    BattleScene* scene_ = nullptr;
    std::vector<std::string> results_;
    std::vector<std::string> scenes_;
    std::function<void()> next_;
};
