#pragma once

#include "engine/ref.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"
#include "state/text/localization.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class InputField;
class Text;
} // namespace engine::ui

// A one-line (or multi-line) text entry. OK refuses a text longer than maxLength or of exactly one
// unit (16-bit text units, as the platform counts them) with an alert; otherwise it hands the
// text, an empty one included, to the callback once and closes.
class InputDialog final : public Dialog {
public:
    static constexpr const char* Path = "InputDialog";
    static const DialogRegistration Registration;
    static constexpr float MultiLineHeight = 100;

    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::InputField> inputText;
    engine::Ref<engine::ui::Button> okButton;
    // "MaxLength" ("%1" the limit, "%2" the length) and "MinLength".
    std::vector<Localization::MultiLine> localization = Localization::MultiLine::Create();
    std::function<void(const std::string&)> callback;
    std::function<void()> closeCallback;
    std::int32_t maxLength;

    InputDialog();

    // maxLength 0 keeps the default of 20.
    static void Show(engine::World& world, const std::string& message, const std::string& placeholder,
                     std::function<void(const std::string&)> callback, std::int32_t maxLength = 0,
                     std::function<void()> closeCallback = {}, bool isMultiLine = false);

    void FinishInput();

protected:
    void Start() override;
    void AfterClose() override;
};
