/*
 * Events are collected in the arrived members, which Latch moves into the frame's members and
 * empties, while the held flag and position persist until another event changes them. Composition
 * and the text input request bypass the latch.
 */
#include "engine/input.h"

#include <cmath>
#include <utility>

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

void Input::Scroll(float lines) {
    // A NaN or infinity would spoil the sum for the rest of the frame's scrolling.
    if (std::isfinite(lines)) {
        scrollArrived_ += lines;
    }
}

void Input::TypeText(std::string utf8) {
    textArrived_ += utf8;
}

void Input::SetComposition(std::string utf8) {
    composition_ = std::move(utf8);
}

void Input::SetTextInputWanted(bool wanted, Rect fieldScreenRect) {
    textInputWanted_ = wanted;
    textInputRect_ = wanted ? fieldScreenRect : Rect{};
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
    scrollDelta_ = scrollArrived_;
    scrollArrived_ = 0;
    // The swap hands last frame's text back to the arriving buffer, so it must be cleared.
    typedText_.swap(textArrived_);
    textArrived_.clear();
}

} // namespace engine
