/*
 * Carries the movie's keys at the playback frame over to the scene: models are moved and set to
 * their motion in place, while the camera and the sounds go back to the caller as cues. Item i
 * drives slot i of the table for its kind. Sounds are cued by comparing keys with those that
 * RememberMovieKeys stored, so it must run before playback steps to the next frame.
 */
#include "model/movie_timeline.h"

namespace qz {
namespace {

// A key that names a motion which the model lacks shows the first one.
template <typename Document>
void ShowMotion(Document& document, MovieMotion shown) {
    // The motion is set first, because CurrentMotion reads it from the playhead.
    document.playhead.motion = IsIndexOf(shown.motion, document.motions) ? shown.motion : 0;
    const int length = CurrentMotion(document).length;
    // Wraps the time to the motion: 150 elapsed frames of a 60-frame motion show frame 30. A
    // length of 0 must not reach the modulo.
    document.playhead.frame = length > 0 ? shown.elapsed % length : 0;
}

void PlaceModel(Scene& scene, int index) {
    const MovieItem& item = scene.movie.items[index];
    const MovieChannels value = InterpolateMovieItem(item, scene.moviePlayback.frame);
    const MovieMotion motion = MovieMotionAt(item, scene.moviePlayback.frame);
    // The kind is checked as well as the record, since ClearSceneSlots leaves 2D objects in their
    // slots, where an item of another kind may come to lie.
    if (Object2D* object = RecordIn(scene.objects2D, index); object && item.kind == MOVIE_ITEM_QZA) {
        ShowMotion(*object, motion);
        object->position = ToVec2(value.position);
    }
    if (BoneModel2D* model = RecordIn(scene.boneModels2D, index); model && item.kind == MOVIE_ITEM_QZB) {
        ShowMotion(*model, motion);
        model->placement = {ToVec2(value.position), value.rotation.z, ToVec2(value.scale)};
    }
    if (PolyModel* model = RecordIn(scene.polyModels, index); model && item.kind == MOVIE_ITEM_QZP) {
        ShowMotion(*model, motion);
        model->placement = {value.position, value.rotation, value.scale};
    }
}

// The item must have keys; ApplyMovieKeys skips those without.
void CueSounds(const MovieItem& item, int frame, int previousKey, std::vector<int>& sounds) {
    // Playback has left frame 0 before it first gets here.
    if (frame == 1 && item.keys[0].frame == 0)
        sounds.push_back(item.keys[0].number);
    // A sound is cued when its key changes, not on every frame it holds: with keys at 0 and 30,
    // frame 30 finds key 1 after key 0, and frame 31 finds key 1 again and adds nothing.
    if (const int key = LocateMovieKey(item.keys, frame).key; key != previousKey)
        sounds.push_back(item.keys[key].number);
}

}  // namespace

void ClearSceneSlots(Scene& scene) {
    scene.moviePlayback.loaded = false;
    scene.moviePlayback.state = MOVIE_STOPPED;
    for (auto& object : scene.objects2D) {
        if (object)
            object->shown = false;
    }
    // Bone and polygon models are discarded, whereas the 2D objects above are only hidden.
    scene.boneModels2D.fill(std::nullopt);
    scene.polyModels.fill(std::nullopt);
}

void NewMovie(Scene& scene) {
    ClearSceneSlots(scene);
    scene.movie = {};
    MoviePlayback& playback = scene.moviePlayback;
    playback.frame = playback.rangeStart = 0;
    playback.rangeEnd = scene.movie.length;
    playback.folder.clear();
    // This must follow the reset of the movie, which clears the name. The chain settings belong to
    // the playback and outlast it.
    if (playback.chain)
        scene.movie.nextMovieName = playback.chainedMovieName;
}

MovieCues ApplyMovieKeys(Scene& scene) {
    const MoviePlayback& playback = scene.moviePlayback;
    MovieCues cues;
    for (int index = 0; index < CountOf(scene.movie.items); ++index) {
        const MovieItem& item = scene.movie.items[index];
        // An item without keys leaves its model as it was.
        if (item.keys.empty())
            continue;
        if (HasMedia(item.kind)) {
            PlaceModel(scene, index);
        } else if (item.kind == MOVIE_ITEM_CAMERA) {
            const MovieChannels value = InterpolateMovieItem(item, playback.frame);
            cues.camera = {value.position, value.cameraTarget};
        } else if (item.kind == MOVIE_ITEM_SOUND && playback.state == MOVIE_PLAYING) {
            // Showing a frame while playback is stopped or ended cues no sound.
            CueSounds(item, playback.frame, playback.previousKeys[index], cues.sounds);
        }
    }
    return cues;
}

// An item without keys is stored as -1. The movie may have at most kMaxMovieItems items, the size
// of previousKeys.
void RememberMovieKeys(const MovieDocument& movie, MoviePlayback& playback) {
    for (int index = 0; index < CountOf(movie.items); ++index)
        playback.previousKeys[index] = LocateMovieKey(movie.items[index].keys, playback.frame).key;
}

}  // namespace qz
