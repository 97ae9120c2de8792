#pragma once

#include "engine/vector.h"

#include <bitset>
#include <cstddef>

namespace engine {

// Space stays last: KeyCount follows it.
enum class Key { Escape, Return, Space };
inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Space) + 1;
// The platform's back button arrives as Escape.
inline constexpr Key BackKey = Key::Escape;

// Pointer and keys as the game sees them in one frame. The front end (or a test) feeds raw
// events at any time; Latch, the first step of every frame, turns what arrived since the last
// frame into this frame's state, so every behaviour of a frame sees the same input.
class Input {
public:
    // Raw events, in screen pixels (origin top left, y down).
    void PressPointer(Vector2 screenPosition);
    void ReleasePointer(Vector2 screenPosition);
    void MovePointer(Vector2 screenPosition);
    void PressKey(Key key);

    void Latch();

    // The primary pointer went down / up during the frame; a press and release that both arrive
    // before one frame give both.
    bool PointerDown() const { return pointerDown_; }
    bool PointerUp() const { return pointerUp_; }
    // Held at the end of what was latched.
    bool PointerHeld() const { return pointerHeld_; }
    Vector2 PointerPosition() const { return pointerPosition_; }
    bool KeyDown(Key key) const { return keysDown_.test(static_cast<std::size_t>(key)); }

private:
    // Arrived since the last latch.
    bool pressArrived_ = false;
    bool releaseArrived_ = false;
    bool heldNow_ = false;
    Vector2 positionNow_;
    std::bitset<KeyCount> keysArrived_;

    // This frame.
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    bool pointerHeld_ = false;
    Vector2 pointerPosition_;
    std::bitset<KeyCount> keysDown_;
};

} // namespace engine
