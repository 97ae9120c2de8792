/*
 * Requests prefab instances from a temporary content folder and follows each one from the request,
 * through the pumped frames, to its release. An instance and the load behind it share one
 * lifetime: the load stays open while the handle is held, and releasing the handle ends both.
 * Problems show at two points, an unknown address at the request itself and a failed load or bad
 * template as an invalid handle once the task is done.
 */
#include "engine/asset_instance.h"
#include "engine/game_object.h"
#include "tests/support/captured_log.h"
#include "tests/support/frame_pump.h"
#include "tests/support/temp_content_folder.h"

#include <gtest/gtest.h>
#include <optional>

namespace engine {
namespace {

class AssetInstanceTest : public ::testing::Test {
protected:
    AssetInstanceTest() {
        content_.WriteRecord("Prefabs/Part", {{"name", "Part"}, {"children", {{{"name", "Child"}}}}});
        content_.WriteRecord("Prefabs/Broken", {{"components", {{{"type", "NoSuchComponent"}}}}});
        content_.Rebuild();
    }

    // Steps until the task ends (a few frames at most) and takes its handle.
    InstanceHandle Finish(std::optional<Task<InstanceHandle>>& request) {
        for (int frame = 0; frame < 5 && !request->IsDone(); ++frame) {
            pump_.Step();
        }
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot stand in a function that returns one.
        EXPECT_TRUE(request->IsDone());
        return request->Get();
    }

    // Members are destroyed in reverse order, so the world and its objects go first, while the
    // content and the log still exist.
    support::CapturedLog log_;
    support::TempContentFolder content_;
    support::FramePump pump_;
};

TEST_F(AssetInstanceTest, AnInstanceArrivesOnALaterFrameAndReleasingItDestroysItAndEndsTheLoad) {
    auto request = InstantiateAsync(pump_.GetWorld(), "Prefabs/Part");
    ASSERT_TRUE(request.has_value());
    EXPECT_FALSE(request->IsDone()) << "never inside the request";
    EXPECT_EQ(pump_.GetWorld().Find("Part"), nullptr);

    InstanceHandle handle = Finish(request);
    ASSERT_TRUE(handle.Valid());
    ASSERT_NE(handle.Result(), nullptr);
    EXPECT_EQ(handle.Result(), pump_.GetWorld().Find("Part"));
    EXPECT_EQ(handle.Result()->Parent(), nullptr);
    EXPECT_EQ(content_.Assets().OpenHandles(), 1u);

    // The copy outlives the release made through the original. Its own Release at the end comes
    // when the load has already ended and must do no harm, just like the repeated call on the
    // original.
    InstanceHandle copy = handle;
    handle.Release();
    handle.Release();
    pump_.Step();
    EXPECT_EQ(pump_.GetWorld().Find("Part"), nullptr);
    EXPECT_EQ(pump_.GetWorld().Find("Child"), nullptr);
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
    copy.Release();
}

TEST_F(AssetInstanceTest, AnAddressMissingFromTheCatalogueFailsAtTheRequest) {
    EXPECT_FALSE(InstantiateAsync(pump_.GetWorld(), "Prefabs/Missing").has_value());
    EXPECT_EQ(log_.Texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

TEST_F(AssetInstanceTest, AFailedLoadOrAFaultyTemplateEndsWithAnInvalidHandleAndLeavesNothing) {
    // Part is a sound template whose load is made to fail, while Broken loads but names a
    // component type that does not exist. The two take different paths to the same invalid handle.
    content_.Assets().InjectFailure("Prefabs/Part", true);
    for (const char* address : {"Prefabs/Part", "Prefabs/Broken"}) {
        auto request = InstantiateAsync(pump_.GetWorld(), address);
        ASSERT_TRUE(request.has_value()) << address;
        const InstanceHandle handle = Finish(request);
        EXPECT_FALSE(handle.Valid()) << address;
        EXPECT_EQ(handle.Result(), nullptr) << address;
    }
    EXPECT_EQ(pump_.GetWorld().ObjectCount(), 0u);
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

TEST_F(AssetInstanceTest, AnInstanceDestroyedByOtherMeansIsGoneFromItsHandleAndReleasingStillEndsTheLoad) {
    auto request = InstantiateAsync(pump_.GetWorld(), "Prefabs/Part");
    InstanceHandle handle = Finish(request);
    // The object goes without its handle being told, so Result must turn null rather than point at
    // a destroyed object, and the load stays open until Release.
    pump_.GetWorld().Destroy(*handle.Result());
    pump_.Step();
    EXPECT_EQ(handle.Result(), nullptr);
    handle.Release();
    EXPECT_EQ(content_.Assets().OpenHandles(), 0u);
}

} // namespace
} // namespace engine
