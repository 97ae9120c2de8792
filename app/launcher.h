#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// Everything main() does: reads the command line (the arguments after the program's name) and
// runs the game. Answers the exit code: 0 done, 1 could not run, 2 bad command line.
int Launch(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors);

} // namespace app
