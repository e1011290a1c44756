/*
 * Reads arbitrary bytes as settings and checks that one write and read settles them, so a second
 * write gives the same bytes.
 */
#include <gtest/gtest.h>

#include "fuzz/target.h"
#include "shell/default_layout.h"
#include "shell/sample_settings.h"

namespace qz {
namespace {

void ExerciseSettings(ByteSpan file) {
    const AppSettings defaults = DefaultSettings({0, 40, 1024, 728}, {0, 0, 640, 528});
    const AppSettings settings = ReadSettings(file, defaults);
    // Whatever the bytes hold, the main view stays at its default.
    EXPECT_EQ(settings.views[kMainView], defaults.views[kMainView]);
    const Bytes written = WriteSettings(settings);
    EXPECT_EQ(WriteSettings(ReadSettings(written, defaults)), written);
}

const FuzzTargets kTargets{
    {"settings", [] { return std::vector<Bytes>{SampleSettings()}; }, ExerciseSettings}};

}  // namespace
}  // namespace qz
