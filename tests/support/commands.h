#pragma once

#include <array>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "base/paths.h"

namespace qz {

// For the shell. The tests' paths have no apostrophe in them.
inline std::string Quoted(const Path& path) {
    return "'" + path.native() + "'";
}

// What a shell command prints. One that fails, fails the test.
inline std::string OutputOf(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    while (const size_t count = pipe ? std::fread(buffer.data(), 1, buffer.size(), pipe) : 0)
        output.append(buffer.data(), count);
    EXPECT_TRUE(pipe && pclose(pipe) == 0) << command;
    return output;
}

}  // namespace qz
