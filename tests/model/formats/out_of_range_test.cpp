/*
 * Plants impossible motion lengths and colour channels in sample files and checks that the file
 * still loads, with a default in place of the bad value only. Replaced finds a known run of bytes,
 * such as a flag, a name and a length, and puts back the same run with one or two values changed.
 * Since the same field is laid out differently in some formats and versions, each test repeats its
 * change across them. Both tests also check that the values at the ends of the valid range are
 * kept.
 */
#include <limits>

#include <gmock/gmock.h>

#include "model/formats/qza.h"
#include "model/formats/qzb.h"
#include "model/formats/qzm.h"
#include "model/formats/qzo.h"
#include "model/formats/qzp.h"
#include "model/formats/qzv.h"
#include "model/formats/sample_files.h"

namespace qz {
namespace {

constexpr std::string_view kWalk = "\x95\xE0\x82\xAD";  // 歩く, the first motion of the samples.

// Lengths that no motion list makes, and a colour channel of each kind that no colour dialog makes.
constexpr int kBadLengths[] = {std::numeric_limits<int32_t>::min(), -1, kMaxMotionLength + 1,
                               std::numeric_limits<int32_t>::max()};
// -0.5 and 255.5 lie just outside the range from 0 to 255, where a check made after rounding down
// or cutting off the fraction could miss them. The huge values and infinity do not fit an int, so
// they must be caught before any conversion.
constexpr float kBadReals[] = {3e38f, -3e38f, -0.5f, 255.5f, std::numeric_limits<float>::infinity()};
constexpr int kBadIntegers[] = {-1, 256, std::numeric_limits<int32_t>::min()};

TEST(OutOfRange, AMotionLengthThatNoEditorMakesLoadsAsANewMotionsLength) {
    constexpr int kDefault = MotionInfo{}.length;
    for (const int length : kBadLengths) {
        SCOPED_TRACE(length);
        // The flag and the name around the length make the run long enough to hit the length and
        // not some other 40.
        const Bytes walk = Lay(1, kWalk, 40);
        const Bytes badWalk = Lay(1, kWalk, length);
        EXPECT_EQ(ReadQzp(Replaced(SampleQzp(), walk, badWalk))->model.motions.at(0).length, kDefault);
        EXPECT_EQ(ReadQzb(Replaced(SampleQzb(), walk, badWalk))->motions.at(0).length, kDefault);
        EXPECT_EQ(ReadQza(Replaced(SampleQza(), walk, badWalk))->motions.at(0).length, kDefault);
        EXPECT_EQ(ReadQzo(Replaced(SampleQzo(), walk, badWalk))->motions.at(0).length, kDefault);

        PolyModel model;
        // Here a 0 stands between the name and the length, and no flag is part of the run, so the
        // pattern differs from the one above.
        ASSERT_TRUE(ReadQzm(Replaced(SampleQzm(), Lay(kWalk, 0, 40), Lay(kWalk, 0, length)), model));
        EXPECT_EQ(model.motions.at(0).length, kDefault);
        const QzpFile old = *ReadQzp(Replaced(SampleQzp(2003030), Lay(kWalk, 0, 40), Lay(kWalk, 0, length)));
        EXPECT_EQ(old.model.motions.at(0).length, kDefault);
        // The old flip book has no motion name to search for, so the 3 after the length marks the
        // place.
        EXPECT_EQ(ReadQza(Replaced(SampleQza(2003000), Lay(45, 3), Lay(length, 3)))->motions.at(0).length,
                  kDefault);
    }
    const Bytes longest = Replaced(SampleQzp(), Lay(1, kWalk, 40), Lay(1, kWalk, kMaxMotionLength));
    // The limit itself is still valid, and so is 0 below: only lengths outside that closed range
    // are replaced.
    EXPECT_EQ(ReadQzp(longest)->model.motions.at(0).length, kMaxMotionLength);
    EXPECT_EQ(ReadQzp(Replaced(SampleQzp(), Lay(1, kWalk, 40), Lay(1, kWalk, 0)))->model.motions.at(0).length,
              0);
}

TEST(OutOfRange, AColourChannelThatNoEditorMakesLoadsAsANewRecordsChannel) {
    for (const float channel : kBadReals) {
        SCOPED_TRACE(channel);
        const Bytes vertexColor = Lay(10.f, 20.f, 30.f, 40.f);
        // The first and last channels are bad and the middle ones good, so the expected 255, 20,
        // 30, 255 shows that a channel is replaced on its own and does not take the whole colour
        // with it.
        const Bytes badVertexColor = Lay(channel, 20.f, 30.f, channel);
        const PolyModel model = ReadQzp(Replaced(SampleQzp(), vertexColor, badVertexColor))->model;
        EXPECT_EQ(model.colors.at(0), (Color{255, 20, 30, 255}));
        // A group's own default is grey, as a new group shows.
        const Bytes groupColor = Lay(11.f, 12.f, 13.f, 14.f);
        const Bytes badGroupColor = Lay(11.f, channel, 13.f, channel);
        const Color grey = PolyGroup{}.color;
        ASSERT_EQ(grey, (Color{200, 200, 200, 255}));
        const PolyModel grouped = ReadQzp(Replaced(SampleQzp(), groupColor, badGroupColor))->model;
        // The bad green falls back to 200 and the bad alpha to 255. A reader that used one
        // fallback for all colours would give a green of 255 here.
        EXPECT_EQ(grouped.groups.at(0).color, (Color{11, grey.g, 13, grey.a}));
        EXPECT_EQ(ReadQzb(Replaced(SampleQzb(), groupColor, badGroupColor))->groups.at(0).color,
                  (Color{11, grey.g, 13, grey.a}));
        EXPECT_EQ(ReadQzb(Replaced(SampleQzb(), vertexColor, badVertexColor))->colors.at(0),
                  (Color{255, 20, 30, 255}));
        const MovieDocument movie = *ReadQzv(Replaced(SampleQzv(), vertexColor, badVertexColor));
        EXPECT_EQ(movie.items.at(0).keys.at(0).value.color, (Color{255, 20, 30, 255}));
        const QzpFile old = *ReadQzp(Replaced(SampleQzp(2003030), Lay(91.f), Lay(channel)));
        EXPECT_EQ(old.model.color, (Color{255, 92, 93, 94}));
    }
    for (const int channel : kBadIntegers) {
        SCOPED_TRACE(channel);
        const PolyModel model = ReadQzp(Replaced(SampleQzp(), Lay(21, 22, 23), Lay(21, channel, 23)))->model;
        // Only the bad middle channel takes the default. 21 and 23 stay as stored.
        EXPECT_EQ(model.groups.at(0).specularColor, (Rgba{21, PolyGroup{}.specularColor.g, 23}));
        const Object2D object =
            *ReadQza(Replaced(SampleQza(), Lay(10, 20, 30, 40), Lay(channel, 20, 30, 40)));
        EXPECT_EQ(object.parts.at(1).tracks[0].at(0).value.color, (Rgba{255, 20, 30, 40}));
    }
    const PolyModel edge = ReadQzp(Replaced(SampleQzp(), Lay(10.f, 20.f), Lay(0.f, 255.f)))->model;
    EXPECT_EQ(edge.colors.at(0), (Color{0, 255, 30, 40})) << "0 and 255 are channels that an editor makes";
}

}  // namespace
}  // namespace qz
