#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/paths.h"
#include "model/keys.h"
#include "model/poly_model.h"

namespace qz {

inline constexpr int32_t kMovieVersion = 2004050;
inline constexpr int kMaxMovieItems = 17;
inline constexpr int kMaxMovieSounds = 16;
inline constexpr int kMaxMovieMessages = 16;
inline constexpr int kNewMovieLength = 180;  // Loading cuts a longer movie to this, too.
inline constexpr int kMaxMovieKeys = 16;
inline constexpr int kMaxMovieLength = 18000;  // The longest that an editor lets a movie be.

enum class MovieItemKind : int32_t {
    MOVIE_ITEM_IMAGE,
    MOVIE_ITEM_QZA,
    MOVIE_ITEM_QZB,
    MOVIE_ITEM_QZO,
    MOVIE_ITEM_QZP,
    MOVIE_ITEM_CAMERA,
    MOVIE_ITEM_SCENE,
    MOVIE_ITEM_BGM,
    MOVIE_ITEM_SOUND,
    MOVIE_ITEM_MESSAGE,
};
using enum MovieItemKind;

// Whether an item of this kind shows a file.
inline bool HasMedia(MovieItemKind kind) {
    return kind >= MOVIE_ITEM_IMAGE && kind <= MOVIE_ITEM_QZP;
}

// What is interpolated between keys. 2D items use x and y, and the z of the rotation.
struct MovieChannels {
    Vec3 position;  // The eye, for the camera.
    Vec3 cameraTarget;
    Vec3 rotation;
    Vec3 scale;
    Color color{0.0f, 0.0f, 0.0f, 0.0f};

    bool operator==(const MovieChannels&) const = default;
};

struct MovieKey {
    int frame = 0;
    int number = 0;  // A motion, a sound slot or a message slot, which need not exist.
    MovieChannels value;

    bool operator==(const MovieKey&) const = default;
};

// Stored and shown, but every channel follows a curve whatever they say.
struct CurveFlags {
    bool move = true;
    bool rotation = true;
    bool scale = true;

    bool operator==(const CurveFlags&) const = default;
};

// Item i shows what slot i of the table for its kind holds.
struct MovieItem {
    std::string name;
    MovieItemKind kind = MOVIE_ITEM_IMAGE;  // A file may hold any other value too; such an item does nothing.
    CurveFlags curves;
    KeyTrack<MovieKey> keys{MovieKey{}};  // A file may leave it empty.
    std::string folder;
    std::string fileName;
    std::string motionFile;
    ShadowMode shadowMode = ShadowMode::NONE;

    bool operator==(const MovieItem&) const = default;
};

struct MovieSound {
    std::string folder;
    std::string path;

    bool operator==(const MovieSound&) const = default;
};

// The scene and the camera.
std::vector<MovieItem> NewMovieItems();

struct MovieDocument {
    int32_t version = kMovieVersion;
    std::string name = "新規.QZV";
    int length = kNewMovieLength;
    std::vector<MovieItem> items = NewMovieItems();
    bool hasBgm = false;
    std::string bgmName;
    std::string bgmPath;
    // Either list is empty, or starts with an entry 0 that stands for none.
    std::vector<MovieSound> sounds;
    std::vector<std::string> messages;
    bool hasNextMovie = false;
    std::string nextMovieName;

    bool operator==(const MovieDocument&) const = default;
};

enum class MoviePlayState { MOVIE_STOPPED, MOVIE_PLAYING, MOVIE_ENDED };
using enum MoviePlayState;

// How the movie is being shown. None of it is stored.
struct MoviePlayback {
    int frame = 0;
    MoviePlayState state = MOVIE_STOPPED;
    bool loaded = false;  // The movie came from a file.
    int rangeStart = 0;
    int rangeEnd = kNewMovieLength;
    bool loop = false;
    bool chain = false;
    std::string chainedMovieName;
    std::array<int, kMaxMovieItems> previousKeys{};  // Each item's key before the last step.
    Path folder;  // Where the movie was opened from or saved to; empty for a new one.
};

// Unlike a motion, a movie does not loop: outside its keys an item holds the last one. Without keys, key -1.
KeyPosition LocateMovieKey(const KeyTrack<MovieKey>& keys, int frame);

MovieChannels InterpolateMovieItem(const MovieItem& item, int frame);
// Between a key and the next, at a fraction of the way.
MovieChannels InterpolateMovieItem(const MovieItem& item, KeyPosition at);

// The number of the key that holds the frame; 0 without keys.
int MovieKeyNumber(const MovieItem& item, int frame);

// What a model item shows at a frame of the movie. A motion starts anew wherever the keys change to it.
struct MovieMotion {
    int motion = 0;
    int elapsed = 0;  // Frames since it started, not yet wrapped to its length.
};
MovieMotion MovieMotionAt(const MovieItem& item, int frame);

}  // namespace qz
