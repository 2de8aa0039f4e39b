#pragma once

#include "engine/base/Action.h"
#include "framework/core/IState.h"
#include "framework/core/SingletonTemplate.h"

#include <typeinfo>

/// A state class, for changing to it by value.
struct StateType {
    const std::type_info* type;
    std::shared_ptr<IState> (*create)();

    template <std::derived_from<IState> T>
    static StateType Of() {
        return {&typeid(T), [] { return std::shared_ptr<IState>(std::make_shared<T>()); }};
    }
};

/// The application state machine: one current state at a time, none before the first change. Main thread only.
class StateMachine : public SingletonTemplate<StateMachine> {
public:
    /// Observes each change with (previous, current).
    Action<IState*, IState*> OnChangeState;

    const std::shared_ptr<IState>& CurrentState() const { return currentState; }
    const std::shared_ptr<IState>& PreviousState() const { return previousState; }

    /// While set, `Update` does nothing.
    bool IsStop() const { return isStop; }
    void SetIsStop(bool stop) { isStop = stop; }

    /// Leaves the current state for a new object of `type`; a change to the current state's exact class does
    /// nothing. A state may change state from its `OnEnter`: the inner change completes first.
    void ChangeState(const StateType& type, std::shared_ptr<StateEvent> data, std::shared_ptr<StateEvent> previousData);

    template <std::derived_from<IState> T>
    void ChangeState(std::shared_ptr<StateEvent> data = nullptr, std::shared_ptr<StateEvent> previousData = nullptr) {
        ChangeState(StateType::Of<T>(), std::move(data), std::move(previousData));
    }

    /// Gives the machine its first state.
    template <std::derived_from<IState> T>
    static void InitState(std::shared_ptr<StateEvent> data = nullptr) {
        Instance().ChangeState<T>(std::move(data), nullptr);
    }

    /// Runs the current state's `OnExecute`, unless stopped.
    void Update();

private:
    std::shared_ptr<IState> currentState;
    std::shared_ptr<IState> previousState;
    std::shared_ptr<StateEvent> dataEvent;
    bool isStop = false;
};
