#pragma once

#include "engine/rect.h"
#include "engine/vector.h"

#include <bitset>
#include <cstddef>
#include <string>

namespace engine {

// Tab stays last: KeyCount follows it.
enum class Key { Escape, Return, Space, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab };
inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Tab) + 1;
// The platform's back button arrives as Escape.
inline constexpr Key BackKey = Key::Escape;

// Pointer, wheel, keys and text as the game sees them in one frame. The front end (or a test)
// feeds raw events at any time; Latch, the first step of every frame, turns what arrived since
// the last frame into this frame's state, so every behaviour of a frame sees the same input.
class Input {
public:
    // Raw events, in screen pixels (origin top left, y down).
    void PressPointer(Vector2 screenPosition);
    void ReleasePointer(Vector2 screenPosition);
    void MovePointer(Vector2 screenPosition);
    void PressKey(Key key);
    // Wheel lines; positive when the wheel turns away from the player (the view shows what is
    // above).
    void Scroll(float lines);
    // Committed text (typed, or pasted from the clipboard), UTF-8; appended until the latch.
    void TypeText(std::string utf8);
    // The IME's text being composed, replacing the previous one; empty when composition ends.
    // Not latched: a field shows the newest.
    void SetComposition(std::string utf8);

    void Latch();

    // The primary pointer went down / up during the frame; a press and release that both arrive
    // before one frame give both.
    bool PointerDown() const { return pointerDown_; }
    bool PointerUp() const { return pointerUp_; }
    // Held at the end of what was latched.
    bool PointerHeld() const { return pointerHeld_; }
    Vector2 PointerPosition() const { return pointerPosition_; }
    bool KeyDown(Key key) const { return keysDown_.test(static_cast<std::size_t>(key)); }
    float ScrollDelta() const { return scrollDelta_; }
    const std::string& TypedText() const { return typedText_; }
    const std::string& Composition() const { return composition_; }

    // What the UI asks of the front end: a focused input field wants text input (the front end
    // starts the platform's text input and places the IME box at the field's screen rect).
    void SetTextInputWanted(bool wanted, Rect fieldScreenRect = {});
    bool TextInputWanted() const { return textInputWanted_; }
    Rect TextInputRect() const { return textInputRect_; }

private:
    // Arrived since the last latch.
    bool pressArrived_ = false;
    bool releaseArrived_ = false;
    bool heldNow_ = false;
    Vector2 positionNow_;
    std::bitset<KeyCount> keysArrived_;
    float scrollArrived_ = 0;
    std::string textArrived_;

    // This frame.
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    bool pointerHeld_ = false;
    Vector2 pointerPosition_;
    std::bitset<KeyCount> keysDown_;
    float scrollDelta_ = 0;
    std::string typedText_;
    std::string composition_;

    bool textInputWanted_ = false;
    Rect textInputRect_;
};

} // namespace engine
