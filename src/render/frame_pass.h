#pragma once

#include <functional>
#include <optional>
#include <span>

#include "model/scene.h"
#include "platform/surface.h"
#include "render/image_slots.h"

namespace qz {

// What the current mode wants of the 3D and 2D models.
struct ModelDisplay {
    bool restPose3D = false;
    bool restPose2D = false;
    bool posedPlanarShadows = false;  // Otherwise they keep the rest shape, however the model moves.
    bool objects3D = true;
    bool lighting = true;              // The option; a model must also ask for it.
    int selectedBone = 0;              // For the weight view.
    bool texturedWeights = false;      // The weight view keeps its textures: while the left button is held.
    std::optional<int> invisibleSlot;  // That of the collision mesh, in the collision mode.
};

// What one frame is to show.
struct FrameSetup {
    Size viewSize;
    bool isMainView = true;      // Only the main view shows screen text; any other discards it.
    bool drawsWorld = true;      // The 3D objects, models, shadows and outlines: in the perspective view.
    bool drawsContent2D = true;  // The 2D models and objects, and the movie's images.
    ModelDisplay models;

    // In the modes that have one, from LogicalScreenRect. It gets a frame, and 2D content is placed on it.
    std::optional<Rect> logicalScreen;
    // Where the 3D content and the scene hook go, if not in the whole view.
    std::optional<Rect> worldViewport;

    // The movie mode shows the movie's messages, and its image items with these handles, by item number.
    bool showsMovie = false;
    std::span<const ImageHandle> movieImages;

    // Either may be left out.
    std::function<void()> drawScene;    // After the 3D world, before the 2D content.
    std::function<void()> drawOverlay;  // After the 2D content, before the screen text.
};

// Draws a frame into the back buffer, with the records as PoseScene left them. It changes nothing in them but
// the request to rebuild a model's buffers.
void RenderScene(Scene& scene, const FrameSetup& setup, float pixelRatio = 1.0f);

// The same at the resolution of the view's display, and shows it there.
void RenderAndPresentFrame(Scene& scene, const FrameSetup& setup, Surface& surface);

}  // namespace qz
