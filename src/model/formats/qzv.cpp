/*
 * Reads and writes a movie: its items with their keys, then the media of those items that have
 * some, then sounds, messages and the link to the next movie. An item's kind decides which fields
 * its keys hold and whether it has a media record, and nothing else in the file marks them. Each
 * Read function and its Write counterpart must therefore branch alike and keep the same order.
 */
#include "model/formats/qzv.h"

#include "base/text.h"
#include "model/formats/fields.h"
#include "model/formats/file_header.h"

namespace qz {
namespace {

constexpr FileFormat kQzv{.magic = "QZV", .oldest = 2004001, .newest = kMovieVersion};

// A key stores only the channels that its item's kind has a use for.
MovieKey ReadKey(ByteReader& in, MovieItemKind kind) {
    // Frame and number are stored for every kind; the channels that a kind does not store keep
    // their defaults.
    MovieKey key{in.I32(), in.I32()};
    if (HasMedia(kind)) {
        key.value = {.position = ReadVec3(in),
                     .rotation = ReadVec3(in),
                     .scale = ReadVec3(in, kUnitScale),
                     .color = ReadColor(in)};
    } else if (kind == MOVIE_ITEM_CAMERA) {
        key.value = {.position = ReadVec3(in), .cameraTarget = ReadVec3(in)};
    } else if (kind == MOVIE_ITEM_SCENE) {
        key.value.color = ReadColor(in);
    }
    return key;
}

// The branches must match those of ReadKey. One channel too many or too few would shift everything
// after it.
void WriteKey(ByteWriter& out, const MovieKey& key, MovieItemKind kind) {
    const MovieChannels& value = key.value;
    WriteFields(out, key.frame, key.number);
    if (HasMedia(kind))
        WriteFields(out, value.position, value.rotation, value.scale, value.color);
    else if (kind == MOVIE_ITEM_CAMERA)
        WriteFields(out, value.position, value.cameraTarget);
    else if (kind == MOVIE_ITEM_SCENE)
        WriteFields(out, value.color);
}

MovieItem ReadItem(ByteReader& in) {
    MovieItem item{.name = ReadOptionalText(in, kShortField)};
    // The count stands before the kind and the curve flags, but the keys come after them and can't
    // be read until the kind is known.
    const int keyCount = ReadOpenCount(in);
    item.kind = in.Number<MovieItemKind>();
    item.curves = {in.Flag(), in.Flag(), in.Flag()};
    item.keys = ReadList(in, keyCount, [&](ByteReader&) { return ReadKey(in, item.kind); });
    return item;
}

void WriteItem(ByteWriter& out, const MovieItem& item) {
    out.Text(item.name, kShortField);
    WriteCount(out, item.keys);
    WriteFields(out, item.kind, item.curves.move, item.curves.rotation, item.curves.scale);
    for (const MovieKey& key : item.keys)
        WriteKey(out, key, item.kind);
}

ShadowMode ReadShadowMode(ByteReader& in) {
    using enum ShadowMode;
    const auto mode = in.Number<ShadowMode>();
    // A number other than these three becomes NONE, so a strange mode does not refuse the file.
    return mode == PLANAR || mode == PLANAR_DIRECTED || mode == STENCIL ? mode : NONE;
}

void ReadMedia(ByteReader& in, MovieItem& item) {
    // Folder, file name and motion file, in the order that WriteMedia uses.
    for (std::string* name : {&item.folder, &item.fileName, &item.motionFile})
        *name = ReadOptionalText(in, kShortField);
    item.shadowMode = ReadShadowMode(in);
}

void WriteMedia(ByteWriter& out, const MovieItem& item) {
    for (const std::string* name : {&item.folder, &item.fileName, &item.motionFile})
        out.FileName(*name, kShortField);
    WriteField(out, item.shadowMode);
}

// Entry 0 of the sounds and of the messages is counted, but not stored.
template <typename Entry>
std::span<Entry> StoredEntries(std::span<Entry> list) {
    // An empty list has no entry 0 to leave out, and subspan(1) would go past its end. A count of
    // 3 gives entries 1 and 2.
    return list.empty() ? list : list.subspan(1);
}

void ReadSoundsAndMessages(ByteReader& in, MovieDocument& movie) {
    movie.hasBgm = in.Flag();
    // The name and path are in the file only when the flag is set.
    if (movie.hasBgm) {
        movie.bgmName = ReadOptionalText(in, kShortField);
        movie.bgmPath = ReadOptionalText(in, kLongField);
    }
    movie.sounds.resize(in.Count(kMaxMovieSounds));
    for (MovieSound& sound : StoredEntries(std::span(movie.sounds)))
        sound = {ReadOptionalText(in, kLongField), ReadOptionalText(in, kLongField)};
    movie.messages.resize(in.Count(kMaxMovieMessages));
    for (std::string& message : StoredEntries(std::span(movie.messages)))
        message = ReadOptionalText(in, kLongField);
}

void WriteSoundsAndMessages(ByteWriter& out, const MovieDocument& movie) {
    out.Flag(movie.hasBgm);
    if (movie.hasBgm) {
        out.Text(movie.bgmName, kShortField);
        out.FileName(movie.bgmPath, kLongField);
    }
    WriteCount(out, movie.sounds);
    for (const MovieSound& sound : StoredEntries(std::span(movie.sounds))) {
        out.FileName(sound.folder, kLongField);
        out.FileName(sound.path, kLongField);
    }
    WriteCount(out, movie.messages);
    for (const std::string& message : StoredEntries(std::span(movie.messages)))
        out.Text(message, kLongField);
}

// Some files go on with each item's name and shadow mode once more. They may stop anywhere in that, so it is
// read through a copy of the reader, whose failure does not refuse the file.
void ReadTrailer(ByteReader in, std::vector<MovieItem>& items) {
    for (MovieItem& item : items) {
        // An empty name leaves the one that the item already has.
        if (std::string name = ReadOptionalText(in, kShortField); !name.empty())
            item.name = std::move(name);
        // A failed read must not overwrite the mode from the media record, so the reader is
        // checked after the read and before the assignment.
        if (const ShadowMode mode = ReadShadowMode(in); in.Ok())
            item.shadowMode = mode;
    }
}

void ReadQzvBody(ByteReader& in, MovieDocument& movie) {
    // A length of 0 or -5 becomes 1, and one above kNewMovieLength is cut to it.
    movie.length = std::clamp(in.I32(), 1, kNewMovieLength);
    movie.items = ReadList(in, in.Count(kMaxMovieItems), ReadItem);
    // The media records stand together after the last item, not beside their items, hence the
    // second pass here and in WriteQzv.
    for (MovieItem& item : movie.items) {
        if (HasMedia(item.kind))
            ReadMedia(in, item);
    }
    ReadSoundsAndMessages(in, movie);
    movie.hasNextMovie = in.Flag();
    movie.nextMovieName = ReadOptionalText(in, kShortField);
    // Has to come last: it works on a copy, so the position of this reader does not move past the
    // trailer.
    ReadTrailer(in, movie.items);
}

}  // namespace

FileCheck QzvCheck() {
    return HeaderCheck(kQzv);
}

Result<MovieDocument> ReadQzv(ByteSpan file) {
    return ReadRecord<MovieDocument>(file, kQzv, {{kMovieVersion, ReadQzvBody}});
}

Result<Bytes> WriteQzv(const MovieDocument& movie) {
    ByteWriter out;
    WriteHeader(out, kQzv, kMovieVersion);
    out.I32(movie.length);
    WriteCount(out, movie.items);
    for (const MovieItem& item : movie.items)
        WriteItem(out, item);
    for (const MovieItem& item : movie.items) {
        if (HasMedia(item.kind))
            WriteMedia(out, item);
    }
    WriteSoundsAndMessages(out, movie);
    out.Flag(movie.hasNextMovie);
    out.FileName(movie.nextMovieName, kShortField);
    // No trailer is written; the reader takes a file that ends here.
    return FinishWriting(out, ReadQzv);
}

}  // namespace qz
