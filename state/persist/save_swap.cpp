/*
 * Replaces the save folders with staged ones so that a kill partway can be finished later. Run
 * moves the current folders aside, moves the staged ones in and then cleans up, writing a marker
 * to disk before each phase. Recover reads the marker and carries on from that phase, or just
 * drops the staging folder when there is none. An exception during Run's moves is rolled back
 * instead.
 */
#include "state/persist/save_swap.h"

#include "engine/atomic_file.h"
#include "engine/log.h"
#include "state/persist/file_utils.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

// Set when Run starts and still true after it succeeds; a rolled-back swap or the run-static reset
// clears it.
bool SaveSwap::suspended_ = false;
SaveSwap::StepHook SaveSwap::stepHook_;
const engine::RunStaticReset SaveSwap::reset_{engine::ResetOrder::Values, [] {
                                                  suspended_ = false;
                                                  stepHook_ = {};
                                              }};

namespace {

// The phases a marker names; each can be run again from its start after a kill.
enum class Phase { MoveOldOut = 1, MoveNewIn = 2, CleanUp = 3 };

fs::path Data() {
    return fs::path(FileUtils::persistentDataPath);
}
fs::path Staging() {
    return Data() / SaveSwap::StagingFolder;
}
fs::path Replaced() {
    return Data() / SaveSwap::ReplacedFolder;
}
fs::path Marker() {
    return Data() / SaveSwap::MarkerFile;
}

std::optional<Phase> ReadMarker() {
    std::ifstream in(Marker());
    int value = 0;
    if (!(in >> value) || value < 1 || value > 3) {
        return std::nullopt;
    }
    return static_cast<Phase>(value);
}

void WriteMarker(Phase phase) {
    const std::string text = std::to_string(static_cast<int>(phase));
    // Synced to disk before the moves it announces begin, as Recover relies on it to know how far
    // the swap had come.
    engine::WriteFileAtomically(Marker(), {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                                engine::FileSync::ToDisk);
}

bool Exists(const fs::path& path) {
    std::error_code error;
    // Looks at a link itself, so one with a missing target still counts as present; a failed
    // lookup counts as absent.
    return fs::exists(fs::symlink_status(path, error));
}

// Moves what is at from to to; each move is one rename, so it happens whole or not at all.
template <class Step> void MoveEach(const fs::path& from, const fs::path& to, const Step& step) {
    for (const std::string_view folder : SaveSwap::Folders) {
        // Folders already moved are gone from the source and are skipped, which lets a phase be
        // run again.
        if (Exists(from / folder)) {
            fs::rename(from / folder, to / folder);
            step();
        }
    }
}

} // namespace

void SaveSwap::SetStepHook(StepHook hook) {
    stepHook_ = std::move(hook);
}

bool SaveSwap::Run() {
    suspended_ = true;
    int stepNumber = 0;
    const auto step = [&] {
        if (stepHook_) {
            stepHook_(++stepNumber);
        }
    };
    std::vector<std::string_view> movedIn;
    try {
        // A kill before this marker leaves the old saves in use, as Recover then discards Staging;
        // a kill after it makes Recover complete the swap.
        WriteMarker(Phase::MoveOldOut);
        step();
        fs::create_directory(Replaced());
        MoveEach(Data(), Replaced(), step);
        // Marks that the old folders are all out. If the first phase were repeated after new
        // folders had come in, it would move those out as if they were old.
        WriteMarker(Phase::MoveNewIn);
        step();
        for (const std::string_view folder : Folders) {
            if (Exists(Staging() / folder)) {
                fs::rename(Staging() / folder, Data() / folder);
                // Recorded before the step hook runs, so a hook that throws still gets this folder
                // moved back. The rollback must know which folders are new, since Data can also
                // hold old ones that never left.
                movedIn.push_back(folder);
                step();
            }
        }
        WriteMarker(Phase::CleanUp);
        step();
    } catch (const std::exception& failure) {
        engine::LogError(std::string("Restore: the save folders could not be swapped (") + failure.what() +
                         "); the game stays as it was");
        std::error_code ignored;
        // The new folders leave first, to free the names the old ones return to.
        for (const std::string_view folder : movedIn) {
            fs::rename(Data() / folder, Staging() / folder, ignored);
        }
        for (const std::string_view folder : Folders) {
            if (Exists(Replaced() / folder)) {
                fs::rename(Replaced() / folder, Data() / folder, ignored);
            }
        }
        // Removed before Staging: with a marker from the first phase left and Staging gone,
        // Recover would move the old folders out, find none to bring in and then delete the old
        // ones.
        fs::remove(Marker(), ignored);
        // Only once empty: an old folder that could not go back stays where it can be found.
        fs::remove(Replaced(), ignored);
        fs::remove_all(Staging(), ignored);
        suspended_ = false;
        return false;
    }
    std::error_code ignored;
    fs::remove_all(Replaced(), ignored);
    step();
    fs::remove_all(Staging(), ignored);
    step();
    // Goes last, so a kill during the clean-up makes Recover repeat it. Without a marker Recover
    // deletes only Staging, and Replaced would remain.
    fs::remove(Marker(), ignored);
    return true;
}

void SaveSwap::Recover() {
    const std::optional<Phase> phase = ReadMarker();
    std::error_code ignored;
    if (!phase) {
        if (Exists(Marker())) {
            engine::LogWarning("Restore: an unreadable swap marker is dropped; the save folders stay");
            fs::remove(Marker(), ignored);
        }
        fs::remove_all(Staging(), ignored);
        return;
    }
    engine::LogWarning("Restore: a swap of the save folders was cut short; it is completed now");
    try {
        // The phases run on into each other: marker 1 runs both blocks, marker 2 only the second,
        // and marker 3 goes straight to the deletions.
        if (*phase == Phase::MoveOldOut) {
            fs::create_directories(Replaced());
            MoveEach(Data(), Replaced(), [] {});
            WriteMarker(Phase::MoveNewIn);
        }
        if (*phase != Phase::CleanUp) {
            MoveEach(Staging(), Data(), [] {});
            WriteMarker(Phase::CleanUp);
        }
    } catch (const std::exception& failure) {
        engine::LogError(std::string("Restore: the cut-short swap cannot be completed (") + failure.what() +
                         "); the folders stay as they are");
        // The marker is kept, so the next Recover tries again from the last phase recorded.
        return;
    }
    fs::remove_all(Replaced(), ignored);
    fs::remove_all(Staging(), ignored);
    fs::remove(Marker(), ignored);
}
