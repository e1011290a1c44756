/*
 * Converts 2D objects, made of images, motions and a tree of parts, from and to QZA bytes. The
 * version picks the body reader: the oldest holds a flat list of images and keys, and the later
 * two share ReadPartTree. WriteQza puts out only the newest version. The pivots travel in
 * overlapping runs among the image names, so ReadImages and WriteImages must agree on the layout
 * of the sequence. Part 0 is the root, which is counted but not stored.
 */
#include "model/formats/qza.h"

#include "model/formats/file_header.h"
#include "model/formats/motion_fields.h"

namespace qz {
namespace {

constexpr FileFormat kQza{.magic = "QZA", .oldest = 2003000, .newest = kObject2DVersion};

// Every image's pivot x, every image's pivot y, the part count and the parts' parents. An image stores two
// runs of this sequence, each starting at a value of its own and as long as its name has bytes.
using PivotSequence = std::array<int32_t, 2 * kMaxObject2DImages + 1 + kMaxObject2DParts>;
constexpr int kFirstPivotY = kMaxObject2DImages;
constexpr int kPartCountAt = 2 * kMaxObject2DImages;

void ReadImages(ByteReader& in, Object2D& object) {
    // The last run starts at 2 * kMaxObject2DImages - 1 and has up to kShortField - 1 values, so
    // it can reach past the pivots into the part entries. The array holds it only while
    // kShortField is at most kMaxObject2DParts + 3.
    PivotSequence sequence{};
    object.images.resize(in.Count(kMaxObject2DImages));
    for (int image = 0; image < CountOf(object.images); ++image) {
        const int length = in.Count(kShortField - 1);
        object.images[image].name = in.FixedText(length);
        for (const int start : {image, kFirstPivotY + image})
            std::generate_n(sequence.begin() + start, length, [&] { return in.I32(); });
    }
    // Pivots are taken once all runs are in, because the runs overlap: with a name of three bytes,
    // image 0 also fills the x of images 1 and 2. An image without a name has no run of its own,
    // so its pivot comes from the run of another or stays 0.
    for (int image = 0; image < CountOf(object.images); ++image)
        object.images[image].pivot = {sequence[image], sequence[kFirstPivotY + image]};
}

void WriteImages(ByteWriter& out, const Object2D& object) {
    PivotSequence sequence{};
    for (int image = 0; image < CountOf(object.images); ++image) {
        sequence[image] = object.images[image].pivot.x;
        sequence[kFirstPivotY + image] = object.images[image].pivot.y;
    }
    sequence[kPartCountAt] = CountOf(object.parts);
    for (int part = 0; part < CountOf(object.parts); ++part)
        sequence[kPartCountAt + 1 + part] = ParentOf(object.parts, part);

    WriteCount(out, object.images);
    for (int image = 0; image < CountOf(object.images); ++image) {
        const std::string& name = object.images[image].name;
        out.FileName(name, kShortField);
        // The reader takes as many integers as the stored name has bytes, so the length is counted
        // in CP932: 新規 gives runs of four values, though it has six bytes in UTF-8.
        for (const int start : {image, kFirstPivotY + image})
            WriteList(out, std::span(sequence).subspan(start, std::min(Cp932Length(name), kShortField - 1)));
    }
}

PartState2D ReadPartState(ByteReader& in) {
    const Rgba kColor = PartState2D{}.color;
    return {in.Flag(),
            ReadTransform2D(in),
            in.I32(),
            {ReadChannel(in, kColor.r), ReadChannel(in, kColor.g), ReadChannel(in, kColor.b),
             ReadChannel(in, kColor.a)}};
}

void WritePartState(ByteWriter& out, const PartState2D& state) {
    WriteFields(out, state.visible, state.transform, state.image);
    for (const uint8_t channel : {state.color.r, state.color.g, state.color.b, state.color.a})
        out.I32(channel);
}

// Versions 2004000 and 2004050, of which only the later one names its parts.
void ReadPartTree(ByteReader& in, Object2D& object) {
    ReadImages(in, object);
    const int motionCount = ReadMotions(in, object.motions);
    // The count includes the root, so a count of 3 is followed by two parts, and a count of 0
    // still leaves the root in place.
    object.parts.resize(std::max(in.Count(kMaxObject2DParts), 1));
    for (Object2DPart& part : std::span(object.parts).subspan(1)) {
        if (!in.Flag())
            continue;
        if (object.version == kObject2DVersion)
            part.name = in.Text(kShortField);
        part.parent = in.Index(kMaxObject2DParts);
        part.tracks = ReadTracks(in, motionCount, ReadPartState);
    }
    SettleParents(in, object.parts);
}

// A flip-book, whose images are numbered from 1 after an entry that stands for none.
void ReadQzaV2003000(ByteReader& in, Object2D& object) {
    object.images = ReadList(in, in.Count(kMaxObject2DImages + 1),
                             [](ByteReader& from) { return Object2DImage{from.Text(kShortField)}; });
    if (!object.images.empty())
        object.images.erase(object.images.begin());
    // A fresh object must already have a motion and two parts, as nothing here adds them.
    object.motions[0].length = ReadMotionLength(in);
    object.parts[1].tracks.Edit(0) = ReadList(in, ReadOpenCount(in), [](ByteReader& from) {
        const int frame = from.I32();
        const int number = from.I32();
        // The numbers follow the erased first entry, so 3 becomes index 2.
        return PartKey2D{frame, {.image = number > 0 ? number - 1 : number}};
    });
}

}  // namespace

FileCheck QzaCheck() {
    return HeaderCheck(kQza);
}

Result<Object2D> ReadQza(ByteSpan file) {
    return ReadRecord<Object2D>(
        file, kQza, {{2003000, ReadQzaV2003000}, {2004000, ReadPartTree}, {2004050, ReadPartTree}});
}

bool StoresPivots(const Object2D& object) {
    // Version 2004000 gives false as well, although ReadPartTree fills its pivots.
    return object.version >= kObject2DVersion;
}

Result<Bytes> WriteQza(const Object2D& object) {
    // Must come before WriteImages, which indexes an array of fixed size by image and part.
    if (CountOf(object.images) > kMaxObject2DImages || CountOf(object.parts) > kMaxObject2DParts)
        return FileError{FileFault::CANNOT_WRITE};
    ByteWriter out;
    WriteHeader(out, kQza, kObject2DVersion);
    WriteImages(out, object);
    WriteMotions(out, object.motions);
    WriteCount(out, object.parts);
    for (int part = 1; part < CountOf(object.parts); ++part) {
        out.Flag(true);
        out.Text(object.parts[part].name, kShortField);
        out.I32(ParentOf(object.parts, part));
        WriteTracks(out, object.parts[part].tracks, CountOf(object.motions), WritePartState);
    }
    return FinishWriting(out, ReadQza);
}

}  // namespace qz
