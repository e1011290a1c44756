#pragma once

#include <optional>
#include <vector>

#include "model/scene.h"

namespace qz {

// Stops the movie and takes away what its items were showing.
void ClearSceneSlots(Scene& scene);

// Starts an empty movie. While movies are being chained, it leads on to the last one chained to.
void NewMovie(Scene& scene);

// What a frame of the movie asks of the things that are not documents.
struct MovieCues {
    struct Camera {
        Vec3 eye;
        Vec3 target;
    };
    std::optional<Camera> camera;
    std::vector<int> sounds;  // The slots to start now.
};

// Places every item's model for the current frame and sets its motion and motion frame.
MovieCues ApplyMovieKeys(Scene& scene);

// Call before the frame moves on: a sound starts when its item has come to another key since.
void RememberMovieKeys(const MovieDocument& movie, MoviePlayback& playback);

}  // namespace qz
