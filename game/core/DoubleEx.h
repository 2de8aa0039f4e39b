#pragma once

/// A double whose every change runs a hook, which subclasses use to broadcast the new value.
class DoubleEx {
public:
    virtual ~DoubleEx() = default;

    double _value = 0;

    /// Logs the class's name, stores the value and runs the hook.
    void SetValue(double value);

    /// Adds to the value and runs the hook, also for a change of 0.
    void ChangeValue(double delta);

    /// Runs after every change; does nothing here.
    virtual void UpdataData() {}
};
