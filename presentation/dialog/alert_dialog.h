#pragma once

#include "engine/ref.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"

#include <functional>
#include <optional>
#include <string>

namespace engine::ui {
class Text;
}

// A message box: a title, a message and the close button; the caller's action runs once it has
// closed. One alert at a time unless the caller asks for a duplicate.
class AlertDialog final : public Dialog {
public:
    static constexpr const char* Path = "AlertDialog";
    static const DialogRegistration Registration;

    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> messageText;
    // The frame's picture when the alert is shown as a help.
    std::string helpBackgroundSprite;
    std::function<void()> _callback;

    static void Show(engine::World& world, const std::optional<std::string>& title,
                     const std::string& message, std::function<void()> callback, bool isHelp = false,
                     bool openDuplicate = false);
    static void Show(engine::World& world, const std::string& message) {
        Show(world, std::nullopt, message, {});
    }
    static void Show(engine::World& world, const std::string& message, std::function<void()> callback) {
        Show(world, std::nullopt, message, std::move(callback));
    }
    static void Show(engine::World& world, const std::string& title, const std::string& message) {
        Show(world, std::optional<std::string>(title), message, {});
    }

protected:
    bool BeforeClose() override;
    void AfterClose() override;
};
