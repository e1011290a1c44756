/*
 * Loads the native documents into the slots of the current scene, each followed by the files that
 * it names. Every loader but the QZM one goes through a shared template, which reads and parses
 * the whole document before the scene is touched. It then hands the document to a callback that
 * fills the slot and loads pictures, models or sounds, found from the document's own path. The
 * movie loader calls the model, bone model and object loaders in turn for its items, so a load can
 * run inside another.
 */
#include "shell/document_files.h"

#include "model/formats/qza.h"
#include "model/formats/qzb.h"
#include "model/formats/qzc.h"
#include "model/formats/qzm.h"
#include "model/formats/qzo.h"
#include "model/formats/qzp.h"
#include "model/formats/qzv.h"
#include "render/frame_timer.h"
#include "render/sounds.h"
#include "render/textures.h"
#include "shell/context.h"
#include "shell/file_access.h"
#include "shell/folders.h"
#include "shell/kept_documents.h"
#include "shell/model_files.h"
#include "shell/movie_files.h"
#include "shell/slots.h"
#include "shell/view_drawing.h"

namespace qz {
namespace {

// Reads a document, names it after its file and hands it to `install`. The pictures of all that it holds are
// one load.
bool Load(const Path& path, std::string_view format, const auto& parse, const FileCheck& check,
          const auto& install) {
    const PictureLoad reportingOnce;
    auto document = ReadDocument(path, format, parse, check);
    // Only `install` writes to the scene, so leaving here keeps the slot as it was.
    if (!document)
        return false;
    // Set before the move, since `install` gives the document away. A file `b.QZA` gives the name
    // "b.QZA", extension included.
    document->name = path.filename();
    install(*std::move(document));
    ResetFrameTimer();
    return true;
}

// Calls `visit` with the slot and the name of each model of the map. The last entries of its list have no
// slot.
void ForEachModelOf(const CollisionMap& map, const auto& visit) {
    if (!map.groundMeshName.empty())
        visit(kGroundMeshSlot, map.groundMeshName);
    // The map counts its entries from 0, the slots begin at kFirstCollisionModelSlot: entry 2
    // belongs to slot kFirstCollisionModelSlot + 2. The number of slots ends the loop, not the
    // length of the list.
    for (int slot = kFirstCollisionModelSlot; slot < kPolyModelSlotCount; ++slot) {
        if (const CollisionModel& model = map.models[slot - kFirstCollisionModelSlot]; model.used)
            visit(slot, model.name);
    }
}

// Where none is found, a path whose loading fails under the stored name.
Path FoundOrNamed(const std::optional<Path>& found, const Path& movie, std::string_view stored) {
    // The fallback is worked out even when a file was found, since `value_or` takes a finished
    // value.
    return found.value_or(FileNamedBy(movie, stored));
}

// A sound's index is also its slot. Entry 0 is passed over, and a sound that fails does not stop
// the ones after it.
void LoadMovieSounds(const std::vector<MovieSound>& sounds, const Path& movie) {
    for (int index = 1; index < CountOf(sounds); ++index) {
        const MovieSound& sound = sounds[index];
        if (sound.path.empty())
            continue;
        const Path path =
            FoundOrNamed(FindMovieFile(movie.parent_path(), sound.folder, sound.path), movie, sound.path);
        Succeeded(LoadSoundSlot(index, path), path, "WAV");
    }
}

// Every kind of item finds its file in the same way.
void LoadMovieMedia(int index, const MovieItem& item, const Path& movie) {
    const Path path = FoundOrNamed(FindMovieItemFile(movie.parent_path(), item.folder, item.fileName), movie,
                                   item.fileName);
    // The item's index is also the slot that it fills, whatever its kind: item 3 goes to image
    // handle 3 or to model slot 3. A QZA item whose index is beyond the 2D object slots is left
    // out. The shadow mode is set only after the model has loaded, because the model carries it.
    if (item.kind == MOVIE_ITEM_IMAGE)
        ShowPictureError(LoadImageSlot(ImageHandles()[index], path), path);
    else if (item.kind == MOVIE_ITEM_QZA && index < kObject2DSlotCount)
        LoadQzaFile(index, path);
    else if (item.kind == MOVIE_ITEM_QZB)
        LoadQzbFile(index, path);
    else if (item.kind == MOVIE_ITEM_QZP && LoadPolyModelFile(index, path))
        CurrentScene().polyModels[index]->shadow.mode = item.shadowMode;
}

}  // namespace

// The file is read into the slot's own model instead of making a new document, so `Load` does not
// fit: the model keeps its name.
bool LoadQzmFile(int slot, const Path& path) {
    // The lists replace the model's only once they are whole, so running out of memory leaves them.
    const Status read = RefusedWhenOutOfMemory([&]() -> Status {
        const Result<Bytes> file = ReadFile(path, QzmCheck());
        return file ? ReadQzm(*file, *CurrentScene().polyModels[slot]) : Status(file.Error());
    });
    if (!Succeeded(read, path, "QZM"))
        return false;
    LoadModelSounds(slot, path);
    return true;
}

bool LoadQzbFile(int slot, const Path& path) {
    return Load(path, "QZB", ReadQzb, QzbCheck(), [&](BoneModel2D read) {
        // The slot is filled before the textures are loaded, because the texture loader is given
        // only the scene and the slot number to find the model by.
        BoneModel2D& model = CreateBoneModel2DSlot(slot, std::move(read));
        model.inUse = true;
        LoadTextures(model, path, [&](int entry, const Path& image) {
            return LoadBoneModel2DTexture(CurrentScene(), slot, entry, image);
        });
    });
}

bool LoadQzaFile(int slot, const Path& path) {
    return Load(path, "QZA", ReadQza, QzaCheck(), [&](Object2D read) {
        Object2D& object = CreateObject2DSlot(slot, std::move(read));
        object.shown = true;
        for (int image = 0; image < CountOf(object.images); ++image) {
            const Path picture = FileNamedBy(path, object.images[image].name);
            ReportRefusedPicture(LoadObject2DImage(CurrentScene(), slot, image, picture), picture);
            // An object that stores its pivots must keep them. For any other, the pivot is centred
            // here, after the loader has had its turn with the picture.
            if (!StoresPivots(object))
                CenterObject2DImagePivot(object.images[image]);
        }
        // Noted last, because centring the pivots above still changes the object.
        NoteDocumentKept(KeptDocument::OBJECT_2D, slot);
    });
}

bool LoadObject3DFile(int slot, const Path& path) {
    return Load(path, "QZO", ReadQzo, QzoCheck(), [&](Object3D read) {
        const Object3D& object = CreateObject3DSlot(slot, std::move(read));
        // The parts that get a model are counted from 1: an object with 4 parts tries 1, 2 and 3.
        // As read from the file, `loaded` tells which of them name one.
        for (int part = 1; part < CountOf(object.parts); ++part) {
            if (object.parts[part].loaded)
                LoadObject3DPartModel(slot, part, FileNamedBy(path, object.parts[part].fileName));
        }
    });
}

bool LoadObject3DPartModel(int slot, int part, const Path& path) {
    return Load(path, "QZP", ReadQzpPart, QzpPartCheck(), [&](PolyModel read) {
        Object3DPart& record = CurrentScene().objects3D[slot]->parts[part];
        record.model = std::move(read);
        record.loaded = true;
        // Emptied first, because LoadTextures passes over unused entries: a texture of the former
        // model would otherwise stay in an entry that the new one does not use.
        Object3DPartTextures(slot, part) = {};
        LoadTextures(record.model, path, [&](int entry, const Path& image) {
            return LoadObject3DPartTexture(CurrentScene(), slot, part, entry, image);
        });
    });
}

bool LoadQzcFile(const Path& path) {
    return Load(path, "QZC", ReadQzc, QzcCheck(), [&](CollisionMap read) {
        CollisionMap& map = CurrentScene().collisionMap;
        // The old models are freed while `map` still lists them. After the move that list is gone,
        // and a slot that the new map does not use would keep its old model.
        ForEachModelOf(map, [](int slot, std::string_view) { FreePolyModelSlot(slot); });
        map = std::move(read);
        ForEachModelOf(
            map, [&](int slot, std::string_view name) { LoadPolyModelFile(slot, FileNamedBy(path, name)); });
        NoteDocumentKept(KeptDocument::COLLISION_MAP);
    });
}

bool LoadQzvFile(const Path& path) {
    return Load(path, "QZV", ReadQzv, QzvCheck(), [&](MovieDocument read) {
        // Runs only once the file has been parsed, so a refused movie leaves the present one
        // alone.
        StartNewMovie();
        Scene& scene = CurrentScene();
        scene.movie = std::move(read);
        scene.moviePlayback.loaded = true;
        scene.moviePlayback.rangeEnd = scene.movie.length;
        scene.moviePlayback.loop = false;
        scene.moviePlayback.folder = path.parent_path();
        // An item without a file is skipped but keeps its number, so the later ones still land in
        // the slots of their own index.
        for (int index = 0; index < CountOf(scene.movie.items); ++index) {
            if (!scene.movie.items[index].fileName.empty())
                LoadMovieMedia(index, scene.movie.items[index], path);
        }
        LoadMovieSounds(scene.movie.sounds, path);
        NoteDocumentKept(KeptDocument::MOVIE);
    });
}

}  // namespace qz
