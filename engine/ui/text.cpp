#include "engine/ui/text.h"

#include <utility>

namespace engine::ui {

void Text::SetText(std::string text) {
    text_ = std::move(text);
}

} // namespace engine::ui
