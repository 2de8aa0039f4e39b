/*
 * Checks the order, lifetime and typing of event listeners. A Recorder notes its calls with their
 * values, so the list it ends with shows who ran, in what order and in which broadcast. The later
 * tests turn to replies, which are matched by type, and to clearing all events at once.
 */
#include "framework/core/EventManager.h"
#include "tests/support/EngineTest.h"

namespace {

using EventTest = EngineTest;

struct Recorder : Referable {
    std::vector<std::string> heard;
    // Filled by the test from Register, so that Once can remove itself while it is being called.
    EventHelper own;

    void A(int value) { heard.push_back("A" + std::to_string(value)); }
    void B(int value) { heard.push_back("B" + std::to_string(value)); }

    void Once(int value) {
        heard.push_back("Once" + std::to_string(value));
        own.Resease();
    }

    void Fail(int) { throw std::runtime_error("listener failed"); }
};

struct Reply {
    int value = 0;
};

// Adds nothing but a type of its own, to show that a listener for the base does not hear it.
struct DerivedReply : Reply {};

} // namespace

TEST_F(EventTest, ListenersRunInOrderOfAddingAndTwiceWhenAddedTwice) {
    Recorder recorder;
    FEvent<int> event;
    event.BroadcastMessage(0);
    event.AddEventListener({&recorder, &Recorder::A});
    event.AddEventListener({&recorder, &Recorder::B});
    event.AddEventListener({&recorder, &Recorder::A});
    event.BroadcastMessage(1);

    // A fresh listener of the same target and method removes the last occurrence only.
    event.RemoveListener({&recorder, &Recorder::A});
    event.BroadcastMessage(2);
    event.RemoveListener({&recorder, &Recorder::Once});
    event.BroadcastMessage(3);
    // The list A, B, A gives the first three entries; with the last A gone, A, B remain. Removing
    // the first A instead would put B2 before A2. Removing Once, which was never added, changes
    // nothing.
    EXPECT_THAT(recorder.heard, testing::ElementsAre("A1", "B1", "A1", "A2", "B2", "A3", "B3"));
}

TEST_F(EventTest, ABroadcastRunsOverTheListAsItStoodWhenItBegan) {
    Recorder recorder;
    FEvent<int> event;
    recorder.own = event.Register({&recorder, &Recorder::Once});
    event.AddEventListener({&recorder, &Recorder::B});
    event.AddEventListener([&](int) { event.AddEventListener({&recorder, &Recorder::A}); });
    event.BroadcastMessage(1);
    event.BroadcastMessage(2);
    // Once drops out during round 1 without making B miss its turn. The A added in round 1 first
    // runs in round 2, and the one added in round 2 has to wait, hence a single A2.
    EXPECT_THAT(recorder.heard, testing::ElementsAre("Once1", "B1", "B2", "A2"));
}

TEST_F(EventTest, AThrowingListenerEndsTheBroadcastAndReachesTheRaiser) {
    Recorder recorder;
    FEvent<int> event;
    event.AddEventListener({&recorder, &Recorder::A});
    event.AddEventListener({&recorder, &Recorder::Fail});
    event.AddEventListener({&recorder, &Recorder::B});
    EXPECT_THROW(event.BroadcastMessage(1), std::runtime_error);
    EXPECT_THAT(recorder.heard, testing::ElementsAre("A1"));
}

TEST_F(EventTest, AHandleRemovesItsLambdaAndNothingOfAnotherType) {
    int calls = 0;
    FEvent<int> event;
    const EventHelper helper = event.Register([&](int) { ++calls; });
    event.AddEventListener([&](int) { ++calls; });
    // Neither value matches a listener of this event, so the first broadcast still makes two
    // calls. The second makes one, from the lambda added without a handle.
    event.Resease(std::any(Action<>([] {})));
    event.Resease(std::any(std::string("not a listener")));
    event.BroadcastMessage(1);
    helper.Resease();
    helper.Resease();
    event.BroadcastMessage(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(EventTest, RepliesReachTheListenersOfTheirExactType) {
    std::vector<int> heard;
    EventManager::SprotoBroadcastMessage(DerivedReply{});
    // Kept in a variable because the same listener is handed over again to be removed.
    const Action<const Reply&> listener = [&](const Reply& reply) { heard.push_back(reply.value); };
    EventManager::RegSprotoEvent<Reply>(listener);
    EventManager::SprotoBroadcastMessage(Reply{1});
    EventManager::SprotoBroadcastMessage(DerivedReply{{2}});
    EventManager::UnRegSprotoEvent<Reply>(listener);
    EventManager::SprotoBroadcastMessage(Reply{3});
    EXPECT_THAT(heard, testing::ElementsAre(1));
}

TEST_F(EventTest, ClearingAllEventsSilencesEveryEventUntilListenersAreAddedAgain) {
    int calls = 0;
    const Action<> count = [&] { ++calls; };
    FEvent<> own;
    // This event belongs to the test and not to EventManager, yet the clearing reaches it too.
    own.AddEventListener(count);
    EventManager::OnLaunch.AddEventListener(count);
    EventManager::RegSprotoEvent<Reply>([&](const Reply&) { ++calls; });
    EventManager::ClearAllEvent();
    own.BroadcastMessage();
    EventManager::OnLaunch.BroadcastMessage();
    EventManager::SprotoBroadcastMessage(Reply{});
    EXPECT_EQ(calls, 0);
    EventManager::OnLaunch.AddEventListener(count);
    EventManager::OnLaunch.BroadcastMessage();
    EXPECT_EQ(calls, 1);
}
