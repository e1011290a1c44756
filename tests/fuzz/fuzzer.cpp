// One libFuzzer program for all readers; scripts/fuzz drives it.
//
//   fuzzer --seed=FOLDER                     writes each target's samples to FOLDER/<target>/
//   fuzzer --target=NAME [OPTION | FILE]...  fuzzes that target, or runs it on the given files

#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/format.h"
#include "base/numbers.h"
#include "fuzz/target.h"

namespace qz {
namespace {

const FuzzTarget* chosenTarget = nullptr;

bool WriteSeeds(const Path& corpus) {
    for (const FuzzTarget& target : AllFuzzTargets()) {
        std::filesystem::create_directories(corpus / target.name);
        const std::vector<Bytes> samples = target.samples();
        for (int sample = 0; sample < CountOf(samples); ++sample) {
            if (!SaveFile(corpus / target.name / Format("sample-%d", sample), samples[sample]))
                return false;
        }
    }
    return true;
}

void Start(std::string_view option) {
    if (const std::string_view seed = "--seed="; option.starts_with(seed))
        std::exit(WriteSeeds(option.substr(seed.size())) ? EXIT_SUCCESS : EXIT_FAILURE);
    for (const FuzzTarget& target : AllFuzzTargets()) {
        if (option == "--target=" + target.name) {
            chosenTarget = &target;
            return;
        }
    }
    std::cerr << "The first argument must be --seed=FOLDER or one of:\n";
    for (const FuzzTarget& target : AllFuzzTargets())
        std::cerr << "  --target=" << target.name << '\n';
    std::exit(EXIT_FAILURE);
}

}  // namespace
}  // namespace qz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    testing::InitGoogleTest();
    qz::Start(*argc > 1 ? (*argv)[1] : "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qz::chosenTarget->exercise({data, size});
    if (testing::Test::HasFailure())
        std::abort();
    return 0;
}
