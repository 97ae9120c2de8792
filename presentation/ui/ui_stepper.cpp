/*
 * Supplies the small per-frame helpers of the UI: animation progress, redraw gates and the telling
 * of taps from drags. Each keeps its state between calls, so it should be asked once per frame.
 */
#include "engine/camera.h"
#include "engine/input.h"
#include "presentation/ui/ui.h"
#include "presentation/ui/ui_sounds.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"

namespace {

// The refresh gates wait for a loaded saved game that is no new game.
bool GameReady() {
    return DataCenter::loaded && DataCenter::data != nullptr && !DataCenter::data->IsNewGame();
}

} // namespace

void UI::Animation::ReSet(float time) {
    timeStep = 0;
    animationTime = time;
}

bool UI::Animation::IsNext(float deltaTime) {
    if (animationTime <= 0) {
        return false;
    }
    // The step can pass 1 on the last call, since a long frame is not cut.
    timeStep += deltaTime / animationTime;
    return timeStep < 1;
}

bool UI::RenderTimer::CanRender(float deltaTime) {
    if (!GameReady()) {
        return false;
    }
    const float sum = renderTimer + deltaTime;
    // The sum must exceed the interval, and any excess is dropped: with a timer of 1 and deltas of
    // 0.25 the fifth call renders.
    if (timer < sum) {
        renderTimer = 0;
        return true;
    }
    renderTimer = sum;
    return false;
}

bool UI::FirstRanderChecker::CanInitRender() {
    if (isRender || !GameReady()) {
        return false;
    }
    // Raised only once the game is ready, so earlier refusals do not use up the single true.
    isRender = true;
    return true;
}

bool UI::Mouse::IsTap(const engine::Input& input, const engine::Camera& camera) {
    if (input.PointerDown()) {
        isTapOK = true;
        mouseStartPos = camera.ScreenToWorld(input.PointerPosition());
        return false;
    }
    if (input.PointerHeld()) {
        // Distance is measured in world space from the press, and a drag that once goes too far
        // stays no tap even if the pointer returns.
        if (isTapOK && engine::Vector3::Distance(camera.ScreenToWorld(input.PointerPosition()),
                                                 mouseStartPos) > TapSlop) {
            isTapOK = false;
        }
        return false;
    }
    if (input.PointerUp()) {
        if (isTapOK) {
            return true;
        }
        UiSounds::NotUseTapEffect();
    }
    return false;
}
