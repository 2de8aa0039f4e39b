#pragma once

#include <cstdint>

/// Counts the heap allocations that the calling thread makes through `operator new`, while it counts. The bench
/// replaces the global `operator new` for this, so only the bench counts.
namespace AllocationCounter {

void Start();

/// The allocations since `Start`.
int64_t Stop();

} // namespace AllocationCounter
