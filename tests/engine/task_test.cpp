/*
 * Checks when tasks start, suspend, finish, fail and get cancelled. A task runs at once up to its
 * first unfinished wait, and setting a completion continues it inside that call, so most tests
 * need no scheduler; those that await a routine step one by hand. Errors travel to whoever awaits
 * the task or calls Get, or to a global handler once it is forgotten. DestructionCounter shows
 * when a coroutine's locals are destroyed.
 */
#include "engine/routine_scheduler.h"
#include "engine/task.h"
#include "engine/task_completion.h"
#include "engine/task_when_all.h"
#include "tests/engine/scheduler_pump.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Lifetime;
using engine::Task;
using engine::TaskCancelled;
using engine::TaskCompletion;
using enginetest::DestructionCounter;
using enginetest::SchedulerPump;

using Log = std::vector<std::string>;

// The completion and the log are held by reference across the suspension, so the log has to live
// until the task ends.
Task<int> Load(TaskCompletion<int>& completion, Log& log) {
    log.push_back("load started");
    const int value = co_await completion.Wait();
    log.push_back("load got " + std::to_string(value));
    co_return value;
}

// The loads run one after the other: the second starts only once the first has its value.
Task<int> SumOfTwoLoads(TaskCompletion<int>& first, TaskCompletion<int>& second, Log& log) {
    const int a = co_await Load(first, log);
    const int b = co_await Load(second, log);
    co_return a + b;
}

// The exception is kept in the task, so it does not come out of the SetResult call that continued
// it.
Task<int> Fails(TaskCompletion<int>& completion) {
    co_await completion.Wait();
    throw std::runtime_error("load failed");
}

// Installs a handler for the errors of forgotten tasks for one test.
class UnobservedErrors {
public:
    UnobservedErrors() {
        // The handler captures this object, so the destructor has to remove it before the messages
        // vanish.
        engine::SetUnobservedTaskErrorHandler([this](std::exception_ptr error) {
            try {
                // An exception_ptr can be inspected only by throwing it again.
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                messages.push_back(e.what());
            }
        });
    }
    ~UnobservedErrors() { engine::SetUnobservedTaskErrorHandler(nullptr); }
    std::vector<std::string> messages;
};

TEST(TaskTest, RunsEagerlyAndGoesOnWhenWhatItAwaitsCompletes) {
    Log log;
    TaskCompletion<int> first;
    TaskCompletion<int> second;
    Task<int> sum = SumOfTwoLoads(first, second, log);
    EXPECT_EQ(log, Log({"load started"}));
    EXPECT_FALSE(sum.IsDone());
    // Asking for a result too early is an error and does not wait.
    EXPECT_THROW(sum.Get(), std::logic_error);
    first.SetResult(2);
    // One call finished the first load, continued the sum and started the second load.
    EXPECT_EQ(log, Log({"load started", "load got 2", "load started"}));
    second.SetResult(40);
    ASSERT_TRUE(sum.IsDone());
    EXPECT_EQ(sum.Get(), 42);
}

TEST(TaskTest, AlreadyCompletedAwaitsDoNotSuspend) {
    Log log;
    TaskCompletion<int> completion;
    completion.SetResult(7);
    Task<int> load = Load(completion, log);
    ASSERT_TRUE(load.IsDone());
    EXPECT_EQ(load.Get(), 7);
}

TEST(TaskTest, ErrorsReachTheAwaiter) {
    TaskCompletion<int> completion;
    // A coroutine lambda's captures stay in the lambda object, so it needs a name and has to
    // outlive its task; calling a temporary one would leave them dangling.
    auto outer = [&]() -> Task<std::string> {
        try {
            co_await Fails(completion);
        } catch (const std::runtime_error& error) {
            co_return std::string("caught ") + error.what();
        }
        co_return "not reached";
    };
    Task<std::string> task = outer();
    // Fails throws on resuming, and the error comes out of the co_await in outer, inside its try.
    completion.SetResult(1);
    EXPECT_EQ(task.Get(), "caught load failed");

    TaskCompletion<> failed;
    auto waits = [&]() -> Task<> { co_await failed.Wait(); };
    Task<> waiting = waits();
    failed.SetError(std::make_exception_ptr(std::runtime_error("no such asset")));
    EXPECT_THROW(waiting.Get(), std::runtime_error);
}

TEST(TaskTest, AwaitsTheEndOfARoutine) {
    SchedulerPump pump;
    Lifetime host;
    Log log;
    auto fade = [&]() -> engine::Routine {
        co_await engine::WaitFrames{2};
        log.push_back("fade done");
    };
    auto show = [&]() -> Task<> {
        co_await pump.routines.Start(host.View(), fade());
        log.push_back("task goes on");
    };
    Task<> task = show();
    pump.Step();
    EXPECT_FALSE(task.IsDone());
    // The second frame ends the routine, and the waiting task goes on within the same step.
    pump.Step();
    EXPECT_EQ(log, Log({"fade done", "task goes on"}));
    EXPECT_TRUE(task.IsDone());
}

TEST(TaskTest, AwaitingARoutineWhoseHostEndsGoesOnWhenItIsEnded) {
    SchedulerPump pump;
    auto host = std::make_unique<Lifetime>();
    engine::RoutineHandle routine;
    // This routine cannot finish by itself, so only the end of its host can release the task.
    auto forever = []() -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame{};
        }
    };
    auto waits = [&]() -> Task<bool> {
        routine = pump.routines.Start(host->View(), forever());
        co_await routine;
        co_return routine.RanToEnd();
    };
    Task<bool> task = waits();
    pump.Step();
    host.reset();
    pump.Step();
    ASSERT_TRUE(task.IsDone());
    // RanToEnd is what tells a routine that finished from one that was ended with its host.
    EXPECT_FALSE(task.Get());
}

TEST(TaskTest, WhenAllKeepsListOrderAndWaitsForEveryTaskBeforeFailing) {
    Log log;
    // Created at full size, because the loads keep references to the elements and growing the
    // vector would move them.
    std::vector<TaskCompletion<int>> completions(3);
    std::vector<Task<int>> loads;
    for (auto& completion : completions) {
        loads.push_back(Load(completion, log));
    }
    Task<std::vector<int>> all = engine::WhenAll(std::move(loads));
    // Completed in the order 2, 0, 1, while the results must come back as 0, 1, 2.
    completions[2].SetResult(30);
    completions[0].SetResult(10);
    EXPECT_FALSE(all.IsDone());
    completions[1].SetResult(20);
    ASSERT_TRUE(all.IsDone());
    EXPECT_EQ(all.Get(), std::vector<int>({10, 20, 30}));

    TaskCompletion<int> failing;
    TaskCompletion<int> slow;
    std::vector<Task<int>> mixed;
    mixed.push_back(Fails(failing));
    mixed.push_back(Load(slow, log));
    Task<std::vector<int>> both = engine::WhenAll(std::move(mixed));
    failing.SetResult(0);
    // The failure is already known, but WhenAll holds it until the slow task ends, so no task is
    // left running behind the error.
    EXPECT_FALSE(both.IsDone());
    slow.SetResult(5);
    ASSERT_TRUE(both.IsDone());
    EXPECT_THROW(both.Get(), std::runtime_error);
}

TEST(TaskTest, WhenAllOfVoidTasks) {
    TaskCompletion<> a;
    TaskCompletion<> b;
    auto wait = [](TaskCompletion<>& completion) -> Task<> { co_await completion.Wait(); };
    std::vector<Task<>> tasks;
    tasks.push_back(wait(a));
    tasks.push_back(wait(b));
    Task<> all = engine::WhenAll(std::move(tasks));
    b.SetResult();
    EXPECT_FALSE(all.IsDone());
    a.SetResult();
    EXPECT_TRUE(all.IsDone());
    // An empty list has nothing to wait for and is done at once.
    EXPECT_TRUE(engine::WhenAll(std::vector<Task<>>{}).IsDone());
}

TEST(TaskTest, ForgottenTaskRunsOnAndFreesItsFrameWhenItEnds) {
    UnobservedErrors unobserved;
    int destroyed = 0;
    TaskCompletion<> completion;
    auto holdsLocal = [&]() -> Task<> {
        DestructionCounter local(destroyed);
        co_await completion.Wait();
    };
    // The Task object is gone after this statement, so the suspended coroutine has to keep itself
    // alive until it ends.
    holdsLocal().Forget();
    EXPECT_EQ(destroyed, 0);
    completion.SetResult();
    EXPECT_EQ(destroyed, 1);

    TaskCompletion<int> failing;
    Fails(failing).Forget();
    failing.SetResult(0);
    // Nobody can await a forgotten task, so its error goes to the handler instead of getting lost.
    EXPECT_EQ(unobserved.messages, std::vector<std::string>({"load failed"}));
}

TEST(TaskTest, TaskOfAnEndedOwnerIsCancelledAtItsNextResumption) {
    UnobservedErrors unobserved;
    int destroyed = 0;
    Log log;
    TaskCompletion<int> completion;
    auto owner = std::make_unique<Lifetime>();
    auto owned = [&]() -> Task<int> {
        DestructionCounter local(destroyed);
        const int value = co_await completion.Wait();
        log.push_back("touched the owner");
        co_return value;
    };
    auto awaiter = [&](Task<int> inner) -> Task<std::string> {
        try {
            co_await inner;
        } catch (const TaskCancelled&) {
            co_return "cancelled";
        }
        co_return "finished";
    };
    // The inner task moves into the awaiter's parameter and so lives as long as the awaiter needs
    // it.
    Task<std::string> outer = awaiter(owned().BindTo(owner->View()));
    owner.reset();
    // Ending the owner does not touch the suspended coroutine; its locals stay until something
    // resumes it.
    EXPECT_EQ(destroyed, 0);
    // The resumption finds the owner ended, so the code after the wait is skipped, the locals are
    // destroyed and the awaiter gets TaskCancelled.
    completion.SetResult(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(outer.Get(), "cancelled");

    // A forgotten owned task is freed without a report: ending with its owner is expected.
    TaskCompletion<int> later;
    Lifetime shortLived;
    Load(later, log).BindTo(shortLived.View()).Forget();
    shortLived.End();
    later.SetResult(2);
    EXPECT_EQ(log, Log({"load started"}));
    EXPECT_TRUE(unobserved.messages.empty());
}

TEST(TaskTest, DroppedCompletionCancelsItsWaiter) {
    Log log;
    auto completion = std::make_unique<TaskCompletion<int>>();
    Task<int> load = Load(*completion, log);
    // Without its completion the task could never continue, so destroying it cancels the waiter at
    // once.
    completion.reset();
    ASSERT_TRUE(load.IsDone());
    EXPECT_THROW(load.Get(), TaskCancelled);
}

TEST(TaskTest, MisuseIsAClearError) {
    TaskCompletion<int> completion;
    Log log;
    EXPECT_NO_THROW(completion.Wait());
    // A TaskCompletion takes a single waiter, unlike a SharedCompletion, and the first call counts
    // even though its result was discarded.
    EXPECT_THROW(completion.Wait(), std::logic_error);
    completion.SetResult(1);
    EXPECT_THROW(completion.SetResult(2), std::logic_error);

    TaskCompletion<int> pending;
    Task<int> shared = Load(pending, log);
    auto awaitIt = [&]() -> Task<> { co_await shared; };
    Task<> first = awaitIt();
    // A task has room for one awaiter. The second fails immediately, and the first still gets its
    // value once the completion is set.
    Task<> second = awaitIt();
    ASSERT_TRUE(second.IsDone());
    EXPECT_THROW(second.Get(), std::logic_error);
    pending.SetResult(3);
    EXPECT_TRUE(first.IsDone());
}

} // namespace
