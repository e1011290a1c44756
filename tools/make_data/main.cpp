// Makes the files that an installation's Data folder starts with.

#include <cstdlib>
#include <iostream>

#include "base/files.h"
#include "character.h"
#include "example_script.h"
#include "model/formats/qzp.h"
#include "model/normals.h"
#include "pictures.h"
#include "platform/media/image_files.h"
#include "primitives.h"

namespace qz {
namespace {

// The error from making the folder is left unread, because saving into a folder that isn't there
// fails and is reported below. Content that could not be made takes the same way out, with nothing
// written.
bool Save(const Path& path, const Result<Bytes>& content) {
    std::error_code reportedBySaving;
    std::filesystem::create_directories(path.parent_path(), reportedBySaving);
    if (content && SaveFile(path, *content))
        return true;
    std::cerr << "Cannot write " << path << '\n';
    return false;
}

// The shapes come without normals, so they are computed here, on a copy of the caller's model.
bool SaveModel(const Path& path, PolyModel model) {
    ComputePolyModelNormals(model);
    return Save(path, WriteQzp(model));
}

bool MakeData(const Path& data) {
    const Path system = data / "System";
    for (const PolyModel& primitive : MakePrimitives()) {
        if (!SaveModel(system / "プリミティブ" / primitive.name, primitive))
            return false;
    }
    // The model refers to its texture by this name and the picture is saved under it in the same
    // folder, so both uses must agree.
    const std::string knitFile = "コリジョンキャラ.png";
    // The first failure stops the rest; files that are already written stay.
    return SaveModel(system / "コリジョンキャラ.QZP", MakeCharacter(knitFile)) &&
           Save(system / knitFile, media::EncodePng(MakeKnit())) &&
           Save(data / "爆発.png", media::EncodePng(MakeExplosion())) &&
           Save(data / "サンプル.txt", MakeExampleScript()) &&
           Save(system / "Toon.JPG", media::EncodeJpeg(MakeToonRamp()));
}

}  // namespace
}  // namespace qz

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_data FOLDER\n";
        return EXIT_FAILURE;
    }
    return qz::MakeData(argv[1]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
