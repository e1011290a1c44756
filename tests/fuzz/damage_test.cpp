/*
 * Runs each registered fuzz target on its good samples and then on damaged copies of them.
 */
#include "support/damage.h"

#include <gtest/gtest.h>

#include "fuzz/target.h"

namespace qz {
namespace {

using DamagedFiles = testing::TestWithParam<FuzzTarget>;

TEST_P(DamagedFiles, AreRefusedOrSafeToUse) {
    const std::vector<Bytes> samples = GetParam().samples();
    ASSERT_FALSE(samples.empty());
    for (size_t sample = 0; sample < samples.size(); ++sample) {
        SCOPED_TRACE("sample " + std::to_string(sample));
        GetParam().exercise(samples[sample]);
        ForEachDamagedCopy(samples[sample], GetParam().exercise);
    }
}

// GoogleTest calls this generator from InitGoogleTest, after the static constructors have filled
// the target list. It needs a unique name for each test.
INSTANTIATE_TEST_SUITE_P(, DamagedFiles, testing::ValuesIn(AllFuzzTargets()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace qz
