#include "model/formats/qza.h"
#include "model/formats/qzb.h"
#include "model/formats/qzc.h"
#include "model/formats/qzm.h"
#include "model/formats/qzo.h"
#include "model/formats/qzp.h"
#include "model/formats/qzv.h"
#include "monkey/random_user.h"

namespace qz {
namespace {

// A document's name is that of its file, which does not hold it.
template <typename Record>
bool EqualWithName(Record read, const Record& current) {
    read.name = current.name;
    return read == current;
}

// For a record that only its file says what of it matters: the file must hold what the reader makes of it.
template <typename Record>
bool RewritesEqual(const Result<Record>& read, const Record* current, ByteSpan file,
                   Result<Bytes> (*write)(const Record&)) {
    const Result<Bytes> written = current ? write(*current) : Result<Bytes>(Bytes());
    const Result<Bytes> rewritten = read ? write(*read) : Result<Bytes>(Bytes());
    return written && rewritten && *written == Bytes(file.begin(), file.end()) && *rewritten == *written;
}

}  // namespace

std::optional<bool> ReadsBackEqual(const std::string& extension, ByteSpan file) {
    if (extension == "QZP") {
        const Result<QzpFile> read = ReadQzp(file);
        if (!CurrentPolyModel())
            return std::nullopt;
        return read && EqualWithName<PolyModelContent>(read->model, *CurrentPolyModel());
    }
    if (extension == "QZM") {
        if (!CurrentPolyModel())
            return std::nullopt;
        PolyModel read = *CurrentPolyModel();
        read.motions.clear();
        read.sounds.clear();
        return ReadQzm(file, read) && read.motions == CurrentPolyModel()->motions &&
               read.sounds == CurrentPolyModel()->sounds;
    }
    if (extension == "QZC") {
        const Result<CollisionMap> read = ReadQzc(file);
        return read && EqualWithName(*read, CurrentScene().collisionMap);
    }
    if (extension == "QZV") {
        const Result<MovieDocument> read = ReadQzv(file);
        return read && EqualWithName(*read, CurrentScene().movie);
    }
    if (extension == "QZB") {
        if (!CurrentBoneModel2D())
            return std::nullopt;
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
