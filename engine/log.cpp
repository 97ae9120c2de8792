/*
 * Log lines go to a process-wide sink held in an atomic pointer, so one thread can log while
 * another swaps sinks; null there selects the stderr sink, made on first use.
 */
#include "engine/log.h"

#include <atomic>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

std::atomic<LogSink*> installed{nullptr};

LogSink& Default() {
    static StderrLogSink sink;
    return sink;
}

} // namespace

void StderrLogSink::Write(LogLevel level, std::string_view line) {
    // One lock for the whole line so lines from several threads never interleave.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::cerr << '[' << ToString(level) << "] " << line << '\n';
}

LogSink& GetLogSink() {
    LogSink* sink = installed.load();
    return sink != nullptr ? *sink : Default();
}

// The sink is not owned: it must outlive any call still writing through it.
void SetLogSink(LogSink* sink) {
    installed.store(sink);
}

std::string_view ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Error:
        return "error";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Destroy:
        return "destroy";
    }
    return "log";
}

} // namespace engine
