#pragma once

/// Counts the heap allocations of the thread that made it while it lives, so that a test can show that a frame
/// allocates nothing. Only a sanitizer build can see them; elsewhere `IsAvailable` is false and the count stays 0.
class AllocationWatch {
public:
    static bool IsAvailable();

    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    int Count() const;
};
