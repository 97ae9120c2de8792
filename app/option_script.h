#pragma once

#include "app/options.h"
#include "app/script/script.h"

#include <optional>
#include <ostream>

namespace app {

// The script that --script names, read before anything starts.
struct OptionScript {
    std::optional<Script> script;
    // The file was named but cannot be read or is malformed; the reason is already written.
    bool failed = false;
};

OptionScript ReadOptionScript(const Options& options, std::ostream& errors);

} // namespace app
