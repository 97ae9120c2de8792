#pragma once

#include "engine/date_time.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

// Saved files the game can no longer use. They move into a dated folder of their own in the data folder
// ("damaged-<UTC date-time>") rather than being overwritten or deleted, so they can still be looked at or
// mended by hand, and each move is logged in every build.
class DamagedSave {
public:
    static constexpr std::array<std::string_view, 5> ClassFolders{"GameData", "Weapon", "Building", "Deck",
                                                                  "Monster"};

    // Whether any class folder holds anything: the files of a saved game, maybe of one never finished.
    static bool AnyClassFolderContent();
    // Moves every class folder into "damaged-<UTC date-time>" (with a number added when that is
    // taken) and logs it; the folder, or nothing when a folder could not be moved.
    static std::optional<std::filesystem::path> MoveAside(engine::DateTime utcNow);
    // Moves a model's file and copy, both unreadable, into "damaged-<...>/<class>/"; false when they
    // stay where they are.
    static bool MoveModelAside(std::string_view className, std::string_view fileId, engine::DateTime utcNow);
    // When something other than a folder (a file, a link to one) stands where the folder should be,
    // moves it into "damaged-<...>/"; true when it was moved.
    static bool MoveStrayFileAside(const std::filesystem::path& folder, engine::DateTime utcNow);
};
