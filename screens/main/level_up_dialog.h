#pragma once

#include "engine/ref.h"
#include "engine/ui/text.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"

#include <string>

class Castle;

// The castle's level-up notice: the new level between two wings that grow out from it, with a
// fanfare and a burst.
class LevelUpDialog final : public Dialog {
public:
    static constexpr const char* Path = "Main/LevelUpDialog";
    static const DialogRegistration Registration;
    static constexpr float WingSeconds = 1;
    static constexpr float BurstSeconds = 5;

    std::string levelUpMusicMaster;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::GameObject> leftWing;
    engine::Ref<engine::GameObject> rightWing;
    std::string burstParticleSystemPrefab;

    // Opens silently with the level the castle has now; nothing opens while one is open.
    static void Show(engine::World& world, const Castle& castle);
    void Render(int level);

protected:
    float BackgroundAlpha() override { return 0.9f; }
};
