#pragma once

#include <memory>

/// What a state change hands to the states; the system passes none.
class StateEvent {
public:
    virtual ~StateEvent() = default;
};

/// One state of the application state machine. A state is made afresh on every change to it.
class IState {
public:
    virtual ~IState() = default;

    virtual int GetStateId() const = 0;
    virtual void OnEnter(const std::shared_ptr<StateEvent>& data) = 0;
    virtual void OnExecute(const std::shared_ptr<StateEvent>& data) = 0;
    virtual void OnExit(const std::shared_ptr<StateEvent>& data) = 0;
};
