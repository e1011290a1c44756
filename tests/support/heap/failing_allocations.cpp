#include "support/heap/failing_allocations.h"

#include <atomic>
#include <new>

#include <dlfcn.h>

namespace qz {
namespace {

std::atomic<size_t> failingFrom = 0;  // None fail while it is 0.
std::atomic<int> failed = 0;

using Allocation = void* (*)(size_t);

// The definition that this file replaces: the sanitizer's, where there is one, so that it still watches
// every block.
Allocation Replaced(const char* name) {
    return reinterpret_cast<Allocation>(dlsym(RTLD_NEXT, name));
}

void* Allocate(size_t bytes, Allocation replaced) {
    if (const size_t from = failingFrom.load(); from != 0 && bytes >= from) {
        ++failed;
        throw std::bad_alloc();
    }
    return replaced(bytes);
}

}  // namespace

FailingAllocations::FailingAllocations(size_t bytes) {
    failed = 0;
    failingFrom = bytes;
}

FailingAllocations::~FailingAllocations() {
    failingFrom = 0;
}

int FailingAllocations::Failed() const {
    return failed;
}

}  // namespace qz

void* operator new(size_t bytes) {
    static const qz::Allocation replaced = qz::Replaced("_Znwm");
    return qz::Allocate(bytes, replaced);
}

void* operator new[](size_t bytes) {
    static const qz::Allocation replaced = qz::Replaced("_Znam");
    return qz::Allocate(bytes, replaced);
}
