#include "engine/input.h"

namespace engine {

void Input::PressPointer(Vector2 screenPosition) {
    pressArrived_ = true;
    heldNow_ = true;
    positionNow_ = screenPosition;
}

void Input::ReleasePointer(Vector2 screenPosition) {
    releaseArrived_ = true;
    heldNow_ = false;
    positionNow_ = screenPosition;
}

void Input::MovePointer(Vector2 screenPosition) {
    positionNow_ = screenPosition;
}

void Input::PressKey(Key key) {
    keysArrived_.set(static_cast<std::size_t>(key));
}

void Input::Latch() {
    pointerDown_ = pressArrived_;
    pointerUp_ = releaseArrived_;
    pointerHeld_ = heldNow_;
    pointerPosition_ = positionNow_;
    keysDown_ = keysArrived_;
    pressArrived_ = false;
    releaseArrived_ = false;
    keysArrived_.reset();
}

} // namespace engine
