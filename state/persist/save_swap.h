#pragma once

#include "engine/run_statics.h"

#include <array>
#include <functional>
#include <string_view>

// Puts the save folders of a restored game, whole in the staging folder, in place of the current
// ones. A marker file in the data folder names the phase under way; a start after a kill finishes
// the swap from there, so the next load finds either the old game or the new one, each whole.
// Nothing else in the data folder is touched.
class SaveSwap {
public:
    static constexpr std::array<std::string_view, 4> Folders{"Building", "Monster", "GameData", "Deck"};
    static constexpr std::string_view StagingFolder = "Backup";
    static constexpr std::string_view ReplacedFolder = "BackupReplaced";
    static constexpr std::string_view MarkerFile = "BackupSwap";

    // Swaps the staging folder's save folders in. From the first step on no model is written until
    // the run ends, so the game still in memory cannot overwrite the restored one. False, logged,
    // with the old folders back in place and saving allowed again, when a move fails.
    static bool Run();
    // At the start-up load: completes a swap a kill interrupted, or drops a staging folder that was
    // never swapped in.
    static void Recover();
    static bool SavesSuspended() { return suspended_; }

    // Runs after each step of the swap, numbered from 1; lets a test kill the process there.
    using StepHook = std::function<void(int step)>;
    static void SetStepHook(StepHook hook);

private:
    static bool suspended_;
    static StepHook stepHook_;
    static const engine::RunStaticReset reset_;
};
