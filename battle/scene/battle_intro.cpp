/*
 * Sets the battle up in one long task and plays its opening. InitSetting creates the data, deals
 * the hand and waits for LoadMap, which picks the enemy, builds the navigation mesh, starts the
 * intro and readies both castles; the weapons of the player's cards and the sounds follow without
 * waiting for the intro to end. Once the map has settled, the boss panel and at most one help
 * topic appear. A failed step goes through SetUpFailed, which ends the battle and leaves the
 * scene. This object owns the mesh and the context only points to it, so the mesh must not be
 * replaced while the battle uses it.
 */
#include "battle/scene/battle_intro.h"

#include "battle/context/motion.h"
#include "battle/context/one_shot_sound.h"
#include "battle/scene/battle_help_rule.h"
#include "battle/scene/battle_scene.h"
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
#include "engine/world.h"
#include "presentation/dialog/alert_dialog.h"
#include "presentation/fade/partial_fade.h"
#include "presentation/sound/music.h"
#include "presentation/ui/ui.h"
#include "state/masters/castle_master.h"
#include "state/masters/map_master.h"
#include "state/masters/monster_master.h"
#include "state/models/battle_data.h"
#include "state/models/deck.h"
#include "state/models/game_data.h"
#include "state/models/monster.h"
#include "state/models/weapon.h"
#include "state/startup/data_center.h"
#include "state/text/localize_master.h"
#include "state/util/list_extension.h"
#include "state/util/util.h"

namespace battle {

namespace {

constexpr float PanelSlide = 640;
// The intro's first turn: a quaternion whose z is 45 with w 1, about 177.5 degrees about z.
constexpr float IntroTurnDegrees = 177.46f;
constexpr float IntroScale = 4;
constexpr int BossBlinks = 5;

// The main kind comes from the caller because its source differs: the player's cards use the
// weapon they loaded, the opponent's cards the weaponKind of their master. Without one, only the
// master's other kinds are added.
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

BattleIntro::BattleIntro(BattleScene& scene) : scene_(scene) {}

// Defined here because the header only forward-declares NavMesh, and destroying the unique_ptr
// needs the complete type.
BattleIntro::~BattleIntro() = default;

void BattleIntro::HideBossPanel() {
    if (scene_.bossPanel) {
        scene_.bossPanel->SetActive(false);
    }
}

engine::Task<> BattleIntro::InitSetting() {
    auto data = std::make_shared<BattleData>();
    std::optional<Opponent>& opponent = BattleScene::OtherRank;
    if (opponent) {
        // A monster name is accepted only if an asset exists for it, and none is accepted without
        // an asset store. The result replaces the static opponent, so the deck and castle steps
        // further on read the checked version.
        opponent = SanitizeOpponent(std::move(*opponent), [](std::string_view name) {
            return engine::HasAssets() &&
                   engine::GetAssets().Contains("Assets/Model/Monster/" + std::string(name) + ".asset");
        });
    }
    // Comes before the first step that can fail or wait, since LoadMap and the castles reach the
    // data through the scene's context.
    scene_.Adopt(data);

    if (scene_.nextBattleCard) {
        scene_.nextBattleCard->SetNextCard();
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
        scene_.monsterCards = deck->Monsters(*game);
        // Shuffled before the first deal, because ShowCard fills the hand and the preview from the
        // front of the queue.
        ListExtension::Shuffle(scene_.monsterCards);
    }
    scene_.ShowCard(nullptr);

    if (!co_await LoadMap()) {
        co_return;
    }
    for (const auto& monster : scene_.monsterCards) {
        co_await monster->GetWeapon();
    }
    // A second pass, because a monster's weapon kind can be read only after its GetWeapon has
    // finished. A monster left without a weapon still registers its master's other kinds.
    for (const auto& monster : scene_.monsterCards) {
        RegisterWeapons(*data, *monster,
                        monster->Weapon() ? std::optional(monster->Weapon()->GetKind()) : std::nullopt);
    }
    // The last kind to be registered. It has to precede the sound loading, which would come too
    // early for a kind added later.
    data->AddUseBattleWeapon(Weapon::Kind::Castle);
    co_await data->LoadWeaponSoundEffect();
}

// A false result means SetUpFailed has already informed the player and left the scene, so the
// caller just stops.
engine::Task<bool> BattleIntro::LoadMap() {
    const std::shared_ptr<GameData> game = DataCenter::data;
    std::shared_ptr<CastleMaster>& enemy = scene_.enemyCastleMaster;
    enemy = game->castle.GetRandomEnemyData();
    if (enemy == nullptr) {
        SetUpFailed("the stage has no enemy castle");
        co_return false;
    }
    const auto map = co_await enemy->GetMapData();
    engine::GameObject* mapObject = nullptr;
    if (map != nullptr && scene_.mapArea) {
        mapObject =
            engine::templates::InstantiateAddress(scene_.GetWorld(), map->mapData, scene_.mapArea.Get());
    }
    const auto* navigation = mapObject != nullptr ? mapObject->GetComponent<MapNavigation>() : nullptr;
    // This text serves the cases in which Build is not reached; Build receives the string to put
    // its own reason there.
    std::string meshError = "the map has no navigation";
    if (navigation != nullptr) {
        navMesh_ = engine::nav::DetourNavMesh::Build(navigation->Source(), meshError);
    }
    if (mapObject == nullptr || navMesh_ == nullptr) {
        SetUpFailed("the map of " + enemy->name + " cannot be built: " + meshError);
        co_return false;
    }
    // Set before InitCastles, which hands this same context to both castles.
    scene_.Context()->navMesh = navMesh_.get();
    Music::GetInstance().PlayBGM(map->musicAssetReference);
    // Not awaited: the castles and weapons are prepared while the map is still coming in.
    ShowAnimationMap(engine::Ref<engine::GameObject>(mapObject)).BindTo(scene_.OwnerLifetime()).Forget();

    if (BattleScene::OtherRank) {
        co_await LoadRankMonsters();
    } else {
        enemy->LoadWeapon(*scene_.Context()->Data());
    }
    if (!InitCastles(*mapObject)) {
        co_return false;
    }
    scene_.SetSummonArea();
    co_return true;
}

engine::Task<> BattleIntro::LoadRankMonsters() {
    for (const Opponent::Card& card : BattleScene::OtherRank->deck) {
        auto monster = co_await Monster::Create(card.monsterName);
        const auto& context = scene_.Context();
        // Checked after the wait because the context may have gone while the monster loaded. A
        // card that yields no monster is skipped and the rest of the deck still loads.
        if (monster == nullptr || context == nullptr || context->Data() == nullptr) {
            continue;
        }
        monster->SetLevel(card.level);
        scene_.rankMonsters.push_back(monster);
        RegisterWeapons(*context->Data(), *monster, monster->Master()->weaponKind);
    }
}

bool BattleIntro::InitCastles(engine::GameObject& map) {
    // Searches the map's direct children only, and the first child with the name decides: if it
    // lacks the component, the result is null.
    const auto find = [&map](std::string_view name) -> CastleCoreAnimation* {
        for (engine::GameObject* child : map.Children()) {
            if (child->Name() == name) {
                return child->GetComponent<CastleCoreAnimation>();
            }
        }
        return nullptr;
    };
    BattleScene& s = scene_;
    s.playerCastle = find(BattleContext::PlayerCastleName);
    s.enemyCastle = find(BattleContext::EnemyCastleName);
    if (!s.playerCastle || !s.enemyCastle) {
        // Both are cleared even if one was found, so no half-filled pair remains, and castlesSet_
        // stays false.
        s.playerCastle = nullptr;
        s.enemyCastle = nullptr;
        SetUpFailed("the map of " + s.enemyCastleMaster->name + " lacks a castle");
        return false;
    }
    const Castle& castle = DataCenter::data->castle;
    const std::optional<Opponent>& opponent = BattleScene::OtherRank;
    s.playerCastle->Init(s.Context(), s.damageColorSprite, s.deathAnimation, castle.Level());
    if (s.allyStatusParts) {
        s.allyStatusParts->Set(castle.GetName(), *s.playerCastle);
    }
    s.enemyCastle->Init(s.Context(), s.damageColorSprite, s.deathAnimation,
                        opponent ? opponent->castleLevel : s.enemyCastleMaster->castleLevel);
    if (s.enemyStatusParts) {
        s.enemyStatusParts->Set(opponent ? opponent->castleName : s.enemyCastleMaster->GetName(),
                                *s.enemyCastle);
    }
    // Set only after both Init calls: the outcome check waits for it, and would otherwise judge
    // castles that are not ready.
    castlesSet_ = true;
    return true;
}

// The precise reason goes to the log, while the player sees one general text. The context is
// absent if the scene has none yet, but the scene is left in either case.
void BattleIntro::SetUpFailed(const std::string& why) {
    Util::DebugLog("The battle cannot start: " + why);
    AlertDialog::Show(scene_.GetWorld(), LocalizeMaster::GetGlobal("System.BattleCannotStart"));
    if (scene_.Context() != nullptr) {
        scene_.Context()->EndBattle();
    }
    scene_.NextScene();
}

// Index 0 is the enemy's panel from the left, index 1 the player's from the right. panelHomes_
// uses the same indices, so the order here must stay fixed.
std::array<BattleIntro::IncomingPanel, 2> BattleIntro::IncomingPanels() const {
    return {{{scene_.enemyRenderPanel, -1.0f}, {scene_.playerRenderPanel, 1.0f}}};
}

void BattleIntro::PlacePanelsOut() {
    // Their own places come from the layout.
    scene_.GetWorld().Drawing().LayOut();
    for (std::size_t i = 0; i < panelHomes_.size(); ++i) {
        const auto [panel, side] = IncomingPanels()[i];
        if (panel) {
            engine::Vector3& at = panel->GetTransform().localPosition;
            // Stored before the shift, as the slide-in ends at this place. With a home x of 100,
            // the enemy's panel waits at -540 and the player's at 740.
            panelHomes_[i] = at;
            at.x += side * PanelSlide;
        }
    }
}

// The panels, the turn and the zoom all take StartAnimationTime and run side by side. Only the
// zoom is awaited, so its end stands for the end of the whole intro. PlacePanelsOut must have run
// before, or the panels would slide to the zero positions panelHomes_ starts with.
engine::Task<> BattleIntro::ShowAnimationMap(engine::Ref<engine::GameObject> map) {
    for (std::size_t i = 0; i < panelHomes_.size(); ++i) {
        const auto [panel, side] = IncomingPanels()[i];
        if (panel) {
            const engine::Vector3 to = panelHomes_[i];
            scene_.StartRoutine(UI::LocalMoveAnimation(panel, {to.x + side * PanelSlide, to.y, to.z}, to,
                                                       BattleScene::StartAnimationTime));
        }
    }
    if (!map) {
        co_return;
    }
    const float rotation = map->GetTransform().localRotationZ;
    const float time = BattleScene::StartAnimationTime;
    // Starts ahead of the map's own angle and turns back to it: a map at 10 degrees goes from
    // 187.46 to 10.
    scene_.StartRoutine(UI::RotationAnimation(map, rotation + IntroTurnDegrees, rotation, time));
    co_await scene_.StartRoutine(
        UI::ScaleAnimation(map, {IntroScale, IntroScale, IntroScale}, {1, 1, 1}, time));
    if (!map) {
        co_return;
    }
    PlayOneShot(scene_.showMapMusicMaster).BindTo(scene_.OwnerLifetime()).Forget();
    if (DataCenter::data != nullptr && DataCenter::data->castle.IsBoss()) {
        // Started, not awaited, so ShowHelp below does not wait for the announcement to finish.
        scene_.StartRoutine(ShowBossPanel());
    }
    ShowHelp();
}

// Two timelines run together. The background blinks five times at one second each and fades for
// one more, hiding the panel after about 6 seconds; the image opens, holds and closes in about
// 3.5, so it is gone before the panel is.
engine::Routine BattleIntro::ShowBossPanel() {
    if (!scene_.bossPanel) {
        co_return;
    }
    scene_.bossPanel->SetActive(true);
    PlayOneShot(scene_.bossMusicMaster).BindTo(scene_.OwnerLifetime()).Forget();
    if (scene_.bossBackground) {
        scene_.StartRoutine([](engine::Ref<engine::GameObject> background,
                               engine::Ref<engine::GameObject> panel) -> engine::Routine {
            for (int blink = 0; blink < BossBlinks; ++blink) {
                co_await UI::AlphaAnimation(background, 1, 0.6f, 0.5f);
                co_await UI::AlphaAnimation(background, 0.6f, 1, 0.5f);
            }
            co_await UI::AlphaAnimation(background, 1, 0, 1);
            if (panel) {
                panel->SetActive(false);
            }
        }(scene_.bossBackground, scene_.bossPanel));
    }
    if (const engine::Ref<engine::GameObject> image = scene_.bossImage) {
        co_await UI::ScaleAnimation(image, {1, 0, 1}, {1, 1, 1}, 1.5f);
        co_await WaitFor(1.0);
        co_await UI::ScaleAnimation(image, {1, 1, 1}, {1, 0, 1}, 1);
    }
}

void BattleIntro::ShowHelp() {
    const std::shared_ptr<GameData> game = DataCenter::data;
    if (game == nullptr) {
        return;
    }
    BattleHelpFacts facts;
    // Capturing by reference is enough, because the facts are used only inside this call.
    facts.seen = [&game](HelpBit bit) { return game->IsShowHelp(bit); };
    facts.attacks = game->castle.Attacks();
    facts.tutorial = DataCenter::IsTutorial();
    facts.boss = game->castle.IsBoss();
    facts.enemyHasMonster = [this](std::string_view name) {
        return scene_.enemyCastleMaster != nullptr && scene_.enemyCastleMaster->IsSetMonster(name);
    };
    const std::optional<HelpBit> help = BattleHelpToShow(facts);
    if (!help) {
        return;
    }
    if (*help != HelpBit::SelectBattleCard) {
        BattleScene::ShowHelpPaused(*help, nullptr);
        return;
    }
    // The first battle's help ends on the first card in the spotlight: its tap selects the card.
    BattleScene::ShowHelpPaused(*help, [card = scene_.battleCard1] {
        // The card is tested again at each step, since both the help and the spotlight wait for
        // the player and the card may be destroyed meanwhile.
        if (card && card->tapButton) {
            PartialFade::Show(card->tapButton->GetGameObject(), [card] {
                if (card) {
                    card->TapButton();
                }
            });
        }
    });
}

} // namespace battle
