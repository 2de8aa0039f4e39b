#pragma once

/// A plain object that a `PoolObject` reuses.
class IReference {
public:
    virtual ~IReference() = default;

    /// Readies the object as it leaves the pool.
    virtual void Create() = 0;

    /// Resets the object as it enters the pool.
    virtual void Release() = 0;
};
