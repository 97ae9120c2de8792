#pragma once

#include "engine/date_time.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

// A saved game whose root can no longer be read. Its class folders move, whole, into a folder of
// their own in the data folder before a new game starts, so nothing of the old save is
// overwritten or deleted and it can still be looked at or mended by hand.
class DamagedSave {
public:
    static constexpr std::array<std::string_view, 5> ClassFolders{"GameData", "Weapon", "Building", "Deck",
                                                                  "Monster"};

    // Whether the root file (of that class and id) or its copy is there.
    static bool RootFilesExist(std::string_view className, std::string_view fileId);
    // Moves every class folder into "damaged-<UTC date-time>" (with a number added when that is
    // taken) and logs it; the folder, or nothing when a folder could not be moved.
    static std::optional<std::filesystem::path> MoveAside(engine::DateTime utcNow);
};
