#pragma once

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/vector.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"
#include "presentation/talk/name_master.h"
#include "presentation/talk/talks_master.h"
#include "state/text/localization.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Plays a talk script: portraits slide in from the sides, a name plate shows who speaks, the
// speaker is brought forward and the other dimmed, and the player taps through the lines or skips
// the scene after a confirmation. Main thread only.
class TalkDialog final : public Dialog {
public:
    static constexpr const char* Path = "TalkDialog";
    static const DialogRegistration Registration;
    static constexpr const char* LordId = "Derez";
    static constexpr const char* CastleNamePlaceholder = "%Derez%";
    static constexpr float TapGateSeconds = 0.5f;
    static constexpr float DevelopmentTapGateSeconds = 0.1f;
    static constexpr float OffScreenX = 700;
    static constexpr float OnScreenX = 180;
    static constexpr float DimmedScale = 0.95f;

    engine::Ref<engine::GameObject> rightCharacterObject;
    engine::Ref<engine::GameObject> leftCharacterObject;
    engine::Ref<engine::ui::Image> rightCharacterImage;
    engine::Ref<engine::ui::Image> leftCharacterImage;
    engine::Ref<engine::GameObject> namePanel;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> messageBox;
    engine::Ref<engine::ui::Button> tapButton;
    engine::Ref<engine::ui::Button> skipButton;
    // Holds "SkipConfirm".
    std::vector<Localization::MultiLine> localize = Localization::MultiLine::Create();

    std::shared_ptr<TalksMaster> talks;
    int talkIndex = 0;
    // When the current step began, in seconds of the dialog's own frame time: no clock that is set
    // back can hold the tap gate, and a run faster than real time keeps the same gate.
    double lastShowFlowTime = 0;
    std::shared_ptr<NameMaster> nameMaster;
    std::optional<TalksMaster::Flow> currentFlow;
    // Runs after the dialog has closed.
    std::function<void()> callback;

    // Opens the talk at "Assets/Model/Helps/" + talkId + ".asset". While a talk is open nothing
    // opens and the callback never runs.
    static void Show(engine::World& world, const std::string& talkId, std::function<void()> callback = {});
    // The same with a script the caller loaded and keeps: the dialog never lets go of it.
    static void Show(engine::World& world, std::shared_ptr<TalksMaster> talksMaster,
                     std::function<void()> callback = {});
    static bool IsShow(const engine::World& world);
    // The talk on screen, or null.
    static TalkDialog* Showing(const engine::World& world);

    // Plays the talk at talkId once this one has closed, after any queued before it; this talk's
    // callback, and each queued one's, run in turn once the last of them has closed, so whoever
    // waits on a talk goes on with none left on screen. The queue goes with this talk's scene.
    void Queue(std::string talkId, std::function<void()> then);

    void Dispatch();
    bool CanTap() const;
    void TapNext();
    void TapSkipButton();
    std::string GetName(const std::string& nameId) const;

protected:
    float BackgroundAlpha() override { return 0.8f; }
    void Awake() override;
    void Update() override;
    void AfterClose() override;
    void OnDestroy() override;

private:
    enum class Side { None, Left, Right };

    static void Open(engine::World& world, std::function<void(TalkDialog&)> start);
    static engine::Task<> LoadScript(engine::Ref<TalkDialog> dialog, std::string talkId);
    static engine::Task<> LoadNames(engine::Ref<TalkDialog> dialog);

    engine::Routine ShowName(std::string nameId);
    engine::Routine ShowText(std::string line);
    engine::Routine ShowCharacter(Side side, std::string sprite);
    engine::Routine HideCharacter(Side side);
    engine::Routine Speaker(Side side);

    engine::Ref<engine::GameObject> Holder(Side side) const;
    engine::Ref<engine::ui::Image> Picture(Side side) const;
    static float EdgeX(Side side, float distance) { return side == Side::Right ? distance : -distance; }

    struct QueuedTalk {
        std::string talkId;
        std::function<void()> callback;
    };
    // Opens the first queued talk and hands it the rest of the queue and the callbacks to run.
    void PlayQueued();

    std::deque<QueuedTalk> queued_;
    // The script came from this dialog's own load, so the dialog lets go of it.
    bool ownsTalks_ = false;
    // Frame time summed since the dialog opened.
    double elapsed_ = 0;
};
