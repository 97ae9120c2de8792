#pragma once

#include <string_view>

namespace platform {

// The version of this build, as the build system's project version gives it ("2.0.0").
std::string_view AppVersion();

} // namespace platform
