#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "base/numbers.h"

namespace qz {

// Numbers values in the order of their first appearance; equal values get the same number.
// A `Value` is a struct of floats and nothing else.
template <typename Value>
class UniqueTable {
public:
    // `most` is the largest number of different values that will be added.
    explicit UniqueTable(size_t most) : buckets_(std::bit_ceil(2 * most + 1), kEmpty) {
        values_.reserve(most);
    }

    int Add(const Value& value) {
        const size_t mask = buckets_.size() - 1;
        for (size_t bucket = Hash(value) & mask;; bucket = (bucket + 1) & mask) {
            int& number = buckets_[bucket];
            if (number == kEmpty) {
                number = CountOf(values_);
                values_.push_back(value);
                return number;
            }
            if (values_[number] == value)
                return number;
        }
    }

    const std::vector<Value>& Values() const { return values_; }

private:
    static constexpr int kEmpty = -1;

    static size_t Hash(const Value& value) {
        uint64_t hash = 0;
        for (const float channel : std::bit_cast<std::array<float, sizeof value / sizeof(float)>>(value)) {
            // Adding zero turns -0 into the 0 that it equals.
            hash = (hash ^ std::bit_cast<uint32_t>(channel + 0.0f)) * 0x9E3779B97F4A7C15;
            hash ^= hash >> 32;
        }
        return hash;
    }

    std::vector<int> buckets_;
    std::vector<Value> values_;
};

}  // namespace qz
