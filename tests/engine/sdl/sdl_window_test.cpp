/*
 * Feeds synthetic SDL events to a window and checks the WindowEvents that PollEvents makes of
 * them. Events go through SDL's own queue, which the whole process shares, so each test first
 * polls once to empty it and can then rely on exact counts and positions. SetTextInput switches
 * the window into typing, which changes the keys it reports.
 */
#include "engine/sdl/sdl_window.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

using Type = WindowEvent::Type;

// SDL's dummy video driver: a window with no display, fed with synthetic events.
class SdlWindowTest : public ::testing::Test {
protected:
    // Set for the suite and not in SetUp, because the window is a fixture member and is
    // constructed before SetUp runs.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    static void TearDownTestSuite() { unsetenv("SDL_VIDEODRIVER"); }

    // A fatal failure here makes GoogleTest skip the test body, so no test polls a window that did
    // not open.
    void SetUp() override { ASSERT_TRUE(window.IsOpen()) << window.Error(); }

    // SDL copies the event into its queue, so the caller may change its own and push it again, as
    // the wheel test does.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    // A non-zero repeat marks a press that the keyboard generates while the key is held.
    static void PushKey(SDL_Keycode code, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.keysym.mod = modifiers;
        event.key.repeat = repeat;
        Push(event);
    }

    static void PushButton(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }

    SdlWindow window{"test", 300, 500};
};

TEST_F(SdlWindowTest, TheLeftButtonIsOneTouchAndTheWheelAndMotionReportWhereTheyAre) {
    // Drops what opening the window may have queued, which would shift the indices below.
    window.PollEvents();
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 30;
    motion.motion.y = 40;
    Push(motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(wheel);
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(wheel);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40);

    const std::vector<WindowEvent> events = window.PollEvents();
    // Six events went in. The right button's press is the one that yields nothing.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].type, Type::PointerDown);
    EXPECT_EQ(events[0].x, 10);
    EXPECT_EQ(events[0].y, 20);
    EXPECT_EQ(events[1].type, Type::PointerMove);
    EXPECT_EQ(events[1].x, 30);
    EXPECT_EQ(events[2].type, Type::Scroll);
    EXPECT_EQ(events[2].y, 1.5f);
    EXPECT_EQ(events[3].y, -1.5f) << "a flipped wheel turns the same way for the view";
    EXPECT_EQ(events[4].type, Type::PointerUp);
}

TEST_F(SdlWindowTest, EscapeIsTheBackKeyOnceWhileHeldAndEditingKeysRepeatOnlyWhileTyping) {
    window.PollEvents();
    PushKey(SDLK_ESCAPE);
    PushKey(SDLK_ESCAPE, KMOD_NONE, 1);
    PushKey(SDLK_RETURN, KMOD_NONE, 1);
    PushKey(SDLK_F1);
    std::vector<WindowEvent> events = window.PollEvents();
    // Only the first press survives: both repeats are dropped while nobody types, and F1 has no
    // key of its own here.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key, BackKey);

    window.SetTextInput(true, {10, 10, 100, 20});
    // Clears anything that starting text input may have queued.
    window.PollEvents();
    PushKey(SDLK_ESCAPE, KMOD_NONE, 1);
    PushKey(SDLK_RETURN, KMOD_NONE, 1);
    PushKey(SDLK_BACKSPACE, KMOD_NONE, 1);
    PushKey(SDLK_LEFT);
    events = window.PollEvents();
    // While typing, held Return and Backspace repeat, but held Escape still does not, so one long
    // press cannot go back several times.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].key, Key::Return);
    EXPECT_EQ(events[1].key, Key::Backspace);
    EXPECT_EQ(events[2].key, Key::Left);
}

TEST_F(SdlWindowTest, TypedTextCompositionAndAPastedClipboardArriveAsText) {
    window.SetTextInput(true, {10, 10, 100, 20});
    window.PollEvents();
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The event holds a fixed-size buffer; SDL_strlcpy stays within it and always ends it with a
    // zero.
    SDL_strlcpy(typed.text.text, "城", sizeof(typed.text.text));
    Push(typed);
    SDL_Event composing{};
    composing.type = SDL_TEXTEDITING;
    SDL_strlcpy(composing.edit.text, "しろ", sizeof(composing.edit.text));
    // The cursor position comes out as the event's x. The text has two characters, so 2 is its
    // end, although it takes six bytes in UTF-8.
    composing.edit.start = 2;
    Push(composing);
    // Has to be in place before Ctrl+V is polled.
    SDL_SetClipboardText("pasted");
    PushKey(SDLK_v, KMOD_LCTRL);

    const std::vector<WindowEvent> events = window.PollEvents();
    // The paste key counts as an event whether or not the clipboard kept the text.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Type::Text);
    EXPECT_EQ(events[0].text, "城");
    EXPECT_EQ(events[1].type, Type::Composition);
    EXPECT_EQ(events[1].text, "しろ");
    EXPECT_EQ(events[1].x, 2);
    // The dummy driver may keep no clipboard; where it does, the paste is typed text.
    if (SDL_HasClipboardText() == SDL_TRUE) {
        EXPECT_EQ(events[2].type, Type::Text);
        EXPECT_EQ(events[2].text, "pasted");
    }
}

TEST_F(SdlWindowTest, FullScreenTogglesWithF11AndAltEnterAndIsNoKeyForTheGame) {
    window.PollEvents();
    PushKey(SDLK_F11);
    PushKey(SDLK_RETURN, KMOD_LALT);
    // Switching may queue other events, such as a size change, so only keys are ruled out. Return
    // alone would be a key; Alt is what makes it a shortcut.
    for (const WindowEvent& event : window.PollEvents()) {
        EXPECT_NE(event.type, Type::Key);
    }
}

TEST_F(SdlWindowTest, ASizeChangeReportsTheDrawingSize) {
    window.PollEvents();
    SDL_Event resized{};
    // The event's own size fields stay zero, so the size expected below can only come from the
    // window itself.
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    Push(resized);
    const std::vector<WindowEvent> events = window.PollEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::Resized);
    EXPECT_EQ(events[0].x, static_cast<float>(window.PixelWidth()));
    EXPECT_EQ(events[0].y, static_cast<float>(window.PixelHeight()));
    EXPECT_GT(window.PixelWidth(), 0);
}

} // namespace
} // namespace engine::sdl
