#pragma once

#include "engine/ref.h"
#include "presentation/dialog/dialog.h"
#include "presentation/dialog/dialog_registration.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}
class SelectMessageList;

// A titled list of choices; a tap on a row plays "Select", hands the row to the caller and closes.
class SelectMessageDialog final : public Dialog {
public:
    static constexpr const char* Path = "SelectMessageDialog";
    static const DialogRegistration Registration;
    using Callback = std::function<void(std::int32_t index, SelectMessageDialog& dialog)>;

    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<SelectMessageList> selectList;

    // verticalNormalizedPosition: 0 the top.
    static void Show(engine::World& world, const std::string& title, const std::vector<std::string>& messages,
                     Callback callback, float verticalNormalizedPosition = 0);
    // The list's scroll position with 0 at the top.
    float VerticalNormalizedPosition() const;
};
