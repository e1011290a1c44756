#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime has it; GCC ships no header that declares it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
#endif

namespace qz {

inline std::atomic<size_t>& LargestAllocationSoFar() {
    static std::atomic<size_t> largest = 0;
    return largest;
}

// The largest block that the action asked the heap for, or nothing where the heap can't be watched. Only the
// address sanitizer's runtime calls a hook on every allocation.
inline std::optional<size_t> LargestAllocationOf(const std::function<void()>& action) {
#if defined(__SANITIZE_ADDRESS__)
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, size_t bytes) {
            size_t seen = LargestAllocationSoFar().load();
            while (bytes > seen && !LargestAllocationSoFar().compare_exchange_weak(seen, bytes)) {
            }
        },
        [](const volatile void*) {});
    LargestAllocationSoFar() = 0;
    action();
    return installed ? std::optional(LargestAllocationSoFar().load()) : std::nullopt;
#else
    action();
    return std::nullopt;
#endif
}

}  // namespace qz
