#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui {
class Button;
}

// One row of a choice list: a button whose label shows the row; a tap hands the row's index on.
class SelectButtonCellView final : public engine::Behaviour {
public:
    using TapButtonDelegate = std::function<void(std::int32_t index)>;

    engine::Ref<engine::ui::Button> button;
    TapButtonDelegate tapButtonDelegate;
    std::int32_t index = 0;

    void Render(const std::string& message, std::int32_t rowIndex, TapButtonDelegate tapped);

protected:
    void Start() override;
};
