#pragma once

/// An int whose every change runs a hook, which subclasses use to broadcast the new value.
class IntEx {
public:
    virtual ~IntEx() = default;

    int _value = 0;

    /// Logs the class's name, stores the value and runs the hook.
    void SetValue(int value);

    /// Adds to the value and runs the hook, also for a change of 0.
    void ChangeValue(int delta);

    /// Runs after every change; does nothing here.
    virtual void UpdataData() {}
};
