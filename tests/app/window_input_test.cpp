/*
 * Feeds hand-made window events to a world and checks what reaches its input, its drawn size and
 * its paused state. FeedWindowEvents returns true while the loop should go on and false once it
 * meets a quit.
 */
#include "app/window_input.h"
#include "tests/support/captured_log.h"
#include "tests/support/frame_pump.h"
#include "tests/support/recording_renderer.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using engine::sdl::WindowEvent;
using Type = WindowEvent::Type;

// Does not set the key, so a key event needs it filled in afterwards.
WindowEvent Event(Type type, float x = 0, float y = 0, std::string text = {}) {
    WindowEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.text = std::move(text);
    return event;
}

TEST(WindowInputTest, PointerWheelKeysAndTextReachTheFramesInput) {
    support::FramePump pump;
    engine::World& world = pump.GetWorld();
    WindowEvent key = Event(Type::Key);
    key.key = engine::Key::Backspace;
    // The move comes before the press, so the position expected below is the press's, 10, 20, the
    // later of the two.
    EXPECT_TRUE(FeedWindowEvents({Event(Type::PointerMove, 5, 6), Event(Type::PointerDown, 10, 20),
                                  Event(Type::Scroll, 0, -2), key, Event(Type::Text, 0, 0, "城"),
                                  Event(Type::Composition, 1, 0, "しろ")},
                                 world));
    // The events are read back from the input of the frame that follows them.
    pump.Step();
    const engine::Input& input = world.GetInput();
    EXPECT_TRUE(input.PointerDown());
    EXPECT_EQ(input.PointerPosition(), (engine::Vector2{10, 20}));
    EXPECT_EQ(input.ScrollDelta(), -2);
    EXPECT_TRUE(input.KeyDown(engine::Key::Backspace));
    EXPECT_EQ(input.TypedText(), "城");
    EXPECT_EQ(input.Composition(), "しろ");
}

TEST(WindowInputTest, ANewSizeLaysTheScreenOutAgainAndASizeOfZeroIsSkipped) {
    support::FramePump pump;
    engine::World& world = pump.GetWorld();
    support::RecordingRenderer renderer;
    world.SetRenderer(&renderer);
    const support::CapturedLog log;
    EXPECT_TRUE(FeedWindowEvents({Event(Type::Resized, 1280, 720)}, world));
    pump.Step();
    // A size with just one side of zero is skipped as well, so the second frame is still drawn at
    // 1280 by 720.
    EXPECT_TRUE(FeedWindowEvents({Event(Type::Resized, 0, 0), Event(Type::Resized, 1280, 0)}, world));
    pump.Step();
    ASSERT_EQ(renderer.frames.size(), 2u);
    for (const engine::ui::DrawList& frame : renderer.frames) {
        EXPECT_EQ(frame.screenWidth, 1280);
        EXPECT_EQ(frame.screenHeight, 720);
    }
    EXPECT_TRUE(log.Lines().empty()) << "a minimised window is no error";
    // The renderer is declared after the pump and is destroyed first, so the world must let go of
    // it here.
    world.SetRenderer(nullptr);
}

TEST(WindowInputTest, FocusPausesAndQuitEndsTheLoop) {
    support::FramePump pump;
    engine::World& world = pump.GetWorld();
    EXPECT_TRUE(FeedWindowEvents({Event(Type::FocusLost)}, world));
    // Pausing takes effect as the event is fed, with no frame in between.
    EXPECT_TRUE(world.ApplicationPaused());
    EXPECT_TRUE(FeedWindowEvents({Event(Type::FocusGained)}, world));
    EXPECT_FALSE(world.ApplicationPaused());
    // The focus loss behind the quit would pause the world if it were still handled.
    EXPECT_FALSE(FeedWindowEvents({Event(Type::Quit), Event(Type::FocusLost)}, world));
    EXPECT_FALSE(world.ApplicationPaused()) << "nothing after the quit is fed";
}

} // namespace
} // namespace app
