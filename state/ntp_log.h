#pragma once

#include <functional>
#include <string>

// Where the time client's developer logs go. Development builds write them to standard error;
// release builds stay silent. A sink set here (tests, the game's own log) receives them in every
// build, from whichever thread logged, so it must be thread-safe.
class NtpLog {
public:
    using Sink = std::function<void(const std::string&)>;

    // An empty sink restores the default.
    static void SetSink(Sink sink);
    static void Debug(const std::string& text);
};
