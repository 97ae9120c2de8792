#pragma once

#include <string_view>

namespace engine {

enum class LogLevel { Error, Warning, Debug, Destroy };

// Where developer log lines go. Sinks may be called from worker threads.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

// Writes each line to stderr with its level in front.
class StderrLogSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view line) override;
};

// The installed sink; a StderrLogSink until SetLogSink installs another. SetLogSink(nullptr) restores it.
LogSink& GetLogSink();
void SetLogSink(LogSink* sink);

std::string_view ToString(LogLevel level);

inline void LogError(std::string_view line) {
    GetLogSink().Write(LogLevel::Error, line);
}
inline void LogWarning(std::string_view line) {
    GetLogSink().Write(LogLevel::Warning, line);
}
inline void LogDebug(std::string_view line) {
    GetLogSink().Write(LogLevel::Debug, line);
}
inline void LogDestroy(std::string_view line) {
    GetLogSink().Write(LogLevel::Destroy, line);
}

} // namespace engine
