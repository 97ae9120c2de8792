/*
 * Checks a completion that many tasks may await: one result, error or destruction has to reach
 * every waiter. WaitAndNote runs at once up to its wait, so creating the task is what registers
 * the waiter. SetResult continues the waiters before it returns, which is why the tests inspect
 * the log straight afterwards without a scheduler.
 */
#include "engine/shared_completion.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::SharedCompletion;
using engine::Task;
using engine::TaskCancelled;

// The name is taken by value because the coroutine outlives the caller's temporary string. The log
// is held by reference and has to outlive the task.
Task<int> WaitAndNote(SharedCompletion<int>& shared, std::vector<std::string>& log, std::string who) {
    const int value = co_await shared.Wait();
    log.push_back(who + " got " + std::to_string(value));
    co_return value;
}

TEST(SharedCompletionTest, EveryWaiterGetsTheAnswerInTheOrderTheyBeganAndLateOnesAtOnce) {
    SharedCompletion<int> shared;
    std::vector<std::string> log;
    Task<int> first = WaitAndNote(shared, log, "first");
    Task<int> second = WaitAndNote(shared, log, "second");
    EXPECT_FALSE(first.IsDone());
    shared.SetResult(7);
    EXPECT_EQ(log, (std::vector<std::string>{"first got 7", "second got 7"}));
    EXPECT_EQ(first.Get(), 7);
    EXPECT_EQ(second.Get(), 7);

    Task<int> late = WaitAndNote(shared, log, "late");
    ASSERT_TRUE(late.IsDone()) << "an answer already there does not suspend";
    EXPECT_EQ(late.Get(), 7);
    // A completion is settled once; a second result is refused.
    EXPECT_THROW(shared.SetResult(8), std::logic_error);
}

TEST(SharedCompletionTest, AnErrorReachesEveryWaiterAndADroppedOneCancelsThem) {
    SharedCompletion<int> failing;
    std::vector<std::string> log;
    Task<int> waiter = WaitAndNote(failing, log, "waiter");
    failing.SetError(std::make_exception_ptr(std::runtime_error("no asset")));
    EXPECT_THROW(waiter.Get(), std::runtime_error);
    // The error is kept, so a task that begins waiting afterwards gets it as well.
    Task<int> late = WaitAndNote(failing, log, "late");
    EXPECT_THROW(late.Get(), std::runtime_error);

    auto dropped = std::make_unique<SharedCompletion<int>>();
    Task<int> orphan = WaitAndNote(*dropped, log, "orphan");
    dropped.reset();
    ASSERT_TRUE(orphan.IsDone());
    EXPECT_THROW(orphan.Get(), TaskCancelled);
    // In each case the wait threw, so no waiter reached its note.
    EXPECT_TRUE(log.empty());
}

// A waiter may let go of the completion as it continues; the others still get the answer.
TEST(SharedCompletionTest, AWaiterThatDropsTheCompletionLeavesTheOthersTheirAnswer) {
    auto shared = std::make_unique<SharedCompletion<int>>();
    // The captures live in this lambda object and not in the coroutine's frame, so it is a named
    // variable that outlasts the task.
    auto dropOnAnswer = [&]() -> Task<int> {
        const int value = co_await shared->Wait();
        shared.reset();
        co_return value;
    };
    std::vector<std::string> log;
    Task<int> first = dropOnAnswer();
    Task<int> second = WaitAndNote(*shared, log, "second");
    SharedCompletion<int>* raw = shared.get();
    // The first waiter destroys the completion in the middle of this call while the second still
    // waits, so SetResult must not rely on its own object after continuing a waiter.
    raw->SetResult(3);
    EXPECT_EQ(first.Get(), 3);
    EXPECT_EQ(second.Get(), 3);
}

} // namespace
