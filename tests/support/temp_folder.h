#pragma once

#include <filesystem>
#include <string_view>

namespace support {

// Makes a new, empty folder of the test's own under the system's temporary folder, named prefix plus
// a unique suffix; throws when it cannot.
std::filesystem::path MakeTempFolder(std::string_view prefix);

} // namespace support
