/*
 * Decides whether a file saved from the program's current document reads back as that document.
 * ReadsBackEqual picks a branch by extension and compares in one of two ways. Polygon models,
 * motions, collision maps and movies are compared as records, after allowing for what the format
 * does not keep. The 2D bone models and the 2D and 3D objects are written again instead, and the
 * bytes compared. Adjustments are made on copies, so the open document stays as it is. For polygon
 * models and movies, a mismatch also adds a test failure that lists the differing parts.
 */
#include "base/text.h"
#include "model/formats/qza.h"
#include "model/formats/qzb.h"
#include "model/formats/qzc.h"
#include "model/formats/qzm.h"
#include "model/formats/qzo.h"
#include "model/formats/qzp.h"
#include "model/formats/qzv.h"
#include "model/normals.h"
#include "monkey/random_user.h"

namespace qz {
namespace {

// A document's name is that of its file, which does not hold it.
template <typename Record>
bool EqualWithName(Record read, const Record& current) {
    // The record is taken by value, so only this copy gets the borrowed name.
    read.name = current.name;
    return read == current;
}

// Files hold text in code page 932, where a character without a code becomes '?'.
std::string AsStored(const std::string& text) {
    // Going there and back causes the same loss as the file does; text that the code page can hold
    // comes back unchanged.
    return DecodeCp932(EncodeCp932Lossy(text));
}

// Changes the names in place, so callers pass a copy of the live document's motions.
void StoreNames(std::vector<MotionInfo>& motions) {
    for (MotionInfo& motion : motions)
        motion.name = AsStored(motion.name);
}

// Works in place as well: handed the live model, a mere check would cost its names their
// characters.
void StoreNames(PolyModel& model) {
    for (PolyGroup& group : model.groups)
        group.name = AsStored(group.name);
    for (PolyBone& bone : model.bones)
        bone.name = AsStored(bone.name);
    StoreNames(model.motions);
}

// A key keeps only the channels that its item's kind has a use for. One pasted from an item of another kind
// brings the others along, which nothing reads.
MovieChannels StoredChannels(MovieItemKind kind, const MovieChannels& value) {
    // Channels not named in the initialiser stay at their defaults, and the comparison expects the
    // same from the reader. Here that is the camera target.
    if (HasMedia(kind))
        return {.position = value.position,
                .rotation = value.rotation,
                .scale = value.scale,
                .color = value.color};
    if (kind == MOVIE_ITEM_CAMERA)
        return {.position = value.position, .cameraTarget = value.cameraTarget};
    if (kind == MOVIE_ITEM_SCENE)
        return {.color = value.color};
    // Any other kind keeps no channel, so its keys are told apart only by what lies outside the
    // value, such as frame and number.
    return {};
}

// What opening the movie's file gives back of it.
MovieDocument Stored(MovieDocument movie) {
    // Opening a movie cuts it to the length of a new one, whatever it was saved with.
    movie.length = std::min(movie.length, kNewMovieLength);
    // The movie came by value, so the items, keys and messages changed from here on belong to a
    // copy.
    for (MovieItem& item : movie.items) {
        item.name = AsStored(item.name);
        for (MovieKey& key : item.keys)
            key.value = StoredChannels(item.kind, key.value);
    }
    for (std::string& message : movie.messages)
        message = AsStored(message);
    return movie;
}

// For a record that only its file says what of it matters: the file must hold what the reader makes of it.
template <typename Record>
bool RewritesEqual(const Result<Record>& read, const Record* current, ByteSpan file,
                   Result<Bytes> (*write)(const Record&)) {
    // A missing record or a failed read counts as zero bytes, so that write is not called on
    // nothing.
    const Result<Bytes> written = current ? write(*current) : Result<Bytes>(Bytes());
    const Result<Bytes> rewritten = read ? write(*read) : Result<Bytes>(Bytes());
    // Three byte strings must agree: the current record written now, the file, and the file read
    // and written again. The first match shows that the file holds the current record, the second
    // that the reader loses nothing that the writer stores. A failed write gives false.
    return written && rewritten && *written == Bytes(file.begin(), file.end()) && *rewritten == *written;
}

// Names the parts of a 3D model that differ, for the message.
std::string DifferencesOf(const PolyModelContent& read, const PolyModelContent& current) {
    std::string parts;
    // Each name brings its own leading space, so the list can follow "these differ:" directly, and
    // stays empty when nothing differs.
    const auto compare = [&](const char* name, bool equal) { parts += equal ? "" : std::string(" ") + name; };
    compare("colors", read.colors == current.colors);
    compare("uvs", read.uvs == current.uvs);
    compare("weights", read.weights == current.weights);
    compare("faces", read.faces == current.faces);
    // Stops at the shorter list; a difference in length has already shown up as "faces".
    for (size_t face = 0; face < std::min(read.faces.size(), current.faces.size()); ++face) {
        const PolyFace& a = read.faces[face];
        const PolyFace& b = current.faces[face];
        if (a == b)
            continue;
        // Pairs stand as read/current. The normal and the second "corners" print 1 when they are
        // equal and 0 when not.
        parts += " (face " + std::to_string(face) + ": live " + std::to_string(a.live) + "/" +
                 std::to_string(b.live) + " corners " + std::to_string(a.cornerCount) + "/" +
                 std::to_string(b.cornerCount) + " group " + std::to_string(a.group) + "/" +
                 std::to_string(b.group) + " normal " + std::to_string(a.normal == b.normal) + " corners " +
                 std::to_string(a.corners == b.corners) + ")";
        // Only the first differing face is described, which keeps the message short for a large
        // model.
        break;
    }
    compare("textures", read.textures == current.textures);
    compare("groups", read.groups == current.groups);
    compare("color", read.color == current.color);
    compare("version", read.version == current.version);
    compare("positions", read.positions == current.positions);
    compare("normals", read.normals == current.normals);
    compare("motions", read.motions == current.motions);
    compare("bones", read.bones == current.bones);
    return parts;
}

std::string DifferencesOf(const MovieDocument& read, const MovieDocument& current) {
    std::string parts;
    const auto compare = [&](const std::string& name, bool equal) { parts += equal ? "" : " " + name; };
    compare("version", read.version == current.version);
    compare("length " + std::to_string(read.length) + "/" + std::to_string(current.length),
            read.length == current.length);
    compare("items", read.items == current.items);
    // Items are paired by index, so one missing from the middle can make those after it differ
    // too.
    for (size_t item = 0; item < std::min(read.items.size(), current.items.size()); ++item) {
        const MovieItem& a = read.items[item];
        const MovieItem& b = current.items[item];
        const std::string at = "item " + std::to_string(item) + " ";
        compare(at + "name", a.name == b.name);
        compare(at + "kind", a.kind == b.kind);
        compare(at + "curves", a.curves == b.curves);
        compare(at + "keys", a.keys == b.keys);
        compare(at + "files",
                a.folder == b.folder && a.fileName == b.fileName && a.motionFile == b.motionFile);
        compare(at + "shadow", a.shadowMode == b.shadowMode);
        for (size_t key = 0; key < std::min(a.keys.size(), b.keys.size()); ++key) {
            const MovieKey& x = a.keys[key];
            const MovieKey& y = b.keys[key];
            if (x == y)
                continue;
            // The bracket stays open while the compare calls below add the differing channels, as
            // in " (key 2 frame 30/30 number 2/2 position)".
            parts += " (key " + std::to_string(key) + " frame " + std::to_string(x.frame) + "/" +
                     std::to_string(y.frame) + " number " + std::to_string(x.number) + "/" +
                     std::to_string(y.number);
            compare("position", x.value.position == y.value.position);
            compare("target", x.value.cameraTarget == y.value.cameraTarget);
            compare("rotation", x.value.rotation == y.value.rotation);
            compare("scale", x.value.scale == y.value.scale);
            compare("color", x.value.color == y.value.color);
            parts += ")";
        }
    }
    compare("bgm", read.hasBgm == current.hasBgm && read.bgmName == current.bgmName &&
                       read.bgmPath == current.bgmPath);
    compare("sounds", read.sounds == current.sounds);
    compare("messages", read.messages == current.messages);
    compare("next", read.hasNextMovie == current.hasNextMovie && read.nextMovieName == current.nextMovieName);
    return parts;
}

}  // namespace

// The extension must be in capitals and without a dot, as it is compared exactly.
std::optional<bool> ReadsBackEqual(const std::string& extension, ByteSpan file) {
    if (extension == "QZP") {
        const Result<QzpFile> read = ReadQzp(file);
        if (!CurrentPolyModel())
            return std::nullopt;
        // The reader makes the normals anew from the positions. Nor does the file keep the colour that tints
        // the whole model, or the sizes of the textures' images.
        // A face that is no surface has no normal to keep, and no face keeps the corners past its count.
        PolyModel current = *CurrentPolyModel();
        // Must come before the loop below, which clears the normals of faces that are no surface
        // and so has the last word on them.
        ComputePolyModelNormals(current);
        StoreNames(current);
        for (PolyFace& face : current.faces) {
            if (!face.IsSurface())
                face.normal = {};
            std::fill(face.corners.begin() + face.cornerCount, face.corners.end(), PolyFaceCorner{});
        }
        // A failed read leaves empty content to work on; the result is still false, as it also
        // asks for `read`.
        PolyModelContent stored = read ? PolyModelContent(read->model) : PolyModelContent();
        stored.color = current.color;
        for (size_t texture = 0; texture < std::min(stored.textures.size(), current.textures.size());
             ++texture)
            stored.textures[texture].size = current.textures[texture].size;
        // The two arguments differ in type, so the record type is named instead of deduced.
        const bool equal = read && EqualWithName<PolyModelContent>(stored, current);
        // A file that cannot be read has no parts to list and gives false without this message.
        if (read && !equal)
            ADD_FAILURE() << "these differ:" << DifferencesOf(stored, current);
        return equal;
    }
    if (extension == "QZM") {
        if (!CurrentPolyModel())
            return std::nullopt;
        // ReadQzm fills a model that already exists. The copy starts without motions and sounds,
        // so that those compared below come from the file and not from the document.
        PolyModel read = *CurrentPolyModel();
        read.motions.clear();
        read.sounds.clear();
        std::vector<MotionInfo> motions = CurrentPolyModel()->motions;
        StoreNames(motions);
        // The read has to stand first, since it fills the record that the other two conditions
        // look at.
        return ReadQzm(file, read) && read.motions == motions && read.sounds == CurrentPolyModel()->sounds;
    }
    if (extension == "QZC") {
        const Result<CollisionMap> read = ReadQzc(file);
        return read && EqualWithName(*read, CurrentScene().collisionMap);
    }
    if (extension == "QZV") {
        Result<MovieDocument> read = ReadQzv(file);
        // Only the current movie is reduced; the one read is expected to be in that form already.
        const MovieDocument current = Stored(CurrentScene().movie);
        // Without its flag, the music's name and path are not stored.
        if (read && !current.hasBgm) {
            read->bgmName = current.bgmName;
            read->bgmPath = current.bgmPath;
        }
        const bool equal = read && EqualWithName(*read, current);
        if (read && !equal)
            ADD_FAILURE() << "these differ:" << DifferencesOf(*read, current);
        return equal;
    }
    if (extension == "QZB") {
        if (!CurrentBoneModel2D())
            return std::nullopt;
        // The cast gives the pointer the plain record type, since the template must deduce the
        // same type from each argument.
        return RewritesEqual(ReadQzb(file), static_cast<const BoneModel2D*>(CurrentBoneModel2D()), file,
                             WriteQzb);
    }
    if (extension == "QZA") {
        if (!CurrentObject2D())
            return std::nullopt;
        return RewritesEqual(ReadQza(file), static_cast<const Object2D*>(CurrentObject2D()), file, WriteQza);
    }
    if (extension == "QZO") {
        if (!CurrentObject3D())
            return std::nullopt;
        return RewritesEqual(ReadQzo(file), static_cast<const Object3D*>(CurrentObject3D()), file, WriteQzo);
    }
    return std::nullopt;
}

}  // namespace qz
