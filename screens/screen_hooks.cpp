#include "screens/screen_hooks.h"

#include "engine/run_statics.h"
#include "engine/world.h"
#include "state/hooks/game_hooks.h"
#include "state/hooks/startup_hooks.h"
#include "state/models/game_data.h"
#include "state/startup/data_center.h"

namespace screens {
namespace {

// A new run starts with no handler installed.
const engine::RunStaticReset reset{engine::ResetOrder::Values, [] { ScreenHooks::Instance() = {}; }};

} // namespace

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

void ShowCountBadge(engine::GameObject& button, int count) {
    ScreenHooks::Call(ScreenHooks::Instance().showBadge, button,
                      count == 0 ? std::string() : std::to_string(count));
}

void ShowAlert(const std::string& text) {
    const auto& hook = ScreenHooks::Instance().showAlert;
    if (hook) {
        hook(text);
        return;
    }
    GameHooks::Call(GameHooks::Instance().showAlert, text);
}

void ShowConfirm(const std::string& text, int usePrayer, std::function<void()> onOk) {
    const auto& hook = ScreenHooks::Instance().showConfirm;
    if (hook) {
        hook(text, usePrayer, std::move(onOk));
        return;
    }
    GameHooks::Call(GameHooks::Instance().showConfirm, text,
                    std::function<void()>([usePrayer, onOk = std::move(onOk)] {
                        const auto data = DataCenter::data;
                        if (usePrayer > 0 && (data == nullptr || !data->UsePrayer(usePrayer))) {
                            return;
                        }
                        onOk();
                    }));
}

} // namespace screens
