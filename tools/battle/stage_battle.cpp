/*
 * Plays campaign battles through the real battle scene, with a bot in the player's place, and sums
 * them up per stage. StageTable derives a player from each stage number and runs PlayStageBattle
 * once per seed. That function installs a fresh saved game in the global data, loads the scene
 * into its own world and alternates bot moves with fixed steps until the battle ends. Because the
 * game, the random source and the master pool are global, they are set up again before each battle
 * and cleared after it.
 */
#include "tools/battle/stage_battle.h"

#include "battle/results/battle_components.h"
#include "battle/results/battle_scene_registration.h"
#include "battle/scene/battle_scene.h"
#include "battle/units/castle_core_animation.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/run_statics.h"
#include "engine/templates/component_registry.h"
#include "engine/world.h"
#include "presentation/presentation_components.h"
#include "presentation/sound/music.h"
#include "presentation/sound/sound_manager.h"
#include "state/models/battle_data.h"
#include "state/models/game_data.h"
#include "state/models/model.h"
#include "state/models/monster.h"
#include "state/startup/data_center.h"

#include <algorithm>

namespace tools::battle {

namespace {

// A power of two, so adding it up frame by frame is exact: 640 frames make 10 seconds.
constexpr float FrameSeconds = 1.0f / 64;
constexpr int MaxLevel = 18;
// The tutorial's battles have no clock: they end here as a defeat.
constexpr double MaxSeconds = 600;
constexpr float InFront = 2.5f;

std::shared_ptr<GameData> NewGame(const StagePlayer& player) {
    auto game = std::make_shared<GameData>();
    game->CreateNewGame();
    // A player who has seen every help: no talk pauses the bot's battle.
    game->helpBit = static_cast<HelpBit>(~std::uint64_t{0});
    for (const auto& monster : game->Monsters()) {
        monster->SetLevel(player.monsterLevel);
    }
    // Each pass adds just the experience missing for the next level. The maximum check ends the
    // loop when the wanted level lies beyond the castle's cap.
    while (game->castle.Level() < player.castleLevel && !game->castle.IsMaxLevel()) {
        game->castle.AddExp(game->castle.NextExp() - game->castle.Exp());
    }
    game->castle.AddReward(player.stage, 0, 0, true);
    return game;
}

// The cheapest card of the hand the points cover, tapped just in front of the own castle.
void PlayBot(BattleScene& scene) {
    const BattleData* data = BattleScene::BattleDataInstance();
    // While a summon is under way the bot leaves the scene alone, so it cannot disturb the card
    // already chosen.
    if (data == nullptr || scene.isSummoning || !scene.playerCastle || !scene.enemyCastle) {
        return;
    }
    BattleCard* cheapest = nullptr;
    for (BattleCard* card : scene.HandCards()) {
        // The strict comparison keeps the first of equally cheap cards: with 3 points and costs 4,
        // 2, 2, the second card is taken.
        if (card != nullptr && card->Monster() != nullptr &&
            static_cast<float>(card->Monster()->Cost()) <= data->SummonPoint() &&
            (cheapest == nullptr || card->Monster()->Cost() < cheapest->Monster()->Cost())) {
            cheapest = card;
        }
    }
    if (cheapest == nullptr) {
        return;
    }
    // The card is tapped before the ground, so that the second tap has a card to place. Comparing
    // the castles' heights makes it work either way up: with castles at y 2 and 22 the tap lands
    // at 4.5, and with the two swapped at 19.5.
    cheapest->TapButton();
    const engine::Vector3 castle = scene.playerCastle->GetGameObject().WorldPosition();
    const engine::Vector3 enemy = scene.enemyCastle->GetGameObject().WorldPosition();
    scene.TapScreen({castle.x, castle.y + (enemy.y > castle.y ? InFront : -InFront), castle.z});
}

} // namespace

StagePlayer StagePlayer::At(int stage) {
    StagePlayer player;
    player.stage = stage;
    // Integer division raises the levels in steps: stage 10 gives monster level 3 and castle level
    // 2. The cap of 18 is reached at stage 85 for monsters and stage 102 for the castle.
    player.monsterLevel = std::clamp(1 + stage / 5, 1, MaxLevel);
    player.castleLevel = std::clamp(1 + stage / 6, 1, MaxLevel);
    return player;
}

std::optional<StageBattleOutcome> PlayStageBattle(const StagePlayer& player, std::uint32_t seed,
                                                  std::string& error) {
    // Clears what an earlier battle left behind, then seeds before the new game is made, so the
    // result does not depend on which battles ran before.
    engine::ResetRunStatics();
    Model::PooLResourceMasters.clear();
    engine::GetRandom().Seed(seed);
    DataCenter::data = NewGame(player);
    DataCenter::loaded = true;
    std::optional<StageBattleOutcome> outcome;
    {
        // This scope destroys the world before the globals its objects may use are reset below.
        engine::World world;
        // The scene's template holds presentation parts too (its camera fit).
        engine::templates::ComponentRegistry& registry = engine::templates::GetComponentRegistry();
        RegisterPresentationComponents(registry);
        const ScreenRegistration& battleScene = ::battle::BattleSceneRegistration;
        battleScene.registerComponents(registry);
        world.Scenes().Register(std::string(battleScene.sceneName),
                                [&battleScene](engine::World& scene) { battleScene.Build(scene); });
        world.LoadScene(BattleScene::SceneName);
        // One step lets the requested scene come up before it is looked for.
        world.Step(FrameSeconds);
        engine::GameObject* root = world.Find("BattleScene");
        BattleScene* scene = root != nullptr ? root->GetComponent<BattleScene>() : nullptr;
        if (scene == nullptr) {
            error = "the battle scene's template builds no scene";
        } else {
            double seconds = 0;
            while (scene->BattleResult() == BattleScene::Result::None && seconds < MaxSeconds &&
                   !scene->Left()) {
                PlayBot(*scene);
                world.Step(FrameSeconds);
                seconds += FrameSeconds;
            }
            // Running out of time or leaving the scene without a result counts as a loss.
            outcome = StageBattleOutcome{scene->BattleResult() == BattleScene::Result::Win, seconds};
            scene->NextScene();
            world.Step(FrameSeconds);
        }
    }
    // As the game's session ends: the saved game and the music player let go of their masters.
    engine::ResetRunStatics();
    Music::Reset();
    SoundManager::Reset();
    Model::PooLResourceMasters.clear();
    return outcome;
}

std::vector<StageRow> StageTable(const std::vector<int>& stages, int seeds, std::string& error) {
    std::vector<StageRow> rows;
    for (const int stage : stages) {
        StageRow row;
        row.player = StagePlayer::At(stage);
        std::vector<double> lengths;
        for (int seed = 1; seed <= seeds; ++seed) {
            const auto outcome = PlayStageBattle(row.player, static_cast<std::uint32_t>(seed), error);
            // One failed battle discards the whole table, so the caller gets no partial rows.
            if (!outcome) {
                return {};
            }
            ++row.battles;
            row.wins += outcome->win ? 1 : 0;
            lengths.push_back(outcome->seconds);
        }
        std::sort(lengths.begin(), lengths.end());
        if (!lengths.empty()) {
            const std::size_t middle = lengths.size() / 2;
            // Five lengths give the one at index 2; four give the mean of those at indexes 1 and
            // 2.
            row.medianSeconds =
                lengths.size() % 2 == 1 ? lengths[middle] : (lengths[middle - 1] + lengths[middle]) / 2;
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace tools::battle
