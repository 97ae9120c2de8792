#pragma once

#include "server/instance/server_instance.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace server {

// What the command line asks for: serving, or an operator command on the database.
struct ServeCommand {
    ServerSettings settings;
};
struct OperatorCommand {
    std::string database;
    std::vector<std::string> words;
};
using Command = std::variant<ServeCommand, OperatorCommand>;

// The command of the arguments (without the program's name), or the reason they make none. The
// database comes from --database, else the environment variable CASTLE_CARDS_DATABASE, else
// libpq's own environment. The app key is read from the --settings file ("guestAccountEmail",
// "guestAccountPassword", as the game's settings.json names them).
std::variant<Command, std::string> ParseCommandLine(const std::vector<std::string>& arguments);

constexpr const char* Usage =
    "usage: castle-cards-server serve [--listen ADDRESS] [--port N] [--database CONNINFO] [--settings FILE]\n"
    "                                 [--certificate FILE --private-key FILE] [--max-archive-bytes N]\n"
    "       castle-cards-server ban USER_ID | unban USER_ID | grant USER_ID PRAYERS | stats [--database "
    "CONNINFO]\n";

} // namespace server
