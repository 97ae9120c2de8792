/*
 * Passes a batch of window events, in their order, to the world's input, pause state and camera.
 * The caller learns only whether to go on: false means that a quit was met.
 */
#include "app/window_input.h"

#include "engine/world.h"

namespace app {

bool FeedWindowEvents(const std::vector<engine::sdl::WindowEvent>& events, engine::World& world) {
    using Type = engine::sdl::WindowEvent::Type;
    engine::Input& input = world.GetInput();
    for (const engine::sdl::WindowEvent& event : events) {
        switch (event.type) {
        case Type::Quit:
            // Events before the quit have already taken effect; those after it in the batch are
            // dropped.
            return false;
        case Type::FocusLost:
            world.SetApplicationPaused(true);
            break;
        case Type::FocusGained:
            world.SetApplicationPaused(false);
            break;
        case Type::PointerDown:
            input.PressPointer({event.x, event.y});
            break;
        case Type::PointerUp:
            input.ReleasePointer({event.x, event.y});
            break;
        case Type::PointerMove:
            input.MovePointer({event.x, event.y});
            break;
        case Type::Scroll:
            // Only the vertical part of a scroll is passed on.
            input.Scroll(event.y);
            break;
        case Type::Key:
            input.PressKey(event.key);
            break;
        case Type::Text:
            input.TypeText(event.text);
            break;
        case Type::Composition:
            input.SetComposition(event.text);
            break;
        case Type::Resized:
            // A size below 1 either way leaves the camera as it was. The casts drop fractions, so
            // 800.7 becomes 800.
            if (event.x >= 1 && event.y >= 1) {
                world.MainCamera().SetScreenSize(static_cast<int>(event.x), static_cast<int>(event.y));
            }
            break;
        }
    }
    // An empty batch ends here too.
    return true;
}

} // namespace app
