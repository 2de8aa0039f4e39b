/*
 * Replaces global allocation operators with versions that go through two helpers, which raise a
 * per-thread count while that thread has counting switched on. `Start` and `Stop` bracket the code
 * to measure and must run on the thread that does the allocating. All memory comes from `malloc`
 * or `aligned_alloc`, so every form of delete here can hand it to `free`.
 */
#include "tools/bench/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool isCounting = false;
thread_local int64_t count = 0;

void* Allocate(std::size_t size) {
    // Counted before the memory is asked for, so a request that fails counts too.
    if (isCounting)
        ++count;
    // `malloc(0)` may give null, which would read as exhaustion here; asking for one byte avoids
    // that.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (isCounting)
        ++count;
    const auto align = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment: 40 bytes at 32 become (40 + 31) / 32
    // * 32 = 64.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void AllocationCounter::Start() {
    count = 0;
    isCounting = true;
}

int64_t AllocationCounter::Stop() {
    isCounting = false;
    return count;
}

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // This form must not throw, so exhaustion becomes a null pointer.
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
