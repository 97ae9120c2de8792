/*
 * Asks a ClipLibrary for clips rendered from sound records, both at once with Get and ahead of
 * time with Prepare. With off-thread rendering on, a worker makes the samples and the result
 * reaches its waiters only when the main thread drains the dispatcher, so the tests drain where
 * the game's frames would. Requests for the same address share one render, and kept clips are
 * dropped by least recent use once they exceed a byte budget.
 */
#include "engine/audio/clip_library.h"
#include "engine/audio/clip_loader.h"
#include "engine/main_thread_dispatcher.h"
#include "tests/support/captured_log.h"
#include "tests/support/temp_content_folder.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using engine::audio::ClipLibrary;
using engine::audio::ClipPtr;

class ClipLibraryTest : public ::testing::Test {
protected:
    ClipLibraryTest() {
        for (const char* name : {"A", "B", "C"}) {
            content_.WriteRecord(std::string("Sounds/") + name,
                                 {{"type", "sound"}, {"layers", {{{"duration", 0.1}}}}});
        }
        content_.Rebuild();
        // The dispatcher is shared by the whole process, so work posted by an earlier test could
        // otherwise run in this one. The destructor clears it again for the next.
        engine::MainThreadDispatcher::Instance().Clear();
        // Rendered outside any library, so each test's own library still starts empty.
        clipBytes_ = engine::audio::LoadClip(content_.Assets(), "Sounds/A")->Samples().size() * sizeof(float);
    }
    ~ClipLibraryTest() override { engine::MainThreadDispatcher::Instance().Clear(); }

    // Drains the posted work, as the frames do, until the task has finished (at most 10 s).
    template <class T> void DrainUntilDone(const engine::Task<T>& task) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsDone() && std::chrono::steady_clock::now() < giveUp) {
            engine::MainThreadDispatcher::Instance().Drain();
            // The pause gives the worker time to render between drains. Reaching the deadline
            // raises no failure here; it shows in the caller's own checks.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    support::CapturedLog log_;
    support::TempContentFolder content_;
    // The samples of each of the three sounds, which are alike.
    std::size_t clipBytes_ = 0;
};

TEST_F(ClipLibraryTest, AClipIsMadeOnceAndTheLeastRecentlyAskedGoesFirstPastTheBudget) {
    ClipLibrary library(2 * clipBytes_);
    const ClipPtr a = library.Get(content_.Assets(), "Sounds/A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(library.Get(content_.Assets(), "Sounds/A"), a) << "kept, not made again";
    const ClipPtr b = library.Get(content_.Assets(), "Sounds/B");
    EXPECT_EQ(library.KeptBytes(), 2 * clipBytes_);

    // Asking again makes A the more recent of the two. C then brings the total to three clips
    // against a budget of two, and B is the one to go.
    library.Get(content_.Assets(), "Sounds/A");
    library.Get(content_.Assets(), "Sounds/C");
    EXPECT_TRUE(library.Keeps("Sounds/A"));
    EXPECT_FALSE(library.Keeps("Sounds/B")) << "asked longest ago";
    EXPECT_TRUE(library.Keeps("Sounds/C"));
    EXPECT_EQ(library.KeptBytes(), 2 * clipBytes_);
    // The test still holds the old clip through b, so its memory cannot be reused and a different
    // pointer proves a new render.
    EXPECT_NE(library.Get(content_.Assets(), "Sounds/B"), b) << "made anew once it was let go";
}

TEST_F(ClipLibraryTest, OffTheMainThreadAPreparedClipArrivesInALaterDrainAndIsKept) {
    ClipLibrary library;
    library.SetRendersOffThread(true);
    auto prepared = library.Prepare(content_.Assets(), "Sounds/A");
    // Certain however fast the worker is, since only a drain completes the task and none has run
    // yet.
    EXPECT_FALSE(prepared.IsDone()) << "nothing is handed back before the main thread drains";
    auto joined = library.Prepare(content_.Assets(), "Sounds/A");
    DrainUntilDone(prepared);
    ASSERT_TRUE(prepared.IsDone());
    ASSERT_TRUE(joined.IsDone());
    const ClipPtr clip = prepared.Get();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(joined.Get(), clip) << "the second ask joined the render in flight";
    EXPECT_EQ(library.Get(content_.Assets(), "Sounds/A"), clip);
    EXPECT_TRUE(library.Prepare(content_.Assets(), "Sounds/A").IsDone()) << "kept: at once";
}

TEST_F(ClipLibraryTest, AskingAtOnceForAClipBeingRenderedWaitsForItsRender) {
    ClipLibrary library;
    library.SetRendersOffThread(true);
    auto prepared = library.Prepare(content_.Assets(), "Sounds/B");
    // Get cannot wait for a drain, as it runs on the thread that would do the draining, so it
    // waits for the render itself. The hand-back drained afterwards must give the waiting task
    // this same clip.
    const ClipPtr clip = library.Get(content_.Assets(), "Sounds/B");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(library.KeptBytes(), clipBytes_) << "one render, not two";
    DrainUntilDone(prepared);
    EXPECT_EQ(prepared.Get(), clip);
}

TEST_F(ClipLibraryTest, ClearingCancelsWhatWaitsAndALateHandBackIsDropped) {
    ClipLibrary library;
    library.SetRendersOffThread(true);
    auto prepared = library.Prepare(content_.Assets(), "Sounds/C");
    library.Clear();
    // Clear ends the waiting task itself, without a drain, and Get then throws instead of
    // returning a null clip.
    ASSERT_TRUE(prepared.IsDone());
    EXPECT_THROW(prepared.Get(), engine::TaskCancelled);
    // If the render has finished by now, its hand-back runs here and must not put the clip into
    // the cleared library.
    engine::MainThreadDispatcher::Instance().Drain();
    EXPECT_FALSE(library.Keeps("Sounds/C"));
    EXPECT_EQ(library.KeptBytes(), 0u);
}

TEST_F(ClipLibraryTest, AnAddressWithoutASoundIsLoggedOnceAndGivesNoClip) {
    ClipLibrary library;
    library.SetRendersOffThread(true);
    auto prepared = library.Prepare(content_.Assets(), "Sounds/Nowhere");
    ASSERT_TRUE(prepared.IsDone()) << "nothing to render: answered at once";
    EXPECT_EQ(prepared.Get(), nullptr);
    EXPECT_EQ(library.Get(content_.Assets(), "Sounds/Nowhere"), nullptr);
    // Asked for twice but logged once, so the failed address is remembered between Prepare and
    // Get.
    EXPECT_EQ(log_.Texts(engine::LogLevel::Error).size(), 1u);
}

} // namespace
