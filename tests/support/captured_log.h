/*
 * Installs itself as the engine's log sink and keeps each line with its level for a test to query.
 * Writing, reading and clearing share one mutex, so lines may arrive from other threads while the
 * test looks at them.
 */
#pragma once

#include "engine/log.h"

#include <mutex>
#include <string>
#include <vector>

namespace support {

// Collects developer log lines instead of printing them; installed for its lifetime.
class CapturedLog final : public engine::LogSink {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    CapturedLog() { engine::SetLogSink(this); }
    // Sets the sink to null instead of putting an earlier one back, so the lifetimes of two
    // captures must not overlap.
    ~CapturedLog() override { engine::SetLogSink(nullptr); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    void Write(engine::LogLevel level, std::string_view line) override {
        std::lock_guard lock(mutex_);
        // The text is copied because the view need not stay valid after the call.
        lines_.push_back({level, std::string(line)});
    }

    // Returns a copy, so the caller can walk it without the lock while new lines arrive.
    std::vector<Line> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }
    // Every line of one level, in order.
    std::vector<std::string> Texts(engine::LogLevel level) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> texts;
        for (const auto& line : lines_) {
            if (line.level == level) {
                texts.push_back(line.text);
            }
        }
        return texts;
    }
    // Whether any line contains the fragment.
    bool Contains(std::string_view fragment) const {
        // The search is case-sensitive and looks within single lines; an empty fragment matches as
        // soon as one line exists.
        std::lock_guard lock(mutex_);
        for (const auto& line : lines_) {
            if (line.text.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

} // namespace support
