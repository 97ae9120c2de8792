/*
 * Turns a prefix into a unique new directory through mkdtemp.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace support {

std::filesystem::path MakeTempFolder(std::string_view prefix) {
    // mkdtemp overwrites the six X's in place, so pattern ends up as the path returned.
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    }
    return pattern;
}

} // namespace support
