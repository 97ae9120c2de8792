/*
 * Checks the registry through which game code reaches its front end, sounds and notices. Install
 * puts an object into the slot of each port it implements, and a slot without one answers with a
 * null twin that does nothing harmful to the caller. The slots are static, so the tests reset the
 * run statics first.
 */
#include "engine/run_statics.h"
#include "state/services/services.h"
#include "tests/support/services/recording_front_end.h"
#include "tests/support/services/recording_notices.h"
#include "tests/support/services/recording_sounds.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using services::Services;

// The front end and the sounds in one implementation, as a program may install them.
class FrontEndWithSounds final : public services::FrontEndPort, public services::SoundPort {
public:
    // Counts calls, so a test can tell whether this object or a null twin was reached.
    void MoveToBackground() override { ++backgrounds; }
    void EmitTapParticle(engine::Vector3) override {}
    void PlayMenuSe(const std::string&, float) override { ++sounds; }
    void PlayOneShot(const MusicMaster&) override {}

    int backgrounds = 0;
    int sounds = 0;
};

// The coroutine writes through the reference when the answer comes, so the caller's flag has to
// live until then.
engine::Task<> AskInto(bool& agreed) {
    agreed = co_await Services::Notices().Confirm("Sure?");
}

TEST(ServicesTest, EachPortAnswersItsNullTwinUntilAnImplementationIsInstalledAndAfterTheRunIsReset) {
    engine::ResetRunStatics();
    // Starts as true, so that false proves an answer has arrived by the time Forget returns.
    bool agreed = true;
    AskInto(agreed).Forget();
    EXPECT_FALSE(agreed) << "the null notices decline at once";

    support::RecordingNotices notices;
    Services::Install(notices);
    services::ShowAlert("Hello");
    EXPECT_EQ(notices.shown, std::vector<std::string>{"alert:Hello"});

    engine::ResetRunStatics();
    services::ShowAlert("Again");
    EXPECT_EQ(notices.shown.size(), 1u) << "a new run starts on the null twins";
}

TEST(ServicesTest, AnImplementationIsInstalledAsEveryPortItImplementsAndLeavesOnlyItsOwnSlots) {
    engine::ResetRunStatics();
    FrontEndWithSounds both;
    Services::Install(both);
    Services::FrontEnd().MoveToBackground();
    Services::Sounds().PlayMenuSe("Tap", 1);
    EXPECT_EQ(both.backgrounds, 1);
    EXPECT_EQ(both.sounds, 1);

    {
        support::RecordingSounds sounds;
        Services::Install(sounds);
        Services::Sounds().PlayMenuSe("Tap", 1);
        EXPECT_EQ(sounds.MenuNames(), std::vector<std::string>{"Tap"});
        // Both still holds the front end slot but has lost the sound slot to the recorder, so only
        // the front end goes back to its null twin.
        Services::Uninstall(both);
        Services::Sounds().PlayMenuSe("Tap", 1);
        EXPECT_EQ(sounds.menu.size(), 2u) << "another's slot stays as it is";
    }
    Services::Sounds().PlayMenuSe("Tap", 1);
    Services::FrontEnd().MoveToBackground();
    EXPECT_EQ(both.sounds, 1) << "a recording twin that goes puts back the null twin";
    EXPECT_EQ(both.backgrounds, 1);
    engine::ResetRunStatics();
}

TEST(ServicesTest, AConfirmationAnswersWhatThePlayerChose) {
    engine::ResetRunStatics();
    support::RecordingNotices notices;
    Services::Install(notices);
    int oks = 0;
    services::ShowConfirm("Pay?", [&oks] { ++oks; });
    services::ShowConfirm("Really?", [&oks] { oks += 10; });
    // Decline answers "Really?" and Agree answers "Pay?", giving 1. Answered in the order asked,
    // the result would be 10.
    notices.Decline();
    notices.Agree();
    EXPECT_EQ(oks, 1) << "the newest question is answered first";
    EXPECT_EQ(notices.shown, (std::vector<std::string>{"confirm:Pay?", "confirm:Really?"}));
    engine::ResetRunStatics();
}

TEST(ServicesTest, AnImplementationOfNoPortIsRefused) {
    struct Unrelated {
    } unrelated;
    // Any type compiles here, so an object without a port is caught only at run time.
    EXPECT_THROW(Services::Install(unrelated), std::logic_error);
}

} // namespace
