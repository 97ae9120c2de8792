#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/image.h"
#include "presentation/ui/screen_registration.h"

// The first scene's controller: fades the logo in and out, then goes on to the title.
class SplashScene : public engine::Behaviour {
public:
    static const ScreenRegistration Registration;

    static constexpr float FadeInSeconds = 0.4f;
    static constexpr float HoldSeconds = 2.0f;
    static constexpr float FadeOutSeconds = 0.2f;
    static constexpr float SceneFadeSeconds = 0.5f;

    engine::Ref<engine::ui::Image> titleImage;

protected:
    void Start() override;

private:
    engine::Routine LogoRoutine();
    void SetLogoAlpha(float alpha);
};
