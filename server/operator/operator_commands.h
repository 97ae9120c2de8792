#pragma once

#include "backend/store/store.h"

#include <ostream>
#include <string>
#include <vector>

namespace server {

// The operator's commands on the database itself:
//   ban USER_ID, unban USER_ID    the ban list
//   grant USER_ID PRAYERS         adds to the player's pending prayer grant
//   stats                         what the tables hold
// The exit status: 0 done, 1 nothing to do (already banned, not banned), 2 a malformed command.
int RunOperatorCommand(backend::Store& store, const std::vector<std::string>& words, std::ostream& out,
                       std::ostream& errors);

// Whether the first word names an operator command.
bool IsOperatorCommand(const std::string& word);

} // namespace server
