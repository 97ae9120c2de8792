/*
 * Builds a battle step by step: the context, the player's deck, the map with its navigation mesh,
 * the enemy's monsters or weapons, the castles, and last the weapon sounds. LoadMap starts the
 * intro without waiting for it, so the map turns and the panels slide while loading goes on. When
 * the intro is over, the boss panel and a help may follow. A missing save, enemy castle, map or
 * castle object leads to SetUpFailed, which ends the battle and leaves the scene.
 */
#include "battle/context/battle_stepper.h"
#include "battle/objects/motion.h"
#include "battle/results/one_shot_sound.h"
#include "battle/scene/battle_help_rule.h"
#include "battle/scene/battle_scene.h"
#include "battle/scene/battle_scene_hooks.h"
#include "battle/scene/enemy_status_parts.h"
#include "battle/scene/enemy_summon_rules.h"
#include "battle/scene/map_navigation.h"
#include "battle/units/castle_core_animation.h"
#include "engine/assets.h"
#include "engine/drawing/drawing_system.h"
#include "engine/game_object.h"
#include "engine/nav/detour_nav_mesh.h"
#include "engine/routine.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "presentation/sound/music.h"
#include "presentation/ui/ui.h"
#include "state/hooks/game_hooks.h"
#include "state/masters/castle_master.h"
#include "state/masters/map_master.h"
#include "state/masters/monster_master.h"
#include "state/masters/music_master.h"
#include "state/masters/resource_master.h"
#include "state/models/battle_data.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/models/weapon.h"
#include "state/startup/data_center.h"
#include "state/startup/player_status.h"
#include "state/text/localize_master.h"
#include "state/util/list_extension.h"
#include "state/util/util.h"

namespace {

constexpr float PanelSlide = 640;
// The intro's first turn: a quaternion whose z is 45 with w 1, about 177.5 degrees about z.
constexpr float IntroTurnDegrees = 177.46f;
constexpr float IntroScale = 4;
constexpr int BossBlinks = 5;

// Tells the battle data which weapon kinds the monster can use: its main one, if given, and the
// others its master names. This has to happen before LoadWeaponSoundEffect, which runs at the end
// of the set-up.
void RegisterWeapons(BattleData& data, const Monster& monster, std::optional<Weapon::Kind> main) {
    if (main) {
        data.AddUseBattleWeapon(*main);
    }
    if (monster.Master() != nullptr) {
        for (Weapon::Kind kind : monster.Master()->OtherWeaponKinds()) {
            data.AddUseBattleWeapon(kind);
        }
    }
}

} // namespace

engine::Task<> BattleScene::InitSetting() {
    auto data = std::make_shared<BattleData>();
    auto* stepper = GetGameObject().GetComponent<battle::BattleStepper>();
    if (stepper == nullptr) {
        stepper = &GetGameObject().AddComponent<battle::BattleStepper>();
    }
    auto context = std::make_shared<battle::BattleContext>(GetGameObject().GetWorld(), data, *stepper);
    stepper->SetContext(context);
    if (OtherRank) {
        // The check passed in knows a monster by its asset file; with no assets loaded it knows
        // none. The result replaces OtherRank itself, so the context and the later steps read the
        // same opponent.
        OtherRank = battle::SanitizeOpponent(std::move(*OtherRank), [](std::string_view name) {
            return engine::HasAssets() &&
                   engine::GetAssets().Contains("Assets/Model/Monster/" + std::string(name) + ".asset");
        });
    }
    context->otherRank = OtherRank;
    context->makeEffect = [this](const std::string& address, engine::Vector3 at) -> engine::GameObject* {
        engine::GameObject* parent = monsterArea.Get();
        engine::GameObject* effect =
            parent != nullptr ? engine::templates::InstantiateAddress(parent->GetWorld(), address, parent)
                              : nullptr;
        if (effect != nullptr) {
            battle::PlaceAt(*effect, at);
        }
        return effect;
    };
    context->playSound = [](std::string_view sound) { PlayerStatus::PlaySE(std::string(sound), 1.0f, true); };
    // The subscription is tied to this object's lifetime because its handler uses the scene.
    context->SummonMonster().Subscribe(OwnerLifetime(),
                                       [this](MonsterCoreAnimation* const& unit) { OnSummonRequest(*unit); });
    Adopt(context);

    if (nextBattleCard) {
        nextBattleCard->SetNextCard();
    }
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (game == nullptr) {
        SetUpFailed("no saved game is loaded");
        co_return;
    }
    for (const auto& monster : game->Monsters()) {
        monster->GoBattle(*game);
    }
    if (const auto deck = game->CurrentDeck()) {
        monsterCards = deck->Monsters(*game);
        // Shuffled before the first ShowCard, which gets null because no card has been used yet.
        ListExtension::Shuffle(monsterCards);
    }
    ShowCard(nullptr);

    // LoadMap has already reported its failure through SetUpFailed, so there is only the set-up to
    // stop.
    if (!co_await LoadMap()) {
        co_return;
    }
    for (const auto& monster : monsterCards) {
        co_await monster->GetWeapon();
    }
    // Runs after the weapons have been awaited, because the main kind is read from the loaded
    // weapon. A monster without one registers only its master's other kinds.
    for (const auto& monster : monsterCards) {
        RegisterWeapons(*data, *monster,
                        monster->Weapon() ? std::optional(monster->Weapon()->GetKind()) : std::nullopt);
    }
    data->AddUseBattleWeapon(Weapon::Kind::Castle);
    co_await data->LoadWeaponSoundEffect();
}

engine::Task<bool> BattleScene::LoadMap() {
    const std::shared_ptr<GameData> game = DataCenter::data;
    // Relies on InitSetting having found a saved game; data is not tested again here.
    enemyCastleMaster = game->castle.GetRandomEnemyData();
    if (enemyCastleMaster == nullptr) {
        SetUpFailed("the stage has no enemy castle");
        co_return false;
    }
    const auto map = co_await enemyCastleMaster->GetMapData();
    engine::GameObject* mapObject = nullptr;
    if (map != nullptr && mapArea) {
        mapObject =
            engine::templates::InstantiateAddress(GetGameObject().GetWorld(), map->mapData, mapArea.Get());
    }
    const auto* navigation = mapObject != nullptr ? mapObject->GetComponent<MapNavigation>() : nullptr;
    // This text stands when the map carries no MapNavigation; otherwise Build receives the string
    // to report its own error.
    std::string meshError = "the map has no navigation";
    if (navigation != nullptr) {
        navMesh_ = engine::nav::DetourNavMesh::Build(navigation->Source(), meshError);
    }
    // A null map leaves mapObject null, so past this test map can be dereferenced for its music.
    if (mapObject == nullptr || navMesh_ == nullptr) {
        SetUpFailed("the map of " + enemyCastleMaster->name + " cannot be built: " + meshError);
        co_return false;
    }
    // The scene owns the mesh and the context only borrows it, so navMesh_ must stay alive as long
    // as the context uses the pointer.
    context_->navMesh = navMesh_.get();
    Music::GetInstance().PlayBGM(map->musicAssetReference);
    ShowAnimationMap(engine::Ref<engine::GameObject>(mapObject)).BindTo(OwnerLifetime()).Forget();

    if (OtherRank) {
        co_await LoadRankMonsters();
    } else {
        enemyCastleMaster->LoadWeapon(*context_->Data());
    }
    if (!InitCastles(*mapObject)) {
        co_return false;
    }
    SetSummonArea();
    co_return true;
}

engine::Task<> BattleScene::LoadRankMonsters() {
    for (const battle::Opponent::Card& card : OtherRank->deck) {
        auto monster = co_await Monster::Create(card.monsterName);
        // The battle may have ended while the monster was loading, so the context is tested after
        // each wait; a monster that cannot be created is skipped and the others still load.
        if (monster == nullptr || context_ == nullptr || context_->Data() == nullptr) {
            continue;
        }
        monster->SetLevel(card.level);
        rankMonsters.push_back(monster);
        // The kind comes from the master because this loop does not load the monster's weapon, as
        // the player's set-up does.
        RegisterWeapons(*context_->Data(), *monster, monster->Master()->weaponKind);
    }
}

bool BattleScene::InitCastles(engine::GameObject& map) {
    // Searches the map's direct children only. The first child of that name decides, so if it has
    // no castle component the result is null.
    const auto find = [&map](std::string_view name) -> CastleCoreAnimation* {
        for (engine::GameObject* child : map.Children()) {
            if (child->Name() == name) {
                return child->GetComponent<CastleCoreAnimation>();
            }
        }
        return nullptr;
    };
    playerCastle = find(battle::BattleContext::PlayerCastleName);
    enemyCastle = find(battle::BattleContext::EnemyCastleName);
    // Both castles or neither: a single one is dropped again before the failure is reported.
    if (!playerCastle || !enemyCastle) {
        playerCastle = nullptr;
        enemyCastle = nullptr;
        SetUpFailed("the map of " + enemyCastleMaster->name + " lacks a castle");
        return false;
    }
    const Castle& castle = DataCenter::data->castle;
    playerCastle->Init(context_, damageColorSprite, deathAnimation, castle.Level());
    if (allyStatusParts) {
        allyStatusParts->Set(castle.GetName(), *playerCastle);
    }
    enemyCastle->Init(context_, damageColorSprite, deathAnimation,
                      OtherRank ? OtherRank->castleLevel : enemyCastleMaster->castleLevel);
    if (enemyStatusParts) {
        enemyStatusParts->Set(OtherRank ? OtherRank->castleName : enemyCastleMaster->GetName(), *enemyCastle);
    }
    // From here on the end check may decide the battle; before this, a castle not yet found would
    // count as fallen.
    castlesSet_ = true;
    return true;
}

// The log gets the reason and the player a general alert. NextScene releases the monsters, castles
// and masters, so callers must return right after this call.
void BattleScene::SetUpFailed(const std::string& why) {
    Util::DebugLog("The battle cannot start: " + why);
    GameHooks::Call(GameHooks::Instance().showAlert, LocalizeMaster::GetGlobal("System.BattleCannotStart"));
    if (context_ != nullptr) {
        context_->EndBattle();
    }
    NextScene();
}

engine::Task<> BattleScene::ShowAnimationMap(engine::Ref<engine::GameObject> map) {
    // The sign sets the side a panel comes from: with its place at x 100, the enemy's starts at
    // 100 - 640 = -540 and the player's at 100 + 640 = 740.
    for (const auto& [panel, side] : {std::pair{enemyRenderPanel, -1.0f}, {playerRenderPanel, 1.0f}}) {
        if (panel) {
            // A map that is ready at once starts the intro before the first layout: the panels'
            // own places come from the layout, so lay them out first.
            if (const auto* rect = panel->GetComponent<engine::ui::RectTransform>();
                rect && !rect->LaidOut()) {
                GetWorld().Drawing().LayOut();
            }
            const engine::Vector3 to = panel->GetTransform().localPosition;
            StartRoutine(UI::LocalMoveAnimation(panel, {to.x + side * PanelSlide, to.y, to.z}, to,
                                                StartAnimationTime));
        }
    }
    if (!map) {
        co_return;
    }
    const float rotation = map->GetTransform().localRotationZ;
    // The turn and the scaling both last 1 s and run together, so waiting for the scaling alone
    // covers both.
    StartRoutine(UI::RotationAnimation(map, rotation + IntroTurnDegrees, rotation, StartAnimationTime));
    co_await StartRoutine(
        UI::ScaleAnimation(map, {IntroScale, IntroScale, IntroScale}, {1, 1, 1}, StartAnimationTime));
    // The map may have been destroyed during the wait, for example when the player left.
    if (!map) {
        co_return;
    }
    battle::PlayOneShot(showMapMusicMaster).BindTo(OwnerLifetime()).Forget();
    if (DataCenter::data != nullptr && DataCenter::data->castle.IsBoss()) {
        StartRoutine(ShowBossPanel());
    }
    ShowHelp();
}

engine::Routine BattleScene::ShowBossPanel() {
    if (!bossPanel) {
        co_return;
    }
    bossPanel->SetActive(true);
    battle::PlayOneShot(bossMusicMaster).BindTo(OwnerLifetime()).Forget();
    if (bossBackground) {
        // The references are passed by value, so the routine holds its own and can test the panel
        // again after the blinking.
        StartRoutine([](engine::Ref<engine::GameObject> background,
                        engine::Ref<engine::GameObject> panel) -> engine::Routine {
            // Five blinks of 0.5 + 0.5 s take 5 s and the fade 1 s more, so the panel is hidden
            // after about 6 s. The image below needs 1.5 + 1 + 1 = 3.5 s and is gone before that.
            for (int blink = 0; blink < BossBlinks; ++blink) {
                co_await UI::AlphaAnimation(background, 1, 0.6f, 0.5f);
                co_await UI::AlphaAnimation(background, 0.6f, 1, 0.5f);
            }
            co_await UI::AlphaAnimation(background, 1, 0, 1);
            if (panel) {
                panel->SetActive(false);
            }
        }(bossBackground, bossPanel));
    }
    if (bossImage) {
        co_await UI::ScaleAnimation(bossImage, {1, 0, 1}, {1, 1, 1}, 1.5f);
        co_await battle::WaitFor(1.0);
        co_await UI::ScaleAnimation(bossImage, {1, 1, 1}, {1, 0, 1}, 1);
    }
}

void BattleScene::ShowHelp() {
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (game == nullptr) {
        return;
    }
    battle::BattleHelpFacts facts;
    // Captures the local game pointer by reference, so the facts must not be kept beyond this
    // function.
    facts.seen = [&game](HelpBit bit) { return game->IsShowHelp(bit); };
    facts.attacks = game->castle.Attacks();
    facts.tutorial = DataCenter::IsTutorial();
    facts.boss = game->castle.IsBoss();
    facts.enemyHasMonster = [this](std::string_view name) {
        return enemyCastleMaster != nullptr && enemyCastleMaster->IsSetMonster(name);
    };
    const std::optional<HelpBit> help = battle::BattleHelpToShow(facts);
    if (!help) {
        return;
    }
    // Only the card help has a second step; the others just pause the battle until their talk
    // closes.
    if (*help != HelpBit::SelectBattleCard) {
        ShowHelpPaused(*help, nullptr);
        return;
    }
    // Once the talk closes, the first card's button is spotlighted, and a tap there acts as a tap
    // on the card. Without a spotlight handler, card or button, the battle simply goes on.
    ShowHelpPaused(*help, [this] {
        const auto& spotlight = BattleSceneHooks::Instance().spotlight;
        if (spotlight && battleCard1 && battleCard1->tapButton) {
            // The card reference is copied and tested again, since the card may be gone when the
            // tap comes.
            spotlight(battleCard1->tapButton->GetGameObject(), [card = battleCard1] {
                if (card) {
                    card->TapButton();
                }
            });
        }
    });
}
