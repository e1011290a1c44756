/*
 * Supplies what a random user feeds to the program: contents for files named in a dialog and texts
 * for edit fields. The contents start from the samples of the fuzz targets, which TargetFor
 * matches to an extension. Empty Bytes are a normal result, also when there is no target or
 * sample.
 */
#include <algorithm>
#include <map>

#include "fuzz/target.h"
#include "monkey/random_user.h"

namespace qz {
namespace {

// The reader whose samples fit a file of that extension.
std::string TargetFor(std::string extension) {
    std::ranges::transform(extension, extension.begin(), [](char letter) { return std::toupper(letter); });
    static const std::map<std::string, std::string> kTargets{
        {"QZP", "qzp"}, {"QZM", "qzm"},    {"QZB", "qzb"}, {"QZA", "qza"},   {"QZO", "qzo"},
        {"QZC", "qzc"}, {"QZV", "qzv"},    {"QZI", "qzi"}, {"WAV", "wav"},   {"MID", "midi"},
        {"ASX", "asx"}, {"TXT", "script"}, {"X", "x"},     {"MX", "mx"},     {"LWO", "lwo"},
        {"MQO", "mqo"}, {"ROK", "rok"},    {"DXF", "dxf"}, {"BMP", "image"}, {"PNG", "image"},
    };
    // An extension outside the table, "*" included, counts as an image.
    const auto found = kTargets.find(extension);
    return found == kTargets.end() ? "image" : found->second;
}

Bytes SampleOf(const FuzzTarget& target, std::mt19937& random) {
    const std::vector<Bytes> samples = target.samples();
    return samples.empty() ? Bytes() : samples[random() % samples.size()];
}

const FuzzTarget* Named(const std::string& name) {
    const auto found = std::ranges::find(AllFuzzTargets(), name, &FuzzTarget::name);
    return found == AllFuzzTargets().end() ? nullptr : &*found;
}

}  // namespace

Bytes GoodFile(const std::string& extension, std::mt19937& random) {
    const FuzzTarget* target = Named(TargetFor(extension));
    return target ? SampleOf(*target, random) : Bytes();
}

Bytes WrongFile(const std::string& extension, std::mt19937& random) {
    const std::vector<FuzzTarget>& targets = AllFuzzTargets();
    const FuzzTarget& other = targets[random() % targets.size()];
    // When the draw hits the fitting reader the file is empty instead, so it never holds that
    // reader's own sample.
    return other.name == TargetFor(extension) ? Bytes() : SampleOf(other, random);
}

Bytes DamagedFile(const std::string& extension, std::mt19937& random) {
    Bytes file = GoodFile(extension, random);
    // An empty file has no byte to change, and the remainders below would divide by zero.
    if (file.empty())
        return file;
    if (random() % 2) {
        // At least one byte is lost, since the remainder is below the old size.
        file.resize(random() % file.size());
        return file;
    }
    // One to eight changes that keep the length; they may hit the same byte twice.
    for (int change = 0, changes = 1 + static_cast<int>(random() % 8); change < changes; ++change)
        file[random() % file.size()] = static_cast<uint8_t>(random());
    return file;
}

const std::vector<std::string>& OddTexts() {
    // The whole numbers straddle the limits of a 32-bit int: 2147483647 still fits, 2147483648 and
    // -2147483649 do not. In Shift_JIS the characters ソ, 表 and 能 end in the byte of a backslash.
    static const std::vector<std::string> kTexts{
        "",
        "0",
        "-0",
        "1",
        "-1",
        "3.5",
        "-2.25",
        "1,5",
        "1e9",
        "-1e38",
        "1e-40",
        "2147483647",
        "2147483648",
        "-2147483649",
        "99999999999999999999",
        "0x10",
        "nan",
        "inf",
        "   ",
        "abc",
        "%s%n%d",
        "..\\..\\a",
        "/tmp",
        "１２３",
        "ソ表能",
        "名前 ｶﾅ",
        "😀",
        std::string(300, '9'),
        std::string(200, 'a') + "あ",
        "line\none",
        "\t",
    };
    return kTexts;
}

}  // namespace qz
