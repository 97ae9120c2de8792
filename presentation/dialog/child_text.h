#pragma once

#include <string>

namespace engine {
class Component;
}

// Writes the text of the first text widget on the component's object or below it (a button's
// label); nothing when there is none.
void SetChildText(const engine::Component* owner, const std::string& text);
