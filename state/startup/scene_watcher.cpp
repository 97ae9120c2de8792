/*
 * Drives the running game from Update: the first enabled frame starts the load, later ones wait
 * for it, then RunLoadProc runs once and the banner, model, save and asset steps follow. Model
 * ticks and the two prayer rewards advance only while DataCenter has a time to give; saving and
 * unloading go on without it. Banner taps and review visits reach the reward steps through dates
 * in the preference store. DataCenter borrows this world's timers for as long as the driver lives.
 */
#include "state/startup/scene_watcher.h"

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/run_statics.h"
#include "engine/world.h"
#include "state/config/game_settings.h"
#include "state/config/player_prefs_keys.h"
#include "state/config/settings.h"
#include "state/models/game_data.h"
#include "state/persist/player_prefs_ex.h"
#include "state/services/services.h"
#include "state/startup/data_center.h"
#include "state/startup/debug_code.h"
#include "state/startup/liftable_panel.h"
#include "state/startup/player_status.h"
#include "state/util/util.h"

#include <algorithm>
#include <cmath>

float SceneWatcher::BeforeAdShowTime = 0;
bool SceneWatcher::Enable = true;
bool SceneWatcher::EnableAdBanner = true;
std::optional<std::uint32_t> SceneWatcher::ChanceSeed;

namespace {

const engine::RunStaticReset reset{engine::ResetOrder::Values, [] {
                                       SceneWatcher::BeforeAdShowTime = 0;
                                       SceneWatcher::Enable = true;
                                       SceneWatcher::EnableAdBanner = true;
                                       SceneWatcher::ChanceSeed.reset();
                                   }};

std::string_view Key(PlayerPrefsKeys key) {
    return ToString(key);
}

} // namespace

void SceneWatcher::AwakeInstance() {
    GetWorld().DontDestroyOnLoad(GetGameObject());
    // The time client's delayed start and retries run on this world's timers while the driver lives.
    DataCenter::SetScheduler([this, owner = OwnerLifetime()](double seconds, std::function<void()> action) {
        GetWorld().Timers().AfterSeconds(owner, seconds, std::move(action));
    });
}

void SceneWatcher::OnDestroyInstance() {
    // The installed scheduler captures this object, so it must be gone before the driver is.
    DataCenter::SetScheduler({});
}

void SceneWatcher::Start() {
    Util::DebugLog("初期化処理実行");
    services::Services::Notifications().Clear();
    services::Services::Notifications().Load();
    GetWorld().SubscribeSceneLoaded(OwnerLifetime(), [this](const std::string&) { SceneLoaded(); });
    debugTextValue_ = BuildModeMarker();
    if (debugTextValue_.empty() && debugText) {
        debugText->SetActive(false);
    }
}

std::string SceneWatcher::BuildModeMarker() {
    std::string marker = Settings::ShouldSave ? "" : "[保存不可]";
    if (!Settings::ProductionMode) {
        marker += "デバッグモード";
    }
    return marker;
}

void SceneWatcher::Update() {
    if (!Enable) {
        return;
    }
    // Tap feedback and the back key come before the load checks so that they also work while the
    // game is loading.
    TapFeedback();
    if (GetWorld().GetInput().KeyDown(engine::BackKey)) {
        services::Services::FrontEnd().MoveToBackground();
    }
    if (!DataCenter::startLoading) {
        DataCenter::Load();
        return;
    }
    // ReStart clears loaded but leaves startLoading set, so after it each step ends here.
    if (!DataCenter::loaded) {
        return;
    }
    if (!isRunLoadProc_) {
        RunLoadProc();
    }
    BannerStep();

    const float dt = GetWorld().DeltaTime();
    saveTimingInterval_ += dt;
    unloadUnusedAssetsTimingInterval_ += dt;
    // Asking also starts a request when no time is known yet. Until one arrives the model timer
    // stands still.
    if (const auto now = DataCenter::GetNetworkTime()) {
        modelTimingInterval_ += dt;
        if (modelTimingInterval_ > GameSettings::ModelProcInterval) {
            ModelTick(*now);
            modelTimingInterval_ = 0;
            AdTapReward();
            ReviewReward();
        }
    }
    // At most one of the two runs in a frame: if both are due, the save goes first and the unload
    // waits for the next frame.
    if (saveTimingInterval_ > GameSettings::SaveProcInterval) {
        if (DataCenter::data != nullptr) {
            DataCenter::data->SaveProc();
        }
        saveTimingInterval_ = 0;
    } else if (unloadUnusedAssetsTimingInterval_ > UnloadUnusedAssetsInterval) {
        if (engine::HasAssets()) {
            engine::GetAssets().UnloadUnused();
        }
        unloadUnusedAssetsTimingInterval_ = 0;
    }
}

void SceneWatcher::OnApplicationPause(bool paused) {
    // Only the registered instance reacts; a duplicate would save and schedule notifications a
    // second time.
    if (Instance() != this) {
        return;
    }
    if (paused) {
        DataCenter::ResignActive();
    } else {
        DataCenter::BecomeActive();
    }
}

// A release counts as a tap only if the press was never seen farther than TapMoveLimit from its
// start, in world units. A pointer that moves 0.6 away and returns gives no feedback, because
// isMouseDown_ stays false until the next press.
void SceneWatcher::TapFeedback() {
    const engine::Input& input = GetWorld().GetInput();
    const engine::Camera& camera = GetWorld().MainCamera();
    if (input.PointerUp()) {
        if (isMouseDown_ && !PlayerStatus::PlayOtherSENow) {
            EmitTapEffect(input.PointerPosition());
            // PlaySE checks the suppression window when this delay ends, so a window still open
            // then drops the tap sound.
            GetWorld().Timers().AfterFrames(OwnerLifetime(), TapSoundDelayFrames,
                                            [] { PlayerStatus::PlaySEToTap(); });
        }
        isMouseDown_ = false;
    } else if (input.PointerDown()) {
        isMouseDown_ = true;
        mouseStartPos_ = camera.ScreenToWorld(input.PointerPosition());
        PlayerStatus::UsingCamera = false;
    } else if (input.PointerHeld() && isMouseDown_) {
        const engine::Vector3 now = camera.ScreenToWorld(input.PointerPosition());
        if (engine::Vector3::Distance(mouseStartPos_, now) > TapMoveLimit) {
            isMouseDown_ = false;
        }
    }
}

void SceneWatcher::EmitTapEffect(engine::Vector2 screenPoint) {
    if (PlayerStatus::PlayOtherSENow) {
        return;
    }
    services::Services::FrontEnd().EmitTapParticle(
        GetWorld().MainCamera().ScreenToWorld(screenPoint, TapEffectDepth));
}

void SceneWatcher::RunLoadProc() {
    isRunLoadProc_ = true;
    DebugCode::Run().Forget();
    // A millisecond holds 10,000 ticks. The remainder gives a seed from 0 to 999: 1,234,567
    // milliseconds become 567. A set ChanceSeed takes precedence.
    const std::int64_t milliseconds = engine::ToUtc(engine::UtcNow()).ticks / 10'000;
    engine::GetRandom().Seed(ChanceSeed.value_or(static_cast<std::uint32_t>(milliseconds % 1000)));
    services::Services::Backend().Init();
    AdHideObserver.Subscribe(OwnerLifetime(), [this](bool hide) { OnAdHideRequest(hide); });
    // The first model tick comes a full interval after the load.
    modelTimingInterval_ = 0;
    adMobBanner_ = services::Services::Banner().CreateBanner(
        Settings::GetAdMobBannerUnitId(), [this](float height) { ShowAdMobBanner(height); },
        [] { TapAdBanner(); });
}

void SceneWatcher::BannerStep() {
    if (adMobBanner_ == nullptr) {
        return;
    }
    if (adMobBanner_->IsBannerShow()) {
        if (!IsAdShow()) {
            adMobBanner_->Hide();
        }
        return;
    }
    // Asked twice in a frame without a banner, as the timing of the start delay relies on.
    if (IsAdShow()) {
        adMobBanner_->Show();
    } else if (!IsAdShow()) {
        adMobBanner_->Hide();
    }
}

bool SceneWatcher::IsAdShow() {
    if (!EnableAdBanner) {
        return false;
    }
    if (!services::Services::Scenes().ShowsBanner(GetWorld().ActiveSceneName())) {
        return false;
    }
    if (!Settings::ProductionMode && !Settings::AdShow) {
        return false;
    }
    // Only asks that pass the checks above count, so the delay stands still in scenes without a
    // banner. BannerStep asks twice a frame while the banner is hidden: a frame time of 0.02 then
    // adds 0.04.
    if (BeforeAdShowTime < static_cast<float>(GameSettings::AdShowTiming)) {
        BeforeAdShowTime += GetWorld().DeltaTime();
        return false;
    }
    if (DataCenter::IsTutorial()) {
        return false;
    }
    // Stored in UTC by the new game and in local time by the settings screen: compared as instants.
    const engine::DateTime now = DataCenter::GetNetworkTime().value_or(engine::LocalNow());
    const std::optional<double> age = PlayerPrefsEx::SecondsSince(Key(PlayerPrefsKeys::AdHideTime), now);
    // Shown when no date is stored or the date is less than 7,200 seconds old. A new game stores a
    // date 86,400 seconds back, so its banner stays off until the date is renewed.
    return !age || *age < AdHideSeconds;
}

void SceneWatcher::TapAdBanner() {
    PlayerStatus::AdTapTime = engine::UtcNow();
}

void SceneWatcher::ModelTick(engine::DateTime now) {
    if (DataCenter::data == nullptr) {
        return;
    }
    for (const auto& model : DataCenter::data->GetLoopRunModels()) {
        model->LoopProcessing(now);
    }
}

// Rewards a banner tap after the player returns: TapAdBanner only notes the time, and ResignActive
// writes it to the preference read here.
void SceneWatcher::AdTapReward() {
    const auto tapped = PlayerPrefsEx::GetDateTime(Key(PlayerPrefsKeys::AdTapTime));
    if (!tapped || DataCenter::data == nullptr) {
        return;
    }
    const engine::DateTime now = engine::UtcNow();
    // The key is kept, so the same tap is looked at again on the next model tick.
    if (engine::SecondsBetween(*tapped, now) < Settings::AdSeenTime) {
        return;
    }
    GameData& game = *DataCenter::data;
    // Counts whole AdReVisibleIntervals since the last rewarded tap. Below 1 there is no reward; 1
    // and 2 give AdTapMinPrayer; from 3 on the count itself is the reward, up to AdTapMaxPrayer.
    const double hours =
        std::trunc(engine::SecondsBetween(game.lastAdTapTime, now) / Settings::AdReVisibleInterval);
    if (hours >= 1) {
        const int reward = hours < 3 ? Settings::AdTapMinPrayer
                                     : static_cast<int>(std::min(hours, double{Settings::AdTapMaxPrayer}));
        services::Services::Notices().PrayerReward(services::NoticesPort::PrayerSource::AD, reward);
        game.AddPrayer(reward);
        game.lastAdTapTime = now;
        game.Save();
    }
    // Deleted with or without a reward, so each stored tap is settled once.
    engine::GetPreferences().DeleteKey(Key(PlayerPrefsKeys::AdTapTime));
}

// Gives the review reward once per preference store, guarded by the flag. Unlike a banner tap, a
// visit that has not lasted longer than ReviewWriteTime is not kept waiting: its date is deleted,
// and a new one has to be stored for another try.
void SceneWatcher::ReviewReward() {
    const std::string_view dateKey = Key(PlayerPrefsKeys::ReviewWriteDate);
    const std::string_view flagKey = Key(PlayerPrefsKeys::ReviewWriteFlg);
    const auto opened = PlayerPrefsEx::GetDateTime(dateKey);
    if (PlayerPrefsEx::GetBool(flagKey) || !opened || DataCenter::data == nullptr) {
        return;
    }
    if (engine::SecondsBetween(*opened, engine::UtcNow()) > Settings::ReviewWriteTime) {
        services::Services::Notices().PrayerReward(services::NoticesPort::PrayerSource::Review,
                                                   Settings::ReviewPrayer);
        DataCenter::data->AddPrayer(Settings::ReviewPrayer);
        DataCenter::data->Save();
        PlayerPrefsEx::SetBool(flagKey, true);
    }
    engine::GetPreferences().DeleteKey(dateKey);
}

void SceneWatcher::SceneLoaded() {
    // Hiding the banner lets BannerStep show it afresh in the new scene. Where it may not show,
    // BannerStep hides it by itself.
    if (adMobBanner_ != nullptr && IsAdShow()) {
        adMobBanner_->Hide();
    }
}

void SceneWatcher::OnAdHideRequest(bool hide) {
    if (adMobBanner_ == nullptr) {
        return;
    }
    // The hide holds only while IsAdShow stays false, for example through EnableAdBanner;
    // otherwise BannerStep shows the banner again. Height 0 lowers the panel to the bottom.
    if (hide) {
        if (adMobBanner_->IsBannerShow()) {
            adMobBanner_->Hide();
            ShowAdMobBanner(0);
        }
    } else if (IsAdShow() && !adMobBanner_->IsBannerShow()) {
        adMobBanner_->Show();
    }
}

void SceneWatcher::ShowAdMobBanner(float height) {
    StartRoutine(ShowEnumerator(height));
}

// Moves the panel from its present offset to the height over PanelLiftSeconds, keeping x. From 0
// to 90 with frames of 0.15 seconds, the first step sets 45 and the second reaches 1, leaves the
// loop and sets exactly 90. A scene without the panel ends the routine at once.
engine::Routine SceneWatcher::ShowEnumerator(float height) {
    const engine::Ref<engine::GameObject> panelObject = GetWorld().Find(MainPanelName);
    const auto panel = [&panelObject]() -> LiftablePanel* {
        return panelObject ? panelObject->GetComponent<LiftablePanel>() : nullptr;
    };
    if (panel() == nullptr) {
        co_return;
    }
    const engine::Vector2 start = panel()->OffsetMin();
    const engine::Vector2 end{start.x, height};
    float step = 0;
    while (true) {
        step += GetWorld().DeltaTime() / PanelLiftSeconds;
        if (step >= 1) {
            break;
        }
        // Looked up anew each frame, because the panel may disappear with its scene while the
        // routine waits.
        if (LiftablePanel* lifted = panel()) {
            lifted->SetOffsetMin(start + (end - start) * std::clamp(step, 0.0f, 1.0f));
        }
        co_await engine::NextFrame{};
    }
    if (LiftablePanel* lifted = panel()) {
        lifted->SetOffsetMin(end);
    }
}
