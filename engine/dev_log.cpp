/*
 * Writes the text to standard error as one prefixed line.
 */
#include "engine/dev_log.h"

#include <iostream>

namespace engine {

void DevLogError(std::string_view text) {
    std::cerr << "error: " << text << '\n';
}

} // namespace engine
