#pragma once

/// Base of every server table record that the table cache holds.
class BaseConfig {
public:
    virtual ~BaseConfig() = default;

    /// Prepares the rows for use; a table's user runs it once the table has arrived, the cache never does.
    virtual void InitData() = 0;
};
