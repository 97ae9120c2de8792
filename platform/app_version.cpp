/*
 * Hands out the version text the build defines as a macro.
 */
#include "platform/app_version.h"

namespace platform {

std::string_view AppVersion() {
    return CASTLE_CARDS_VERSION;
}

} // namespace platform
