#pragma once

#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/run_statics.h"
#include "engine/task.h"
#include "engine/ui/image.h"
#include "presentation/dialog/addressable_parts.h"

#include <functional>
#include <optional>

namespace engine {
class GameObject;
}

// The tutorial spotlight: darkens the screen but for one target, pulses the target once and runs
// the tutorial's next step when the player taps it. Sits on the root of its template, whose image
// is the dark overlay and takes the taps. Main thread only.
class PartialFade final : public AddressableParts {
public:
    static constexpr const char* TemplateAddress = "UI/PartialFadePrefab";
    static constexpr const char* InstanceName = "FadePartsPrefab";

    // Makes the target's images show through the overlay.
    engine::ui::ImageMaterial focusMaterial = engine::ui::ImageMaterial::Focus;
    engine::Ref<engine::GameObject> targetGameObject;
    engine::Ref<engine::GameObject> targetTapObject;
    // Runs once; cleared before it runs.
    std::function<void()> callback;

    // Opens the spotlight once its template is in, unless one is open or on its way. The callback
    // runs when the player taps targetTapObject (the target itself when none is given).
    static void Show(engine::GameObject& targetGameObject, std::function<void()> callback,
                     engine::GameObject* targetTapObject = nullptr);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Task<> Open(engine::Ref<engine::GameObject> target, std::function<void()> callback,
                               engine::Ref<engine::GameObject> tapObject);
    void Begin(engine::GameObject& target, std::function<void()> onTap, engine::GameObject& tapObject);
    engine::Routine FadeOverlay(float alpha, float time);
    engine::Routine Pulse();
    engine::Routine Close();
    void SetFocus(bool focused);
    // Stops the pulse; a pulse cut short puts the target back at the scale it started from.
    void StopPulse();

    engine::RoutineHandle fadeIn_;
    engine::RoutineHandle pulse_;
    // The target's scale before the pulse, while the pulse runs.
    std::optional<engine::Vector3> restingScale_;
    static bool opening_;
    static const engine::RunStaticReset reset_;
};
