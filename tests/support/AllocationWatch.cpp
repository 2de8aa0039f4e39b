#include "tests/support/AllocationWatch.h"

#include <cstddef>

#ifdef __SANITIZE_ADDRESS__
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace {

// The engine's worker threads (requests, network jobs, the Java side) allocate whenever they like: only the thread
// that watches counts.
thread_local int watchers = 0;
thread_local int allocations = 0;

bool InstallHooks() {
#ifdef __SANITIZE_ADDRESS__
    // The hooks stay for the process; they count only while a watch lives.
    return __sanitizer_install_malloc_and_free_hooks(
               [](const volatile void*, size_t) {
                   if (watchers > 0)
                       ++allocations;
               },
               [](const volatile void*) {}) != 0;
#else
    return false;
#endif
}

} // namespace

bool AllocationWatch::IsAvailable() {
    static const bool isInstalled = InstallHooks();
    return isInstalled;
}

AllocationWatch::AllocationWatch() {
    IsAvailable();
    allocations = 0;
    ++watchers;
}

AllocationWatch::~AllocationWatch() {
    --watchers;
}

int AllocationWatch::Count() const {
    return allocations;
}
