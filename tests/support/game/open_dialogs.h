#pragma once

#include "engine/game_object.h"
#include "engine/world.h"
#include "presentation/dialog/dialog.h"
#include "presentation/ui/ui.h"

#include <vector>

namespace support {

// The dialogs of the class open on the main canvas, oldest first; one closing is no longer open.
template <class T> std::vector<T*> OpenDialogs(engine::World& world) {
    std::vector<T*> open;
    engine::GameObject* canvas = UI::MainCanvasObject(world);
    if (canvas == nullptr) {
        return open;
    }
    for (engine::GameObject* child : canvas->Children()) {
        T* dialog = child->GetComponent<T>();
        if (dialog != nullptr && !child->Destroying() && !dialog->isClosing) {
            open.push_back(dialog);
        }
    }
    return open;
}

// The newest open dialog of the class, or null.
template <class T> T* NewestDialog(engine::World& world) {
    const std::vector<T*> open = OpenDialogs<T>(world);
    return open.empty() ? nullptr : open.back();
}

} // namespace support
