#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

// The behaviours the start step offers a start, in sequence order. One that cannot start yet
// leaves the queue and waits aside, costing the frames nothing, until a change that may let it
// start returns it. It comes back in its sequence place, so it starts ahead of any added after
// it; returned during a step by a behaviour made before it, it is offered in that same step.
class StartQueue {
public:
    // Due at the next step.
    void Add(Behaviour& behaviour) { added_.push_back(&behaviour); }
    // A waiting behaviour comes back.
    void Return(Behaviour& behaviour);
    // Offers every due behaviour in sequence order; the offer may add and return behaviours.
    // Those added meanwhile are due at the next step.
    template <class Offer> void Run(Offer&& offer) {
        Begin();
        while (Behaviour* behaviour = Next()) {
            offer(*behaviour);
        }
    }
    // Takes out the behaviours of the given sequences (sorted), between steps.
    void RemoveDying(const std::vector<std::uint64_t>& sequences);

private:
    void Begin();
    Behaviour* Next();

    // Added since the last step, in sequence order.
    std::vector<Behaviour*> added_;
    // Returned between steps, or during one ahead of the one offered: in any order.
    std::vector<Behaviour*> returned_;
    // The running step: the due, in sequence order, with the next one to offer...
    std::vector<Behaviour*> due_;
    std::size_t next_ = 0;
    // ...and those returned behind the one offered, a heap with the earliest on top.
    std::vector<Behaviour*> returnedBehind_;
    bool running_ = false;
    std::uint64_t offered_ = 0;
};

} // namespace engine
