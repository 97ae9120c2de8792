#pragma once

#include "battle/results/battle_components.h"
#include "battle/scene/battle_scene.h"
#include "battle/units/castle_core_animation.h"
#include "engine/game_object.h"
#include "engine/scene_registry.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/template_loader.h"
#include "engine/world.h"
#include "presentation/fade/fade_manager.h"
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

// The battle scene of the shipped pack in the game's UI (the scene brings its canvas) with its
// fader, over a new saved game with the starter deck and every help seen; the main screen's scene
// records its loads.
class BattleSceneTest : public ::testing::Test {
protected:
    BattleSceneTest() {
        battle::RegisterBattleComponents(engine::templates::GetComponentRegistry());
        Model::PooLResourceMasters.clear();
        data_ = std::make_shared<GameData>();
        data_->CreateNewGame();
        // No first-time talk pauses a battle, but in the tests of the helps.
        data_->helpBit = static_cast<HelpBit>(~std::uint64_t{0});
        DataCenter::data = data_;
        DataCenter::loaded = true;
        ui_.World().CreateObject("FadeManager").AddComponent<FadeManager>();
        ui_.World().Scenes().Register(BattleScene::MainSceneName, [this](engine::World&) {
            scenes_.push_back(BattleScene::MainSceneName);
        });
    }
    ~BattleSceneTest() override {
        if (root_) {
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

    // The scene's template instantiated, not yet stepped.
    BattleScene& Instantiate() {
        battle::RegisterBattleComponents(engine::templates::GetComponentRegistry());
        root_ = engine::templates::InstantiateAddress(ui_.World(), "Prefabs/Scene/BattleScene");
        EXPECT_TRUE(root_);
        scene_ = root_->GetComponent<BattleScene>();
        return *scene_;
    }
    // The scene instantiated and stepped until its map and castles are up.
    BattleScene& Open() {
        Instantiate();
        for (int frame = 0; frame < 64 && !scene_->enemyCastle; ++frame) {
            ui_.Step();
        }
        EXPECT_TRUE(scene_->playerCastle && scene_->enemyCastle) << "the map loads";
        return *scene_;
    }
    BattleData& Data() { return *BattleScene::BattleDataInstance(); }
    // The exit button tapped: its confirmation, once open.
    ConfirmDialog* AskToExit(BattleScene& scene) {
        scene.TapExitButton();
        ui_.Step(3);
        return Opened<ConfirmDialog>();
    }
    // The newest open dialog of that kind, if any.
    template <class T> T* Opened() { return ui_.Newest<T>(); }
    void Seconds(float seconds) { ui_.Step(static_cast<int>(seconds * 64)); }
    void FillPoints(float points) { Data().UpdatSummonPoint(points / 0.5f, false); }

    support::CapturedLog log_;
    support::ShippedContent content_{CASTLE_CARDS_CONTENT_DIR};
    support::GameUi ui_{{720, 1280, {1280, 1920}, false}};
    std::shared_ptr<GameData> data_;
    engine::Ref<engine::GameObject> root_;
    BattleScene* scene_ = nullptr;
    std::vector<std::string> scenes_;
};
