#pragma once

#include "engine/ref.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

// An OK / close question that may cost prayers or gold. OK checks every cost first and charges
// only when all are there; a shortfall leaves the question open (the payment shows its own
// notice). Only the close button dismisses it.
class ConfirmDialog final : public Dialog {
public:
    static constexpr const char* Path = "ConfirmDialog";
    static const DialogRegistration Registration;

    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Button> confirmButton;
    engine::Ref<engine::GameObject> usePrayerImage;
    engine::Ref<engine::ui::Text> usePrayerText;
    std::string prayerButtonImage;
    engine::Ref<engine::GameObject> useGoldImage;
    engine::Ref<engine::ui::Text> useGoldText;
    // Runs when OK succeeds, before the close.
    std::function<void()> callback;
    // Runs after a close without OK.
    std::function<void()> closeCallback;
    std::int32_t usePrayer = 0;
    std::int32_t useGold = 0;
    bool isOKTap = false;

    static void Show(engine::World& world, const std::string& message, std::function<void()> callback,
                     std::int32_t usePrayer = 0, const std::optional<std::string>& closeText = std::nullopt,
                     std::function<void()> closeCallback = {});
    static void ShowWithGold(engine::World& world, const std::string& message, std::int32_t gold,
                             std::function<void()> callback, std::function<void()> closeCallback = {});

    void Confirm();

protected:
    void Start() override;
    void AfterClose() override;

private:
    void HideCosts();
};
