#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace qz {

// A reader of untrusted files. The tests give it damaged copies of its samples, and scripts/fuzz starts from
// the same samples.
struct FuzzTarget {
    std::string name;  // Letters and digits.
    // Small, good files. Any tests/**/sample_*.cpp may supply them.
    std::function<std::vector<Bytes>()> samples;
    // Reads the file and, when it loads, uses the result as the program would. A failed EXPECT is a finding.
    std::function<void(ByteSpan)> exercise;
};

inline std::vector<FuzzTarget>& AllFuzzTargets() {
    static std::vector<FuzzTarget> targets;
    return targets;
}

// A constant of this type in a file of targets/ is all that it takes to add readers.
struct FuzzTargets {
    FuzzTargets(std::initializer_list<FuzzTarget> targets) {
        AllFuzzTargets().insert(AllFuzzTargets().end(), targets);
    }
};

}  // namespace qz
