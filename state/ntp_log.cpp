#include "state/ntp_log.h"

#include <iostream>
#include <mutex>

namespace {

std::mutex sinkMutex;
NtpLog::Sink installedSink;

} // namespace

void NtpLog::SetSink(Sink sink) {
    std::lock_guard lock(sinkMutex);
    installedSink = std::move(sink);
}

void NtpLog::Debug(const std::string& text) {
    Sink sink;
    {
        std::lock_guard lock(sinkMutex);
        sink = installedSink;
    }
    // Called unlocked, so a slow sink on one thread never holds up another thread's log.
    if (sink) {
        sink(text);
        return;
    }
#ifdef CASTLE_CARDS_DEVELOPMENT
    std::cerr << text << '\n';
#endif
}
