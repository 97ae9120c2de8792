/*
 * Offers behaviours in sequence order while the queue changes under the running step. Begin merges
 * the two waiting lists into due_, and Next then picks the earlier of that list's head and the top
 * of the heap of late returns. Return chooses between heap and next step by comparing with the
 * last sequence offered.
 */
#include "engine/start_queue.h"

#include "engine/behaviour.h"
#include "engine/erase_sequences.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

bool MadeBefore(const Behaviour* a, const Behaviour* b) {
    return a->Sequence() < b->Sequence();
}

// Reversed on purpose: the standard heap functions keep the greatest element on top, so this order
// puts the earliest there.
bool MadeAfter(const Behaviour* a, const Behaviour* b) {
    return a->Sequence() > b->Sequence();
}

std::uint64_t SequenceOf(const Behaviour* behaviour) {
    return behaviour->Sequence();
}

} // namespace

void StartQueue::Return(Behaviour& behaviour) {
    // With 5 being offered, a returned 8 joins the heap and is still offered in this step, while a
    // returned 3 waits for the next.
    if (running_ && behaviour.Sequence() > offered_) {
        returnedBehind_.push_back(&behaviour);
        std::push_heap(returnedBehind_.begin(), returnedBehind_.end(), MadeAfter);
    } else {
        returned_.push_back(&behaviour);
    }
}

void StartQueue::Begin() {
    // The merge needs both inputs sorted; added_ already is, returned_ is not.
    std::sort(returned_.begin(), returned_.end(), MadeBefore);
    due_.clear();
    std::merge(returned_.begin(), returned_.end(), added_.begin(), added_.end(), std::back_inserter(due_),
               MadeBefore);
    returned_.clear();
    added_.clear();
    next_ = 0;
    running_ = true;
}

Behaviour* StartQueue::Next() {
    const bool dueLeft = next_ < due_.size();
    Behaviour* behaviour = nullptr;
    if (!returnedBehind_.empty() && (!dueLeft || MadeBefore(returnedBehind_.front(), due_[next_]))) {
        std::pop_heap(returnedBehind_.begin(), returnedBehind_.end(), MadeAfter);
        behaviour = returnedBehind_.back();
        returnedBehind_.pop_back();
    } else if (dueLeft) {
        behaviour = due_[next_++];
    } else {
        // Reached only with both sources used up; from here on Return files everything for the
        // next step.
        running_ = false;
        due_.clear();
        return nullptr;
    }
    offered_ = behaviour->Sequence();
    return behaviour;
}

// A step that has run to its end leaves due_ and returnedBehind_ empty, so just the two waiting
// lists need searching.
void StartQueue::RemoveDying(const std::vector<std::uint64_t>& sequences) {
    EraseSequences(added_, sequences, SequenceOf);
    std::sort(returned_.begin(), returned_.end(), MadeBefore);
    EraseSequences(returned_, sequences, SequenceOf);
}

} // namespace engine
