/*
 * Records what a StateMachine does to its states in one journal, so that the order of creation,
 * entry, execution and exit can be compared as a list. Each Recorded state writes its id at every
 * step, and Login asks for another change from within its own entry. The nested change is the main
 * case, since it runs to its end before the outer one does.
 */
#include "framework/core/StateMachine.h"

#include "tests/support/EngineTest.h"

namespace {

std::vector<std::string> journal;

/// Starts each test with an empty journal, as the states write to one shared list.
struct StateMachineTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
};

template <int id>
struct Recorded : IState {
    // Creation is noted too, so a change that is refused but still builds a state would show.
    Recorded() { journal.push_back("new " + std::to_string(id)); }
    int GetStateId() const override { return id; }
    void OnEnter(const std::shared_ptr<StateEvent>&) override { journal.push_back("enter " + std::to_string(id)); }
    void OnExecute(const std::shared_ptr<StateEvent>&) override { journal.push_back("run " + std::to_string(id)); }
    void OnExit(const std::shared_ptr<StateEvent>&) override { journal.push_back("exit " + std::to_string(id)); }
};

using Splash = Recorded<0>;
using Game = Recorded<2>;

/// Moves on to the game as soon as it is entered.
struct Login : Recorded<1> {
    void OnEnter(const std::shared_ptr<StateEvent>& data) override {
        Recorded::OnEnter(data);
        StateMachine::Instance().ChangeState<Game>();
        // Written once the nested change has returned, so its place after "enter 2" shows that the
        // change was not put off.
        journal.push_back("login entered");
    }
};

} // namespace

TEST_F(StateMachineTest, AChangeToTheCurrentTypeDoesNothing) {
    StateMachine::InitState<Splash>();
    StateMachine& machine = StateMachine::Instance();
    // Holding the old state keeps its address in use, so a replacement could not pass for it in
    // the comparison.
    const std::shared_ptr<IState> splash = machine.CurrentState();
    machine.ChangeState<Splash>();
    EXPECT_EQ(machine.CurrentState(), splash);
    EXPECT_THAT(journal, testing::ElementsAre("new 0", "enter 0"));
}

TEST_F(StateMachineTest, AChangeMadeWhileEnteringCompletesFirst) {
    StateMachine& machine = StateMachine::Instance();
    std::vector<std::pair<int, int>> changes;
    machine.OnChangeState = [&](IState* previous, IState* current) {
        // The first change has no previous state, which is noted as -1.
        changes.emplace_back(previous ? previous->GetStateId() : -1, current->GetStateId());
    };
    StateMachine::InitState<Splash>();
    machine.ChangeState<Login>();
    EXPECT_THAT(journal, testing::ElementsAre("new 0", "enter 0", "exit 0", "new 1", "enter 1", "exit 1", "new 2",
                                              "enter 2", "login entered"));
    EXPECT_EQ(machine.CurrentState()->GetStateId(), 2);
    EXPECT_EQ(machine.PreviousState()->GetStateId(), 1);
    // The callback runs after the entry. The inner change reports 1 to 2; the outer one, from 0 to
    // 1, reports last and by then also finds 1 and 2.
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(-1, 0), std::pair(1, 2), std::pair(1, 2)));

    journal.clear();
    machine.Update();
    machine.SetIsStop(true);
    machine.Update();
    EXPECT_THAT(journal, testing::ElementsAre("run 2"));
}
