/*
 * Checks the two hubs of static events, Game::EventManager and EventManagerEx, against the
 * framework's event list and its listener rules. One test compares positions in that list with the
 * order of the fields. The other collects what listeners hear in one vector, so that the order
 * across both events is checked too.
 */
#include "framework/core/EventManager.h"
#include "game/core/EventManager.h"
#include "game/core/EventManagerEx.h"
#include "tests/support/EngineTest.h"

#include <algorithm>

namespace {

using EventHubTest = EngineTest;

struct Listener : Referable {
    std::vector<std::string> heard;

    void Stage(int stage) { heard.push_back("stage" + std::to_string(stage)); }
    void Start() { heard.push_back("start"); }
};

/// The position of the event in the framework's list of every event.
ptrdiff_t Position(const IResease& event) {
    const std::vector<IResease*>& all = IResease::EventList();
    // An event that is not in the list gets the list's size, one past the last valid position.
    return std::ranges::find(all, &event) - all.begin();
}

} // namespace

TEST_F(EventHubTest, TheHubsEventsJoinTheFrameworkListInFieldOrder) {
    const std::vector<const IResease*> game{&Game::EventManager::OnChangeUserData, &Game::EventManager::OnStartGame,
                                            &Game::EventManager::OnLotteryEvent,
                                            &Game::EventManager::OnRedpackFlyToCurrencyCB};
    const std::vector<const IResease*> extended{&EventManagerEx::ChangeLoadingProgress, &EventManagerEx::OnGridDestory,
                                                &EventManagerEx::OnCurrencyDataChanged,
                                                &EventManagerEx::OnWithDrawBtnClick};
    for (const auto* hub : {&game, &extended}) {
        std::vector<ptrdiff_t> positions;
        for (const IResease* event : *hub)
            positions.push_back(Position(*event));
        EXPECT_TRUE(std::ranges::is_sorted(positions));
        // A missing event would have the highest position and so stand last in a sorted list;
        // checking the last position therefore covers the whole hub.
        EXPECT_LT(positions.back(), static_cast<ptrdiff_t>(IResease::EventList().size()));
    }
}

TEST_F(EventHubTest, ListenersRunInOrderAndLeaveByMethodHandleOrClear) {
    Listener listener;
    FEvent<int>& stage = EventManagerEx::OnStageDataChanged;
    FEvent<>& start = Game::EventManager::OnStartGame;
    // Nobody listens yet: the broadcast must do nothing and leave no trace in what is heard later.
    start.BroadcastMessage();

    stage.AddEventListener({&listener, &Listener::Stage});
    const EventHelper second =
        stage.Register([&](int value) { listener.heard.push_back("lambda" + std::to_string(value)); });
    start.AddEventListener({&listener, &Listener::Start});
    // The same method is added twice on purpose: duplicates are kept, so one broadcast is heard as
    // two "start" entries.
    start.AddEventListener({&listener, &Listener::Start});
    stage.BroadcastMessage(2);
    start.BroadcastMessage();

    second.Resease();
    // Takes away one of the two equal entries, so the next broadcast is still heard once.
    start.RemoveListener({&listener, &Listener::Start});
    stage.BroadcastMessage(3);
    start.BroadcastMessage();

    EventManager::ClearAllEvent();
    stage.BroadcastMessage(4);
    start.BroadcastMessage();
    EXPECT_THAT(listener.heard, testing::ElementsAre("stage2", "lambda2", "start", "start", "stage3", "start"));
}
