/*
 * Pins down the edge cases of ByteReader and ByteWriter: reads past the end, counts that claim too
 * much, and text too long for its field.
 */
#include <gtest/gtest.h>

#include "base/byte_reader.h"
#include "base/byte_writer.h"

namespace qz {
namespace {

TEST(ByteReader, AFailureSticks) {
    const Bytes bytes{1, 2, 3};
    ByteReader in(bytes);
    // Four bytes are asked of three, so the read fails; U8 then gives 0 although unread bytes
    // would have sufficed.
    EXPECT_EQ(in.I32(), 0);
    EXPECT_EQ(in.U8(), 0);
    EXPECT_FALSE(in.Ok());
}

TEST(ByteReader, ACountMustFitItsLimitAndTheFile) {
    const auto accepts = [](const Bytes& bytes, int limit, size_t entryBytes) {
        ByteReader in(bytes);
        return in.Count(limit, entryBytes) > 0 && in.Ok();
    };
    // The first four bytes hold the count 2 and two bytes follow. Entries of one byte fit exactly,
    // while entries of two would need four.
    EXPECT_TRUE(accepts({2, 0, 0, 0, 9, 9}, 2, 1));
    EXPECT_FALSE(accepts({2, 0, 0, 0, 9, 9}, 1, 1));
    EXPECT_FALSE(accepts({2, 0, 0, 0, 9, 9}, 2, 2));
    EXPECT_FALSE(accepts({255, 255, 255, 255}, 2, 0));
}

TEST(ByteWriter, CutsACaptionButRefusesToCutAFileName) {
    ByteWriter caption;
    caption.Text("ソ表", 4);
    EXPECT_EQ(*caption.Finish(), (Bytes{2, 0, 0, 0, 0x83, 0x5C}));

    ByteWriter reference;
    reference.FileName("ソ表", 4);
    EXPECT_EQ(reference.Finish().Error(), (FileError{.fault = FileFault::UNSTORABLE_NAME, .name = "ソ表"}));
}

}  // namespace
}  // namespace qz
