/*
 * Reads the file that --script names; a run without the option gives neither a script nor a
 * failure, so callers check failed.
 */
#include "app/option_script.h"

namespace app {

OptionScript ReadOptionScript(const Options& options, std::ostream& errors) {
    if (!options.script) {
        return {};
    }
    ParsedScript parsed = ReadScript(*options.script);
    if (!parsed.script) {
        errors << "castle-cards: " << parsed.error << '\n';
        return {.script = std::nullopt, .failed = true};
    }
    return {.script = std::move(parsed.script), .failed = false};
}

} // namespace app
