/*
 * Registers itself with the services on construction, withdraws on destruction, and reports
 * success without storing any text.
 */
#include "app/memory_clipboard.h"

#include "state/services/services.h"

namespace app {

MemoryClipboard::MemoryClipboard() {
    services::Services::Install(*this);
}

MemoryClipboard::~MemoryClipboard() {
    services::Services::Uninstall(*this);
}

bool MemoryClipboard::Copy(const std::string&) {
    return true;
}

} // namespace app
