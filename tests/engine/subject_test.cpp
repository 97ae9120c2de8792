/*
 * Checks who hears a Subject's values, and when, as subscriptions and their owners come and go.
 * Each subscription is tied to a Lifetime and ends with it or with Dispose, whichever comes first.
 * Sends run the callbacks directly, so the log can be compared right after OnNext.
 */
#include "engine/subject.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Lifetime;
using engine::Subject;
using engine::Subscription;

using Log = std::vector<std::string>;

TEST(SubjectTest, BroadcastsInSubscriptionOrderUntilDisposedOrOwnerEnded) {
    Subject<int, std::string> subject;
    Log log;
    Lifetime owner;
    auto shortLived = std::make_unique<Lifetime>();
    Subscription first = subject.Subscribe(owner.View(), [&](const int& n, const std::string& s) {
        log.push_back("first " + std::to_string(n) + s);
    });
    // The returned Subscription is discarded, yet the callback still hears the first value:
    // dropping the handle does not unsubscribe.
    subject.Subscribe(shortLived->View(), [&](const int& n, const std::string&) {
        log.push_back("second " + std::to_string(n));
    });
    subject.OnNext(1, "a");
    first.Dispose();
    shortLived.reset();
    subject.OnNext(2, "b");
    EXPECT_EQ(log, Log({"first 1a", "second 1"}));
    EXPECT_TRUE(first.IsDisposed());
    EXPECT_EQ(subject.SubscriberCount(), 0u);
}

TEST(SubjectTest, CallbacksMaySubscribeDisposeAndSendAgain) {
    Subject<bool> subject;
    Log log;
    Lifetime owner;
    // Both handles are declared before the callbacks because the first one captures them by
    // reference, and later is assigned only afterwards.
    Subscription self;
    Subscription later;
    self = subject.Subscribe(owner.View(), [&](const bool& hide) {
        log.push_back(hide ? "self hide" : "self show");
        // The callback keeps using its captures after disposing itself, so the subject must keep
        // it alive until it returns.
        self.Dispose();
        later.Dispose();
        subject.Subscribe(owner.View(), [&](const bool&) { log.push_back("added during a send"); });
        subject.OnNext(false);
    });
    later = subject.Subscribe(owner.View(), [&](const bool&) { log.push_back("disposed before its turn"); });
    subject.OnNext(true);
    // The new subscriber hears the nested send of false but not the outer one already under way,
    // so it appears once. The disposed one is skipped although that send had begun.
    EXPECT_EQ(log, Log({"self hide", "added during a send"}));
    log.clear();
    subject.OnNext(true);
    EXPECT_EQ(log, Log({"added during a send"}));
}

TEST(SubjectTest, SubscriberErrorComesAfterEveryoneHeard) {
    Subject<> subject;
    Lifetime owner;
    int heard = 0;
    subject.Subscribe(owner.View(), [] { throw std::runtime_error("subscriber failed"); });
    subject.Subscribe(owner.View(), [&] { ++heard; });
    // The error is held back until the second subscriber has run, then reaches the sender.
    EXPECT_THROW(subject.OnNext(), std::runtime_error);
    EXPECT_EQ(heard, 1);
    // An empty callback is refused when subscribing, not at the first send.
    EXPECT_THROW(subject.Subscribe(owner.View(), nullptr), std::invalid_argument);
}

} // namespace
