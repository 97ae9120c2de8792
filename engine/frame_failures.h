#pragma once

#include "engine/first_error.h"

#include <cstddef>
#include <exception>

namespace engine {

class GameObject;

// What a world does with a hook, handler, routine or timer that throws. The failing member is
// logged once, with the hook and its object's name, and every other member of the frame still
// runs. A world that fails hard (the tests' pump) also rethrows the first failure once the call
// that reached the hooks (a frame, an AddComponent, a SetActive) has run to its end.
class FrameFailures {
public:
    enum class Mode { LogAndGoOn, FailHard };

    void SetMode(Mode mode) { mode_ = mode; }

    // Runs one member of a batch and keeps its throw from the others.
    template <class Member> void Contain(const char* hook, const GameObject* object, Member&& member) {
        try {
            member();
        } catch (...) {
            Report(hook, object, std::current_exception());
        }
    }
    // object is null when no object owns the hook.
    void Report(const char* hook, const GameObject* object, std::exception_ptr error) noexcept;

    // Wraps a call from outside into the hooks; calls nest, and the outermost one rethrows the
    // first failure kept meanwhile when failing hard.
    template <class Body> void Entered(Body&& body) {
        {
            const Depth depth(*this);
            body();
        }
        if (depth_ == 0) {
            first_.RethrowIfAny();
        }
    }

private:
    class Depth {
    public:
        explicit Depth(FrameFailures& failures) : failures_(failures) { ++failures_.depth_; }
        ~Depth() { --failures_.depth_; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;

    private:
        FrameFailures& failures_;
    };

    Mode mode_ = Mode::LogAndGoOn;
    std::size_t depth_ = 0;
    FirstError first_;
};

} // namespace engine
