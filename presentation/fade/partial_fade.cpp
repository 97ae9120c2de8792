/*
 * Lays a dark overlay over the main canvas, sets off one target by its material and a short pulse,
 * and waits for a tap. Show starts Open, which loads the template and calls Begin on the new
 * instance; Update then watches for the tap, runs the callback and starts Close, which fades out,
 * restores the target and destroys the overlay. OnDestroy does the same restoring for an overlay
 * that goes early.
 */
#include "presentation/fade/partial_fade.h"

#include "engine/asset_load.h"
#include "engine/game_object.h"
#include "engine/templates/template_loader.h"
#include "engine/world.h"
#include "presentation/dialog/dialog.h"
#include "presentation/ui/ui.h"
#include "state/util/util.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

constexpr float ShownAlpha = 0.75f;
constexpr float FadeInSeconds = 0.5f;
constexpr float CloseSeconds = 0.3f;
constexpr float PulseScale = 1.2f;
constexpr float PulseUpSeconds = 0.3f;
constexpr float PulseDownSeconds = 0.2f;

template <class Visit> void ForEachImage(engine::GameObject& object, const Visit& visit) {
    if (auto* image = object.GetComponent<engine::ui::Image>()) {
        visit(*image);
    }
    for (engine::GameObject* child : object.Children()) {
        ForEachImage(*child, visit);
    }
}

engine::Color Blend(engine::Color from, engine::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Scales the target from `from` to `to`; ends where it stands when the target goes.
engine::Routine ScaleTarget(engine::Ref<engine::GameObject> target, engine::Vector3 from, engine::Vector3 to,
                            float time) {
    UI::Animation stepper(time);
    // Looked up anew each frame, because the target can be destroyed while the routine waits.
    while (engine::GameObject* object = target.Get()) {
        if (!stepper.IsNext(object->GetWorld().DeltaTime())) {
            object->GetTransform().localScale = to;
            co_return;
        }
        const float t = std::clamp(stepper.timeStep, 0.0f, 1.0f);
        object->GetTransform().localScale = from + (to - from) * t;
        co_await engine::NextFrame{};
    }
}

// The object unless it is gone or going at the end of this frame.
engine::GameObject* Present(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* found = object.Get();
    return found != nullptr && !found->Destroying() ? found : nullptr;
}

} // namespace

bool PartialFade::opening_ = false;
// A flag left true by a load that never came back would make every later Show return without
// opening anything.
const engine::RunStaticReset PartialFade::reset_{engine::ResetOrder::Values, [] { opening_ = false; }};

void PartialFade::Show(engine::GameObject& targetGameObject, std::function<void()> callback,
                       engine::GameObject* targetTapObject) {
    // A second request before the first has opened would make a second overlay.
    if (opening_ || targetGameObject.GetWorld().Find(InstanceName) != nullptr) {
        return;
    }
    // Set before Open starts, because Open is what clears it. Until Begin names the overlay, the
    // flag stands in for the Find above, which has nothing to find yet.
    opening_ = true;
    Open(targetGameObject, std::move(callback),
         targetTapObject != nullptr ? targetTapObject : &targetGameObject)
        .Forget();
}

engine::Task<> PartialFade::Open(engine::Ref<engine::GameObject> target, std::function<void()> callback,
                                 engine::Ref<engine::GameObject> tapObject) {
    engine::AssetHandle handle = co_await engine::LoadAssetAsync(TemplateAddress);
    // Cleared ahead of the early exits, so a failed load does not block the next Show. No co_await
    // follows, so the overlay is created and named without a frame in between.
    opening_ = false;
    engine::GameObject* targetObject = Present(target);
    engine::GameObject* tap = Present(tapObject);
    engine::GameObject* canvas =
        targetObject != nullptr ? UI::MainCanvasObject(targetObject->GetWorld()) : nullptr;
    if (!handle.Succeeded() || targetObject == nullptr || tap == nullptr || canvas == nullptr) {
        // Nothing left to spotlight, or nowhere to show it.
        handle.Release();
        co_return;
    }
    engine::GameObject* overlay =
        engine::templates::Instantiate(canvas->GetWorld(), *handle.Result(), TemplateAddress, canvas);
    PartialFade* fade = overlay != nullptr ? overlay->GetComponent<PartialFade>() : nullptr;
    if (fade == nullptr) {
        Util::ErrorLog(std::string(TemplateAddress) + ": the template has no PartialFade on its root");
        if (overlay != nullptr) {
            overlay->GetWorld().Destroy(*overlay);
        }
        handle.Release();
        co_return;
    }
    // The instance takes over the load from here on; the exits above release the handle
    // themselves.
    fade->asyncOperationHandle = engine::InstanceHandle(handle, engine::Ref<engine::GameObject>(overlay));
    fade->Begin(*targetObject, std::move(callback), *tap);
}

void PartialFade::Begin(engine::GameObject& target, std::function<void()> onTap,
                        engine::GameObject& tapObject) {
    engine::GameObject& self = GetGameObject();
    self.SetName(InstanceName);
    self.SetLayer(Dialog::Layer);
    targetGameObject = target;
    targetTapObject = tapObject;
    callback = std::move(onTap);
    SetFocus(true);
    fadeIn_ = StartRoutine(FadeOverlay(ShownAlpha, FadeInSeconds));
    pulse_ = StartRoutine(Pulse());
}

void PartialFade::SetFocus(bool focused) {
    engine::GameObject* target = targetGameObject.Get();
    if (target == nullptr) {
        return;
    }
    const engine::ui::ImageMaterial from = focused ? engine::ui::ImageMaterial::Default : focusMaterial;
    const engine::ui::ImageMaterial to = focused ? focusMaterial : engine::ui::ImageMaterial::Default;
    ForEachImage(*target, [&](engine::ui::Image& image) {
        // Swaps only images that carry the expected material, so one with some other material is
        // left alone and a second call with the same argument changes nothing.
        if (image.material == from) {
            image.material = to;
        }
    });
}

engine::Routine PartialFade::FadeOverlay(float alpha, float time) {
    auto* image = GetGameObject().GetComponent<engine::ui::Image>();
    if (image == nullptr) {
        co_return;
    }
    // Starts from the colour the image has at this moment and changes only its alpha.
    const engine::Color from = image->color;
    engine::Color to = from;
    to.a = alpha;
    UI::Animation stepper(time);
    while (stepper.IsNext(GetWorld().DeltaTime())) {
        image->color = Blend(from, to, std::clamp(stepper.timeStep, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    image->color = to;
}

engine::Routine PartialFade::Pulse() {
    engine::GameObject* target = targetGameObject.Get();
    if (target == nullptr) {
        co_return;
    }
    const engine::Vector3 scale = target->GetTransform().localScale;
    // Recorded before the first wait, so StopPulse can put it back at any point: a target at scale
    // 1 goes to 1.2 in 0.3 seconds and back to 1 in 0.2.
    restingScale_ = scale;
    co_await ScaleTarget(targetGameObject, scale, scale * PulseScale, PulseUpSeconds);
    co_await ScaleTarget(targetGameObject, scale * PulseScale, scale, PulseDownSeconds);
    restingScale_.reset();
}

void PartialFade::StopPulse() {
    // The routine is stopped first so that it cannot write another scale after the restore. The
    // exchange empties the saved scale, so the second call, from OnDestroy after Close, restores
    // nothing.
    pulse_.Stop();
    const std::optional<engine::Vector3> scale = std::exchange(restingScale_, std::nullopt);
    engine::GameObject* target = targetGameObject.Get();
    if (scale && target != nullptr) {
        target->GetTransform().localScale = *scale;
    }
}

void PartialFade::Update() {
    engine::World& world = GetWorld();
    if (!callback || !world.GetInput().PointerUp()) {
        return;
    }
    // Both must hold: the overlay is the front object under the tap, so nothing else covers it,
    // and the tap is on targetTapObject.
    if (!UI::IsTapFrontGameObject(world, &GetGameObject()) ||
        !UI::IsTapGameObject(world, targetTapObject.Get())) {
        return;
    }
    // Cleared before it runs: a tap during the close fade, or from inside it, finds none.
    std::function<void()> next = std::exchange(callback, nullptr);
    next();
    StartRoutine(Close());
}

engine::Routine PartialFade::Close() {
    // The focus material stays on until the overlay has faded, so the target keeps its look during
    // the close.
    co_await FadeOverlay(0, CloseSeconds);
    SetFocus(false);
    // The fade-in and the pulse, when still running, end here: stopped with no one holding them.
    fadeIn_.Stop();
    StopPulse();
    fadeIn_ = {};
    pulse_ = {};
    GetWorld().Destroy(GetGameObject());
}

void PartialFade::OnDestroy() {
    // Gone with its screen before the close: the target, when still there, gets its own look back.
    SetFocus(false);
    StopPulse();
    AddressableParts::OnDestroy();
}
