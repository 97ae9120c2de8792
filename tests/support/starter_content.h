#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

// A content folder with the built-in starter list ("Resources/InitMonsters") and the monster
// masters it names, "Starter1" to "Starter<count>", each with its authored defaults, and stage
// tables up to stage 20 ("Resources/CastleDataMaster").
class StarterContent {
public:
    StarterContent(std::filesystem::path root, int count);

    const std::filesystem::path& Root() const { return root_; }
    // The masters' asset names, in list order.
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::filesystem::path root_;
    std::vector<std::string> names_;
};

} // namespace support
