/*
 * Turns the command line into an exit status: help and invalid options are answered here, and any
 * other run goes to the headless or the windowed runner, whose status is passed on.
 */
#include "app/launcher.h"

#include "app/headless_runner.h"
#include "app/options.h"
#include "app/windowed_runner.h"

#include <ostream>

namespace app {

int Launch(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors) {
    const ParsedOptions parsed = ParseOptions(arguments);
    switch (parsed.outcome) {
    case ParsedOptions::Outcome::ShowHelp:
        output << Usage();
        return 0;
    case ParsedOptions::Outcome::Invalid:
        // The usage goes to errors here, not to output as for help.
        errors << "castle-cards: " << parsed.error << '\n' << Usage();
        return 2;
    case ParsedOptions::Outcome::Run:
        break;
    }
    if (parsed.options.headless) {
        return RunHeadless(parsed.options, output, errors);
    }
    return RunWindowed(parsed.options, output, errors);
}

} // namespace app
