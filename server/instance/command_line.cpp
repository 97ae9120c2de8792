/*
 * Turns the program's arguments into a serve command, an operator command, or a text saying what
 * is wrong. Arguments starting with "--" are options and take the next argument as their value;
 * the rest are collected in order as the command's words, so the two may be mixed. Options are
 * handled as they come: a repeated one replaces the earlier value, and the first bad one ends the
 * parse before the command is looked at.
 */
#include "server/instance/command_line.h"

#include "backend/api/json.h"
#include "server/operator/operator_commands.h"

#include <charconv>
#include <cstdlib>
#include <fstream>

namespace server {
namespace {

constexpr std::size_t MaxSettingsBytes = 1024 * 1024;

template <class Number> std::optional<Number> NumberOf(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number. For a 16-bit port "8080" passes, while "8080x", an empty
    // text, "-1" and "70000" give nothing.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The app key of a settings file, or why it cannot be read.
std::variant<backend::AppKey, std::string> AppKeyOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return "cannot read the settings file " + file;
    }
    // Asks for one byte more than the limit, so a file that is too large shows by its size without
    // being read to the end.
    std::string text(MaxSettingsBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cuts off the unread zeros, which would make the JSON invalid.
    text.resize(static_cast<std::size_t>(in.gcount()));
    const backend::Json settings = backend::Json::parse(text, nullptr, false);
    // Failed parsing gives a discarded value, which is not an object either, so one test covers
    // both.
    if (text.size() > MaxSettingsBytes || !settings.is_object()) {
        return "the settings file " + file + " is not a JSON object of at most 1 MB";
    }
    backend::AppKey key;
    for (const auto& [name, field] :
         {std::pair{"guestAccountEmail", &key.email}, std::pair{"guestAccountPassword", &key.password}}) {
        // A name that is absent leaves its part of the key at the default; only a value of another
        // type is an error.
        const auto value = settings.find(name);
        if (value != settings.end() && !value->is_string()) {
            return "the settings file " + file + ": \"" + name + "\" is not a text";
        }
        if (value != settings.end()) {
            *field = value->get<std::string>();
        }
    }
    return key;
}

} // namespace

std::variant<Command, std::string> ParseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return std::string("no command");
    }
    // Read before the options, so --database overrides it. An unset variable counts as an empty
    // text.
    const char* fromEnvironment = std::getenv("CASTLE_CARDS_DATABASE");
    std::string database = fromEnvironment != nullptr ? fromEnvironment : "";
    ServerSettings settings;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--")) {
            words.push_back(argument);
            continue;
        }
        if (i + 1 >= arguments.size()) {
            return argument + " needs a value";
        }
        // The next argument is taken whatever it looks like: in "--port --listen" the second is
        // the port's value and is refused as a number.
        const std::string& value = arguments[++i];
        if (argument == "--database") {
            database = value;
        } else if (argument == "--listen") {
            settings.http.address = value;
        } else if (argument == "--port") {
            const auto port = NumberOf<std::uint16_t>(value);
            if (!port) {
                return "--port takes a port number, not " + value;
            }
            settings.http.port = *port;
        } else if (argument == "--certificate") {
            settings.http.certificate = value;
        } else if (argument == "--private-key") {
            settings.http.privateKey = value;
        } else if (argument == "--max-archive-bytes") {
            const auto bytes = NumberOf<std::size_t>(value);
            if (!bytes) {
                return "--max-archive-bytes takes a number of bytes, not " + value;
            }
            settings.maxArchiveBytes = *bytes;
        } else if (argument == "--settings") {
            auto key = AppKeyOf(value);
            if (auto* problem = std::get_if<std::string>(&key)) {
                return *problem;
            }
            settings.appKey = std::get<backend::AppKey>(key);
        } else {
            return "unknown option " + argument;
        }
    }
    // serve stands alone, so a further word makes it fail here.
    if (words.size() == 1 && words[0] == "serve") {
        settings.database = database;
        return Command(ServeCommand{std::move(settings)});
    }
    if (!words.empty() && IsOperatorCommand(words[0])) {
        // Passes on all the words, the command's name included; of the options only the database
        // goes with them.
        return Command(OperatorCommand{database, std::move(words)});
    }
    return "unknown command " + (words.empty() ? std::string() : words[0]);
}

} // namespace server
