#pragma once

#include <cstddef>

namespace qz {

// While one lives, every allocation through new of at least `bytes` throws std::bad_alloc, as it does when
// memory has run out; smaller ones, and what C code allocates, go on as before. Only a test program that is
// built with support/heap/failing_allocations.cpp has it.
class FailingAllocations {
public:
    explicit FailingAllocations(size_t bytes);
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;
    ~FailingAllocations();

    // How many have failed so far.
    int Failed() const;
};

}  // namespace qz
