/*
 * Opens, animates and closes modal windows. An opening goes through OpenByAddress, whose instance
 * arrives with a request's callback, or OpenBuiltIn, which gets it from the call itself; both
 * finish in Settle, which names the root object and schedules the caller's callback. Awake starts
 * the entrance animations, and isShow turns true once the background has faded in. Close sets
 * isClosing, then destroys the object directly or leaves that to Closing after the frame's exit
 * animation. Root object names and the Pending set together tell whether a reference is already in
 * use.
 */
#include "presentation/dialog/dialog.h"

#include "engine/assets.h"
#include "engine/game_object.h"
#include "engine/run_statics.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "presentation/dialog/dialog_placement.h"
#include "presentation/ui/button_extensions.h"
#include "presentation/ui/game_object_extentions.h"
#include "presentation/ui/ui.h"
#include "state/startup/player_status.h"
#include "state/util/util.h"

#include <memory>
#include <set>

using engine::GameObject;
using engine::Ref;

namespace {

const engine::Vector3 HiddenScale{2, 0, 1};
const engine::Vector3 OvershootScale{1.1f, 1.1f, 1.1f};
const engine::Vector3 SquashScale{0.8f, 1.1f, 1};
const engine::Vector3 FullScale{1, 1, 1};

// References asked for by address whose instance has not arrived yet.
std::set<std::string>& Pending() {
    // A local static is built on first use, so it exists even for a caller that runs during static
    // initialisation.
    static std::set<std::string> pending;
    return pending;
}
const engine::RunStaticReset resetPending{engine::ResetOrder::Values, [] { Dialog::ResetPending(); }};

// Holds a reference in Pending while the request is on its way; goes with the request's callback,
// so a failed or cancelled load lets go of it too.
class PendingReference {
public:
    explicit PendingReference(std::string reference) : reference_(std::move(reference)) {
        Pending().insert(reference_);
    }
    ~PendingReference() { Pending().erase(reference_); }
    // Not copyable, because the destructor of a copy would erase the reference while the request
    // is still under way.
    PendingReference(const PendingReference&) = delete;
    PendingReference& operator=(const PendingReference&) = delete;

private:
    std::string reference_;
};

} // namespace

void Dialog::ResetPending() {
    Pending().clear();
}

// Works by object name, so it relies on Settle having renamed the dialog's root to the reference
// or path it was opened with.
bool Dialog::IsOpen(const engine::World& world, const std::string& name) {
    return world.Find(name) != nullptr;
}

void Dialog::OpenByAddress(engine::World& world, const std::string& reference, bool openDuplicate,
                           Finder find, AnyCallback callback, GameObject* targetObject, bool mute) {
    if (!mute) {
        PlayerStatus::PlaySEToShowDialog();
    }
    // The name lookup covers dialogs that have arrived, Pending those still loading; without the
    // second test two quick calls would both start a request.
    if (!openDuplicate && (IsOpen(world, reference) || Pending().contains(reference))) {
        return;
    }
    GameObject* parent = targetObject != nullptr ? targetObject : UI::MainCanvasObject(world);
    // Shared because std::function needs a copyable callable: all copies of the request's callback
    // hold one entry, erased when the last copy goes. The lambda captures it only to keep it
    // alive.
    auto pending = std::make_shared<PendingReference>(reference);
    const bool targeted = targetObject != nullptr;
    const bool started =
        Request(world, AddressPrefix + reference + AddressSuffix, parent, true, find,
                [pending, reference, targeted, callback = std::move(callback)](AddressableParts& part) {
                    Settle(static_cast<Dialog&>(part), reference, targeted, callback);
                });
    if (!started) {
        Util::ErrorLog(reference + "がAddresstableに設定されていません。");
    }
}

void Dialog::OpenBuiltIn(engine::World& world, const std::string& resourcesPath, bool openDuplicate,
                         Finder find, AnyCallback callback, GameObject* targetObject, bool mute) {
    if (!mute) {
        PlayerStatus::PlaySEToShowDialog();
    }
    if (!openDuplicate && IsOpen(world, resourcesPath)) {
        return;
    }
    GameObject* parent = targetObject != nullptr ? targetObject : UI::MainCanvasObject(world);
    // The instance comes straight from this call, so there is no waiting period for Pending to
    // cover. A null result ends the opening without running the callback.
    AddressableParts* part = Instantiate(world, BuiltInFolder + resourcesPath, parent, find);
    if (part != nullptr) {
        Settle(static_cast<Dialog&>(*part), resourcesPath, targetObject != nullptr, std::move(callback));
    }
}

void Dialog::Settle(Dialog& dialog, const std::string& name, bool targeted, AnyCallback callback) {
    GameObject& object = dialog.GetGameObject();
    engine::World& world = object.GetWorld();
    // A targeted dialog is created inside its target so that it takes its place from there, and
    // only then moves under the canvas. Without a canvas it stays where it is.
    if (targeted) {
        if (GameObject* canvas = UI::MainCanvasObject(world)) {
            MoveUnderCanvas(object, *canvas, dialog.backgroundPanel.Get());
        }
    }
    object.SetName(name);
    object.SetLayer(Layer);
    if (!callback) {
        return;
    }
    // Bound to the dialog: a scene change that takes it away also takes the call.
    world.Timers().AfterFrames(dialog.OwnerLifetime(), 1,
                               [&dialog, callback = std::move(callback)] { callback(dialog); });
}

void Dialog::Awake() {
    if (framePanel) {
        ShowDialogAnimation();
    }
    GameObject* background = backgroundPanel.Get();
    // With no background there is no fade to wait for, so the dialog counts as shown at once.
    if (background == nullptr) {
        isShow = true;
    } else {
        float alpha = BackgroundAlpha();
        // The search must come before SetName below, or it would find this dialog's own panel.
        // With the base alpha of 0.5, a dialog over another fades to 0.1, while an override
        // returning 0.8 keeps its value.
        if (alpha <= StackedAlphaLimit && GetWorld().Find(BackgroundPanelName) != nullptr) {
            alpha = StackedBackgroundAlpha;
        }
        background->SetName(BackgroundPanelName);
        if (auto* rect = background->GetComponent<engine::ui::RectTransform>()) {
            UI::SetStretchedRectOffset(*rect, -2, -2, -2, -2);
        }
        StartRoutine(ShowBackgroundEnumerator(backgroundPanel, alpha));
    }
    if (engine::ui::Button* button = closeButton.Get()) {
        ButtonExtensions::OnClickWithNgDouble(
            *button, *this, [this] { Close(false, true); }, true);
    }
}

void Dialog::Update() {
    // Waiting for isShow keeps a tap made during the fade-in from dismissing the dialog.
    if (!isCloseTapOutFrame || !isShow || !GetWorld().GetInput().PointerDown()) {
        return;
    }
    if (UI::IsTapFrontGameObject(GetWorld(), backgroundPanel.Get())) {
        Close(false, true);
    }
}

void Dialog::ShowDialogAnimation() {
    showAnimation_ = StartRoutine(ShowFrame());
}

engine::Routine Dialog::ShowFrame() {
    co_await UI::ScaleAnimation(framePanel, HiddenScale, OvershootScale, 0.2f);
    co_await UI::ScaleAnimation(framePanel, OvershootScale, FullScale, 0.15f);
    AfterShowAnimation();
}

engine::Routine Dialog::HideDialogAnimation(Ref<GameObject> /*background*/) {
    co_await UI::ScaleAnimation(framePanel, FullScale, SquashScale, 0.1f);
    co_await UI::ScaleAnimation(framePanel, SquashScale, HiddenScale, 0.15f);
}

// Starts from an active, fully transparent panel. An override must also set isShow at its end, or
// taps outside the frame stay ignored.
engine::Routine Dialog::ShowBackgroundEnumerator(Ref<GameObject> background, float alpha) {
    if (GameObject* panel = background.Get()) {
        panel->SetActive(true);
        GameObjectExtentions::SetAlpha(*panel, 0);
    }
    co_await UI::ShowBackgroundEnumerator(background, alpha, BackgroundShowSeconds);
    isShow = true;
}

engine::Routine Dialog::HideBackgroundEnumerator(Ref<GameObject> background) {
    UI::Animation stepper(BackgroundHideSeconds);
    while (stepper.IsNext(GetWorld().DeltaTime())) {
        // Looked up again on each pass, since the panel may be destroyed between frames.
        GameObject* panel = background.Get();
        if (panel == nullptr) {
            co_return;
        }
        // Fades down from the base alpha: a timeStep of 0.5 gives 0.25.
        GameObjectExtentions::SetAlpha(*panel, (1 - stepper.timeStep) * BaseBackgroundAlpha);
        co_await engine::NextFrame{};
    }
    // The loop can end without having drawn the last step, so the alpha is set to exactly 0 here.
    if (GameObject* panel = background.Get()) {
        GameObjectExtentions::SetAlpha(*panel, 0);
    }
}

void Dialog::Close(bool force, bool sound) {
    if (!force && !BeforeClose()) {
        return;
    }
    // Keeps a second call, such as a tap during the exit animation, from running AfterClose and
    // the destruction twice.
    if (isClosing) {
        return;
    }
    isClosing = true;
    if (sound) {
        PlayerStatus::PlaySEToClose();
    }
    // Without a frame there is nothing to animate, so AfterClose and the destruction happen within
    // this call.
    if (!framePanel) {
        AfterClose();
        GameObject& object = GetGameObject();
        AddressableParts::Destroy();
        GetWorld().Destroy(object);
        return;
    }
    // The open animation would fight the close one over the frame's scale.
    showAnimation_.Stop();
    StartRoutine(Closing());
    if (backgroundPanel) {
        StartRoutine(HideBackgroundEnumerator(backgroundPanel));
    }
}

// Waits for the frame's animation only; the background fades in a routine of its own. AfterClose
// runs while the object still exists, so overrides can use the dialog's fields.
engine::Routine Dialog::Closing() {
    co_await HideDialogAnimation(backgroundPanel);
    if (GameObject* frame = framePanel.Get()) {
        frame->SetActive(false);
    }
    AfterClose();
    engine::World& world = GetWorld();
    GameObject& object = GetGameObject();
    AddressableParts::Destroy();
    world.Destroy(object);
    engine::GetAssets().UnloadUnused();
}
