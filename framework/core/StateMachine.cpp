/*
 * Swaps the current state by leaving the old one, storing and entering a new one, then notifying;
 * `Update` runs the stored state with the data of the last change.
 */
#include "framework/core/StateMachine.h"

void StateMachine::ChangeState(const StateType& type, std::shared_ptr<StateEvent> data,
                               std::shared_ptr<StateEvent> previousData) {
    if (const IState* current = currentState.get(); current && typeid(*current) == *type.type)
        return;
    previousState = currentState;
    if (previousState)
        previousState->OnExit(previousData);
    // The local keeps the new state alive while its `OnEnter` may change state again.
    const std::shared_ptr<IState> entered = type.create();
    // Stored before `OnEnter`, so a change made from there leaves this state.
    currentState = entered;
    dataEvent = data;
    entered->OnEnter(data);
    OnChangeState(previousState.get(), currentState.get());
}

void StateMachine::Update() {
    if (currentState && !isStop)
        currentState->OnExecute(dataEvent);
}
