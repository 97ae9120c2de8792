#pragma once

#include "engine/date_time.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/singleton.h"
#include "engine/subject.h"
#include "engine/vector.h"
#include "state/services/banner_port.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The one behaviour that drives the game from the first scene to the end of the run: tap
// feedback, the back key, the start-up load, the banner, the model tick with the ad-tap and
// review rewards, the autosave and the unloading of unused assets. It survives every scene change.
class SceneWatcher : public engine::Singleton<SceneWatcher> {
public:
    // Requests to the banner: true hides it now, false shows it when allowed.
    static inline engine::Subject<bool> AdHideObserver;
    // Time the banner decision has counted toward its start delay; never reset.
    static float BeforeAdShowTime;
    // False pauses the whole per-frame step (a backup or restore is running).
    static bool Enable;
    // False makes the banner decision negative (battle, scene changes).
    static bool EnableAdBanner;
    // Seeds the game's chance after the load in place of the clock's milliseconds, so a run
    // repeats (a script run, the screenshot walk). Empty: the clock.
    static std::optional<std::uint32_t> ChanceSeed;

    // Banner switched off in the settings screen this long ago or less: still shown.
    static constexpr double AdHideSeconds = 2 * 3600.0;
    static constexpr float UnloadUnusedAssetsInterval = 300.0f;
    // A press that moves farther than this is a drag and gives no feedback.
    static constexpr float TapMoveLimit = 0.5f;
    static constexpr float TapEffectDepth = 10.0f;
    static constexpr int TapSoundDelayFrames = 10;
    static constexpr float PanelLiftSeconds = 0.3f;
    static constexpr const char* MainPanelName = "MainPanel";

    static SceneWatcher* GetInstance() { return Instance(); }

    // Whether the banner may show now. A decision that reaches the start delay counts the frame
    // time toward it.
    bool IsAdShow();
    // The banner's tap callback: keeps the device's UTC time until the app is left.
    static void TapAdBanner();
    // The banner's height callback: lifts the scene's main panel to the height.
    void ShowAdMobBanner(float height);
    engine::Routine ShowEnumerator(float height);

    // Empty with the release switches; else "[保存不可]" without saving, and "デバッグモード"
    // outside production.
    static std::string BuildModeMarker();

    // The object that shows the build-mode marker; deactivated when the marker is empty.
    engine::Ref<engine::GameObject> debugText;
    const std::string& DebugTextValue() const { return debugTextValue_; }

protected:
    void AwakeInstance() override;
    void OnDestroyInstance() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void TapFeedback();
    void EmitTapEffect(engine::Vector2 screenPoint);
    void RunLoadProc();
    void BannerStep();
    void ModelTick(engine::DateTime now);
    void AdTapReward();
    void ReviewReward();
    void SceneLoaded();
    void OnAdHideRequest(bool hide);

    std::unique_ptr<services::BannerController> adMobBanner_;
    std::string debugTextValue_;
    bool isMouseDown_ = false;
    engine::Vector3 mouseStartPos_;
    float modelTimingInterval_ = 0;
    float saveTimingInterval_ = 0;
    float unloadUnusedAssetsTimingInterval_ = 0;
    bool isRunLoadProc_ = false;
};
