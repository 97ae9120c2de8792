#pragma once

#include "engine/color.h"
#include "engine/routine.h"
#include "engine/singleton.h"

#include <string>
#include <vector>

// The scene fader: every scene change fades the screen to a colour, loads the scene and fades
// back in. One lives for the whole run, from the first scene on; a copy in a later scene removes
// itself. Main thread only.
class FadeManager final : public engine::Singleton<FadeManager> {
public:
    // Shows the developer panel while no fade runs; drawn in development builds only.
    bool DebugMode = true;
    float fadeAlpha = 0;
    bool isFading = false;
    // Its alpha is replaced by fadeAlpha when drawn.
    engine::Color fadeColor{0, 0, 0, 1};
    // What the developer panel offers to load.
    std::vector<std::string> sceneNames{"SampleScene"};

    // The fader; null, logged, when none lives.
    static FadeManager* Instance();

    // Starts the transition and returns at once; a request while one runs is ignored, so a
    // scene is never loaded twice.
    void LoadScene(std::string scene, float interval);
    // Fade out over interval seconds, load, fade in over the same; an interval of 0 or less (or
    // not a number) switches at once.
    engine::Routine TransScene(std::string scene, float interval);

protected:
    void AwakeInstance() override;
    void LateUpdate() override;

private:
    void DrawDebugPanel();
};
