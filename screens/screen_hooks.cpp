/*
 * Holds the single ScreenHooks instance and the small functions that screens call in place of a
 * hook. The alert, confirmation and badge requests go through ScreenHooks::Call and so do nothing
 * while their slot is empty, whereas LoadScene falls back to the world. The slots are emptied by
 * the run reset, so handlers have to be installed again for each run.
 */
#include "screens/screen_hooks.h"

#include "engine/run_statics.h"
#include "engine/world.h"
#include "state/hooks/startup_hooks.h"

namespace screens {
namespace {

// A new run starts with no handler installed.
const engine::RunStaticReset reset{engine::ResetOrder::Values, [] { ScreenHooks::Instance() = {}; }};

} // namespace

// Built on the first call, so it can be reached whatever order the static objects of other sources
// are set up in.
ScreenHooks& ScreenHooks::Instance() {
    static ScreenHooks hooks;
    return hooks;
}

void LoadScene(engine::World& world, const std::string& scene, float interval) {
    const auto& fader = StartupHooks::Instance().transScene;
    if (fader) {
        fader(scene, interval);
        return;
    }
    world.LoadScene(scene);
}

// The hook takes text, so 0 becomes the empty text that removes the badge, while 3 becomes "3".
void ShowCountBadge(engine::GameObject& button, int count) {
    ScreenHooks::Call(ScreenHooks::Instance().showBadge, button,
                      count == 0 ? std::string() : std::to_string(count));
}

void ShowAlert(const std::string& text) {
    ScreenHooks::Call(ScreenHooks::Instance().showAlert, text);
}

void ShowConfirm(const std::string& text, int usePrayer, std::function<void()> onOk) {
    ScreenHooks::Call(ScreenHooks::Instance().showConfirm, text, usePrayer, std::move(onOk));
}

} // namespace screens
