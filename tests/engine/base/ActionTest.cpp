/*
 * Checks how long callbacks stay valid after their object has gone, and how an event treats
 * listeners that are removed while it is being invoked. Counters add distinct powers of ten to a
 * shared sum, so the total shows which callbacks ran.
 */
#include "engine/base/Event.h"

#include <gtest/gtest.h>

namespace {

struct Counter : LogicObject {
    explicit Counter(int& sum) : sum(sum) {}
    using LogicObject::Expire;
    void Add(int amount) { sum += amount; }
    Action<int> Weakly() {
        return Weak([this](int amount) { Add(amount); });
    }
    Action<int> Strongly() {
        return Strong([this](int amount) { Add(amount); });
    }

    // Belongs to the test, so it can be read after the counter has gone.
    int& sum;
};

} // namespace

TEST(Action, OnlyStrongCallbacksOutliveTheirObject) {
    int sum = 0;
    auto counter = std::make_shared<Counter>(sum);
    const Ref<Counter> handle = counter.get();
    const Action<int> method{counter.get(), &Counter::Add}, weak = counter->Weakly(), strong = counter->Strongly();
    const auto callAll = [&] { method(1), weak(10), strong(100); };
    callAll();
    EXPECT_EQ(sum, 111);

    counter->Expire();
    counter.reset();
    // Only the strong callback still runs: 111 + 100 = 211.
    callAll();
    EXPECT_EQ(sum, 211);
    EXPECT_THROW(handle->Add(1), std::logic_error);
}

TEST(Event, BroadcastsOverTheListAsItStoodAndRemovesByTargetAndMethod) {
    int sum = 0;
    const auto counter = std::make_shared<Counter>(sum);
    Event<int> event;
    // Removes one Add at a time, during the broadcast. Amount 1 still reaches both, 10 reaches the
    // one left and 100 reaches none: 2 + 10 = 12. The lambda itself remains as the single
    // listener.
    event.AddListener([&](int) { event.RemoveListener({counter.get(), &Counter::Add}); });
    event.AddListener({counter.get(), &Counter::Add});
    event.AddListener({counter.get(), &Counter::Add});
    for (const int amount : {1, 10, 100})
        event.Invoke(amount);
    EXPECT_EQ(sum, 12);
    EXPECT_EQ(ListenerCount::Total(), 1);
}
